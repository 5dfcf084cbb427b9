/*
 * Puts a drop-down of list names beside the shared control row and above a player grid, and passes
 * the chosen name to ListsPresenter.
 */
#include "panes/frmPaneLists.h"

#include "shell/QtWindowFactories.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

frmPaneLists::frmPaneLists(QWidget* parent) : QtHideDraftedPane(parent)
{
    auto* frame = new QFrame(this);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    cmdListType_ = new QToolButton(frame);
    cmdListType_->setPopupMode(QToolButton::InstantPopup);
    cmdListType_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* menu = new QMenu(cmdListType_);
    auto* group = new QActionGroup(menu);
    for (const ListsPresenter::ListKind& list : ListsPresenter::Lists()) {
        QAction* action = menu->addAction(QString::fromLatin1(list.name));
        action->setCheckable(true);
        // Setting the tick in code emits no triggered signal, so no list is chosen here; the group
        // is exclusive by default, so a later choice unticks this one.
        action->setChecked(action->text() == QLatin1String("Wish List"));
        group->addAction(action);
    }
    connect(menu, &QMenu::triggered, this, [this](QAction* action) {
        cmdListType_->setText(action->text());
        presenter_.ChooseList(action->text());
    });
    cmdListType_->setMenu(menu);
    frameLayout->addWidget(cmdListType_, 1);
    addControlRow(frame, frameLayout);
    // Load runs before the caption is read, so the button shows the list type the presenter holds
    // after loading.
    presenter_.Load();
    cmdListType_->setText(presenter_.listType());
    addPlayerGrid(presenter_.fgList(), presenter_.mouse(), presenter_.hideDraftedBox());
}

void frmPaneLists::Register()
{
    QtWindowFactories::SetPane(PaneKind::Lists, [] {
        auto* pane = new frmPaneLists;
        return CreatedWindow<PaneWindow>{pane, pane};
    });
}
