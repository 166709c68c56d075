#include "tablet/android/views/CirraMobileApp.h"

#include "tablet/android/components/BackBtn.h"
#include "tablet/android/components/TVCirraMobileBullets.h"
#include "tablet/android/components/labels/Labels.h"
#include "tablet/android/models/ViewDetailsModel.h"
#include "tablet/android/models/ViewIDs.h"

QString CirraMobileApp::detailKind() const
{
    return ViewIDs::CIRRA_MOBILE_APP;
}

AbstractBulletsContainerView* CirraMobileApp::makeBullets(const ViewDetailsModel& detail) const
{
    return new TVCirraMobileBullets(detail.bulletList);
}

void CirraMobileApp::placeLegalLabel()
{
    if (!legalLabel)
        return;
    if (!backBtn) {
        TvView::placeLegalLabel();
        return;
    }
    legalLabel->setPosition(backBtn->x() + LEGAL_SHIFT, backBtn->y() + backBtn->height());
}
