#pragma once

#include "abstracts/AbstractSprite.h"
#include "tablet/android/kit/Fonts.h"
#include "tablet/android/kit/labels/LabelStyle.h"

class StyledLabel;

/// The progress screen of a content update: a thin bar across the middle of the screen
/// that fills as the archive downloads, a status text under it that gains a line per
/// version, and a failure text over it that shows when a download fails. Built on the
/// first load(); each load() downloads and extracts one archive through ZipUtil.
class ZippedAssetDownloadView : public AbstractSprite {
    Q_OBJECT
public:
    static inline const QString TAG = QStringLiteral("ZippedAssetDownloadView");
    static inline const QString WELCOME_TEXT =
        QStringLiteral("Welcome to Cirra Tablet. Downloading latest content...");
    static inline const QString FAILURE_TEXT = QStringLiteral("The download failed. Please try again later.");
    static inline const QString FINISHED_TEXT = QStringLiteral("finished.");

    static constexpr quint32 BAR_BACKGROUND_COLOR = 0x393939;
    static constexpr quint32 BAR_COLOR = 0x0099CC;
    static constexpr double BAR_HEIGHT = 2;
    /// Space between the bar and the status text under it.
    static constexpr double STATUS_GAP = 5;
    /// Space between the failure text's bottom edge and the bar.
    static constexpr double FAILURE_GAP = 2;
    static constexpr LabelStyle STATUS_STYLE{.font = Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD,
                                             .size = 18,
                                             .color = 0x0099CC,
                                             .mode = LabelStyle::Mode::Preset};
    /// The technical reason of a failure, small, under the status text: for staff.
    static constexpr LabelStyle FAILURE_REASON_STYLE{.font = Fonts::NEUE_HAAS_TEXT_STD_55_ROMAN,
                                                     .size = 14,
                                                     .color = 0x8C8C8C,
                                                     .mode = LabelStyle::Mode::Preset};
    /// Space between the status text and the failure's reason under it.
    static constexpr double REASON_GAP = 12;
    static constexpr LabelStyle FAILURE_STYLE{.font = Fonts::NEUE_HAAS_DISPLAY_STD_75_BOLD,
                                              .size = 22,
                                              .color = 0xCCCCCC,
                                              .mode = LabelStyle::Mode::Preset};

    /// Seconds the shown bar takes to cross its whole length. The bar follows the
    /// download at this pace on the application clock, so a copy that ends before the
    /// screen paints still shows the bar filling; a download slower than that is never held.
    static constexpr double FILL_SECONDS = 0.5;

    /// Downloads and extracts the archive at `src`; completeSig follows once it is
    /// extracted and the shown bar has caught up with the download. The versions are
    /// decimal texts.
    void load(bool isNewInstall, const QString& src, const QString& currentVersion, const QString& newVersion,
              const QString& latestVersion);

    Signal<> completeSig;
    /// The download or extraction failed; the failure text shows. The text says why.
    Signal<const QString&> failedSig;

    /// Stops following the download under way: nothing more of it shows or is reported
    /// (the update goes on without this screen).
    void unsubscribe();

    /// The status text as shown (line breaks as "\n"); empty before the first load.
    QString statusText() const;
    bool isFailureShown() const;
    /// The reason shown under the status text after a failure; empty before one.
    QString failureReason() const;
    /// How far the download has come, 0 to 1 in whole per cent: where the bar is heading.
    double progress() const;
    /// How far the bar is filled now, 0 to 1; it reaches progress() on the clock.
    double shownProgress() const;

private:
    void build(bool isNewInstall, const QString& currentVersion, const QString& newVersion,
               const QString& latestVersion);
    DisplayObject* makeBar(quint32 color);
    void appendStatus(const QString& text);
    void onProgress(double total, double loaded);
    void onZipLoaded();
    void setProgress(double progress);
    void onAssetWriteComplete();
    void onFailed(const QString& reason);
    void showReason(const QString& reason);
    void log(const QString& message);

    DisplayObject* _barBackground = nullptr;
    DisplayObject* _bar = nullptr;
    StyledLabel* _status = nullptr;
    StyledLabel* _failure = nullptr;
    StyledLabel* _reason = nullptr;
    QString _statusText;
    double _progress = 0;
    Signal<>::Id _progressSubscription = 0;
    Signal<>::Id _loadedSubscription = 0;
    Signal<>::Id _writtenSubscription = 0;
    Signal<>::Id _failedSubscription = 0;
};
