#include "draft/DraftChoices.h"

#include "draft/CurrentPick.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftLookups.h"
#include "draft/DraftWindows.h"
#include "draft/PlayerFlagToggle.h"
#include "draft/RosterBoardGrid.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "platform/grid/GridModel.h"
#include "players/PlayerS.h"

#include <gtest/gtest.h>

namespace {

using namespace DraftModule;

// Lets a test switch the frozen state by hand and counts the requests to freeze and save.
// FreezeProjections only counts and leaves frozen as it is, so a pick that asks for a freeze does
// not block the next one.
class FrozenProjections : public DraftWindows {
public:
    bool ProjectionsFrozen() const override { return frozen; }
    void FreezeProjections() override { ++freezes; }
    void SaveProjections() override { ++saves; }
    bool frozen = false;
    int freezes = 0;
    int saves = 0;
};

// Picks the player table by the position's type, then gives the first player listed at exactly
// that position, or -1 when there is none.
int32_t firstOf(const char* position)
{
    const PlayerS& table = PlayerModule::PlayerTable(Converters::PlayerTypeFromPosition(QString::fromLatin1(position)));
    for (int32_t record = 0; record < table.rows(); ++record)
        if (table.TextMatrixRawRow(record, table.ColIndex("POS")) == QLatin1String(position))
            return table.GetPlayerId(record);
    return -1;
}

TEST(DraftChoicesTest, OneChoicePerOpenGroupThatFits)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    grid::GridModel& board = RosterBoard::CreateHidden().fg();
    const QString rb = QString::number(firstOf("RB"));
    // With an empty board, each open group gives one entry however many rows it has: two RB rows
    // and six reserves appear once each. Team D is missing because a running back does not fit it.
    OpenSlotChoices all = GetOpenSlotChoices(-1, 2, "RB", rb, 1, QString());
    QStringList labels;
    for (const QString& choice : all.choices)
        labels << SlotFromChoice(choice);
    EXPECT_EQ(labels, QStringList({"QB", "RB", "WR", "TE", "K", "Flex 1", "Reserve"})) << "offence fills any offensive group";

    // Only two RB rows, Flex 1 and the reserves open.
    for (int row = kFirstSlotRow; row < board.Rows(); ++row) {
        const QString label = board.TextMatrix(row, 0);
        if (label != "RB" && label != "Flex 1" && label != "Reserve")
            board.SetTextMatrix(row, GetRosterCol(2, fieldPlayer), QStringLiteral("Taken"));
    }
    // The first argument tells a new pick from a move: -1 gives draft entries, while a team number
    // gives entries that move the player away from that team.
    const OpenSlotChoices open = GetOpenSlotChoices(-1, 2, "RB", rb, 1, QString());
    ASSERT_EQ(open.choices.size(), 3);
    EXPECT_EQ(open.choices[0], QStringLiteral("4|2|RB|%1|").arg(rb));
    EXPECT_EQ(open.exact, open.choices[0]);
    EXPECT_EQ(SlotFromChoice(open.flex), "Flex 1");
    EXPECT_EQ(SlotFromChoice(open.reserve), "Reserve");
    const OpenSlotChoices moves = GetOpenSlotChoices(1, 2, "RB", rb, 1, QString());
    // A move entry has another field order than a draft entry: player, present team, slot, new
    // team.
    EXPECT_EQ(moves.choices[0], QStringLiteral("%1|1|RB|2").arg(rb));
    // A defender gets no offensive slot.
    EXPECT_EQ(GetOpenSlotChoices(-1, 2, "D", "1", 5, QString()).choices.size(), 1);
}

TEST(DraftChoicesTest, OutOfTurnPickTakesThePickOnTheClockAndSkipsAhead)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    // Pick 10 lies in the first round of twelve teams, so team 10 is on the clock while the choice
    // below names team 11.
    league.db().Execute(QStringLiteral("update FBLeagueParameters set draftType='Serpentine', draftPosition=10"));
    League().reload();
    RosterBoard::CreateHidden().SaveTeams();
    FrozenProjections windows;
    SetDraftWindows(&windows);
    const QString id = QString::number(firstOf("QB"));
    const QString choice = QStringLiteral("3|11|QB|%1|").arg(id);

    // Answer 7 declines the warning: the result is 0 and the roster stays empty. Answer 6 further
    // down goes ahead with the same choice.
    league.messages.answer(7);
    EXPECT_EQ(DraftFromChoice(nullptr, choice), 0);
    EXPECT_EQ(GetRosterCount(), 0);
    ASSERT_EQ(league.messages.shown.size(), 1u);
    EXPECT_EQ(league.messages.shown[0].title, "Warning");
    EXPECT_TRUE(league.messages.shown[0].prompt.startsWith("The team you are attempting to draft onto (Team 11) is not "
                                                           "the next team (Team 10) in the draft order."));

    // The frozen state is tested before the turn, so the call ends with 0 and the count of
    // messages stays at 1.
    windows.frozen = true;
    EXPECT_EQ(DraftFromChoice(nullptr, choice), 0);
    EXPECT_EQ(league.messages.shown.size(), 1u) << "a frozen window asks nothing";
    windows.frozen = false;

    league.messages.answer(6);
    // Team 11 gets the player but the pick is stored under order 10, the one on the clock. The
    // position then moves to 12 rather than 11, so team 11 is not up again at once.
    EXPECT_EQ(DraftFromChoice(nullptr, choice), 11);
    EXPECT_EQ(league.count("select draftOrder from FBRosters"), 10);
    EXPECT_EQ(rt::CLng(League().val("draftPosition")), 12);
    EXPECT_EQ(windows.freezes, 1);

    // The team on the clock is not asked about.
    EXPECT_EQ(DraftFromChoice(nullptr, QStringLiteral("11|12|K|%1|").arg(firstOf("K"))), 12);
    EXPECT_EQ(league.messages.shown.size(), 2u);
    EXPECT_EQ(rt::CLng(League().val("draftPosition")), 13);
    // The registered pointer refers to the local object above, so it is cleared before that object
    // is destroyed.
    SetDraftWindows(nullptr);
}

TEST(DraftChoicesTest, AuctionPicksFromTheMenuFillTheirOwnSlotFirstAndOnlyTheTeamUpAdvances)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    ASSERT_TRUE(IsAuctionDraft());
    RosterBoard::CreateHidden().SaveTeams();
    FrozenProjections windows;
    SetDraftWindows(&windows);
    const PlayerS& qbs = PlayerModule::PlayerTable(0);
    QStringList placed;
    // The choices are asked for again on each pass because every purchase fills a slot of team 4.
    // The first quarterback takes the QB slot, which leaves a flex slot or a reserve for the
    // second and third.
    for (int32_t pick = 1; pick <= 3; ++pick) {
        const QString id = QString::number(qbs.GetPlayerId(pick));
        const OpenSlotChoices open = GetOpenSlotChoices(-1, 4, "QB", id, 0, QString());
        // The menu's own entry for a quarterback: his slot, else a flex, else a reserve.
        const QString choice = !open.exact.isEmpty() ? open.exact : !open.flex.isEmpty() ? open.flex : open.reserve;
        ASSERT_FALSE(choice.isEmpty()) << pick;
        EXPECT_EQ(DraftFromChoice(nullptr, choice), 4) << pick;
        // Team 4 is not up: each buy is recorded at the pick on the clock, which stays My Team's.
        EXPECT_EQ(league.count(QStringLiteral("select draftOrder from FBRosters where playerId=%1").arg(id)), 1);
        EXPECT_EQ(rt::CLng(League().val("draftPosition")), 1);
        QString slot;
        FindPlayerOnRoster(id, slot);
        placed << slot;
    }
    EXPECT_EQ(placed.first(), "QB");
    for (const QString& slot : placed.mid(1))
        EXPECT_TRUE(slot == "Reserve" || slot.startsWith("Flex")) << slot.toStdString();
    EXPECT_TRUE(league.messages.shown.empty()) << "an auction asks no out-of-turn question";
    const QString mine = QString::number(qbs.GetPlayerId(4));
    // Team 1 is up at pick 1, so its purchase moves the position from 1 to 2, unlike the three by
    // team 4.
    EXPECT_EQ(DraftFromChoice(nullptr, GetOpenSlotChoices(-1, 1, "QB", mine, 0, QString()).exact), 1);
    EXPECT_EQ(rt::CLng(League().val("draftPosition")), 2) << "the team up moves the pick on";
    SetDraftWindows(nullptr);
}

// No board is created here: turning a flag needs just the loaded player table.
TEST(DraftChoicesTest, FlagsTurnOverAndAreAnnouncedAndSaved)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    FrozenProjections windows;
    SetDraftWindows(&windows);
    const int32_t id = firstOf("WR");
    PlayerS& table = PlayerModule::PlayerTable(2);
    const int32_t record = table.PlayerIdToRow(id);
    const int32_t avoid = table.ColIndex("avoid");
    ASSERT_GE(avoid, 0);
    table.SetTextMatrixRawRow(record, avoid, "0");
    // Code 5005 turns the avoid cell from 0 to 1 and back. Each turn raises one PlayerListUpdated
    // event and asks the windows for one save, hence two of both.
    EXPECT_TRUE(TogglePlayerFlag(nullptr, QString::number(id), 5005));
    EXPECT_EQ(table.TextMatrixRawRow(record, avoid), "1");
    EXPECT_TRUE(table.RowDirty(record));
    EXPECT_TRUE(TogglePlayerFlag(nullptr, QString::number(id), 5005));
    EXPECT_EQ(table.TextMatrixRawRow(record, avoid), "0");
    EXPECT_EQ(league.events.names.count("PlayerListUpdated"), 2);
    EXPECT_EQ(windows.saves, 2);

    // Code 5010 works on the wish list, where a 2 becomes 1 and not 0.
    const int32_t wish = table.ColIndex("wishList");
    table.SetTextMatrixRawRow(record, wish, "2");
    EXPECT_TRUE(TogglePlayerFlag(nullptr, QString::number(id), 5010));
    EXPECT_EQ(table.TextMatrixRawRow(record, wish), "1");

    // A cell that holds no number is refused: the call returns false, shows one message and keeps
    // the text.
    table.SetTextMatrixRawRow(record, wish, "yes");
    EXPECT_FALSE(TogglePlayerFlag(nullptr, QString::number(id), 5010));
    EXPECT_EQ(table.TextMatrixRawRow(record, wish), "yes");
    EXPECT_EQ(league.messages.shown.size(), 1u);

    // Neighbouring codes are refused as well, and the event count stays at the three successful
    // turns.
    for (int32_t other : {5009, 5011})
        EXPECT_FALSE(TogglePlayerFlag(nullptr, QString::number(id), other));
    EXPECT_EQ(league.events.names.count("PlayerListUpdated"), 3);
    SetDraftWindows(nullptr);
}

}  // namespace
