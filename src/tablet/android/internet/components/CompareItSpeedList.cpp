#include "tablet/android/internet/components/CompareItSpeedList.h"

#include "platform/media/Bitmap.h"
#include "platform/media/BuiltinPictures.h"
#include "tablet/android/internet/components/CompareItSpeedLabelsContainer.h"
#include "tablet/android/internet/models/InternetSpeedMatchModel.h"
#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

#include <cmath>

CompareItSpeedList::CompareItSpeedList(const std::shared_ptr<CustomSpeedModel>& model)
{
    auto* bg = addChild(new DisplayObject);
    bg->graphics().beginFill(COLOR);
    bg->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    bg->graphicsChanged();
    bg->setDropShadow(3, 45, 0x000000, 0.25, 8);
    for (const SpeedModel& speed : model->vSpeeds) {
        auto* item = new CompareItSpeedLabelsContainer(model, speed.speed);
        item->setY(double(_items.size()) * CompareItSpeedLabelsContainer::HEIGHT);
        addChild(item);
        item->click.add([this, item](PointerEvent&) {
            mark(item);
            const QString speed = item->speed();
            selectSig.dispatch(speed);
            TrackingManager::trackEvent(
                trackModel->eventCategories[QStringLiteral("internet")],
                trackModel->eventActions[QStringLiteral("internet_upload_speed_with_dropdown")], speed);
        });
        _items.push_back(item);
    }
}

void CompareItSpeedList::mark(CompareItSpeedLabelsContainer* item)
{
    if (_marked)
        _marked->unselect();
    _marked = item;
    if (!item) {
        if (_checkmark)
            _checkmark->setVisible(false);
        return;
    }
    item->select();
    if (!_checkmark) {
        _checkmark = new Bitmap(BuiltinPictures::get(QStringLiteral("checkmark.png")), true);
        addChild(_checkmark);
        _checkmark->setX(CHECK_X);
    }
    _checkmark->setVisible(true);
    _checkmark->setY(std::floor(item->y()) + CHECK_DROP);
}

void CompareItSpeedList::toggle(const QString& speed)
{
    for (CompareItSpeedLabelsContainer* item : _items) {
        if (item->speed() == speed) {
            mark(item);
            return;
        }
    }
    mark(nullptr);
}
