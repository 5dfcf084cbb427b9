#include "setup/TeamSelectorCtlView.h"

#include "platform/gridview/GridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
    lblTeamCount_ = new QLabel(this);
    buttons->addWidget(cmdAddTeam_);
    buttons->addWidget(cmdRemoveTeam_);
    buttons->addWidget(lblTeamCount_);
    buttons->addStretch();
    fgFantasyTeams_ = new grid::GridView(presenter_.fgFantasyTeams(), this);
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
    Refresh();
}

teamSelectorCtl::~teamSelectorCtl() = default;

void teamSelectorCtl::Refresh()
{
    cmdAddTeam_->setEnabled(presenter_.AddEnabled());
    cmdRemoveTeam_->setEnabled(presenter_.RemoveEnabled());
    lblTeamCount_->setText(presenter_.TeamCountCaption());
}
