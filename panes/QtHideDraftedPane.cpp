#include "panes/QtHideDraftedPane.h"

#include "gridui/QuickDraft.h"
#include "panes/HideDraftedBox.h"
#include "panes/QtPaneGrid.h"
#include "shell/QtFormBackColor.h"

#include <QCheckBox>
#include <QTimer>
#include <QVBoxLayout>

QtHideDraftedPane::QtHideDraftedPane(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(2, 2, 2, 2);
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
    chkHideDrafted_->setChecked(hideDrafted.ticked());
    layout_->addWidget(new QtPaneGrid(grid, mouse, this), 1);
    connect(chkHideDrafted_, &QCheckBox::toggled, this, [this](bool on) { hideDrafted_->Click(on); });
}

void QtHideDraftedPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    hideDrafted_->Activate();
    const QSignalBlocker quiet(chkHideDrafted_);
    chkHideDrafted_->setChecked(hideDrafted_->ticked());
}

void QtHideDraftedPane::keyPressEvent(QKeyEvent* event)
{
    GuiUtility::CheckQuickDraftKey();
    QWidget::keyPressEvent(event);
}
