#include "contenttool/ToolArguments.h"

ToolArguments::ToolArguments(const QStringList& arguments, const QSet<QString>& switches)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            if (_command.isEmpty())
                _command = arg;
            else
                _positional << arg;
            continue;
        }
        QString name = arg.mid(2);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            _options.insert(name.left(equals), name.mid(equals + 1));
        } else if (switches.contains(name)) {
            _options.insert(name, QStringLiteral("true"));
        } else if (i + 1 < arguments.size()) {
            _options.insert(name, arguments[++i]);
        } else if (_error.isEmpty()) {
            _error = QStringLiteral("--%1 needs a value").arg(name);
        }
    }
}
