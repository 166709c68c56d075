#include "tablet/android/tv/views/CirraMobileApp.h"

#include "tablet/android/config/ViewDetailsModel.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/page/BackBtn.h"
#include "tablet/android/shell/ViewIDs.h"
#include "tablet/android/tv/components/TVCirraMobileBullets.h"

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
