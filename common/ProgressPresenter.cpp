/*
 * Keeps the bar, the cancelled flag and the Cancel setting here and passes changes on to the
 * window if there is one. A start begins the processing guard and StopIt ends it, so the two must
 * be paired. Cancelling just sets a flag and hides the window: the operation has to ask
 * Cancelled() and then call StopIt itself.
 */
#include "common/ProgressPresenter.h"

#include "common/ProcessingModule.h"
#include "common/ProgressWindow.h"
#include "platform/runtime/Convert.h"

#include <algorithm>

void ProgressPresenter::EnableCancel(bool enabled)
{
    cancelEnabled_ = enabled;
    if (window_)
        window_->ShowCancelEnabled(enabled);
}

void ProgressPresenter::start(const QString& caption, const QString& cancelCaption)
{
    if (!loaded_) {
        // Loading no longer ends the guard: an operation may have begun it before its first start.
        loaded_ = true;
        cancelled_ = false;
        if (window_)
            window_->Load();
    }
    setBar(0);
    ProcessingModule::BeginProcessing();
    cancelled_ = false;
    if (window_)
        window_->ShowCaptions(caption, cancelCaption);
    if (window_) {
        window_->ShowWindow();
        window_->Present();
    }
}

void ProgressPresenter::StopIt()
{
    hide();
    cancelled_ = false;
    setBar(100);
    ProcessingModule::EndProcessing();
}

// GetValue gives back the rounded percent, not the fraction passed in: 0.333 is kept as 33 and
// read as 0.33.
void ProgressPresenter::Value(double fraction)
{
    // The bar's scale is 0..100; a fraction stepped past either end shows the end.
    setBar(int(rt::RoundHalfEven(std::clamp(fraction, 0.0, 1.0) * 100)));
}

bool ProgressPresenter::Running() const
{
    return ProcessingModule::IsProcessing();
}

void ProgressPresenter::CancelPressed()
{
    cancelled_ = true;
    hide();
}

void ProgressPresenter::CloseRequested()
{
    if (cancelEnabled_)
        CancelPressed();
}

// With an owner at left 100, top 50, sized 800 by 600, and a window 300 wide, the place is 100 +
// 400 - 150 = 350 and 50 + 200 = 250.
QPoint ProgressPresenter::LoadPlace(const QRect& owner, const QSize& own)
{
    return {owner.left() + owner.width() / 2 - own.width() / 2, owner.top() + owner.height() / 3};
}

void ProgressPresenter::setBar(int value)
{
    bar_ = value;
    if (window_)
        window_->ShowBar(value);
}

void ProgressPresenter::hide()
{
    if (window_)
        window_->HideWindow();
}
