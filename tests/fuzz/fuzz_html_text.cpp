// The HTML subset of every configured text, parsed and laid out as a text field does, with
// and without wrapping, then drawn.
#include "AppFonts.h"

#include "platform/text/HtmlText.h"
#include "platform/text/TextLayout.h"

#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    startWithAppFonts();
    if (size > 4096)
        return 0; // longer texts only repeat what shorter ones reach, more slowly
    const RichText text = HtmlText::parse(QString::fromUtf8(FuzzSupport::bytes(data, size)));
    TextLayout layout;
    layout.setContent(text, true, TextAntiAliasing::Normal);
    layout.layOut(std::nullopt, false);
    layout.layOut(200.0, true);
    static QImage canvas(64, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    layout.draw(&painter);
    return 0;
}
