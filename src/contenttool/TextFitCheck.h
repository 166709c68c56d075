#pragma once

#include "contenttool/Finding.h"

#include <QJsonObject>

/// Lays out every text whose box is known (ContentPlacements) with the label the screen
/// shows it with, and reports the ones that do not fit: more lines than the box holds, or
/// a line wider than the room it has. Needs the app's faces registered.
class TextFitCheck {
public:
    static void run(const QJsonObject& document, Findings* findings);
};
