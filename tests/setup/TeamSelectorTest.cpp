/*
 * Checks the team grid of the league setup: limits of the team count, reordering by drag, the
 * rules for edited cells, saving and tips. Edits pass from the grid model into the presenter,
 * which accepts the text or puts the old one back with a message. UpdateFantasyTeams writes the
 * teams to the Teams table, and InitFantasyTeams fills the grid from the league again. The tests
 * compare the grid cells, the presenter's team list and the table, which have to agree after each
 * step.
 */
#include "setup/TeamSelectorPresenter.h"

#include "SetupFixture.h"
#include "support/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace {

using TeamSelectorTest = SetupFixture;

// Collects one column from row 1 down, because row 0 holds no team; entry 0 of the result is
// therefore grid row 1. A grid without teams gives an empty list.
QStringList column(const grid::GridModel& grid, int col)
{
    QStringList texts;
    for (int row = 1; row < grid.Rows(); ++row)
        texts << grid.TextMatrix(row, col);
    return texts;
}

// A failed ASSERT leaves only this helper: the test is marked as failed, but the caller runs on.
void edit(grid::GridModel& grid, int row, int col, const QString& text)
{
    ASSERT_TRUE(grid.EditCell(row, col));
    grid.SetEditText(text);
    // The commit succeeds even for a text the presenter refuses, so a refusal shows in the cell
    // and the messages, not here.
    ASSERT_TRUE(grid.CommitEdit());
}

TEST_F(TeamSelectorTest, TheTeamCountStaysBetweenOneAndFifty)
{
    TeamSelectorPresenter& teams = setup->teamSelector();
    // A request for 60 is cut to 50, which is why row 50 is the last team checked below.
    teams.InitFantasyTeamsByCount(60);
    EXPECT_EQ(teams.NumberTeams(), 50);
    EXPECT_FALSE(teams.AddEnabled());
    EXPECT_EQ(teams.fgFantasyTeams().TextMatrix(50, TeamSelectorPresenter::colName), QStringLiteral("Team 50"));
    // The id cell stays empty for a team that is not in the table yet.
    EXPECT_EQ(teams.fgFantasyTeams().TextMatrix(50, TeamSelectorPresenter::colId), QString());
    // The handler is called although Add is disabled, so the limit has to hold in the handler and
    // not just in the button.
    teams.cmdAddTeam_Click();
    EXPECT_EQ(teams.NumberTeams(), 50);
    teams.cmdRemoveTeam_Click();
    EXPECT_EQ(teams.NumberTeams(), 49);
    EXPECT_TRUE(teams.AddEnabled());
    EXPECT_EQ(setup->txtTeamCount.text, QStringLiteral("49"));

    teams.InitFantasyTeamsByCount(1);
    EXPECT_FALSE(teams.RemoveEnabled());
    teams.cmdRemoveTeam_Click();
    EXPECT_EQ(teams.NumberTeams(), 1);
    EXPECT_TRUE(teams.DirtyRequiresReset());
}

TEST_F(TeamSelectorTest, DraggingATeamCellReordersAndRenumbers)
{
    TeamSelectorPresenter& teams = setup->teamSelector();
    grid::GridModel& grid = teams.fgFantasyTeams();
    const QString fourth = grid.TextMatrix(4, TeamSelectorPresenter::colName);
    const QString first = grid.TextMatrix(1, TeamSelectorPresenter::colName);

    // A press outside the Team column drags nothing.
    grid.SetMouseCell(4, TeamSelectorPresenter::colName);
    // The four arguments are the same in each call, so the cell set by SetMouseCell just before is
    // what tells the presenter where the press or release happens.
    teams.MouseDown(1, 0, 0, 0);
    grid.SetMouseCell(1, TeamSelectorPresenter::colName);
    teams.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(grid.TextMatrix(1, TeamSelectorPresenter::colName), first);
    EXPECT_FALSE(teams.Dirty());

    grid.SetMouseCell(4, TeamSelectorPresenter::colTeam);
    teams.MouseDown(1, 0, 0, 0);
    grid.SetMouseCell(1, TeamSelectorPresenter::colTeam);
    teams.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(grid.TextMatrix(1, TeamSelectorPresenter::colName), fourth);
    // Row 4 is inserted at row 1 rather than swapped with it: the former first team moves down to
    // row 2.
    EXPECT_EQ(grid.TextMatrix(2, TeamSelectorPresenter::colName), first);
    // The numbers belong to the positions, not to the teams: the row that was 4 now shows 1.
    EXPECT_EQ(column(grid, TeamSelectorPresenter::colTeam).mid(0, 4), QStringList({"1", "2", "3", "4"}));
    EXPECT_TRUE(teams.DirtyRequiresReset());
    EXPECT_EQ(teams.GetFantasyTeams().front()->name(), fourth);
}

TEST_F(TeamSelectorTest, RenamesBudgetsAndMyTeamFollowTheirRules)
{
    ScriptedMessageService messages;
    TeamSelectorPresenter& teams = setup->teamSelector();
    grid::GridModel& grid = teams.fgFantasyTeams();
    const QString second = grid.TextMatrix(2, TeamSelectorPresenter::colName);
    const QString budget = grid.TextMatrix(3, TeamSelectorPresenter::colBudget);

    // A name another team holds (in any case) goes back alone and marks nothing.
    edit(grid, 3, TeamSelectorPresenter::colName, second.toUpper());
    EXPECT_EQ(messages.prompts().last(), QStringLiteral("There is already a team named '") + second.toUpper() + "'");
    EXPECT_NE(grid.TextMatrix(3, TeamSelectorPresenter::colName), second.toUpper());
    EXPECT_FALSE(teams.Dirty());
    // The hint about the rosters screen comes once, and before the refusal, which is the last
    // message.
    EXPECT_EQ(messages.prompts().count(QStringLiteral("You can also rename teams from the rosters screen.  This will "
                                                      "prevent resetting the rosters")),
              1);

    // The list mixes texts that are no number with the two values just outside the range, 0 and
    // 100000001.
    for (const char* bad : {"abc", "", "$5", "'", "0", "100000001"}) {
        // Cleared in each round so that the comparison sees the one message of this text.
        messages.shown.clear();
        edit(grid, 3, TeamSelectorPresenter::colBudget, QLatin1String(bad));
        EXPECT_EQ(grid.TextMatrix(3, TeamSelectorPresenter::colBudget), budget) << bad;
        EXPECT_EQ(messages.prompts(),
                  QStringList{"\"Budget\" takes a number from 1 to 100000000; it stays " + budget + "."})
            << bad;
    }

    // Exactly one team is the user's, also after unticking it.
    int mine = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.CellChecked(row, TeamSelectorPresenter::colMyTeam))
            mine = row;
    // Stays 0 when no row is ticked, and the checks after it would then read row 0.
    ASSERT_GT(mine, 0);
    grid.ToggleCheck(mine, TeamSelectorPresenter::colMyTeam);
    EXPECT_TRUE(grid.CellChecked(mine, TeamSelectorPresenter::colMyTeam));
    const int other = mine == 1 ? 2 : 1;
    grid.ToggleCheck(other, TeamSelectorPresenter::colMyTeam);
    EXPECT_FALSE(grid.CellChecked(mine, TeamSelectorPresenter::colMyTeam));
    EXPECT_EQ(teams.GetFantasyTeams().size(), size_t(teams.NumberTeams()));
}

TEST_F(TeamSelectorTest, AnApostropheNameAndANewTeamAreWrittenAndReadBack)
{
    ScriptedMessageService messages;
    TeamSelectorPresenter& teams = setup->teamSelector();
    grid::GridModel& grid = teams.fgFantasyTeams();
    // An apostrophe ends a string literal in SQL, so the name comes back whole only if it is
    // escaped or bound on writing.
    edit(grid, 2, TeamSelectorPresenter::colName, QStringLiteral("Bears' Den"));
    teams.InitFantasyTeamsByCount(teams.NumberTeams() + 1);
    const int added = teams.NumberTeams();
    EXPECT_TRUE(grid.TextMatrix(added, TeamSelectorPresenter::colId).isEmpty());
    // A team not saved yet carries a negative id, which keeps it apart from ids given by the
    // table.
    const int32_t provisional = teams.GetFantasyTeams().back()->id();
    EXPECT_LT(provisional, 0);

    const std::map<int32_t, int32_t> newIds = teams.UpdateFantasyTeams();
    EXPECT_EQ(text("select name from Teams where teamNumber = 2"), QStringLiteral("Bears' Den"));
    EXPECT_EQ(count("select count(*) from Teams"), added);
    // The map leads from provisional to stored ids and holds just the added team; teams that
    // already had an id are left out.
    ASSERT_EQ(newIds.size(), 1u);
    EXPECT_EQ(text("select teamId from Teams where name = 'Team " + QString::number(added) + "'"),
              QString::number(newIds.at(provisional)));

    // The new team has the league's Dollars Allowed.
    League().reload();
    // Filling the grid after the league is reloaded makes the cells show what was stored, not what
    // was typed.
    teams.InitFantasyTeams(setup.get());
    EXPECT_FALSE(teams.Dirty());
    EXPECT_EQ(grid.TextMatrix(2, TeamSelectorPresenter::colName), QStringLiteral("Bears' Den"));
    EXPECT_EQ(grid.TextMatrix(added, TeamSelectorPresenter::colBudget), setup->txtDollarsAllowed.text);
    EXPECT_EQ(grid.TextMatrix(added, TeamSelectorPresenter::colId), QString::number(newIds.at(provisional)));
}

}  // namespace

namespace {

// The control's own Save and Cancel show only for a host that asks for them, Add and Remove hide
// only for one that asks; Save writes the grid, Cancel fills it again from the league.
TEST_F(TeamSelectorTest, TheOwnSaveAndCancelButtons)
{
    TeamSelectorPresenter& teams = setup->teamSelector();
    EXPECT_FALSE(teams.SaveCancelShown());
    EXPECT_TRUE(teams.AddRemoveShown());
    teams.ShowSaveCancel();
    teams.HideAddRemoveButtons();
    EXPECT_TRUE(teams.SaveCancelShown());
    EXPECT_FALSE(teams.AddRemoveShown());

    grid::GridModel& grid = teams.fgFantasyTeams();
    edit(grid, 2, TeamSelectorPresenter::colName, QStringLiteral("Falcons"));
    teams.cmdCancel_Click();
    EXPECT_NE(grid.TextMatrix(2, TeamSelectorPresenter::colName), QStringLiteral("Falcons"));
    EXPECT_FALSE(teams.Dirty());
    // Typed again because Cancel threw the first edit away; without it Save would have no new name
    // to write.
    edit(grid, 2, TeamSelectorPresenter::colName, QStringLiteral("Falcons"));
    teams.cmdSave_Click();
    EXPECT_EQ(text(QStringLiteral("select name from Teams where teamNumber = 2")), QStringLiteral("Falcons"));
    EXPECT_FALSE(teams.Dirty());
}

TEST_F(TeamSelectorTest, TheTipNamesWhatTheCellUnderThePointerDoes)
{
    const TeamSelectorPresenter& teams = setup->teamSelector();
    const QString move = QStringLiteral("Move rows in the TEAM column to set the draft/serpentine order");
    // Row 0 gives the move tip whatever its column does further down, while a budget cell in a
    // team row has no tip.
    EXPECT_EQ(teams.ToolTipAt(0, TeamSelectorPresenter::colBudget), move);
    EXPECT_EQ(teams.ToolTipAt(3, TeamSelectorPresenter::colTeam), move);
    EXPECT_EQ(teams.ToolTipAt(3, TeamSelectorPresenter::colName),
              QStringLiteral("Double click team name to rename or Go To Rosters to rename your teams"));
    EXPECT_EQ(teams.ToolTipAt(3, TeamSelectorPresenter::colMyTeam),
              QStringLiteral("Select your team and review progress in Draft Summary"));
    EXPECT_EQ(teams.ToolTipAt(3, TeamSelectorPresenter::colBudget), QString());
}

}  // namespace
