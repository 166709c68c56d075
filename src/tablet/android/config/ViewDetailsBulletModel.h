#pragma once

#include <QString>

/// One bullet of a detail: the demonstration it starts, its title and the line under it.
class ViewDetailsBulletModel {
public:
    QString id;
    QString title;
    QString subhead;
};
