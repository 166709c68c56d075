#include "contenttool/TextFitCheck.h"

#include "abstracts/AbstractTextField.h"
#include "contenttool/ContentPlacements.h"
#include "contenttool/DocumentValues.h"

void TextFitCheck::run(const QJsonObject& document, Findings* findings)
{
    for (const DocumentValues::Value& value : DocumentValues::texts(document)) {
        const ContentPlacements::Text* box = ContentPlacements::textAt(value.where);
        if (!box)
            continue;
        const std::unique_ptr<AbstractTextField> label = box->label(value.text);
        const double room = box->width - 2 * AbstractTextField::GUTTER;
        if (label->numLines() > box->maxLines)
            findings->append(Finding::warning(
                value.where,
                QStringLiteral("takes %1 lines where %2 holds %3: it runs over what lies below it")
                    .arg(label->numLines())
                    .arg(box->place)
                    .arg(box->maxLines)));
        else if (label->textWidth() > room)
            findings->append(Finding::warning(
                value.where, QStringLiteral("is %1 px wide where %2 has %3 px: it runs past its edge")
                                 .arg(label->textWidth(), 0, 'f', 0)
                                 .arg(box->place)
                                 .arg(room, 0, 'f', 0)));
    }
}
