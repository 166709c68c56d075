#include "utils/JsonDuplicateKeys.h"
#include "utils/JsonFileUtil.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
/// A JSON text written with single quotes, which keeps the table readable.
QByteArray json(const char* text)
{
    return QByteArray(text).replace('\'', '"');
}
} // namespace

class TestJsonFileUtil : public QObject {
    Q_OBJECT
private slots:
    void findsKeysGivenTwice_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("repeated");
        QTest::newRow("none") << json("{'a':1,'b':{'a':2},'c':[{'a':3},{'a':4}]}") << QStringList();
        QTest::newRow("top level") << json("{'a':1,'b':2,'a':3}") << QStringList{QStringLiteral("a")};
        QTest::newRow("three times, named once")
            << json("{'a':1,'a':2,'a':3}") << QStringList{QStringLiteral("a")};
        QTest::newRow("nested object") << json("{'global':{'title':'x','video':[],'title':'y'}}")
                                       << QStringList{QStringLiteral("global.title")};
        QTest::newRow("in an array's object") << json("{'pages':[{'n':1},{'n':2,'m':[1,{'k':0}],'n':3}]}")
                                              << QStringList{QStringLiteral("pages[1].n")};
        QTest::newRow("same name in sibling objects is no repeat")
            << json("{'x':{'k':1},'y':{'k':2}}") << QStringList();
        QTest::newRow("escaped name equals plain one")
            << json("{'ab':1,'a\\u0062':2}") << QStringList{QStringLiteral("ab")};
        QTest::newRow("quotes, braces and colons inside texts")
            << json("{'t':'\\'a\\':{\\'b\\'}', 'u':'}]', 't' : 2}") << QStringList{QStringLiteral("t")};
        QTest::newRow("spaces and numbers")
            << QByteArray(" {\n \"n\" : -1.5e3 ,\r\n\t\"n\":true } ") << QStringList{QStringLiteral("n")};
        QTest::newRow("two different keys")
            << json("{'b':1,'a':1,'a':2,'b':3}") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    }
    void findsKeysGivenTwice()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, repeated);
        QVERIFY(QJsonDocument::fromJson(json).isObject());
        QCOMPARE(JsonDuplicateKeys::find(json), repeated);
    }

    void readObjectTakesByteOrderMarkAndNamesRepeats()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("document.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF{\"global\":{\"title\":\"first\",\"title\":\"second\"}}");
        file.close();
        QString fault;
        QStringList repeated;
        const std::optional<QJsonObject> object = JsonFileUtil::readObject(path, &fault, &repeated);
        QVERIFY2(object, qPrintable(fault));
        // The object keeps the last of the two, as Qt's parser does.
        QCOMPARE(object->value(QLatin1String("global")).toObject().value(QLatin1String("title")).toString(),
                 QStringLiteral("second"));
        QCOMPARE(repeated, QStringList{QStringLiteral("global.title")});
    }
};

QTEST_GUILESS_MAIN(TestJsonFileUtil)
#include "tst_jsonfileutil.moc"
