#pragma once

#include "abstracts/AbstractSprite.h"

class AboutViewLabel;

/// The error screen: the message, centred, on a full-screen black rectangle. The
/// message is shown as it stands (never read as markup); a message wider than
/// MAX_TEXT_WIDTH wraps. It takes no input and stays until the application ends.
class ErrorView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr quint32 BACKGROUND_COLOR = 0x000000;
    static constexpr double MAX_TEXT_WIDTH = 1080;

    explicit ErrorView(QString message);

    const QString& message() const { return _message; }
    /// The label that shows the message (once on stage).
    AboutViewLabel* label() const { return _label; }

protected:
    void onAddedToStage() override;

private:
    QString _message;
    AboutViewLabel* _label = nullptr;
};
