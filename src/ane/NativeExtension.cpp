#include "ane/NativeExtension.h"

#include <QDateTime>
#include <QTextStream>

#include <cstdio>

NativeExtension* NativeExtension::getInstance()
{
    static NativeExtension instance;
    return &instance;
}

void NativeExtension::log(const QString& tag, const QString& msg)
{
    QTextStream(stderr) << QDateTime::currentDateTime().toString(Qt::ISODateWithMs) << ' ' << tag << ": " << msg
                        << '\n';
}
