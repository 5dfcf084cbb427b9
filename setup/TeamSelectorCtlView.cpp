/*
 * Builds the widgets of the team selector and ties them to the presenter, which holds the teams
 * and decides what is shown. The grid view works directly on the presenter's grid model, so cell
 * changes need no code here. The buttons and the count label have no such link: a click calls the
 * presenter, and Refresh() then copies its state back. Tool tips are caught with an event filter
 * on the grid's inner views and answered by the presenter.
 */
#include "setup/TeamSelectorCtlView.h"

#include "platform/gridview/GridView.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

teamSelectorCtl::teamSelectorCtl(TeamSelectorPresenter& presenter, QWidget* parent)
    : QWidget(parent), presenter_(presenter)
{
    auto* layout = new QVBoxLayout(this);
    auto* tip = new QLabel(QStringLiteral("Specify your Team by checking the box that corresponds to your league drafting "
                                          "order. You can also Change the team names by double mouse clicking on the "
                                          "appropriate cell."),
                           this);
    tip->setWordWrap(true);
    auto* dragTip =
        new QLabel(QStringLiteral("You can change the order of the draft by click/dragging the orange numbers in the first "
                                  "column."),
                   this);
    dragTip->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    cmdAddTeam_ = new QPushButton(QStringLiteral("Add"), this);
    cmdRemoveTeam_ = new QPushButton(QStringLiteral("Remove"), this);
    cmdSave_ = new QPushButton(QStringLiteral("Save"), this);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    lblTeamCount_ = new QLabel(this);
    buttons->addWidget(cmdAddTeam_);
    buttons->addWidget(cmdRemoveTeam_);
    buttons->addWidget(lblTeamCount_);
    buttons->addStretch();
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdCancel_);
    fgFantasyTeams_ = new grid::GridView(presenter_.fgFantasyTeams(), this);
    // The filter goes on the viewports because Qt sends a scroll area's mouse and tool tip events
    // there. It can be installed only now that the grid view has made its inner tables.
    fgFantasyTeams_->setObjectName(QStringLiteral("fgFantasyTeams"));
    // The heading row and the rows below it are views of their own; each asks for its tip.
    for (QTableView* part : fgFantasyTeams_->findChildren<QTableView*>())
        part->viewport()->installEventFilter(this);
    layout->addWidget(tip);
    layout->addWidget(dragTip);
    layout->addLayout(buttons);
    layout->addWidget(fgFantasyTeams_, 1);
    connect(cmdAddTeam_, &QPushButton::clicked, this, [this] {
        presenter_.cmdAddTeam_Click();
        Refresh();
    });
    connect(cmdRemoveTeam_, &QPushButton::clicked, this, [this] {
        presenter_.cmdRemoveTeam_Click();
        Refresh();
    });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { presenter_.cmdSave_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        presenter_.cmdCancel_Click();
        Refresh();
    });
    Refresh();
}

teamSelectorCtl::~teamSelectorCtl() = default;

// Answers the tool tip events of the grid's inner views and passes the other events on.
bool teamSelectorCtl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::eventFilter(watched, event);
    auto* viewport = static_cast<QWidget*>(watched);
    // The event's position is relative to the one view it came from, so it is mapped to the whole
    // grid first. In the answer x is the column and y the row, hence the swapped order in the next
    // call.
    const QPoint cell = fgFantasyTeams_->cellAt(viewport->mapTo(fgFantasyTeams_, static_cast<QHelpEvent*>(event)->pos()));
    const QString tip = cell.x() >= 0 ? presenter_.ToolTipAt(cell.y(), cell.x()) : QString();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, viewport);
    // The event is used up even without a tip, so the table does not handle it again.
    return true;
}

void teamSelectorCtl::Refresh()
{
    cmdAddTeam_->setVisible(presenter_.AddRemoveShown());
    cmdRemoveTeam_->setVisible(presenter_.AddRemoveShown());
    cmdSave_->setVisible(presenter_.SaveCancelShown());
    cmdCancel_->setVisible(presenter_.SaveCancelShown());
    cmdAddTeam_->setEnabled(presenter_.AddEnabled());
    cmdRemoveTeam_->setEnabled(presenter_.RemoveEnabled());
    lblTeamCount_->setText(presenter_.TeamCountCaption());
}
