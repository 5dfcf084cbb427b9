/*
 * Drives the football and baseball setup windows, the start-up chooser and the settings dialog as
 * real widgets over a demo league. Input arrives as Qt events, emitted signals or direct presenter
 * calls, and results are read from the widgets, the presenter, the recorded messages and the
 * league's tables. Checks that hold for both editions are templates on the window class, called
 * with the edition's two letters. The league is built before the window that reads it, and pending
 * events are processed after showing or switching pages so that layout and visibility are settled.
 * Setting SETUP_SHOTS also saves pictures of some windows.
 */
#include "setup/frmWizardFB.h"
#include "setup/frmWizardBB.h"

#include "common/Edition.h"
#include "common/EditionSite.h"
#include "common/ProcessingModule.h"
#include "common/ProcessingScope.h"
#include "common/SettingsStore.h"
#include "gridui/QuickDraft.h"
#include "setup/frmSettings.h"
#include "setup/frmStartupChooseLeague.h"

#include "draft/DemoDraftLeague.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"
#include "setup/RangeGrid.h"
#include "setup/SetupMessage.h"
#include "shell/MdiChild.h"
#include "support/XlsxParts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTableView>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// What a user does in the setup's grids and boxes, by mouse and keyboard events.
struct UserInput {
    // The cell editor a double-click on cell (r, c) of the page's grid opens; nullptr for none.
    static QWidget* openCell(QWidget& page, int r, int c)
    {
        // Takes the first grid found under the page, so it suits pages where the grid wanted is
        // the first one.
        auto* view = page.findChild<grid::GridView*>();
        if (!view)
            return nullptr;
        QTableView* body = view->body();
        // The view's model counts rows as GridModel does: row 25 here is the cell that
        // TextMatrix(25, c) reads.
        const QModelIndex index = body->model()->index(r, c);
        // A cell scrolled out of sight has no position inside the viewport to click on, so it is
        // brought into view before its rectangle is taken.
        body->scrollTo(index);
        QApplication::processEvents();
        QWidget* viewport = body->viewport();
        const QPoint at = body->visualRect(index).center();
        const QPointF global = viewport->mapToGlobal(at);
        // The viewport gets the mouse events of an item view. The release carries no held buttons,
        // because Qt reports the state after the event, while the press and the double-click
        // report the left button as down.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
            QMouseEvent event(type, at, global, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
        // Hidden editors are passed over, since a view may keep a closed one until Qt deletes it.
        // If several are visible, the last one found is returned.
        QWidget* open = nullptr;
        for (QWidget* child : body->findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)) && child->isVisible())
                open = child;
        return open;
    }
    static void key(QWidget* target, Qt::Key key, const QString& text = {})
    {
        // Sends the press alone, without a release, and returns once the target has handled it.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
    // Types the text into a line editor as keystrokes, then presses Enter.
    static void type(QWidget* editor, const QString& text)
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(line, nullptr);
        // With everything selected, the first keystroke replaces the old text. An empty text sends
        // no keystroke but Enter, so it leaves the old text in place rather than clearing the box.
        line->selectAll();
        // Qt's key codes for letters are those of the capitals, so 'a' is sent as Key_A while the
        // event's text keeps the small letter, which is what the box inserts.
        for (const QChar ch : text)
            key(line, Qt::Key(ch.toUpper().unicode()), QString(ch));
        key(line, Qt::Key_Return);
    }
    // Picks entry i of an opened cell drop-down as a user does in its list.
    static void choose(QWidget* editor, int i)
    {
        auto* combo = qobject_cast<QComboBox*>(editor);
        // Stops just this helper if the cell opened something other than a drop-down; the caller
        // goes on with the failure recorded.
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(i, 0));
        // Return goes to the list and not to the combo box, because the open list is what takes
        // the keyboard. Setting the current index alone would only highlight the entry.
        key(combo->view(), Qt::Key_Return);
    }
    // Looks through all grids of the page, so a caller learns that an edit has closed without
    // knowing which cell held it.
    static bool anyEditorOpen(QWidget& page)
    {
        for (QWidget* child : page.findChildren<grid::GridView*>())
            for (QWidget* w : child->findChildren<QWidget*>())
                if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && w->isVisible())
                    return true;
        return false;
    }
};

class SetupWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // are static. It is never deleted here and serves the suites that run later.
        static int argc = 1;
        static char name[] = "SetupWindowsTest";
        static char* argv[] = {name, nullptr};
        // Qt allows one application object per process, and another suite in the same program may
        // have made it already.
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    // Grabs the window into the build's test folder when SETUP_SHOTS names a folder.
    static void shot(QWidget& window, const char* name)
    {
        // An unset variable gives an empty array, and then no picture is written.
        const QByteArray folder = qgetenv("SETUP_SHOTS");
        if (!folder.isEmpty())
            window.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name) + ".png");
    }
};

TEST_F(SetupWindowsTest, SetupWindowBuildsOnTheDemoLeagueLinksSwitchPagesAndFinishSaves)
{
    // Declared before the window so that it is destroyed after it; the window reads this league's
    // tables.
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    SetupServices services;
    services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
    frmWizardFB window(services);
    window.resize(1400, 900);
    window.Show();
    QApplication::processEvents();
    shot(window, "setup-menu");

    auto* link = window.findChild<QLabel*>(QStringLiteral("mlAuctionSettings"));
    ASSERT_NE(link, nullptr);
    // The signal is emitted directly, which runs what a click on the link would run without having
    // to hit the link's text. The menu name passed along leads to page 4.
    emit link->linkActivated(QStringLiteral("mnuAuctionSettings"));
    EXPECT_EQ(window.pages()->currentIndex(), 4);
    QApplication::processEvents();
    shot(window, "setup-auction");

    window.presenter().ShowPage(1);
    QApplication::processEvents();
    shot(window, "setup-league");
    window.presenter().ShowPage(2);
    QApplication::processEvents();
    shot(window, "setup-teams");

    // Parameter 73 is stored as pointsPerPassingTD, as the query after Finish shows.
    window.presenter().txtParameter_Change(73, QStringLiteral("5"));
    QPushButton* finish = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Finish"))
            finish = button;
    ASSERT_NE(finish, nullptr);
    finish->click();
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from FBScoringParameters where "
                                          "screenFieldName='pointsPerPassingTD' and score=5")),
              1);
    // Finish leaves the window open, goes back to page 0 and clears the changed state.
    EXPECT_EQ(window.pages()->currentIndex(), 0);
    EXPECT_FALSE(window.Dirty());
}

// A keeper chosen in the draft-order grid, its cost, a team's name and budget typed in the team
// grid are all on the tables after Finish; a budget that is no number keeps the old one.
template <class Window>
void checkGridEditsOf(const char* sport)
{
    // The edition's letters choose the demo league and have to match the window class the template
    // is given.
    DemoDraftLeague league(sport);
    ASSERT_TRUE(league.present());
    SetupServices services;
    services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
    Window window(services);
    window.resize(1024, 640);
    window.Show();
    QApplication::processEvents();

    window.presenter().ShowPage(3);
    QWidget& order = *window.pages()->widget(3);
    QApplication::processEvents();
    // Row 25 is also draft order 25, the key used in the queries after saving.
    QWidget* keeper = UserInput::openCell(order, 25, DraftOrderPresenter::colKeeper);
    ASSERT_NE(keeper, nullptr) << sport;
    // Entry 1 is expected to be a player; the name check that follows would catch a blank entry.
    UserInput::choose(keeper, 1);
    const grid::GridModel& orderGrid = window.presenter().draftOrder().fgDraftOrder();
    const QString name = orderGrid.TextMatrix(25, DraftOrderPresenter::colKeeper);
    EXPECT_FALSE(name.trimmed().isEmpty()) << sport;
    // The cost is filled in by choosing the keeper, before anything is typed there. The 7 typed
    // later overwrites it.
    EXPECT_FALSE(orderGrid.TextMatrix(25, DraftOrderPresenter::colCost).isEmpty()) << sport << ": the keeper's EAV$";
    // The font is rebuilt from the grid's options so that the name is measured as the grid draws
    // it.
    QFont font(orderGrid.Options().FontName);
    font.setPointSizeF(orderGrid.Options().FontSize);
    // Column widths are in twips, 1440 to the inch, while the font gives pixels. At 96 dots per
    // inch a pixel is 15 twips, so a name 100 pixels wide needs at least 1500.
    EXPECT_GE(orderGrid.ColWidth(DraftOrderPresenter::colKeeper),
              grid::PixelsToTwips(QFontMetrics(font, &order).horizontalAdvance(name), order.logicalDpiX()))
        << sport << ": the column is as wide as the name";
    QApplication::processEvents();
    EXPECT_FALSE(UserInput::anyEditorOpen(order)) << sport;
    QWidget* cost = UserInput::openCell(order, 25, DraftOrderPresenter::colCost);
    ASSERT_NE(cost, nullptr) << sport;
    UserInput::type(cost, QStringLiteral("7"));
    QApplication::processEvents();
    EXPECT_FALSE(UserInput::anyEditorOpen(order)) << sport;

    window.presenter().ShowPage(2);
    QWidget& teams = *window.pages()->widget(2);
    QApplication::processEvents();
    // Read before the edits, as it is what the refused "abc" has to leave both in the grid and in
    // the table.
    const QString budget = window.presenter().teamSelector().fgFantasyTeams().TextMatrix(2, TeamSelectorPresenter::colBudget);
    // Two entries are taken, the name Eagles and the budget 150, and two are refused, the blank
    // name in row 5 and "abc" in row 2. In each case the editor has to close, so a refusal may not
    // trap the user in the cell.
    for (const auto& [row, col, typed] : {std::tuple{3, int(TeamSelectorPresenter::colName), "Eagles"},
                                          std::tuple{5, int(TeamSelectorPresenter::colName), " "},
                                          std::tuple{2, int(TeamSelectorPresenter::colBudget), "abc"},
                                          std::tuple{4, int(TeamSelectorPresenter::colBudget), "150"}}) {
        QWidget* editor = UserInput::openCell(teams, row, col);
        ASSERT_NE(editor, nullptr) << sport << " " << typed;
        UserInput::type(editor, QString::fromLatin1(typed));
        QApplication::processEvents();
        EXPECT_FALSE(UserInput::anyEditorOpen(teams)) << sport << " " << typed;
    }
    EXPECT_EQ(window.presenter().teamSelector().fgFantasyTeams().TextMatrix(2, TeamSelectorPresenter::colBudget), budget)
        << sport;

    // The answer is queued before the click, because the question comes up and is answered while
    // the click is still being handled.
    league.messages.answer(SetupMessage::Yes);  // the rosters are reset
    // Window is a template parameter, so the compiler needs the word template to read
    // findChild<...> as a call with a type argument.
    window.template findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    EXPECT_FALSE(window.Dirty()) << sport;
    const int32_t keeperId = league.count(QStringLiteral("select keeperId from DraftOrder where draftOrder = 25"));
    EXPECT_NE(keeperId, 0) << sport;
    EXPECT_EQ(league.count(QStringLiteral("select keeperCost from DraftOrder where draftOrder = 25")), 7) << sport;
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from Teams where teamNumber = 3 and name = 'Eagles'")), 1)
        << sport;
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from Teams where teamNumber = 4 and budget = 150")), 1)
        << sport;
    // The refused text must not reach the table either: toInt on "abc" would give 0, while the old
    // budget is expected.
    EXPECT_EQ(league.count(QStringLiteral("select budget from Teams where teamNumber = 2")), budget.toInt()) << sport;
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from Teams where teamNumber = 5 and trim(name) = ''")), 0)
        << sport << ": a blank name keeps the old one";
}

// Typing into a number box asks nothing; leaving it with a text out of range says so once and the
// box shows what it held, in both editions.
template <class Window>
void checkNumberBoxesOf(const char* sport)
{
    DemoDraftLeague league(sport);
    ASSERT_TRUE(league.present());
    Window window{SetupServices{}};
    window.resize(1024, 640);
    window.Show();
    QApplication::processEvents();
    const TeamSelectorPresenter& teams = window.presenter().teamSelector();
    // Both values are taken once before all cases, so a refused text that slipped through in one
    // case also fails the later ones.
    const int count = teams.NumberTeams();
    const double budget = teams.GetLeagueBudget();
    // The cases cover a number below the range, a lone minus sign and a letter. The caption is how
    // the message names the box to the user.
    const struct {
        const char* name;
        const char* typed;
        const char* caption;
    } cases[] = {{"txtTeamCount", "0", "\"# Teams\""},
                 {"txtTeamCount", "-", "\"# Teams\""},
                 {"txtDollarsAllowed", "-", "\"Dollars Allowed\""},
                 {"txtDollarsAllowed", "a", "\"Dollars Allowed\""}};
    for (const auto& [name, typed, caption] : cases) {
        auto* box = window.template findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        const QString before = box->text();
        league.messages.shown.clear();
        box->setFocus();
        // The Enter that ends the typing sets off the check, so the message is due although the
        // focus has not moved. Exactly one is expected, not a second one from another path.
        UserInput::type(box, QString::fromLatin1(typed));
        ASSERT_EQ(league.messages.shown.size(), 1u) << name << " " << typed;
        EXPECT_TRUE(league.messages.shown[0].prompt.startsWith(QLatin1String(caption))) << name;
        EXPECT_EQ(box->text(), before) << name << " " << typed;
        EXPECT_EQ(teams.NumberTeams(), count) << name << " " << typed;
        EXPECT_EQ(teams.GetLeagueBudget(), budget) << name << " " << typed;
    }

    // A message shown while typing (the keepers' warning) takes the focus: that is no leave, the
    // check waits for the user to leave the box.
    auto* box = window.template findChild<QLineEdit*>(QStringLiteral("txtTeamCount"));
    const QString before = box->text();
    // The event is sent by hand because the reason decides the result, and a real change of focus
    // would depend on the window system.
    auto focusOut = [box](Qt::FocusReason reason) {
        QFocusEvent event(QEvent::FocusOut, reason);
        QApplication::sendEvent(box, &event);
    };
    league.messages.shown.clear();
    box->setFocus();
    box->selectAll();
    UserInput::key(box, Qt::Key_0, QStringLiteral("0"));
    // This reason means that another window became active, as when a message opens over the setup.
    // The box still holds the bad "0" and is not checked yet.
    focusOut(Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(league.messages.shown.empty()) << sport;
    focusOut(Qt::TabFocusReason);
    EXPECT_EQ(league.messages.shown.size(), 1u) << sport;
    EXPECT_EQ(box->text(), before) << sport;
    // The refused text was already put back, so a second leave finds nothing to report and the
    // count stays at one.
    focusOut(Qt::TabFocusReason);
    EXPECT_EQ(league.messages.shown.size(), 1u) << sport << ": left again without typing";
}

// In the room a 1024 by 700 screen leaves beside the docked panes every page of the setup scrolls
// and Back, Next and Finish stay in view.
template <class Window>
void checkSmallRoomOf(const char* sport)
{
    DemoDraftLeague league(sport);
    ASSERT_TRUE(league.present());
    Window window{SetupServices{}};
    window.Show();
    // Sized after showing, and Qt will not go below a window's minimum size. The two
    // minimumSizeHint checks below tell whether the layout itself agrees to 480 by 430.
    window.resize(480, 430);
    QApplication::processEvents();
    EXPECT_LE(window.minimumSizeHint().width(), 480) << sport;
    EXPECT_LE(window.minimumSizeHint().height(), 430) << sport;
    // Goes through the pages by the window's own count, so both editions are covered whatever
    // number of pages they have.
    for (int page = 0; page < window.pages()->count(); ++page) {
        window.presenter().ShowPage(page);
        QApplication::processEvents();
        for (const char* caption : {"<< Back", "Next >>", "Finish"}) {
            QPushButton* button = nullptr;
            for (QPushButton* each : window.template findChildren<QPushButton*>())
                if (each->text() == QLatin1String(caption))
                    button = each;
            ASSERT_NE(button, nullptr) << caption;
            EXPECT_TRUE(button->isVisible()) << sport << " page " << page << " " << caption;
            // A button pushed past the window's edge still counts as visible in Qt. Its rectangle
            // is therefore moved into window coordinates and has to lie wholly inside.
            EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint()), button->size())))
                << sport << " page " << page << " " << caption;
        }
    }
}

// Once shown, the window's Finish is off while a long operation runs, and on again after it; a
// window never shown is left alone.
TEST_F(SetupWindowsTest, TheLongOperationGuardSwitchesFinishOfTheShownWindow)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    SetupServices services;
    services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
    auto finish = [](QWidget& window) { return window.findChild<QPushButton*>(QStringLiteral("cmdOk")); };
    {
        // Lives in its own block so that it is gone before the second window is built.
        frmWizardFB hidden(services);
        ProcessingModule::BeginProcessing();
        EXPECT_TRUE(finish(hidden)->isEnabled());
        // Has to follow the Begin above. The processing state is reached through static functions,
        // and one left open would carry over to the window checked next.
        ProcessingModule::EndProcessing();
    }
    frmWizardFB window(services);
    window.Show();
    QApplication::processEvents();
    ASSERT_NE(finish(window), nullptr);
    EXPECT_TRUE(finish(window)->isEnabled());
    {
        // The operation lasts as long as this object: its destructor at the closing brace ends it,
        // and the button is expected to be on again right after.
        const ProcessingScope busy;
        EXPECT_FALSE(finish(window)->isEnabled());
        // The presenter gives the same answer as the button, so a save that does not go through
        // Finish can be held back too.
        EXPECT_FALSE(window.presenter().EnableSave());
    }
    EXPECT_TRUE(finish(window)->isEnabled());
}

// File > Save works on the workspace's active child: the setup window is one, offers Save once
// something changed, and its Save is the setup's save.
template <class Window>
void checkMainWindowSaveOf(const char* sport, const char* caption)
{
    DemoDraftLeague league(sport);
    ASSERT_TRUE(league.present());
    Window window{SetupServices{}};
    window.Show();
    QApplication::processEvents();
    // Going through a plain QWidget pointer makes this a lookup at run time, which is what code
    // holding just the widget has to do. It gives null if the window is no MdiChild.
    MdiChild* child = dynamic_cast<MdiChild*>(static_cast<QWidget*>(&window));
    ASSERT_NE(child, nullptr) << sport;
    EXPECT_EQ(child->Caption(), QLatin1String(caption)) << sport;
    EXPECT_FALSE(child->SupportsSave()) << sport;
    // Changes the value through the presenter; the child is expected to offer Save at once,
    // without a leave of the box.
    window.presenter().txtMinBidValue_Change(QStringLiteral("3"));
    EXPECT_TRUE(child->SupportsSave()) << sport;
    child->Save();
    // The table name is built from the edition, so "FB" reads FBLeagueParameters and "BB" reads
    // BBLeagueParameters.
    EXPECT_EQ(league.count(QStringLiteral("select minBidValue from ") + QLatin1String(sport) +
                           QStringLiteral("LeagueParameters")),
              3)
        << sport;
    EXPECT_FALSE(child->SupportsSave()) << sport;
}

// "# Teams" typed over with 1 and 0 in a league with a keeper: no message opens while the user
// types, so no keystroke goes to one; the keepers' warning comes once the box is left, and the box
// and the teams hold 10.
template <class Window>
void checkTeamCountTypingOf(const char* sport)
{
    DemoDraftLeague league(sport);
    ASSERT_TRUE(league.present());
    Window window{SetupServices{}};
    window.resize(1024, 640);
    window.Show();
    QApplication::processEvents();
    grid::GridModel& order = window.presenter().draftOrder().fgDraftOrder();
    // The keeper is set through the grid model, with no mouse or page needed. SetComboIndex acts
    // on the open edit, so it has to stand between EditCell and CommitEdit.
    ASSERT_TRUE(order.EditCell(1, DraftOrderPresenter::colKeeper));
    order.SetComboIndex(1);
    ASSERT_TRUE(order.CommitEdit());
    window.presenter().ShowPage(1);
    QApplication::processEvents();
    auto* box = window.template findChild<QLineEdit*>(QStringLiteral("txtTeamCount"));
    ASSERT_NE(box, nullptr) << sport;
    // Drops whatever choosing the keeper may have shown, so the counts below start from zero.
    league.messages.shown.clear();
    box->setFocus();
    box->selectAll();
    // After this key the box reads "1", which is itself an allowed count. Applied at once it would
    // cut the league to a single team and raise the warning before the 0 arrives.
    UserInput::key(box, Qt::Key_1, QStringLiteral("1"));
    EXPECT_TRUE(league.messages.shown.empty()) << sport << ": a message while typing";
    UserInput::key(box, Qt::Key_0, QStringLiteral("0"));
    EXPECT_TRUE(league.messages.shown.empty()) << sport << ": a message while typing";
    // Enter finishes the entry: the count of 10 is applied and the one warning comes now.
    UserInput::key(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("10")) << sport;
    EXPECT_EQ(window.presenter().teamSelector().NumberTeams(), 10) << sport;
    ASSERT_EQ(league.messages.shown.size(), 1u) << sport;
    EXPECT_EQ(league.messages.prompts().constFirst(),
              QStringLiteral("Changing the number of fantasy teams will cause your keepers to be lost.  To prevent losing "
                             "your keepers exit out of this screen without saving."))
        << sport;
}

TEST_F(SetupWindowsTest, TheMainWindowsSaveSavesTheSetup)
{
    checkMainWindowSaveOf<frmWizardFB>("FB", "Setup");
    checkMainWindowSaveOf<frmWizardBB>("BB", "League Setup");
}

// The inflation slider moves one per cent per key and per page, and its frame names where it stands.
TEST_F(SetupWindowsTest, TheInflationSliderMovesByOnePercent)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    // The table holds a fraction and the slider whole per cents, so 0.05 is shown as 5. It is
    // written before the window is built, which reads it while loading.
    league.db().Execute(QStringLiteral("update FBLeagueParameters set inflation=0.05"));
    frmWizardFB window{SetupServices{}};
    window.Show();
    QApplication::processEvents();
    auto* slider = window.findChild<QSlider*>(QStringLiteral("sliderInflation"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->singleStep(), 1);
    EXPECT_EQ(slider->pageStep(), 1);
    EXPECT_EQ(slider->value(), 5);
    auto* frame = qobject_cast<QGroupBox*>(slider->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Inflation (5%)"));
    // Page Up adds one page step, here 1, and takes the slider from 5 to 6.
    UserInput::key(slider, Qt::Key_PageUp);
    EXPECT_EQ(slider->value(), 6);
    // The title set after a move ends with a colon, unlike the one set at loading.
    EXPECT_EQ(frame->title(), QStringLiteral("Inflation (6%):"));
}

// The team grid's tip is the one of the cell under the pointer; the control's own Save and Cancel
// stay hidden in the setup window.
TEST_F(SetupWindowsTest, TheTeamGridTipFollowsThePointer)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    frmWizardFB window{SetupServices{}};
    window.resize(1024, 640);
    window.Show();
    window.presenter().ShowPage(2);
    QApplication::processEvents();
    auto* view = window.findChild<grid::GridView*>(QStringLiteral("fgFantasyTeams"));
    ASSERT_NE(view, nullptr);
    QTableView* body = view->body();
    // The rectangle comes from the grid's layout, so page 2 has to be showing and its events
    // processed before this.
    const QPoint at = body->visualRect(body->model()->index(3, TeamSelectorPresenter::colName)).center();
    // The tip event goes to the viewport with a position in viewport coordinates, as Qt sends it
    // when the pointer rests there. The text is then read from the application-wide QToolTip.
    QHelpEvent hover(QEvent::ToolTip, at, body->viewport()->mapToGlobal(at));
    QApplication::sendEvent(body->viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Double click team name to rename or Go To Rosters to rename your teams"));
    // Looks just under the grid's own parent, so buttons elsewhere in the window do not count.
    for (QPushButton* button : view->parentWidget()->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Save") || button->text() == QLatin1String("Cancel")) {
            EXPECT_FALSE(button->isVisible()) << button->text().toStdString();
        }
}

// What the football pages show beside their boxes: the Quick Draft note with its tip, the
// special-teams labels and the combination tip with their switches, the blank grids, the ratios
// an Alt+click on the maximum-value frame reveals, and number boxes that select their text.
TEST_F(SetupWindowsTest, TheFootballPagesShowTheirControls)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    frmWizardFB window{SetupServices{}};
    window.resize(1024, 640);
    window.Show();
    QApplication::processEvents();
    auto* note = window.findChild<QLabel*>(QStringLiteral("lblQuickDraftNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("(F2 to toggle mode)"));
    // The expected tip is taken from the settings page's description, so the note and the settings
    // dialog cannot drift apart unnoticed.
    EXPECT_EQ(note->toolTip(), QString::fromUtf8(ProgramSettingsPage::Describe(ProgramSettingsPage::QuickDraft).toolTip));
    for (const char* name : {"fbFg1", "fbFg3", "fbFg4"})
        EXPECT_NE(window.findChild<grid::GridView*>(QLatin1String(name)), nullptr) << name;
    // Every category of the advanced scoring grids shows whole ("Pass Incompletions").
    for (int n = 0; n < SetupPresenter::RangeGridCount; ++n) {
        const grid::GridModel& ranges = window.presenter().rangeGrid(n).fg();
        for (int row = 1; row < ranges.Rows(); ++row)
            EXPECT_GE(ranges.ColWidth(RangeGrid::colCategory), ranges.TextWidth(ranges.TextMatrix(row, 0), false))
                << ranges.TextMatrix(row, 0).toStdString();
    }

    window.presenter().ShowPage(1);
    // The last return is cast because a lambda without a stated return type needs the same type
    // from each return, and a bare nullptr has another one than QLabel*.
    auto labelled = [&window](const QString& text) {
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        return static_cast<QLabel*>(nullptr);
    };
    QLabel* punt = labelled(QStringLiteral("Punt Return TD"));
    ASSERT_NE(punt, nullptr);
    ASSERT_NE(labelled(QStringLiteral("Kickoff Return TD")), nullptr);
    auto* frameCombo = window.findChild<QGroupBox*>(QStringLiteral("frameCombo"));
    ASSERT_NE(frameCombo, nullptr);
    // Both switches are turned off first and then on, so each direction is checked whatever the
    // demo league has stored.
    window.presenter().chkSpecialTeams_Click(0);
    window.presenter().chkCombination_Click(0);
    // isHidden looks at the widget's own flag. isVisible would also be false when just the page
    // around it is not showing.
    EXPECT_TRUE(punt->isHidden());
    EXPECT_TRUE(frameCombo->isHidden());
    window.presenter().chkSpecialTeams_Click(1);
    window.presenter().chkCombination_Click(1);
    EXPECT_FALSE(punt->isHidden());
    EXPECT_FALSE(frameCombo->isHidden());

    window.presenter().ShowPage(4);
    QApplication::processEvents();
    auto* ratio = window.findChild<QLineEdit*>(QStringLiteral("txtRatio0"));
    ASSERT_NE(ratio, nullptr);
    EXPECT_FALSE(ratio->isVisible());
    auto* frame = qobject_cast<QGroupBox*>(ratio->parentWidget());
    ASSERT_NE(frame, nullptr);
    // A point halfway across and five pixels above the lower edge. The events are sent to the
    // frame itself, so no box inside it can take them.
    const QPoint inside(frame->width() / 2, frame->height() - 5);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent alt(type, inside, frame->mapToGlobal(inside), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::AltModifier);
        QApplication::sendEvent(frame, &alt);
    }
    EXPECT_TRUE(ratio->isVisible());
    // The ratios are revealed for reading only: the box shows parameter 125 but takes no input.
    EXPECT_FALSE(ratio->isEnabled());
    EXPECT_EQ(ratio->text(), window.presenter().txtParameter[size_t(125)].text);
    EXPECT_FALSE(window.presenter().manualDollarAllocation) << "an Alt+click changes no mode";

    window.presenter().ShowPage(1);
    QApplication::processEvents();
    auto* count = window.findChild<QLineEdit*>(QStringLiteral("txtTeamCount"));
    ASSERT_NE(count, nullptr);
    count->setFocus();
    QApplication::processEvents();
    // The whole text is selected on focus, so that typing replaces the number instead of adding
    // digits to it.
    EXPECT_EQ(count->selectedText(), count->text());
    // Cleared first, since the selection made by the focus would otherwise let the next check pass
    // by itself. A plain line edit just places the cursor on a click.
    count->deselect();
    const QPoint at = count->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, count->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(count, &click);
    }
    QApplication::processEvents();
    EXPECT_EQ(count->selectedText(), count->text());
}

// The baseball settings page has the note with its tip too, and its number boxes select their
// text when they get the focus.
TEST_F(SetupWindowsTest, TheBaseballPagesShowTheirControls)
{
    DemoDraftLeague league("BB");
    ASSERT_TRUE(league.present());
    frmWizardBB window{SetupServices{}};
    window.resize(1024, 640);
    window.Show();
    QApplication::processEvents();
    auto* note = window.findChild<QLabel*>(QStringLiteral("lblQuickDraftNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->toolTip().isEmpty());
    // Page 1 has to be current before setFocus, as Qt gives the focus to a box on a hidden page
    // only once it is shown.
    window.presenter().ShowPage(1);
    QApplication::processEvents();
    auto* count = window.findChild<QLineEdit*>(QStringLiteral("txtTeamCount"));
    ASSERT_NE(count, nullptr);
    count->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(count->selectedText(), count->text());
}

TEST_F(SetupWindowsTest, EveryDigitTypedIntoTheTeamCountStays)
{
    checkTeamCountTypingOf<frmWizardFB>("FB");
    checkTeamCountTypingOf<frmWizardBB>("BB");
}

TEST_F(SetupWindowsTest, KeepersTeamNamesAndBudgetsEnteredInTheGridsAreSavedByFinish)
{
    checkGridEditsOf<frmWizardFB>("FB");
    checkGridEditsOf<frmWizardBB>("BB");
}

TEST_F(SetupWindowsTest, EveryPageWorksInTheRoomOfA1024By700Screen)
{
    checkSmallRoomOf<frmWizardFB>("FB");
    checkSmallRoomOf<frmWizardBB>("BB");
}

TEST_F(SetupWindowsTest, NumberBoxesAreCheckedOnceWhenLeftAndKeepWhatTheyHeld)
{
    checkNumberBoxesOf<frmWizardFB>("FB");
    checkNumberBoxesOf<frmWizardBB>("BB");
}

// Leaving a decimal-places list of the baseball setup counts as a change, a leave because the
// window lost the focus or a list opened does not. The football setup counts only places that
// differ from the league's: leaving a list, or choosing the places it shows, asks no save.
TEST_F(SetupWindowsTest, LeavingADecimalPlacesListMarksOnlyTheBaseballSetupChanged)
{
    // Sends the focus event with a chosen reason, since the reason alone separates a real leave
    // from a window switch or an opened list.
    const auto leave = [](QComboBox* places, Qt::FocusReason reason) {
        QFocusEvent event(QEvent::FocusOut, reason);
        QApplication::sendEvent(places, &event);
    };
    {
        DemoDraftLeague league("BB");
        ASSERT_TRUE(league.present());
        frmWizardBB window{SetupServices{}};
        window.Show();
        QApplication::processEvents();
        auto* places = window.findChild<QComboBox*>(QStringLiteral("cmbReportsPlaces"));
        ASSERT_NE(places, nullptr);
        ASSERT_FALSE(window.presenter().Dirty());
        leave(places, Qt::ActiveWindowFocusReason);
        leave(places, Qt::PopupFocusReason);
        EXPECT_FALSE(window.presenter().Dirty());
        // The same list left by the Tab key does count, although its value was not touched.
        leave(places, Qt::TabFocusReason);
        EXPECT_TRUE(window.presenter().Dirty());
    }
    // The baseball window and league ended with the block above, so the football league is the
    // only one open from here on.
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    frmWizardFB window{SetupServices{}};
    window.Show();
    QApplication::processEvents();
    auto* places = window.findChild<QComboBox*>(QStringLiteral("cmbReportsPlaces"));
    ASSERT_NE(places, nullptr);
    leave(places, Qt::TabFocusReason);
    // Qt emits activated for a user's choice and not when code sets the index, so the test emits
    // it. Here it stands for choosing the entry already shown.
    emit places->activated(places->currentIndex());
    EXPECT_FALSE(window.presenter().Dirty());
    const QString shown = places->currentText();
    // Takes an entry that surely differs from the current one: 1 if the list stands on 0,
    // otherwise 0.
    places->setCurrentIndex(places->currentIndex() == 0 ? 1 : 0);
    emit places->activated(places->currentIndex());
    EXPECT_TRUE(window.presenter().Dirty());
    // Going back to the league's places clears the changed state again, so it follows from
    // comparing values and not from counting choices.
    places->setCurrentText(shown);
    emit places->activated(places->currentIndex());
    EXPECT_FALSE(window.presenter().Dirty());
    league.messages.shown.clear();
    // With nothing changed the window may close without a question, so no answer is queued.
    EXPECT_TRUE(window.presenter().QueryUnload());
    EXPECT_TRUE(league.messages.shown.empty());
}

// Every "More Help" link of the football setup opens the scoring help shipped beside the program.
TEST_F(SetupWindowsTest, MoreHelpOpensTheShippedScoringPage)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    SetupServices services;
    services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
    frmWizardFB window(services);
    window.Show();
    const QList<QLabel*> links = window.findChildren<QLabel*>(QStringLiteral("lblMoreHelp"));
    ASSERT_FALSE(links.isEmpty());
    // Has to exist before the links are activated: it records each path handed over for opening,
    // and the loop below reads those files itself.
    RecordingDocumentOpener recorder;
    for (QLabel* link : links)
        emit link->linkActivated(QStringLiteral("help"));
    // One recorded path for each link shows that none of them is left unconnected.
    ASSERT_EQ(recorder.opened.size(), links.size());
    for (const QString& path : recorder.opened) {
        QFile page(path);
        // The page has to be present in the program folder set above, as the test opens the real
        // file.
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(page.readAll());
        EXPECT_TRUE(text.contains(QLatin1String("Weekly weights"))) << path.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("Scoring by ranges")));
    }
}

// The start-up chooser comes before the main window sets the edition constants, yet carries the
// edition caption, and is wide enough for it.
TEST_F(SetupWindowsTest, TheStartupChooserCarriesTheWholeEditionCaption)
{
    DemoDraftLeague league;
    // Empties the global caption, which may still be set by an earlier test, to bring back the
    // state before the main window has run.
    gEditionCaption.clear();
    frmStartupChooseLeague chooser;
    EXPECT_EQ(chooser.windowTitle(),
              QStringLiteral("TolvernFootball.com Quorvantel ") + Edition::SeasonText());
    // Strictly wider than the title's text, so the title is not the measure that fills the window
    // to its edge.
    EXPECT_GT(chooser.minimumWidth(), chooser.fontMetrics().horizontalAdvance(chooser.windowTitle()));
    auto* picture = chooser.findChild<QLabel*>(QStringLiteral("picIcon"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
}

TEST_F(SetupWindowsTest, SettingsDialogShowsTheStoredOptionsAndF2FlipsQuickDraft)
{
    DemoDraftLeague league;
    // With the stored section removed the dialog shows its defaults, which are what the checks
    // below expect: PopupCost on and Reserves off.
    Settings().DeleteSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"));
    gQuickDraft = false;
    frmSettings dialog;
    dialog.show();
    QApplication::processEvents();
    shot(dialog, "settings-dialog");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings"));
    EXPECT_TRUE(dialog.box(ProgramSettingsPage::PopupCost)->isChecked());
    EXPECT_FALSE(dialog.box(ProgramSettingsPage::Reserves)->isChecked());
    // box gives null for an option that this dialog does not offer, so callers have to know that
    // the option is there before using the result.
    EXPECT_EQ(dialog.box(ProgramSettingsPage::IncludeReserves), nullptr);

    // The key reaches the dialog before the focused box.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    // The key is sent to the box of a different option. That Quick Draft flips shows that the
    // dialog catches F2 wherever the focus is.
    QApplication::sendEvent(dialog.box(ProgramSettingsPage::Tooltips), &press);
    EXPECT_TRUE(dialog.box(ProgramSettingsPage::QuickDraft)->isChecked());
    EXPECT_TRUE(gQuickDraft);
    // The flag is global and the flip may have been stored, so both are put back for the tests
    // that follow.
    gQuickDraft = false;
    Settings().DeleteSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"));
}

}  // namespace

namespace {

// Runs the baseball window through its pages, a save and a jump made before it is shown. It needs
// nothing but an application object, which it creates if no other suite has done so.
class BaseballSetupWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "BaseballSetupWindowTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

TEST_F(BaseballSetupWindowTest, EightPagesOnTheDemoLeagueLinksAndFinishWritesTheTeamCount)
{
    DemoDraftLeague league("BB");
    ASSERT_TRUE(league.present());
    SetupServices services;
    services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
    frmWizardBB window(services);
    window.resize(1500, 950);
    window.Show();
    QApplication::processEvents();
    const QByteArray folder = qgetenv("SETUP_SHOTS");
    // Captures the window and folder by reference, so it may be used only within this test.
    auto shot = [&](const char* name) {
        if (!folder.isEmpty())
            window.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name) + ".png");
    };
    shot("bb-menu");
    EXPECT_EQ(window.pages()->count(), 8);
    EXPECT_FALSE(window.Dirty());
    EXPECT_FALSE(window.presenter().SupportsSave());

    auto* link = window.findChild<QLabel*>(QStringLiteral("mlLeagueSetup"));
    ASSERT_NE(link, nullptr);
    emit link->linkActivated(QStringLiteral("mnuLeagueSetup"));
    EXPECT_EQ(window.pages()->currentIndex(), 1);
    QApplication::processEvents();
    shot("bb-league");
    // Page 6 is left out here because the next test shows and grabs it; pages 0 and 1 were grabbed
    // above.
    for (int page : {2, 3, 4, 5, 7}) {
        window.presenter().ShowPage(page);
        QApplication::processEvents();
        // The temporary byte array lives until the end of the whole statement, so the pointer from
        // constData stays valid during the call.
        shot(QByteArray("bb-page" + QByteArray::number(page)).constData());
    }

    window.presenter().txtTeamCount_Change(QStringLiteral("10"));
    // The change only hands over the text; the leave is what applies it. Calling both in this
    // order repeats what typing and leaving the box does.
    window.presenter().txtTeamCount_LostFocus();
    window.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from Teams")), 10);
    EXPECT_FALSE(window.Dirty());
}

TEST_F(BaseballSetupWindowTest, AJumpToTheGoalsPageBeforeTheFirstShowIsKeptByTheShow)
{
    DemoDraftLeague league("BB");
    ASSERT_TRUE(league.present());
    frmWizardBB window{SetupServices{}};
    window.resize(1500, 950);
    // The jump comes before Show and must not show the window itself. Show then has to keep page 6
    // instead of starting on another page.
    window.JumpTabGoals();
    EXPECT_FALSE(window.IsVisible());
    window.Show();
    QApplication::processEvents();
    EXPECT_EQ(window.pages()->currentIndex(), 6);
    ASSERT_NE(window.findChild<QWidget*>(QStringLiteral("goalsCtl1")), nullptr);
    ASSERT_NE(window.findChild<QWidget*>(QStringLiteral("goalsCtl2")), nullptr);
    // More than one row means that the grid holds something besides row 0, so both goal grids were
    // filled although the page was chosen before the window was shown.
    EXPECT_GT(window.presenter().goalsCtl1().fg().Rows(), 1);
    EXPECT_GT(window.presenter().goalsCtl2().fg().Rows(), 1);
    const QByteArray folder = qgetenv("SETUP_SHOTS");
    if (!folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/bb-page6.png"));
}

}  // namespace

