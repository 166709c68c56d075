#pragma once

#include <QString>
#include <QStringList>

/// The state of the address form, apart from its display: three fields with their
/// placeholder texts, the unit-type choice, the checks made before a request and the two
/// values that a first request sends.
///
/// A field "shows its placeholder" while its text equals its non-empty placeholder. No
/// placeholder text ever reaches a request: a press empties such a field, typed, pasted
/// or composed text that starts with the placeholder loses it, and a unit that still
/// shows its placeholder counts as empty.
class AddressForm {
public:
    enum class FieldId { Street, Unit, Zip };
    static constexpr int ZIP_LENGTH = 5;
    static inline const QString NONE = QStringLiteral("None");
    static inline const QString APARTMENT = QStringLiteral("Apartment");
    static inline const QString APARTMENT_SHORT = QStringLiteral("Apt");

    struct Field {
        QString text;
        QString placeholder;
        bool showsPlaceholder() const { return !placeholder.isEmpty() && text == placeholder; }
    };

    AddressForm(QString streetDefault, QString zipDefault, QString unitTypeDefault, QStringList unitTypes);

    const Field& field(FieldId id) const;
    /// The unit-type caption: the chosen entry, or the default before a choice.
    QString unitTypeCaption() const;
    /// The chosen entry's index, -1 when none is chosen.
    int unitTypeIndex() const { return _unitType; }
    const QStringList& unitTypes() const { return _unitTypes; }
    /// Whether the unit field is shown: once any entry other than "None" was chosen.
    bool unitVisible() const { return _unitVisible; }

    /// A press on a field: empties it when it shows its placeholder.
    void press(FieldId id);
    /// The field's new text after an edit (typing, backspace, paste, composition).
    void edit(FieldId id, const QString& text);
    void chooseUnitType(int index);
    /// Every field back to its placeholder; no unit type, an empty unit field.
    void clear();

    bool streetValid() const;
    bool zipValid() const;
    /// The street, and after a unit-type entry other than "None" with a unit typed, a
    /// space, the entry's text, a space and the unit.
    QString rawAddress() const;
    QString zipCode() const { return _zip.text; }

private:
    Field& fieldRef(FieldId id);

    QString _streetDefault;
    QString _zipDefault;
    QString _unitTypeDefault;
    QStringList _unitTypes;
    Field _street;
    Field _unit;
    Field _zip;
    int _unitType = -1;
    bool _unitVisible = false;
};
