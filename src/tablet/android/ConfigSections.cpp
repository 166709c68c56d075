#include "tablet/android/ConfigSections.h"

#include "tablet/android/address/AddressSection.h"
#include "tablet/android/bundles/models/BundlesSection.h"
#include "tablet/android/internet/models/InternetSection.h"
#include "tablet/android/promo/PromoSection.h"
#include "tablet/android/tv/models/TvSection.h"

ConfigModel::Sections ConfigSections::all()
{
    return {std::make_shared<PromoSection>(), std::make_shared<TvSection>(),
            std::make_shared<AddressSection>(), std::make_shared<InternetSection>(),
            std::make_shared<BundlesSection>()};
}
