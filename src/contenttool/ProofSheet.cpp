#include "contenttool/ProofSheet.h"

namespace {
QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

const char* const STYLE = R"(
body { font-family: sans-serif; margin: 24px; background: #f4f4f4; color: #222; }
h1 { margin-bottom: 4px; }
.package { color: #555; margin-bottom: 16px; }
section { background: #fff; margin: 16px 0; padding: 12px 16px; border-left: 6px solid #ccc; }
section.changed { border-left-color: #d0102a; }
.badge { background: #d0102a; color: #fff; padding: 2px 8px; border-radius: 4px; font-size: 80%; }
.pictures { display: flex; gap: 12px; flex-wrap: wrap; }
figure { margin: 0; }
img { width: 640px; height: 400px; border: 1px solid #999; }
li.error { color: #b00020; }
li.warning { color: #8a5a00; }
)";
} // namespace

ProofSheet::ProofSheet(Package package, Findings findings)
    : _package(std::move(package)), _findings(std::move(findings))
{
}

void ProofSheet::setAgainst(Package old, QSet<QString> changed, QString oldFolder)
{
    _old = std::move(old);
    _changed = std::move(changed);
    _oldFolder = std::move(oldFolder);
}

void ProofSheet::addScreenFindings(const QString& shot, const Findings& findings)
{
    _screenFindings[shot] += findings;
}

QString ProofSheet::findingList(const Findings& findings)
{
    if (findings.isEmpty())
        return {};
    QString out = QStringLiteral("<ul class=\"findings\">\n");
    for (const Finding& f : findings)
        out += QStringLiteral("<li class=\"%1\"><b>%1</b> <code>%2</code>: %3</li>\n")
                   .arg(f.isError() ? QStringLiteral("error") : QStringLiteral("warning"), esc(f.where),
                        esc(f.message));
    return out + QStringLiteral("</ul>\n");
}

Findings ProofSheet::findingsOf(const QString& section) const
{
    Findings out;
    for (const Finding& f : _findings)
        if (f.where == section || f.where.startsWith(section + QLatin1Char('.')) ||
            f.where.startsWith(section + QLatin1Char('[')))
            out.append(f);
    return out;
}

QString ProofSheet::header() const
{
    QString out =
        QStringLiteral("<h1>Proof of %1</h1>\n<div class=\"package\">Version %2, %3: %4</div>\n")
            .arg(esc(_package.name), esc(_package.version), esc(_package.date), esc(_package.description));
    if (_old)
        out +=
            QStringLiteral(
                "<div class=\"package\">Against %1, version %2, %3: <b>%4 of %5 screens change</b></div>\n")
                .arg(esc(_old->name), esc(_old->version), esc(_old->date), QString::number(_changed.size()),
                     QString::number(ProofScreens::shots().size()));
    out += QStringLiteral("<h2>All findings</h2>\n") +
           (_findings.isEmpty() ? QStringLiteral("<p>None: the package is clean.</p>\n")
                                : findingList(_findings));
    return out;
}

QString ProofSheet::screen(const ProofScreens::Shot& shot, const QString& screenFolder) const
{
    const bool changed = _changed.contains(shot.fileName());
    QString out =
        QStringLiteral(
            "<section id=\"%1\" class=\"%2\">\n<h2><code>%3</code>%4</h2>\n<div class=\"pictures\">\n")
            .arg(esc(shot.fileName()), changed ? QStringLiteral("changed") : QStringLiteral("same"),
                 esc(shot.title()),
                 changed ? QStringLiteral(" <span class=\"badge\">changed</span>") : QString());
    out += QStringLiteral("<figure><img src=\"%1/%2\" alt=\"%3\"><figcaption>%4</figcaption></figure>\n")
               .arg(screenFolder, esc(shot.fileName()), esc(shot.title()),
                    _old ? QStringLiteral("version ") + esc(_package.version) : QString());
    if (changed)
        out +=
            QStringLiteral(
                "<figure><img src=\"%1/%2\" alt=\"%3 before\"><figcaption>version %4</figcaption></figure>\n")
                .arg(_oldFolder, esc(shot.fileName()), esc(shot.title()), esc(_old->version));
    out +=
        QStringLiteral("</div>\n") +
        findingList(findingsOf(ProofScreens::sectionOf(shot.path)) + _screenFindings.value(shot.fileName())) +
        QStringLiteral("<p><a href=\"%1/%2\">What the app logged</a></p>\n</section>\n")
            .arg(screenFolder, esc(shot.logName()));
    return out;
}

QString ProofSheet::html(const QString& screenFolder) const
{
    QString body = header();
    for (const ProofScreens::Shot& shot : ProofScreens::shots())
        body += screen(shot, screenFolder);
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<title>Proof of %1</title>\n<style>%2</style>\n</head>\n<body>\n%3</body>\n</html>\n")
        .arg(esc(_package.name), QLatin1String(STYLE), body);
}
