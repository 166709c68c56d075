#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

/// One thing a check found in a content package: how bad it is, where (a JSON path of the
/// document, such as "sections.tv.details[0].detailsTitle", or a file of the package) and
/// what is wrong with it, with what a screen will do about it.
struct Finding {
    enum class Severity { Warning, Error };

    Severity severity = Severity::Error;
    QString where;
    QString message;

    static Finding error(QString where, QString message)
    {
        return {Severity::Error, std::move(where), std::move(message)};
    }
    static Finding warning(QString where, QString message)
    {
        return {Severity::Warning, std::move(where), std::move(message)};
    }

    bool isError() const { return severity == Severity::Error; }
    /// "error: WHERE: MESSAGE", the line a person reads.
    QString textLine() const;
    /// {"severity", "where", "message"}, one line of --json.
    QJsonObject toJson() const;
    bool operator==(const Finding&) const = default;
};

using Findings = QList<Finding>;

/// The exit status of a check: 0 clean, 1 warnings only, 2 errors.
int exitStatusOf(const Findings& findings);
