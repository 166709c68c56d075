// The settings: the command line and the settings file "settings.ini" of the private folder.
// The input is the file's text, then a NUL, then one argument a line.
#include "FuzzSupport.h"

#include "platform/Settings.h"
#include "platform/Storage.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::start();
    const QByteArray input = FuzzSupport::bytes(data, size);
    const qsizetype split = input.indexOf('\0');
    const QString dir = FuzzSupport::scratchDir();
    if (!Storage::writeFile(QDir(dir).filePath(QStringLiteral("settings.ini")), input.left(split)))
        return 0;
    QStringList arguments{QStringLiteral("--data-dir"), dir};
    if (split >= 0)
        arguments += QString::fromUtf8(input.mid(split + 1)).split(QLatin1Char('\n'));
    Settings& settings = Settings::instance();
    settings.clear();
    // The machine's own settings file stays out: a finding must not depend on the machine.
    settings.setSystemFile(QDir(dir).filePath(QStringLiteral("no-machine-settings.ini")));
    if (!settings.load(arguments))
        return 0;
    for (const Settings::Definition& definition : Settings::definitions()) {
        settings.value(definition.key);
        settings.isOn(definition.key);
        settings.number(definition.key);
    }
    return 0;
}
