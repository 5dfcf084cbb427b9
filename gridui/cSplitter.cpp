/*
 * Keeps the bar between two panels and lays them out through a SplitterHost. position_ is the
 * bar's distance in pixels from the container's left or top edge, and proportion_ the same place
 * as a share of the container's extent. Resize is the common layout step: it derives position_
 * from the share while keepProportion_ is set, then moves the panels. A drag runs through
 * MouseDown, MouseMove and MouseUp, with the pointer read from the host. Until a host is bound,
 * values are stored but nothing is laid out.
 */
#include "gridui/cSplitter.h"

#include "gridui/SplitterHost.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr int16_t leftButton = 1;
constexpr int32_t topBottom = 1;

[[noreturn]] void invalidProperty()
{
    // The file path can be asked for only once an application object exists; without one the
    // source is just ".cSplitter".
    const QString program =
        QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() : QString();
    rt::Raise(rt::errInvalidProperty, {}, program + QStringLiteral(".cSplitter"));
}

// Maps panels 1 and 2 to array slots 0 and 1 and raises a subscript error for any other number.
// Size is deduced as const in the getters, so one template serves reading and writing.
template <class Size>
Size& slotOf(Size (&sizes)[2], int panel)
{
    if (panel != 1 && panel != 2)
        rt::Raise(rt::errSubscript);
    return sizes[panel - 1];
}

}  // namespace

void cSplitter::SetFullDrag(bool fullDrag)
{
    if (fullDrag == fullDrag_)
        return;
    // Full drag is being switched on in mid-drag. The drag bar has to go now, because MouseUp
    // hides it only while full drag is off.
    if (dragging_ && !fullDrag_ && host_)
        host_->HideDragBar();
    fullDrag_ = fullDrag;
}

void cSplitter::SetOrientation(int32_t orientation)
{
    if (orientation == orientation_)
        return;
    orientation_ = orientation;
    if (host_)
        host_->SetBarCursor(orientation_);
    Resize();
}

float cSplitter::Proportion()
{
    // A position beyond the container's extent gives a share above 1. The cap is written back,
    // which is why this getter is not const.
    if (proportion_ > 1)
        proportion_ = 1;
    return proportion_ * 100;
}

void cSplitter::SetProportion(float percent)
{
    // NaN needs its own test, since both comparisons are false for it.
    if (std::isnan(percent) || percent < 0 || percent > 100)
        invalidProperty();
    // Stored as a share, so 25 becomes 0.25.
    proportion_ = percent / 100;
    Resize();
}

void cSplitter::Setposition(int32_t position)
{
    if (position == position_)
        return;
    position_ = position;
    clampPosition();
    // Must come between clamping and Resize: with keepProportion_ set, Resize recomputes position_
    // from the share, and an old share would undo the new position. At 100 of 400 the share
    // becomes 0.25, which gives 100 again.
    updateProportion();
    Resize();
}

void cSplitter::SetSplitterSize(int32_t size)
{
    if (size == splitterSize_)
        return;
    if (size < 0)
        invalidProperty();
    splitterSize_ = size;
    Resize();
}

int32_t cSplitter::MinimumSize(int panel) const
{
    return slotOf(minimumSize_, panel);
}

void cSplitter::SetMinimumSize(int panel, int32_t size)
{
    int32_t& slot = slotOf(minimumSize_, panel);
    if (slot == size)
        return;
    slot = size;
    Resize();
}

int32_t cSplitter::MaximumSize(int panel) const
{
    return slotOf(maximumSize_, panel);
}

void cSplitter::SetMaximumSize(int panel, int32_t size)
{
    slotOf(maximumSize_, panel) = size;  // takes effect at the next layout
}

void cSplitter::Bind(SplitterHost* host)
{
    // Set before Resize, which then lays out for the new host, or returns at once when it is null.
    host_ = host;
    if (host_)
        host_->SetBarCursor(orientation_);
    Resize();
}

void cSplitter::MouseDown(int16_t button, int16_t, float x, float y)
{
    if (button != leftButton || !host_)
        return;
    bool cancel = false;
    // The handler may set cancel to stop the drag before any drag state changes.
    if (Split)
        Split(x, y, cancel);
    if (cancel)
        return;
    dragging_ = true;
    // Taken from the host in screen coordinates, because x and y are relative to the bar, which
    // itself moves during a full drag.
    const QPoint pointer = host_->CursorPos();
    dragStartX_ = pointer.x();
    dragStartY_ = pointer.y();
    dragStartPosition_ = position_;
    // The pointer cannot be confined portably; clampPosition keeps the bar in range instead.
    if (!fullDrag_)
        drawDragBar();
}

void cSplitter::MouseMove(int16_t, int16_t, float, float)
{
    if (!host_)
        return;
    host_->SetBarCursor(orientation_);
    if (!dragging_)
        return;
    position_ = pointerPosition();
    clampPosition();
    if (fullDrag_)
        movePanels();
    else
        drawDragBar();
}

void cSplitter::MouseUp(int16_t, int16_t, float, float)
{
    if (!host_ || !dragging_)
        return;
    if (!fullDrag_)
        host_->HideDragBar();
    // Worked out again for the final pointer place; without full drag the panels have not moved
    // until now.
    position_ = pointerPosition();
    clampPosition();
    movePanels();
    // Records the new share so that the next Resize keeps the dragged place.
    updateProportion();
    dragging_ = false;
}

void cSplitter::Resize()
{
    if (!host_)
        return;
    // Without keepProportion_ the bar keeps its pixel position, and panel 2 takes up the change in
    // size.
    if (keepProportion_) {
        // In the default rounding mode halves go to the even number: a share of 0.5 of 401 is
        // 200.5 and gives 200.
        position_ = int32_t(std::nearbyint(double(proportion_) * extent()));
        clampPosition();
    }
    movePanels();
}

int32_t cSplitter::extent() const
{
    // Needs a bound host; the callers check for one first.
    const QSize size = host_->ContainerSize();
    return orientation_ == topBottom ? size.height() : size.width();
}

int32_t cSplitter::pointerPosition() const
{
    const QPoint pointer = host_->CursorPos();
    // Measured from the start of the drag, not from the last move, so clamped steps add no drift.
    // A bar that started at 200 with the pointer at 500 is at 230 once the pointer reaches 530.
    return dragStartPosition_ + (orientation_ == topBottom ? pointer.y() - dragStartY_ : pointer.x() - dragStartX_);
}

void cSplitter::clampPosition()
{
    if (!host_)
        return;
    // A limit of 0 or less means none. With extent 500, bar 4, position 80 and minimums of 100 and
    // 450, panel 2's minimum first gives 46, then panel 1's raises it to 100, leaving panel 2 with
    // 396.
    const int32_t extent = this->extent();
    // Each limit overrides the ones before it, so panel 1's minimum wins.
    if (maximumSize_[1] > 0 && extent - position_ - splitterSize_ > maximumSize_[1])
        position_ = extent - maximumSize_[1] - splitterSize_;
    if (maximumSize_[0] > 0 && position_ > maximumSize_[0])
        position_ = maximumSize_[0];
    if (minimumSize_[1] > 0 && extent - position_ - splitterSize_ < minimumSize_[1])
        position_ = extent - minimumSize_[1] - splitterSize_;
    if (minimumSize_[0] > 0 && position_ < minimumSize_[0])
        position_ = minimumSize_[0];
}

void cSplitter::updateProportion()
{
    if (!host_)
        return;
    // A container without extent (hidden, or not laid out yet) keeps the last share.
    const int32_t extent = this->extent();
    // The casts keep the fraction that integer division would drop.
    if (extent > 0)
        proportion_ = float(position_) / float(extent);
}

void cSplitter::movePanels()
{
    const QSize size = host_->ContainerSize();
    if (orientation_ == topBottom) {
        // Panel 2 starts after the bar and takes the rest: in a height of 500 with position 200
        // and bar 4 it starts at 204 and is 296 high.
        const int32_t top2 = position_ + splitterSize_;
        host_->MovePanel(1, QRect(0, 0, size.width(), position_));
        host_->MovePanel(2, QRect(0, top2, size.width(), size.height() - top2));
    } else {
        const int32_t left2 = position_ + splitterSize_;
        host_->MovePanel(1, QRect(0, 0, position_, size.height()));
        host_->MovePanel(2, QRect(left2, 0, size.width() - left2, size.height()));
    }
}

void cSplitter::drawDragBar()
{
    // position_ counts from the container's edge, so its screen origin is added: with the
    // container at 300 and position 120, the bar is drawn at 420.
    const QRect container = host_->ContainerScreenRect();
    // The rubber band replaces the bar it showed before, so no trace is left behind.
    if (orientation_ == topBottom)
        host_->ShowDragBar(QRect(container.left(), container.top() + position_, container.width(), splitterSize_));
    else
        host_->ShowDragBar(QRect(container.left() + position_, container.top(), splitterSize_, container.height()));
}
