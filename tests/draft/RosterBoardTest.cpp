/*
 * Exercises the roster board from its column arithmetic up to the file it is saved in. Creating
 * the board hidden loads the league's board file or, when that does not fit, lays the board out
 * afresh and fills it from the picks in the database. A pick changes the board at once, while an
 * existing file is rewritten later, when the program is idle or something needs it, so the tests
 * read the file separately from the board. Edition and league name are shared state, and tests
 * that change them set them again before they end.
 */
#include "draft/RosterBoardGrid.h"

#include "common/FileSystemWrapper.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftLookups.h"
#include "draft/DraftPicks.h"
#include "draft/DraftReset.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardWindow.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"
#include "support/CoreApplication.h"
#include "support/WaitFor.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace DraftModule;

// Field f of team t sits in column 14 * t - 13 + f, so team 3, field 1 is 42 - 13 + 1 = 30. The
// reverse look-up counts teams from 0 and gives -1 for the label column; the pairs 14/15 and 28/29
// straddle the block edges.
TEST(RosterBoardTest, ColumnArithmetic)
{
    const struct {
        int32_t team, field, col;
    } cols[] = {{1, 0, 1}, {1, 13, 14}, {3, 1, 30}};
    for (const auto& c : cols)
        EXPECT_EQ(GetRosterCol(c.team, c.field), c.col) << c.team << " " << c.field;
    const struct {
        int32_t col, team;
    } teams[] = {{14, 0}, {15, 1}, {0, -1}, {1, 0}, {28, 1}, {29, 2}};
    for (const auto& c : teams)
        EXPECT_EQ(TeamIndexFromCol(c.col), c.team) << c.col;
    // These take a column inside a team's block and give one field's column of the same block, as
    // text: column 20 lies in team 2's block, 15 to 28, whose player column is 16.
    EXPECT_EQ(GetRosterPlayerCol(20), "16");
    EXPECT_EQ(GetRosterDollarCol(15), "28");
    EXPECT_EQ(GetRosterIdCol(1), "9");
    EXPECT_EQ(GetRosterRKCol(14), "1");
}

// The checks before the first Set run in the edition the process already has; the last line puts
// football back for the tests that follow.
TEST(RosterBoardTest, PositionPredicatesByEdition)
{
    EXPECT_TRUE(IsDefensePosition("Team D"));
    EXPECT_FALSE(IsOffensePosition("Team D"));
    EXPECT_TRUE(IsOffensePosition("Flex 1"));
    EXPECT_TRUE(IsFlexCode("Flex"));
    EXPECT_TRUE(IsFlexCode("FLEX"));
    EXPECT_FALSE(IsFlexCode("Flex 1"));
    EXPECT_FALSE(IsBaseballReserve("RZ"));
    Edition::Set(QStringLiteral("BB"), 2016);
    EXPECT_TRUE(IsBaseballReserve("RB"));
    EXPECT_TRUE(IsBaseballRZ("RZ"));
    EXPECT_FALSE(IsBaseballRZ("RB"));
    EXPECT_TRUE(IsDefensePosition("RP"));
    EXPECT_TRUE(IsOffensePosition("SS"));
    Edition::Set(QStringLiteral("FB"), 2016);
}

TEST(RosterBoardTest, DemoFootballLayoutHasOnlyTheLeaguesSlots)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    RosterBoardWindow& window = RosterBoard::CreateHidden();
    EXPECT_FALSE(window.Visible());
    const grid::GridModel& board = window.fg();
    EXPECT_EQ(GetRosterGrid(), &board);
    // 1 QB, 2 RB, 3 WR, 1 TE, 1 K, 1 D, 1 Flex, 6 reserves; no defensive players, no Flex 2 or 3.
    const QStringList expected = {"QB", "RB", "RB", "WR", "WR", "WR", "TE", "K", "Team D", "Flex 1",
                                  "Reserve", "Reserve", "Reserve", "Reserve", "Reserve", "Reserve"};
    QStringList labels;
    for (int row = kFirstSlotRow; row < board.Rows(); ++row)
        labels << board.TextMatrix(row, 0);
    EXPECT_EQ(labels, expected);
    // Row 0 repeats the team name over the team's columns, so it is found under field 5 as well as
    // under field 0.
    EXPECT_EQ(board.Cols(), 1 + 14 * 12);
    EXPECT_EQ(board.TextMatrix(0, GetRosterCol(1, 5)), "My Team");
    EXPECT_EQ(board.TextMatrix(0, GetRosterCol(12, 0)), "Team 12");
    EXPECT_EQ(board.TextMatrix(1, GetRosterCol(2, fieldPlayer)), "PLAYER");
    EXPECT_EQ(board.TextMatrix(1, GetRosterCol(2, fieldDollar)), "$");
    EXPECT_EQ(GetTeamNames().size(), 12);
}

// "Someone" is written straight into the grid, with no pick in the database behind it. Its return
// after Unload can therefore come only from the file, and its absence after the misfit file shows
// that the old board was dropped.
TEST(RosterBoardTest, SavedBoardComesBackAndAMisfitFileIsRebuiltWithOneMessage)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    RosterBoardWindow& window = RosterBoard::CreateHidden();
    window.fg().SetTextMatrix(4, GetRosterCol(2, fieldPlayer), QStringLiteral("Someone"));
    window.SaveTeams();
    EXPECT_TRUE(league.events.names.contains("RosterChange"));
    RosterBoard::Unload();
    EXPECT_EQ(GetRosterGrid(), nullptr);
    EXPECT_EQ(RosterBoard::CreateHidden().fg().TextMatrix(4, GetRosterCol(2, fieldPlayer)), "Someone");
    RosterBoard::Unload();

    // A board of another league's shape.
    grid::GridModel other;
    other.SetRows(5);
    other.SetCols(15);
    grid::GridFile::Save(other, CurrentRosterFileName());
    const grid::GridModel& rebuilt = RosterBoard::CreateHidden().fg();
    EXPECT_EQ(rebuilt.Cols(), 1 + 14 * 12);
    EXPECT_EQ(rebuilt.TextMatrix(4, GetRosterCol(2, fieldPlayer)), "");
    EXPECT_EQ(league.messages.shown.size(), 1u);
}

TEST(RosterBoardTest, ABoardFileOfAShapeBeyondItsSizeIsRefusedWithTheMessageAndRebuiltFromThePicks)
{
    // The headers promise huge grids without any cells. 40000000 x 169 is 6.76 billion cells, more
    // than a 32-bit count holds, although 169 is the league's right column count; 4294967296 is
    // 2^32 and would turn into 0 if cut to 32 bits.
    const QByteArray files[] = {
        "QuorvantelGrid\t1\ngrid\trows=40000000\tcols=169\nend\n",
        "QuorvantelGrid\t1\ngrid\trows=2000000000\tcols=2000000000\nend\n",
        "QuorvantelGrid\t1\ngrid\trows=4294967296\tcols=169\nend\n",
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        DemoDraftLeague league;
        ASSERT_TRUE(league.present());
        // The pick for team 2 exists only in the database, so finding it on the board at the end
        // proves the rebuild read the picks.
        const int32_t id = PlayerModule::PlayerTable(0).GetPlayerId(0);
        league.db().Execute(QStringLiteral("insert into FBRosters values (?, 2, 1, 4, 'QB', 1)"), {id});
        QFile file(CurrentRosterFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        RosterBoard::CreateHidden();
        ASSERT_EQ(league.messages.shown.size(), 1u);
        EXPECT_TRUE(league.messages.shown[0].prompt.contains("could not be read"));
        QString slot;
        EXPECT_EQ(FindPlayerOnRoster(QString::number(id), slot), 2);
    }
}

TEST(RosterBoardTest, BoardFileOfALeagueNameLeavingTheFolderIsRefused)
{
    // The league name becomes part of the file's path. EXPECT_THROW lets the test run on after a
    // failed check, so the name is set again either way.
    AppDefaults().setLeagueName(QStringLiteral("../elsewhere"));
    EXPECT_THROW(CurrentRosterFileName(), rt::Error);
    AppDefaults().setLeagueName(QStringLiteral("Quorvantel"));
}

// The id on the first slot row of the team in the board file as it stands on disk.
QString savedId(int32_t team)
{
    // Uses GridFile::Load on a grid of its own, because LoadRosterFile first writes pending picks
    // and would hide that the file was behind.
    grid::GridModel saved;
    grid::GridFile::Load(saved, CurrentRosterFileName());
    return saved.TextMatrix(kFirstSlotRow, GetRosterCol(team, fieldId));
}

// Each team's first slot, drafted with the next quarterbacks of the table.
std::vector<QString> draftQuarterbacks(int32_t teams)
{
    // Team t gets record t - 1, and its id lands in ids[t - 1]. The check is an EXPECT because a
    // gtest ASSERT cannot be used in a function that returns a value.
    std::vector<QString> ids;
    for (int32_t team = 1; team <= teams; ++team) {
        const int32_t id = PlayerModule::PlayerTable(0).GetPlayerId(team - 1);
        QString slot = QStringLiteral("QB");
        EXPECT_TRUE(DraftPlayer(nullptr, kFirstSlotRow, team, slot, id, -1, -1, false, QString()));
        ids.push_back(QString::number(id));
    }
    return ids;
}

TEST(RosterBoardTest, PicksLeaveTheBoardFileToTheIdleProgramWhichWritesThemAllAtOnce)
{
    EnsureCoreApplication();
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    // A league's first board file is written at once.
    RosterBoard::CreateHidden().SaveTeams();
    ASSERT_TRUE(RosterFileExists());
    QFile file(CurrentRosterFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const std::vector<QString> ids = draftQuarterbacks(3);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "a pick does not wait for the board file";
    file.close();
    // Team 3 was drafted last; checking teams 1 to 3 without a further wait shows that one write
    // carried the three picks.
    EXPECT_TRUE(WaitFor([] { return !savedId(3).isEmpty(); }));
    for (int32_t team = 1; team <= 3; ++team)
        EXPECT_EQ(savedId(team), ids[size_t(team - 1)]) << "team " << team;
}

// Whatever reads the file, or ends the board (a league switch, a reset, the program's end),
// finds the picks written; a file removed meanwhile stays removed.
TEST(RosterBoardTest, APendingBoardFileIsWrittenBeforeItIsReadOrTheBoardGoes)
{
    const struct {
        const char* what;
        std::function<void()> step;
        bool written;
    } cases[] = {
        {"the board unloaded", [] { RosterBoard::Unload(); }, true},
        {"the file loaded into another board",
         [] {
             grid::GridModel other;
             LayoutRosterBoard(other);
             EXPECT_TRUE(LoadRosterFile(other));
             EXPECT_FALSE(other.TextMatrix(kFirstSlotRow, GetRosterCol(1, fieldId)).isEmpty());
         },
         true},
        {"the draft reset", [] { ClearRosters(); RosterBoard::Unload(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DemoDraftLeague league;
        ASSERT_TRUE(league.present());
        // This creates the league's first file, which is written at once; only the saves after it
        // are postponed, so the pick below stays pending.
        RosterBoard::CreateHidden().SaveTeams();
        const std::vector<QString> ids = draftQuarterbacks(1);
        // The step proves something only if the pick has not reached the file yet.
        ASSERT_TRUE(savedId(1).isEmpty());
        c.step();
        // After a reset the pending write must be dropped, or Unload would bring the removed file
        // back.
        if (c.written)
            EXPECT_EQ(savedId(1), ids[0]);
        else
            EXPECT_FALSE(RosterFileExists());
    }
}

}  // namespace
