#pragma once

#include "abstracts/AbstractSprite.h"

#include <optional>

class Bitmap;
class TvRecordShowPromptCopy;

/// The circular prompt of the record-several-shows demonstration: a number in a circle
/// with its copy under it, or a sentence across it, and optional plus and minus signs
/// beside it for the demonstration to route presses from.
class GenericPromptMsg : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double SIGN_GAP = 15;
    static constexpr double COPY_GAP = 20;
    static constexpr double COPY_SIZE = 17.48;
    static constexpr double NUMBER_SIZE = 36;

    explicit GenericPromptMsg(bool enableAction);

    /// The copy under the circle, the number in it (if given) and, with `s2`, the sentence
    /// "s1 [circle] s2" across it with both signs hidden.
    void update(const QString& s1, const std::optional<QString>& n = std::nullopt,
                const std::optional<QString>& s2 = std::nullopt);

    void hidePlus();
    void showPlus();
    void hideMinus();
    void showMinus();

    ChildPtr<DisplayObject> addSign;
    ChildPtr<DisplayObject> minusSign;

protected:
private:
    static DisplayObject* makeSign(Bitmap* picture, bool visible);
    void placeSigns();
    void dropLabel(TvRecordShowPromptCopy* label);
    QRectF circle() const;

    Bitmap* _plus;
    Bitmap* _minus;
    ChildPtr<Bitmap> _bg;
    ChildPtr<TvRecordShowPromptCopy> _copy;
    ChildPtr<TvRecordShowPromptCopy> _number;
    ChildPtr<TvRecordShowPromptCopy> _copy2;
};
