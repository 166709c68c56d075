#include "tablet/android/tv/models/TVInteractiveModel.h"

#include "records/ConfigNode.h"

void TVInteractiveModel::readTapHint(const ConfigNode& node, TVInteractiveModel& record)
{
    record.tapCtaModel1 = TapCtaModel::read(node);
}

void TVInteractiveModel::readTapHintObject(const ConfigNode& node, TVInteractiveModel& record)
{
    if (node.has(QStringLiteral("tapCta1")))
        record.tapCtaModel1 = TapCtaModel::read(node.object(QStringLiteral("tapCta1")));
}
