#include "tablet/android/internet/components/InternetSpeedBox.h"

#include "platform/media/BuiltinPictures.h"
#include "tablet/android/internet/components/SpeedBoxSpeedBoxItem.h"

InternetSpeedBox::InternetSpeedBox(const std::shared_ptr<InternetMultipleDevicesModel>& model)
    : _speeds(model->vRecommendedSpeeds)
{
}

void InternetSpeedBox::onAddedToStage()
{
    AbstractSprite::onAddedToStage();
    double x = 0;
    for (size_t i = 0; i < _speeds.size(); ++i) {
        const char* piece = i == 0 ? "Start" : i + 1 == _speeds.size() ? "End" : "Mid";
        auto* item = new SpeedBoxSpeedBoxItem(
            BuiltinPictures::get(QStringLiteral("speedBox%1Default.png").arg(QLatin1String(piece))),
            BuiltinPictures::get(QStringLiteral("speedBox%1Selected.png").arg(QLatin1String(piece))),
            _speeds[i].speed);
        item->setX(x);
        addChild(item);
        _items.push_back(item);
        x += item->width() - OVERLAP;
    }
}

int InternetSpeedBox::cellFor(const std::vector<InternetMultipleDevicesRecommenededSpeedModel>& scale,
                              int total)
{
    const int n = static_cast<int>(scale.size());
    for (int i = 0; i + 1 < n; ++i)
        if (total < scale[size_t(i + 1)].numOfDevices)
            return i;
    if (n > 0 && total == scale.back().numOfDevices)
        return n - 1;
    return -1;
}

void InternetSpeedBox::update(int total)
{
    if (_selected)
        _selected->unselect();
    _selected = nullptr;
    const int cell = cellFor(_speeds, total);
    if (cell < 0 || cell >= static_cast<int>(_items.size()))
        return;
    _selected = _items[size_t(cell)];
    _selected->select();
}
