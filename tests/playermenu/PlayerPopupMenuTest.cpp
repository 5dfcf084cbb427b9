/*
 * Checks which entries the player menu offers for a player's state and what running one does to
 * the draft, the player table, the owner and the messages. A test builds a menu, finds an entry by
 * the start of its caption or by its place, and may run it and look at the result. Draft and move
 * entries carry their data as fields parted by '|', which the tests read by zero-based index. The
 * global mode flags are put back before the next assertion, because a failing ASSERT leaves the
 * test at once and would leave the flag on for later tests.
 */
#include "playermenu/PlayerPopupMenu.h"

#include "common/FileSystemWrapper.h"
#include "common/ProgramOptions.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardGrid.h"
#include "gridui/QuickDraft.h"
#include "link/Comm.h"
#include "platform/grid/GridModel.h"
#include "PlayerMenuFixture.h"

#include <QFile>

namespace {

using Kind = PlayerMenuEntry::Kind;

// What must follow the draft entries for an undrafted player, in this order. It is compared as a
// whole list, so an entry added to the end of the menu has to be added here too.
const QStringList tail = {"Toggle &Quick Draft", "&Locate Projections", "Lists", "&Wish List", "&Injury Prone",
                          "&Avoid", "&Rookie", "&Higher Than Consensus", "Less Than &Consensus"};

int draftEntries(const PlayerMenu& menu)
{
    int count = 0;
    // A team adds 1 whether it is a plain draft entry or a sub-menu of choices, however many slots
    // it offers. Only the first child is looked at, and "Move To" is left out by its caption.
    for (const PlayerMenuEntry& entry : menu)
        count += entry.kind == Kind::Draft || (entry.type == PlayerMenuEntry::Type::SubMenu && entry.caption != "Move To" &&
                                               !entry.entries.empty() && entry.entries[0].kind == Kind::Draft);
    return count;
}

using PlayerPopupMenuTest = PlayerMenuFixture;

TEST_F(PlayerPopupMenuTest, UndraftedPlayerGetsEveryTeamWithTheClockFirst)
{
    const int32_t qb = firstOf("QB");
    const PlayerMenu menu = build(qb, "QB");
    const int teams = League().GetNumberFantasyTeams();
    // The team on the clock is listed twice, first on top and again in its usual place, so 12
    // teams would give 13 entries. The same sum is the index where the tail begins.
    EXPECT_EQ(draftEntries(menu), teams + 1);
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu[0].description, "Next in line for draft");
    EXPECT_EQ(menu[0].caption, menu[1].caption);  // the team on the clock again in its place
    EXPECT_TRUE(menu[0].description.isEmpty() == false && menu[1].description.isEmpty());
    EXPECT_EQ(captions(menu).mid(teams + 1), tail);
    EXPECT_TRUE(find(menu, "Lists")->beginGroup);
    EXPECT_EQ(find(menu, "Lists")->type, PlayerMenuEntry::Type::Label);
    EXPECT_FALSE(find(menu, "Undo last pick"));

    // One open QB slot per team: an entry "name (as QB)" carrying the draft choice.
    const PlayerMenuEntry& clock = menu[0];
    EXPECT_EQ(clock.type, PlayerMenuEntry::Type::SubMenu);
    const PlayerMenuEntry* own = find(clock.entries, "QB *");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->kind, Kind::Draft);
    EXPECT_EQ(own->parameter.section('|', 3, 3), QString::number(qb));
}

TEST_F(PlayerPopupMenuTest, ADraftEntryMakesThePickAndTheMenuTurnsToUndraft)
{
    const int32_t wr = firstOf("WR");
    const PlayerMenu menu = build(wr, "WR");
    const PlayerMenuEntry* pick = find(menu[0].entries, "WR *");
    ASSERT_NE(pick, nullptr);
    GuiHelper::ExecutePlayerPopupCommand(owner, *pick);
    // The pointer turns busy once and is released once the pick is made.
    EXPECT_EQ(owner.busyCalls, (std::vector<bool>{true, false}));
    const int32_t team = DraftModule::GetDraftedTeamNumber(QString::number(wr), "WR");
    // In a draft entry field 1 is the team and field 3 the player id.
    EXPECT_EQ(team, pick->parameter.section('|', 1, 1).toInt());
    EXPECT_TRUE(league.events.names.contains("PlayerDrafted"));

    const PlayerMenu after = build(wr, "WR");
    const QStringList all = captions(after);
    ASSERT_GE(all.size(), 2);
    EXPECT_TRUE(all[0].startsWith("Undraft from ")) << all[0].toStdString();
    EXPECT_EQ(all[1], "Move To");
    // Moving him to another team goes through the move choice.
    std::function<const PlayerMenuEntry*(const PlayerMenu&)> moveAway = [&](const PlayerMenu& entries) {
        for (const PlayerMenuEntry& entry : entries) {
            // In a move entry field 3 is the target team, not the player id as in a draft entry.
            // The current team is passed over, so that the move shows in the look-up.
            if (entry.kind == Kind::Move && entry.parameter.section('|', 3, 3).toInt() != team)
                return &entry;
            if (const PlayerMenuEntry* inner = moveAway(entry.entries))
                return inner;
        }
        // The lambda has no declared return type, so its returns must all have the same type; a
        // bare nullptr would not compile beside the entry pointers.
        return static_cast<const PlayerMenuEntry*>(nullptr);
    };
    const PlayerMenuEntry* move = moveAway(after[1].entries);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->kind, Kind::Move);
    EXPECT_EQ(move->id, 5009);
    const PlayerMenuEntry moveCopy = *move;
    GuiHelper::ExecutePlayerPopupCommand(owner, moveCopy);
    EXPECT_EQ(DraftModule::GetDraftedTeamNumber(QString::number(wr), "WR"), moveCopy.parameter.section('|', 3, 3).toInt());

    // This entry comes from the menu built before the move, yet still works after it, as its
    // parameter holds just the player id. One undo leaves him undrafted, which the look-up reports
    // as a negative team number.
    const PlayerMenuEntry* undo = find(after, "Undo last pick (");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->parameter, QString::number(wr));

    GuiHelper::ExecutePlayerPopupCommand(owner, *undo);
    EXPECT_LT(DraftModule::GetDraftedTeamNumber(QString::number(wr), "WR"), 0);
}

TEST_F(PlayerPopupMenuTest, QuickDraftOffersOnlyTheNextPicksTwoCandidates)
{
    gQuickDraft = true;
    const PlayerMenu menu = build(firstOf("RB"), "RB");
    gQuickDraft = false;
    ASSERT_EQ(draftEntries(menu), 2);
    QStringList descriptions;
    for (int i = 0; i < 2; ++i)
        descriptions << menu[size_t(i)].description;
    // The first candidate reads "NEXT PICK" whoever owns it. If that is my team, the second is an
    // opponent; otherwise the second is my team.
    const bool mineNext = descriptions[0] == "NEXT PICK" && menu[0].caption == League().GetMyTeamName();
    EXPECT_EQ(descriptions, mineNext ? QStringList({"NEXT PICK", "Opponent Team"}) : QStringList({"NEXT PICK", "My Team"}));
    EXPECT_TRUE(menu[0].caption.contains(" (as RB)") || menu[0].type == PlayerMenuEntry::Type::SubMenu);
}

TEST_F(PlayerPopupMenuTest, ReserveEntriesForceAPositionWhenReservesShow)
{
    gShowReserves = true;
    const int32_t k = firstOf("K");
    const PlayerMenu menu = build(k, "K");
    gShowReserves = false;
    const PlayerMenuEntry* reserve = find(menu[0].entries, "Reserve");
    ASSERT_NE(reserve, nullptr);
    ASSERT_EQ(reserve->type, PlayerMenuEntry::Type::SubMenu);
    QStringList positions;
    // Field 4 is the position the player is forced into. The kicker may be put in reserve under
    // any of the five positions, not just his own.
    for (const PlayerMenuEntry& entry : reserve->entries)
        positions << entry.parameter.section('|', 4, 4);
    EXPECT_EQ(positions, QStringList({"QB", "RB", "WR", "TE", "K"}));
    EXPECT_TRUE(find(reserve->entries, "K *"));
    EXPECT_EQ(GuiHelper::PositionsForPlayerType(5, "D"), QStringList({"Team D", "DB", "DL", "LB"}));
}

TEST_F(PlayerPopupMenuTest, OwnerEntriesAndRefusals)
{
    const int32_t te = firstOf("TE");
    // With this owner caption the menu leaves out the locate entry, which the default caption "Top
    // 100" keeps.
    owner.caption = "Projections";
    const PlayerMenu menu = build(te, "TE", GuiHelper::extraRevert);
    EXPECT_EQ(menu[0].caption, "Revert to &Quorvantel");
    EXPECT_FALSE(find(menu, "&Locate Projections"));
    GuiHelper::ExecutePlayerPopupCommand(owner, menu[0]);
    EXPECT_EQ(owner.reverted, std::vector<int32_t>{te});
    owner.failRevert = true;
    // The owner's error must come out as a message with its text, not as an exception, which would
    // fail the test here.
    GuiHelper::ExecutePlayerPopupCommand(owner, menu[0]);
    EXPECT_EQ(league.messages.prompts(), QStringList{"No current record."});

    const PlayerMenu board = build(te, "TE", GuiHelper::extraRenameTeam, "15");
    GuiHelper::ExecutePlayerPopupCommand(owner, board[0]);
    EXPECT_EQ(owner.renamed, QStringList{"15"});

    // For these ids the menu is empty, so a caller has to check for that before taking entry 0.
    EXPECT_TRUE(build(-100, "TE").empty());
    EXPECT_TRUE(build(99999999, "TE").empty());

    // A live linked draft refuses picks and shows where to make them.
    QFile lock(AppDefaults().dataPath() + "/commlock.txt");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // An empty file is enough. Both the file and the flag are in place before the menu is built,
    // and stay until its entry has run.
    lock.close();
    gLinkDraftActive = true;
    const PlayerMenu live = build(te, "TE");
    // The first team may be a sub-menu or a plain entry, so its first choice is run if it has any,
    // else the entry itself.
    GuiHelper::ExecutePlayerPopupCommand(owner, live[0].entries.empty() ? live[0] : live[0].entries[0]);
    gLinkDraftActive = false;
    lock.remove();
    EXPECT_LT(DraftModule::GetDraftedTeamNumber(QString::number(te), "TE"), 0);
    // The failed revert above showed the first message, so the refusal is the second, at index 1.
    ASSERT_EQ(league.messages.shown.size(), 2u);
    EXPECT_TRUE(league.messages.shown[1].prompt.startsWith(
        "Your draft is currently in progress.  Make all draft choices on " + Comm::FantasySiteAddress()));
    EXPECT_TRUE(league.messages.shown[1].prompt.endsWith("\nExit the YAHOO link to manually draft"));
    EXPECT_EQ(league.messages.shown[1].icon, 32);
}

TEST_F(PlayerPopupMenuTest, FlagsAreCheckedByTheirCellsAndToggle)
{
    const int32_t wr = firstOf("WR");
    PlayerS& table = PlayerModule::PlayerTable(2);
    const int32_t record = table.PlayerIdToRow(wr);
    // Both cells are written first so that the test does not depend on the demo data: "1" shows as
    // checked, an empty cell as unchecked.
    table.SetTextMatrixRawRow(record, table.ColIndex("avoid"), "1");
    table.SetTextMatrixRawRow(record, table.ColIndex("rookie"), "");
    const PlayerMenu menu = build(wr, "WR");
    EXPECT_TRUE(find(menu, "&Avoid")->checked);
    EXPECT_FALSE(find(menu, "&Rookie")->checked);
    EXPECT_EQ(find(menu, "&Avoid")->id, 5005);
    // Running the entry turns the "1" into "0", not into an empty cell.
    GuiHelper::ExecutePlayerPopupCommand(owner, *find(menu, "&Avoid"));
    EXPECT_EQ(table.TextMatrixRawRow(record, table.ColIndex("avoid")), "0");

    table.SetTextMatrixRawRow(record, table.ColIndex("Frozen"), "True");
    const PlayerMenu frozen = build(wr, "WR");
    EXPECT_EQ(frozen[0].caption, "Frozen Player");
    EXPECT_EQ(draftEntries(frozen), 0);
    // The single entry for a frozen player drafts nobody; it asks the owner to locate him.
    GuiHelper::ExecutePlayerPopupCommand(owner, frozen[0]);
    EXPECT_EQ(owner.located, std::vector<int32_t>{wr});
}

}  // namespace
