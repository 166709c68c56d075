#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/labels/LabelStyle.h"

class AboutViewLabel;
class StyledLabel;

/// The error screen, on a full-screen black rectangle: the message (the technical reason:
/// what failed, where), centred, and above it one plain sentence for whoever stands in
/// front of the kiosk. The message is shown as it stands (never read as markup); a message
/// or notice wider than MAX_TEXT_WIDTH wraps. It takes no input and stays until the
/// application ends.
class ErrorView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr quint32 BACKGROUND_COLOR = 0x000000;
    static constexpr double MAX_TEXT_WIDTH = 1080;
    /// Space between the notice's bottom edge and the message.
    static constexpr double NOTICE_GAP = 28;
    static constexpr LabelStyle NOTICE_STYLE{.font = Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD,
                                             .size = 30,
                                             .color = 0xFFFFFF,
                                             .align = TextAlign::Center,
                                             .mode = LabelStyle::Mode::Preset};
    /// The notice while the display has no content to show: it waits for an update.
    static inline const QString UPDATING_NOTICE =
        QStringLiteral("This display is being updated. Please ask a member of staff.");
    /// The notice when the installed content cannot be read.
    static inline const QString BROKEN_CONTENT_NOTICE =
        QStringLiteral("This display cannot show its content. Please ask a member of staff.");

    explicit ErrorView(QString message, QString notice = UPDATING_NOTICE);

    const QString& message() const { return _message; }
    const QString& notice() const { return _notice; }
    /// The label that shows the message (once on stage).
    AboutViewLabel* label() const { return _label; }
    /// The label that shows the notice (once on stage).
    StyledLabel* noticeLabel() const { return _noticeLabel; }

protected:
    void onAddedToStage() override;

private:
    void fitWidth(StyledLabel* label);

    QString _message;
    QString _notice;
    AboutViewLabel* _label = nullptr;
    StyledLabel* _noticeLabel = nullptr;
};
