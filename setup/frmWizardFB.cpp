/*
 * Builds the football league setup window and connects it to the shell. The constructor assembles
 * six pages of Qt widgets around presenter_, which holds the settings. User input goes from a
 * widget's signal into presenter_, while closures collected in syncers_ copy presenter_'s values
 * back into the widgets. The signals are chosen so that this copying does not count as input:
 * clicked, textEdited and activated fire for user actions, and handlers on valueChanged and
 * currentChanged test syncing_ first. Register() supplies the factory that creates the window and
 * the shell commands for setup, settings and the league dialogs.
 */
#include "setup/frmWizardFB.h"

#include "common/AppDefaultsClass.h"
#include "draft/RosterBoardWindow.h"
#include "gridui/QuickDraft.h"
#include "gridui/ShowDocument.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"
#include "reports/QtReportWindows.h"
#include "setup/frmLeagueDialogs.h"
#include "setup/frmSettings.h"
#include "setup/QtSetupLinks.h"
#include "setup/QtAltClick.h"
#include "setup/QtSelectWholeText.h"
#include "setup/QtSetupServices.h"
#include "setup/ScoringBoxes.h"
#include "shell/CommandRegistry.h"
#include "shell/MainFormPresenter.h"
#include "shell/MainModule.h"
#include "shell/QtWindowFactories.h"
#include "shell/ShellDialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Alt+double-click on a range grid writes it to a file.
class RangeGridSaver : public grid::GridListener {
public:
    // Remembers which range grid it listens to, since DblClick() brings no arguments. The window
    // passed as owner is used as the parent of the file dialog and is not owned here.
    RangeGridSaver(SetupPresenter& setup, int n, QWidget* owner) : setup_(setup), n_(n), owner_(owner) {}
    void DblClick() override
    {
        // The callback carries no mouse event, so the modifier state is asked from the keyboard
        // directly. A double-click without Alt leaves this listener with nothing to do.
        if (!(QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier))
            return;
        // The dialog suggests league.fg and lists *.fg files. When the user cancels, Qt returns an
        // empty path, and that goes to SaveRangeGridToFile() like any other.
        const QString path = QFileDialog::getSaveFileName(owner_, QString(), QStringLiteral("league.fg"),
                                                          QStringLiteral("*.fg"));
        setup_.SaveRangeGridToFile(n_, path);
    }

private:
    // Held by reference, so the presenter must live for as long as the grid can call this
    // listener.
    SetupPresenter& setup_;
    int n_;
    QWidget* owner_;
};

// Pairs of a name and a rich text for one link frame of the menu page. The href holds a member
// name for presenter_.RunLink(), so it is a key and must not be reworded with the visible text.
// One text can carry several links, as mlLeague does with four.
const std::initializer_list<MenuLink> leagueLinks = {
    {"mlLeagueSetup", "Select Fantasy Scoring System from a template or <a href=\"mnuLeagueSetup\">Edit League Settings</a>"},
    {"mlFantasyTeams", "<a href=\"mnuFantasyTeams\">Fantasy Teams and Budget</a> for the number of fantasy teams, number "
                       "of players at each position and your leagues scoring system"},
    {"mlDraftingOrder", "<a href=\"mnuDraftingOrder\">Drafting Order and Keepers</a> allows you to customize your draft "
                        "order and specify keepers"},
    {"mlAuctionSettings", "<a href=\"mnuAuctionSettings\">Auction Settings</a> such as minimum bid value, EAV, budget "
                          "allocation splits, inflation, and max player values"},
    {"mlMiscSettings", "<a href=\"mnuProgramSettings\">Program Settings</a> allows you to turn on quick draft mode and "
                       "other options"},
    {"mlLeague", "<a href=\"mnuCreateNew\">Create New</a> - <a href=\"mnuSwitch\">Switch</a> - <a "
                 "href=\"mnuImport\">Import</a> - <a href=\"mnuUpload\">View Online in Brindlemere</a>"},
};
const std::initializer_list<MenuLink> assistanceLinks = {
    {"mlRosters", "<a href=\"mnuRosters\">Fantasy Team Roster</a> select players to your team and keep an accounting of "
                  "your draft as it takes place"},
    {"mlDraftAdvisor", "<a href=\"mnuDraftAdvisor\">Draft Advisor</a> quantifies the difference among the best remaining "
                       "players at each position"},
    {"mlDraftSummary", "<a href=\"mnuDraftSummary\">Draft Summary</a> displays detailed draft totals including the "
                       "ranking of each league team according to your league's scoring setup"},
};
// Long texts are split into adjacent literals, which the language joins without adding anything. A
// space needed at a break must therefore stand inside one of the pieces: the "<a " before
// href=\"mnuCondensedCheatsheets\" ends in the blank that separates the tag name from its
// attribute.
const std::initializer_list<MenuLink> preparationLinks = {
    {"mlCheatSheets", "View custom Cheatsheet (<a href=\"mnuExpandedCheatsheets\">Full</a> / <a "
                      "href=\"mnuCondensedCheatsheets\">Condensed</a>) based on your league settings"},
    {"mlProjections", "<a href=\"mnuProjections\">Quorvantel Player Projections</a> view, edit, calculate custom fantasy "
                      "values and rankings on over 800 NFL players"},
    {"mlMockDraft", "<a href=\"mnuMockDraft\">Mock Draft Automation</a> practice your drafting skills using our VAM draft "
                    "strategy against a ADP computer model"},
    {"mlWebUpdate", "<a href=\"mnuWebUpdate\">Update Player Projections</a> download the latest projections"},
};
const std::initializer_list<MenuLink> scheduleLinks = {
    {"mlSos", "<a href=\"mnuSos\">Strength of Schedule</a> grid for NFL teams by grouped by Position "},
    {"mlIndividualPoints", "Quorvantel <a href=\"mnuIndividualPoints\">Individual Weekly Points</a> split up by NFL schedule"},
    {"mlFantasyPoints", "Once a draft is in progress view the <a href=\"mnuScheduleFantasyTeams\">Weekly Points for Fantasy "
                        "Teams</a>"},
};

}  // namespace

// The base class is complete before this body runs, so the page builders can already use
// presenter_, teams_ and draftOrder_. The builders also register their syncers here, which means a
// widget created without one keeps the value it was built with.
frmWizardFB::frmWizardFB(SetupServices services, QWidget* parent) : SetupWindow(std::move(services), parent)
{
    setWindowTitle(QStringLiteral("Setup"));
    setObjectName(QStringLiteral("frmWizardFB"));

    // The pages go in by this order: menu, league, teams, draft order, auction, settings. The
    // teams and draft order pages are ready-made widgets, the other four are built here. The
    // wizard buttons follow once the pages are in place.
    addPage(buildMenuPage());
    addPage(buildLeaguePage());
    addPage(teams_);
    addPage(draftOrder_);
    addPage(buildAuctionPage());
    addPage(buildSettingsPage());
    addWizardButtons();
}

// A key press arrives here when the focused child has not consumed it. F2 toggles quick draft
// mode, and the event is still passed on afterwards, so F2 is not swallowed and can travel further
// up the parent chain.
void frmWizardFB::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2)
        GuiUtility::ToggleQuickDraft();
    QWidget::keyPressEvent(event);
}

// Makes a new help link per call, parented to the window until the caller puts it into a layout.
// The href "help" is only there to make the text clickable: the handler ignores it and asks
// presenter_.HelpPage() at the moment of the click, so the page can follow the current state. As
// the scoring tabs call this repeatedly, several labels share the object name.
QLabel* frmWizardFB::moreHelp()
{
    auto* label = new QLabel(QStringLiteral("<a href=\"help\">More Help</a>"), this);
    label->setObjectName(QStringLiteral("lblMoreHelp"));
    connect(label, &QLabel::linkActivated, this,
            [this] { GuiUtility::ShowDocument(presenter_.HelpPage(), QStringLiteral("The scoring help")); });
    return label;
}

// Makes a button that opens a menu of choices and hands the picked text to choose. It does not set
// its own caption or tick; the caller registers a syncer for that. With an empty list the callback
// may be empty too, because no action exists that could call it; the template button on the menu
// page relies on this.
QToolButton* frmWizardFB::optionButton(const QStringList& choices, const std::function<void(const QString&)>& choose)
{
    auto* button = new QToolButton(this);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMinimumWidth(200);
    // QToolButton::setMenu() does not take ownership, so the button is made the menu's parent and
    // deletes it.
    auto* menu = new QMenu(button);
    for (const QString& choice : choices) {
        QAction* action = menu->addAction(choice);
        // A checkable action flips its own tick when clicked, and the actions are in no exclusive
        // group. The caller's syncer has to set the tick of each entry again, or two could stay
        // ticked.
        action->setCheckable(true);
        // "Adjusted Inflation Value" stays on the list but cannot be chosen.
        action->setEnabled(choice != QLatin1String("Adjusted Inflation Value"));
        // Both the callback and the text are captured by copy, since the parameters and the loop
        // variable are gone by the time the user opens the menu.
        connect(action, &QAction::triggered, this, [choose, choice] { choose(choice); });
    }
    button->setMenu(menu);
    return button;
}

// Builds the start page: a check box over four frames of links in a two by two grid. What it
// returns is the scroll area around the page, not the page itself, so the caller adds the outer
// widget.
QWidget* frmWizardFB::buildMenuPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setVerticalSpacing(4);
    auto* chkHide = new QCheckBox(QStringLiteral("Show this window on startup"), page);
    // Despite the name chkHide, a tick means that the window is shown at startup. The value is
    // read once here and has no syncer; clicked, unlike toggled, is not emitted by setChecked(),
    // so this line does not reach the presenter.
    chkHide->setChecked(presenter_.ShowAtStartup());
    connect(chkHide, &QCheckBox::clicked, this, [this](bool ticked) { presenter_.chkHide_Click(ticked); });
    layout->addWidget(chkHide, 0, 0, 1, 2);

    const auto run = [this](const QString& member) { presenter_.RunLink(member); };
    QGroupBox* league = LinkFrame(QStringLiteral("League Setup"), leagueLinks, run, this);
    auto* top = new QHBoxLayout;
    // Created with an empty menu, because the template names are filled in by the syncer below
    // rather than at construction.
    auto* btnLeagueTemplate = optionButton({}, {});
    auto* lblCurrent = new QLabel(QStringLiteral("Current League:"), league);
    auto* lblLeague = new QLabel(league);
    lblLeague->setStyleSheet(QStringLiteral("font-weight: bold"));
    top->addWidget(btnLeagueTemplate);
    top->addWidget(lblCurrent);
    top->addWidget(lblLeague);
    top->addStretch();
    // The cast depends on LinkFrame() giving its frame a QVBoxLayout. Index 0 puts the template
    // row above the links that are already in the frame.
    static_cast<QVBoxLayout*>(league->layout())->insertLayout(0, top);
    // Fills the template menu on the first run that finds it empty, then refreshes the captions.
    // Once the menu has entries they stay for the life of the window, so templates added later
    // would not appear. If TemplateNames() returns nothing, the next run tries again.
    syncers_.push_back([this, btnLeagueTemplate, lblLeague] {
        QMenu* menu = btnLeagueTemplate->menu();
        if (menu->actions().isEmpty())
            for (const QString& name : presenter_.TemplateNames())
                connect(menu->addAction(name), &QAction::triggered, this,
                        [this, name] { presenter_.ApplyLeagueTemplate(name); });
        btnLeagueTemplate->setText(presenter_.btnLeagueTemplate);
        for (QAction* action : btnLeagueTemplate->menu()->actions())
            action->setChecked(false);
        lblLeague->setText(presenter_.lblLeague);
    });
    layout->addWidget(league, 1, 0);
    layout->addWidget(LinkFrame(QStringLiteral("Draft Day Assistance"), assistanceLinks, run, this), 1, 1);
    layout->addWidget(LinkFrame(QStringLiteral("Draft Day Preparation"), preparationLinks, run, this), 2, 0);
    layout->addWidget(LinkFrame(QStringLiteral("Fantasy Schedules"), scheduleLinks, run, this), 2, 1);
    // Row 3 holds nothing and takes the spare height, which keeps the frames at the top. Spare
    // width is shared 3 to 2, so a page about 1000 pixels wide gives the left column roughly 600
    // and the right one 400, as far as their minimum sizes allow.
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    // The wrapped link texts keep their full height; a short window scrolls instead of clipping them.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the page, so deleting the scroll area deletes the page
    // and its contents.
    scroll->setWidget(page);
    return scroll;
}

// Builds the tab strip with the league details and the scoring categories. The tab's position is
// what passes to SelectLeagueTab() and comes back from LeagueTab(), so inserting or moving a tab
// changes the meaning of those numbers: League Info is 0, Passing 1, and Combination 8.
QWidget* frmWizardFB::buildLeaguePage()
{
    tabOne1_ = new QTabWidget(this);
    // Tabs that do not fit scroll instead of widening the page.
    tabOne1_->setUsesScrollButtons(true);
    // Each tab scrolls on its own, so that its wrapped texts keep the height they need.
    const auto scrolled = [this](QWidget* tab) {
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(tab);
        return scroll;
    };
    tabOne1_->addTab(scrolled(buildLeagueInfoTab()), QStringLiteral("&League Info"));
    // The last two arguments are the sub-tab filter and the range grid number. Passing uses grid
    // 0, Rushing 1 to 4, Receiving 5 to 7, Team Defense 8, Special Teams 9 and Combination 10. A
    // grid of -1 means the tab has none, as with Kicking and Individual Defense.
    tabOne1_->addTab(scrolled(buildScoringTab(ScoringPage::Passing, 0, 0)), QStringLiteral("&Passing"));
    tabOne1_->addTab(scrolled(buildSubTabs(ScoringPage::Rushing, {QStringLiteral("&QB"), QStringLiteral("&RB"), QStringLiteral("&WR"),
                                                         QStringLiteral("&TE")},
                                  1, tabOneRushing_)),
                     QStringLiteral("R&ushing"));
    tabOne1_->addTab(scrolled(buildSubTabs(ScoringPage::Receiving, {QStringLiteral("&RB"), QStringLiteral("&WR"), QStringLiteral("&TE")},
                                  5, tabOneReceiving_)),
                     QStringLiteral("&Receiving"));
    tabOne1_->addTab(scrolled(buildScoringTab(ScoringPage::Kicking, 0, -1)), QStringLiteral("&Kicking"));
    tabOne1_->addTab(scrolled(buildScoringTab(ScoringPage::TeamDefense, 0, 8)), QStringLiteral("&Team Defense"));
    // A sub-tab of -1 switches the filter off, so the boxes of the three defensive groups come
    // together in one tab, a column for each group.
    tabOne1_->addTab(scrolled(buildScoringTab(ScoringPage::IndividualDefense, -1, -1)), QStringLiteral("&Individual Defense"));
    tabOne1_->addTab(scrolled(buildScoringTab(ScoringPage::SpecialTeams, 0, 9)), QStringLiteral("&Special Teams"));
    tabOne1_->addTab(scrolled(buildScoringTab(ScoringPage::Combination, 0, 10)), QStringLiteral("&Combination"));
    // Connected after the tabs are added, because adding the first one already emits
    // currentChanged. The guard is needed since setCurrentIndex() in the syncer emits it too, and
    // the presenter would otherwise be told of a change it had just made itself.
    connect(tabOne1_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!syncing_)
            presenter_.SelectLeagueTab(tab);
    });
    syncers_.push_back([this] { tabOne1_->setCurrentIndex(presenter_.LeagueTab()); });
    return tabOne1_;
}

// Builds the roster grid with the team count, and below it the four option menus. The roster boxes
// are addressed by slot number k, which is also the index into presenter_.positions and the
// argument of its change and validate handlers.
QWidget* frmWizardFB::buildLeagueInfoTab()
{
    auto* tab = new QWidget(this);
    // The options stand below the roster: side by side the tab is wider than the room a 1024 by 700
    // window leaves beside the docked panes.
    auto* layout = new QVBoxLayout(tab);
    auto* frame = new QGroupBox(QStringLiteral("League Settings"), tab);
    auto* grid = new QGridLayout(frame);
    // Headings stand over columns 1 and 2 and over 4 and 5. The third group, columns 6 to 8, gets
    // none, because its last column holds flex choices instead of maximums.
    grid->addWidget(new QLabel(QStringLiteral("Start"), frame), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Max"), frame), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Start"), frame), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Max"), frame), 0, 5);
    // Slot k's place: column group and row.
    const std::array<std::pair<int, int>, SetupPresenter::PositionSlots> places = {
        {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 1}, {1, 5}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}}};
    // A slot takes three neighbouring cells: label, start box, and a maximum or flex choice. Slot
    // 6 has place {1, 5}, so its label is in column 3 of row 5, its start box in column 4 and its
    // maximum in column 5. Slot 11 with {2, 2} starts at column 6 of row 2.
    for (int k = 0; k < SetupPresenter::PositionSlots; ++k) {
        const int column = places[size_t(k)].first * 3;
        const int row = places[size_t(k)].second;
        auto* label = new QLabel(frame);
        auto* start = new QLineEdit(frame);
        start->setMaximumWidth(50);
        SelectWholeText(start, true);
        grid->addWidget(label, row, column);
        grid->addWidget(start, row, column + 1);
        QWidget* beside = nullptr;
        // Slots from 10 on are the flex slots. They have a combo box where the others have a
        // maximum, and flexDefinition counts them from 0, so slot 12 uses entry 2.
        if (k >= 10) {
            auto* flex = new QComboBox(frame);
            flex->addItems(SetupPresenter::FlexChoices());
            const int which = k - 10;
            // The activated signal comes from the user's choice and not from setCurrentText(), so
            // the syncer below needs no guard.
            connect(flex, &QComboBox::activated, this, [this, flex, which] {
                presenter_.comboFlexDefinition_Click(which, flex->currentText());
            });
            beside = flex;
            syncers_.push_back([this, flex, which] {
                // The combo box is not editable, so a text that is not among its choices leaves
                // the selection as it was. Visibility follows the start box of the same slot,
                // which is why 10 is added back.
                flex->setCurrentText(presenter_.flexDefinition[size_t(which)]);
                flex->setVisible(presenter_.positions[size_t(which + 10)].start.visible);
            });
        } else {
            auto* max = new QLineEdit(frame);
            max->setMaximumWidth(50);
            SelectWholeText(max, true);
            // textEdited is emitted for typing but not for setText(). The syncers can therefore
            // rewrite a box without the change handler running again.
            connect(max, &QLineEdit::textEdited, this, [this, k](const QString& text) { presenter_.txtPositionCap_Change(k, text); });
            // A true result from the Validate method means that the entry is not accepted, and the
            // focus goes back to the box. The start boxes and the scoring boxes follow the same
            // convention.
            CheckOnLeave(max, [this, k, max] {
                if (presenter_.txtPositionCap_Validate(k))
                    max->setFocus();
            });
            beside = max;
            syncers_.push_back([this, max, k] {
                const SetupBox& box = presenter_.positions[size_t(k)].max;
                max->setText(box.text);
                max->setVisible(box.visible);
                max->setEnabled(box.enabled);
                max->setToolTip(presenter_.MaxToolTip(k));
            });
        }
        grid->addWidget(beside, row, column + 2);
        connect(start, &QLineEdit::textEdited, this, [this, k](const QString& text) { presenter_.txtPosition_Change(k, text); });
        CheckOnLeave(start, [this, k, start] {
            if (presenter_.txtPosition_Validate(k))
                start->setFocus();
        });
        // The label stays when its start box is hidden but the presenter still gives it a text. It
        // disappears only if the box is hidden and the text is empty.
        syncers_.push_back([this, label, start, k] {
            const PositionRow& row = presenter_.positions[size_t(k)];
            label->setText(row.label);
            label->setVisible(row.start.visible || !row.label.isEmpty());
            start->setText(row.start.text);
            start->setVisible(row.start.visible);
        });
    }
    auto* teamCount = new QLineEdit(frame);
    teamCount->setMaximumWidth(50);
    SelectWholeText(teamCount, true);
    grid->addWidget(new QLabel(QStringLiteral("# Teams"), frame), 6, 0);
    grid->addWidget(teamCount, 6, 1);
    connect(teamCount, &QLineEdit::textEdited, this, [this](const QString& text) { presenter_.txtTeamCount_Change(text); });
    // This variant also takes a field name and the presenter's box, and its callback just returns
    // the validation result. It does not set the focus in the callback as the CheckOnLeave() calls
    // above do.
    checkOnLeave(teamCount, "txtTeamCount", presenter_.txtTeamCount,
                 [this] { return presenter_.txtTeamCount_LostFocus(); });
    syncers_.push_back([this, teamCount] { teamCount->setText(presenter_.txtTeamCount.text); });
    auto* tip = new QLabel(QString::fromUtf8(
                               "Max represents how many of any particular position you would like on your roster. If you "
                               "set Runningbacks \u201cStart\u201d to 2 and \u201cMax\u201d to 3, then you will only have "
                               "3 Runningbacks on your roster when you conduct a Mock Draft, and also the Draft Intel "
                               "section of the software will stop listing Runningbacks after you have drafted the 3rd "
                               "Runningback to your team. If you have no interest in limiting the number of any specific "
                               "position on your roster then you can keep the default number as 12."),
                           frame);
    tip->setWordWrap(true);
    // Nine columns are the three slot groups of three cells. The slots use rows 1 to 5 and the
    // team count row 6, so a sixth slot row would need these lower rows moved down.
    grid->addWidget(tip, 7, 0, 1, 9);
    grid->addWidget(moreHelp(), 8, 0);
    grid->setRowStretch(9, 1);
    layout->addWidget(frame);

    auto* options = new QGroupBox(QStringLiteral("Options"), tab);
    auto* form = new QGridLayout(options);
    // Describes one option button: its caption, its choices, the presenter field it shows and the
    // presenter method that a choice calls. Member pointers let one loop build the four buttons.
    struct Option {
        const char* caption;
        const QStringList* choices;
        QString SetupPresenter::*value;
        void (SetupPresenter::*choose)(const QString&);
    };
    const Option list[] = {
        {"Draft Style", &SetupPresenter::DraftTypes(), &SetupPresenter::btnDraftType, &SetupPresenter::ChooseDraftType},
        {"ADP Vendor", &SetupPresenter::AdpVendors(), &SetupPresenter::btnAdpType, &SetupPresenter::ChooseAdpType},
        {"Rank Based On", &SetupPresenter::DisplayOptions(), &SetupPresenter::rankDisplayOption,
         &SetupPresenter::ChooseRankDisplay},
        {"Cheatsheet Display Option", &SetupPresenter::DisplayOptions(), &SetupPresenter::cheatsheetDisplayOption,
         &SetupPresenter::ChooseCheatsheetDisplay}};
    int row = 0;
    for (const Option& option : list) {
        // Copied out of the table entry because the lambda outlives this function, while the table
        // is a local array. The same holds for the field pointer further down.
        auto choose = option.choose;
        QToolButton* button = optionButton(*option.choices, [this, choose](const QString& t) { (presenter_.*choose)(t); });
        form->addWidget(new QLabel(QLatin1String(option.caption), options), row, 0);
        form->addWidget(button, row++, 1);
        auto value = option.value;
        // Shows the current value on the button and ticks the matching entry, clearing the others.
        // A value without a matching entry leaves the menu unticked.
        syncers_.push_back([this, button, value] {
            const QString& current = presenter_.*value;
            button->setText(current);
            // For the draft type the button's text can differ from the menu entry, so it is
            // translated before the comparison. The other three options compare their value
            // directly.
            const QString ticked = value == &SetupPresenter::btnDraftType ? SetupPresenter::DraftTypeEntry(current) : current;
            for (QAction* action : button->menu()->actions())
                action->setChecked(action->text() == ticked);
        });
    }
    form->setRowStretch(row, 1);
    layout->addWidget(options);
    layout->addStretch();
    return tab;
}

// Wraps range grid n in a widget with its Add, Remove and Advanced buttons. The view is bound to
// the presenter's own grid, so edits in it need no copying. The number must be one that
// presenter_.rangeGrid() knows.
QWidget* frmWizardFB::rangeGridBlock(int n)
{
    auto* block = new QWidget(this);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    auto* cmdAdvanced = new QPushButton(block);
    auto* cmdAdd = new QPushButton(QStringLiteral("Add"), block);
    auto* cmdRemove = new QPushButton(QStringLiteral("Remove"), block);
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdRemove);
    buttons->addWidget(cmdAdvanced);
    buttons->addStretch();
    // The reference is captured by the closures below, so rangeGrid(n) has to keep giving the same
    // object at the same address while this block exists.
    RangeGrid& grid = presenter_.rangeGrid(n);
    auto* view = new grid::GridView(grid.fg(), block);
    view->setMinimumHeight(160);
    auto* saver = new RangeGridSaver(presenter_, n, this);
    grid.fg().AddListener(saver);
    connect(block, &QObject::destroyed, [saver, &grid] {
        grid.fg().RemoveListener(saver);
        delete saver;
    });
    layout->addLayout(buttons);
    layout->addWidget(view, 1);
    // The hint and the help link are inserted above what is already there, giving the order hint,
    // help, buttons, grid. Grid 9 gets neither, and the Special Teams tab supplies a text of its
    // own.
    if (n != 9) {
        auto* tip = new QLabel(QStringLiteral("To set the ranges below, click on the grid where you want to add or remove "
                                              "a range then click on the Add/Remove buttons to create new ranges"),
                               block);
        tip->setWordWrap(true);
        layout->insertWidget(0, tip);
        layout->insertWidget(1, moreHelp());
    }
    // The three buttons act on the RangeGrid itself and not through a presenter method, so their
    // handlers call sync() to bring the window up to date.
    connect(cmdAdvanced, &QPushButton::clicked, this, [this, &grid] {
        grid.cmdAdvanced_Click();
        sync();
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this, &grid] {
        grid.cmdAdd_Click();
        sync();
    });
    connect(cmdRemove, &QPushButton::clicked, this, [this, &grid] {
        grid.cmdRemove_Click();
        sync();
    });
    // The caption is read again on each run, since it can change with the grid's state. Grids 9
    // and 10 belong to optional scoring categories and hide with them; for the other numbers the
    // visibility is left alone.
    syncers_.push_back([this, cmdAdvanced, block, n, &grid] {
        cmdAdvanced->setText(grid.AdvancedCaption());
        if (n == 9)
            block->setVisible(presenter_.SpecialTeamsShown());
        if (n == 10)
            block->setVisible(presenter_.CombinationShown());
    });
    return block;
}

// Builds one scoring tab from the shared list of boxes, keeping those of the given page and, when
// subTab is 0 or more, of that sub-tab. List order becomes row order. Extra check boxes, hints and
// blank grids are added by page, and a rangeGrid of 0 or more adds that grid.
QWidget* frmWizardFB::buildScoringTab(ScoringPage page, int subTab, int rangeGrid)
{
    auto* tab = new QWidget(this);
    // The long check box captions of Special Teams and Combination stand above the grid, not beside.
    const bool captionAbove = page == ScoringPage::SpecialTeams || page == ScoringPage::Combination;
    auto* layout = new QBoxLayout(captionAbove ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, tab);
    auto* boxes = new QGridLayout;
    int row = 0;
    if (page == ScoringPage::IndividualDefense) {
        boxes->addWidget(new QLabel(QStringLiteral("DL"), tab), 0, 1);
        boxes->addWidget(new QLabel(QStringLiteral("DB"), tab), 0, 2);
        boxes->addWidget(new QLabel(QStringLiteral("LB"), tab), 0, 3);
    }
    // One row counter per defensive group, starting at 1 because row 0 holds the headings. Boxes
    // with sub-tabs 0, 0 and 1 land in row 1 column 1, row 2 column 1 and row 1 column 2. The
    // sub-tab is used as an index here, so it must be from 0 to 2 on this page.
    std::array<int, 3> rows{1, 1, 1};
    for (const ScoringBox& box : ScoringBoxes()) {
        if (box.page != page || (subTab >= 0 && box.subTab != subTab))
            continue;
        auto* edit = new QLineEdit(tab);
        edit->setMaximumWidth(70);
        SelectWholeText(edit, true);
        const int index = box.index;
        int r = row;
        int c = 1;
        if (page == ScoringPage::IndividualDefense) {
            r = rows[size_t(box.subTab)]++;
            c = 1 + box.subTab;
        } else {
            ++row;
        }
        QLabel* caption = nullptr;
        if (page == ScoringPage::SpecialTeams) {
            // lblPuntReturnTD and lblKickoffReturnTD show and hide with their boxes.
            caption = new QLabel(ScoringBoxCaption(box), tab);
            syncers_.push_back([this, caption] { caption->setVisible(presenter_.SpecialTeamsShown()); });
        } else if (!box.caption.isEmpty()) {
            caption = new QLabel(box.caption, tab);
        }
        // The caption goes to column 0 of the box's row. In Individual Defense boxes of several
        // groups share a row, so captions on more than one of them would fall into the same cell.
        if (caption)
            boxes->addWidget(caption, r, 0);
        boxes->addWidget(edit, r, c);
        // The index identifies the box to the presenter, for the change, the validation and the
        // text alike. It is independent of the row, so the boxes can be laid out differently
        // without touching the stored values.
        connect(edit, &QLineEdit::textEdited, this, [this, index](const QString& text) { presenter_.txtParameter_Change(index, text); });
        CheckOnLeave(edit, [this, index, edit] {
            if (presenter_.txtParameter_Validate(index))
                edit->setFocus();
        });
        syncers_.push_back([this, edit, index, page] {
            edit->setText(presenter_.ParameterText(index));
            if (page == ScoringPage::SpecialTeams)
                edit->setVisible(presenter_.SpecialTeamsShown());
        });
    }
    auto* left = new QVBoxLayout;
    left->addLayout(boxes);
    // Sub-tab 1 of Rushing is RB, the tab whose settings are offered to the others. In Receiving,
    // sub-tab 1 is WR. Reordering the sub-tab captions would move these check boxes to the wrong
    // position.
    if (page == ScoringPage::Rushing && subTab == 1) {
        auto* copy = new QCheckBox(QStringLiteral("Also use these settings for QB, WR and TE (Rushing)"), tab);
        // The presenter keeps this state as a number, so the tick is turned into 1 or 0. The
        // syncer compares with 1, which means that another value shows as unticked.
        connect(copy, &QCheckBox::clicked, this, [this](bool on) { presenter_.chkUseRushingRB_Click(on ? 1 : 0); });
        syncers_.push_back([this, copy] { copy->setChecked(presenter_.chkUseRushingRB == 1); });
        left->addWidget(copy);
    }
    if (page == ScoringPage::Receiving && subTab == 1) {
        auto* copy = new QCheckBox(QStringLiteral("Also use these settings for RB and TE (Receiving)"), tab);
        connect(copy, &QCheckBox::clicked, this, [this](bool on) { presenter_.chkUseReceivingWR_Click(on ? 1 : 0); });
        syncers_.push_back([this, copy] { copy->setChecked(presenter_.chkUseReceivingWR == 1); });
        left->addWidget(copy);
    }
    if (page == ScoringPage::SpecialTeams) {
        auto* check = new QCheckBox(
            QStringLiteral("Select if your league considers Special Teams as part of Individual Player Scoring"), tab);
        connect(check, &QCheckBox::clicked, this, [this](bool on) { presenter_.chkSpecialTeams_Click(on ? 1 : 0); });
        auto* tip = new QLabel(QStringLiteral("Kick return and punt return statistics are historically very "
                                              "unpredictable, injury and rotating personnel make this a very difficult "
                                              "category to project. We suggest halving your league's special teams "
                                              "scoring: enter 40 yards per point where your league scores 20."),
                               tab);
        tip->setWordWrap(true);
        // The hint hides with the category, but the check box itself stays visible, because it is
        // the way to bring the hidden boxes back.
        syncers_.push_back([this, check, tip] {
            check->setChecked(presenter_.chkSpecialTeams == 1);
            tip->setVisible(presenter_.SpecialTeamsShown());
        });
        left->insertWidget(0, check);
        left->addWidget(tip);
    }
    if (page == ScoringPage::Combination) {
        // A single ampersand in a check box caption marks a shortcut letter, so it is doubled here
        // to appear as one.
        auto* check = new QCheckBox(QStringLiteral("Select and Populate if your league combines Passing && Rushing or "
                                                   "Rushing && Receivng Yardage"),
                                    tab);
        connect(check, &QCheckBox::clicked, this, [this](bool on) { presenter_.chkCombination_Click(on ? 1 : 0); });
        auto* frameCombo = new QGroupBox(tab);
        frameCombo->setObjectName(QStringLiteral("frameCombo"));
        auto* comboTip = new QLabel(QStringLiteral("Some leagues score the yards a player gains passing and rushing "
                                                   "together, or rushing and receiving together. Add a range for each "
                                                   "step of combined yards your league rewards and give it its points."),
                                    frameCombo);
        comboTip->setWordWrap(true);
        (new QVBoxLayout(frameCombo))->addWidget(comboTip);
        syncers_.push_back([this, check, frameCombo] {
            check->setChecked(presenter_.chkCombination == 1);
            frameCombo->setVisible(presenter_.CombinationShown());
        });
        left->addWidget(check);
        left->addWidget(frameCombo);
    }
    // The blank grids: two beside the Kicking boxes, one under the Team Defense boxes.
    auto* blankGrids = page == ScoringPage::Kicking ? new QVBoxLayout : nullptr;
    if (page == ScoringPage::Kicking || page == ScoringPage::TeamDefense) {
        for (int n : page == ScoringPage::Kicking ? std::vector<int>{1, 3} : std::vector<int>{4}) {
            auto* blank = new grid::GridView(presenter_.fbFg(n).fg(), tab);
            blank->setObjectName(QStringLiteral("fbFg%1").arg(n));
            // As large as its cells, which never scroll.
            const grid::GridModel& cells = presenter_.fbFg(n).fg();
            // Starts with 4 pixels and adds the cell sizes, converted from twips, of which 1440
            // make an inch. Three columns of 1440 twips at 96 dots per inch give 4 + 3 * 96 = 292
            // pixels. The sizes are read once, so later changes to the columns or rows do not
            // resize the view.
            int width = 4;
            int height = 4;
            for (int c = 0; c < cells.Cols(); ++c)
                width += grid::TwipsToPixels(cells.ColWidth(c), blank->logicalDpiX());
            for (int r = 0; r < cells.Rows(); ++r)
                height += grid::TwipsToPixels(cells.RowHeight(r), blank->logicalDpiY());
            blank->setFixedSize(width, height);
            (blankGrids ? blankGrids : left)->addWidget(blank);
        }
    }
    boxes->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The captions keep beside their boxes when the column is wider than they need.
    boxes->setColumnStretch(4, 1);
    if (!captionAbove)
        left->addStretch();
    // Side by side, the boxes get one share of the spare width and the grids two. In the stacked
    // layout the boxes get no share, which leaves the spare height to the range grid below them.
    layout->addLayout(left, captionAbove ? 0 : 1);
    if (rangeGrid >= 0)
        layout->addWidget(rangeGridBlock(rangeGrid), 2);
    // Kicking has no range grid, so its column of blank grids takes that place with the same share
    // of the width. The stretch keeps the two grids at the top.
    if (blankGrids) {
        blankGrids->addStretch();
        layout->addLayout(blankGrids, 2);
    }
    // With its grid hidden the tab keeps its content at the top.
    if (captionAbove)
        layout->addStretch(0);
    return tab;
}

// Builds one scoring tab per caption and stores the strip in the caller's member through tabs. The
// position k serves both as the sub-tab filter and as the offset of the range grid: the third
// Rushing caption has k = 2 and gets grid 1 + 2 = 3. The captions must therefore stand in the
// order of the sub-tab numbers.
QWidget* frmWizardFB::buildSubTabs(ScoringPage page, const QStringList& captions, int firstGrid, QTabWidget*& tabs)
{
    tabs = new QTabWidget(this);
    for (int k = 0; k < captions.size(); ++k)
        tabs->addTab(buildScoringTab(page, k, firstGrid + k), captions.at(k));
    const bool rushing = page == ScoringPage::Rushing;
    QTabWidget* strip = tabs;
    // Adding the tabs has already emitted currentChanged before this connection exists. Later
    // changes go straight into the presenter's field for this strip, except those caused by a
    // sync.
    connect(strip, &QTabWidget::currentChanged, this, [this, rushing](int k) {
        if (syncing_)
            return;
        (rushing ? presenter_.rushingSubTab : presenter_.receivingSubTab) = k;
    });
    // Tabs are enabled or disabled first and the current one is set last. Disabling the current
    // tab makes Qt move to another, and the final call restores the presenter's choice. With more
    // captions than the presenter has enabled flags, the index here would run past them.
    syncers_.push_back([this, strip, rushing] {
        for (int k = 0; k < strip->count(); ++k)
            strip->setTabEnabled(k, rushing ? presenter_.rushingSubTabEnabled[size_t(k)]
                                            : presenter_.receivingSubTabEnabled[size_t(k)]);
        strip->setCurrentIndex(rushing ? presenter_.rushingSubTab : presenter_.receivingSubTab);
    });
    return tabs;
}

// Builds the auction page: dollars by position on the left, budget percentages on the right, and
// the bidding parameters below across both columns. The check mark in the title of each upper
// frame stands for manual mode.
QWidget* frmWizardFB::buildAuctionPage()
{
    auto* page = new QWidget(this);
    // The two allocation frames side by side, the auction parameters below them.
    auto* layout = new QGridLayout(page);
    // The three arrays run in parallel with the presenter's groups, so index g must mean the same
    // position in each. A new group needs an entry in all three as well as a larger GroupCount.
    const char* const groups[] = {"QB:", "RB:", "WR:", "TE:", "K:", "D:", "IDP:"};
    const char* const tags[] = {"qb", "rb", "wr", "te", "k", "d", "idp"};
    const char* const allocFields[] = {"qbAlloc", "rbAlloc", "wrAlloc", "teAlloc", "kAlloc", "dAlloc", "idpAlloc"};

    auto* dollars = new QGroupBox(page);
    dollars->setCheckable(true);
    auto* dollarGrid = new QGridLayout(dollars);
    for (int g = 0; g < SetupPresenter::GroupCount; ++g) {
        auto* edit = new QLineEdit(dollars);
        edit->setMaximumWidth(80);
        SelectWholeText(edit, true);
        dollarGrid->addWidget(new QLabel(QLatin1String(groups[g]), dollars), g, 0);
        dollarGrid->addWidget(edit, g, 1);
        connect(edit, &QLineEdit::textEdited, this, [this, g](const QString& text) { presenter_.dollarField_Change(g, text); });
        // The name is built in a temporary, so the pointer is valid until this call ends and not
        // beyond it.
        checkOnLeave(edit, QStringLiteral("txtMaxDollars%1").arg(g).toLatin1().constData(), presenter_.dollarFields[size_t(g)],
                     [this, g] { return presenter_.dollarField_Validate(g); });
        // The stored ratio beside it: hidden and never typed into, shown by an Alt+click on the frame.
        auto* ratio = new QLineEdit(dollars);
        // The name prefix has a use: the frame's syncer recognises these boxes by it and keeps
        // them disabled.
        ratio->setObjectName(QStringLiteral("txtRatio%1").arg(g));
        ratio->setMaximumWidth(80);
        dollarGrid->addWidget(ratio, g, 2);
        // Looks the box up by the end of its name, "|qbRatio" for the first group. The name has to
        // exist, because the index is used directly on each sync.
        const int ratioIndex =
            presenter_.FindParameterBox(QStringLiteral("|") + QLatin1String(tags[g]) + QStringLiteral("Ratio"));
        syncers_.push_back([this, edit, ratio, g, ratioIndex] {
            edit->setText(presenter_.dollarFields[size_t(g)].text);
            ratio->setText(presenter_.txtParameter[size_t(ratioIndex)].text);
            ratio->setVisible(presenter_.ratiosRevealed);
        });
    }
    auto* dollarNote = new QLabel(QStringLiteral("When used in autocalc mode Dollars allocated to each position will be "
                                                 "automatically calculated based on your league settings and choice of "
                                                 "template.  In manual mode you can set the Max Dollars yourself. "),
                                  dollars);
    dollarNote->setWordWrap(true);
    dollarGrid->addWidget(dollarNote, SetupPresenter::GroupCount, 0, 1, 3);
    dollarGrid->setRowStretch(SetupPresenter::GroupCount + 1, 1);
    // The clicked signal reports the user's click on the title's check box, so setting the state
    // from the syncer does not call the handler.
    connect(dollars, &QGroupBox::clicked, this, [this](bool manual) { presenter_.frameDollarAllocation_Check(manual); });
    AltClickOn(dollars, [this] { presenter_.frameDollarAllocation_AltClick(); });
    syncers_.push_back([this, dollars] {
        dollars->setTitle(presenter_.DollarFrameCaption());
        // This must come before the loop. Unticking a checkable group box disables its children,
        // and the loop then enables them again except for the ratio boxes.
        dollars->setChecked(presenter_.manualDollarAllocation);
        // A caption check box never disables the frame's contents; the ratios are never typed into.
        for (QWidget* child : dollars->findChildren<QWidget*>())
            child->setEnabled(!child->objectName().startsWith(QLatin1String("txtRatio")));
    });
    layout->addWidget(dollars, 0, 0);

    auto* parameters = new QGroupBox(QStringLiteral("Auction Parameters"), page);
    auto* form = new QGridLayout(parameters);
    auto* txtDollarsAllowed = new QLineEdit(parameters);
    auto* txtMinBidValue = new QLineEdit(parameters);
    SelectWholeText(txtDollarsAllowed, true);
    SelectWholeText(txtMinBidValue, true);
    form->addWidget(new QLabel(QStringLiteral("Dollars Allowed:"), parameters), 0, 0);
    form->addWidget(txtDollarsAllowed, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Min Bid Value:"), parameters), 1, 0);
    form->addWidget(txtMinBidValue, 1, 1);
    connect(txtDollarsAllowed, &QLineEdit::textEdited, this, [this](const QString& t) { presenter_.txtDollarsAllowed_Change(t); });
    checkOnLeave(txtDollarsAllowed, "txtDollarsAllowed", presenter_.txtDollarsAllowed,
                 [this] { return presenter_.txtDollarsAllowed_Validate(); });
    connect(txtMinBidValue, &QLineEdit::textEdited, this, [this](const QString& t) { presenter_.txtMinBidValue_Change(t); });
    checkOnLeave(txtMinBidValue, "txtMinBidValue", presenter_.txtMinBidValue,
                 [this] { return presenter_.txtMinBidValue_Validate(); });
    auto* frameInflation = new QGroupBox(parameters);
    auto* inflationLayout = new QHBoxLayout(frameInflation);
    auto* sliderInflation = new QSlider(Qt::Horizontal, frameInflation);
    sliderInflation->setObjectName(QStringLiteral("sliderInflation"));
    sliderInflation->setRange(-50, 50);
    sliderInflation->setSingleStep(1);
    sliderInflation->setPageStep(1);
    sliderInflation->setTickInterval(10);
    sliderInflation->setTickPosition(QSlider::TicksBelow);
    auto* chkAutoInflation = new QCheckBox(QStringLiteral("Auto Calc"), frameInflation);
    inflationLayout->addWidget(sliderInflation, 1);
    inflationLayout->addWidget(chkAutoInflation);
    // Unlike clicked and textEdited, valueChanged is also emitted when the syncer sets the value,
    // so both sliders on this page need the guard.
    connect(sliderInflation, &QSlider::valueChanged, this, [this](int v) {
        if (!syncing_)
            presenter_.sliderInflation_Change(v);
    });
    // The handler stores the state itself and then marks the settings as changed; without the
    // second step the change would not be recorded as unsaved.
    connect(chkAutoInflation, &QCheckBox::clicked, this, [this](bool on) {
        presenter_.chkAutoInflation = on ? 1 : 0;
        presenter_.SetDirty(true);
    });
    auto* frameEav = new QGroupBox(QStringLiteral("EAV Expected Bidding Among Owners"), parameters);
    auto* eavLayout = new QVBoxLayout(frameEav);
    auto* sliderEAV = new QSlider(Qt::Horizontal, frameEav);
    // A new slider stands at 0, so this range moves it to 1 and emits valueChanged. The handler is
    // connected further down, and the presenter does not hear of this first move.
    sliderEAV->setRange(1, 3);
    sliderEAV->setPageStep(1);
    auto* lblEAV = new QLabel(frameEav);
    eavLayout->addWidget(sliderEAV);
    eavLayout->addWidget(lblEAV);
    connect(sliderEAV, &QSlider::valueChanged, this, [this](int v) {
        if (!syncing_)
            presenter_.sliderEAV_Click(v);
    });
    form->addWidget(frameInflation, 2, 0, 1, 2);
    form->addWidget(frameEav, 3, 0, 1, 2);
    form->setRowStretch(4, 1);
    // The widget pointers are captured by copy, as the local variables end with this function. A
    // slider shows a value outside its range at the nearest end, so an inflation of 60 would stand
    // at 50. Here any value other than 0 ticks the automatic box.
    syncers_.push_back([=, this] {
        txtDollarsAllowed->setText(presenter_.txtDollarsAllowed.text);
        txtMinBidValue->setText(presenter_.txtMinBidValue.text);
        sliderInflation->setValue(presenter_.sliderInflation);
        frameInflation->setTitle(presenter_.InflationCaption());
        chkAutoInflation->setChecked(presenter_.chkAutoInflation != 0);
        sliderEAV->setValue(presenter_.sliderEAV);
        lblEAV->setText(presenter_.EavLabel());
        sliderEAV->setToolTip(presenter_.EavLabel());
    });
    layout->addWidget(parameters, 1, 0, 1, 2);

    auto* split = new QGroupBox(page);
    split->setCheckable(true);
    auto* splitGrid = new QGridLayout(split);
    for (int g = 0; g < SetupPresenter::GroupCount; ++g) {
        auto* down = new QToolButton(split);
        down->setArrowType(Qt::DownArrow);
        auto* up = new QToolButton(split);
        up->setArrowType(Qt::UpArrow);
        auto* value = new QLineEdit(split);
        // The percentage is for display: it changes through the arrow buttons beside it, which is
        // why it has no edit or leave handler.
        value->setEnabled(false);
        value->setMaximumWidth(60);
        splitGrid->addWidget(new QLabel(QLatin1String(groups[g]), split), g, 0);
        splitGrid->addWidget(down, g, 1);
        splitGrid->addWidget(value, g, 2);
        splitGrid->addWidget(up, g, 3);
        const QString tag = QLatin1String(tags[g]);
        // The flag tells the direction, false for the down arrow and true for the up arrow. The
        // tag, such as "qb", names the position and must match what btnAlloc_Click() expects.
        connect(down, &QToolButton::clicked, this, [this, tag] { presenter_.btnAlloc_Click(tag, false); });
        connect(up, &QToolButton::clicked, this, [this, tag] { presenter_.btnAlloc_Click(tag, true); });
        const int index = presenter_.FindParameterBox(QStringLiteral("|") + QLatin1String(allocFields[g]));
        syncers_.push_back([this, value, index] { value->setText(presenter_.txtParameter[size_t(index)].text); });
    }
    auto* total = new QLabel(split);
    splitGrid->addWidget(new QLabel(QStringLiteral("Total:"), split), SetupPresenter::GroupCount, 0);
    splitGrid->addWidget(total, SetupPresenter::GroupCount, 2);
    auto* splitNote = new QLabel(QStringLiteral("When used in autocalc mode budget allocation splits will be automatically "
                                                "calculated based on your league settings and choice of template.  In "
                                                "manual mode you may adjust the percent of your budget allocated to each "
                                                "position by using the arrow buttons.  All percentages must total 100%."),
                                 split);
    splitNote->setWordWrap(true);
    splitGrid->addWidget(splitNote, SetupPresenter::GroupCount + 1, 0, 1, 4);
    splitGrid->setRowStretch(SetupPresenter::GroupCount + 2, 1);
    connect(split, &QGroupBox::clicked, this, [this](bool manual) { presenter_.frameBudgetAllocation_Check(manual); });
    // As in the dollar frame, the children are enabled again after setChecked(). Line edits are
    // the exception here because they only display the percentages. The arrows thus stay clickable
    // in automatic mode as well.
    syncers_.push_back([this, split, total] {
        split->setTitle(presenter_.BudgetFrameCaption());
        split->setChecked(presenter_.manualBudgetAllocation);
        for (QWidget* child : split->findChildren<QWidget*>())
            child->setEnabled(!qobject_cast<QLineEdit*>(child));
        total->setText(presenter_.lblAllocTotal);
        total->setStyleSheet(presenter_.allocTotalRed ? QStringLiteral("color: rgb(255,0,0)") : QStringLiteral("color: black"));
    });
    layout->addWidget(split, 0, 1);
    layout->setRowStretch(2, 1);
    return page;
}

// Builds the page of program options, which come from the shared ProgramSettingsPage list,
// followed by the Week 17 choice and the decimal places. An option added to that list appears here
// without further work.
QWidget* frmWizardFB::buildSettingsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Settings"), page);
    auto* list = new QVBoxLayout(frame);
    for (int i = 0; i < ProgramSettingsPage::OptionCount; ++i) {
        const auto option = ProgramSettingsPage::Option(i);
        // The box is made for each option, even the one that is then hidden. A hidden widget takes
        // no room in the layout, so no gap shows.
        QCheckBox* check = optionBox(option, frame);
        // The recalculation box is kept and saved but not shown here.
        check->setVisible(option != ProgramSettingsPage::RecalcMock);
        if (option == ProgramSettingsPage::QuickDraft)
            list->addLayout(withQuickDraftNote(check, frame));
        else
            list->addWidget(check);
    }
    auto* week17 = new QCheckBox(QStringLiteral("Exclude Week 17 in Calculations"), frame);
    // Week 17 is not part of the shared option list. Its handler writes the presenter's field and
    // marks the settings as changed itself.
    connect(week17, &QCheckBox::clicked, this, [this](bool on) {
        presenter_.chkExcludeWeek17 = on ? 1 : 0;
        presenter_.SetDirty(true);
    });
    syncers_.push_back([this, week17] { week17->setChecked(presenter_.chkExcludeWeek17 == 1); });
    list->addWidget(week17);
    list->addStretch();
    layout->addWidget(frame);

    layout->addWidget(
        formattingFrame(page, {"Cheatsheet decimal places", "Projections decimal places", "Reports decimal places"}));
    layout->addStretch();
    return page;
}

// Installs the window factory and the shell commands. It creates no window itself: the lambdas run
// later, when the shell asks for the setup form or a command is chosen. The pointer processes is
// stored in one of them and must stay valid until then.
void frmWizardFB::Register(ProcessStarter* processes, const QString& programFile)
{
    // The baseball edition's own window replaces this one when it registers after it.
    QtWindowFactories::SetSetupForm([] {
        // Runs for each window that is created, so each gets its own set of services. The weekly
        // report windows are hooked in here on top of the program's usual services.
        SetupServices services = ProgramSetupServices();
        services.unloadWeeklyWindows = [] { QtReportWindows::UnloadWeeklyWindows(); };
        // Created without a parent, so the window's lifetime is in the hands of whoever receives
        // the CreatedWindow. The same object fills both of its members.
        auto* window = new frmWizardFB(services);
        GuiUtility::SetQuickDraftSetup(window);
        return CreatedWindow<SetupForm>{window, window};
    });
    // Collects the program actions that the league dialogs need as callbacks. The two commands
    // below that use it capture a copy, because this variable ends with Register().
    LeagueFileServices files;
    files.switchLeague = [](const QString& path, const QString& name) { MainModule::SwitchLeague(path, name, false); };
    // The roster board is unloaded first, while the databases are still open, and then they are
    // closed.
    files.closeDatabases = [] {
        RosterBoard::Unload();
        AppDefaults().CloseDB();
    };
    files.readyToEnd = [] { return MainModule::ReadyToEnd(); };
    files.restart = [processes, programFile] { MainModule::RestartAfterEnd(processes, programFile); };
    files.pumpEvents = [] { MainModule::PumpEvents(); };
    // The main form is looked up when a folder is wanted, not now. Without one the result is an
    // empty text, the same as having no folder.
    files.browseForFolder = [](const QString& title) {
        return gMainForm ? gMainForm->dialogs().BrowseForFolder(title) : QString();
    };
    // Brings up the existing setup form and does nothing if there is none; it does not create one.
    // The form is shown before it is activated, since a hidden window cannot take the focus, and
    // it then jumps to its main tab and is maximized.
    CommandRegistry::Register(186, [](CommandControl&) {
        if (!gSetupForm)
            return;
        gSetupForm->Show();
        gSetupForm->Activate();
        gSetupForm->JumpTabMain();
        gSetupForm->Maximize();
    });
    // The parent is whichever window is active when the command runs, so the dialog opens over the
    // one in use. Qt returns null if no window of the program has the focus, and the dialog then
    // gets no parent.
    CommandRegistry::Register(242, [](CommandControl&) { frmSettings::ShowModal(QApplication::activeWindow()); });
    CommandRegistry::Register(235, [](CommandControl&) { LeagueDialogs::ShowNewLeague(QApplication::activeWindow()); });
    CommandRegistry::Register(148, [files](CommandControl&) {
        LeagueDialogs::ShowSwitchLeagues(QApplication::activeWindow(), files);
    });
    CommandRegistry::Register(244, [files](CommandControl&) {
        LeagueDialogs::ShowRestoreLeague(QApplication::activeWindow(), files);
    });
}
