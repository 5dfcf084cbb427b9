/*
 * Stacks two grid views in one titled group box, each handed a model that the presenter owns; the
 * parent chain ends at the control, so Qt deletes the widgets with it.
 */
#include "setup/GoalsDisplayCtlView.h"

#include "platform/gridview/GridView.h"
#include "setup/GoalsDisplayPresenter.h"

#include <QGroupBox>
#include <QVBoxLayout>

goalsDisplayCtl::goalsDisplayCtl(GoalsDisplayPresenter& presenter, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frameGoals = new QGroupBox(QStringLiteral("Goals"), this);
    auto* inner = new QVBoxLayout(frameGoals);
    auto* batters = new grid::GridView(presenter.fgGoalsBatter(), frameGoals);
    batters->setObjectName(QStringLiteral("fgGoalsBatter"));
    auto* pitchers = new grid::GridView(presenter.fgGoalsPitcher(), frameGoals);
    pitchers->setObjectName(QStringLiteral("fgGoalsPitcher"));
    // The order of these two calls puts the batters on top.
    inner->addWidget(batters);
    inner->addWidget(pitchers);
    layout->addWidget(frameGoals);
}
