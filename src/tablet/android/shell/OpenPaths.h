#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

/// Where `--open PATH` may lead: a path is a section id, then the ids below it ("tv",
/// "tv/keep_entire_series"). Each section registers one handler under its id; the handler
/// gets the remaining segments and answers whether it knows them. A path given before
/// the home menu is ready waits for it; the latest one given wins.
class OpenPaths {
public:
    /// Goes where the remaining segments lead; false when it does not know them.
    using Handler = std::function<bool(const QStringList& rest)>;

    void add(const QString& section, Handler handler);
    void open(const QString& path);
    /// The home menu is ready: opens the waiting path, and later ones at once.
    void setReady();
    /// The sections registered, in order of their ids.
    QStringList sections() const;

private:
    void go(const QString& path);

    std::map<QString, Handler> _handlers;
    std::optional<QString> _waiting;
    bool _ready = false;
};
