#include "core/CommandLine.h"

#include <stdexcept>

CommandLine::CommandLine(const QStringList& arguments)
{
    // Index 0 is the program's own name. With "build out --patch a --patch b" after it, the
    // command is "build", positional 0 is "out" and "patch" holds a and b.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg.startsWith(QLatin1String("--"))) {
            if (i + 1 >= arguments.size())
                throw std::runtime_error(QStringLiteral("%1 needs a value").arg(arg).toStdString());
            _order << arg.mid(2);
            // The increment consumes the value, so the loop does not read it again as an argument;
            // a value may itself start with "--".
            _options.insert(arg.mid(2), arguments[++i]);
        } else if (_command.isEmpty()) {
            _command = arg;
        } else {
            _positional << arg;
        }
    }
}

QString CommandLine::positional(int index) const
{
    if (index >= _positional.size())
        throw std::runtime_error(
            QStringLiteral("%1: missing argument %2").arg(_command).arg(index + 1).toStdString());
    return _positional[index];
}

QString CommandLine::option(const QString& name, const QString& fallback) const
{
    // When an option is repeated, value() returns the one given last.
    return _options.contains(name) ? _options.value(name) : fallback;
}

QString CommandLine::requireOption(const QString& name) const
{
    if (!_options.contains(name))
        throw std::runtime_error(QStringLiteral("%1 needs --%2").arg(_command, name).toStdString());
    return _options.value(name);
}

QStringList CommandLine::options(const QString& name) const
{
    // QMultiHash::values returns the most recent first; the command line order matters.
    QStringList out = _options.values(name);
    std::reverse(out.begin(), out.end());
    return out;
}
