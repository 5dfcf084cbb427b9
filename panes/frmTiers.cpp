/*
 * Shows four grids of one presenter in titled frames and opens the window from a command, reusing
 * it while it exists. The constructor publishes its presenter through gTiers, Run reads that
 * pointer to choose between making a window and finding the open one, and the destructor clears
 * it. The views draw models that live in the presenter, so frame sizes are worked out from the
 * models and refreshed on layout requests. A close asked for by the presenter is put off to the
 * event loop.
 */
#include "panes/frmTiers.h"

#include "gridui/QtQuickDraftKey.h"
#include "panes/QtPaneGrid.h"
#include "platform/gridview/GridView.h"
#include "shell/CommandRegistry.h"
#include "shell/HourglassScope.h"
#include "shell/QtFormBackColor.h"
#include "shell/QtWorkspace.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int draftAdvisorCommand = 203;

// The view must end up inside the box, because ArrangeFrames looks for it among the box's
// children. The box then owns the view, and also the optional widget placed above it.
QGroupBox* frame(const QString& caption, QWidget* parent, grid::GridView* grid, QWidget* above = nullptr)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    if (above)
        layout->addWidget(above, 0, Qt::AlignLeft);
    grid->setParent(box);
    layout->addWidget(grid);
    return box;
}

// The size that shows every row and column of the grid without scroll bars (15 twips a pixel).
QSize fittedSize(const grid::GridModel& grid)
{
    // Sums stay in twips and are divided once at the end, so rounding loses less than a pixel in
    // all. Ten visible rows of 240 twips give 2400 / 15 + 6 = 166 pixels; hidden rows and columns
    // add nothing.
    int height = 0, width = 0;
    for (int row = 0; row < grid.Rows(); ++row)
        height += grid.RowHidden(row) ? 0 : grid.RowHeight(row);
    for (int col = 0; col < grid.Cols(); ++col)
        width += grid.ColHidden(col) ? 0 : grid.ColWidth(col);
    return {width / 15 + 6, height / 15 + 6};
}

// Gives null when no frmMain is among the top-level widgets; Run then shows the window outside a
// workspace.
QMdiArea* mainWorkspace()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<frmMain*>(widget))
            return main->workspace();
    return nullptr;
}

}  // namespace

frmTiers::frmTiers(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(Caption());
    setAttribute(Qt::WA_DeleteOnClose);
    // Set before Load, so code reached from there already finds this presenter.
    gTiers = &presenter_;
    presenter_.SetCloseRequested([this] {
        // Closed inside the broadcast: the window goes once the broadcast is over.
        QTimer::singleShot(0, this, [this] {
            // Inside a workspace the parent is the MDI frame, and closing that takes this widget
            // with it. Closing only the widget would leave the frame to be dealt with separately.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->close();
            else
                close();
        });
    });
    presenter_.Load();

    // The frames keep the size of their grids; a small workspace scrolls them.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content grows with the viewport but not below its minimum size, which the fixed grid
    // sizes set; scroll bars appear from there on.
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* layout = new QGridLayout(content);
    // The advisor's grids sit on the form's colour, beside and below their cells too.
    for (grid::GridModel* grid :
         {&presenter_.fgRem(), &presenter_.fgTier(), &presenter_.fgTeams(), &presenter_.fgCounts()})
        grid->Options().BackColorBkg = MainModule::FormBackOleColor();
    auto* rem = new QtPaneGrid(presenter_.fgRem(), presenter_.mouse());
    auto* frameRemaining = frame(QStringLiteral("Best Remaining"), content, rem);
    QFont bold = frameRemaining->font();
    bold.setBold(true);
    frameRemaining->setFont(bold);
    btnSelectPos_ = new QToolButton;
    btnSelectPos_->setPopupMode(QToolButton::InstantPopup);
    btnSelectPos_->setText(presenter_.positionCaption());
    auto* menu = new QMenu(btnSelectPos_);
    // The position in positionItems is what ChoosePosition receives, so the menu must keep the
    // order of that list.
    for (size_t i = 0; i < presenter_.positionItems().size(); ++i) {
        QAction* action = menu->addAction(presenter_.positionItems()[i].caption);
        action->setCheckable(true);
        action->setChecked(i == 0);
        connect(action, &QAction::triggered, this, [this, menu, action, i] {
            // The actions form no exclusive group, so the ticks are set by hand. This also
            // restores the tick when the current entry is chosen again, as Qt has just toggled it
            // off.
            for (QAction* each : menu->actions())
                each->setChecked(each == action);
            presenter_.ChoosePosition(int(i));
            btnSelectPos_->setText(presenter_.positionCaption());
        });
    }
    btnSelectPos_->setMenu(menu);
    auto* frameTier = frame(QStringLiteral("Tiers"), content, new grid::GridView(presenter_.fgTier()), btnSelectPos_);
    frameTeamStats_ = frame(QStringLiteral("Team Stats"), content, new grid::GridView(presenter_.fgTeams()));
    auto* frameCounts = frame(QStringLiteral("Position Needs"), content, new grid::GridView(presenter_.fgCounts()));
    tip_ = new QLabel(QStringLiteral("Draft Tip: You can draft any player to your roster by right mouse clicking on "
                                          "player names from the Adviser, Projections, Search, or Top 100 screens"),
                           this);
    tip_->setFont(QFont(QStringLiteral("Verdana")));
    // Below the scrolled frames, wrapped to the window's width: never cut by a narrow workspace.
    tip_->setWordWrap(true);
    tip_->setContentsMargins(6, 2, 6, 4);
    outer->addWidget(tip_);
    layout->addWidget(frameRemaining, 0, 0, 1, 2);
    layout->addWidget(frameTier, 1, 0);
    layout->addWidget(frameTeamStats_, 1, 1);
    layout->addWidget(frameCounts, 2, 0);
    // The empty fourth row and the second column take the spare space, which keeps the first
    // column and the frames' rows from being stretched.
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
    ArrangeFrames();
    new QtQuickDraftKey(this);
    // Runs from the event loop once the constructor has returned, and is dropped if the window is
    // destroyed before that.
    QTimer::singleShot(0, this, [this] { MainModule::ApplyFormBackColor(this); });
}

frmTiers::~frmTiers()
{
    // A stale pointer would make Run look for a window that is gone and open nothing. The test
    // leaves the pointer alone when it belongs to another presenter.
    if (gTiers == &presenter_)
        gTiers = nullptr;
}

void frmTiers::ArrangeFrames()
{
    // Setting a size that is already fixed changes nothing, so repeated layout requests settle.
    for (QGroupBox* box : findChildren<QGroupBox*>())
        if (auto* view = box->findChild<grid::GridView*>())
            view->setFixedSize(fittedSize(view->grid()));
}

bool frmTiers::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        ArrangeFrames();
    return QWidget::event(event);
}

void frmTiers::Register()
{
    CommandRegistry::Register(draftAdvisorCommand, [](CommandControl&) { Run(); });
}

void frmTiers::Run()
{
    const HourglassScope hourglass;
    QWidget* window = nullptr;
    if (!gTiers) {
        auto* tiers = new frmTiers;
        if (QMdiArea* workspace = mainWorkspace()) {
            QMdiSubWindow* frame = workspace->addSubWindow(tiers);
            // Its own activation as the workspace's front window, never the main window's coming
            // back after a dialog: that reaches every child window, and maximising would bring
            // this one to the front by itself.
            QObject::connect(workspace, &QMdiArea::subWindowActivated, tiers, [tiers, frame](QMdiSubWindow* active) {
                // The maximised test keeps an activation from maximising a window that already is.
                // With the window as the connection's context, the handler ends with it.
                if (active == frame && !QtWorkspace::IsMaximized(tiers))
                    QtWorkspace::Maximize(tiers);
            });
        }
        window = tiers;
    } else {
        // gTiers points to a presenter, not a widget, so the window is found by comparing
        // addresses. All widgets are searched because a workspace child is not a top-level one.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* tiers = qobject_cast<frmTiers*>(widget); tiers && &tiers->presenter() == gTiers)
                window = tiers;
    }
    if (!window)
        return;
    QtWorkspace::Show(window);
    QtWorkspace::BringToFront(window);
    QtWorkspace::Maximize(window);
}
