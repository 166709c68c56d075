// The address check page against a loopback stand-in of the availability service: typing
// on the on-screen keyboard, the form's checks, every outcome of a reply, the address
// choice, lost connection and try again, a reply after the page has gone, and the client
// token kept out of the log. Time moves on the application clock only.

#include "abstracts/TextInputField.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "support/AddressServiceStandIn.h"
#include "support/BundlesFixture.h"
#include "support/LogRecorder.h"
#include "support/StageQueries.h"
#include "support/TestEnvironment.h"
#include "tablet/android/address/AddressCheckPageView.h"
#include "tablet/android/address/AddressListItem.h"
#include "tablet/android/address/AddressListView.h"
#include "tablet/android/address/AddressStyle.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/config/ViewModel.h"
#include "tablet/android/kit/FlatButton.h"
#include "tablet/android/kit/OnScreenKeyboard.h"
#include "tablet/android/kit/OnScreenKeyboardKey.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using Screen = AddressCheckPageView::Screen;
using FieldId = AddressForm::FieldId;

namespace {
const QString TOKEN = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

QByteArray reply(const QByteArray& status, const QByteArray& match, const QByteArray& inner = {})
{
    return "<Response><statusCode>" + status + "</statusCode><Id>" + match + "</Id>" + inner + "</Response>";
}

QByteArray eligibility(bool data)
{
    return "<serviceEligibility><IsCirraDataEligible>" + QByteArray(data ? "true" : "false") +
           "</IsCirraDataEligible><IsCirraVideoEligible>false</IsCirraVideoEligible></serviceEligibility>";
}

QByteArray candidate(const QByteArray& number, const QByteArray& street, const QByteArray& zip)
{
    return "<AddressValidate><houseNumber>" + number + "</houseNumber><streetName>" + street +
           "</streetName><communityName>Springfield</communityName><state>IL</state><zipCode>" + zip +
           "</zipCode><rawAddressString>" + number + " " + street + "</rawAddressString></AddressValidate>";
}

QByteArray threeCandidates()
{
    return reply("0", "1",
                 "<ValidateAddressResult><addresses>" + candidate("12", "Main St", "62701") +
                     candidate("12", "Main Ave", "62702") + candidate("12", "Maine Rd", "62703") +
                     "</addresses></ValidateAddressResult>");
}

/// A loopback service that holds each request until the test lets it answer.
class HeldService : public QObject {
public:
    HeldService()
    {
        _server.listen(QHostAddress::LocalHost);
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                _waiting = socket;
            });
        });
    }
    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/validate").arg(_server.serverPort()));
    }
    bool holding() const { return _waiting; }
    /// Answers the held request with `body`; false when the client has gone.
    bool answer(const QByteArray& body)
    {
        if (!_waiting || _waiting->state() != QAbstractSocket::ConnectedState)
            return false;
        _waiting->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\n\r\n" + body);
        _waiting->flush();
        return true;
    }

private:
    QTcpServer _server;
    QPointer<QTcpSocket> _waiting;
};

quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}
} // namespace

class TestAddressCheck : public QObject {
    Q_OBJECT
    std::unique_ptr<BundlesFixture> fixture;
    std::unique_ptr<AddressServiceStandIn> service;
    std::unique_ptr<Stage> stage;
    OnScreenKeyboard* keyboard = nullptr;

    AddressCheckPageView* open(const QUrl& url)
    {
        ConfigModel::getInstance()->getGlobalModel()->webserviceURL = url.toString();
        keyboard = new OnScreenKeyboard;
        stage->addChild(keyboard);
        auto* page = new AddressCheckPageView(ConfigModel::getInstance()->getAddressCheckerModel());
        stage->addChild(page);
        return page;
    }
    AddressCheckPageView* open() { return open(service->url()); }

    /// Taps the keys that type `text` on the on-screen keyboard.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            QString name = c == QLatin1Char(' ') ? OnScreenKeyboard::SPACE : QString(c.toLower());
            if (c.isUpper())
                tapKey(OnScreenKeyboard::SHIFT);
            tapKey(name);
        }
    }
    void tapKey(const QString& name)
    {
        OnScreenKeyboardKey* key = keyboard->key(name);
        QVERIFY2(key, qPrintable(name));
        stage->tap(centre(key));
    }
    void tapField(AddressCheckPageView* page, FieldId id)
    {
        TextInputField* field = id == FieldId::Street ? page->streetField()
                                : id == FieldId::Unit ? page->unitField()
                                                      : page->zipField();
        stage->tap(centre(field->parentObject()));
    }
    /// Types a street and zip code into the form and taps verify.
    void submit(AddressCheckPageView* page, const QString& street, const QString& zip)
    {
        tapField(page, FieldId::Street);
        type(street);
        tapField(page, FieldId::Zip);
        type(zip);
        stage->tap(centre(page->verifyButton()));
    }
    static bool waitForReply(AddressCheckPageView* page)
    {
        return TestEnvironment::stepUntil([page] { return page->screen() != Screen::Waiting; });
    }

private slots:
    void init()
    {
        fixture = std::make_unique<BundlesFixture>();
        QVERIFY(fixture->read().isEmpty());
        Settings::instance().set(QStringLiteral("address-client-token"), TOKEN);
        // The stand-in listens on loopback, over plain http.
        Settings::instance().set(QStringLiteral("address-allow-http"), QStringLiteral("true"));
        service = std::make_unique<AddressServiceStandIn>();
        stage = std::make_unique<Stage>();
    }
    void cleanup()
    {
        stage.reset();
        service.reset();
        fixture.reset();
    }

    // --- typing ----------------------------------------------------------------------------

    // The street has the focus from the start, its placeholder still shown: what is typed
    // replaces the placeholder. Keys tapped on the keyboard reach the focused field.
    void keysTappedOnTheKeyboardReachTheFocusedField()
    {
        AddressCheckPageView* page = open();
        QVERIFY(page->streetField()->hasFocus());
        QVERIFY(keyboard->isShown());
        QCOMPARE(stage->getChildIndex(keyboard), stage->numChildren() - 1);
        type(QStringLiteral("12 Main"));
        QCOMPARE(page->streetField()->text(), QStringLiteral("12 Main"));
        QCOMPARE(page->form().field(FieldId::Street).text, QStringLiteral("12 Main"));
        QVERIFY(!keyboard->isShifted());
        tapKey(OnScreenKeyboard::BACKSPACE);
        QCOMPARE(page->streetField()->text(), QStringLiteral("12 Mai"));

        // Next passes over the hidden unit field to the zip code, which still shows its
        // placeholder: the first key replaces it.
        tapKey(OnScreenKeyboard::NEXT);
        QVERIFY(page->zipField()->hasFocus());
        type(QStringLiteral("627"));
        QCOMPARE(page->zipField()->text(), QStringLiteral("627"));
        tapKey(OnScreenKeyboard::NEXT);
        QVERIFY(page->streetField()->hasFocus());

        tapKey(OnScreenKeyboard::HIDE);
        QVERIFY(!stage->focus());
        QVERIFY(!keyboard->isShown());
        tapField(page, FieldId::Zip);
        QVERIFY(keyboard->isShown());
        QVERIFY(page->zipField()->hasFocus());
    }

    // On a screen less than 800 pixels high the page moves up by 48 pixels; its background
    // and its veil still cover the whole screen.
    void aShortScreenRaisesThePage()
    {
        stage = std::make_unique<Stage>(1280, 752);
        service->setReply(reply("4", "5"));
        AddressCheckPageView* page = open();
        QCOMPARE(page->y(), -AddressPageStyle::SHORT_SCREEN_RISE);
        QCOMPARE(page->getBounds(), QRectF(0, 0, 1280, 752));
        submit(page, QStringLiteral("12 Main St"), QStringLiteral("62701"));
        QCOMPARE(page->veil()->getBounds(), QRectF(0, 0, 1280, 752));
        QVERIFY(waitForReply(page));
    }

    // A physical keyboard types through the window into the same field; editing keys
    // move the caret and delete without a selection.
    void aPhysicalKeyboardTypesThroughTheWindow()
    {
        AddressCheckPageView* page = open();
        StageView view(stage.get());
        QTest::keyClicks(&view, QStringLiteral("Elm"));
        QCOMPARE(page->streetField()->text(), QStringLiteral("Elm"));
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Backspace);
        QTest::keyClicks(&view, QStringLiteral("4"));
        QCOMPARE(page->streetField()->text(), QStringLiteral("4lm"));
        QCOMPARE(page->streetField()->caretPosition(), 1);
        QTest::keyClick(&view, Qt::Key_End);
        QTest::keyClick(&view, Qt::Key_Tab);
        QVERIFY(page->zipField()->hasFocus());
        // Control characters never reach a field.
        stage->keyInput(0, QStringLiteral("1\n2\t3"));
        QCOMPARE(page->zipField()->text(), QStringLiteral("123"));
    }

    // --- the form ----------------------------------------------------------------------------

    void verifyRefusesWhatTheFormCannotSend_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("zip");
        QTest::addColumn<bool>("streetValid");
        QTest::addColumn<bool>("zipValid");
        QTest::newRow("zip of 4") << "12 Main St"
                                  << "6270" << true << false;
        QTest::newRow("zip of 6") << "12 Main St"
                                  << "627011" << true << false;
        QTest::newRow("nothing typed") << ""
                                       << "" << false << false;
        QTest::newRow("five letters pass") << "12 Main St"
                                           << "abcde" << true << true;
    }
    void verifyRefusesWhatTheFormCannotSend()
    {
        QFETCH(QString, street);
        QFETCH(QString, zip);
        QFETCH(bool, streetValid);
        QFETCH(bool, zipValid);
        service->setReply(reply("4", "5"));
        AddressCheckPageView* page = open();
        if (!street.isEmpty())
            submit(page, street, zip);
        else
            stage->tap(centre(page->verifyButton()));
        const quint32 red = AddressFormStyle::INVALID_BORDER_COLOR;
        const quint32 grey = AddressFormStyle::BORDER_COLOR;
        QCOMPARE(page->borderColor(FieldId::Street), streetValid ? grey : red);
        QCOMPARE(page->borderColor(FieldId::Zip), zipValid ? grey : red);
        QCOMPARE(HomeFixture::events().count(QStringLiteral("bundles_channels/can_i_get_cirra/verify")), 1);
        if (streetValid && zipValid) {
            QVERIFY(page->veil());
            QVERIFY(waitForReply(page));
            QCOMPARE(service->requests().size(), 1);
        } else {
            QCOMPARE(page->screen(), Screen::Form);
            QVERIFY(!page->veil());
            Clock::instance().advance(1);
            QVERIFY(service->requests().isEmpty());
        }
    }

    // "Apartment" puts "Apt" into the unit field; the request names the entry in full.
    void theUnitTypeAndUnitJoinTheStreet()
    {
        service->setReply(reply("4", "5"));
        AddressCheckPageView* page = open();
        QVERIFY(!page->unitField()->isVisible());
        stage->tap(centre(page->unitTypeButton()));
        QVERIFY(page->unitTypeDropDown());
        QVERIFY(!keyboard->isShown());
        // A press elsewhere on the page closes the drop-down.
        stage->tap(QPointF(640, 700));
        QVERIFY(!page->unitTypeDropDown());
        stage->tap(centre(page->unitTypeButton()));
        stage->tap(centre(page->unitTypeDropDown()->getChildAt(1)));
        QVERIFY(!page->unitTypeDropDown());
        QVERIFY(page->unitField()->isVisible());
        QCOMPARE(page->unitField()->text(), QStringLiteral("Apt"));
        tapField(page, FieldId::Unit);
        QCOMPARE(page->unitField()->text(), QString());
        type(QStringLiteral("4B"));
        submit(page, QStringLiteral("12 Main St"), QStringLiteral("62701"));
        QVERIFY(waitForReply(page));
        QCOMPARE(service->lastField(QStringLiteral("rawAddressString")),
                 QStringLiteral("12 Main St Apartment 4B"));
        QCOMPARE(service->lastField(QStringLiteral("zipCode")), QStringLiteral("62701"));
    }

    void clearFormPutsThePlaceholdersBack()
    {
        AddressCheckPageView* page = open();
        type(QStringLiteral("12 Main"));
        stage->tap(centre(page->unitTypeButton()));
        stage->tap(centre(page->unitTypeDropDown()->getChildAt(2)));
        stage->tap(centre(page->clearButton()));
        QCOMPARE(page->streetField()->text(), QStringLiteral("Street address"));
        QCOMPARE(page->zipField()->text(), QStringLiteral("Zip code"));
        QCOMPARE(page->unitField()->text(), QString());
        QCOMPARE(page->form().unitTypeIndex(), -1);
        QCOMPARE(HomeFixture::events(),
                 QStringList{QStringLiteral("bundles_channels/can_i_get_cirra/clear_form")});
    }

    // --- replies -----------------------------------------------------------------------------

    void eachOutcomeOfAReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("pageView");
        QTest::addColumn<QString>("modelId");
        QTest::addColumn<bool>("message");
        const auto form = int(Screen::Form);
        QTest::newRow("eligible") << reply("0", "0", eligibility(true)) << 200 << int(Screen::Congratulations)
                                  << "bundles_can_i_get_cirra_congrats"
                                  << "availability_confirmation" << false;
        QTest::newRow("not eligible")
            << reply("0", "2", eligibility(false)) << 200 << int(Screen::Unavailable)
            << "bundles_can_i_get_cirra_confirmation_unavailable"
            << "unavailable" << false;
        QTest::newRow("status 4") << reply("4", "5") << 200 << int(Screen::Congratulations)
                                  << "bundles_can_i_get_cirra_congrats"
                                  << "availability_confirmation" << false;
        QTest::newRow("status 8") << reply("8", "5") << 200 << int(Screen::Unavailable)
                                  << "bundles_can_i_get_cirra_confirmation_unavailable"
                                  << "unavailable" << false;
        QTest::newRow("status -1") << reply("-1", "5") << 200 << form
                                   << "bundles_can_i_get_cirra_invalid_address"
                                   << "address_form" << true;
        QTest::newRow("unexpected status") << reply("7", "5") << 200 << form << ""
                                           << "address_form" << false;
        QTest::newRow("ErrorResponse")
            << QByteArray("<ErrorResponse><statusCode>4</statusCode></ErrorResponse>") << 200
            << int(Screen::LostConnection) << "bundles_can_i_get_cirra_lost_connection"
            << "address_form" << false;
        QTest::newRow("HTTP error") << reply("4", "5") << 500 << int(Screen::LostConnection)
                                    << "bundles_can_i_get_cirra_lost_connection"
                                    << "address_form" << false;
        QTest::newRow("not XML") << QByteArray("<Response><statusCode>4") << 200
                                 << int(Screen::LostConnection) << "bundles_can_i_get_cirra_lost_connection"
                                 << "address_form" << false;
    }
    void eachOutcomeOfAReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, screen);
        QFETCH(QString, pageView);
        QFETCH(QString, modelId);
        QFETCH(bool, message);
        service->setReply(body, status);
        AddressCheckPageView* page = open();
        submit(page, QStringLiteral("12 Main St"), QStringLiteral("62701"));
        QCOMPARE(page->screen(), Screen::Waiting);
        QVERIFY(!keyboard->isShown());
        QVERIFY(waitForReply(page));
        QCOMPARE(int(page->screen()), screen);
        QVERIFY(!page->veil());
        QCOMPARE(bool(page->invalidMessage()), message);
        QCOMPARE(ConfigModel::getInstance()->getAddressCheckerModel()->id, modelId);
        QStringList views = {QStringLiteral("bundles_can_i_get_cirra_address_form")};
        if (!pageView.isEmpty())
            views << pageView;
        QCOMPARE(HomeFixture::pageViews(), views);
        QCOMPARE(service->lastField(QStringLiteral("rawAddressString")), QStringLiteral("12 Main St"));
        QCOMPARE(service->lastField(QStringLiteral("tavroClientToken")), TOKEN);
        if (Screen(screen) == Screen::Form) {
            // The form stays as it was, still usable.
            QVERIFY(page->streetField()->isVisible());
            QCOMPARE(page->streetField()->text(), QStringLiteral("12 Main St"));
        }
        if (Screen(screen) == Screen::LostConnection) {
            QCOMPARE(page->titleLabel()->text(), QString());
            QVERIFY(page->tryAgainButton());
        }
    }

    // Two invalid replies show one message; a press on a field removes it.
    void twoInvalidRepliesShowOneMessage()
    {
        service->setReply(reply("2", "5"));
        AddressCheckPageView* page = open();
        submit(page, QStringLiteral("12 Main St"), QStringLiteral("62701"));
        QVERIFY(waitForReply(page));
        stage->tap(centre(page->verifyButton()));
        QVERIFY(waitForReply(page));
        QCOMPARE(service->requests().size(), 2);
        TestEnvironment::flushDeletes();
        // Counted among the children of the step that shows the message.
        QVERIFY(page->invalidMessage());
        int messages = 0;
        for (DisplayObject* child : page->invalidMessage()->parentObject()->children()) {
            auto* label = qobject_cast<AbstractTextField*>(child);
            messages += label && label->text() == QStringLiteral("We could not find that address.");
        }
        QCOMPARE(messages, 1);
        tapField(page, FieldId::Zip);
        QVERIFY(!page->invalidMessage());
    }

    // Several candidates: a list to choose from; next without a choice does nothing; a drag
    // chooses nothing; the confirming request sends the chosen candidate's own values.
    void chooseAmongCandidatesAndConfirm()
    {
        service->setReply(threeCandidates());
        AddressCheckPageView* page = open();
        submit(page, QStringLiteral("12 Main"), QStringLiteral("62700"));
        QVERIFY(waitForReply(page));
        QCOMPARE(page->screen(), Screen::AddressChoice);
        QVERIFY(!page->streetField()->isVisible());
        AddressListView* list = page->addressList();
        QCOMPARE(list->items().size(), 3);
        QCOMPARE(list->items().at(1)->text(), QStringLiteral("12 Main Ave, Springfield, IL, 62702"));
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("Pick your address"));
        QVERIFY(HomeFixture::pageViews().contains(QStringLiteral("bundles_can_i_get_cirra_select_address")));

        stage->tap(centre(page->nextButton()));
        QCOMPARE(page->screen(), Screen::AddressChoice);
        QCOMPARE(service->requests().size(), 1);

        const QPointF row = centre(list->items().at(1));
        stage->pointerPress(row);
        stage->pointerMove(row + QPointF(0, 8));
        stage->pointerRelease(row + QPointF(0, 8));
        QVERIFY(!list->currItem());
        stage->tap(row);
        QCOMPARE(list->currItem(), list->items().at(1));
        stage->tap(centre(list->items().at(2)));
        QVERIFY(!list->items().at(1)->isOn());
        QVERIFY(list->items().at(2)->isOn());

        service->setReply(reply("0", "1", eligibility(true)));
        stage->tap(centre(page->nextButton()));
        QVERIFY(!page->nextButton());
        QVERIFY(page->addressList());
        QVERIFY(waitForReply(page));
        QCOMPARE(service->lastField(QStringLiteral("rawAddressString")), QStringLiteral("12 Maine Rd"));
        QCOMPARE(service->lastField(QStringLiteral("zipCode")), QStringLiteral("62703"));
        QCOMPARE(page->screen(), Screen::Congratulations);
        QVERIFY(!page->addressList());
    }

    // After the confirming request, an invalid status brings the form back with its message.
    void anInvalidConfirmationReturnsToTheForm()
    {
        service->setReply(threeCandidates());
        AddressCheckPageView* page = open();
        submit(page, QStringLiteral("12 Main"), QStringLiteral("62700"));
        QVERIFY(waitForReply(page));
        stage->tap(centre(page->addressList()->items().at(0)));
        service->setReply(reply("7", "5"));
        stage->tap(centre(page->nextButton()));
        QVERIFY(waitForReply(page));
        QCOMPARE(page->screen(), Screen::Form);
        QVERIFY(page->streetField()->isVisible());
        QVERIFY(page->invalidMessage());
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("Can I get Cirra?"));
    }

    void reenterBringsBackAClearedForm()
    {
        service->setReply(threeCandidates());
        AddressCheckPageView* page = open();
        submit(page, QStringLiteral("12 Main"), QStringLiteral("62700"));
        QVERIFY(waitForReply(page));
        stage->tap(centre(page->reenterButton()));
        QCOMPARE(page->screen(), Screen::Form);
        QVERIFY(!page->addressList());
        QVERIFY(page->streetField()->isVisible());
        QCOMPARE(page->streetField()->text(), QStringLiteral("Street address"));
        QCOMPARE(service->requests().size(), 1);
    }

    // With the service unreachable: the lost-connection screen; try again brings back a
    // cleared form and resends nothing.
    void lostConnectionAndTryAgain()
    {
        LogRecorder log;
        AddressCheckPageView* page =
            open(QUrl(QStringLiteral("http://127.0.0.1:%1/validate").arg(closedPort())));
        submit(page, QStringLiteral("12 Main St"), QStringLiteral("62701"));
        QVERIFY(waitForReply(page));
        QCOMPARE(page->screen(), Screen::LostConnection);
        QVERIFY(!page->streetField()->isVisible());
        QVERIFY(!log.messages(AddressCheckRequest::LOG_TAG).isEmpty());
        stage->tap(centre(page->tryAgainButton()));
        QCOMPARE(page->screen(), Screen::Form);
        QVERIFY(!page->tryAgainButton());
        QVERIFY(page->streetField()->isVisible());
        QCOMPARE(page->streetField()->text(), QStringLiteral("Street address"));
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("Can I get Cirra?"));
        Clock::instance().advance(1);
        QCOMPARE(page->screen(), Screen::Form);
    }

    // A reply that comes after the page has left the stage changes nothing and tracks nothing.
    void aReplyAfterThePageIsGoneIsDropped()
    {
        HeldService held;
        AddressCheckPageView* page = open(held.url());
        submit(page, QStringLiteral("12 Main St"), QStringLiteral("62701"));
        QVERIFY(TestEnvironment::stepUntil([&held] { return held.holding(); }));
        const QPointer<AddressCheckPageView> gone = page;
        stage->removeChild(page);
        // Whether the aborted connection has closed yet or not, nothing may come of a reply.
        held.answer(reply("4", "5"));
        TestEnvironment::stepUntil([] { return false; }, 300);
        TestEnvironment::flushDeletes();
        QVERIFY(!gone);
        QCOMPARE(HomeFixture::pageViews(),
                 QStringList{QStringLiteral("bundles_can_i_get_cirra_address_form")});
        QCOMPARE(ConfigModel::getInstance()->getAddressCheckerModel()->id, QStringLiteral("address_form"));
    }

    // The client token and the typed address travel only in the request body.
    void theTokenAndTheAddressStayOutOfTheLog_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("answered") << true;
        QTest::newRow("unreachable") << false;
    }
    void theTokenAndTheAddressStayOutOfTheLog()
    {
        QFETCH(bool, reachable);
        LogRecorder log;
        service->setReply("<Response><statusCode>4");
        const QUrl url = reachable ? service->url()
                                   : QUrl(QStringLiteral("http://127.0.0.1:%1/validate").arg(closedPort()));
        AddressCheckPageView* page = open(url);
        submit(page, QStringLiteral("Secret Lane"), QStringLiteral("99999"));
        QVERIFY(waitForReply(page));
        QVERIFY(!log.lines().isEmpty());
        for (const LogRecorder::Line& line : log.lines()) {
            QVERIFY2(!line.message.contains(TOKEN), qPrintable(line.message));
            QVERIFY2(!line.message.contains(QStringLiteral("Secret")), qPrintable(line.message));
            QVERIFY2(!line.message.contains(QStringLiteral("99999")), qPrintable(line.message));
        }
    }

    void withoutATokenTheCheckLosesTheConnection()
    {
        Settings::instance().set(QStringLiteral("address-client-token"), QString());
        LogRecorder log;
        AddressCheckPageView* page = open();
        submit(page, QStringLiteral("12 Main St"), QStringLiteral("62701"));
        QVERIFY(waitForReply(page));
        QCOMPARE(page->screen(), Screen::LostConnection);
        QVERIFY(service->requests().isEmpty());
        QVERIFY(log.messages(AddressCheckRequest::LOG_TAG)
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("token")));
    }
};

QTEST_MAIN(TestAddressCheck)
#include "tst_addresscheck.moc"
