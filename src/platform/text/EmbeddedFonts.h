#pragma once

#include <QString>
#include <QStringList>

/// The typefaces shipped inside the application, as opposed to the device's own fonts.
///
/// Text that asks for embedded fonts renders only with these faces; text that does not
/// renders with the device's fonts, also where it names an embedded face.
class EmbeddedFonts {
public:
    /// Loads a font file (a path or a ":/" resource) and records its families. Returns
    /// them, or an empty list (with `error` set) when the file cannot be read or used.
    /// Adding a file twice loads it once.
    static QStringList add(const QString& path, QString* error = nullptr);
    static bool contains(const QString& family);
    static QStringList families();

    /// The embedded face for text whose face is not embedded.
    static void setFallback(const QString& family);
    static QString fallback();

    /// Embedded faces tried, in order, for the characters that a text's own face cannot
    /// draw (other scripts, emoji), before the device's fonts.
    static void setGlyphFallbacks(const QStringList& families);
    static QStringList glyphFallbacks();

    /// The device's general sans face.
    static QString deviceFamily();
};
