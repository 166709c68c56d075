#include "platform/Pointer.h"

#include <QCursor>
#include <QGuiApplication>

void Pointer::hide()
{
    if (!isHidden())
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

bool Pointer::isHidden()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::BlankCursor;
}
