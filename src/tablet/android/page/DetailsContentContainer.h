#pragma once

#include "abstracts/AbstractSprite.h"
#include <memory>

class DetailsContentDesc;
class DetailsContentHeaderLabel;
class DetailsContentTitleLabel;
class PictureLoader;
class ViewDetailsModel;

/// The explanation panel of a detail: its logo, title, header and description, top to
/// bottom. With a logo the texts appear only once the logo has loaded, so both show
/// together; a logo that fails to load leaves the panel without text.
class DetailsContentContainer : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double TITLE_WIDTH = 200;

    explicit DetailsContentContainer(std::shared_ptr<ViewDetailsModel> model);

protected:
    void onAddedToStage() override;

    virtual void initLogo();
    virtual void loadComplete();
    virtual void initTitle();
    virtual void initHeader();
    virtual void initDesc();

    /// Loads `source` into the logo and calls loadComplete() when it has loaded.
    void loadLogo(const QString& source, bool addAtOnce);
    void makeTitle(const QString& text);
    void placeBelow(DisplayObject* item, const DisplayObject* above, double gap);

    struct Spacing {
        double logoToTitle;
        double titleToHeader;
        double headerToDesc;
    };
    Spacing _spacing{5, 70, 0};

    std::shared_ptr<ViewDetailsModel> _model;
    ChildPtr<PictureLoader> _detailsLogo;
    ChildPtr<DetailsContentTitleLabel> _detailsTitle;
    ChildPtr<DetailsContentHeaderLabel> _detailsHeader;
    ChildPtr<DetailsContentDesc> _detailsDesc;
};
