// A stand-in Matomo server on the loopback address for trying the tracking locally:
//
//   analytics-collector --port 8089 [--fail-status 500 [--fail-times N]]
//                       [--hang-up PERCENT [--seed N]] [--outage EVERY,LASTING]
//   cirra-tablet --analytics-url http://127.0.0.1:8089/matomo.php --probe-url
//   http://127.0.0.1:8089/matomo.php
//
// Every tracking request is printed with its hits, one line per hit, copies included, so a
// run can count the copies of each tag_id.

#include "AnalyticsCollector.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

namespace {
// Joins the parameters of one hit as key=value pairs separated by spaces. Sorting the keys makes
// the order independent of how they arrived, so rec=1 and idsite=1 print as "idsite=1 rec=1" and
// hits can be compared line by line.
QString describe(const AnalyticsCollector::Params& hit)
{
    QStringList keys = hit.keys();
    std::sort(keys.begin(), keys.end());
    QStringList parts;
    for (const QString& key : keys)
        parts << key + QLatin1Char('=') + hit.value(key);
    return parts.join(QLatin1Char(' '));
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in Matomo tracking server on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (default 8089)."),
                                  QStringLiteral("port"), QStringLiteral("8089"));
    const QCommandLineOption failStatus(QStringLiteral("fail-status"),
                                        QStringLiteral("Answer tracking requests with this HTTP status."),
                                        QStringLiteral("status"));
    const QCommandLineOption failTimes(
        QStringLiteral("fail-times"), QStringLiteral("Fail only this many tracking requests (default: all)."),
        QStringLiteral("count"), QStringLiteral("-1"));
    const QCommandLineOption hangUp(
        QStringLiteral("hang-up"),
        QStringLiteral("Take this percentage of tracking requests, chosen at random, and close "
                       "the connection without answering (default 0)."),
        QStringLiteral("percent"), QStringLiteral("0"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed of the --hang-up draws (default 1)."),
                                  QStringLiteral("number"), QStringLiteral("1"));
    const QCommandLineOption outage(
        QStringLiteral("outage"),
        QStringLiteral("For LASTING seconds of every EVERY, take every tracking request and close the "
                       "connection without answering (probes are still answered)."),
        QStringLiteral("every,lasting"));
    parser.addOptions({port, failStatus, failTimes, hangUp, seed, outage});
    parser.process(app);
    bool percentOk = false;
    const double percent = parser.value(hangUp).toDouble(&percentOk);
    if (!percentOk || percent < 0 || percent > 100) {
        QTextStream(stderr) << "analytics-collector: --hang-up takes a percentage from 0 to 100, not "
                            << parser.value(hangUp) << "\n";
        return 2;
    }

    QTextStream out(stdout);
    AnalyticsCollector collector;
    if (!collector.listen(static_cast<quint16>(parser.value(port).toUInt()))) {
        QTextStream(stderr) << "analytics-collector: cannot listen on port " << parser.value(port) << "\n";
        return 1;
    }
    if (parser.isSet(failStatus))
        collector.failWith(parser.value(failStatus).toInt(), parser.value(failTimes).toInt());
    collector.hangUpAtRandom(percent / 100.0, parser.value(seed).toUInt());
    if (parser.isSet(outage)) {
        const QStringList parts = parser.value(outage).split(QLatin1Char(','));
        bool everyOk = false;
        bool lastingOk = false;
        const double every = parts.value(0).toDouble(&everyOk);
        const double lasting = parts.value(1).toDouble(&lastingOk);
        if (parts.size() != 2 || !everyOk || !lastingOk || every <= 0 || lasting < 0 || lasting > every) {
            QTextStream(stderr) << "analytics-collector: --outage takes EVERY,LASTING in seconds with "
                                   "0 <= LASTING <= EVERY, not "
                                << parser.value(outage) << "\n";
            return 2;
        }
        collector.hangUpInOutages(every, lasting);
    }
    out << "listening on " << collector.trackingUrl().toString() << Qt::endl;

    QObject::connect(&collector, &AnalyticsCollector::requestHandled, [&] {
        const AnalyticsCollector::Request& request = collector.requests().last();
        out << (request.bulk ? "bulk" : "single") << " request, " << request.hits.size() << " hits, ";
        if (request.status == 0)
            out << "closed without an answer";
        else
            out << "answered " << request.status;
        out << (request.tokenAuth.isEmpty() ? "" : ", with token_auth") << Qt::endl;
        for (const AnalyticsCollector::Params& hit : request.hits)
            out << "  " << describe(hit) << Qt::endl;
    });
    return app.exec();
}
