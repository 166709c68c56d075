#include "address/AddressReply.h"

#include <QtTest>

using Outcome = AddressReply::Outcome;
Q_DECLARE_METATYPE(AddressReply::Outcome)

namespace {
/// A reply with the given status and match code and the rest of its body.
QByteArray reply(const char* status, const char* match, const char* rest = "")
{
    return QByteArrayLiteral("<Response><statusCode>") + status + "</statusCode><Id>" + match + "</Id>" +
           rest + "</Response>";
}

const char* ELIGIBLE = "<serviceEligibility><IsCirraDataEligible>false</IsCirraDataEligible>"
                       "<IsCDVEligible>true</IsCDVEligible></serviceEligibility>";
const char* NOT_ELIGIBLE = "<serviceEligibility><IsCirraDataEligible>false</IsCirraDataEligible>"
                           "<isCirraFutureCapable>true</isCirraFutureCapable></serviceEligibility>";
const char* THREE_CANDIDATES =
    "<ValidateAddressResult><addresses>"
    "<AddressValidate><houseNumber>1</houseNumber><streetName>Elm</streetName><zipCode>11111</zipCode>"
    "<rawAddressString>1 ELM</rawAddressString></AddressValidate>"
    "<AddressValidate><houseNumber>2</houseNumber><streetName>Elm</streetName><zipCode>22222</zipCode>"
    "</AddressValidate>"
    "<AddressValidate><houseNumber>3</houseNumber><streetName>Elm</streetName><zipCode>33333</zipCode>"
    "</AddressValidate>"
    "</addresses></ValidateAddressResult>";
} // namespace

class TestAddressReply : public QObject {
    Q_OBJECT

private slots:
    void decidesInTableOrder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("confirming");
        QTest::addColumn<Outcome>("expected");

        QTest::newRow("several candidates")
            << reply("0", "1", THREE_CANDIDATES) << false << Outcome::ChooseAddress;
        // The match code comes before the status: "1" wins over status 4.
        QTest::newRow("match 1 before status 4")
            << reply("4", "1", THREE_CANDIDATES) << false << Outcome::ChooseAddress;
        QTest::newRow("match 1 without candidates") << reply("0", "1") << false << Outcome::InvalidAddress;
        QTest::newRow("confirmed, eligible") << reply("0", "1", ELIGIBLE) << true << Outcome::Congratulations;
        QTest::newRow("confirmed, not eligible")
            << reply("0", "1", NOT_ELIGIBLE) << true << Outcome::Unavailable;
        QTest::newRow("status 0 match 0 eligible")
            << reply("0", "0", ELIGIBLE) << false << Outcome::Congratulations;
        QTest::newRow("status 0 match 2 not eligible")
            << reply("0", "2", NOT_ELIGIBLE) << false << Outcome::Unavailable;
        QTest::newRow("status 0 match 0 no flags") << reply("0", "0") << false << Outcome::Unavailable;
        QTest::newRow("status -1") << reply("-1", "5") << false << Outcome::InvalidAddress;
        QTest::newRow("status 2") << reply("2", "5") << false << Outcome::InvalidAddress;
        QTest::newRow("status 3") << reply("3", "5") << false << Outcome::Unavailable;
        QTest::newRow("status 8") << reply("8", "5") << false << Outcome::Unavailable;
        QTest::newRow("status 9") << reply("9", "5") << false << Outcome::Unavailable;
        QTest::newRow("status 4") << reply("4", "5") << false << Outcome::Congratulations;
        QTest::newRow("status 0 with another match")
            << reply("0", "7", ELIGIBLE) << false << Outcome::Unchanged;
        QTest::newRow("unknown status") << reply("77", "5") << false << Outcome::Unchanged;
        // The form is hidden while a chosen candidate is confirmed: never a blank page.
        QTest::newRow("unknown status when confirming")
            << reply("77", "5") << true << Outcome::InvalidAddress;
        QTest::newRow("no status at all") << QByteArray("<Response/>") << false << Outcome::Unchanged;
        QTest::newRow("flag outside serviceEligibility")
            << reply("0", "0", "<IsCDVEligible>true</IsCDVEligible>") << false << Outcome::Unavailable;
        QTest::newRow("ErrorResponse with a status")
            << QByteArray("<ErrorResponse><statusCode>4</statusCode></ErrorResponse>") << false
            << Outcome::LostConnection;
        QTest::newRow("undeclared prefixes") << QByteArray("<ns2:Response><ns2:statusCode>4</ns2:statusCode>"
                                                           "<ns2:Id>5</ns2:Id></ns2:Response>")
                                             << false << Outcome::Congratulations;
        QTest::newRow("declared prefixes")
            << QByteArray("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"urn:s\" xmlns=\"urn:d\"><s:Body>"
                          "<a:statusCode xmlns:a=\"urn:a\">3</a:statusCode></s:Body></s:Envelope>")
            << false << Outcome::Unavailable;
        QTest::newRow("prefixed ErrorResponse")
            << QByteArray(
                   "<e:ErrorResponse xmlns:e=\"urn:e\"><e:statusCode>4</e:statusCode></e:ErrorResponse>")
            << false << Outcome::LostConnection;
        QTest::newRow("document type declaration")
            << QByteArray("<!DOCTYPE Response [<!ENTITY s \"4\">]><Response><statusCode>&s;</statusCode>"
                          "</Response>")
            << false << Outcome::LostConnection;
        QTest::newRow("undeclared entity") << reply("&four;", "5") << false << Outcome::LostConnection;
        QTest::newRow("not well-formed")
            << QByteArray("<Response><statusCode>4</Response>") << false << Outcome::LostConnection;
        QTest::newRow("truncated") << reply("4", "5").left(30) << false << Outcome::LostConnection;
        QTest::newRow("empty body") << QByteArray() << false << Outcome::LostConnection;
        QTest::newRow("plain text") << QByteArray("Service Unavailable") << false << Outcome::LostConnection;
        QTest::newRow("2 MiB reply") << reply("4", "5", QByteArray(2 * 1024 * 1024, ' ').constData()) << false
                                     << Outcome::LostConnection;
    }

    void decidesInTableOrder()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, confirming);
        QFETCH(Outcome, expected);
        QCOMPARE(AddressReply::parse(body).decide(confirming), expected);
    }

    void readsEveryCandidateWithItsStoredValues()
    {
        const AddressReply r = AddressReply::parse(reply("0", "1", THREE_CANDIDATES));
        QVERIFY(r.isValid());
        QCOMPARE(r.candidates().size(), 3);
        QCOMPARE(r.candidates()[0].displayText, QStringLiteral("1 Elm, 11111"));
        QCOMPARE(r.candidates()[0].rawAddressString, QStringLiteral("1 ELM"));
        QCOMPARE(r.candidates()[2].zipCode, QStringLiteral("33333"));
        QCOMPARE(r.candidates()[1].rawAddressString, QString());
    }

    void keepsMarkupInTextsAsPlainText()
    {
        const AddressReply r = AddressReply::parse(reply(
            "0", "1",
            "<ValidateAddressResult><addresses><AddressValidate><streetName>&lt;b&gt;Elm&lt;/b&gt; &amp; "
            "Oak</streetName><zipCode>1</zipCode></AddressValidate></addresses></ValidateAddressResult>"));
        QCOMPARE(r.candidates().value(0).displayText, QStringLiteral("<b>Elm</b> & Oak, 1"));
    }

    void ignoresAddressesOutsideTheirPath()
    {
        const AddressReply r = AddressReply::parse(
            reply("0", "1",
                  "<addresses><AddressValidate><streetName>Elm</streetName></AddressValidate></addresses>"));
        QVERIFY(r.candidates().isEmpty());
    }

    void buildsDisplayText_data()
    {
        using Parts = QList<std::pair<QString, QString>>;
        QTest::addColumn<Parts>("parts");
        QTest::addColumn<QString>("expected");
        const auto p = [](const char* k, const char* v) {
            return std::pair{QString::fromUtf8(k), QString::fromUtf8(v)};
        };
        QTest::newRow("every part") << Parts{p("houseNumberPrefix", "N"),
                                             p("houseNumber", "12"),
                                             p("streetPrefix", "W"),
                                             p("streetName", "Main"),
                                             p("thoroughFare", "St"),
                                             p("addressTypeCode", "R"),
                                             p("unitType", "APT"),
                                             p("unitValue", "4B"),
                                             p("elevationType", "FL"),
                                             p("communityName", "Springfield"),
                                             p("state", "IL"),
                                             p("zipCode", "62701")}
                                    << QStringLiteral("N12 W Main St R APT 4B FL, Springfield, IL, 62701");
        QTest::newRow("no prefixes") << Parts{p("houseNumber", "12"),   p("streetName", "Main"),
                                              p("thoroughFare", "Ave"), p("communityName", "Town"),
                                              p("state", "NY"),         p("zipCode", "10001")}
                                     << QStringLiteral("12 Main Ave, Town, NY, 10001");
        QTest::newRow("empty parts skipped")
            << Parts{p("houseNumber", "5"), p("streetPrefix", ""), p("streetName", "Oak"),
                     p("unitType", ""),     p("state", ""),        p("zipCode", "99999")}
            << QStringLiteral("5 Oak, 99999");
        QTest::newRow("order of the reply does not matter")
            << Parts{p("zipCode", "1"), p("streetName", "Elm"), p("houseNumber", "7")}
            << QStringLiteral("7 Elm, 1");
    }

    void buildsDisplayText()
    {
        using Parts = QList<std::pair<QString, QString>>;
        QFETCH(Parts, parts);
        QFETCH(QString, expected);
        QCOMPARE(AddressReply::displayText(parts), expected);
    }
};

QTEST_GUILESS_MAIN(TestAddressReply)
#include "tst_address_reply.moc"
