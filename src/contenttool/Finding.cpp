#include "contenttool/Finding.h"

#include <algorithm>

namespace {
QString severityName(Finding::Severity severity)
{
    return severity == Finding::Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}
} // namespace

QString Finding::textLine() const
{
    return QStringLiteral("%1: %2: %3").arg(severityName(severity), where, message);
}

QJsonObject Finding::toJson() const
{
    return {{QStringLiteral("severity"), severityName(severity)},
            {QStringLiteral("where"), where},
            {QStringLiteral("message"), message}};
}

int exitStatusOf(const Findings& findings)
{
    if (std::ranges::any_of(findings, &Finding::isError))
        return 2;
    return findings.isEmpty() ? 0 : 1;
}
