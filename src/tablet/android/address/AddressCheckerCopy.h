#pragma once

#include <QString>
#include <QStringList>

/// The address form's texts ("addressForm").
struct AddressFormCopy {
    QString title;
    QString desc;
    /// Placeholder texts of the street and zip-code fields.
    QString streetDefault;
    QString zipcodeDefault;
    /// Caption of the unit-type drop-down before a choice.
    QString unitTypeDefault;
    /// The drop-down's entries, in order; "None" and "Apartment" have special meaning.
    QStringList unitTypes;
    QString requiredField;
    QString verify;
    QString clearForm;
    QString invalidAddress;
};

/// The address choice ("multipleMatch").
struct MultipleMatchCopy {
    QString title;
    QString desc;
    QString reenterAddress;
    QString next;
};

/// A result screen ("congratulations", "notavailable"); the unavailable one has no
/// disclaimer.
struct AddressResultCopy {
    QString title;
    QString subtitle;
    QString desc;
    QString disclaimer;
    /// Resolved against the content folder.
    QString brandImage;
};

/// The keys of "sections.addressChecker" that the address-check page shows.
struct AddressCheckerCopy {
    AddressFormCopy addressForm;
    MultipleMatchCopy multipleMatch;
    AddressResultCopy congratulations;
    AddressResultCopy notAvailable;
    QString networkError;
    QString tryAgain;
};
