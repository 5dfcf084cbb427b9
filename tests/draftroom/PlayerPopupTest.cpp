/*
 * Drives the cost popup's presenter against a fixture league and checks where an edit ends up. A
 * test opens the popup on a board cell, types into its public fields and presses OK or a key, then
 * compares the cost in FBRosters with the board grid, the messages shown and the event names
 * recorded. Messages and events pile up in lists, so a test that judges them clears them just
 * before the action it is about. Some tests change the league, the settings or the host behind the
 * popup to make a step fail, and then look for what was kept, what was logged and whether the
 * popup can still be used.
 */
#include "draftroom/PlayerPopupPresenter.h"

#include "common/GenericDb.h"
#include "common/SettingsStore.h"
#include "draft/RosterBoardFile.h"
#include "draft/TeamBudgets.h"
#include "DraftRoomFixture.h"
#include "draftroom/DraftRoomHost.h"
#include "platform/grid/GridFile.h"
#include "league/InflationClass.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace DraftModule;

// Starts each test with one quarterback on team 2's roster at a cost of 12, so 12 is the old cost
// that has to survive a refusal.
class PlayerPopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp and GoogleTest then skips the test body, so no test runs
        // with row and id still at -1.
        ASSERT_TRUE(room.league.present());
        row = room.row("QB");
        id = room.draft(0, 2, row, 12);
    }
    // Reads the table itself and not the popup or the grid, so a cost that was changed only in
    // memory is not mistaken for a stored one.
    double storedCost()
    {
        return rt::CDbl(GenericDb::QueryValue(gLeagueDb, "select cost from FBRosters where playerId = ?", {id}));
    }
    // Opens the popup on team 2's VAM cell, not on the cost cell, so the popup has to find the
    // cost from the row and the team. Whatever the popup should pick up on opening, such as an
    // emptied cell or another minimum bid, must be set before this call.
    PlayerPopupPresenter& open()
    {
        PlayerPopupPresenter& popup = PlayerPopupPresenter::Instance();
        popup.Open(room.board(), row, DraftRoomFixture::col(2, fieldVAM));
        return popup;
    }
    QString boardCost() { return room.fg().TextMatrix(row, DraftRoomFixture::col(2, fieldCost)); }

    DraftRoomFixture room;
    int row = -1;
    int32_t id = -1;
};

TEST_F(PlayerPopupTest, EmptyCostOffersTheMinimumBidAndOkWritesIt)
{
    // The draft left 12 in this cell. Once it is empty the popup falls back on the minimum bid, so
    // with MinBidValue at 1 the field offers "1".
    room.fg().SetTextMatrix(row, DraftRoomFixture::col(2, fieldCost), QString());
    League().SetValue("MinBidValue", 1);
    PlayerPopupPresenter& popup = open();
    EXPECT_EQ(popup.txtCost, "1");
    EXPECT_EQ(popup.txtTeam, "Team 2");
    EXPECT_EQ(popup.lblPlayerId, QString::number(id));
    popup.okCmd_Click();
    // The table still held 12 until OK, so the 1 found here was written by the click although
    // nobody typed it.
    EXPECT_EQ(storedCost(), 1);
    EXPECT_EQ(boardCost(), "1");
}

TEST_F(PlayerPopupTest, EnterOnAnUnchangedCostSavesTheBoardButWritesNoCost)
{
    // The table is set to 5 while the board keeps 12. If Enter wrote the unchanged cost, the table
    // would go back to 12, so the 5 that is still there proves that no cost was written.
    GenericDb::ExecuteSql(gLeagueDb, "update FBRosters set cost = 5 where playerId = ?", {id});
    PlayerPopupPresenter& popup = open();
    EXPECT_EQ(popup.txtCost, "12");
    room.events.names.clear();
    // 13 is the carriage return, the Enter key.
    popup.KeyPress(13);
    EXPECT_EQ(storedCost(), 5);
    // The whole list is compared, so a further event, or one RosterChange fewer, fails the test
    // too.
    EXPECT_EQ(room.events.names, (QStringList{"RosterChange", "RosterChange"}));
}

TEST_F(PlayerPopupTest, ACostThatIsNoNumberOrNegativeIsRefused)
{
    // A refusal leaves the cost at 12, so the second text starts from the same state as the first.
    for (const char* typed : {"abc", "-3"}) {
        PlayerPopupPresenter& popup = open();
        popup.txtCost = QString::fromLatin1(typed);
        room.events.names.clear();
        room.league.messages.shown.clear();
        popup.okCmd_Click();
        EXPECT_EQ(room.league.messages.shown.size(), 1u) << typed;
        EXPECT_EQ(storedCost(), 12);
        EXPECT_EQ(boardCost(), "12");
        // A refused cost stops before the board is saved: not even the RosterChange events that an
        // unchanged cost raises may appear.
        EXPECT_TRUE(room.events.names.isEmpty());
    }
}

TEST_F(PlayerPopupTest, TeamNameOfThePopupIsStoredForTheLeagueAndEscWritesNothing)
{
    PlayerPopupPresenter& popup = open();
    popup.txtTeam = "Sharks";
    popup.txtCost = "15";
    room.events.names.clear();
    popup.okCmd_Click();
    // Row 0 of the board is the header, where the team's first column holds its name.
    EXPECT_EQ(room.fg().TextMatrix(0, DraftRoomFixture::col(2, 0)), "Sharks");
    // The list counts from 0 in team number order, so index 1 is team 2.
    EXPECT_EQ(League().GetFantasyTeams()[1]->name(), "Sharks");
    EXPECT_TRUE(room.events.names.contains("TeamRenamed"));
    EXPECT_EQ(storedCost(), 15);
    // The next start reads it from the league.
    League().ReloadFantasyTeams();
    // The name outlives a reload, so it was stored and not merely changed in the list held in
    // memory.
    EXPECT_EQ(League().GetFantasyTeams()[1]->name(), "Sharks");

    // Another team's name is refused, and nothing is written.
    PlayerPopupPresenter& taken = open();
    taken.txtTeam = "Team 3";
    // 16 would be a valid cost by itself. That the table stays at 15 shows that a refused name
    // holds back the cost entered with it.
    taken.txtCost = "16";
    room.league.messages.shown.clear();
    taken.okCmd_Click();
    ASSERT_EQ(room.league.messages.shown.size(), 1u);
    EXPECT_EQ(room.league.messages.shown[0].prompt, "There is already a team named 'Team 3'");
    EXPECT_EQ(League().GetFantasyTeams()[1]->name(), "Sharks");
    EXPECT_EQ(storedCost(), 15);

    PlayerPopupPresenter& again = open();
    again.txtCost = "40";
    // 27 is Escape; the typed 40 is dropped from both the table and the board.
    again.KeyPress(27);
    EXPECT_EQ(storedCost(), 15);
    EXPECT_EQ(boardCost(), "15");
}

TEST_F(PlayerPopupTest, InAnAuctionAPriceAboveWhatTheTeamCanPayIsRefused)
{
    // Team 2 holds him at 12: its budget less the minimum bid for each other open slot.
    const double most = MostTeamCanPay(2, row);
    ASSERT_GT(most, 12);
    // One cent above the limit is refused and the limit itself is taken, so the bound is
    // inclusive. The accepted case has to come last, because it replaces the 12 that the refused
    // cases expect to find.
    const struct {
        double cost;
        bool taken;
    } cases[] = {{most + 0.01, false}, {250, false}, {most, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        PlayerPopupPresenter& popup = open();
        // Two fixed decimals keep the extra cent in the typed text; a shorter format could round
        // it away and turn the first case into the limit itself.
        popup.txtCost = QString::number(c.cost, 'f', 2);
        room.events.names.clear();
        room.league.messages.shown.clear();
        popup.okCmd_Click();
        if (c.taken) {
            EXPECT_TRUE(room.league.messages.shown.empty());
            EXPECT_EQ(storedCost(), c.cost);
            continue;
        }
        ASSERT_EQ(room.league.messages.shown.size(), 1u);
        // Only the start is compared, since the amount that follows depends on the league's budget
        // and open slots.
        EXPECT_TRUE(room.league.messages.shown[0].prompt.startsWith("The cost is more than Team 2 can pay: at most $"))
            << room.league.messages.shown[0].prompt.toStdString();
        EXPECT_EQ(storedCost(), 12);
        EXPECT_EQ(boardCost(), "12");
        EXPECT_TRUE(room.events.names.isEmpty());
    }
    // Without an auction a cost is no bid.
    League().SetValue("draftType", QStringLiteral("Serpentine"));
    PlayerPopupPresenter& popup = open();
    // The same 250 was refused above under the auction, so the ceiling hangs on the draft type and
    // not on the amount.
    popup.txtCost = "250";
    popup.okCmd_Click();
    EXPECT_EQ(storedCost(), 250);
}

TEST_F(PlayerPopupTest, TheBoxStoresTheSettingAtOnce)
{
    PlayerPopupPresenter& popup = open();
    // The flag starts as true so that the click has something to change. OK is not pressed: the
    // box's own handler updates both the flag and the stored setting.
    gPopupCost = true;
    popup.chkPopup = false;
    popup.chkPopup_Click();
    EXPECT_FALSE(gPopupCost);
    EXPECT_EQ(Settings().GetSetting("Quorvantel", "Settings", "PopupCost"), "0");
    // Removes the key so that a later reader of PopupCost does not find this test's "0".
    Settings().DeleteSetting("Quorvantel", "Settings", "PopupCost");
}

// A league file that refuses the write keeps the old cost and team name on the board, in its file
// and in the league; the message says why and the popup stays open, so OK can be pressed again
// once the file takes writes.
TEST_F(PlayerPopupTest, AReadOnlyLeagueFileKeepsTheOldCostAndNameWithAMessage)
{
    // Loads the board and flushes its pending changes while everything can still be written, so
    // the file is known to hold 12 before the league turns read-only.
    room.fg();
    DraftModule::FlushRosterFile();
    PlayerPopupPresenter& popup = open();
    popup.txtCost = "15";
    popup.txtTeam = "Sharks";
    room.leagueReadOnly();
    room.events.names.clear();
    room.league.messages.shown.clear();
    // The database error has to end in a message inside the handler and not leave it as an
    // exception.
    EXPECT_NO_THROW(popup.okCmd_Click());
    ASSERT_EQ(room.league.messages.shown.size(), 1u);
    const QString& prompt = room.league.messages.shown[0].prompt;
    EXPECT_TRUE(prompt.startsWith("The cost of " + popup.lblPlayer + " and the team name Sharks was not recorded: "))
        << prompt.toStdString();
    EXPECT_TRUE(prompt.endsWith(". Nothing of it was kept.")) << prompt.toStdString();
    EXPECT_EQ(boardCost(), "12");
    EXPECT_EQ(room.fg().TextMatrix(0, DraftRoomFixture::col(2, 0)), "Team 2");
    EXPECT_EQ(League().GetFantasyTeams()[1]->name(), "Team 2");
    EXPECT_EQ(storedCost(), 12);
    EXPECT_TRUE(room.events.names.isEmpty());
    // Flushes once more before reading the file back: had the failed OK left a changed board
    // waiting to be saved, the 15 would reach the file now and show up in the loaded grid.
    DraftModule::FlushRosterFile();
    grid::GridModel saved;
    grid::GridFile::Load(saved, DraftModule::CurrentRosterFileName());
    EXPECT_EQ(saved.TextMatrix(row, DraftRoomFixture::col(2, fieldCost)), "12");

    // With the databases open for writing again, the second OK stores 15 and "Sharks" without
    // retyping, which works only because the popup kept its fields.
    room.league.openDatabases();
    popup.okCmd_Click();
    EXPECT_EQ(storedCost(), 15);
    EXPECT_EQ(boardCost(), "15");
    EXPECT_EQ(League().GetFantasyTeams()[1]->name(), "Sharks");
}

// Once the cost and the name are stored, what follows them runs whatever fails on the way: a board
// file that cannot be written or average values that cannot be read are logged, the popup closes
// without a word, and the budget, the inflation and the events follow the new cost.
TEST_F(PlayerPopupTest, AStoredCostIsShownAndFollowedWhateverFailsAfterIt)
{
    // Replaces a single call of the host, so the average values fail to load while the rest
    // behaves as usual.
    struct UnreadableValues : DraftRoomHost {
        void ReadAAV() override { rt::Raise(3000, QStringLiteral("disk I/O error")); }
    } unreadable;
    // A directory created under this name blocks the save, because a file cannot be written where
    // a directory stands.
    const QString saving = CurrentRosterFileName() + ".saving";
    const struct {
        const char* cost;
        const char* team;
        std::function<void()> fail;
        const char* logged;
    } cases[] = {
        {"15", "Sharks", [&] {
             // Earlier changes are flushed while the file can still be written, so the failure
             // that follows belongs to this OK.
             FlushRosterFile();
             QFile::remove(CurrentRosterFileName());
             QDir().mkpath(saving);
         }, "Enter Player Cost: board file"},
        {"16", "Rays", [&] { SetDraftRoomHost(&unreadable); }, "Enter Player Cost: average auction values"},
    };
    // The cases build on each other: the second finds 15 and "Sharks". Both cost and name must
    // differ from the case before, or OK would have no new cost or name to store.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        PlayerPopupPresenter& popup = open();
        popup.txtCost = QString::fromLatin1(c.cost);
        popup.txtTeam = QString::fromLatin1(c.team);
        const double inflationBefore = Inflation().overall;
        c.fail();
        room.events.names.clear();
        room.league.messages.shown.clear();
        popup.okCmd_Click();
        // Both obstacles are cleared in each pass, whichever was set up. The host must be reset
        // before the local object it points to goes away.
        SetDraftRoomHost(nullptr);
        QDir(saving).removeRecursively();

        EXPECT_TRUE(room.league.messages.shown.empty()) << room.league.messages.shown[0].prompt.toStdString();
        EXPECT_EQ(storedCost(), rt::CDbl(rt::Variant(QString::fromLatin1(c.cost))));
        EXPECT_EQ(boardCost(), c.cost);
        EXPECT_EQ(room.fg().TextMatrix(0, DraftRoomFixture::col(2, 0)), c.team);
        EXPECT_EQ(League().GetFantasyTeams()[1]->name(), c.team);
        EXPECT_EQ(League().TeamFromTeamNumber(2)->SpentTotal(), rt::CDbl(rt::Variant(QString::fromLatin1(c.cost))));
        EXPECT_NE(Inflation().overall, inflationBefore);
        // The new inflation has to reach the league's table as well as memory, even though a step
        // after the cost failed.
        EXPECT_EQ(rt::CDbl(GenericDb::QueryValue(gLeagueDb, "select overall from Inflation")), Inflation().overall);
        EXPECT_TRUE(room.events.names.contains("RosterChange"));
        EXPECT_TRUE(room.events.names.contains("TeamRenamed"));
        QFile log(room.league.folder() + QStringLiteral("/err.txt"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(c.logged));
    }
}

TEST_F(PlayerPopupTest, InAnAuctionACostBelowTheMinimumBidIsRefused)
{
    League().SetValue("MinBidValue", 2);
    // "1.99" tests the edge just below the minimum of 2. "0" is a number and not negative, so it
    // is the minimum bid that refuses it. The accepted "2" comes last because it replaces the 12
    // expected after a refusal.
    const struct {
        const char* typed;
        bool taken;
    } cases[] = {{"1", false}, {"1.99", false}, {"0", false}, {"2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PlayerPopupPresenter& popup = open();
        popup.txtCost = QString::fromLatin1(c.typed);
        room.league.messages.shown.clear();
        popup.okCmd_Click();
        if (c.taken) {
            EXPECT_TRUE(room.league.messages.shown.empty());
            EXPECT_EQ(storedCost(), 2);
            continue;
        }
        ASSERT_EQ(room.league.messages.shown.size(), 1u);
        EXPECT_EQ(room.league.messages.shown[0].prompt, "The cost must be at least the league's minimum bid of $2.");
        EXPECT_EQ(storedCost(), 12);
        EXPECT_EQ(boardCost(), "12");
    }
}

// Each activation step runs whatever the one before did: a stored "PopupCost" or a minimum bid
// that is no number is logged, and the popup still opens with its fields and focus.
TEST_F(PlayerPopupTest, ActivationStepsRunEachOnTheirOwn)
{
    // Counts the calls to show the fields and to set the focus, so a step that is skipped or run
    // twice shows up.
    struct CountingView : ScriptedPopupView {
        void ShowFields() override { ++fields; }
        void FocusCost() override { ++focus; }
        int fields = 0, focus = 0;
    };
    CountingView* view = nullptr;
    // Drops the present popup first, so the one opened below gets its view from the factory set
    // here. The view belongs to the popup; the test keeps a plain pointer to read the counters.
    PlayerPopupPresenter::Unload();
    PlayerPopupPresenter::SetViewFactory([&view](PlayerPopupPresenter&) {
        auto made = std::make_unique<CountingView>();
        view = made.get();
        return made;
    });
    Settings().SaveSetting("Quorvantel", "Settings", "PopupCost", "abc");
    League().SetValue("MinBidValue", QStringLiteral("none"));
    // The cost cell must be empty, since that is when opening looks up the minimum bid and meets
    // the text "none".
    room.fg().SetTextMatrix(row, DraftRoomFixture::col(2, fieldCost), QString());
    PlayerPopupPresenter* popup = nullptr;
    EXPECT_NO_THROW(popup = &open());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->fields, 1);
    EXPECT_EQ(view->focus, 1);
    EXPECT_TRUE(popup->chkPopup) << "the setting's default";
    EXPECT_EQ(popup->lblPlayerId, QString::number(id));
    Settings().DeleteSetting("Quorvantel", "Settings", "PopupCost");
    QFile log(room.league.folder() + QStringLiteral("/err.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // Both failures must be in the log: the second step ran, and reported its own error, although
    // the other had failed.
    EXPECT_TRUE(logged.contains("Enter Player Cost: minimum bid")) << logged.toStdString();
    EXPECT_TRUE(logged.contains("PopupCost")) << logged.toStdString();
}

}  // namespace
