// A stand-in address-validation service on the loopback address, for trying the address
// check locally:
//
//   availability-service --port 8091 [--token TOKEN]
//   cirra-tablet --address-client-token TOKEN   (the sample content points at port 8091)
//
// It answers POSTs to /validate from a small table keyed by the zip code:
//   11111  available                     22222  not available
//   33333  three candidates: 33331 available, 33332 not available, 33334 available
//   44444  invalid address (status -1)   55555  service error (ErrorResponse)
//   66666  not available (status 3)      77777  available (status 4)
//   any other zip code: invalid address (status 2)
// A request without a client token (or, with --token, with another one) gets an
// ErrorResponse. Replies use prefixed, namespaced elements, as the real service may.
// Each request is printed with its zip code and outcome only, never the address or token.

#include "FormDecoder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTextStream>

#include <map>

namespace {
const QByteArray OPEN = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                        "<ns2:ValidateAddressResponse xmlns:ns2=\"urn:stand-in:availability\">";
const QByteArray CLOSE = "</ns2:ValidateAddressResponse>";

QByteArray status(const char* code, const char* match)
{
    return QByteArray("<ns2:statusCode>") + code + "</ns2:statusCode><ns2:Id>" + match + "</ns2:Id>";
}

QByteArray eligibility(bool data, bool video)
{
    return QByteArray("<ns2:serviceEligibility><ns2:IsCirraDataEligible>") + (data ? "true" : "false") +
           "</ns2:IsCirraDataEligible><ns2:IsCirraVideoEligible>" + (video ? "true" : "false") +
           "</ns2:IsCirraVideoEligible><ns2:IsCDVEligible>false</ns2:IsCDVEligible>"
           "<ns2:isCirraFutureCapable>true</ns2:isCirraFutureCapable></ns2:serviceEligibility>";
}

QByteArray candidate(const char* number, const char* street, const char* unitType, const char* unit,
                     const char* zip)
{
    return QByteArray("<ns2:AddressValidate><ns2:houseNumber>") + number +
           "</ns2:houseNumber><ns2:streetName>" + street +
           "</ns2:streetName><ns2:thoroughFare>St</ns2:thoroughFare><ns2:unitType>" + unitType +
           "</ns2:unitType><ns2:unitValue>" + unit +
           "</ns2:unitValue><ns2:communityName>Springfield</ns2:communityName><ns2:state>IL</ns2:state>"
           "<ns2:zipCode>" +
           zip + "</ns2:zipCode><ns2:rawAddressString>" + number + " " + street + " St " + unitType + " " +
           unit + "</ns2:rawAddressString></ns2:AddressValidate>";
}

struct Entry {
    const char* outcome;
    QByteArray body;
};

const std::map<QString, Entry>& table()
{
    static const std::map<QString, Entry> entries = {
        {QStringLiteral("11111"), {"available", OPEN + status("0", "0") + eligibility(true, true) + CLOSE}},
        {QStringLiteral("22222"),
         {"not available", OPEN + status("0", "2") + eligibility(false, false) + CLOSE}},
        {QStringLiteral("33333"),
         {"three candidates", OPEN + status("0", "1") + "<ns2:ValidateAddressResult><ns2:addresses>" +
                                  candidate("100", "Main", "APT", "1", "33331") +
                                  candidate("100", "Main", "APT", "2", "33332") +
                                  candidate("100", "Main", "STE", "300", "33334") +
                                  "</ns2:addresses></ns2:ValidateAddressResult>" + CLOSE}},
        {QStringLiteral("33331"), {"available", OPEN + status("0", "1") + eligibility(false, true) + CLOSE}},
        {QStringLiteral("33332"),
         {"not available", OPEN + status("0", "1") + eligibility(false, false) + CLOSE}},
        {QStringLiteral("33334"), {"available", OPEN + status("0", "1") + eligibility(true, false) + CLOSE}},
        {QStringLiteral("44444"), {"invalid address", OPEN + status("-1", "9") + CLOSE}},
        {QStringLiteral("55555"),
         {"service error",
          "<ErrorResponse><statusCode>500</statusCode><message>Stand-in failure</message></ErrorResponse>"}},
        {QStringLiteral("66666"), {"not available", OPEN + status("3", "9") + CLOSE}},
        {QStringLiteral("77777"), {"available", OPEN + status("4", "9") + CLOSE}},
    };
    return entries;
}

const Entry INVALID = {"invalid address", OPEN + status("2", "9") + CLOSE};
const Entry NO_TOKEN = {
    "refused: client token missing or wrong",
    "<ErrorResponse><statusCode>401</statusCode><message>Unknown client</message></ErrorResponse>"};

QString field(const FormDecoder::Fields& fields, const char* name)
{
    for (const auto& [key, value] : fields)
        if (key == QLatin1String(name))
            return value;
    return {};
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in address-validation service on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (default 8091)."),
                                  QStringLiteral("port"), QStringLiteral("8091"));
    const QCommandLineOption token(
        QStringLiteral("token"),
        QStringLiteral("Accept only this client token (default: any non-empty one)."),
        QStringLiteral("token"));
    parser.addOptions({port, token});
    parser.process(app);
    const QString expectedToken = parser.value(token);

    QTextStream out(stdout);
    QHttpServer server;
    server.route(
        QStringLiteral("/validate"), QHttpServerRequest::Method::Post,
        [&](const QHttpServerRequest& request) {
            const FormDecoder::Fields fields = FormDecoder::decode(request.body());
            const QString zip = field(fields, "zipCode");
            const QString given = field(fields, "tavroClientToken");
            const bool tokenOk = !given.isEmpty() && (expectedToken.isEmpty() || given == expectedToken);
            const auto found = table().find(zip);
            const Entry& entry = !tokenOk ? NO_TOKEN : found != table().end() ? found->second : INVALID;
            out << "zip " << (zip.size() <= 10 ? zip : zip.left(10) + QStringLiteral("...")) << ": "
                << entry.outcome << Qt::endl;
            return QHttpServerResponse(QByteArrayLiteral("text/xml; charset=utf-8"), entry.body);
        });
    const quint16 bound =
        server.listen(QHostAddress::LocalHost, static_cast<quint16>(parser.value(port).toUInt()));
    if (bound == 0) {
        QTextStream(stderr) << "availability-service: cannot listen on port " << parser.value(port) << "\n";
        return 1;
    }
    out << "listening on http://127.0.0.1:" << bound << "/validate" << Qt::endl;
    return app.exec();
}
