#include "records/ConfigFields.h"
#include "records/ConfigReadError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <cmath>

namespace {
const QString ASSETS = QStringLiteral("file:///kiosk/assets/");

struct Step {
    QString label;
};

struct Demo {
    QString id = QStringLiteral("unset");
    QString caption;
    bool loop = true;
    int count = -1;
    double delay = 0;
    QString video;
    QString poster;
    QString icon;
    QStringList clips;
    Step first;
    std::vector<Step> steps;
};

using StepFields = ConfigFields<Step>;
const StepFields stepFields{StepFields::text(QStringLiteral("label"), &Step::label)};

using F = ConfigFields<Demo>;
const F demoFields{
    F::text(QStringLiteral("id"), &Demo::id),
    F::optionalText(QStringLiteral("caption"), &Demo::caption),
    F::boolean(QStringLiteral("loop"), &Demo::loop),
    F::integer(QStringLiteral("count"), &Demo::count),
    F::number(QStringLiteral("delay"), &Demo::delay),
    F::path(QStringLiteral("video"), &Demo::video),
    F::pathIfPresent(QStringLiteral("poster"), &Demo::poster),
    F::optionalPath(QStringLiteral("icon"), &Demo::icon),
    F::paths(QStringLiteral("clips"), &Demo::clips, ConfigNeed::Optional),
    F::object(QStringLiteral("first"), &Demo::first, stepFields, ConfigNeed::Optional),
    F::objects(QStringLiteral("steps"), &Demo::steps, stepFields),
};

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

Demo readDemo(const QJsonObject& object)
{
    return demoFields.read(ConfigNode(object, ASSETS, QStringLiteral("sections.demo")));
}
} // namespace

class tst_ConfigFields : public QObject {
    Q_OBJECT

private slots:
    void readsEachKind();
    void missingValuesTakeTheNodeDefaults();
    void requiredMissingNamesItsLocation_data();
    void requiredMissingNamesItsLocation();
    void rowsReadInTableOrder();
};

void tst_ConfigFields::readsEachKind()
{
    const Demo demo = readDemo(json(R"({"id": 42, "caption": "Hi", "loop": "true", "count": 3.9,
        "delay": "1.5", "video": "v.mp4", "poster": "p.png", "icon": "i.png",
        "clips": ["a.mp4", "b.mp4"], "first": {"label": "one"},
        "steps": [{"label": "x"}, {"label": "y"}]})"));
    QCOMPARE(demo.id, QStringLiteral("42"));
    QCOMPARE(demo.caption, QStringLiteral("Hi"));
    QCOMPARE(demo.loop, true);
    QCOMPARE(demo.count, 3);
    QCOMPARE(demo.delay, 1.5);
    QCOMPARE(demo.video, ASSETS + QStringLiteral("v.mp4"));
    QCOMPARE(demo.poster, ASSETS + QStringLiteral("p.png"));
    QCOMPARE(demo.icon, ASSETS + QStringLiteral("i.png"));
    QCOMPARE(demo.clips, QStringList({ASSETS + QStringLiteral("a.mp4"), ASSETS + QStringLiteral("b.mp4")}));
    QCOMPARE(demo.first.label, QStringLiteral("one"));
    QCOMPARE(demo.steps.size(), size_t(2));
    QCOMPARE(demo.steps[1].label, QStringLiteral("y"));
}

void tst_ConfigFields::missingValuesTakeTheNodeDefaults()
{
    // Only the required array is given: every other row falls back to the node's rule
    // for a missing value, and optional objects and arrays leave the record's default.
    const Demo demo = readDemo(json(R"({"steps": [], "poster": null})"));
    QVERIFY(demo.id.isNull());
    QCOMPARE(demo.caption, QStringLiteral(""));
    QVERIFY(!demo.caption.isNull());
    QCOMPARE(demo.loop, false);
    QCOMPARE(demo.count, 0);
    QVERIFY(std::isnan(demo.delay));
    QCOMPARE(demo.video, ASSETS);
    QVERIFY(demo.poster.isNull());
    QCOMPARE(demo.icon, QStringLiteral(""));
    QVERIFY(demo.clips.isEmpty());
    QVERIFY(demo.first.label.isNull());
    QVERIFY(demo.steps.empty());
}

void tst_ConfigFields::requiredMissingNamesItsLocation_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("fault");
    QTest::newRow("required array missing")
        << QStringLiteral(R"({})")
        << QStringLiteral(R"(the required array "sections.demo.steps" is missing)");
    QTest::newRow("required array of another type")
        << QStringLiteral(R"({"steps": {}})") << QStringLiteral(R"("sections.demo.steps" is not an array)");
    QTest::newRow("element not an object") << QStringLiteral(R"({"steps": [{"label": "a"}, 7]})")
                                           << QStringLiteral(R"("sections.demo.steps[1]" is not an object)");
    QTest::newRow("optional object present but wrong")
        << QStringLiteral(R"({"steps": [], "first": []})")
        << QStringLiteral(R"("sections.demo.first" is not an object)");
    QTest::newRow("optional paths present but wrong")
        << QStringLiteral(R"({"steps": [], "clips": "a.mp4"})")
        << QStringLiteral(R"("sections.demo.clips" is not an array)");
}

void tst_ConfigFields::requiredMissingNamesItsLocation()
{
    QFETCH(QString, document);
    QFETCH(QString, fault);
    try {
        readDemo(json(document.toUtf8().constData()));
        QFAIL("reading went on past the fault");
    } catch (const ConfigReadError& error) {
        QCOMPARE(error.message, fault);
    }
}

void tst_ConfigFields::rowsReadInTableOrder()
{
    // A custom row sees the members filled by the rows above it.
    using S = ConfigFields<Step>;
    const S fields{
        S::text(QStringLiteral("label"), &Step::label),
        S::custom([](const ConfigNode& node, Step& step) {
            if (step.label == QLatin1String("a"))
                step.label += node.text(QStringLiteral("suffix"));
        }),
    };
    const auto step = fields.readShared(ConfigNode(json(R"({"label": "a", "suffix": "b"})"), ASSETS));
    QCOMPARE(step->label, QStringLiteral("ab"));
}

QTEST_GUILESS_MAIN(tst_ConfigFields)
#include "tst_configfields.moc"
