#include "tablet/android/address/AddressSection.h"

#include "records/ConfigFields.h"
#include "tablet/android/address/AddressCheckerCopy.h"
#include "tablet/android/config/ConfigModel.h"
#include "tablet/android/config/ViewDetailsFields.h"

namespace {
using D = ConfigFields<ViewDetailsModel>;
/// An address-check detail: what every page detail has, and its bullets.
const D detailFields{
    D::custom([](const ConfigNode& node, ViewDetailsModel& detail) {
        ViewDetailsFields::pageDetail().read(node, detail);
    }),
    D::objects(QStringLiteral("bullets"), &ViewDetailsModel::bulletList, ViewDetailsFields::bullet()),
};

using S = ConfigFields<ViewModel>;
const S sectionFields{
    S::text(QStringLiteral("id"), &ViewModel::id),
    S::text(QStringLiteral("title"), &ViewModel::title),
    S::sharedObjects(QStringLiteral("details"), &ViewModel::vDetails, detailFields),
};

using AF = ConfigFields<AddressFormCopy>;
const AF addressFormFields{
    AF::text(QStringLiteral("title"), &AddressFormCopy::title),
    AF::text(QStringLiteral("desc"), &AddressFormCopy::desc),
    AF::text(QStringLiteral("streetDefault"), &AddressFormCopy::streetDefault),
    AF::text(QStringLiteral("zipcodeDefault"), &AddressFormCopy::zipcodeDefault),
    AF::text(QStringLiteral("unitTypeDefault"), &AddressFormCopy::unitTypeDefault),
    AF::custom([](const ConfigNode& node, AddressFormCopy& form) {
        if (node.has(QStringLiteral("unit_type")))
            form.unitTypes = node.texts(QStringLiteral("unit_type"));
    }),
    AF::text(QStringLiteral("requiredField"), &AddressFormCopy::requiredField),
    AF::text(QStringLiteral("verify"), &AddressFormCopy::verify),
    AF::text(QStringLiteral("clear_form"), &AddressFormCopy::clearForm),
    AF::text(QStringLiteral("invalid_address"), &AddressFormCopy::invalidAddress),
};

using MM = ConfigFields<MultipleMatchCopy>;
const MM multipleMatchFields{
    MM::text(QStringLiteral("title"), &MultipleMatchCopy::title),
    MM::text(QStringLiteral("desc"), &MultipleMatchCopy::desc),
    MM::text(QStringLiteral("reenterAddress"), &MultipleMatchCopy::reenterAddress),
    MM::text(QStringLiteral("next"), &MultipleMatchCopy::next),
};

using AR = ConfigFields<AddressResultCopy>;
const AR addressResultFields{
    AR::text(QStringLiteral("title"), &AddressResultCopy::title),
    AR::text(QStringLiteral("subtitle"), &AddressResultCopy::subtitle),
    AR::text(QStringLiteral("desc"), &AddressResultCopy::desc),
    AR::text(QStringLiteral("disclaimer"), &AddressResultCopy::disclaimer),
    AR::path(QStringLiteral("brandImage"), &AddressResultCopy::brandImage),
};

// Every part is optional, so a document without the address check still reads; the page
// then shows empty texts.
using AC = ConfigFields<AddressCheckerCopy>;
const AC addressCheckerCopyFields{
    AC::object(QStringLiteral("addressForm"), &AddressCheckerCopy::addressForm, addressFormFields,
               ConfigNeed::Optional),
    AC::object(QStringLiteral("multipleMatch"), &AddressCheckerCopy::multipleMatch, multipleMatchFields,
               ConfigNeed::Optional),
    AC::object(QStringLiteral("congratulations"), &AddressCheckerCopy::congratulations, addressResultFields,
               ConfigNeed::Optional),
    AC::object(QStringLiteral("notavailable"), &AddressCheckerCopy::notAvailable, addressResultFields,
               ConfigNeed::Optional),
    AC::text(QStringLiteral("network_error"), &AddressCheckerCopy::networkError),
    AC::text(QStringLiteral("try_again"), &AddressCheckerCopy::tryAgain),
};

} // namespace

void AddressSection::clear(ConfigModel& model) const
{
    model.setAddressCheckerModel(std::make_shared<ViewModel>());
    model.setAddressCheckerCopy(std::make_shared<AddressCheckerCopy>());
}

void AddressSection::read(const ConfigNode& sections, ConfigModel& model) const
{
    const ConfigNode section = sections.object(QStringLiteral("addressChecker"));
    model.setAddressCheckerModel(sectionFields.readShared(section));
    model.setAddressCheckerCopy(addressCheckerCopyFields.readShared(section));
}
