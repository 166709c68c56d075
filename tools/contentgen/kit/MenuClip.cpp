#include "kit/MenuClip.h"

#include "kit/Captions.h"
#include "kit/Motion.h"
#include "kit/Paint.h"

void MenuClip::paint(QPainter& p, const Frame& f, const Params& params, const QHash<QString, Kind>& kinds)
{
    const QString kind = params.requireText("kind");
    const auto it = kinds.constFind(kind);
    if (it == kinds.constEnd())
        params.fail(QStringLiteral("unknown kind \"%1\"; known: %2")
                        .arg(kind, QStringList(kinds.keys()).join(QLatin1String(", "))));
    const Frame design{QSizeF(WIDTH, HEIGHT), f.t, f.duration};
    Paint::cover(p, f.rect(), design.size, [&](QPainter& q, const QRectF& r) {
        q.save();
        (*it)(q, design, params);
        q.restore();
        Captions::bar(q, r, params.text("caption"), Motion::presence(design.phase(), 0.02, 0.1, 0.9, 0.98));
    });
}

void MenuClip::backdrop(QPainter& p, const QRectF& r)
{
    p.fillRect(r, Paint::vertical(r, QColor(0xFB, 0xFB, 0xFC), QColor(0xE4, 0xE5, 0xE9)));
    const QRectF floor(r.left(), r.bottom() - r.height() * 0.22, r.width(), r.height() * 0.22);
    p.fillRect(floor, Paint::vertical(floor, QColor(0xEC, 0xED, 0xF0), QColor(0xF7, 0xF7, 0xF8)));
}
