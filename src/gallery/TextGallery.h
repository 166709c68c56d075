#pragma once

#include "platform/DisplayObject.h"

class AbstractTextField;
struct TextFormat;

/// The text section of the gallery: the three embedded faces, sizes, HTML formatting,
/// wrapping, leading and letter spacing, left and centre auto-size, and every label class
/// with a sample text. Each text is named after what it shows (objectName): a label sample
/// after its class, its caption with CAPTION_PREFIX before that.
class TextGallery : public DisplayObject {
    Q_OBJECT
public:
    static inline const QString CAPTION_PREFIX = QStringLiteral("caption of ");

    TextGallery();

private:
    void addFaces();
    void addPrice(double x, double y);
    void addFormatting();
    void addAutoSize();
    void addLabels();
    void addLabelSample(const QString& name, AbstractTextField* label);
    AbstractTextField* addText(const QString& name, const QString& html, const TextFormat& format, double x,
                               double y, double w = -1);
    void addHeading(const QString& text, double x, double y);

    double _sampleX = 0;
    double _sampleY = 0;
};
