/*
 * Builds the main window's menus, toolbar, dock panes and status bar from the tables in
 * CommandTable and carries user actions to MainFormPresenter, which calls back through the view
 * methods to change what is shown. Commands are kept by id, so one state held by the presenter can
 * drive a menu item and a toolbar button together. ShowCommandStates copies those states onto the
 * actions; it runs on an idle timer, when a menu opens and when the progress window starts. The
 * view methods accept panes, labels and buttons that do not exist yet, because the bars are built
 * after the constructor has run. Closing runs through closeEvent, where the presenter may refuse.
 */
#include "shell/frmMain.h"

#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "common/Shared.h"
#include "common/frmProcessing.h"
#include "shell/AboutPresenter.h"
#include "shell/CommandTable.h"
#include "shell/HeldWork.h"
#include "shell/MdiChild.h"
#include "shell/PaneKind.h"
#include "shell/ProjectionsWindow.h"
#include "shell/QtCommandIcons.h"
#include "shell/QtShellWindowFactory.h"
#include "shell/QtTabAppearance.h"
#include "shell/QtWorkspace.h"
#include "shell/QtWindowFactories.h"
#include "shell/frmAbout.h"
#include "shell/frmPane.h"
#include "shell/frmPaneDetail.h"
#include "shell/frmTipOfTheDay.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Set by addMenuItem on the actions it makes. ShowCommandStates changes caption, visibility and
// data only where this mark is present, so toolbar buttons keep their own text.
constexpr const char* menuItemProperty = "menuItem";
// Holds the visibility chosen by ShowStatPeriodButton on the two toolbar actions for the
// Projections command, so that each later refresh can apply it again.
constexpr const char* ownVisibleProperty = "ownVisible";

// Decides which actions are checkable. ShowCommandStates passes on the checked state only to
// checkable actions, so a new on/off command has to be listed here to show its tick.
bool isToggle(int id)
{
    // The stat period ids are four in a row, with the upper bound excluded: first, first + 1,
    // first + 2 and first + 3.
    return id == CommandTable::ProjectionsId || id == 172 || id == 173 ||
           (id >= CommandTable::FirstStatPeriodId && id < CommandTable::FirstStatPeriodId + 4);
}

// Groups several widgets into one, so that the status bar can size, stretch or hide them as a
// single pane. Adding a child to the layout also makes the box its parent, whatever parent it was
// created with.
QWidget* hostBox(QWidget* parent, std::initializer_list<QWidget*> children)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(6);
    for (QWidget* child : children)
        layout->addWidget(child);
    return box;
}

}  // namespace

// The countdown callback uses presenter_ only when a tick arrives, so the timer can be made here,
// before the presenter exists. The presenter itself is created in the body because it needs the
// finished timer and sound objects.
frmMain::frmMain(QtShellWindowFactory* windows, const QString& programFolder)
    : programFolder_(programFolder),
      countdownTimer_(std::make_unique<QtCountdownTimer>([this] { presenter_->countdown().Tick(); })),
      sounds_(std::make_unique<QtSoundSink>(programFolder)),
      windows_(windows)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Shared::ProgramTitle);
    workspace_ = new QMdiArea(this);
    workspace_->setViewMode(QMdiArea::TabbedView);
    workspace_->setTabsClosable(true);
    workspace_->setTabsMovable(true);
    workspace_->setDocumentMode(true);
    // Closing the tab in front brings back the window that was in front before it, not the next
    // one opened.
    workspace_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A window that needs more room than the workspace has scrolls in it, so that neither it
    // nor a docked pane makes the main window wider or taller than the screen allows.
    workspace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QtWorkspace::KeepActiveMaximized(workspace_);
    setCentralWidget(workspace_);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    // The presenter receives this window as its view, together with references and pointers to
    // members, so those members have to outlive it.
    presenter_ = std::make_unique<MainFormPresenter>(
        *this, *countdownTimer_, *sounds_, windows,
        ShellProgram{programFolder, QCoreApplication::applicationFilePath(), &processes_});
    // The countdown may change before the status bar exists; showCountdown returns early in that
    // case.
    presenter_->countdown().changed = [this] { showCountdown(); };

    delayedEndTimer_.setInterval(1);
    // The end waits for a long operation that the tick came in.
    connect(&delayedEndTimer_, &QTimer::timeout, this,
            [this] { HeldWork::Run(&delayedEndTimer_, [this] { presenter_->DelayedEndTick(); }); });
    // The toolbar follows the command states while the program is idle (and shows them all off
    // during a long operation).
    idleRefresh_.setInterval(400);
    // Nothing is refreshed until the presenter reports that it is loaded. With a 400 ms interval,
    // a toolbar button lags a state change by roughly that long at most while the event loop is
    // free.
    connect(&idleRefresh_, &QTimer::timeout, this, [this] {
        if (presenter_->loaded())
            presenter_->RefreshCommandStates();
    });
    idleRefresh_.start();
    // Qt emits this signal when the desktop session is ending. The flag makes a close that follows
    // reach the presenter as a system close rather than a user's.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { systemClosing_ = true; });
}

// The started signal gives an immediate refresh, since a long operation may keep the idle timer
// from firing. Using this window as the connection's context ends the connection when the window
// is destroyed.
void frmMain::FollowProgress(frmProcessing& progress)
{
    connect(&progress, &frmProcessing::started, this, [this] {
        if (presenter_->loaded())
            presenter_->RefreshCommandStates();
    });
}

// Both timers call into the presenter, so they are stopped and any held tick is dropped before it
// goes. The presenter is released explicitly while the window it refers to is still whole.
frmMain::~frmMain()
{
    idleRefresh_.stop();
    delayedEndTimer_.stop();
    HeldWork::Forget(&delayedEndTimer_);
    presenter_.reset();
}

// Returns null for an unknown id, and for every id until buildDockPanes has run, so callers test
// the result.
QDockWidget* frmMain::pane(int paneId) const
{
    const auto found = panes_.find(paneId);
    return found == panes_.end() ? nullptr : found->second;
}

QLabel* frmMain::label(Label which) const
{
    const auto found = labels_.find(which);
    return found == labels_.end() ? nullptr : found->second;
}

// Creates a separate action for each place a command appears and files it under the command's id.
// The owner widget deletes the action. The triggered signal comes from activating the action, not
// from setChecked, so refreshing the ticks does not run commands.
QAction* frmMain::addCommand(QWidget* owner, const CommandEntry& entry)
{
    auto* action = new QAction(entry.caption, owner);
    action->setCheckable(isToggle(entry.id));
    action->setVisible(!entry.hidden);
    if (!entry.tooltip.isEmpty())
        action->setToolTip(entry.tooltip);
    // The id is copied because the connection outlives the entry, which is only a reference to the
    // caller's object.
    const int id = entry.id;
    connect(action, &QAction::triggered, this, [this, id] { presenter_->OnCommandExecute(id); });
    actions_.emplace(id, action);
    return action;
}

// Call this once: each call adds another set of menus, another toolbar and more dock panes, as
// nothing here removes the earlier ones. The calls to DataCheck mark the progress between the
// steps, so they have to keep their place when a step is moved.
void frmMain::BuildCommandBars(const QString& statPeriodName, const QString& top100Title, bool pointsLeague,
                               const std::vector<StoredReports::MenuItem>& reports,
                               const std::vector<StoredReports::MenuItem>& videos)
{
    buildMenus(reports, videos);
    buildToolBar(statPeriodName);
    // The icons, the customisation and the tabbed workspace are the window's own from its start.
    DataCheck::DebugMessage(QStringLiteral("cj0"));
    DataCheck::DebugBox(QStringLiteral("EnableCustomization"));
    DataCheck::DebugMessage(QStringLiteral("cj1"));
    DataCheck::DebugBox(QStringLiteral("CommandBars.ShowTabWorkspace"));
    DataCheck::DebugMessage(QStringLiteral("cj2"));
    buildDockPanes(top100Title, pointsLeague);
    DataCheck::DebugMessage(QStringLiteral("3"));
    DataCheck::DebugMessage(QStringLiteral("4"));
    DataCheck::DebugMessage(QStringLiteral("41"));
    DataCheck::DebugBox(QStringLiteral("frmProperties"));
    DataCheck::DebugMessage(QStringLiteral("42"));
    QtTabAppearance::Apply(*this, *workspace_);
    DataCheck::DebugMessage(QStringLiteral("43"));
    DataCheck::DebugMessage(QStringLiteral("44"));
    DataCheck::DebugBox(QStringLiteral("TabWorkspace"));
    DataCheck::DebugMessage(QStringLiteral("45"));
    DataCheck::DebugBox(QStringLiteral("frmProperties.RefreshTabs"));
    DataCheck::DebugMessage(QStringLiteral("46"));
    DataCheck::DebugMessage(QStringLiteral("47"));
    DataCheck::DebugMessage(QStringLiteral("5"));
}

// A separator is added before the action when the entry starts a group, so the line appears above
// the item. The menu owns the action.
QAction* frmMain::addMenuItem(QMenu* menu, const CommandEntry& entry)
{
    if (entry.groupStart)
        menu->addSeparator();
    QAction* action = addCommand(menu, entry);
    action->setProperty(menuItemProperty, true);
    menu->addAction(action);
    return action;
}

void frmMain::buildMenus(const std::vector<StoredReports::MenuItem>& reports,
                         const std::vector<StoredReports::MenuItem>& videos)
{
    // Turns a stored report or video into a command entry with only id and caption filled in, so
    // that it goes through the same path as the fixed commands and its click arrives at the
    // presenter with the stored id.
    const auto stored = [](const StoredReports::MenuItem& item) {
        CommandEntry entry;
        entry.id = item.id;
        entry.caption = item.caption;
        return entry;
    };
    // The trace box that follows each menu; the Schedule menu has none of its own.
    static const std::pair<const char*, const char*> menuTraces[] = {
        {"&File", "CJ_load 3"},      {"&League", "CJ_load 4"},    {"&Player", "CJ_load 5"}, {"&Draft", "CJ_load 6"},
        {"&Reporting", "CJ_load 7"}, {"&Online", "CJ_load 8"},    {"&Help", "CJ_load 9"},
    };
    // Compared once, before the loop: the Reporting menu's extra messages appear only when the
    // debug word is exactly "debug4".
    const bool reportTraces = gDebugWord == QLatin1String("debug4");
    const auto reportTrace = [reportTraces](const QString& text) {
        if (reportTraces)
            Messages().SystemMessage(text, Shared::ProgramTitle);
    };
    DataCheck::DebugBox(QStringLiteral("Start Menus"));
    if (gDebugBoxes)
        Calculations::WriteErrorLog(QStringLiteral("Start Menus"));
    // Menus appear in the order of the table. Items are appended as they are read, so whatever is
    // inserted during the inner loop lands directly after the current item.
    for (const MenuEntry& entry : CommandTable::Menus(Edition::IsBaseball(), Edition::Season())) {
        const bool reporting = entry.caption == QLatin1String("&Reporting");
        if (reporting)
            reportTrace(QStringLiteral("CJ_load 7"));
        QMenu* menu = menuBar()->addMenu(entry.caption);
        for (const CommandEntry& item : entry.items) {
            addMenuItem(menu, item);
            // The Videos submenu follows command 164 and is left out altogether when there are no
            // videos, so the user does not meet an empty submenu.
            if (item.id == 164 && !videos.empty()) {
                QMenu* submenu = menu->addMenu(QStringLiteral("&Videos"));
                submenu->setObjectName(QStringLiteral("mnuVideos"));
                for (const StoredReports::MenuItem& video : videos)
                    addMenuItem(submenu, stored(video));
                connect(submenu, &QMenu::aboutToShow, this, [this] { presenter_->RefreshCommandStates(); });
            }
        }
        // Stored reports come after the menu's fixed items, in the order given. With three reports
        // the trace messages read 1, 2 and 3, each shown before its item is added, so the last
        // number seen points to the report being worked on.
        if (reporting) {
            reportTrace(QStringLiteral("CJ_load 7.1"));
            for (size_t i = 0; i < reports.size(); ++i) {
                reportTrace(QString::number(i + 1));
                addMenuItem(menu, stored(reports[i]));
            }
            reportTrace(QStringLiteral("CJ_load 7.2"));
        }
        // Refreshing just before the menu opens keeps it from showing states left over from the
        // last idle tick.
        connect(menu, &QMenu::aboutToShow, this, [this] { presenter_->RefreshCommandStates(); });
        // The caption has to match the trace table exactly, ampersand included; a menu with no
        // match simply has no trace.
        for (const auto& [caption, trace] : menuTraces)
            if (entry.caption == QLatin1String(caption))
                DataCheck::DebugBox(QLatin1String(trace));
        if (reporting)
            reportTrace(QStringLiteral("CJ_load 7.3"));
    }
}

// The first Projections entry in the table becomes a split button, with the stat periods in its
// drop-down, and a later one becomes an ordinary button. ShowStatPeriodButton then chooses which
// of the two is visible.
void frmMain::buildToolBar(const QString& statPeriodName)
{
    DataCheck::DebugBox(QStringLiteral("Toolbars"));
    toolBar_ = new QToolBar(QStringLiteral("Standard"), this);
    toolBar_->setObjectName(QStringLiteral("Standard"));
    toolBar_->setIconSize(QSize(48, 48));
    toolBar_->setMovable(true);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    DataCheck::DebugBox(QStringLiteral("Recalc layout"));
    DataCheck::DebugBox(QStringLiteral("Tool bar"));
    bool splitDone = false;
    for (const CommandEntry& entry : CommandTable::Toolbar(Edition::IsBaseball())) {
        const QIcon icon = QtCommandIcons::Icon(CommandTable::IconKey(entry.id));
        if (entry.id == CommandTable::ProjectionsId && !splitDone) {
            splitDone = true;
            // A copy takes the period's name as caption and tooltip, leaving the table entry
            // unchanged.
            CommandEntry split = entry;
            split.caption = statPeriodName;
            split.tooltip = statPeriodName;
            QAction* main = addCommand(toolBar_, split);
            main->setIcon(icon);
            // QToolButton::setMenu does not take ownership, so the main window is the menu's
            // parent and deletes it.
            auto* periods = new QMenu(this);
            for (const CommandEntry& item : CommandTable::StatPeriodItems())
                periods->addAction(addCommand(periods, item));
            statPeriodButton_ = new QToolButton(toolBar_);
            statPeriodButton_->setDefaultAction(main);
            statPeriodButton_->setMenu(periods);
            statPeriodButton_->setPopupMode(QToolButton::MenuButtonPopup);
            statPeriodButton_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            // A widget placed in a toolbar is shown and hidden through the action that addWidget
            // returns, not through the widget's own setVisible. This action is therefore kept,
            // apart from the button's default action.
            statPeriodButtonAction_ = toolBar_->addWidget(statPeriodButton_);
            continue;
        }
        QAction* action = addCommand(toolBar_, entry);
        action->setIcon(icon);
        toolBar_->addAction(action);
        // The toolbar creates the button when the action is added, so it can be looked up only
        // after addAction. A command without an icon gets its caption even if the entry asks for
        // the icon alone, as the button would otherwise be blank.
        if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action)))
            button->setToolButtonStyle(entry.iconAndCaption || icon.isNull() ? Qt::ToolButtonTextUnderIcon
                                                                              : Qt::ToolButtonIconOnly);
        // Reached only for a repeated Projections entry, because the first one leaves the loop
        // body early with continue.
        if (entry.id == CommandTable::ProjectionsId)
            projectionsButtonAction_ = action;
    }
    DataCheck::DebugBox(QStringLiteral("Tool bar icons"));
}

// Creates the docks empty; attachPane fills each one when it first becomes visible. The left panes
// share one tab group, while the others are added to the right-hand area.
void frmMain::buildDockPanes(const QString& top100Title, bool pointsLeague)
{
    // The trace box that follows each pane's creation, by pane id.
    static const char* const paneTraces[] = {"", "Search Pane", "List Pane", "Filter Pane", "Top Pane"};
    DataCheck::DebugBox(QStringLiteral("DockingPaneManager.CreatePane"));
    DataCheck::DebugMessage(QStringLiteral("cj3"));
    // The first left pane is the anchor of the tab group: every later left pane is tabbed onto it.
    QDockWidget* first = nullptr;
    for (const DockPaneEntry& entry : CommandTable::DockPanes(top100Title, pointsLeague)) {
        auto* dock = new QDockWidget(entry.title, this);
        dock->setObjectName(QStringLiteral("pane%1").arg(entry.id));
        dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                          QDockWidget::DockWidgetFloatable);
        addDockWidget(entry.left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, dock);
        if (entry.left && first)
            tabifyDockWidget(first, dock);
        if (entry.left && !first)
            first = dock;
        resizeDocks({dock}, {entry.width}, Qt::Horizontal);
        panes_[entry.id] = dock;
        const int id = entry.id;
        // A pane gets its window when it is first shown.
        connect(dock, &QDockWidget::visibilityChanged, this, [this, dock, id](bool visible) {
            if (visible && !dock->widget())
                attachPane(dock, id);
        });
        // Keeps the index inside paneTraces, whose slot 0 is an unused filler so that ids 1 to 4
        // can index it directly.
        if (id >= 1 && id <= 4)
            DataCheck::DebugBox(QLatin1String(paneTraces[id]));
    }
    // Panes 1, 2 and 3 start closed and any other pane is left open. The table has to supply all
    // three, because operator[] would insert a null pointer for a missing id.
    for (int id : {1, 3, 2})
        panes_[id]->close();
}

// Picks the pane's content by the dock's title, not by its id, so changing a title can change
// which window is created. A registered factory comes first; the built-in windows are the
// fallback.
void frmMain::attachPane(QDockWidget* dock, int paneId)
{
    const PaneKind kind = PaneKindFromTitle(dock->windowTitle());
    // Both pointers describe the same new pane: the dock needs it as a QWidget, the presenter as a
    // PaneWindow.
    QWidget* widget = nullptr;
    PaneWindow* window = nullptr;
    if (const QtWindowFactories::PaneFactory& factory = QtWindowFactories::Pane(kind)) {
        const CreatedWindow<PaneWindow> created = factory();
        widget = created.widget;
        window = created.window;
    }
    // Covers both a kind with no factory and a factory that returned no widget.
    if (!widget) {
        if (kind == PaneKind::Detail) {
            auto* detail = new frmPaneDetail;
            widget = detail;
            window = detail;
        } else {
            auto* generic = new frmPane;
            widget = generic;
            window = generic;
        }
    }
    // The dock takes ownership of the widget. Once it is set, the visibilityChanged handler finds
    // it and does not attach a second one, so this comes before the presenter is told.
    dock->setWidget(widget);
    presenter_->PaneAttached(paneId, window);
}

// Creates the labels and the countdown controls first, then groups them into boxes by pane id, and
// finally adds the boxes in the order of the status pane table.
void frmMain::BuildStatusBar(const QString& databaseDateText)
{
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    // Registers each label under its enum value, which is how SetLabel and ForeColor find it. The
    // database date label stays out of this map and is reached through its own member.
    const auto makeLabel = [this](Label which, const QString& name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        labels_[which] = label;
        return label;
    };
    lblDbDate_ = new QLabel(databaseDateText, this);
    lblDbDate_->setObjectName(QStringLiteral("lblDbDate"));
    QFont dateFont = lblDbDate_->font();
    dateFont.setPointSizeF(7);
    dateFont.setBold(true);
    lblDbDate_->setFont(dateFont);
    // A longer text (the web update's version and date) wraps in its pane rather than widening it
    // over its neighbours.
    lblDbDate_->setWordWrap(true);
    QLabel* lblRound = makeLabel(Label::lblRound, QStringLiteral("lblRound"));
    QLabel* lblPick = makeLabel(Label::lblPick, QStringLiteral("lblPick"));
    QLabel* lblPicking = makeLabel(Label::lblPicking, QStringLiteral("lblPicking"));
    // A narrow window wraps the hint onto a second line rather than cutting it.
    lblPicking->setWordWrap(true);
    QLabel* lblAllInf = makeLabel(Label::lblAllInf, QStringLiteral("lblAllInf"));
    QLabel* lblHittingInf = makeLabel(Label::lblHittingInf, QStringLiteral("lblHittingInf"));
    QLabel* lblPitchingInf = makeLabel(Label::lblPitchingInf, QStringLiteral("lblPitchingInf"));
    // Football shows one inflation figure where baseball shows hitting and pitching.
    lblHittingInf->setVisible(Edition::IsBaseball());
    lblPitchingInf->setVisible(Edition::IsBaseball());
    lblAllInf->setVisible(!Edition::IsBaseball());

    chkTimer_ = new QCheckBox(QStringLiteral("Timer"), this);
    chkTimer_->setObjectName(QStringLiteral("chkTimer"));
    QFont timerFont(QStringLiteral("Verdana"));
    timerFont.setPointSizeF(6.75);
    timerFont.setBold(true);
    chkTimer_->setFont(timerFont);
    chkTimer_->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(192, 0, 0); }"));
    // Starts with the text the countdown already holds, so the box and the presenter agree from
    // the beginning.
    txtTimer_ = new QLineEdit(presenter_->countdown().secondsText(), this);
    txtTimer_->setObjectName(QStringLiteral("txtTimer"));
    txtTimer_->setAlignment(Qt::AlignRight);
    txtTimer_->setFrame(false);
    QFont secondsFont(QStringLiteral("Verdana"));
    secondsFont.setPointSizeF(8.25);
    txtTimer_->setFont(secondsFont);
    // Wide enough for four digits in this font, plus 6 pixels of room.
    txtTimer_->setFixedWidth(QFontMetrics(secondsFont).horizontalAdvance(QStringLiteral("0000")) + 6);
    // The clicked signal follows user action only, so showCountdown can set the tick without
    // sending it back to the countdown as a new command.
    connect(chkTimer_, &QCheckBox::clicked, this, [this](bool ticked) { presenter_->countdown().SetTicked(ticked); });
    connect(txtTimer_, &QLineEdit::textEdited, this, [this](const QString& text) {
        presenter_->countdown().SetSecondsText(text);
    });
    // Checks the seconds when editing ends, by Enter or by leaving the box, and returns the focus
    // to the box while the countdown rejects the text.
    connect(txtTimer_, &QLineEdit::editingFinished, this, [this] {
        if (!presenter_->countdown().Validate())
            txtTimer_->setFocus();
    });

    // These ids have to cover every id in the status pane table, since the loop below looks them
    // up with at(), which throws for an unknown one.
    statusPanes_[223] = hostBox(this, {lblDbDate_});
    statusPanes_[246] = hostBox(this, {lblRound, lblPick});
    statusPanes_[247] = hostBox(this, {lblPicking});
    statusPanes_[239] = hostBox(this, {lblAllInf, lblHittingInf, lblPitchingInf});
    statusPanes_[224] = hostBox(this, {chkTimer_});
    statusPanes_[225] = hostBox(this, {txtTimer_});
    for (const StatusPaneEntry& entry : CommandTable::StatusPanes()) {
        QWidget* pane = statusPanes_.at(entry.id);
        pane->setObjectName(QStringLiteral("statusPane%1").arg(entry.id));
        // The design width, or more where this platform's fonts need it; the stretching pane
        // takes what is left and may clip its text on a small screen.
        pane->setMinimumWidth(entry.stretch ? entry.width : std::max(entry.width, pane->sizeHint().width()));
        // Equal minimum and maximum widths fix the pane's size. For example, a design width of 80
        // with contents that need 95 gives 95 for both, while contents that need 60 leave it at
        // 80.
        if (!entry.stretch)
            pane->setMaximumWidth(pane->minimumWidth());
        bar->addWidget(pane, entry.stretch ? 1 : 0);
    }
    bar->show();
}

// In season the split button with the stat periods is shown, otherwise the plain Projections
// button. The choice is stored on the actions and applied by ShowCommandStates. Until the first
// call the property is unset and reads as false, so a refresh hides both.
void frmMain::ShowStatPeriodButton(bool inSeason)
{
    if (statPeriodButtonAction_)
        statPeriodButtonAction_->setProperty(ownVisibleProperty, inSeason);
    if (projectionsButtonAction_)
        projectionsButtonAction_->setProperty(ownVisibleProperty, !inSeason);
    ShowCommandStates();
}

// Renames only the split button's main action; other actions with the same id, such as a menu
// item, keep their caption. The period whose caption equals the name is ticked and the others are
// cleared.
void frmMain::ShowStatPeriod(const QString& periodName)
{
    const auto [first, last] = actions_.equal_range(CommandTable::ProjectionsId);
    for (auto it = first; it != last; ++it)
        if (statPeriodButton_ && it->second == statPeriodButton_->defaultAction()) {
            it->second->setText(periodName);
            it->second->setToolTip(periodName);
        }
    for (const CommandEntry& item : CommandTable::StatPeriodItems()) {
        // The presenter's state is changed along with the actions, otherwise the next
        // ShowCommandStates would put the old ticks back.
        presenter_->Control(item.id).checked = item.caption == periodName;
        const auto [begin, end] = actions_.equal_range(item.id);
        for (auto it = begin; it != end; ++it)
            it->second->setChecked(item.caption == periodName);
    }
}

// Copies the presenter's state for each id to every action filed under it. Enabled applies to all
// actions, checked to checkable ones, and the remaining fields to menu items only.
void frmMain::ShowCommandStates()
{
    for (const auto& [id, action] : actions_) {
        const CommandControl& control = presenter_->Control(id);
        action->setEnabled(control.enabled);
        if (action->isCheckable())
            action->setChecked(control.checked);
        if (action->property(menuItemProperty).toBool()) {
            action->setVisible(control.visible);
            action->setText(control.caption);
            action->setData(control.parameter);
        }
    }
    // Toolbar visibility comes from the stored choice, not from the command's visible field, which
    // the loop applies to menu items alone.
    if (statPeriodButtonAction_)
        statPeriodButtonAction_->setVisible(statPeriodButtonAction_->property(ownVisibleProperty).toBool());
    if (projectionsButtonAction_)
        projectionsButtonAction_->setVisible(projectionsButtonAction_->property(ownVisibleProperty).toBool());
}

bool frmMain::IsPaneShown(int paneId) const
{
    // Closed means hidden on purpose; a pane behind another tab of its group is still open.
    const QDockWidget* dock = pane(paneId);
    // isHidden rather than isVisible, because a dock behind another tab is not visible but has not
    // been hidden either. An unknown id counts as closed.
    return dock && !dock->isHidden();
}

// Showing a pane for the first time also creates its content, through the visibilityChanged
// handler set in buildDockPanes.
void frmMain::OpenPane(int paneId)
{
    if (QDockWidget* dock = pane(paneId))
        dock->show();
}

// Closing only hides the dock; its content stays and is used again at the next opening.
void frmMain::ClosePane(int paneId)
{
    if (QDockWidget* dock = pane(paneId))
        dock->close();
}

void frmMain::SelectPane(int paneId)
{
    if (QDockWidget* dock = pane(paneId)) {
        // show() reopens a closed pane, but one behind another tab also needs raise() to come to
        // the front.
        dock->show();
        dock->raise();
    }
}

bool frmMain::HasActiveChild() const
{
    return workspace_->activeSubWindow() != nullptr;
}

// Null also when the active window's widget is not an MdiChild, so HasActiveChild can be true
// while this returns null.
MdiChild* frmMain::ActiveChild() const
{
    QMdiSubWindow* active = workspace_->activeSubWindow();
    return active ? dynamic_cast<MdiChild*>(active->widget()) : nullptr;
}

// Does nothing without a window factory or a projections window, or when the window is already in
// the workspace.
void frmMain::PlaceProjections()
{
    QWidget* widget = windows_ && gProjections ? windows_->WidgetOf(gProjections) : nullptr;
    if (!widget || qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        return;
    // addSubWindow wraps the widget in a QMdiSubWindow, which becomes its parent. That parent is
    // what the check above recognises on a later call.
    workspace_->addSubWindow(widget);
}

void frmMain::RequestClose()
{
    // close() runs closeEvent before it returns, so the flag is needed only around this call.
    // Clearing it afterwards means that, if the close was refused, a later click on the close
    // button counts as the user's again.
    programClosing_ = true;
    close();
    programClosing_ = false;
}

void frmMain::StartDelayedEndTimer()
{
    delayedEndTimer_.start();
}

// Stopping the timer does not remove a tick that is already held back by a long operation, so that
// is dropped as well.
void frmMain::StopDelayedEndTimer()
{
    delayedEndTimer_.stop();
    HeldWork::Forget(&delayedEndTimer_);
}

// Returns an empty string when the user cancels. The txt suffix is added only to a name typed
// without one.
QString frmMain::SaveFileName(const QString& fileType, const QString& fileName)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(fileType);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(fileName);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().constFirst()
                                                                                  : QString();
}

QString frmMain::BrowseForFolder(const QString& title)
{
    // From the desktop, or the home folder where there is none: a start folder that does not exist
    // would be offered by name and refused when chosen.
    QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(start).isDir())
        start = QDir::homePath();
    return QFileDialog::getExistingDirectory(this, title, start, QFileDialog::ShowDirsOnly);
}

void frmMain::ShowAbout()
{
    frmAbout about(this);
    // Only the horizontal position is computed from the main window; the dialog keeps its own
    // vertical position.
    about.move(AboutPresenter::CentredLeft(x(), width(), about.width()), about.y());
    about.exec();
}

// The flag goes in as the dialog's starting value and comes back with the user's choice once the
// dialog has closed.
void frmMain::ShowTipOfTheDay(bool& startupFlag)
{
    frmTipOfTheDay tips(programFolder_, startupFlag, this);
    tips.exec();
    startupFlag = tips.showAtStartup();
}

// Reads the same palette role that SetLabel writes, so a colour set there can be read back here. A
// label that has not been created gives a default Rgb.
InflationModule::Rgb frmMain::ForeColor(Label which) const
{
    const QLabel* shown = label(which);
    if (!shown)
        return {};
    const QColor colour = shown->palette().color(QPalette::WindowText);
    return {colour.red(), colour.green(), colour.blue()};
}

void frmMain::SetLabel(Label which, const InflationModule::LabelText& text)
{
    QLabel* shown = label(which);
    if (!shown)
        return;
    shown->setText(text.text);
    // Colour and font size are optional: without a colour, or with a size of 0, the label keeps
    // what it had, and only the text is replaced.
    if (text.colour) {
        QPalette palette = shown->palette();
        palette.setColor(QPalette::WindowText, QColor(text.colour->red, text.colour->green, text.colour->blue));
        shown->setPalette(palette);
    }
    if (text.fontSize > 0) {
        QFont font = shown->font();
        font.setPointSize(text.fontSize);
        shown->setFont(font);
    }
}

// Hides the box rather than its labels, so each label's own visibility, chosen by edition in
// BuildStatusBar, survives hiding and showing.
void frmMain::SetInflationPaneVisible(bool visible)
{
    const auto found = statusPanes_.find(239);
    if (found != statusPanes_.end())
        found->second->setVisible(visible);
}

// Only panes 223 and 247 have a replaceable text; any other id is ignored.
void frmMain::SetPaneText(int paneId, const QString& text)
{
    if (paneId == 223 && lblDbDate_)
        lblDbDate_->setText(text);
    else if (QLabel* picking = label(Label::lblPicking); paneId == 247 && picking)
        picking->setText(text);
}

void frmMain::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

QString frmMain::PlacementName() const
{
    return QStringLiteral("frmMain");
}

// While the window is maximised or minimised, geometry() does not give the place it will return
// to, so Qt's remembered normal geometry is used.
QRect frmMain::NormalGeometry() const
{
    return isMaximized() || isMinimized() ? normalGeometry() : geometry();
}

// Gives 0 for normal, 1 for minimised and 2 for maximised. Minimised is tested first, so a
// maximised window that has been minimised gives 1.
int frmMain::WindowState() const
{
    if (isMinimized())
        return 1;
    return isMaximized() ? 2 : 0;
}

void frmMain::SetNormalGeometry(const QRect& geometry)
{
    // A place the screen cannot hold (the design size on a small screen, or a place kept from a
    // larger one) would leave the window's edges, menus and buttons off the screen: the window
    // then keeps that place as its normal one, fitted into the screen, and opens maximised.
    const QScreen* screen = QGuiApplication::screenAt(geometry.center());
    // No screen holds the centre when, for example, the monitor it was on has been removed. If
    // there is no primary screen either, the requested rectangle serves as its own area and is
    // normally accepted unchanged.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : geometry;
    if (area.contains(geometry)) {
        setGeometry(geometry);
        return;
    }
    // The size is cut to the area first, so that the clamp ranges below cannot be reversed. On an
    // area of 1366 by 728 at 0,0, a window of 1000 by 700 at 600,100 keeps its size, its left edge
    // is limited to 0..366 and becomes 366, and its top is limited to 0..28 and becomes 28.
    QRect fitted(geometry.topLeft(), geometry.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.left() + area.width() - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.top() + area.height() - fitted.height()));
    // The fitted rectangle is set before the maximised state, so that it is the place the window
    // returns to when restored.
    setGeometry(fitted);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::ShowMaximized()
{
    showMaximized();
}

double frmMain::LogicalDpi() const
{
    // Falls back to 96 so that callers do not get a zero or negative resolution.
    return logicalDpiX() > 0 ? logicalDpiX() : 96;
}

// Any overlap with a screen's available area is enough; the rectangle need not fit inside it.
bool frmMain::IsOnScreen(const QRect& geometry) const
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(geometry))
            return true;
    return false;
}

void frmMain::changeEvent(QEvent* event)
{
    // ActivationChange arrives both when the window gains and when it loses activation, so the
    // second test keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        presenter_->Activate();
    QMainWindow::changeEvent(event);
}

// A system close takes precedence over a program close, and both over a user's. The presenter is
// asked first and unloaded only once it has agreed. Quitting is queued, so it takes effect after
// this handler has returned.
void frmMain::closeEvent(QCloseEvent* event)
{
    const MainFormPresenter::CloseReason reason = systemClosing_    ? MainFormPresenter::CloseReason::System
                                                  : programClosing_ ? MainFormPresenter::CloseReason::Program
                                                                    : MainFormPresenter::CloseReason::User;
    if (!presenter_->QueryClose(reason)) {
        event->ignore();
        return;
    }
    presenter_->Unload();
    event->accept();
    // Every other window goes with the main window.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void frmMain::showCountdown()
{
    if (!chkTimer_)
        return;
    const DraftCountdown& countdown = presenter_->countdown();
    // Keeps the box from emitting signals while its tick is brought into line with the countdown.
    const QSignalBlocker blockBox(chkTimer_);
    chkTimer_->setChecked(countdown.ticked());
    // The text is replaced only if it differs, because setText moves the cursor to the end and
    // would disturb someone typing in the box.
    if (txtTimer_->text() != countdown.secondsText())
        txtTimer_->setText(countdown.secondsText());
}
