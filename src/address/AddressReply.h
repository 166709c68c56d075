#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// One candidate address of a validation reply: the text the list shows and the two
/// values the confirming request sends back.
struct AddressCandidate {
    QString displayText;
    QString rawAddressString;
    QString zipCode;
};

/// The address-validation service's XML reply, read once and decided.
///
/// The reply is untrusted: it is parsed with a streaming XML reader that refuses document
/// type declarations (and so every entity beyond the five predefined ones) and replies
/// larger than `MAX_BYTES`. Elements are matched by their local name, so a prefixed
/// element ("ns2:statusCode") counts as its plain name whether or not its prefix is
/// declared. Texts are kept as plain text.
class AddressReply {
public:
    static constexpr qsizetype MAX_BYTES = 1024 * 1024;

    /// What the page shows next.
    enum class Outcome {
        /// The service failed, or the reply could not be read.
        LostConnection,
        /// Several candidates: the shopper picks one (`candidates`).
        ChooseAddress,
        Congratulations,
        Unavailable,
        InvalidAddress,
        /// An unexpected status after a first request: the form stays as it was.
        Unchanged,
    };

    /// Reads `body`; `error()` tells why when it cannot be read.
    static AddressReply parse(const QByteArray& body);

    bool isValid() const { return _error.isEmpty(); }
    QString error() const { return _error; }
    /// The root element's local name.
    QString rootName() const { return _root; }
    /// The service said it failed: a root element named "ErrorResponse".
    bool isErrorResponse() const { return _root == QLatin1String("ErrorResponse"); }
    QString statusCode() const { return _status; }
    QString matchCode() const { return _match; }
    bool isEligible() const { return _eligible; }
    const QList<AddressCandidate>& candidates() const { return _candidates; }

    /// The decision table, in its order. `confirming` is true for the reply to the request
    /// that confirms a chosen candidate; the form is hidden then, so a status that would
    /// leave it unchanged gives the invalid-address message instead.
    Outcome decide(bool confirming) const;

    /// The candidate's display text from the children of its "AddressValidate" element,
    /// given as (local name, text) pairs.
    static QString displayText(const QList<std::pair<QString, QString>>& parts);

private:
    QString _error;
    QString _root;
    QString _status;
    QString _match;
    bool _hasStatus = false;
    bool _hasMatch = false;
    bool _eligible = false;
    QList<AddressCandidate> _candidates;
};
