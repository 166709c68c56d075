#pragma once

#include "abstracts/AbstractSprite.h"

/// The error screen: the message, centred, on a full-screen black rectangle. It takes
/// no input and stays until the application ends.
class ErrorView : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr quint32 BACKGROUND_COLOR = 0x000000;

    explicit ErrorView(QString message);

    const QString& message() const { return _message; }

protected:
    void onAddedToStage() override;

private:
    QString _message;
};
