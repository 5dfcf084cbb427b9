/*
 * Builds the baseball setup window page by page over presenter_, which holds the values the
 * controls show. User input goes from a control's signal to a presenter method; the way back is
 * syncers_, to which the builders add functions that copy presenter fields into the controls.
 * Signals that setters do not emit, or the syncing_ flag, keep the second path from feeding the
 * first. The constructor adds the pages in order and installs the F2 filter last. Register makes
 * this window the setup form in the baseball edition.
 */
#include "setup/frmWizardBB.h"

#include "common/Edition.h"
#include "gridui/QuickDraft.h"
#include "platform/gridview/GridView.h"
#include "setup/GoalsCtlView.h"
#include "setup/QtSelectWholeText.h"
#include "setup/QtSetupServices.h"
#include "setup/QtSetupLinks.h"
#include "setup/SetupPresenter.h"
#include "shell/QtWindowFactories.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A list at namespace scope keeps its entries for the whole run, so a window can be built from it
// at any time. buildMenuPage hands the three tables to LinkFrame with a function that passes a
// member name on to the presenter's RunLink.
const std::initializer_list<MenuLink> leagueLinks = {
    {"mlLeague", "<b><a href=\"mnuCreateNew\">Create New</a></b> - <b><a href=\"mnuSwitch\">Switch</a></b> - <b><a "
                 "href=\"mnuImport\">Import</a></b> - <b><a href=\"mnuUpload\">View Online</a></b>"},
    {"mlLeagueSetup", "Select Fantasy Scoring System from a template or <b><a href=\"mnuLeagueSetup\">Edit League "
                      "Settings</a></b>"},
    {"mlFantasyTeams", "<b><a href=\"mnuFantasyTeams\">Fantasy Teams and Budget</a></b> for the number of fantasy teams, "
                       "their names, overall draft order and specific team budget."},
    {"mlDraftingOrder", "<b><a href=\"mnuDraftingOrder\">Draft Order and Keepers</a></b> allows you to customize your "
                        "draft order and specify keepers"},
    {"mlAuctionSettings", "<b><a href=\"mnuAuctionSettings\">Auction and Other Settings</a></b> such as minimum bid "
                          "value, EAV, hitting/pitching splits, inflation and position eligibility"},
    {"mlExclude", "<b><a href=\"mnuExclude\">Exclude Teams</a></b> if your league excludes specific AL or NL teams from "
                  "the draft"},
    {"mlGoals", "Set up your <b><a href=\"mnuGoals\">Scoring Goals</a></b> for each scoring category that your league uses"},
    {"mlSettings", "<b><a href=\"mnuSettings\">Program Settings</a></b> allows you to turn on quick draft mode and other "
                   "options"},
};
const std::initializer_list<MenuLink> preparationLinks = {
    {"mlProjections", "<b><a href=\"mnuProjections\">Quorvantel Player Projections</a></b> view, edit, calculate custom "
                      "fantasy values and rankings on over 1,200 MLB players"},
    {"mlMockDraft", "<b><a href=\"mnuMockDraft\">Mock Draft Automation</a></b> practice your drafting skills using our "
                    "VAM draft strategy against a ADP computer model"},
    {"mlWebUpdate", "<b><a href=\"mnuWebUpdate\">Update Player Projections</a></b> download the latest projections"},
    {"mlCheatSheets", "View custom Cheatsheet (<b><a href=\"mnuExpandedCheatsheets\">Full</a></b> / <b><a "
                      "href=\"mnuCondensedCheatsheets\">Condensed</a></b>) based on your league settings"},
};
const std::initializer_list<MenuLink> assistanceLinks = {
    {"mlDraftIntel", "<b><a href=\"mnuDraftIntel\">Draft Intel</a></b> provides a list of the best available players "
                     "based on your scoring setup, drafting strategy and remaining players"},
    {"mlRosters", "<b><a href=\"mnuRosters\">Fantasy Team Roster</a></b> select players to your team and keep an "
                  "accounting of your draft as it takes place"},
    {"mlDraftAdvisor", "<b><a href=\"mnuDraftAdvisor\">Draft Advisor</a></b> quantifies the difference among the best "
                       "remaining players at each position"},
    {"mlDraftSummary", "<b><a href=\"mnuDraftSummary\">Draft Summary</a></b> displays detailed draft totals including the "
                       "ranking of each league team according to your league's scoring setup"},
};

// No validator or length limit is set here, so the callers leave the judgement of the text to the
// presenter's methods for the box. The width is an upper limit; a layout may make the box
// narrower.
QLineEdit* numberBox(QWidget* parent, int width = 50)
{
    auto* box = new QLineEdit(parent);
    box->setMaximumWidth(width);
    SelectWholeText(box, false);
    return box;
}

}  // namespace

frmWizardBB::frmWizardBB(SetupServices services, QWidget* parent) : SetupWindow(std::move(services), parent)
{
    setWindowTitle(QStringLiteral("League Setup"));
    setObjectName(QStringLiteral("frmWizardBB"));
    addPage(buildMenuPage());
    addPage(buildLeaguePage());
    // Wraps a ready-made widget in a captioned frame, which becomes its parent through the layout.
    // teams_ and draftOrder_ are not built in this constructor body, so they have to exist before
    // it runs.
    auto framed = [this](const QString& caption, QWidget* inner) {
        auto* frame = new QGroupBox(caption, this);
        auto* box = new QVBoxLayout(frame);
        box->addWidget(inner);
        return frame;
    };
    addPage(framed(QStringLiteral("Fantasy Teams and Budget"), teams_));
    addPage(framed(QStringLiteral("Draft Order and Keepers"), draftOrder_));
    addPage(buildAuctionPage());
    addPage(buildExcludePage());
    addPage(buildGoalsPage());
    addPage(buildSettingsPage());
    // findChildren sees what exists at the time of the call, so the pages and these buttons have
    // to come before the loop below. A widget created later gets no filter from it.
    addWizardButtons();
    // F2 reaches the window before its controls.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Runs for every kind of event of the filtered controls, so the type is tested before the cast to
// QKeyEvent. F2 toggles the mode through GuiUtility, and returning true keeps the key from the
// control that has the focus.
bool frmWizardBB::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        GuiUtility::ToggleQuickDraft();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Makes a drop-down button for one ChoiceButton field of the presenter. The field comes as a
// pointer to member, so one builder serves several buttons and the syncer reads the field afresh
// each time. The menu is built once from the entries present now, so they have to be filled before
// this call; later syncs update the caption, ticks and availability, but not the number or text of
// the actions.
QToolButton* frmWizardBB::choiceButton(ChoiceButton BBSetupPresenter::*button,
                                       const std::function<void(const QString&)>& choose)
{
    auto* tool = new QToolButton(this);
    tool->setPopupMode(QToolButton::InstantPopup);
    tool->setMinimumWidth(220);
    auto* menu = new QMenu(tool);
    for (const ChoiceEntry& entry : (presenter_.*button).entries) {
        QAction* action = menu->addAction(entry.text);
        action->setCheckable(true);
        // choose refers to the caller's function, which may be a temporary, so the lambda keeps
        // its own copy of it and of the text. setChecked does not emit triggered, so the syncer
        // can set ticks without choosing anything.
        connect(action, &QAction::triggered, this, [choose, text = entry.text] { choose(text); });
    }
    tool->setMenu(menu);
    syncers_.push_back([this, tool, button] {
        const ChoiceButton& state = presenter_.*button;
        tool->setText(state.caption);
        const QList<QAction*> actions = tool->menu()->actions();
        // Actions and entries are matched by position, and the loop stops at the shorter list:
        // with 4 actions and 3 entries, indexes 0 to 2 are set and the fourth action keeps its
        // state. Setting the tick from the presenter also overrides the toggle Qt makes when a
        // checkable action is picked.
        for (int i = 0; i < actions.size() && i < int(state.entries.size()); ++i) {
            actions[i]->setChecked(state.entries[size_t(i)].checked);
            actions[i]->setEnabled(state.entries[size_t(i)].available);
        }
    });
    return tool;
}

QWidget* frmWizardBB::buildMenuPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    const auto run = [this](const QString& member) { presenter_.RunLink(member); };
    QGroupBox* league = LinkFrame(QStringLiteral("League Setup"), leagueLinks, run, this);
    auto* top = new QHBoxLayout;
    auto* lblLeague = new QLabel(league);
    lblLeague->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto* btnLeagueTemplate = new QToolButton(league);
    btnLeagueTemplate->setPopupMode(QToolButton::InstantPopup);
    btnLeagueTemplate->setMenu(new QMenu(btnLeagueTemplate));
    // As wide as its first caption, so that a template's shorter name lays the page out no
    // otherwise.
    btnLeagueTemplate->setText(presenter_.btnLeagueTemplate);
    btnLeagueTemplate->setMinimumWidth(btnLeagueTemplate->sizeHint().width());
    top->addWidget(new QLabel(QStringLiteral("Current League:"), league));
    top->addWidget(lblLeague);
    top->addStretch();
    top->addWidget(btnLeagueTemplate);
    // The cast relies on LinkFrame giving its frame a QVBoxLayout. Index 0 puts the row with the
    // current league and the template button above the links.
    static_cast<QVBoxLayout*>(league->layout())->insertLayout(0, top);
    syncers_.push_back([this, btnLeagueTemplate, lblLeague] {
        QMenu* menu = btnLeagueTemplate->menu();
        // The templates are added by the first sync that finds the menu empty, so repeated syncs
        // do not double them. If TemplateNames gives nothing, the menu stays empty and the next
        // sync asks again. Each action keeps its own copy of the name.
        if (menu->actions().isEmpty())
            for (const QString& name : presenter_.TemplateNames())
                connect(menu->addAction(name), &QAction::triggered, this,
                        [this, name] { presenter_.ApplyLeagueTemplate(name); });
        btnLeagueTemplate->setText(presenter_.btnLeagueTemplate);
        lblLeague->setText(presenter_.lblLeague);
    });
    layout->addWidget(league, 0, 0, 2, 1);
    layout->addWidget(LinkFrame(QStringLiteral("Draft Day Preparation"), preparationLinks, run, this), 0, 1);
    layout->addWidget(LinkFrame(QStringLiteral("Draft Day Assistance"), assistanceLinks, run, this), 1, 1);
    auto* chkHide = new QCheckBox(QStringLiteral("Show this window on startup"), page);
    // Despite the name of the box, a tick means that the window is shown at start-up, and the
    // handler passes the tick on without inverting it. The state is read once here; no syncer
    // refreshes it.
    chkHide->setChecked(SetupPresenter::ShowAtStartup());
    connect(chkHide, &QCheckBox::clicked, this, [](bool ticked) { SetupPresenter::chkHide_Click(ticked); });
    layout->addWidget(chkHide, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

QWidget* frmWizardBB::buildLeaguePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);

    auto* parameters = new QGroupBox(QStringLiteral("Fantasy League Parameters"), page);
    auto* form = new QGridLayout(parameters);
    // Radio buttons with the same parent exclude each other, so ticking one unticks the other. The
    // presenter is told through clicked, which setChecked does not emit, so the syncer can set
    // both without running a handler.
    auto* tbtnFantasy = new QRadioButton(QStringLiteral("Fantasy"), parameters);
    auto* tbtnRoto = new QRadioButton(QStringLiteral("Rotisserie"), parameters);
    form->addWidget(new QLabel(QStringLiteral("Fantasy System:"), parameters), 0, 0);
    form->addWidget(tbtnFantasy, 0, 1);
    form->addWidget(tbtnRoto, 0, 2);
    connect(tbtnFantasy, &QRadioButton::clicked, this, [this] { presenter_.tbtnFantasy_Click(); });
    connect(tbtnRoto, &QRadioButton::clicked, this, [this] { presenter_.tbtnRoto_Click(); });
    auto* teamCount = numberBox(parameters);
    form->addWidget(new QLabel(QStringLiteral("# Teams:"), parameters), 1, 0);
    form->addWidget(teamCount, 1, 1);
    // textEdited is emitted for the user's typing and not for setText, so the syncer's update does
    // not come back as an edit. The presenter gets the text at each change, while the check waits
    // until the box is left.
    connect(teamCount, &QLineEdit::textEdited, this, [this](const QString& t) { presenter_.txtTeamCount_Change(t); });
    checkOnLeave(teamCount, "txtTeamCount", presenter_.txtTeamCount,
                 [this] { return presenter_.txtTeamCount_LostFocus(); });
    auto* cmbLeague = new QComboBox(parameters);
    cmbLeague->addItems(BBSetupPresenter::LeagueTypes());
    form->addWidget(new QLabel(QStringLiteral("Players to include:"), parameters), 2, 0);
    form->addWidget(cmbLeague, 2, 1, 1, 2);
    // activated is emitted when the user picks an entry, even the one already shown, and not when
    // the syncer sets the text. The change and leave handlers run one after the other, so a pick
    // does not wait for the focus to move.
    connect(cmbLeague, &QComboBox::activated, this, [this, cmbLeague] {
        presenter_.cmbLeague_Change(cmbLeague->currentText());
        presenter_.cmbLeague_LostFocus();
    });
    auto* frameAuctionStyle = new QGroupBox(QStringLiteral("Auction Style Drafting:"), parameters);
    frameAuctionStyle->setCheckable(true);
    auto* auctionForm = new QHBoxLayout(frameAuctionStyle);
    auto* dollars = numberBox(frameAuctionStyle, 70);
    auctionForm->addWidget(new QLabel(QStringLiteral("Dollars Allowed:"), frameAuctionStyle));
    auctionForm->addWidget(dollars);
    auctionForm->addStretch();
    // Only the user's click runs the handler; the scoring switch ticks the box by code.
    connect(frameAuctionStyle, &QGroupBox::clicked, this, [this](bool ticked) { presenter_.frameAuctionStyle_Click(ticked); });
    connect(dollars, &QLineEdit::textEdited, this, [this](const QString& t) { presenter_.txtDollarsAllowed_Change(t); });
    checkOnLeave(dollars, "txtDollarsAllowed", presenter_.txtDollarsAllowed,
                 [this] { return presenter_.txtDollarsAllowed_Validate(); });
    form->addWidget(frameAuctionStyle, 3, 0, 1, 3);
    form->setRowStretch(4, 1);
    syncers_.push_back([=, this] {
        tbtnFantasy->setChecked(presenter_.fantasySelected);
        tbtnRoto->setChecked(!presenter_.fantasySelected);
        // A box with the focus is left alone, as a sync during typing would replace the half-typed
        // text and move the cursor to its end. It gets the presenter's text at the first sync
        // after the focus has gone.
        if (!teamCount->hasFocus())
            teamCount->setText(presenter_.txtTeamCount.text);
        cmbLeague->setCurrentText(presenter_.cmbLeague);
        // Comes before dollars is enabled: unticking a checkable QGroupBox disables its children,
        // so the other order would leave the box greyed out.
        frameAuctionStyle->setChecked(presenter_.auctionStyle);
        // A caption check box never disables the frame's contents.
        dollars->setEnabled(true);
        if (!dollars->hasFocus())
            dollars->setText(presenter_.txtDollarsAllowed.text);
    });
    layout->addWidget(parameters, 0, 0);

    // Slots 0-9 batters in two columns, 10-13 pitchers in two, 14 the reserves.
    auto slotFrame = [&](const QString& caption, int first, int last, int perColumn) {
        // A slot takes three grid columns, for its label, start and max, and the slots fill one
        // group of columns from top to bottom before the next. The handlers capture k and the
        // widgets by value, since they run after this function has returned.
        auto* frame = new QGroupBox(caption, page);
        auto* grid = new QGridLayout(frame);
        // Writes the headings in row 0, once per group of slots. The batters, 0 to 9 with 5 to a
        // group, get two, as 5 <= 9 but 10 > 9; the single reserve slot gets one, as 1 > 0. The
        // reserves are recognised by their caption here, so a new caption has to be changed in
        // this test too.
        for (int column = 0; column * perColumn <= last - first; ++column) {
            grid->addWidget(new QLabel(QStringLiteral("Start"), frame), 0, column * 3 + 1);
            if (caption != QLatin1String("Reserves"))
                grid->addWidget(new QLabel(QStringLiteral("Max"), frame), 0, column * 3 + 2);
        }
        for (int k = first; k <= last; ++k) {
            // Batter slot 7 goes to row 1 + 7 % 5 = 3 and column 7 / 5 * 3 = 3, so its label,
            // start and max stand in columns 3, 4 and 5. Pitcher slot 12, with first 10 and 2 to a
            // group, goes to row 1 and column 3.
            const int row = 1 + (k - first) % perColumn;
            const int column = ((k - first) / perColumn) * 3;
            auto* label = new QLabel(frame);
            auto* start = numberBox(frame);
            auto* max = numberBox(frame);
            max->setObjectName(QStringLiteral("txtPositionCap%1").arg(k));
            grid->addWidget(label, row, column);
            grid->addWidget(start, row, column + 1);
            grid->addWidget(max, row, column + 2);
            connect(start, &QLineEdit::textEdited, this, [this, k](const QString& t) { presenter_.txtPosition_Change(k, t); });
            // True from the presenter's check sends the focus back to the box just left; false
            // lets the user move on.
            CheckOnLeave(start, [this, k, start] {
                if (presenter_.txtPosition_Validate(k))
                    start->setFocus();
            });
            connect(max, &QLineEdit::textEdited, this, [this, k](const QString& t) { presenter_.txtPositionCap_Change(k, t); });
            CheckOnLeave(max, [this, k, max] {
                if (presenter_.txtPositionCap_Validate(k))
                    max->setFocus();
            });
            // The last slot gets a max box like the others, which keeps the loop uniform, but the
            // syncer hides it whatever slot.max.visible says.
            const bool reserve = k == BBSetupPresenter::SlotCount - 1;
            syncers_.push_back([this, label, start, max, k, reserve] {
                const PositionRow& slot = presenter_.positions[size_t(k)];
                label->setText(slot.label);
                // The label follows the start box, so a slot whose start is hidden leaves no
                // caption behind.
                label->setVisible(slot.start.visible);
                start->setVisible(slot.start.visible);
                start->setText(slot.start.text);
                max->setVisible(slot.max.visible && !reserve);
                max->setEnabled(slot.max.enabled);
                max->setAlignment(slot.max.enabled ? Qt::AlignLeft : Qt::AlignCenter);
                max->setText(slot.max.text);
                max->setToolTip(presenter_.MaxToolTip(k));
            });
        }
        grid->setRowStretch(perColumn + 1, 1);
        return frame;
    };
    auto* slotRow = new QHBoxLayout;
    slotRow->addWidget(slotFrame(QStringLiteral("Batters"), 0, 9, 5), 2);
    slotRow->addWidget(slotFrame(QStringLiteral("Pitchers"), 10, 13, 2), 2);
    slotRow->addWidget(slotFrame(QStringLiteral("Reserves"), 14, 14, 1), 1);
    layout->addLayout(slotRow, 1, 0);

    auto* framePointsSystem = new QGroupBox(page);
    auto* points = new QVBoxLayout(framePointsSystem);
    auto* chkAdvanced = new QCheckBox(QStringLiteral("Advanced"), framePointsSystem);
    connect(chkAdvanced, &QCheckBox::clicked, this, [this](bool on) { presenter_.chkAdvanced_Click(on ? 1 : 0); });
    auto* fg = new grid::GridView(presenter_.fg(), framePointsSystem);
    fg->setMinimumSize(340, 320);
    points->addWidget(chkAdvanced);
    points->addWidget(fg, 1);
    syncers_.push_back([this, framePointsSystem, chkAdvanced] {
        framePointsSystem->setTitle(presenter_.PointsFrameCaption());
        // The Advanced box is offered for rotisserie scoring alone; while hidden it still follows
        // the presenter's value.
        chkAdvanced->setVisible(!presenter_.fantasySelected);
        chkAdvanced->setChecked(presenter_.chkAdvanced == 1);
    });
    // Below the roster: beside it the page is wider than the room a 1024 by 700 window leaves
    // beside the docked panes.
    layout->addWidget(framePointsSystem, 2, 0);
    layout->setRowStretch(2, 1);
    return page;
}

QWidget* frmWizardBB::buildAuctionPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);

    auto* analytics = new QGroupBox(QStringLiteral("Analytics"), page);
    auto* form = new QGridLayout(analytics);
    auto* minBid = numberBox(analytics, 70);
    form->addWidget(new QLabel(QStringLiteral("Min Bid Value:"), analytics), 0, 0);
    form->addWidget(minBid, 0, 1);
    connect(minBid, &QLineEdit::textEdited, this, [this](const QString& t) { presenter_.txtMinBidValue_Change(t); });
    checkOnLeave(minBid, "txtMinBidValue", presenter_.txtMinBidValue,
                 [this] { return presenter_.txtMinBidValue_Validate(); });
    auto* sliderEAV = new QSlider(Qt::Horizontal, analytics);
    sliderEAV->setRange(1, 3);
    sliderEAV->setPageStep(1);
    sliderEAV->setTickPosition(QSlider::TicksBelow);
    sliderEAV->setTickInterval(1);
    auto* lblEAV = new QLabel(analytics);
    form->addWidget(new QLabel(QStringLiteral("Expected Auction Value"), analytics), 1, 0);
    form->addWidget(new QLabel(QStringLiteral("Expected Bidding Among Owners"), analytics), 2, 0);
    form->addWidget(sliderEAV, 1, 1);
    form->addWidget(lblEAV, 2, 1);
    // valueChanged is emitted for setValue as well as for a drag, unlike textEdited, so the
    // presenter is called only while syncing_ is false. Without the test, a slider moved by the
    // syncer would count as a choice of the user.
    connect(sliderEAV, &QSlider::valueChanged, this, [this](int v) {
        if (!syncing_)
            presenter_.sliderEAV_Click(v);
    });
    auto* splits = new QGroupBox(QStringLiteral("Splits"), analytics);
    auto* splitForm = new QGridLayout(splits);
    auto* lblHitting = new QLabel(splits);
    auto* lblPitching = new QLabel(splits);
    auto* sliderHitting = new QSlider(Qt::Horizontal, splits);
    auto* sliderPitching = new QSlider(Qt::Horizontal, splits);
    for (QSlider* slider : {sliderHitting, sliderPitching}) {
        slider->setRange(0, 100);
        slider->setPageStep(1);
        slider->setTickInterval(10);
        slider->setTickPosition(QSlider::TicksBelow);
    }
    splitForm->addWidget(lblHitting, 0, 0);
    splitForm->addWidget(sliderHitting, 0, 1);
    splitForm->addWidget(lblPitching, 1, 0);
    splitForm->addWidget(sliderPitching, 1, 1);
    // Neither split handler moves the other slider. Both positions come back from the presenter
    // through the syncer, so any tie between the two has to be kept there.
    connect(sliderHitting, &QSlider::valueChanged, this, [this](int v) {
        if (!syncing_)
            presenter_.sliderHittingSplit_Change(v);
    });
    connect(sliderPitching, &QSlider::valueChanged, this, [this](int v) {
        if (!syncing_)
            presenter_.sliderPitchingSplit_Change(v);
    });
    form->addWidget(splits, 3, 0, 1, 2);
    form->setRowStretch(4, 1);
    syncers_.push_back([=, this] {
        if (!minBid->hasFocus())
            minBid->setText(presenter_.txtMinBidValue.text);
        sliderEAV->setValue(presenter_.sliderEAV);
        lblEAV->setText(presenter_.EavLabel());
        // The slider position picks the colour: 1 gives index 0, green; 2 gives index 1, black; 3
        // gives index 2, red. The clamp keeps the index inside the array if the presenter holds a
        // value outside the range: 0 would be drawn green and 5 red.
        const char* colours[] = {"color: rgb(0,128,0)", "color: black", "color: rgb(192,0,0)"};
        lblEAV->setStyleSheet(QLatin1String(colours[std::clamp(presenter_.sliderEAV, 1, 3) - 1]));
        sliderEAV->setToolTip(presenter_.EavLabel());
        sliderHitting->setValue(presenter_.sliderHittingSplit);
        sliderPitching->setValue(presenter_.sliderPitchingSplit);
        lblHitting->setText(presenter_.HittingLabel());
        lblPitching->setText(presenter_.PitchingLabel());
    });
    layout->addWidget(analytics, 0, 0, 2, 1);

    auto* draftOptions = new QGroupBox(QStringLiteral("Draft Options"), page);
    auto* draftForm = new QGridLayout(draftOptions);
    draftForm->addWidget(new QLabel(QStringLiteral("Draft Style:"), draftOptions), 0, 0);
    // The field and the function have to belong to the same setting: the button shows the field,
    // while a pick goes to the function. A mismatched pair would change one setting and show
    // another.
    draftForm->addWidget(choiceButton(&BBSetupPresenter::btnDraftType,
                                      [this](const QString& t) { presenter_.ChooseDraftType(t); }),
                         0, 1);
    draftForm->addWidget(new QLabel(QStringLiteral("ADP:"), draftOptions), 1, 0);
    draftForm->addWidget(choiceButton(&BBSetupPresenter::btnAdpType, [this](const QString& t) { presenter_.ChooseAdpType(t); }),
                         1, 1);
    layout->addWidget(draftOptions, 0, 1);

    auto* display = new QGroupBox(QStringLiteral("Display Options"), page);
    auto* displayForm = new QGridLayout(display);
    displayForm->addWidget(new QLabel(QStringLiteral("Cheatsheet Display:"), display), 0, 0);
    displayForm->addWidget(choiceButton(&BBSetupPresenter::cheatsheetDisplayOption,
                                        [this](const QString& t) { presenter_.ChooseCheatsheetDisplay(t); }),
                           0, 1);
    displayForm->addWidget(new QLabel(QStringLiteral("Rank Based On:"), display), 1, 0);
    displayForm->addWidget(choiceButton(&BBSetupPresenter::rankDisplayOption,
                                        [this](const QString& t) { presenter_.ChooseRankDisplay(t); }),
                           1, 1);
    layout->addWidget(display, 1, 1);

    auto* eligibility = new QGroupBox(QStringLiteral("Position Eligibility"), page);
    auto* eligibilityForm = new QHBoxLayout(eligibility);
    auto* elig = numberBox(eligibility, 70);
    auto* note = new QLabel(QStringLiteral("The number of times a player must have played at a particular position to be "
                                           "considered eligible to play that position.  If you only like players to "
                                           "appear at one position then enter 163 here."),
                            eligibility);
    note->setWordWrap(true);
    eligibilityForm->addWidget(elig);
    eligibilityForm->addWidget(note, 1);
    connect(elig, &QLineEdit::textEdited, this, [this](const QString& t) { presenter_.txtPositionElig_Change(t); });
    checkOnLeave(elig, "txtPositionElig", presenter_.txtPositionElig,
                 [this] { return presenter_.txtPositionElig_Validate(); });
    syncers_.push_back([this, elig] {
        if (!elig->hasFocus())
            elig->setText(presenter_.txtPositionElig.text);
    });
    layout->addWidget(eligibility, 2, 0, 1, 2);
    auto* reset = new QPushButton(QStringLiteral("Reset Defaults"), page);
    // Nothing on the page is refreshed here; the controls show the new values when the syncers
    // next run.
    connect(reset, &QPushButton::clicked, this, [this] { presenter_.btnResetDefaults_Click(); });
    layout->addWidget(reset, 3, 0, Qt::AlignLeft);
    layout->setRowStretch(4, 1);
    return page;
}

QWidget* frmWizardBB::buildExcludePage()
{
    auto* frame = new QGroupBox(QStringLiteral("Select Teams to Exclude From Draft"), this);
    auto* layout = new QVBoxLayout(frame);
    auto* grid = new grid::GridView(presenter_.fgExclude(), frame);
    grid->setMinimumSize(420, 500);
    // Aligned left, the grid keeps its preferred width instead of filling the frame; with no
    // vertical alignment given, it still stretches in height.
    layout->addWidget(grid, 1, Qt::AlignLeft);
    return frame;
}

QWidget* frmWizardBB::buildGoalsPage()
{
    auto* frame = new QGroupBox(QStringLiteral("Scoring Goals"), this);
    auto* layout = new QGridLayout(frame);
    auto* text = new QPlainTextEdit(frame);
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral(
        "Goals are your own choice: set for each scoring category the total your team aims to reach. The best goals "
        "come from the category averages that won your league in past seasons.\n\n"
        "In a rotisserie league a typical champion reaches about 75% of the maximum points, so a team does not need to "
        "win every category.\n\n"
        "During the draft you can follow how close your team comes to its goals on the Impact pane and in the Draft "
        "Summary."));
    text->setMaximumHeight(130);
    layout->addWidget(text, 0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Batters"), frame), 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Pitchers"), frame), 1, 1);
    auto* goalsCtl1 = new goalsCtl(presenter_.goalsCtl1(), frame);
    goalsCtl1->setObjectName(QStringLiteral("goalsCtl1"));
    auto* goalsCtl2 = new goalsCtl(presenter_.goalsCtl2(), frame);
    goalsCtl2->setObjectName(QStringLiteral("goalsCtl2"));
    // Two columns of 1500 twips each, with room to drag them wider.
    for (goalsCtl* goals : {goalsCtl1, goalsCtl2})
        goals->setFixedWidth(320);
    layout->addWidget(goalsCtl1, 2, 0);
    layout->addWidget(goalsCtl2, 2, 1);
    // The empty third column takes the spare width, so the two fixed-width controls stay together
    // on the left while the text above spans all three columns.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    return frame;
}

QWidget* frmWizardBB::buildSettingsPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Settings"), page);
    auto* list = new QVBoxLayout(frame);
    using P = ProgramSettingsPage;
    // This list sets the order on the screen. It holds the options of the list in frmSettings plus
    // IncludeReserves, so a new option has to be added to both lists to appear in both places.
    const P::Option order[] = {P::QuickDraft,       P::Reserves,         P::PopupCost,  P::Tooltips,
                               P::ColorCheatSheets, P::ColorProjections, P::RecalcMock, P::IncludeReserves};
    for (P::Option option : order) {
        QCheckBox* check = optionBox(option, frame);
        if (option == P::QuickDraft)
            list->addLayout(withQuickDraftNote(check, frame));
        else
            list->addWidget(check);
    }
    list->addStretch();
    layout->addWidget(frame);

    // The loop below finds the lists by type, so it has to run after the frame is filled. A combo
    // box for anything else put in this frame would also mark the league as changed when left.
    QGroupBox* formatting = formattingFrame(page, {"Cheatsheet $ places", "Projections $ places", "Reports $ places"});
    // Leaving a decimal-places list counts as a change of the league, changed or not.
    for (QComboBox* places : formatting->findChildren<QComboBox*>())
        OnEveryLeave(places, [this] { presenter_.SetDirty(true); });
    layout->addWidget(formatting);
    layout->addStretch();
    return page;
}

// Sets the factory for the setup form in the baseball edition; in another edition it leaves the
// factory as it was. The edition is tested once, here, and not when a window is created, so it has
// to be known before this call. Each run of the lambda creates a new window and makes it the one
// GuiUtility holds for the quick draft setup.
void frmWizardBB::Register()
{
    if (!Edition::IsBaseball())
        return;
    QtWindowFactories::SetSetupForm([] {
        auto* window = new frmWizardBB(ProgramSetupServices());
        GuiUtility::SetQuickDraftSetup(window);
        return CreatedWindow<SetupForm>{window, window};
    });
}
