/*
 * Shows three views behind a tab strip and leaves their contents to Top100Presenter and the two
 * presenters it owns. A tab change goes to the presenter first and then turns the stacked page,
 * which relies on tabs and pages having the same order. Choices in the drop-down menus go to the
 * view's presenter, and syncButtons then reads the captions back, so the buttons show the
 * presenter's state and not the clicked text. The presenter reports back through two callbacks,
 * one for the title and one for the captions.
 */
#include "panes/frmPaneTop100.h"

#include "common/Edition.h"
#include "gridui/QtQuickDraftKey.h"
#include "panes/QtPaneGrid.h"
#include "platform/gridview/GridView.h"
#include "shell/QtFormBackColor.h"
#include "shell/QtWindowFactories.h"

#include <QApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// InstantPopup opens the menu on a plain press. The menu starts empty, and the view that owns the
// button fills it each time it is about to show.
QToolButton* dropDown(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMenu(new QMenu(button));
    return button;
}

}  // namespace

frmPaneTop100::frmPaneTop100(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 1);
    layout->setSpacing(0);
    tabs_ = new QTabBar(this);
    tabs_->addTab(QStringLiteral("VAM"));
    tabs_->addTab(QStringLiteral("Scoring Needs"));
    tabs_->addTab(QStringLiteral("Best Remaining"));
    // A hidden tab keeps its index, so Best Remaining stays at 2 and still matches its page in
    // views_ when Scoring Needs is not shown.
    tabs_->setTabVisible(Top100Presenter::tabScoringNeeds, Edition::IsBaseball());
    layout->addWidget(tabs_);
    views_ = new QStackedWidget(this);
    // Pages are added in the order of the Top100Presenter::Tab values, because the tab index is
    // used directly as the page index.
    views_->addWidget(new QtPaneGrid(presenter_.grid(), presenter_.mouse(), views_));
    views_->addWidget(buildNeedsView());
    views_->addWidget(buildBestView());
    layout->addWidget(views_, 1);
    // The parent is looked up at each call, since the pane is created without one and may be
    // docked later; a title that arrives while the parent is no dock widget is not shown.
    presenter_.SetTitleChanged([this](const QString& title) {
        if (auto* dock = qobject_cast<QDockWidget*>(parentWidget()))
            dock->setWindowTitle(title);
    });
    // Connected only after the tabs and pages exist: adding the first tab already emits
    // currentChanged, which would otherwise reach the presenter and syncButtons before the buttons
    // are built.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
        presenter_.ShowViewForTab(tab);
        // The focus on the page going away (the list a drag started from) stays in the pane: left
        // to Qt, it goes on to the next window of the workspace, which then comes to the front.
        if (QWidget* page = views_->currentWidget(); page && page->isAncestorOf(QApplication::focusWidget()))
            tabs_->setFocus(Qt::OtherFocusReason);
        views_->setCurrentIndex(tab);
        syncButtons();
    });
    // Set before Load, so that caption changes reported during loading reach the buttons, which
    // the two build methods have already created.
    presenter_.SetButtonsChanged([this] { syncButtons(); });
    presenter_.Load();
    syncButtons();
    new QtQuickDraftKey(this);
    QTimer::singleShot(0, this, [this] { MainModule::ApplyFormBackColor(this); });
}

QWidget* frmPaneTop100::buildNeedsView()
{
    ScoringNeedsPresenter& needs = presenter_.needs();
    auto* box = new QGroupBox(views_);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* buttons = new QHBoxLayout;
    cmdPlayerType_ = dropDown(box);
    cmdPlayerCat_ = dropDown(box);
    buttons->addWidget(cmdPlayerType_);
    buttons->addWidget(cmdPlayerCat_, 1);
    layout->addLayout(buttons);
    auto* hint = new QLabel(QStringLiteral("Double Click grid to see the Impact of adding a player to your roster"), box);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addWidget(new QtPaneGrid(needs.fgNeeded(), needs.mouse(), box), 1);
    auto* goals = new QLabel(QStringLiteral("<a href=\"goals\">Configure Goals</a>"), box);
    connect(goals, &QLabel::linkActivated, this, [this] { presenter_.needs().ConfigureGoals(); });
    layout->addWidget(goals);

    // The items are rebuilt at each opening; clear() also deletes the old actions, which the menu
    // owns, so they do not pile up.
    connect(cmdPlayerType_->menu(), &QMenu::aboutToShow, this, [this] {
        QMenu* menu = cmdPlayerType_->menu();
        menu->clear();
        for (const QString& caption : ScoringNeedsPresenter::PlayerTypeItems())
            menu->addAction(caption, this, [this, caption] {
                presenter_.needs().ChoosePlayerType(caption);
                syncButtons();
            });
    });
    connect(cmdPlayerCat_->menu(), &QMenu::aboutToShow, this, [this] {
        QMenu* menu = cmdPlayerCat_->menu();
        menu->clear();
        for (const ScoringNeedsPresenter::MenuItem& item : presenter_.needs().categoryItems()) {
            // Copied because the action's handler runs after the loop, when the reference to the
            // item is gone; the key, not the caption shown, identifies the category.
            const QString key = item.key;
            menu->addAction(item.caption, this, [this, key] {
                presenter_.needs().ChooseCategory(key);
                syncButtons();
            });
        }
    });
    return box;
}

QWidget* frmPaneTop100::buildBestView()
{
    BestRemainingPresenter& best = presenter_.best();
    auto* box = new QGroupBox(views_);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    btnBestRemaining_ = dropDown(box);
    layout->addWidget(btnBestRemaining_, 0, Qt::AlignLeft);
    // Stretch 3 here against 2 for the counts frame splits the spare height 3 to 2 between the two
    // grids.
    layout->addWidget(new QtPaneGrid(best.fgBest(), best.mouse(), box), 3);
    auto* frameCounts = new QGroupBox(box);
    frameCounts->setObjectName(QStringLiteral("frameCounts"));
    auto* countsLayout = new QVBoxLayout(frameCounts);
    countsLayout->setContentsMargins(2, 2, 2, 2);
    // The positions-needed grid sits on the form's colour: its frame and the area below its rows.
    best.fgCounts().Options().BackColorBkg = MainModule::FormBackOleColor();
    countsLayout->addWidget(new grid::GridView(best.fgCounts(), frameCounts));
    layout->addWidget(frameCounts, 2);
    connect(btnBestRemaining_->menu(), &QMenu::aboutToShow, this, [this] {
        QMenu* menu = btnBestRemaining_->menu();
        menu->clear();
        for (const BestRemainingPresenter::PositionItem& item : presenter_.best().positionItems()) {
            const QString caption = item.caption;
            menu->addAction(caption, this, [this, caption] {
                presenter_.best().ChoosePosition(caption);
                syncButtons();
            });
        }
    });
    return box;
}

// Needs all three buttons, so it must not run before buildNeedsView and buildBestView have
// returned.
void frmPaneTop100::syncButtons()
{
    cmdPlayerType_->setText(presenter_.needs().playerTypeCaption());
    cmdPlayerCat_->setText(presenter_.needs().categoryCaption());
    btnBestRemaining_->setText(presenter_.best().position());
}

// Goes through the currentChanged handler, so the presenter and the page follow; selecting the tab
// that is already current emits nothing and changes nothing.
void frmPaneTop100::SelectTab(int tab) { tabs_->setCurrentIndex(tab); }

void frmPaneTop100::mouseReleaseEvent(QMouseEvent* event)
{
    // The presenter takes the button as a plain number, 2 for the right one; releases of other
    // buttons go only to the base class.
    if (event->button() == Qt::RightButton)
        presenter_.Form_MouseUp(2);
    QWidget::mouseReleaseEvent(event);
}

void frmPaneTop100::Update()
{
    presenter_.Update();
    syncButtons();
}

// Captions are read again after the presenter's update, because that update may alter what they
// show.
void frmPaneTop100::UpdateBB(int16_t playerType, int32_t projectionsRow)
{
    presenter_.UpdateBB(playerType, projectionsRow);
    syncButtons();
}

// Qt calls this at every showing, not just the first, so Activate must cope with repeated calls.
void frmPaneTop100::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    presenter_.Activate();
}

// Must run before the shell asks for this kind of pane. The factory makes the pane without a
// parent and hands over the same object twice, the second time as its PaneWindow interface.
void frmPaneTop100::Register()
{
    QtWindowFactories::SetPane(PaneKind::Top100, [] {
        auto* pane = new frmPaneTop100;
        return CreatedWindow<PaneWindow>{pane, pane};
    });
}
