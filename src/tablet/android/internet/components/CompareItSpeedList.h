#pragma once

#include "abstracts/AbstractSprite.h"

#include <memory>
#include <vector>

class Bitmap;
class CompareItSpeedLabelsContainer;
class CustomSpeedModel;

/// The drop-down list of the comparison popup: a row per comparison speed on a shadowed
/// background, the chosen row marked with a check mark. More rows than fit run on below
/// the background.
class CompareItSpeedList : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double WIDTH = 510;
    static constexpr double HEIGHT = 425;
    static constexpr quint32 COLOR = 0xF6F6F6;
    static constexpr double CHECK_X = 30;
    static constexpr double CHECK_DROP = 13;

    explicit CompareItSpeedList(const std::shared_ptr<CustomSpeedModel>& model);

    /// Marks the first row whose speed text is `speed`; no row when none is.
    void toggle(const QString& speed);
    const std::vector<CompareItSpeedLabelsContainer*>& items() const { return _items; }
    CompareItSpeedLabelsContainer* marked() const { return _marked; }
    Bitmap* checkmark() const { return _checkmark; }

    /// The speed text of a tapped row.
    Signal<const QString&> selectSig;

private:
    void mark(CompareItSpeedLabelsContainer* item);

    std::vector<CompareItSpeedLabelsContainer*> _items;
    CompareItSpeedLabelsContainer* _marked = nullptr;
    Bitmap* _checkmark = nullptr;
};
