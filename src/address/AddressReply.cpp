#include "address/AddressReply.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace {
/// The local part of a qualified name: "ns2:Id" -> "Id".
QString localName(QStringView qualified)
{
    const qsizetype colon = qualified.lastIndexOf(QLatin1Char(':'));
    return (colon < 0 ? qualified : qualified.mid(colon + 1)).toString();
}

bool isEligibilityFlag(const QString& name)
{
    return name == QLatin1String("IsCirraDataEligible") || name == QLatin1String("IsCirraVideoEligible") ||
           name == QLatin1String("IsCDVEligible");
}

/// An element open while the reply is read: its name, its own text and, for an
/// "AddressValidate" candidate, the texts of its children.
struct Open {
    QString name;
    QString text;
};

QString value(const QList<std::pair<QString, QString>>& parts, const char* name)
{
    for (const auto& [key, text] : parts)
        if (key == QLatin1String(name))
            return text;
    return {};
}
} // namespace

AddressReply AddressReply::parse(const QByteArray& body)
{
    AddressReply reply;
    if (body.size() > MAX_BYTES) {
        reply._error = QStringLiteral("reply of %1 bytes is larger than %2").arg(body.size()).arg(MAX_BYTES);
        return reply;
    }
    QXmlStreamReader xml(body);
    // Prefixes are stripped by hand: a declared and an undeclared prefix read alike.
    xml.setNamespaceProcessing(false);
    std::vector<Open> path;
    QList<std::pair<QString, QString>> candidateParts;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            reply._error = QStringLiteral("reply carries a document type declaration");
            return reply;
        case QXmlStreamReader::EntityReference:
            reply._error = QStringLiteral("reply carries an entity reference");
            return reply;
        case QXmlStreamReader::StartElement:
            path.push_back({localName(xml.qualifiedName()), {}});
            if (path.size() == 1)
                reply._root = path.back().name;
            if (path.size() == 4 && path.back().name == QLatin1String("AddressValidate"))
                candidateParts.clear();
            break;
        case QXmlStreamReader::Characters:
            if (!path.empty())
                path.back().text += xml.text();
            break;
        case QXmlStreamReader::EndElement: {
            const Open element = std::move(path.back());
            path.pop_back();
            const QString text = element.text.trimmed();
            if (path.size() >= 1 && element.name == QLatin1String("statusCode") && !reply._hasStatus) {
                reply._status = text;
                reply._hasStatus = true;
            } else if (path.size() >= 1 && element.name == QLatin1String("Id") && !reply._hasMatch) {
                reply._match = text;
                reply._hasMatch = true;
            }
            if (path.size() == 2 && path[1].name == QLatin1String("serviceEligibility") &&
                isEligibilityFlag(element.name) && text == QLatin1String("true"))
                reply._eligible = true;
            const bool inCandidate = path.size() == 4 &&
                                     path[1].name == QLatin1String("ValidateAddressResult") &&
                                     path[2].name == QLatin1String("addresses") &&
                                     path[3].name == QLatin1String("AddressValidate");
            if (inCandidate)
                candidateParts.append({element.name, text});
            const bool candidate = path.size() == 3 && element.name == QLatin1String("AddressValidate") &&
                                   path[1].name == QLatin1String("ValidateAddressResult") &&
                                   path[2].name == QLatin1String("addresses");
            if (candidate)
                reply._candidates.append({displayText(candidateParts),
                                          value(candidateParts, "rawAddressString"),
                                          value(candidateParts, "zipCode")});
            break;
        }
        default:
            break;
        }
    }
    if (xml.hasError())
        reply._error = QStringLiteral("reply is not well-formed XML (line %1: %2)")
                           .arg(xml.lineNumber())
                           .arg(xml.errorString());
    else if (reply._root.isEmpty())
        reply._error = QStringLiteral("reply has no root element");
    return reply;
}

AddressReply::Outcome AddressReply::decide(bool confirming) const
{
    if (!isValid() || isErrorResponse())
        return Outcome::LostConnection;
    const auto eligibility = [this] { return _eligible ? Outcome::Congratulations : Outcome::Unavailable; };
    if (_match == QLatin1String("1")) {
        if (confirming)
            return eligibility();
        // A choice among no candidates would be a dead end.
        return _candidates.isEmpty() ? Outcome::InvalidAddress : Outcome::ChooseAddress;
    }
    if (_status == QLatin1String("0") && (_match == QLatin1String("0") || _match == QLatin1String("2")))
        return eligibility();
    if (_status == QLatin1String("-1") || _status == QLatin1String("2"))
        return Outcome::InvalidAddress;
    if (_status == QLatin1String("3") || _status == QLatin1String("8") || _status == QLatin1String("9"))
        return Outcome::Unavailable;
    if (_status == QLatin1String("4"))
        return Outcome::Congratulations;
    return confirming ? Outcome::InvalidAddress : Outcome::Unchanged;
}

QString AddressReply::displayText(const QList<std::pair<QString, QString>>& parts)
{
    QString text = value(parts, "houseNumberPrefix") + value(parts, "houseNumber");
    const auto addSpaced = [&text](const QString& part) {
        if (part.isEmpty())
            return;
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += part;
    };
    addSpaced(value(parts, "streetPrefix"));
    addSpaced(value(parts, "streetName"));
    for (const char* name : {"thoroughFare", "addressTypeCode", "unitType", "unitValue", "elevationType"})
        addSpaced(value(parts, name));
    for (const char* name : {"communityName", "state"}) {
        if (const QString part = value(parts, name); !part.isEmpty())
            text += QStringLiteral(", ") + part;
    }
    text += QStringLiteral(", ") + value(parts, "zipCode");
    return text;
}
