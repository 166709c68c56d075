/*
 * Puts a TextGallery on a Stage and checks that its samples are complete and that its texts
 * neither leave the stage nor overlap. init() builds a new stage for each test function and
 * flattens its tree into _fields, which both checks then walk. The list holds plain pointers into
 * that tree, so it is used only between init() and cleanup().
 */
#include "abstracts/AbstractTextField.h"
#include "gallery/TextGallery.h"
#include "platform/Stage.h"
#include "support/TestFonts.h"

#include <QApplication>
#include <QTest>

namespace {
/// Every text field of the tree under `root`, depth first.
void collectFields(DisplayObject* root, QList<AbstractTextField*>& out)
{
    for (DisplayObject* child : root->children()) {
        if (auto* field = qobject_cast<AbstractTextField*>(child))
            out.append(field);
        collectFields(child, out);
    }
}

// Leaves out the gutter on all four sides, so two fields whose gutters overlap still count as
// apart.
QRectF inkArea(const AbstractTextField* f)
{
    const double g = AbstractTextField::GUTTER;
    return f->getBounds().adjusted(g, g, -g, -g);
}
} // namespace

class TestTextGallery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsEveryLabelClassOnce();
    void textsStayOnTheStageApart();

private:
    std::unique_ptr<Stage> _stage;
    QList<AbstractTextField*> _fields;
};

void TestTextGallery::initTestCase()
{
    QCOMPARE(TestFonts::ensureRegistered(), QStringList());
}

void TestTextGallery::init()
{
    _stage = std::make_unique<Stage>();
    _stage->addChild(new TextGallery);
    _fields.clear();
    collectFields(_stage.get(), _fields);
}

void TestTextGallery::cleanup()
{
    _stage.reset();
}

void TestTextGallery::showsEveryLabelClassOnce()
{
    QHash<QString, int> named;
    for (const AbstractTextField* f : std::as_const(_fields)) {
        QVERIFY2(!f->objectName().isEmpty(), qPrintable(f->text()));
        ++named[f->objectName()];
    }
    int samples = 0;
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        if (!it.key().startsWith(TextGallery::CAPTION_PREFIX))
            continue;
        // A caption's object name is the prefix plus the name of its sample. value() gives 0 for
        // an unknown name, so a missing sample fails as a doubled one does.
        const QString label = it.key().mid(TextGallery::CAPTION_PREFIX.size());
        QCOMPARE(named.value(label), 1);
        ++samples;
    }
    // Counts distinct caption names, so adding or removing a captioned sample means changing this
    // number.
    QCOMPARE(samples, 42);
}

void TestTextGallery::textsStayOnTheStageApart()
{
    const QRectF stage(0, 0, _stage->stageWidth(), _stage->stageHeight());
    for (int i = 0; i < _fields.size(); ++i) {
        QVERIFY2(stage.contains(_fields[i]->getBounds()), qPrintable(_fields[i]->objectName()));
        // Starting at i + 1 tests each pair once and never a field against itself.
        for (int j = i + 1; j < _fields.size(); ++j)
            QVERIFY2(!inkArea(_fields[i]).intersects(inkArea(_fields[j])),
                     qPrintable(_fields[i]->objectName() + QStringLiteral(" / ") + _fields[j]->objectName()));
    }
}

QTEST_MAIN(TestTextGallery)
#include "tst_textgallery.moc"
