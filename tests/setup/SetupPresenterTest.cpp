/*
 * Drives the league setup presenter against a league database and checks what it stores, shows and
 * announces. A typical test types through the change handlers, leaves boxes through the validate
 * handlers, saves with cmdOk_Click or SaveWithChecks, then compares the tables, the prompts and
 * the presenter's own state. Many tests share a fixture with a loaded presenter, scripted message
 * answers and counters for recalculations and player loads; others build their own presenter to
 * choose its services. Answers to prompts have to be queued before the call that asks.
 * SaveWithChecks reports through its argument, 1 for a refused save and 0 for a stored one, while
 * cmdOk_Click returns true on success.
 */
#include "setup/SetupPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/SettingsStore.h"
#include "draft/DraftPicks.h"
#include "draft/FullDisk.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "FailedSave.h"
#include "league/Converters.h"
#include "mockdraft/MockDraftSettings.h"
#include "OtherWindows.h"
#include "PlayerCells.h"
#include "setup/ScoringBoxes.h"
#include "setup/SetupSaveRunner.h"
#include "shell/HourglassScope.h"
#include "SetupFixture.h"
#include "support/KillSweep.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

namespace {

using SetupTest = SetupFixture;

TEST(ScoringBoxesTable, CoversEveryBoxOnceAndEveryFieldOfTheShippedLeague)
{
    DemoDraftLeague league;
    // Without the shipped demo league there are no scoring rows to compare with, so the test skips
    // instead of failing.
    if (!league.present())
        GTEST_SKIP();
    std::set<int> indices;
    std::set<QString> fields;
    for (const ScoringBox& box : ScoringBoxes()) {
        indices.insert(box.index);
        fields.insert(box.field);
    }
    // A repeated index would shrink the set. 132 distinct values with 0 as the smallest and 131 as
    // the largest leave no room for a gap, so each index in that range has its box.
    EXPECT_EQ(indices.size(), 132u);
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), 131);
    std::set<QString> shipped;
    // Scoring rows with a null or empty screenFieldName belong to no box on screen, so they are
    // left out of the comparison.
    db::Recordset rs = gLeagueDb->OpenRecordset(
        QStringLiteral("select screenFieldName from FBScoringParameters where screenFieldName is not null and "
                       "screenFieldName <> ''"));
    for (; !rs.Eof(); rs.MoveNext())
        shipped.insert(rt::CStr(rs[0]));
    // Equality of the sets checks both directions: a box whose field the league lacks fails here,
    // and so does a scoring field that has no box.
    EXPECT_EQ(fields, shipped);
    // A tag is the caption and the field name joined by a bar. Box 0 has no caption, so its tag
    // begins with the bar.
    EXPECT_EQ(ScoringBoxes()[65].Tag(), QStringLiteral("\\7Points per Rushing TD:|pointsPerRushingTDforRB"));
    EXPECT_EQ(ScoringBoxes()[0].Tag(), QStringLiteral("|interceptionsLB"));
}

TEST_F(SetupTest, LoadFillsThePagesFromTheLeagueAndLeavesNothingToSave)
{
    // Filling the boxes during a load must not count as editing, or closing an untouched setup
    // would ask about saving.
    EXPECT_FALSE(setup->Dirty());
    EXPECT_EQ(setup->txtTeamCount.text, QStringLiteral("12"));
    EXPECT_EQ(setup->positions[0].label, QStringLiteral("QB"));
    EXPECT_EQ(setup->positions[0].start.text, QStringLiteral("1"));
    EXPECT_EQ(setup->positions[0].max.text, QStringLiteral("12"));
    EXPECT_FALSE(setup->positions[6].max.visible);  // reserves
    EXPECT_FALSE(setup->positions[10].max.enabled);  // flex
    EXPECT_EQ(setup->txtParameter[size_t(box("pointsPerRushingTDforRB"))].text, QStringLiteral("6"));
    EXPECT_EQ(setup->btnDraftType, QStringLiteral("Auction"));
    EXPECT_EQ(setup->teamSelector().NumberTeams(), 12);
    EXPECT_EQ(setup->lblAllocTotal, QStringLiteral("100%"));
    // This name must stay out of the templates offered to the user, while an ordinary one such as
    // the next is listed.
    EXPECT_FALSE(setup->TemplateNames().contains(QStringLiteral("idpLeagueAutoFill")));
    EXPECT_TRUE(setup->TemplateNames().contains(QStringLiteral("PPR Standard")));
    EXPECT_EQ(setup->places[1], QStringLiteral("1"));
}

TEST_F(SetupTest, NavigationKeepsThePageInRange)
{
    // Pages count from 0, so on the first page there is nowhere to go back to: Prev is off and Top
    // is hidden.
    EXPECT_EQ(setup->CurrentPage(), 0);
    EXPECT_FALSE(setup->PrevEnabled());
    EXPECT_FALSE(setup->TopVisible());
    setup->RunLink(QStringLiteral("mnuAuctionSettings"));
    EXPECT_EQ(setup->CurrentPage(), 4);
    setup->cmdNext_Click();
    // Page 5 is the last one, which is why Next switches off here.
    EXPECT_EQ(setup->CurrentPage(), 5);
    EXPECT_FALSE(setup->NextEnabled());
    setup->cmdTop_Click();
    setup->RunLink(QStringLiteral("mnuLeagueSetup"));
    // Whichever page the link opened, one step back must end at page 0 and not run below it.
    setup->cmdPrev_Click();
    EXPECT_EQ(setup->CurrentPage(), 0);
}

TEST_F(SetupTest, FinishWithoutChangesSavesNothing)
{
    // Finish on an unchanged setup still succeeds, but it takes the short way: no event goes out
    // and nothing is recalculated.
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_TRUE(league.events.names.isEmpty());
    EXPECT_EQ(recalcs, 0);
}

TEST_F(SetupTest, FinishWritesEveryPageRecalculatesAndAnnounces)
{
    // The edits touch several pages, so that one Finish has to write scoring, positions,
    // inflation, ADP type, formatting and teams together. They go through the handlers, which is
    // how the presenter learns that it is dirty; only the places entry is set directly.
    setup->txtParameter_Change(box("pointsPerPassingTD"), QStringLiteral("5.5"));
    setup->txtPosition_Change(slot("WR"), QStringLiteral("2"));
    setup->txtPositionCap_Change(slot("WR"), QStringLiteral("5"));
    setup->sliderInflation_Change(35);
    setup->ChooseAdpType(QStringLiteral("ESPN"));
    setup->places[0] = QStringLiteral("2");
    // Going from 12 teams to 10 is the kind of edit that resets the draft, unlike a mere scoring
    // value.
    setup->TeamCountChanged(10);
    EXPECT_TRUE(setup->Dirty());
    EXPECT_TRUE(setup->DirtyRequiresReset());

    EXPECT_TRUE(setup->cmdOk_Click());

    // The checks query the tables instead of the boxes, so they see what was stored and not what
    // is merely shown.
    EXPECT_EQ(text(QStringLiteral("select score from FBScoringParameters where screenFieldName='pointsPerPassingTD'")),
              QStringLiteral("5.5"));
    EXPECT_EQ(text(QStringLiteral("select maxAllowed from FBPositionParameters where positionName='WR'")),
              QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("select maxAllowedCap from FBPositionParameters where positionName='WR'")),
              QStringLiteral("5"));
    // The slider counts whole percents while the table holds a fraction: 35 becomes 0.35.
    EXPECT_EQ(text(QStringLiteral("select inflation from FBLeagueParameters")), QStringLiteral("0.35"));
    EXPECT_EQ(text(QStringLiteral("select adpType from FBLeagueParameters")), QStringLiteral("ESPN"));
    EXPECT_EQ(text(QStringLiteral("select teamCount from FBLeagueParameters")), QStringLiteral("10"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from Teams")), 10);
    EXPECT_EQ(text(QStringLiteral("select formatDigits from Formatting where fieldName='cheatsheetDollarPlaces'")),
              QStringLiteral("2"));
    // Reserves and flex keep the cap they had.
    EXPECT_EQ(text(QStringLiteral("select maxAllowedCap from FBPositionParameters where positionName='UF'")),
              QStringLiteral("12"));
    // The draft order is written anew for the new league: one row per team and roster position, so
    // ten times the position count.
    EXPECT_EQ(count(QStringLiteral("select count(*) from DraftOrder")), 10 * setup->GetTotalPositionCount());
    // However many tables the save touches, listeners hear of it once and the values are
    // recalculated once.
    EXPECT_EQ(league.events.names.filter(QStringLiteral("SettingsChanged")).size(), 1);
    EXPECT_EQ(recalcs, 1);
    EXPECT_FALSE(setup->Dirty());
    EXPECT_EQ(setup->sliderInflation, 35);  // loaded back from the league
    // The number of mock draft picks follows the saved league too. The expected value is worked
    // out from the starters the league now has and the new count of 10 teams.
    EXPECT_EQ(Settings().GetSetting(QStringLiteral("Quorvantel"), MockDraftSettings::LeagueSection(QStringLiteral("Quorvantel")),
                                    QStringLiteral("PickMock")),
              QString::number(MockDraftSettings::DefaultPickCount(League().TotalStartersCount(), 10)));
}

// The draft-type menu ticks a stored "Serpentine" or "Straight"; any other type ticks the third.
TEST(DraftTypeMenu, AnUnknownStoredTypeTicksTheThirdEntry)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Serpentine", "Serpentine"}, {"Straight", "Straight"}, {"Auction", "Auction"}, {"Snake", "Auction"}, {"", "Auction"}};
    for (const auto& [stored, ticked] : cases)
        EXPECT_EQ(SetupPresenter::DraftTypeEntry(QLatin1String(stored)), QLatin1String(ticked)) << stored;
}

TEST(MockPickCount, RoundsNineTenthsHalfToEven)
{
    struct Case {
        int starters, teams, picks;
    };
    // Nine tenths of 9 x 12 is 97.2, which gives 97. The other two land on a half: 3 x 5 gives
    // 13.5 and goes up to the even 14, while 5 x 1 gives 4.5 and goes down to the even 4. Rounding
    // halves up would give 5 there.
    for (const Case& c : {Case{9, 12, 97}, Case{3, 5, 14}, Case{5, 1, 4}})
        EXPECT_EQ(MockDraftSettings::DefaultPickCount(c.starters, c.teams), c.picks) << c.starters << "x" << c.teams;
}

TEST_F(SetupTest, AFailingStatementLeavesEveryTableAsBeforeAndTheEditsOnScreen)
{
    // Joining all scores into one string lets a single comparison after the save catch a change in
    // any row.
    const QString before = text(QStringLiteral("select group_concat(score) from FBScoringParameters"));
    const QString teamsBefore = text(QStringLiteral("select group_concat(name) from Teams"));
    // The trigger aborts the first insert into DraftOrder, so the save fails in the middle of its
    // writes and has to take back whatever it had already written. The word injected is how the
    // checks below recognise this error in the log.
    league.db().Execute(QStringLiteral("create trigger refuse before insert on DraftOrder begin select "
                                       "raise(abort, 'injected'); end"));
    setup->txtParameter_Change(box("pointsPerPassingTD"), QStringLiteral("7"));
    setup->sliderInflation_Change(20);
    setup->TeamCountChanged(14);

    int16_t cancel = 0;
    setup->SaveWithChecks(cancel);

    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(text(QStringLiteral("select group_concat(score) from FBScoringParameters")), before);
    EXPECT_EQ(text(QStringLiteral("select group_concat(name) from Teams")), teamsBefore);
    // The slider was moved to 20, yet the table still reads 0 and not 0.2: the inflation went back
    // together with the teams and scores.
    EXPECT_EQ(text(QStringLiteral("select inflation from FBLeagueParameters")), QStringLiteral("0"));
    // The advanced scoring rows must still be there; a failed save may not leave that table empty.
    EXPECT_EQ(count(QStringLiteral("select count(*) from FBAdvScoringParameters")) > 0, true);
    // The user is told through a prompt, and the log has the same sentence followed by the cause
    // the database gave.
    EXPECT_TRUE(league.messages.prompts().last().startsWith(QStringLiteral("The league settings could not be saved: ")));
    EXPECT_TRUE(ErrorLogIn(league.folder()).contains(QStringLiteral("Msg: The league settings could not be saved: injected")));
    EXPECT_EQ(setup->txtParameter[size_t(box("pointsPerPassingTD"))].text, QStringLiteral("7"));
    EXPECT_EQ(setup->teamSelector().NumberTeams(), 14);
    EXPECT_TRUE(setup->Dirty());
    // The league object answers with the stored 12 teams while the selector above still shows the
    // 14 on screen. The two may differ until a save succeeds.
    EXPECT_EQ(League().GetNumberFantasyTeams(), 12);
    // The teams the failed save did not store keep their provisional ids.
    for (const TeamRef& team : setup->teamSelector().GetFantasyTeams())
        if (team->Number() > 12) {
            EXPECT_LT(team->id(), 0);
        }
    // The announcement belongs to a save that went through; other windows must not be told of
    // changes that were not kept.
    EXPECT_TRUE(league.events.names.filter(QStringLiteral("SettingsChanged")).isEmpty());
}

// A save the full disk refuses keeps nothing of itself and says so, with the cause in the log; the
// edits stay on screen and are saved once there is room again.
TEST_F(SetupTest, ASaveTheFullDiskRefusesKeepsNothingAndTheEditsSaveOnceThereIsRoom)
{
    // The disk helper is handed the way to open the league's databases, so that they can be opened
    // again under its control.
    FullDisk disk([this] { league.openDatabases(); });
    // The snapshot is taken before any edit and compared after the refused save, covering the
    // stored tables as a whole rather than chosen columns.
    const QString before = StoredTables(league.db());
    setup->txtParameter_Change(box("pointsPerPassingTD"), QStringLiteral("7"));
    setup->TeamCountChanged(14);

    disk.Fill();
    int16_t cancel = 0;
    setup->SaveWithChecks(cancel);
    // Space is given back before the checks, and the second save below depends on it.
    disk.Free();

    EXPECT_EQ(cancel, 1);
    ExpectFullDiskSaid(league.messages.prompts(), league.folder());
    EXPECT_EQ(StoredTables(league.db()), before);
    EXPECT_EQ(setup->txtParameter[size_t(box("pointsPerPassingTD"))].text, QStringLiteral("7"));
    EXPECT_EQ(setup->teamSelector().NumberTeams(), 14);
    EXPECT_TRUE(setup->Dirty());

    // The argument still holds 1 from the refusal, so it is cleared first. Nothing is typed again:
    // the second save has to succeed with the edits the first one left on screen.
    cancel = 0;
    setup->SaveWithChecks(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(text(QStringLiteral("select score from FBScoringParameters where screenFieldName='pointsPerPassingTD'")),
              QStringLiteral("7"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from Teams")), 14);
}

// The board unloaded for a reset comes back when the writes fail, showing the picks the tables
// still hold, so that the player menu keeps drafting through it.
TEST_F(SetupTest, AResettingSaveThatFailsBuildsTheRosterBoardAgain)
{
    RosterBoardWindow& before = RosterBoard::CreateHidden();
    // The slot name is taken from the first column of the row that is drafted into, so the pick
    // fits its row whatever the league's positions are.
    QString slot = before.fg().TextMatrix(3, 0);
    const int32_t player = PlayerModule::PlayerTable(0).GetPlayerId(0);
    ASSERT_TRUE(DraftModule::DraftPlayer(nullptr, 3, 1, slot, player, -1, 10, false, QString()));
    // The trigger comes after the pick, so that drafting works undisturbed and the save is what
    // runs into it.
    league.db().Execute(QStringLiteral("create trigger refuse before insert on DraftOrder begin select "
                                       "raise(abort, 'injected'); end"));
    setup->TeamCountChanged(14);
    // A player who is no keeper is rostered, so the reset may be asked about; Yes lets the save
    // get as far as the failing insert.
    league.messages.answer(SetupMessage::Yes);

    int16_t cancel = 0;
    setup->SaveWithChecks(cancel);

    EXPECT_EQ(cancel, 1);
    // Checked with an assertion that ends the test, since the next line goes through the window.
    ASSERT_TRUE(RosterBoard::Exists());
    // The board is fetched anew because the reference taken before the save belongs to the window
    // that was unloaded for the reset. Team 1 has its columns from column 1 on, and the field
    // offset leads to the one with the player's id.
    EXPECT_EQ(RosterBoard::Window()->fg().TextMatrix(3, 1 + DraftModule::fieldId), QString::number(player));
    EXPECT_EQ(count(QStringLiteral("select count(*) from FBRosters")), 1);
    // The board is reached through static calls and not owned by this test, so it is unloaded here
    // rather than left for the next one.
    RosterBoard::Unload();
}

// With a rostered player that is no keeper, a change that resets the draft asks first when the
// league has its board file; without the board file it asks nothing and resets.
TEST_F(SetupTest, AResettingChangeAsksWhenAPlayerIsRosteredThatIsNoKeeper)
{
    // The row goes straight into the table, without a keeper to match it, which makes it a pick
    // that a reset would lose.
    league.db().Execute(QStringLiteral("insert into FBRosters (playerId, teamId, draftOrder, cost, position) values "
                                       "(1, 1, 1, 5, 'QB')"));
    // The board file is the other half of the condition: with it in place the same rostered player
    // leads to a question, and without it, further down, to none.
    writeBoardFile();
    setup->TeamCountChanged(11);
    league.messages.answer(SetupMessage::No);
    int16_t cancel = 0;
    setup->SaveWithChecks(cancel);
    // Declining the reset cancels the whole save, so the 12 stored teams stay, and the typed 11
    // waits on screen for the next attempt.
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(league.messages.prompts().last(),
              QStringLiteral("Applying these changes will cause your roster to be reset\r\nAre you sure?"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from Teams")), 12);

    // The same edit is saved again without retyping it. This time the answer lets the reset empty
    // the rosters and store the 11 teams.
    league.messages.answer(SetupMessage::Yes);
    cancel = 0;
    setup->SaveWithChecks(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from FBRosters")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Teams")), 11);

    // The reset has just emptied the rosters, so the pick is put back to give the second half of
    // the test something to lose.
    league.db().Execute(QStringLiteral("insert into FBRosters (playerId, teamId, draftOrder, cost, position) values "
                                       "(1, 1, 1, 5, 'QB')"));
    RosterBoard::Unload();
    QFile::remove(boardFile());
    // Earlier prompts are dropped so that the emptiness check below speaks for the coming save
    // alone.
    league.messages.shown.clear();
    setup->TeamCountChanged(10);
    setup->SaveWithChecks(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(league.messages.shown.empty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from FBRosters")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Teams")), 10);
}

TEST_F(SetupTest, RefusalsOfTheSaveWriteNothing)
{
    // With one share set to 0 the split no longer adds up to 100%, and the total is worked out
    // again before the save looks at it.
    setup->txtParameter_Change(box("qbAlloc"), QStringLiteral("0"));
    setup->UpdateAllocationTotal();
    int16_t cancel = 0;
    setup->SaveWithChecks(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(league.messages.prompts().last(),
              QStringLiteral("Cant save because Budget Allocation Splits don't add up to 100% in Advanced tab"));
    // A refusal is no save: the edits stay pending.
    EXPECT_TRUE(setup->Dirty());
}

TEST_F(SetupTest, CoverageOfTheMaximums)
{
    // QB 1, RB 2, WR 2, TE 1, K 1, D 1, one flex and six reserves (15) against maxima summing to 14.
    const std::pair<const char*, const char*> rows[] = {{"QB", "2"}, {"RB", "4"}, {"WR", "4"}, {"TE", "2"},
                                                        {"K", "1"},  {"D", "1"},  {"DL", "0"}, {"LB", "0"},
                                                        {"DB", "0"}};
    // The maxima add up to 2 + 4 + 4 + 2 + 1 + 1 = 14, one short of the 15 places to fill, which
    // is the 1 the message asks to add.
    for (const auto& [pos, max] : rows)
        setup->positions[size_t(slot(pos))].max.text = QLatin1String(max);
    setup->positions[size_t(slot("WR"))].start.text = QStringLiteral("2");
    int16_t cancel = 0;
    // The check is called on its own, without a save, and works from the texts in the boxes, so
    // they can be assigned without their change handlers.
    setup->CheckMaxCoverage(cancel);
    EXPECT_EQ(cancel, 1);
    // The refusal also turns the setup from the first page to page 1.
    EXPECT_EQ(setup->CurrentPage(), 1);
    EXPECT_TRUE(league.messages.prompts().last().endsWith(QStringLiteral("\r\n\r\nAdd 1 to MAX")));

    setup->positions[size_t(slot("QB"))].start.text = QStringLiteral("1.5");
    setup->positions[size_t(slot("RB"))].start.text = QStringLiteral("2.5");
    setup->positions[size_t(slot("RF"))].start.text = QStringLiteral("0");
    setup->positions[size_t(slot("WR"))].start.text = QStringLiteral("0");
    // Starters 4 (1.5 rounds to 2, 2 + 2.5 to 4) + TE, K, D, UF: 8 against 14.
    cancel = 0;
    setup->CheckMaxCoverage(cancel);
    EXPECT_EQ(cancel, 0);
}

TEST_F(SetupTest, CopyingTheRushingSettingsReachesOnlyTheRushingBoxes)
{
    // Typed as 6.0 but expected as 6 in the other boxes: what is copied is the number, not the
    // text as typed.
    setup->txtParameter_Change(box("pointsPerRushingTDforRB"), QStringLiteral("6.0"));
    setup->txtParameter_Change(box("2PointConversionsRushing"), QStringLiteral("2"));
    // This box gets a value of its own, different from the 6 to be copied, so the end of the test
    // can tell whether it survived.
    setup->txtParameter_Change(box("pointsPerRushingTDforQB"), QStringLiteral("1"));
    // The passing and receiving bonuses have names close to the rushing ones. Their texts are kept
    // to show that the copy leaves them alone.
    const QString passing = setup->txtParameter[size_t(box("bonus1to9"))].text;
    const QString receiving = setup->txtParameter[size_t(box("bonus1to9ReceivingforRB"))].text;
    setup->rangeGrid(2).fg().SetTextMatrix(1, RangeGrid::colPoints, QStringLiteral("42"));
    setup->chkUseRushingRB_Click(1);
    for (const char* field : {"pointsPerRushingTDforQB", "pointsPerRushingTDforWR", "pointsPerRushingTDforTE"})
        EXPECT_EQ(setup->ParameterText(box(field)), QStringLiteral("6")) << field;
    for (const char* field : {"2PointConversionsRushingQB", "2PointConversionsRushingWR", "2PointConversionsRushingTE"})
        EXPECT_EQ(setup->ParameterText(box(field)), QStringLiteral("2")) << field;
    EXPECT_EQ(setup->ParameterText(box("bonus1to9")), passing);
    EXPECT_EQ(setup->ParameterText(box("bonus1to9ReceivingforRB")), receiving);
    // While the copy is on, asking for grid 1 shows the 42 written into grid 2, so the range
    // tables follow the same rule as the single boxes.
    EXPECT_EQ(setup->RangeGridShown(1).fg().TextMatrix(1, RangeGrid::colPoints), QStringLiteral("42"));
    // The sub-tab at 0 is closed to editing during the copy, while the one at 1 stays open.
    EXPECT_FALSE(setup->rushingSubTabEnabled[0]);
    EXPECT_TRUE(setup->rushingSubTabEnabled[1]);
    EXPECT_TRUE(setup->Dirty());
    // Cleared, the boxes show their own values again.
    setup->chkUseRushingRB_Click(0);
    EXPECT_TRUE(setup->rushingSubTabEnabled[0]);
    // The 1 typed before the copy is back, so switching the copy on must not cost a box the text
    // it had.
    EXPECT_EQ(setup->ParameterText(box("pointsPerRushingTDforQB")), QStringLiteral("1"));
}

// A scoring box left with a text that is no number from -1000 to 1000 says so once, naming the
// box, and keeps the value it held.
TEST_F(SetupTest, ScoringBoxValidationKeepsTheValueItHeld)
{
    struct Case {
        const char* text;
        bool refused;
    };
    // Both ends of the range are taken and 1000.5 lies just beyond. 1e400 is too large for a
    // double, and the others are empty, incomplete or contain characters that no number has.
    const Case cases[] = {{"1000.5", true}, {"1000", false}, {"-1000", false}, {"", true},   {"abc", true},
                          {"$5", true},     {"-", true},     {"'", true},      {"ünï", true}, {"1e400", true},
                          {"99999999999", true}};
    const int i = box("pointsPerPassingTD");
    // Tracks what a refused text must fall back to. It starts at the loaded 4, which 1000.5 falls
    // back to, then moves to 1000 and to -1000 as those are accepted; the refusals after them must
    // all restore -1000.
    QString held = QStringLiteral("4");
    for (const Case& c : cases) {
        // Cleared on each round, so that comparing the whole list of prompts also proves there was
        // exactly one.
        league.messages.shown.clear();
        setup->txtParameter_Change(i, QString::fromUtf8(c.text));
        // The validate handler returns true when it refuses the text, not when it accepts it.
        EXPECT_EQ(setup->txtParameter_Validate(i), c.refused) << c.text;
        if (!c.refused) {
            held = QString::fromUtf8(c.text);
            EXPECT_TRUE(league.messages.shown.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(setup->txtParameter[size_t(i)].text, held) << c.text;
        EXPECT_EQ(league.messages.prompts(),
                  QStringList{"\"Points per Passing TD\" takes a number from -1000 to 1000; it stays " + held + "."})
            << c.text;
    }
    setup->txtParameter_Change(box("tacklesLB"), QStringLiteral("2000"));
    EXPECT_TRUE(setup->txtParameter_Validate(box("tacklesLB")));
    // The message uses a readable name for this box, although its template row, tested at the end,
    // is described by the bare field name.
    EXPECT_TRUE(league.messages.prompts().last().startsWith(QStringLiteral("\"Tackles (LB)\" takes a number")));
}

TEST_F(SetupTest, BadNumbersNeverReachTheTables)
{
    // The list includes 1,5, since a comma is taken neither as a decimal sign nor as a separator.
    const char* const bad[] = {"", "abc", "$5", "-", "1,5", "1e400", "'", "ünï"};
    const QString before = text(QStringLiteral("select group_concat(score) from FBScoringParameters"));
    for (const char* entry : bad) {
        // Each bad text is tried in one box at a time: team count, budget, minimum bid, a Start
        // and a scoring value. That makes 8 x 5 saves, and each of them has to be refused.
        for (SetupBox* target : {&setup->txtTeamCount, &setup->txtDollarsAllowed, &setup->txtMinBidValue,
                                 &setup->positions[1].start, &setup->txtParameter[size_t(box("xpMade"))]}) {
            const QString kept = target->text;
            target->text = QString::fromUtf8(entry);
            // Assigning the text goes round the change handler, so the edit is marked by hand.
            setup->SetDirty(true);
            int16_t cancel = 0;
            setup->SaveWithChecks(cancel);
            EXPECT_EQ(cancel, 1) << entry;
            // The good text goes back in before the next round; otherwise a leftover bad box could
            // cause the next refusal and hide a gap in the checks.
            target->text = kept;
        }
    }
    EXPECT_EQ(text(QStringLiteral("select group_concat(score) from FBScoringParameters")), before);
    // If the number refusals are as many as the prompts, no other kind of message was shown in any
    // round.
    EXPECT_EQ(league.messages.prompts().filter(QStringLiteral("\" takes a number from ")).size(), league.messages.prompts().size());
}

// A number box the user leaves with a text out of its range says so once, naming the box and the
// range, and takes back what it held: no team is dropped, no budget changes while typing.
TEST_F(SetupTest, ARefusedTeamCountOrBudgetPutsBackTheLastValidValue)
{
    // 0 and 51 lie just outside the range of 1 to 50 at either end.
    for (const char* entry : {"0", "51", "101", "abc", "$5", "", "-"}) {
        league.messages.shown.clear();
        setup->txtTeamCount_Change(QString::fromUtf8(entry));
        EXPECT_TRUE(setup->txtTeamCount_LostFocus()) << entry;
        EXPECT_EQ(setup->txtTeamCount.text, QStringLiteral("12")) << entry;
        EXPECT_EQ(setup->teamSelector().NumberTeams(), 12) << entry;
        EXPECT_EQ(league.messages.prompts(), QStringList{"\"# Teams\" takes a number from 1 to 50; it stays 12."})
            << entry;
    }
    // The accepted 300 becomes the value that later refusals go back to; false from the handler
    // means it was taken.
    setup->txtDollarsAllowed_Change(QStringLiteral("300"));
    EXPECT_FALSE(setup->txtDollarsAllowed_Validate());
    for (const char* entry : {"$300", "-50", "-", "a", ""}) {
        league.messages.shown.clear();
        setup->txtDollarsAllowed_Change(QString::fromUtf8(entry));
        EXPECT_TRUE(league.messages.shown.empty()) << "no message while typing " << entry;
        // Typing alone must not disturb the league's budget: it stays at 12 teams times 300, or
        // 3600, until a valid amount is entered. The message too waits until the box is left.
        EXPECT_EQ(setup->teamSelector().GetLeagueBudget(), 12 * 300) << entry;
        EXPECT_TRUE(setup->txtDollarsAllowed_Validate()) << entry;
        EXPECT_EQ(setup->txtDollarsAllowed.text, QStringLiteral("300")) << entry;
        EXPECT_EQ(league.messages.prompts(),
                  QStringList{"\"Dollars Allowed\" takes a number from 1 to 100000000; it stays 300."})
            << entry;
    }
    EXPECT_FALSE(setup->txtTeamCount_LostFocus()) << "the restored count passes";
}

// Texts refused and put back ("# Teams" 0, "QB Start" -5, "Dollars Allowed" -50) are no change: the
// close asks nothing, and a save resets nothing.
TEST_F(SetupTest, RefusedTextsAloneAreNoChange)
{
    const int qb = slot("QB");
    setup->txtTeamCount_Change(QStringLiteral("0"));
    EXPECT_TRUE(setup->txtTeamCount_LostFocus());
    setup->txtPosition_Change(qb, QStringLiteral("-5"));
    EXPECT_TRUE(setup->txtPosition_Validate(qb));
    setup->txtDollarsAllowed_Change(QStringLiteral("-50"));
    EXPECT_TRUE(setup->txtDollarsAllowed_Validate());
    EXPECT_FALSE(setup->Dirty());
    EXPECT_FALSE(setup->DirtyRequiresReset());
    // The three refusals each showed a message; they are cleared so that a question from the close
    // would stand out.
    league.messages.shown.clear();
    // True means the window may close, and with nothing pending it does so without asking.
    EXPECT_TRUE(setup->QueryUnload());
    EXPECT_TRUE(league.messages.shown.empty());
    // A Start that is taken still resets the rosters.
    setup->txtPosition_Change(qb, QStringLiteral("2"));
    EXPECT_FALSE(setup->txtPosition_Validate(qb));
    // The counterpart to the checks above: they would mean little if no Start could ever call for
    // a reset.
    EXPECT_TRUE(setup->DirtyRequiresReset());
}

// A team count typed and refused, or typed back to what it was, changes no team: the keepers of
// the draft order survive the save.
TEST_F(SetupTest, ATeamCountThatChangesNoTeamKeepsTheKeepers)
{
    grid::GridModel& order = setup->draftOrder().fgDraftOrder();
    // Picks the first real choice offered for the keeper in row 1 through the grid's editor, as a
    // user would. Each step is asserted because the rest of the test needs a keeper in place.
    ASSERT_TRUE(order.EditCell(1, DraftOrderPresenter::colKeeper));
    order.SetComboIndex(1);
    ASSERT_TRUE(order.CommitEdit());
    const int32_t keeper = setup->draftOrder().KeeperIds()[1];
    // 0 is refused and put back to 12, while 12 is valid but equal to the count already there.
    // Both routes end at the same teams.
    for (const char* typed : {"0", "12"}) {
        setup->txtTeamCount_Change(QLatin1String(typed));
        setup->txtTeamCount_LostFocus();
    }
    // No rebuild of the order may be waiting, because the keepers would not outlast one.
    EXPECT_FALSE(setup->draftOrder().OrderPending());
    league.messages.answer(SetupMessage::Yes);  // the rosters are reset
    int16_t cancel = 0;
    setup->SaveWithChecks(cancel);
    ASSERT_EQ(cancel, 0);
    // The helper returns the single number a query yields, so here it reads the keeper's id and
    // not a count.
    EXPECT_EQ(count(QStringLiteral("select keeperId from DraftOrder where draftOrder = 1")), keeper);
}

TEST_F(SetupTest, MoneyConversions)
{
    League().SetValue(QStringLiteral("DollarsAllowed"), rt::Variant(260.0));
    const int qbRatio = box("qbRatio");
    setup->txtParameter[size_t(qbRatio)].text = QStringLiteral("0.25");
    // 9 starter slots: the demo league's 10 less a WR.
    League().SetValue(QStringLiteral("WR"), rt::Variant(2.0));
    ASSERT_EQ(League().TotalFBStartersCount(), 9);
    setup->RefreshMaxPlayerDollars(true);
    // A ratio of 0.25 of the 260 budget is 65.00 at 9 starter slots. With 12 slots further down
    // the same ratio gives 48.75, which is 65 x 9 / 12, so the amount shrinks as the starters
    // grow.
    EXPECT_EQ(setup->dollarFields[0].text, QStringLiteral("65.00"));
    EXPECT_EQ(setup->txtParameter[size_t(qbRatio)].text, QStringLiteral("0.25"));
    // Now the other direction: an amount typed into the dollar box is turned back into the ratio,
    // and 65 must give 0.25 again, without drift.
    setup->dollarField_Change(0, QStringLiteral("65"));
    EXPECT_FALSE(setup->dollarField_Validate(0));
    EXPECT_EQ(setup->txtParameter[size_t(qbRatio)].text, QStringLiteral("0.25"));
    // A text that is no amount is refused when the box is left.
    setup->dollarField_Change(0, QStringLiteral("abc"));
    EXPECT_TRUE(setup->dollarField_Validate(0));
    // The box returns to 65, the text last accepted, and not to the 65.00 the refresh had put
    // there.
    EXPECT_EQ(setup->dollarFields[0].text, QStringLiteral("65"));

    const char* const split[] = {"12.5", "30", "30", "12.5", "5", "5", "5"};
    const char* const fields[] = {"qbAlloc", "rbAlloc", "wrAlloc", "teAlloc", "kAlloc", "dAlloc", "idpAlloc"};
    // The seven shares, 12.5 + 30 + 30 + 12.5 + 5 + 5 + 5, make exactly 100, so the total is not
    // marked red.
    for (int g = 0; g < 7; ++g)
        setup->txtParameter[size_t(box(fields[g]))].text = QLatin1String(split[g]);
    setup->UpdateAllocationTotal();
    EXPECT_EQ(setup->lblAllocTotal, QStringLiteral("100%"));
    EXPECT_FALSE(setup->allocTotalRed);
    // Three more starters at WR bring the slots from 9 to 12.
    League().SetValue(QStringLiteral("WR"), rt::Variant(5.0));
    setup->RefreshMaxPlayerDollars(true);
    EXPECT_EQ(setup->dollarFields[0].text, QStringLiteral("48.75"));  // 12 starter slots

    // An arrow steps the split as loaded.
    setup->btnAlloc_Click(QStringLiteral("rb"), false);
    EXPECT_EQ(setup->lblAllocTotal, QStringLiteral("99%"));
    EXPECT_TRUE(setup->allocTotalRed);
}

TEST_F(SetupTest, DraftTypeRebuildsTheOrderOnlyWhenTheSerpentineStateChanges)
{
    setup->ChooseDraftType(QStringLiteral("Straight"));
    // Without an auction the budget column disappears from the team list, but the amount in its
    // box is kept for a change back.
    EXPECT_EQ(setup->txtDollarsAllowed.text, QStringLiteral("260"));
    EXPECT_FALSE(setup->teamSelector().BudgetColVisible());
    // The cost popup option follows the draft type at once, before any save: 0 for Straight and 1
    // for Auction.
    EXPECT_EQ(Settings().GetSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QStringLiteral("PopupCost")),
              QStringLiteral("0"));
    setup->ChooseDraftType(QStringLiteral("Auction"));
    EXPECT_TRUE(setup->teamSelector().BudgetColVisible());
    EXPECT_EQ(Settings().GetSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QStringLiteral("PopupCost")),
              QStringLiteral("1"));
    // Auction to Straight and back never passes through Serpentine, so there is no reason to build
    // the order again.
    EXPECT_FALSE(setup->draftOrder().OrderPending());
}

TEST_F(SetupTest, TemplateFillsTheFieldsAndTheSaveStoresThem)
{
    setup->ApplyLeagueTemplate(QStringLiteral("PPR Standard"));
    EXPECT_EQ(setup->btnLeagueTemplate, QStringLiteral("PPR Standard"));
    // A template replaces so much of the league that saving it counts as a draft reset.
    EXPECT_TRUE(setup->DirtyRequiresReset());
    EXPECT_EQ(setup->txtParameter[size_t(box("pointsPerKickoffReturnTD"))].text, QStringLiteral("0"));
    EXPECT_EQ(setup->chkSpecialTeams, 0);
    EXPECT_EQ(setup->positions[size_t(slot("QB"))].max.text, QStringLiteral("12"));
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_EQ(text(QStringLiteral("select flexDefinition from FBLeagueParameters")), QStringLiteral("RB / WR / TE"));
    EXPECT_GT(count(QStringLiteral("select count(*) from FBAdvScoringParameters")), 0);
    // After the save the button shows its prompt again: the template was a one-time filling of the
    // fields and not a setting that stays chosen.
    EXPECT_EQ(setup->btnLeagueTemplate, QStringLiteral("Select League Template"));
}

TEST_F(SetupTest, AnUnknownTemplateNameReachesNoStatement)
{
    // Templates are columns of LeagueTemplates, and SQL cannot bind a column name as a parameter.
    // This name closes the bracket and carries on with a statement that drops Teams; the 12 teams
    // counted afterwards show that it was not run.
    setup->ApplyLeagueTemplate(QStringLiteral("x] from LeagueTemplates; drop table Teams; --"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from Teams")), 12);
}

TEST_F(SetupTest, CloseQuestionNoDiscardsTheEdits)
{
    setup->txtParameter_Change(box("xpMade"), QStringLiteral("3"));
    league.messages.answer(SetupMessage::No);
    // No to saving still lets the window close, and the presenter goes back to a state without the
    // typed 3, so the edit cannot turn up in a later save.
    EXPECT_TRUE(setup->QueryUnload());
    EXPECT_FALSE(setup->Dirty());
    EXPECT_NE(setup->txtParameter[size_t(box("xpMade"))].text, QStringLiteral("3"));
}

// Another window changes what the setup shows; the setup, saved afterwards, shows the change and
// does not write its older copy over it.
TEST(SetupFollowsOtherWindows, AChangeElsewhereSurvivesTheSetupSaveAndShows)
{
    using P = ProgramSettingsPage;
    const auto teamName = [](SetupPresenter& setup, int row) {
        return setup.teamSelector().fgFantasyTeams().TextMatrix(row, TeamSelectorPresenter::colName);
    };
    // One row per kind of change: how the other window makes it, how the setup should show it, and
    // how the league or the settings should hold it. The last two are separate because a setup
    // could show the change and still write its old copy over it.
    const struct Case {
        const char* change;
        std::function<void(OtherWindows&)> inOtherWindow;
        std::function<bool(OtherWindows&, SetupPresenter&)> shown;
        std::function<bool(OtherWindows&)> stored;
    } cases[] = {
        {"team renamed on the board", [](OtherWindows& w) { w.RenameTeamOnBoard(2, QStringLiteral("Sharks")); },
         [&](OtherWindows&, SetupPresenter& s) { return teamName(s, 2) == QLatin1String("Sharks"); },
         [](OtherWindows& w) { return w.stored(QStringLiteral("select name from Teams where teamNumber=2")) == QLatin1String("Sharks"); }},
        {"cost popup switched off", [](OtherWindows& w) { w.SwitchCostPopupOff(); },
         [](OtherWindows&, SetupPresenter& s) { return s.settings.value(P::PopupCost) == 0; },
         [](OtherWindows&) { return OtherWindows::storedOption("Settings", "PopupCost") == QLatin1String("0"); }},
        {"program settings saved", [](OtherWindows&) { OtherWindows::SaveSettingsDialog(P::Tooltips, 0); },
         [](OtherWindows&, SetupPresenter& s) { return s.settings.value(P::Tooltips) == 0; },
         [](OtherWindows&) { return OtherWindows::storedOption("Settings", "Tooltips") == QLatin1String("0"); }},
        {"league switched", [](OtherWindows& w) { w.SwitchLeague(QStringLiteral("Other"), QStringLiteral("Other Team"), 345); },
         [&](OtherWindows&, SetupPresenter& s) {
             // Switching the league has to replace everything on screen: its name, its teams and
             // its budget.
             return s.lblLeague == QLatin1String("Other") && teamName(s, 1) == QLatin1String("Other Team") &&
                    s.txtDollarsAllowed.text == QLatin1String("345");
         },
         [](OtherWindows& w) {
             // The tables asked here are those of the league switched to. Finding 345 and the
             // other team name proves that the setup did not carry the previous league's values
             // over.
             return w.stored(QStringLiteral("select name from Teams where teamNumber=1")) == QLatin1String("Other Team") &&
                    w.stored(QStringLiteral("select dollarsAllowed from FBLeagueParameters")) == QLatin1String("345");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Every case gets its own windows and its own presenter, so that one change cannot help
        // the next case to pass.
        OtherWindows windows("FB");
        if (!windows.present())
            GTEST_SKIP() << "shipped demo league missing";
        SetupServices services;
        services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
        // Loading players and recalculating play no part in this test, so both services do
        // nothing.
        services.loadPlayers = [] {};
        services.recalculate = [] {};
        SetupPresenter setup(services);
        setup.Load();
        setup.Activate();

        c.inOtherWindow(windows);
        // Coming back to the setup is the moment at which it catches up with what changed
        // elsewhere.
        setup.Activate();
        EXPECT_TRUE(c.shown(windows, setup));
        // Nothing was edited in the setup itself, and Finish writes nothing when it is clean. The
        // mark forces a real save, the one that could overwrite the change.
        setup.SetDirty(true);
        EXPECT_TRUE(setup.cmdOk_Click());
        EXPECT_TRUE(c.stored(windows));
        EXPECT_TRUE(c.shown(windows, setup));
    }
}

}  // namespace

namespace {

// A save that resets the draft, stopped at any moment: at the next start the picks, the drafted
// counters and the current pick tell one story, all of the draft before or all of the reset.
TEST_F(SetupTest, AResettingSaveStoppedAnywhereLeavesPicksCountersAndCurrentPickTogether)
{
    RosterBoard::CreateHidden().SaveTeams();
    const std::vector<DraftPickRef> order = League().GetDraftOrder();
    // Drafts eight players in draft order, two from each of the player types 0 to 3.
    for (int i = 0; i < 8; ++i) {
        const int16_t type = int16_t(i % 4);
        // The draft order names teams by id while the board's columns go by team number, so the id
        // is translated first.
        const int team = League().TeamNumberFromTeamId(int16_t(order[size_t(i)]->teamId));
        QString slot = Converters::PositionFromPlayerType(type);
        const grid::GridModel& board = RosterBoard::Window()->fg();
        int row = DraftModule::kFirstSlotRow;
        // Walks down to the first row of the wanted position that is still empty for this team.
        // The loop has no other end, so it counts on the team having such a row free.
        while (board.TextMatrix(row, 0) != slot || !board.TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldPlayer)).isEmpty())
            ++row;
        // The loop counter doubles as the row in the player table, so no player is drafted twice.
        ASSERT_TRUE(DraftModule::DraftPlayer(nullptr, row, team, slot, PlayerModule::PlayerTable(type).GetPlayerId(i), -1,
                                             5, false, QString()));
    }
    ASSERT_EQ(count(QStringLiteral("select sum(draftedCount) from FBPositionParameters")), 8);
    // After eight picks the ninth is next. Both numbers are confirmed before the sweep, because
    // its check tells the two outcomes apart by them.
    ASSERT_EQ(count(QStringLiteral("select draftPosition from FBLeagueParameters")), 9);
    // The files are kept as they are with the eight picks made, and each run starts from this
    // copy.
    league.keepFiles();

    KillSweep sweep;
    sweep.prepare = [&] {
        // A run changes the league, whether it is stopped or not, so the kept files are put back
        // and the reset is answered with Yes in advance.
        league.restoreFiles();
        league.messages.answer(SetupMessage::Yes);
    };
    sweep.step = [&] {
        league.openDatabases();
        setup->TeamCountChanged(11);
        int16_t cancel = 0;
        setup->SaveWithChecks(cancel);
        // A save that was merely refused would leave the old draft whole and look like a good
        // result, so it is turned into an error.
        if (cancel != 0)
            throw std::runtime_error("the save was refused");
    };
    sweep.check = [&](const QString& killedAt) {
        league.reopen();
        const int32_t picks = count(QStringLiteral("select count(*) from FBRosters"));
        // Eight picks mean the old draft; any other number is judged as the reset, and then the
        // counters, the current pick and the team count all have to agree with it.
        const bool reset = picks != 8;
        EXPECT_EQ(count(QStringLiteral("select sum(draftedCount) from FBPositionParameters")), picks);
        EXPECT_EQ(count(QStringLiteral("select sum(draftedAtCount) from FBPositionParameters")), picks);
        EXPECT_EQ(count(QStringLiteral("select draftPosition from FBLeagueParameters")), reset ? 1 : 9);
        EXPECT_EQ(count(QStringLiteral("select count(*) from Teams")), reset ? 11 : 12);
        // An empty name stands for the run that was not stopped, and that one must have reached
        // the reset.
        if (killedAt.isEmpty()) {
            EXPECT_TRUE(reset);
        }
        league.expectBoardFollowsRosters();
    };
    EXPECT_GE(sweep.Run(), 2);
}

TEST_F(SetupTest, ASaveReadsThePlayersAgainOnlyWhereItChangesWhatTheyHold)
{
    struct Case {
        const char* change;
        std::function<void()> edit;
        bool reset;
        int loads;
    };
    // The cases run in turn on one league and build on each other: the first stores a QB Start of
    // 2, which is what makes the 1 in the third a change.
    const Case cases[] = {
        {"a starter count", [&] { setup->txtPosition_Change(slot("QB"), QStringLiteral("2")); }, true, 0},
        {"a scoring value", [&] { setup->txtParameter_Change(box("pointsPerPassingTD"), QStringLiteral("5")); }, false, 0},
        {"a pick the reset clears",
         [&] {
             league.db().Execute(QStringLiteral("insert into FBRosters (playerId, teamId, draftOrder, cost, position) "
                                                "values (1, 1, 1, 5, 'QB')"));
             // The rostered player may bring up the reset question, so the answer is ready before
             // the save.
             league.messages.answer(SetupMessage::Yes);
             setup->txtPosition_Change(slot("QB"), QStringLiteral("1"));
         },
         true, 1},
        {"a player's edit not stored",
         [&] {
             // Marks a player's row as edited without storing it. Memory and table then differ, so
             // even a plain scoring change has to read the players again.
             PlayerModule::PlayerTable(0).SetRowDirty(0, true);
             setup->txtParameter_Change(box("pointsPerPassingTD"), QStringLiteral("6"));
         },
         false, 1},
    };
    for (const Case& c : cases) {
        // The counters are set back before the edit, so they count the work of this case only.
        loads = recalcs = 0;
        c.edit();
        EXPECT_EQ(setup->DirtyRequiresReset(), c.reset) << c.change;
        int16_t cancel = 0;
        setup->SaveWithChecks(cancel);
        EXPECT_EQ(cancel, 0) << c.change;
        EXPECT_EQ(loads, c.loads) << c.change;
        // The recalculation is due after every save, whether or not the players had to be read.
        EXPECT_EQ(recalcs, 1) << c.change;
    }
    // The player tables are reached through a static call and are not this test's own, so the mark
    // is taken off again.
    PlayerModule::PlayerTable(0).SetRowDirty(0, false);
}

TEST(SetupSaveValues, PlayersKeptInMemoryAreValuedAsTheTablesReadAgain)
{
    DemoDraftLeague league;
    if (!league.present())
        GTEST_SKIP() << "shipped demo league missing";
    FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
    SetupServices services;
    services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
    // Unlike the tests that only count the calls, this one reads every player type from the tables
    // and runs the real recalculation, since the resulting values are what is compared.
    services.loadPlayers = [] {
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
    };
    services.recalculate = [&] { recalculation.Recalc({}); };
    SetupPresenter setup(services);
    setup.Load();
    setup.Activate();
    recalculation.Recalc({});
    // Equal values rank by the order of the sorts before them, which a read starts afresh.
    for (const char* starters : {"2", "1", "2"}) {
        // Each round changes the starters for position 0, so all three saves value the players
        // again on top of what the last one left in memory.
        setup.txtPosition_Change(0, QLatin1String(starters));
        int16_t cancel = 0;
        setup.SaveWithChecks(cancel);
        ASSERT_EQ(cancel, 0);
    }
    // A copy of all player cells as the saves left them, taken before the next line values the
    // players again for comparison.
    const std::vector<QStringList> kept = PlayerCells();
    SetupSaveRunner::ResetAndRecalc(true, true, &setup, services);
    // An empty answer means that no cell differs.
    EXPECT_EQ(FirstDifference(kept, PlayerCells()), "");
}

}  // namespace

namespace {

// A count typed into "# Teams" and saved without leaving the box (the setup tab or the program
// closed, Yes to saving the changes) counts as the count the save writes: the save asks before it
// resets, and the picks of the teams it drops go with the reset.
TEST_F(SetupTest, ATeamCountTypedAndSavedWithoutLeavingTheBoxResetsTheRosters)
{
    // The id of team 12 is looked up because a roster row refers to the team's id and not to its
    // number. At 8 teams this team is dropped.
    const int32_t lastTeam = count(QStringLiteral("select teamId from Teams where teamNumber = 12"));
    league.db().Execute(QStringLiteral("insert into FBRosters (playerId, teamId, draftOrder, cost, position) values "
                                       "(1, ?, 12, 5, 'QB')"),
                        {lastTeam});
    writeBoardFile();
    // The box is deliberately not left: no lost-focus call follows, so the save itself has to take
    // up the typed 8.
    setup->txtTeamCount_Change(QStringLiteral("8"));
    // The answers are used in the order they are queued: the first goes to the question about
    // saving, the second to the one about the reset.
    league.messages.answer(SetupMessage::Yes);  // save the changes
    league.messages.answer(SetupMessage::No);   // but not the reset
    // The declined save keeps the window open with the edits.
    EXPECT_FALSE(setup->QueryUnload());
    EXPECT_TRUE(setup->Dirty());
    EXPECT_TRUE(league.messages.prompts().contains(
        QStringLiteral("Applying these changes will cause your roster to be reset\r\nAre you sure?")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from Teams")), 12);
    EXPECT_EQ(count(QStringLiteral("select count(*) from FBRosters")), 1);

    // The same two questions come again, and now both are accepted.
    league.messages.answer(SetupMessage::Yes);
    league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(setup->QueryUnload());
    EXPECT_EQ(count(QStringLiteral("select count(*) from Teams")), 8);
    EXPECT_EQ(count(QStringLiteral("select count(*) from FBRosters")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(distinct fantasyTeamId) from DraftOrder")), 8);
    // Eight distinct teams in the order would not be enough if one of them were a dropped team, so
    // each row is also matched with the stored teams.
    EXPECT_EQ(count(QStringLiteral("select count(*) from DraftOrder where fantasyTeamId not in (select teamId from Teams)")), 0);
}

// A Start typed above its Max and saved without leaving the box: Finish writes the Max the leave
// would have given it, never a Max below its Start.
TEST_F(SetupTest, AStartTypedAboveItsMaxAndSavedUnleftRaisesTheMax)
{
    setup->txtPositionCap_Change(slot("WR"), QStringLiteral("4"));
    // The Max of 4 is properly left and accepted, so the only box left open is the Start typed
    // next.
    ASSERT_FALSE(setup->txtPositionCap_Validate(slot("WR")));
    setup->txtPosition_Change(slot("WR"), QStringLiteral("6"));
    EXPECT_TRUE(setup->cmdOk_Click());
    // Both values are joined inside the database, which writes real numbers with a decimal, hence
    // 6.0. The Max has risen from 4 to the Start of 6.
    EXPECT_EQ(text(QStringLiteral("select maxAllowed || '|' || maxAllowedCap from FBPositionParameters "
                                  "where positionName = 'WR'")),
              QStringLiteral("6.0|6.0"));
}

// A Start or Max the box refused on leaving is not what Finish writes, nor one typed and never
// left: Finish checks both against the range the box takes.
TEST_F(SetupTest, AStartOrMaxOutOfItsRangeIsNeverWritten)
{
    const int qb = slot("QB");
    const int rb = slot("RB");
    setup->txtPosition_Change(qb, QStringLiteral("150"));
    EXPECT_TRUE(setup->txtPosition_Validate(qb));
    EXPECT_EQ(setup->positions[size_t(qb)].start.text, QStringLiteral("1"));
    // An accepted Start above the Max would have raised it. The refused 150 must leave the 12
    // alone.
    EXPECT_EQ(setup->positions[size_t(qb)].max.text, QStringLiteral("12"));
    // This Max is typed but not left, so the range check has to come from the save.
    setup->txtPositionCap_Change(rb, QStringLiteral("-5"));
    int16_t cancel = 0;
    setup->SaveWithChecks(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(league.messages.prompts().last(), QStringLiteral("\"RB Max\" takes a number from 0 to 100; it stays 12."));
    EXPECT_EQ(text(QStringLiteral("select maxAllowed from FBPositionParameters where positionName='QB'")),
              QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("select maxAllowedCap from FBPositionParameters where positionName='RB'")),
              QStringLiteral("12"));
    // The refusal has already put 12 back in the box, so the second save passes without any new
    // typing.
    cancel = 0;
    setup->SaveWithChecks(cancel);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(text(QStringLiteral("select maxAllowedCap from FBPositionParameters where positionName='RB'")),
              QStringLiteral("12"));
}

// After a load the inflation frame names the inflation the slider stands at.
TEST_F(SetupTest, TheInflationCaptionNamesTheStoredInflation)
{
    league.db().Execute(QStringLiteral("update FBLeagueParameters set inflation=0.05"));
    setup->ReloadFromObjects();
    EXPECT_EQ(setup->sliderInflation, 5);
    // The caption set by a load has no colon, while the one set by moving the slider has one; a
    // negative inflation is named with its sign.
    EXPECT_EQ(setup->InflationCaption(), QStringLiteral("Inflation (5%)"));
    setup->sliderInflation_Change(-7);
    EXPECT_EQ(setup->InflationCaption(), QStringLiteral("Inflation (-7%):"));
}

}  // namespace

namespace {

// The window's load shows the hourglass, and an activation puts the pointer back whatever froze it.
TEST_F(SetupTest, TheHourglassShowsWhileTheWindowLoads)
{
    std::vector<bool> pointer;
    // Records each switch of the pointer, true for busy, instead of changing a real one.
    HourglassScope::SetPointerSwitch([&pointer](bool busy) { pointer.push_back(busy); });
    setup->Load();
    EXPECT_EQ(pointer, (std::vector<bool>{true, false}));
    setup->Freeze();
    setup->Freeze();
    // Two freezes in a row add one entry to the two from the load: a pointer that is already busy
    // is not switched again.
    EXPECT_EQ(pointer.size(), 3u);
    setup->Activate();
    // The recorder refers to a local vector, so it is taken out before the vector goes away.
    HourglassScope::SetPointerSwitch({});
    // One activation ends both freezes with a single switch back.
    EXPECT_EQ(pointer, (std::vector<bool>{true, false, true, false}));
}

// The numbered links: a page by its number, five main menu commands by theirs; a right click names
// the link.
TEST(SetupLinksByNumber, HyperClickOpensPagesAndRunsTheFiveCommands)
{
    DemoDraftLeague league;
    if (!league.present())
        GTEST_SKIP() << "shipped demo league missing";
    QStringList ran;
    SetupServices services;
    services.mainWindowMember = [&ran](const QString& member) { ran << member; };
    SetupPresenter setup(services);
    setup.Load();
    setup.HyperClick(3);
    EXPECT_EQ(setup.CurrentPage(), 3);
    // Five of these numbers are menu commands. 7 and 999 are neither a command nor a page, and
    // must pass without running anything or turning the page.
    for (int tag : {163, 150, 160, 203, 161, 7, 999})
        setup.HyperClick(tag);
    EXPECT_EQ(ran, QStringList({"mnuWebUpdate_Click", "mnuExpandedCheatsheet_Click", "mnuRosters_Click",
                                "mnuDraftAdvisor_click", "mnuDraftSummary_Click"}));
    EXPECT_EQ(setup.CurrentPage(), 3);
    setup.Hyperlink_MouseRightButtonUpEvent(QStringLiteral("160"));
    EXPECT_EQ(league.messages.prompts().last(), QStringLiteral("160 has been right clicked"));
}

// The blank grids take numbers from -1000 to 1000; the first takes nothing below row 4 but in
// column 3.
TEST_F(SetupTest, TheBlankGridsRefuseWhatTheirRulesRefuse)
{
    grid::GridModel& first = setup->fbFg(1).fg();
    EXPECT_EQ(first.Cols(), 4);
    // Row 5 lies below the limit of the first grid, so column 0 cannot be opened there while
    // column 3 can.
    EXPECT_FALSE(first.EditCell(5, 0));
    ASSERT_TRUE(first.EditCell(5, 3));
    first.SetEditText(QStringLiteral("12.5"));
    EXPECT_TRUE(first.CommitEdit());
    EXPECT_EQ(first.TextMatrix(5, 3), QStringLiteral("12.5"));
    for (int n : {3, 4}) {
        grid::GridModel& blank = setup->fbFg(n).fg();
        for (const char* bad : {"1001", "abc"}) {
            ASSERT_TRUE(blank.EditCell(6, 1)) << n;
            blank.SetEditText(QLatin1String(bad));
            EXPECT_FALSE(blank.CommitEdit()) << n << bad;
            // After the refused entry the edit is cancelled, so the next round opens the cell
            // afresh and the cell is seen to be still empty.
            blank.CancelEdit();
            EXPECT_EQ(blank.TextMatrix(6, 1), QString()) << n << bad;
        }
        ASSERT_TRUE(blank.EditCell(6, 1));
        // The lowest number of the range is itself allowed.
        blank.SetEditText(QStringLiteral("-1000"));
        EXPECT_TRUE(blank.CommitEdit());
        EXPECT_EQ(blank.TextMatrix(6, 1), QStringLiteral("-1000"));
    }
}

// A template selects the hidden league type it names; a stored EAV option out of 1 to 3 shows and
// saves as 0.
TEST_F(SetupTest, TemplateLeagueTypeAndEavOptionOutOfRange)
{
    league.db().Execute(QStringLiteral("update LeagueTemplates set [PPR Standard] = 'NL' where parameterName = 'leagues'"));
    setup->ApplyLeagueTemplate(QStringLiteral("PPR Standard"));
    EXPECT_EQ(setup->cmbLeague, QStringLiteral("NL"));

    league.db().Execute(QStringLiteral("update FBLeagueParameters set eavOption = 5"));
    League().reload();
    setup->ReloadFromObjects();
    // The stored 5 is outside the range, so the slider falls to 0 instead of pointing at an option
    // that does not exist.
    EXPECT_EQ(setup->sliderEAV, 0);
    // Marked by hand so that Finish writes, and the 5 in the table is replaced by the 0 on screen.
    setup->SetDirty(true);
    league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_EQ(text(QStringLiteral("select eavOption from FBLeagueParameters")), QStringLiteral("0"));
}

// The one-time template rows: one per scoring field, in one transaction; a second run meets the
// names already there and leaves the table as the first run left it.
TEST_F(SetupTest, LoadLeagueDataUseOnceWritesARowPerScoringFieldOrNothing)
{
    // The rows to be written must not meet existing ones of the same name, so the table is emptied
    // for the first run.
    league.db().Execute(QStringLiteral("delete from LeagueTemplates"));
    // The routine also fills this template column, so it has to exist before the run.
    league.db().Execute(QStringLiteral("alter table LeagueTemplates add column [Yahoo 5x5] TEXT"));
    EXPECT_TRUE(setup->LoadLeagueDataUseOnce());
    EXPECT_EQ(count(QStringLiteral("select count(*) from LeagueTemplates")), ScoringBoxCount);
    EXPECT_EQ(text(QStringLiteral("select parameterDescription || '|' || playerType || '|' || [Fantasy Points Generic] "
                                  "|| '|' || [Yahoo 5x5] from LeagueTemplates where parameterName = 'pointsPerPassingTD'")),
              QStringLiteral("Points per Passing TD:|-1.0|73|173"));
    // A box without a caption is described by its field name instead.
    EXPECT_EQ(text(QStringLiteral("select parameterDescription from LeagueTemplates where parameterName = 'tacklesLB'")),
              QStringLiteral("tacklesLB"));
    // The second run reports failure, and the unchanged row count shows that it added nothing
    // before it gave up.
    EXPECT_FALSE(setup->LoadLeagueDataUseOnce());
    EXPECT_EQ(count(QStringLiteral("select count(*) from LeagueTemplates")), ScoringBoxCount);
}

}  // namespace
