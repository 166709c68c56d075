#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

/// What every fuzz target shares: the Qt application object the readers expect (the
/// offscreen platform when a GUI object is needed), a quiet log, and a scratch folder.
namespace FuzzSupport {
/// Creates the application object once; with `gui`, a QGuiApplication on the offscreen platform.
void start(bool gui = false);
QByteArray bytes(const uint8_t* data, size_t size);
/// A folder of this process that lasts until it exits.
QString scratchDir();
} // namespace FuzzSupport
