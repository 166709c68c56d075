#include "tablet/android/shell/OpenPaths.h"

#include "platform/Log.h"

void OpenPaths::add(const QString& section, Handler handler)
{
    _handlers[section] = std::move(handler);
}

void OpenPaths::open(const QString& path)
{
    if (_ready)
        go(path);
    else
        _waiting = path;
}

void OpenPaths::setReady()
{
    _ready = true;
    if (auto path = std::exchange(_waiting, std::nullopt))
        go(*path);
}

QStringList OpenPaths::sections() const
{
    QStringList names;
    for (const auto& [section, handler] : _handlers)
        names.append(section);
    return names;
}

void OpenPaths::go(const QString& path)
{
    QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const auto found = segments.isEmpty() ? _handlers.end() : _handlers.find(segments.takeFirst());
    if (found != _handlers.end() && found->second(segments))
        return;
    Log::write(QStringLiteral("OpenPaths"),
               QStringLiteral("Cannot open \"%1\": unknown path; staying home. Known sections: %2.")
                   .arg(path, sections().join(QStringLiteral(", "))));
}
