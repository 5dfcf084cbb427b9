/*
 * Runs the roster board's window: popup menus, the grid with a subtotal list laid over it, and a
 * docked summary. User input goes to RosterBoardPresenter, which answers through the
 * RosterBoardView methods here; the handlers check presenter_ because either side may go first. If
 * the presenter goes first, PresenterGone deletes the window; if the window goes first, its
 * destructor unloads the presenter and takes itself out as the view. Register has to run before a
 * board is created, since it installs the factory that makes the pair.
 */
#include "draftroom/frmDraftSelector.h"

#include "common/Shared.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardGrid.h"
#include "draft/TeamBudgets.h"
#include "draftroom/frmDraftRoundReport.h"
#include "draftroom/frmDraftSelectorPane.h"
#include "draftroom/frmDraftSelectorReport.h"
#include "draftroom/frmPlayerPopup.h"
#include "draftroom/QtDraftRoomHost.h"
#include "gridui/QtGridDrag.h"
#include "gridui/QtWindowGeometry.h"
#include "gridui/QtQuickDraftKey.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/RedrawScope.h"
#include "platform/gridview/GridPrinter.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"
#include "shell/CommandRegistry.h"
#include "shell/HourglassScope.h"
#include "shell/QtWorkspace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int dragThreshold = 5;

QToolButton* popupButton(const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    button->setMinimumWidth(113);
    return button;
}

// The board printed small: font size 6.75 and every column fitted to its contents. The font size
// and the widths as they were come back however the print ends.
class PrintLayout {
public:
    explicit PrintLayout(grid::GridModel& fg) : fg_(fg), fontSize_(fg.Options().FontSize)
    {
        for (int c = 0; c < fg.Cols(); ++c)
            widths_.push_back(fg.ColWidth(c));
        fg.Options().FontSize = 6.75;
        fg.AutoSize(0, fg.Cols() - 1);
    }
    ~PrintLayout()
    {
        fg_.Options().FontSize = fontSize_;
        // Both bounds are checked because the column count may differ by now: with 12 widths saved
        // and 10 columns left, the first 10 are set back and the other 2 dropped.
        for (int c = 0; c < fg_.Cols() && c < int(widths_.size()); ++c)
            fg_.SetColWidth(c, widths_[size_t(c)]);
    }
    PrintLayout(const PrintLayout&) = delete;
    PrintLayout& operator=(const PrintLayout&) = delete;

private:
    grid::GridModel& fg_;
    double fontSize_;
    std::vector<grid::Twips> widths_;
};

// A dynamic_cast gives null instead of failing, so no board, a board of another class and a view
// of another class come back as null alike.
frmDraftSelector* boardWindow()
{
    auto* presenter = dynamic_cast<RosterBoardPresenter*>(RosterBoard::Window());
    return presenter ? dynamic_cast<frmDraftSelector*>(presenter->View()) : nullptr;
}

// The Rosters command: the board created when there is none, shown maximised, its keepers
// repaired, money and subtotals computed, brought to the front.
void mnuRosters_Click()
{
    HourglassScope hourglass;
    // Has to be asked before CreateHidden, since afterwards a board exists either way. A board
    // that was already there skips the calculation and update below.
    const bool created = !RosterBoard::Exists();
    RosterBoardWindow& board = RosterBoard::CreateHidden();
    if (created) {
        board.UpdateRosterCalcs();
        board.Update();
    }
    board.SetVisible(true);
    if (frmDraftSelector* window = boardWindow())
        QtWorkspace::Maximize(window);
    // The repair runs before the budgets and subtotals so that they are counted from the repaired
    // keepers.
    DraftModule::RepairDuplicateKeepers();
    DraftModule::UpdateAllTeamBudgets();
    if (auto* presenter = dynamic_cast<RosterBoardPresenter*>(&board))
        presenter->ComputeSubTotals();
    if (frmDraftSelector* window = boardWindow())
        QtWorkspace::BringToFront(window);
}

}  // namespace

frmDraftSelector::frmDraftSelector(RosterBoardPresenter& presenter)
    : presenter_(&presenter), gridView_(new grid::GridView(presenter.fg())),
      summaryPaneForm_(new frmDraftSelectorPane(presenter.SummaryPane()))
{
    setWindowTitle(Caption());
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 0);
    auto* buttons = new QHBoxLayout;
    tbColumns_ = popupButton(QStringLiteral("Display Columns"), central);
    btnRosterRows_ = popupButton(QStringLiteral("Display Rows"), central);
    cmdReport_ = popupButton(QStringLiteral("Reporting"), central);
    btnShowDetails_ = new QPushButton(presenter.DetailsCaption(), central);
    btnShowDetails_->setFlat(true);
    for (QWidget* button : {static_cast<QWidget*>(tbColumns_), static_cast<QWidget*>(btnRosterRows_),
                            static_cast<QWidget*>(cmdReport_), static_cast<QWidget*>(btnShowDetails_)})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(gridView_, 1);
    setCentralWidget(central);

    tbColumns_->setPopupMode(QToolButton::InstantPopup);
    btnRosterRows_->setPopupMode(QToolButton::InstantPopup);
    // The arrow is separate here, so a press on the button's face still emits clicked and reaches
    // ReportButtonClick; with InstantPopup, as on the other two, it would open the menu instead.
    cmdReport_->setPopupMode(QToolButton::MenuButtonPopup);
    itemMenu(tbColumns_, presenter.Options().ColumnItems(), true, &RosterBoardPresenter::ColumnItemClick);
    itemMenu(btnRosterRows_, presenter.Options().RowItems(), true, &RosterBoardPresenter::RowItemClick);
    itemMenu(cmdReport_, presenter.Options().ReportItems(), false, &RosterBoardPresenter::ReportItemClick);
    connect(cmdReport_, &QToolButton::clicked, this, [this] {
        if (presenter_)
            presenter_->ReportButtonClick();
    });
    connect(btnShowDetails_, &QPushButton::clicked, this, [this] {
        if (presenter_)
            presenter_->ShowDetailsClick();
    });

    cmbSubtotalSelector_ = new QComboBox(gridView_);
    cmbSubtotalSelector_->addItems(RosterBoardPresenter::SubtotalChoices());
    cmbSubtotalSelector_->setCurrentIndex(presenter.SubtotalChoice());
    // The activated signal comes from a user's choice and not from setCurrentIndex, so when
    // ShowOptions sets the list from the presenter nothing is sent back.
    connect(cmbSubtotalSelector_, &QComboBox::activated, this, [this](int index) {
        if (presenter_)
            presenter_->SetSubtotalChoice(index);
    });

    summaryPane_ = new QDockWidget(QStringLiteral("Summary"), this);
    summaryPane_->setObjectName(QStringLiteral("Summary"));
    summaryPane_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    summaryPane_->setTitleBarWidget(new QWidget(summaryPane_));
    summaryPane_->setWidget(summaryPaneForm_);
    addDockWidget(Qt::BottomDockWidgetArea, summaryPane_);

    dragLabel_ = new QLabel(gridView_);
    dragLabel_->setObjectName(QStringLiteral("dragLabel"));
    dragLabel_->setFrameShape(QFrame::Box);
    dragLabel_->setAutoFillBackground(true);
    dragLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragLabel_->hide();

    // A press on the selected slot that travels past 5 pixels starts the drag; a release first is
    // the click that the watch kept from the grid.
    auto* drag = new QtGridDrag(*gridView_, dragThreshold);
    connect(drag, &QtGridDrag::dragStarted, this, [this] {
        // Rows 0 and 1 and column 0 start no drag; row 2, column 1 is the first cell that can.
        if (presenter_ && presenter_->fg().MouseRow() > 1 && presenter_->fg().MouseCol() > 0)
            presenter_->fg().OLEDrag();
    });
    connect(drag, &QtGridDrag::released, this, [this] {
        if (presenter_)
            presenter_->fg().Raise(&grid::GridListener::Click);
    });
    new QtQuickDraftKey(this);
    // From here the presenter can call the view, so the widgets its calls use are built above. The
    // summary is updated before fitSummaryPane, which measures its visible rows.
    presenter.SetView(this);
    presenter.SummaryPane().Update();
    fitSummaryPane();
    PlaceSubtotalSelector();
    resize(1200, 800);
}

frmDraftSelector::~frmDraftSelector()
{
    // Null when PresenterGone started this deletion, and then nothing is left to unload. Otherwise
    // the view is dropped last, so that the presenter keeps no pointer to a dead window.
    if (presenter_) {
        // The program ends with the board open: it is saved before it goes.
        presenter_->QueryUnload(RosterBoardPresenter::CloseReason::System);
        presenter_->Unload();
        presenter_->SetView(nullptr);
    }
}

// Makes the button's menu and ties it to one presenter method. The connection is on the menu and
// not on its actions, so it outlasts a refill by fillMenu. The action's data is the item's index:
// the third column entry ends in ColumnItemClick(2).
QMenu* frmDraftSelector::itemMenu(QToolButton* button, const std::vector<BoardMenuItem>& items, bool checkable,
                                  void (RosterBoardPresenter::*click)(int))
{
    auto* menu = new QMenu(button);
    fillMenu(menu, items, checkable);
    connect(menu, &QMenu::triggered, this, [this, click](QAction* action) {
        if (presenter_)
            (presenter_->*click)(action->data().toInt());
    });
    button->setMenu(menu);
    return menu;
}

void frmDraftSelector::fillMenu(QMenu* menu, const std::vector<BoardMenuItem>& items, bool checkable)
{
    menu->clear();
    for (int i = 0; i < int(items.size()); ++i) {
        QAction* action = menu->addAction(items[size_t(i)].key);
        action->setData(i);
        action->setCheckable(checkable);
        action->setChecked(items[size_t(i)].checked);
        action->setEnabled(items[size_t(i)].enabled);
    }
}

void frmDraftSelector::ShowOptions()
{
    if (!presenter_)
        return;
    // The menus are refilled in place; the report menu keeps the items it got in the constructor.
    // The pane is fitted again at the end, as the number of visible summary rows may have changed.
    fillMenu(tbColumns_->menu(), presenter_->Options().ColumnItems(), true);
    fillMenu(btnRosterRows_->menu(), presenter_->Options().RowItems(), true);
    btnShowDetails_->setText(presenter_->DetailsCaption());
    cmbSubtotalSelector_->setCurrentIndex(presenter_->SubtotalChoice());
    fitSummaryPane();
}

void frmDraftSelector::fitSummaryPane()
{
    const int height = summaryPaneForm_->VisibleRowsHeight();
    summaryPaneForm_->setMinimumHeight(height);
    summaryPaneForm_->setMaximumHeight(height);
}

void frmDraftSelector::ShowBoard(bool visible)
{
    if (visible) {
        QtWorkspace::Place(this);
        QtWorkspace::Show(this);
        GuiHelper::KeepFormInMainWindow(QtWorkspace::Frame(this));
    } else {
        QtWorkspace::Hide(this);
    }
}

bool frmDraftSelector::BoardVisible() const
{
    return QtWorkspace::IsVisible(this);
}

void frmDraftSelector::ShowSummaryPane(bool shown)
{
    summaryPane_->setVisible(shown);
}

void frmDraftSelector::FocusGrid()
{
    gridView_->body()->setFocus();
}

// Lays the subtotal list over the first cell of row 2, so with fewer than three rows it stays
// where it is. At 96 dpi, where 15 twips make a pixel, two top rows of 300 twips end at 40 and the
// list starts at 41; a first column of 1500 twips is 100 pixels and the list is 98 wide, a pixel
// in on either side.
void frmDraftSelector::PlaceSubtotalSelector()
{
    if (!presenter_ || presenter_->fg().Rows() < 3)
        return;
    const grid::GridModel& fg = presenter_->fg();
    const int dpi = logicalDpiY();
    const int top = grid::TwipsToPixels(fg.RowHeight(0) + fg.RowHeight(1), dpi);
    cmbSubtotalSelector_->setGeometry(1, top + 1, grid::TwipsToPixels(fg.ColWidth(0), logicalDpiX()) - 2,
                                      grid::TwipsToPixels(fg.RowHeight(2), dpi));
    cmbSubtotalSelector_->setCurrentIndex(presenter_->SubtotalChoice());
    cmbSubtotalSelector_->raise();
}

void frmDraftSelector::ShowDragLabel(bool shown, double x, double y)
{
    if (!shown || !presenter_) {
        dragLabel_->hide();
        return;
    }
    dragLabel_->setText(presenter_->DragGrid().TextMatrix(0, DraftModule::fieldPlayer));
    dragLabel_->adjustSize();
    // The offsets keep the label to the right of and below the given point: at 96 dpi, x 3350 and
    // y 1350 become 3600 and 1500 twips, which is pixel 240, 100.
    dragLabel_->move(grid::TwipsToPixels(int(x) + 250, logicalDpiX()), grid::TwipsToPixels(int(y) + 150, logicalDpiY()));
    dragLabel_->show();
    dragLabel_->raise();
}

void frmDraftSelector::OpenReport(Report report)
{
    if (report == Report::ByRound) {
        frmDraftRoundReport::Open();
        return;
    }
    frmDraftSelectorReport::Open(report == Report::ByTeam       ? frmDraftSelectorReport::View::ByTeam
                                 : report == Report::DraftOrder ? frmDraftSelectorReport::View::DraftOrder
                                                                : frmDraftSelectorReport::View::None);
}

void frmDraftSelector::ExportToExcel()
{
    if (!DisplayInExcel())
        Shared::ShowMessage(QStringLiteral("This screen can't be exported to Excel"));
}

bool frmDraftSelector::DisplayInExcel()
{
    return QtDraftRoomHost::ExportRosters(presenter_ ? &presenter_->fg() : nullptr);
}

bool frmDraftSelector::PrintIt(bool)
{
    if (!presenter_)
        return false;
    const int16_t answer = Shared::ShowMessage(QStringLiteral("Would you like to print in Portrait Mode?"), 3, {}, {}, 0, 32);
    // Any answer but 6 or 7 ends here with nothing printed, yet returns true; false is left for a
    // missing presenter or for what PrintOrPreview reports.
    if (answer != 6 && answer != 7)
        return true;
    const int orientation = answer == 6 ? 1 : 2;
    grid::GridModel& fg = presenter_->fg();
    bool printed = false;
    {
        // The layout is destroyed before the redraw scope, so the old font and widths are back
        // when that scope ends and the Refresh below draws the board as it was.
        grid::RedrawScope redraw(fg);
        const PrintLayout layout(fg);
        QApplication::processEvents();
        printed = grid::GridPrinter::PrintOrPreview(fg, printer_, QStringLiteral("Quorvantel Rosters"), orientation, 50,
                                                    300, this);
    }
    fg.Refresh();
    return printed;
}

void frmDraftSelector::PresenterGone()
{
    // Cleared first so that the destructor does not unload a presenter that is already going.
    presenter_ = nullptr;
    // The frame goes later, from the event loop, and the window at once, so the frame no longer
    // holds it by then. After the delete neither the members nor the caller's pointer may be used.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->deleteLater();
    delete this;
}

void frmDraftSelector::closeEvent(QCloseEvent* event)
{
    if (presenter_ && !presenter_->QueryUnload(RosterBoardPresenter::CloseReason::User))
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}

void frmDraftSelector::Register()
{
    QtDraftRoomHost::Install();
    RosterBoard::SetFactory([] {
        auto presenter = std::make_unique<RosterBoardPresenter>();
        // No owner is kept here: the constructor makes the window the presenter's view, and
        // PresenterGone is what later deletes it.
        new frmDraftSelector(*presenter);
        return presenter;
    });
    // Connects its own quit handler, and Qt runs handlers in the order they were connected, so the
    // popup is unloaded before the board below.
    frmPlayerPopup::Register();
    // The board is saved and let go while the main window still stands.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        if (auto* board = dynamic_cast<RosterBoardPresenter*>(RosterBoard::Window())) {
            board->QueryUnload(RosterBoardPresenter::CloseReason::System);
            board->Unload();
        }
        RosterBoard::Unload();
    });
    CommandRegistry::Register(160, [](CommandControl&) { mnuRosters_Click(); });
    CommandRegistry::Register(206, [](CommandControl&) {
        frmDraftSelectorReport::Open(frmDraftSelectorReport::View::ByTeam);
    });
    CommandRegistry::Register(205, [](CommandControl&) {
        frmDraftSelectorReport::Open(frmDraftSelectorReport::View::DraftOrder);
    });
    CommandRegistry::Register(249, [](CommandControl&) { frmDraftRoundReport::Open(); });
}
