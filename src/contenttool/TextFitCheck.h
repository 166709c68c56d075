#pragma once

#include "contenttool/Finding.h"

#include <QJsonObject>

/// Lays out every text whose box is known (ContentPlacements) with the label the screen
/// shows it with, and reports the ones that do not fit: more lines than the box holds, or
/// a word wider than the box. Needs the app's faces registered.
class TextFitCheck {
public:
    static void run(const QJsonObject& document, Findings* findings);
};
