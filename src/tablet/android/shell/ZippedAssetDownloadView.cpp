#include "tablet/android/shell/ZippedAssetDownloadView.h"

#include "ane/NativeExtension.h"
#include "content/ZipUtil.h"
#include "platform/Tween.h"
#include "tablet/android/kit/labels/StyledLabel.h"

#include <cmath>

namespace {
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString downloadLine(const QString& newVersion)
{
    return QStringLiteral("Downloading content version: ") + newVersion + QStringLiteral("... ");
}
} // namespace

void ZippedAssetDownloadView::log(const QString& message)
{
    _ane->log(TAG, message);
}

void ZippedAssetDownloadView::load(bool isNewInstall, const QString& src, const QString& currentVersion,
                                   const QString& newVersion, const QString& latestVersion)
{
    log(QStringLiteral("load"));
    log(QStringLiteral("isNewInstall: ") + boolText(isNewInstall));
    log(QStringLiteral("src: ") + src);
    log(QStringLiteral("currentVersion: ") + currentVersion);
    log(QStringLiteral("newVersion: ") + newVersion);
    log(QStringLiteral("latestVersion: ") + latestVersion);
    if (!_status) {
        log(QStringLiteral("first load"));
        build(isNewInstall, currentVersion, newVersion, latestVersion);
    } else {
        log(QStringLiteral("subsequent load"));
        appendStatus(QLatin1Char('\n') + downloadLine(newVersion));
    }
    Tween::killDelayedCallsOf(this);
    Tween::killTweensOf(_bar);
    _progress = 0;
    _bar->setScaleX(0);
    unsubscribe();
    _progressSubscription = ZipUtil::sigZipLoadProgress.add(
        [this](double total, double loaded) { onProgress(total, loaded); }, this);
    _loadedSubscription = ZipUtil::sigZipLoaded.addOnce([this] { onZipLoaded(); }, this);
    _writtenSubscription =
        ZipUtil::sigWriteToStorageComplete.addOnce([this] { onAssetWriteComplete(); }, this);
    _failedSubscription = ZipUtil::sigZipFailed.addOnce([this](const QString& why) { onFailed(why); }, this);
    ZipUtil::loadZip(src);
}

void ZippedAssetDownloadView::build(bool isNewInstall, const QString& currentVersion,
                                    const QString& newVersion, const QString& latestVersion)
{
    _barBackground = makeBar(BAR_BACKGROUND_COLOR);
    _bar = makeBar(BAR_COLOR);

    _status = new StyledLabel(STATUS_STYLE, {}, -1, -1);
    _status->setPosition(_bar->x(), _bar->y() + BAR_HEIGHT + STATUS_GAP);
    addChild(_status);
    appendStatus(isNewInstall ? WELCOME_TEXT
                              : QStringLiteral("Current content version: ") + currentVersion +
                                    QStringLiteral(", latest content version: ") + latestVersion +
                                    QStringLiteral(". \n") + downloadLine(newVersion));

    _failure = new StyledLabel(FAILURE_STYLE, {}, -1, -1);
    _failure->setText(FAILURE_TEXT);
    _failure->setPosition((stageWidth() - _failure->width()) / 2,
                          _bar->y() - FAILURE_GAP - _failure->height());
    _failure->setVisible(false);
    addChild(_failure);
}

DisplayObject* ZippedAssetDownloadView::makeBar(quint32 color)
{
    const double width = stageWidth() / 2;
    auto* bar = new DisplayObject;
    bar->graphics().beginFill(color);
    bar->graphics().drawRect(0, 0, width, BAR_HEIGHT);
    bar->graphics().endFill();
    bar->graphicsChanged();
    bar->setPosition((stageWidth() - width) / 2, (stageHeight() - BAR_HEIGHT) / 2);
    addChild(bar);
    return bar;
}

void ZippedAssetDownloadView::appendStatus(const QString& text)
{
    _statusText += text;
    _status->setText(_statusText);
}

void ZippedAssetDownloadView::onProgress(double total, double loaded)
{
    if (total == 0 || std::isnan(total))
        return;
    setProgress(std::round(loaded / total * 100) / 100);
}

void ZippedAssetDownloadView::setProgress(double progress)
{
    _progress = progress;
    Tween::killTweensOf(_bar);
    const double distance = progress - _bar->scaleX();
    if (distance > 0)
        Tween::to(_bar, distance * FILL_SECONDS, TweenVars().scaleX(progress).ease(Ease::linear));
    else
        _bar->setScaleX(progress);
}

void ZippedAssetDownloadView::onZipLoaded()
{
    log(QStringLiteral("onZipLoaded"));
    ZipUtil::sigZipLoadProgress.remove(_progressSubscription);
}

void ZippedAssetDownloadView::onAssetWriteComplete()
{
    log(QStringLiteral("onAssetWriteComplete"));
    unsubscribe();
    appendStatus(FINISHED_TEXT);
    if (!Tween::isTweening(_bar)) {
        completeSig.dispatch();
        return;
    }
    // A bar still filling jumps to full and shows so for a frame before the next step: the
    // shopper sees the download end, and a fast one waits for no fill to catch up.
    Tween::killTweensOf(_bar);
    _progress = 1;
    _bar->setScaleX(_progress);
    Tween::delayedCall(
        Clock::FRAME_DURATION, [this] { completeSig.dispatch(); }, this);
}

void ZippedAssetDownloadView::onFailed(const QString& reason)
{
    log(QStringLiteral("download failed: ") + reason);
    unsubscribe();
    _failure->setVisible(true);
    showReason(reason);
    failedSig.dispatch(reason);
}

void ZippedAssetDownloadView::showReason(const QString& reason)
{
    if (!_reason) {
        _reason = new StyledLabel(FAILURE_REASON_STYLE, {}, -1, -1);
        addChild(_reason);
    }
    _reason->setText(reason);
    // As wide as the bar at most (the background's width: the bar itself is scaled).
    const double width = _barBackground->width();
    if (_reason->width() > width) {
        _reason->setWordWrap(true);
        _reason->setWidth(width);
    }
    _reason->setPosition(_barBackground->x(), _status->y() + _status->height() + REASON_GAP);
}

void ZippedAssetDownloadView::unsubscribe()
{
    ZipUtil::sigZipLoadProgress.remove(_progressSubscription);
    ZipUtil::sigZipLoaded.remove(_loadedSubscription);
    ZipUtil::sigWriteToStorageComplete.remove(_writtenSubscription);
    ZipUtil::sigZipFailed.remove(_failedSubscription);
}

QString ZippedAssetDownloadView::statusText() const
{
    return _statusText;
}

QString ZippedAssetDownloadView::failureReason() const
{
    return _reason ? _reason->text() : QString();
}

bool ZippedAssetDownloadView::isFailureShown() const
{
    return _failure && _failure->isVisible();
}

double ZippedAssetDownloadView::progress() const
{
    return _progress;
}

double ZippedAssetDownloadView::shownProgress() const
{
    return _bar ? _bar->scaleX() : 0;
}
