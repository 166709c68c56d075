#pragma once

#include <QString>

#include <memory>
#include <vector>

class ConfigNode;
class TapCtaModel;

/// One choice of the faster-uploads speed selector: the radio button's label, the caption
/// of the right tablet (also the choice's tracking label) and the right tablet's clip.
class InternetSpeedMatchSpeedModel {
public:
    QString toggleName;
    QString titleName;
    QString videoRightSrc;
};

/// One comparison speed of the left tablet: the figure (one word) and its clip.
class SpeedModel {
public:
    QString speed;
    QString video;
};

/// The comparison speeds of the left tablet and the texts of the comparison popup.
class CustomSpeedModel {
public:
    std::vector<SpeedModel> vSpeeds;
    /// Written after every figure, after a space.
    QString unit;
    QString ctaHeader;
    QString ctaLabel;
    QString popupHeader;
    QString compareIt;

    static std::shared_ptr<CustomSpeedModel> read(const ConfigNode& node);
};

/// The settings of the faster-uploads demonstration ("interactionData" of its detail).
class InternetSpeedMatchModel {
public:
    std::vector<InternetSpeedMatchSpeedModel> speeds;
    std::shared_ptr<CustomSpeedModel> customSpeed;
    std::shared_ptr<TapCtaModel> tapCtaModel;

    static std::shared_ptr<InternetSpeedMatchModel> read(const ConfigNode& interactionData);
};
