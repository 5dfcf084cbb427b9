/*
 * Shows the balloons of all tooltips through one shared QtBalloon, created at the first showing.
 * Each tooltip gets a Watcher that filters its control's events and calls show or hide. A showing
 * ends through such an event, through the timer, or when a tip window is destroyed or a tip with
 * empty text is due.
 */
#include "gridui/QtToolTipWindows.h"

#include "gridui/BalloonTooltips.h"
#include "gridui/QtBalloon.h"
#include "gridui/ToolTip.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class QtToolTipWindows::Watcher : public QObject {
public:
    // Both references must outlive the watcher; ToolTip sees to its side by destroying its window
    // in its destructor.
    Watcher(QtToolTipWindows& windows, ToolTip& tip) : windows_(windows), tip_(tip) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ToolTip:
            // The pointer rests on the control: the balloon replaces the plain tooltip.
            windows_.show(tip_);
            // Consuming the event keeps Qt's own tooltip from appearing as well.
            return true;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            windows_.hide();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QtToolTipWindows& windows_;
    ToolTip& tip_;
};

QtToolTipWindows::QtToolTipWindows(StartTimer startTimer, PlaySound playSound)
    : startTimer_(std::move(startTimer)), playSound_(std::move(playSound))
{
    if (!startTimer_)
        startTimer_ = [this](int delayMs, std::function<void()> elapsed) {
            QTimer::singleShot(delayMs, &timerContext_, std::move(elapsed));
        };
}

// Defined here because destroying the unique_ptr members needs the complete Watcher and QtBalloon
// types, which the header only declares.
QtToolTipWindows::~QtToolTipWindows() = default;

int32_t QtToolTipWindows::CreateToolTipWindow(ToolTip& tip)
{
    // Counting up first makes 1 the first handle, as ToolTip takes 0 or less to mean no window.
    const int32_t handle = ++lastHandle_;
    auto watcher = std::make_unique<Watcher>(*this, tip);
    if (QObject* control = tip.Control())
        control->installEventFilter(watcher.get());
    watchers_[handle] = std::move(watcher);
    return handle;
}

void QtToolTipWindows::DestroyToolTipWindow(int32_t handle)
{
    // Deleting the watcher also removes its event filter from the control.
    watchers_.erase(handle);
    hide();
}

QtBalloon* QtToolTipWindows::VisibleBalloon() const
{
    return balloon_ && balloon_->isVisible() ? balloon_.get() : nullptr;
}

void QtToolTipWindows::show(ToolTip& tip)
{
    if (tip.Text().isEmpty()) {
        hide();
        return;
    }
    const ToolTipStyle style = GuiHelper::EffectiveStyle(tip.Style());
    if (!balloon_)
        balloon_ = std::make_unique<QtBalloon>();
    // Read before ShowAt so that a balloon already on show is updated without a second sound or
    // timer.
    const bool wasVisible = balloon_->isVisible();
    balloon_->ShowAt(tip.Text(), style, QCursor::pos());
    if (wasVisible)
        return;
    // One sound and one hide timer per showing, not per paint.
    if (playSound_ && !style.WavFile.isEmpty())
        playSound_(style.WavFile);
    // The first showing is number 1; hiding it makes the counter 2 and the next showing 3. The
    // first timer still holds 1, finds 3 and leaves the new balloon alone.
    const int showing = ++showing_;
    startTimer_(autoPopDelay, [this, showing] {
        if (showing == showing_)
            hide();
    });
}

void QtToolTipWindows::hide()
{
    if (balloon_ && balloon_->isVisible()) {
        // Outdates the timer still pending for this showing.
        ++showing_;
        balloon_->hide();
    }
}
