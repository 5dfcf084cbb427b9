#include "panes/frmPaneLists.h"

#include "gridui/QuickDraft.h"
#include "panes/QtPaneGrid.h"
#include "shell/QtFormBackColor.h"
#include "shell/QtWindowFactories.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

frmPaneLists::frmPaneLists(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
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
        action->setChecked(action->text() == QLatin1String("Wish List"));
        group->addAction(action);
    }
    connect(menu, &QMenu::triggered, this, [this](QAction* action) {
        cmdListType_->setText(action->text());
        presenter_.ChooseList(action->text());
    });
    cmdListType_->setMenu(menu);
    chkHideDrafted_ = new QCheckBox(QStringLiteral("Hide Drafted"), frame);
    frameLayout->addWidget(cmdListType_, 1);
    frameLayout->addWidget(chkHideDrafted_);
    layout->addWidget(frame);
    presenter_.Load();
    cmdListType_->setText(presenter_.listType());
    chkHideDrafted_->setChecked(presenter_.hideDrafted());
    layout->addWidget(new QtPaneGrid(presenter_.fgList(), presenter_.mouse(), this), 1);
    connect(chkHideDrafted_, &QCheckBox::toggled, this, [this](bool on) { presenter_.SetHideDrafted(on); });
    QTimer::singleShot(0, this, [this] { MainModule::ApplyFormBackColor(this); });
}

void frmPaneLists::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    presenter_.Activate();
    const QSignalBlocker quiet(chkHideDrafted_);
    chkHideDrafted_->setChecked(presenter_.hideDrafted());
}

void frmPaneLists::keyPressEvent(QKeyEvent* event)
{
    GuiUtility::CheckQuickDraftKey();
    QWidget::keyPressEvent(event);
}

void frmPaneLists::Register()
{
    QtWindowFactories::SetPane(PaneKind::Lists, [] {
        auto* pane = new frmPaneLists;
        return CreatedWindow<PaneWindow>{pane, pane};
    });
}
