#include "tablet/android/tv/components/TvKeepSeriesRadioButton.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/kit/labels/Labels.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"

namespace {
Bitmap* centred(const QString& name)
{
    auto* picture = new Bitmap(BuiltinPictures::get(name), true);
    picture->setPosition(-picture->width() / 2, -picture->height() / 2);
    return picture;
}
} // namespace

TvKeepSeriesRadioButton::TvKeepSeriesRadioButton(int index, const TvKeepSeriesModel& model)
    : id(index), _off(centred(QStringLiteral("keepSeriesBarRadioOff.png"))),
      _on(centred(QStringLiteral("keepSeriesBarRadioOn.png")))
{
    _on->setVisible(false);
    addChild(_off);
    addChild(_on);
    const QString text = QString::number(model.vHours.at(static_cast<size_t>(index)).numOfHours) +
                         QLatin1Char(' ') + model.sHours;
    auto* label =
        new TvKeepSeriesSelectBarLabel(text, Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD, LABEL_SIZE, 0x000000);
    label->setMouseEnabled(false);
    label->setPosition(-label->width() / 2, std::max(_off->height(), _on->height()) / 2);
    addChild(label);
    mouseDown.add([this](PointerEvent& e) { click.dispatch(e); });
}

void TvKeepSeriesRadioButton::toggle()
{
    const bool on = !isOn();
    _on->setVisible(on);
    _off->setVisible(!on);
}

bool TvKeepSeriesRadioButton::isOn() const
{
    return _on->isVisibleTo(this);
}
