/*
 * Stacks a control row over a player grid and ties the Hide Drafted box to the shared choice. A
 * derived pane calls addControlRow, then addPlayerGrid, before it is shown: the second uses the
 * check box made by the first, and showEvent uses hideDrafted_ without a null test.
 */
#include "panes/QtHideDraftedPane.h"

#include "gridui/QtQuickDraftKey.h"
#include "panes/HideDraftedBox.h"
#include "panes/PanePlayerGrid.h"
#include "panes/QtPaneGrid.h"
#include "shell/QtFormBackColor.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

QtHideDraftedPane::QtHideDraftedPane(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(2, 2, 2, 2);
    new QtQuickDraftKey(this);
    // Waits for the event loop, so a derived constructor can add its controls first; a pane
    // destroyed before then drops the call.
    QTimer::singleShot(0, this, [this] { MainModule::ApplyFormBackColor(this); });
}

void QtHideDraftedPane::addControlRow(QWidget* frame, QBoxLayout* frameLayout)
{
    chkHideDrafted_ = new QCheckBox(QStringLiteral("Hide Drafted"), frame);
    frameLayout->addWidget(chkHideDrafted_);
    layout_->addWidget(frame);
}

void QtHideDraftedPane::addPlayerGrid(grid::GridModel& grid, PanePlayerGrid& mouse, HideDraftedBox& hideDrafted)
{
    hideDrafted_ = &hideDrafted;
    mouse_ = &mouse;
    chkHideDrafted_->setChecked(hideDrafted.ticked());
    layout_->addWidget(new QtPaneGrid(grid, mouse, this), 1);
    // Connected after the box got its first state, so that setChecked does not count as a click.
    connect(chkHideDrafted_, &QCheckBox::toggled, this, [this](bool on) { hideDrafted_->Click(on); });
}

void QtHideDraftedPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    hideDrafted_->Activate();
    // Without the blocker, following the shared choice would fire toggled and send it back as a
    // click.
    const QSignalBlocker quiet(chkHideDrafted_);
    chkHideDrafted_->setChecked(hideDrafted_->ticked());
}

void QtHideDraftedPane::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases the controls leave to their parent reach the pane too (the frame, its caption).
    if (mouse_ && event->button() == Qt::RightButton)
        mouse_->BackgroundMouseUp(2);
    QWidget::mouseReleaseEvent(event);
}
