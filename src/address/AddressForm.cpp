#include "address/AddressForm.h"

#include <utility>

AddressForm::AddressForm(QString streetDefault, QString zipDefault, QString unitTypeDefault,
                         QStringList unitTypes)
    : _streetDefault(std::move(streetDefault)), _zipDefault(std::move(zipDefault)),
      _unitTypeDefault(std::move(unitTypeDefault)), _unitTypes(std::move(unitTypes))
{
    clear();
}

const AddressForm::Field& AddressForm::field(FieldId id) const
{
    switch (id) {
    case FieldId::Street:
        return _street;
    case FieldId::Unit:
        return _unit;
    case FieldId::Zip:
        break;
    }
    return _zip;
}

AddressForm::Field& AddressForm::fieldRef(FieldId id)
{
    return const_cast<Field&>(std::as_const(*this).field(id));
}

QString AddressForm::unitTypeCaption() const
{
    return _unitType < 0 ? _unitTypeDefault : _unitTypes[_unitType];
}

void AddressForm::press(FieldId id)
{
    Field& f = fieldRef(id);
    if (f.showsPlaceholder())
        f.text.clear();
}

void AddressForm::edit(FieldId id, const QString& text)
{
    Field& f = fieldRef(id);
    if (f.showsPlaceholder()) {
        // The field took the focus without a press, so the placeholder is still its text:
        // what came after it is what the shopper typed, pasted or composed, and an edit
        // that shortens it (a backspace) leaves the field empty.
        if (text.startsWith(f.placeholder))
            f.text = text.mid(f.placeholder.size());
        else if (text.size() < f.placeholder.size())
            f.text.clear();
        else
            f.text = text;
        return;
    }
    f.text = text;
}

void AddressForm::chooseUnitType(int index)
{
    if (index < 0 || index >= _unitTypes.size())
        return;
    _unitType = index;
    const QString& entry = _unitTypes[index];
    _unit.text = _unit.placeholder = entry == APARTMENT ? APARTMENT_SHORT : entry;
    if (entry != NONE)
        _unitVisible = true;
}

void AddressForm::clear()
{
    _street = {_streetDefault, _streetDefault};
    _zip = {_zipDefault, _zipDefault};
    _unit = {};
    _unitType = -1;
}

bool AddressForm::streetValid() const
{
    return !_street.text.isEmpty() && _street.text != _streetDefault;
}

bool AddressForm::zipValid() const
{
    return !_zip.text.isEmpty() && _zip.text != _zipDefault && _zip.text.size() == ZIP_LENGTH;
}

QString AddressForm::rawAddress() const
{
    QString raw = _street.text;
    if (_unitType < 0)
        return raw;
    const QString& entry = _unitTypes[_unitType];
    const QString unit = _unit.showsPlaceholder() ? QString() : _unit.text;
    if (entry.isEmpty() || entry == NONE || unit.isEmpty())
        return raw;
    return raw + QLatin1Char(' ') + entry + QLatin1Char(' ') + unit;
}
