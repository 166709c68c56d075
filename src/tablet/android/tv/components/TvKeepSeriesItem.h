#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/tv/models/TvKeepSeriesModel.h"

#include <QPointF>

#include <vector>

class Bitmap;
class PictureLoader;
class TvKeepSeriesItemNumLabel;
class TvKeepSeriesItemTitleLabel;

/// One series in the keep-series row: a circle with the count (the first word of
/// labelTitle), the noun under it (the second word) and a pile of copies of the series'
/// picture, copy i 5·i px left of and 2·i px below copy 0, the top copy opaque.
///
/// Nothing shows until the picture has loaded; a refresh before that is kept and the item
/// builds from the newest record once the picture is in.
class TvKeepSeriesItem : public AbstractSprite {
    Q_OBJECT
public:
    static constexpr double CAPTION_GAP = 5;
    static constexpr double PILE_GAP = 50;
    static constexpr double PILE_STEP_X = -5;
    static constexpr double PILE_STEP_Y = 2;
    static constexpr double COPY_DURATION = 0.4;
    static constexpr double COPY_STAGGER = 0.1;
    static constexpr double COPY_DROP = 50;
    static constexpr double COPY_FALL = 100;

    explicit TvKeepSeriesItem(const TvKeepSeriesHourContentModel& content);

    /// Takes `content` and animates the pile to its number of copies.
    void refresh(const TvKeepSeriesHourContentModel& content);
    /// The series' identity.
    const QString& header() const { return _content.labelHeader; }
    const TvKeepSeriesHourContentModel& content() const { return _content; }
    bool isBuilt() const;
    const std::vector<Bitmap*>& copies() const { return _copies; }
    TvKeepSeriesItemNumLabel* numLabel() const;
    TvKeepSeriesItemTitleLabel* titleLabel() const;

protected:
    void onAddedToStage() override;

private:
    void build();
    void setTexts();
    QPointF copyPlace(int index) const;
    Bitmap* makeCopy(int index);
    void dropCopies(int count);
    void addCopies(int count);
    static double copyAlpha(int index, int count) { return (index + 1.0) / count; }

    TvKeepSeriesHourContentModel _content;
    ChildPtr<PictureLoader> _picture;
    ChildPtr<Bitmap> _circle;
    ChildPtr<TvKeepSeriesItemNumLabel> _num;
    ChildPtr<TvKeepSeriesItemTitleLabel> _title;
    std::vector<Bitmap*> _copies;
};
