// Text fields that take keys: editing at the caret, the focus chain, and the on-screen
// keyboard that shows while a field has the stage's focus.

#include "abstracts/TextInputField.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "support/LogRecorder.h"
#include "support/StageQueries.h"
#include "support/TestEnvironment.h"
#include "support/TestFonts.h"
#include "tablet/android/kit/OnScreenKeyboard.h"
#include "tablet/android/kit/OnScreenKeyboardKey.h"

#include <QTest>

#include <memory>

namespace {
TextInputField* fieldOn(Stage& stage, double x = 0)
{
    auto* field = new TextInputField(TextFormat().withSize(20), 200, 30);
    field->setX(x);
    stage.addChild(field);
    return field;
}

} // namespace

class TestTextInput : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Stage> stage;

private slots:
    void initTestCase() { QCOMPARE(TestFonts::ensureRegistered(), QStringList()); }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        stage = std::make_unique<Stage>();
    }
    void cleanup()
    {
        stage.reset();
        env.reset();
    }

    // Keys applied to "abc" with the caret at its end: the first text key types `typed`,
    // any later one "d"; `edits` is how many of the keys changed the text.
    void keysEditAtTheCaret_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("edits");
        const QString grin = QStringLiteral("\U0001F600");
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("type") << QList<int>{0} << "d"
                              << "abcd" << 4 << 1;
        QTest::newRow("backspace") << QList<int>{Qt::Key_Backspace} << ""
                                   << "ab" << 2 << 1;
        QTest::newRow("left then type") << QList<int>{Qt::Key_Left, 0} << "x"
                                        << "abxc" << 3 << 1;
        QTest::newRow("home then backspace") << QList<int>{Qt::Key_Home, Qt::Key_Backspace} << ""
                                             << "abc" << 0 << 0;
        QTest::newRow("home then delete") << QList<int>{Qt::Key_Home, Qt::Key_Delete} << ""
                                          << "bc" << 0 << 1;
        QTest::newRow("delete at the end") << QList<int>{Qt::Key_Delete} << ""
                                           << "abc" << 3 << 0;
        QTest::newRow("right past the end") << QList<int>{Qt::Key_Right, 0} << "d"
                                            << "abcd" << 4 << 1;
        QTest::newRow("left past the start") << QList<int>{Qt::Key_Home, Qt::Key_Left, 0} << "z"
                                             << "zabc" << 1 << 1;
        QTest::newRow("control characters dropped") << QList<int>{0} << "\r\n\t\x1b"
                                                    << "abc" << 3 << 0;
        QTest::newRow("committed text") << QList<int>{0} << "é 4"
                                        << "abcé 4" << 6 << 1;
        QTest::newRow("an emoji keeps both halves")
            << QList<int>{0} << grin << QStringLiteral("abc") + grin << 5 << 1;
        QTest::newRow("backspace takes the whole emoji")
            << QList<int>{0, Qt::Key_Backspace} << grin << "abc" << 3 << 2;
        QTest::newRow("left steps over the emoji")
            << QList<int>{0, Qt::Key_Left, 0} << grin << QStringLiteral("abcd") + grin << 4 << 2;
        QTest::newRow("delete takes the whole emoji")
            << QList<int>{0, Qt::Key_Left, Qt::Key_Delete} << grin << "abc" << 3 << 2;
        QTest::newRow("a family emoji is one character")
            << QList<int>{0, Qt::Key_Backspace} << family << "abc" << 3 << 2;
        QTest::newRow("a letter with its mark is one character")
            << QList<int>{0, Qt::Key_Left, 0} << QStringLiteral("e\u0301") << QStringLiteral("abcde\u0301")
            << 4 << 2;
        QTest::newRow("CJK and Hangul")
            << QList<int>{0} << QStringLiteral("東京 서울") << QStringLiteral("abc東京 서울") << 8 << 1;
        QTest::newRow("a lone surrogate is dropped")
            << QList<int>{0} << QString(QChar(0xD83D)) + QLatin1Char('d') << "abcd" << 4 << 1;
    }
    void keysEditAtTheCaret()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, edits);
        TextInputField* field = fieldOn(*stage);
        field->setInputText(QStringLiteral("abc"));
        field->takeFocus();
        QStringList reported;
        field->edited.add([&reported](const QString& t) { reported << t; });
        bool first = true;
        for (int key : keys) {
            stage->keyInput(key, key != 0 ? QString() : first ? typed : QStringLiteral("d"));
            first = first && key != 0;
        }
        QCOMPARE(field->text(), text);
        QCOMPARE(field->caretPosition(), caret);
        // Every change is reported once; moves and refused keys report nothing.
        QCOMPARE(reported.size(), edits);
        if (edits > 0)
            QCOMPARE(reported.last(), text);
    }

    void theTextNeverGrowsPastItsLimit()
    {
        TextInputField* field = fieldOn(*stage);
        field->takeFocus();
        stage->keyInput(0, QString(TextInputField::MAX_LENGTH - 1, QLatin1Char('a')));
        stage->keyInput(0, QStringLiteral("bcd"));
        QCOMPARE(field->text().size(), TextInputField::MAX_LENGTH);
        QVERIFY(field->text().endsWith(QStringLiteral("ab")));
    }

    void theLimitCutsBetweenCharactersAndSaysSo()
    {
        LogRecorder log;
        TextInputField* field = fieldOn(*stage);
        field->takeFocus();
        stage->keyInput(0, QString(TextInputField::MAX_LENGTH - 1, QLatin1Char('a')));
        QVERIFY(log.messages(QStringLiteral("TextInputField")).isEmpty());
        stage->keyInput(0, QStringLiteral("\U0001F600"));
        QCOMPARE(field->text().size(), TextInputField::MAX_LENGTH - 1);
        QCOMPARE(log.messages(QStringLiteral("TextInputField")),
                 QStringList{QStringLiteral(
                     "the field holds at most 100 UTF-16 units; 1 typed characters were not taken")});
        field->setInputText(QString(TextInputField::MAX_LENGTH - 1, QLatin1Char('b')) +
                            QStringLiteral("\U0001F600"));
        QCOMPARE(field->text(), QString(TextInputField::MAX_LENGTH - 1, QLatin1Char('b')));
    }

    // Keys reach only the focused field; tab passes over hidden fields of the chain; a
    // field that leaves the stage takes the focus with it.
    void theFocusChain()
    {
        TextInputField* first = fieldOn(*stage);
        TextInputField* hidden = fieldOn(*stage, 220);
        TextInputField* last = fieldOn(*stage, 440);
        first->setNextField(hidden);
        hidden->setNextField(last);
        last->setNextField(first);
        hidden->setVisible(false);
        stage->keyInput(0, QStringLiteral("x"));
        QCOMPARE(first->text(), QString());
        stage->tap(centre(first));
        QVERIFY(first->hasFocus());
        stage->keyInput(Qt::Key_Tab, {});
        QVERIFY(last->hasFocus());
        stage->keyInput(0, QStringLiteral("x"));
        QCOMPARE(last->text(), QStringLiteral("x"));
        QCOMPARE(first->text(), QString());
        QList<DisplayObject*> changes;
        stage->focusChanged.add([&changes](DisplayObject* f) { changes << f; });
        stage->removeChild(last);
        QCOMPARE(changes, QList<DisplayObject*>{nullptr});
        QVERIFY(!stage->focus());
        stage->keyInput(0, QStringLiteral("y"));
    }

    void theKeyboardShowsWhileAFieldHasTheFocus()
    {
        auto* keyboard = new OnScreenKeyboard;
        stage->addChild(keyboard);
        TextInputField* field = fieldOn(*stage);
        QVERIFY(!keyboard->isShown());
        stage->tap(centre(field));
        QVERIFY(keyboard->isShown());
        // It lies above what was added after it, along the bottom of the screen.
        QCOMPARE(stage->getChildIndex(keyboard), stage->numChildren() - 1);
        QCOMPARE(keyboard->y(), stage->stageHeight() - OnScreenKeyboard::HEIGHT);
        stage->tap(centre(keyboard->key(OnScreenKeyboard::SHIFT)));
        QCOMPARE(keyboard->key(QStringLiteral("q"))->caption(), QStringLiteral("Q"));
        stage->tap(centre(keyboard->key(QStringLiteral("q"))));
        stage->tap(centre(keyboard->key(QStringLiteral("q"))));
        stage->tap(centre(keyboard->key(OnScreenKeyboard::SPACE)));
        stage->tap(centre(keyboard->key(QStringLiteral("7"))));
        QCOMPARE(field->text(), QStringLiteral("Qq 7"));
        // A press between the keys types nothing and keeps the focus.
        stage->tap(QPointF(5, stage->stageHeight() - 5));
        QVERIFY(field->hasFocus());
        stage->removeChild(field);
        QVERIFY(!keyboard->isShown());
    }

    void keyboardModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("wanted");
        // The offscreen platform offers no input panel of its own.
        QTest::newRow("auto") << "auto" << true << true;
        QTest::newRow("on") << "on" << true << true;
        QTest::newRow("off") << "off" << true << false;
        QTest::newRow("unknown") << "sometimes" << false << true;
    }
    void keyboardModes()
    {
        QFETCH(QString, mode);
        QFETCH(bool, valid);
        QFETCH(bool, wanted);
        QCOMPARE(OnScreenKeyboard::isMode(mode), valid);
        Settings::instance().set(QStringLiteral("on-screen-keyboard"), mode);
        QCOMPARE(OnScreenKeyboard::wanted(), wanted);
    }
};

QTEST_MAIN(TestTextInput)
#include "tst_textinput.moc"
