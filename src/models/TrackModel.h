#pragma once

#include <QObject>

/// The tracking names of the content package: accounts and the four name tables that
/// screens look keys up in.
class TrackModel : public QObject {
    Q_OBJECT
public:
    static TrackModel* getInstance();

private:
    TrackModel() = default;
};
