/*
 * Drives the replace dialog's presenter without a window, against a demo league whose rosters
 * table already holds two picks. The test sets the team, then the position and player, and reads
 * back the offered list and the state. It then switches between delete and replace, changes the
 * position and cancels.
 */
#include "draft/AskReplacePresenter.h"

#include "draft/DemoDraftLeague.h"

#include <gtest/gtest.h>

namespace {

QList<int32_t> idsOf(const ItemList& list)
{
    QList<int32_t> ids;
    for (const ItemList::Item& item : list.Items())
        ids << item.data;
    return ids;
}

TEST(AskReplacePresenterTest, OffersOnlyUndraftedPlayersOfThePositionAndThePlayerReplaced)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    // The joins keep receivers that have a projection and a known team. The first goes to team 1,
    // the second to team 2, and the third stays undrafted as the control.
    db::Recordset rs = league.db().OpenRecordset(
        "select p.playerId from FBPlayers p, FBProjections j, FBTeams t where p.playerId=j.playerId and "
        "t.teamName=p.teamName and position='WR' order by longPlayerName limit 3");
    QList<int32_t> receivers;
    for (; !rs.Eof(); rs.MoveNext())
        receivers << rt::CLng(rs[0]);
    rs.Close();
    ASSERT_EQ(receivers.size(), 3);
    league.db().Execute("insert into FBRosters values (?, 1, 1, 5, 'WR', 1), (?, 2, 2, 5, 'WR', 1)",
                        {receivers[0], receivers[1]});

    AskReplacePresenter dialog;
    dialog.SetTeamId(1);
    dialog.SetPositionPlayer("WR", receivers[0]);
    const QList<int32_t> offered = idsOf(dialog.PlayerList());
    EXPECT_TRUE(offered.contains(receivers[0])) << "the player replaced";
    EXPECT_FALSE(offered.contains(receivers[1])) << "drafted by another team";
    EXPECT_TRUE(offered.contains(receivers[2]));
    EXPECT_EQ(dialog.Position(), "WR");
    EXPECT_EQ(dialog.PlayerId(), receivers[0]);
    EXPECT_FALSE(dialog.Delete());
    EXPECT_FALSE(dialog.Cancelled());
    EXPECT_EQ(dialog.TeamId(), 1);

    dialog.SetDelete(true);
    EXPECT_TRUE(dialog.Delete());
    // Replace and delete exclude each other: choosing replace clears the delete set just before.
    dialog.SetReplace(true);
    EXPECT_FALSE(dialog.Delete());

    // Another position: its first player.
    int qb = -1;
    // ChoosePosition takes an index into PositionList, so QB is looked up by its text first.
    for (int i = 0; i < dialog.PositionList().ListCount(); ++i)
        if (dialog.PositionList().List(i) == "QB")
            qb = i;
    ASSERT_GE(qb, 0);
    dialog.ChoosePosition(qb);
    EXPECT_EQ(dialog.Position(), "QB");
    ASSERT_GT(dialog.PlayerList().ListCount(), 0);
    EXPECT_EQ(dialog.PlayerId(), dialog.PlayerList().ItemData(0));
    dialog.Cancel();
    EXPECT_TRUE(dialog.Cancelled());
}

}  // namespace
