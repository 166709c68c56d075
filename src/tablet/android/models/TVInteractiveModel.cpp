#include "tablet/android/models/TVInteractiveModel.h"

#include "tablet/android/models/ConfigNode.h"

void TVInteractiveModel::readCommon(const ConfigNode& node)
{
    id = node.text(QStringLiteral("id"));
    legal = node.text(QStringLiteral("legal"));
    tapCtaModel1 = TapCtaModel::read(node);
}
