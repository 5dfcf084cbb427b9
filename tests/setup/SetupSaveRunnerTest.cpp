#include "FailedSave.h"
#include "common/GenericDb.h"
#include "draft/DraftChoices.h"
#include "draft/FullDisk.h"
#include "draft/RosterBoardFile.h"
#include "draftroom/DraftRoomFixture.h"
#include "league/InflationClass.h"
#include "playermenu/PlayerMenuFixture.h"
#include "players/InSeasonCalcs.h"
#include "setup/BBSetupPresenter.h"
#include "setup/SetupMessage.h"
#include "setup/SetupPresenter.h"
#include "support/KillSweep.h"
#include "valuation/FullRecalculation.h"
#include "valuation/InflationModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

struct Football {
    using Presenter = SetupPresenter;
    static constexpr const char* sport = "FB";
    static constexpr const char* start = "QB";
};
struct Baseball {
    using Presenter = BBSetupPresenter;
    static constexpr const char* sport = "BB";
    static constexpr const char* start = "C";
};

// The edition's demo league with two keepers, drafted at the board's first save (the best of the
// first list at the first pick, without a price; the best of the second at pick 5, at 17), and two
// picks after them, on the headless board or, once installed, the draft room's.
template <class Sport>
class ResettingSaveTest : public testing::Test {
protected:
    using Presenter = typename Sport::Presenter;

    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "shipped demo league missing";
        stubs.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
        stubs.loadPlayers = [] {};
        stubs.recalculate = [] {};
    }

    QString rosters() const { return Edition::SportCode() + QStringLiteral("Rosters"); }

    // The player of the list with the highest EAV$.
    static int32_t best(int16_t type)
    {
        const PlayerS& table = PlayerModule::PlayerTable(type);
        const int32_t eav = table.ColIndex(QStringLiteral("EAV$"));
        int32_t top = 0;
        for (int32_t record = 1; record < table.rows(); ++record)
            if (table.NumberRawRow(record, eav) > table.NumberRawRow(top, eav))
                top = record;
        return table.GetPlayerId(top);
    }

    // As the player menu drafts: the team's first open slot that takes him, at his EAV$.
    static void draft(int32_t playerId, int team)
    {
        int32_t type = -1, record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(playerId, type, position, record);
        const DraftModule::OpenSlotChoices open =
            DraftModule::GetOpenSlotChoices(-1, team, position, QString::number(playerId), int16_t(type), QString());
        ASSERT_FALSE(open.choices.isEmpty());
        ASSERT_EQ(DraftModule::DraftFromChoice(nullptr, open.choices.first()), team);
    }

    void draftKeepersAndTwoPicks()
    {
        keepers = {best(0), best(1)};
        league.db().Execute(QStringLiteral("update DraftOrder set keeperId = ?, keeperCost = 0 where draftOrder = 1"),
                            {keepers[0]});
        league.db().Execute(QStringLiteral("update DraftOrder set keeperId = ?, keeperCost = 17 where draftOrder = 5"),
                            {keepers[1]});
        League().reload();
        RosterBoard::CreateHidden().SaveTeams();
        ASSERT_EQ(league.count(QStringLiteral("select count(*) from ") + rosters()), 2);
        const std::vector<DraftPickRef> order = League().GetDraftOrder();
        for (int pick : {1, 2}) {
            const int team = League().TeamNumberFromTeamId(int16_t(order[size_t(pick)]->teamId));
            picks.push_back(PlayerModule::PlayerTable(int16_t(pick - 1)).GetPlayerId(pick + 2));
            draft(picks.back(), team);
        }
        ASSERT_EQ(league.count(QStringLiteral("select count(*) from ") + rosters()), 4);
        DraftModule::FlushRosterFile();
    }

    std::unique_ptr<Presenter> openSetup(const SetupServices& services)
    {
        auto setup = std::make_unique<Presenter>(services);
        setup->Load();
        setup->Activate();
        return setup;
    }

    static int slot(Presenter& setup, const char* position)
    {
        for (int i = 0; i < setup.PositionCount(); ++i)
            if (setup.positions[size_t(i)].start.tag == QLatin1String(position))
                return i;
        return -1;
    }
    // One more starter at the edition's first position, typed and left.
    static void addStarter(Presenter& setup)
    {
        const int row = slot(setup, Sport::start);
        const QString more = QString::number(setup.positions[size_t(row)].start.text.toInt() + 1);
        setup.txtPosition_Change(row, more);
        setup.txtPosition_Validate(row);
    }

    // Every keeper of the stored draft order stands on his pick: in the rosters table with his team
    // and pick number, and on the board in his team's block.
    void expectKeepersOnTheirPicks()
    {
        for (const DraftPickRef& pick : League().GetDraftOrder()) {
            if (pick->KeeperId <= 0)
                continue;
            SCOPED_TRACE("keeper " + std::to_string(pick->KeeperId));
            db::Recordset rs = league.db().OpenRecordset(
                QStringLiteral("select teamId, draftOrder from ") + rosters() + QStringLiteral(" where playerId = ?"),
                {pick->KeeperId});
            ASSERT_FALSE(rs.Eof());
            EXPECT_EQ(rt::CLng(rs[0]), pick->teamId);
            EXPECT_EQ(rt::CLng(rs[1]), pick->draftOrder);
            QString slotLabel;
            EXPECT_EQ(DraftModule::FindPlayerOnRoster(QString::number(pick->KeeperId), slotLabel),
                      League().TeamNumberFromTeamId(int16_t(pick->teamId)));
        }
    }

    // The board's text of the keeper's field, empty when he is on no block.
    QString boardField(int32_t playerId, int32_t field) const
    {
        QString slotLabel;
        const int team = DraftModule::FindPlayerOnRoster(QString::number(playerId), slotLabel);
        const grid::GridModel& board = *RosterBoard::Grid();
        for (int row = DraftModule::kFirstSlotRow; team > 0 && row < board.Rows(); ++row)
            if (board.TextMatrix(row, DraftModule::GetRosterCol(team, DraftModule::fieldId)) == QString::number(playerId))
                return board.TextMatrix(row, DraftModule::GetRosterCol(team, field));
        return {};
    }

    void expectEveryStopLeavesTheKeepersOnTheirPicks();
    void expectAFullDiskRefusalToLeaveTheBoard();
    void expectTheKeepersAtTheSavedLeaguesValues();

    const bool defaultsMade = (AppDefaults(), true);
    DemoDraftLeague league{Sport::sport};
    // After the league: the board goes before the league closes.
    std::optional<DraftRoomBoard> room;
    SetupServices stubs;
    std::vector<int32_t> keepers;
    std::vector<int32_t> picks;
};

class FBResettingSaveTest : public ResettingSaveTest<Football> {};
class BBResettingSaveTest : public ResettingSaveTest<Baseball> {};

// A save that resets the draft, stopped at any moment: the next open finds every keeper of the
// stored draft order on his pick, in the rosters table and on the board, and the rest of the draft
// as the save left it (the two picks before the save, none after it).
template <class Sport>
void ResettingSaveTest<Sport>::expectEveryStopLeavesTheKeepersOnTheirPicks()
{
    struct Gesture {
        const char* what;
        std::function<void(Presenter&)> run;
        // The league holds the change.
        QString saved;
    };
    const QString start = QString::fromLatin1(Sport::start);
    const QString positions = Edition::SportCode() + QStringLiteral("PositionParameters");
    const QString starters = rt::CStr(GenericDb::QueryValueOrEmpty(
        gLeagueDb, QStringLiteral("select maxAllowed from ") + positions + QStringLiteral(" where positionName = ?"), {start}));
    const Gesture gestures[] = {
        {"a team renamed in the team grid",
         [](Presenter& setup) {
             grid::GridModel& teams = setup.teamSelector().fgFantasyTeams();
             ASSERT_TRUE(teams.EditCell(2, TeamSelectorPresenter::colName));
             teams.SetEditText(QStringLiteral("Sharks"));
             ASSERT_TRUE(teams.CommitEdit());
         },
         QStringLiteral("select count(*) = 1 from Teams where name = 'Sharks'")},
        {"a starter more", [](Presenter& setup) { addStarter(setup); },
         QStringLiteral("select maxAllowed > %1 from %2 where positionName = '%3'").arg(starters, positions, start)},
        {"a team count",
         [](Presenter& setup) {
             setup.txtTeamCount_Change(QStringLiteral("11"));
             setup.txtTeamCount_LostFocus();
         },
         QStringLiteral("select count(*) = 11 from Teams")},
    };
    league.keepFiles();
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        KillSweep sweep;
        sweep.prepare = [&] { league.restoreFiles(); };
        sweep.step = [&] {
            league.openDatabases();
            std::unique_ptr<Presenter> setup = openSetup(stubs);
            gesture.run(*setup);
            league.messages.answer(SetupMessage::Yes);
            if (!setup->cmdOk_Click())
                throw std::runtime_error("the save was refused");
        };
        sweep.check = [&](const QString& killedAt) {
            league.reopen();
            expectKeepersOnTheirPicks();
            const bool changed = league.count(gesture.saved) == 1;
            // A save that ran to its end stored the change.
            EXPECT_TRUE(changed || !killedAt.isEmpty());
            EXPECT_EQ(league.count(QStringLiteral("select count(*) from ") + rosters() +
                                   QStringLiteral(" where playerId not in (select keeperId from DraftOrder)")),
                      changed ? 0 : 2);
            EXPECT_EQ(league.count(QStringLiteral("select count(*) from ") + rosters() +
                                   QStringLiteral(" where teamId not in (select teamId from Teams)")),
                      0);
            EXPECT_EQ(league.count(QStringLiteral("select count(*) from DraftOrder where fantasyTeamId not in "
                                                  "(select teamId from Teams)")),
                      0);
            league.expectBoardFollowsRosters();
        };
        EXPECT_GE(sweep.Run(), 4);
    }
}

TEST_F(FBResettingSaveTest, StoppedAnywhereOnTheHeadlessBoardItLeavesEveryKeeperOnHisPick)
{
    draftKeepersAndTwoPicks();
    expectEveryStopLeavesTheKeepersOnTheirPicks();
}

TEST_F(BBResettingSaveTest, StoppedAnywhereOnTheHeadlessBoardItLeavesEveryKeeperOnHisPick)
{
    draftKeepersAndTwoPicks();
    expectEveryStopLeavesTheKeepersOnTheirPicks();
}

TEST_F(FBResettingSaveTest, StoppedAnywhereOnTheDraftRoomsBoardItLeavesEveryKeeperOnHisPick)
{
    room.emplace();
    draftKeepersAndTwoPicks();
    expectEveryStopLeavesTheKeepersOnTheirPicks();
}

TEST_F(BBResettingSaveTest, StoppedAnywhereOnTheDraftRoomsBoardItLeavesEveryKeeperOnHisPick)
{
    room.emplace();
    draftKeepersAndTwoPicks();
    expectEveryStopLeavesTheKeepersOnTheirPicks();
}

// The first entry of the player's menu, at any depth, that drafts him.
const PlayerMenuEntry* draftEntry(const PlayerMenu& menu)
{
    for (const PlayerMenuEntry& entry : menu) {
        if (entry.kind == PlayerMenuEntry::Kind::Draft)
            return &entry;
        if (const PlayerMenuEntry* inner = draftEntry(entry.entries))
            return inner;
    }
    return nullptr;
}

// A resetting save that the full disk refuses after its question, with the draft room's board on
// show: the same board stands again, on show, with every pick, and nothing of the draft in memory
// was cleared. Once there is room, and the setup closed without saving, a player's menu drafts.
template <class Sport>
void ResettingSaveTest<Sport>::expectAFullDiskRefusalToLeaveTheBoard()
{
    room.emplace();
    draftKeepersAndTwoPicks();
    RosterBoardWindow* board = RosterBoard::Window();
    board->SetVisible(true);
    const auto cells = [](const grid::GridModel& grid) {
        QStringList texts;
        for (int row = 0; row < grid.Rows(); ++row)
            for (int col = 0; col < grid.Cols(); ++col)
                texts << grid.TextMatrix(row, col);
        return texts;
    };
    const QStringList shown = cells(board->fg());
    const rt::Variant currentPick = League().val(QStringLiteral("draftPosition"));
    FullDisk disk([this] { league.openDatabases(); });
    // The board file cannot be written either.
    const QString boardSave = DraftModule::CurrentRosterFileName() + QStringLiteral(".saving");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), boardSave));
    std::unique_ptr<Presenter> setup = openSetup(stubs);
    addStarter(*setup);
    league.messages.answer(SetupMessage::Yes);

    disk.Fill();
    EXPECT_FALSE(setup->cmdOk_Click());
    ASSERT_GE(league.messages.prompts().size(), 2);
    EXPECT_TRUE(league.messages.prompts().at(league.messages.prompts().size() - 2).startsWith(
        QStringLiteral("Applying these changes will cause your roster to be reset")));
    ExpectFullDiskSaid(league.messages.prompts(), league.folder());
    ASSERT_EQ(RosterBoard::Window(), board);
    EXPECT_TRUE(board->Visible());
    EXPECT_EQ(cells(board->fg()), shown);
    EXPECT_EQ(rt::CLng(League().val(QStringLiteral("draftPosition"))), rt::CLng(currentPick));
    for (const int32_t drafted : picks) {
        int32_t type = -1, record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(drafted, type, position, record);
        const PlayerS& table = PlayerModule::PlayerTable(int16_t(type));
        EXPECT_FALSE(table.TextMatrixRawRow(record, table.GetDraftedCol()).isEmpty()) << drafted;
    }

    QFile::remove(boardSave);
    disk.Free();
    league.messages.answer(SetupMessage::No);
    EXPECT_TRUE(setup->QueryUnload());
    RecordingOwner owner;
    const int32_t player = PlayerModule::PlayerTable(0).GetPlayerId(5);
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(player, type, position, record);
    const PlayerMenu menu = GuiHelper::BuildPlayerPopupMenu(owner, player, position, -1, QString());
    const PlayerMenuEntry* pick = draftEntry(menu);
    ASSERT_NE(pick, nullptr);
    GuiHelper::ExecutePlayerPopupCommand(owner, *pick);
    QString slotLabel;
    EXPECT_GE(DraftModule::FindPlayerOnRoster(QString::number(player), slotLabel), 1);
    EXPECT_EQ(league.count(QStringLiteral("select count(*) from ") + rosters()), 5);
}

// A save that resets the draft after a change of Dollars Allowed (with one more starter in
// baseball, whose Dollars Allowed keeps the draft): each keeper goes back on the board at his EAV$
// of the league as saved, the keeper without a price is bought at it, and the inflation is the
// one of those values.
template <class Sport>
void ResettingSaveTest<Sport>::expectTheKeepersAtTheSavedLeaguesValues()
{
    FullRecalculation recalculation(AppEvents(), QStringLiteral(TOLVERN_BIN_DIR));
    SetupServices services = stubs;
    services.loadPlayers = [] {
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
    };
    services.recalculate = [&] { recalculation.Recalc(InflationModule::SumDraftedAmounts(RosterBoard::Grid())); };
    // The values stored are those of the league before the save.
    recalculation.Recalc({});
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(t));
    draftKeepersAndTwoPicks();
    const QString before = boardField(keepers[0], DraftModule::fieldEAV);

    std::unique_ptr<Presenter> setup = openSetup(services);
    setup->txtDollarsAllowed_Change(QStringLiteral("400"));
    if (Edition::IsBaseball())
        addStarter(*setup);
    league.messages.answer(SetupMessage::Yes);
    ASSERT_TRUE(setup->cmdOk_Click());
    ASSERT_EQ(league.count(QStringLiteral("select count(*) from ") + rosters()), 2);

    double value = 0;
    double spent = 0;
    for (const int32_t keeper : keepers) {
        SCOPED_TRACE("keeper " + std::to_string(keeper));
        int32_t type = -1, record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(keeper, type, position, record);
        const PlayerS& table = PlayerModule::PlayerTable(int16_t(type));
        const QString eav = table.TextMatrixRawRow(record, table.ColIndex(QStringLiteral("EAV$")));
        EXPECT_EQ(boardField(keeper, DraftModule::fieldEAV).toStdString(), eav.toStdString());
        EXPECT_EQ(boardField(keeper, DraftModule::fieldDollar).toStdString(), eav.toStdString());
        value += rt::CDbl(rt::Variant(eav));
        spent += rt::CDbl(rt::Variant(boardField(keeper, DraftModule::fieldCost)));
    }
    EXPECT_NE(boardField(keepers[0], DraftModule::fieldEAV).toStdString(), before.toStdString());
    EXPECT_EQ(rt::CDbl(rt::Variant(boardField(keepers[0], DraftModule::fieldCost))),
              rt::Round(rt::CDbl(rt::Variant(boardField(keepers[0], DraftModule::fieldEAV))), 2));
    EXPECT_NEAR(Inflation().overall, InflationModule::CalcInflationPercent(League().GetLeagueBudget(), spent, value),
                1e-9);
}

TEST_F(FBResettingSaveTest, AFullDiskRefusalLeavesTheBoardAndAPickFollowsOnceThereIsRoom)
{
    expectAFullDiskRefusalToLeaveTheBoard();
}

TEST_F(BBResettingSaveTest, AFullDiskRefusalLeavesTheBoardAndAPickFollowsOnceThereIsRoom)
{
    expectAFullDiskRefusalToLeaveTheBoard();
}

TEST_F(FBResettingSaveTest, TheKeepersGoBackAtTheirValuesInTheSavedLeagueAndTheInflationFollows)
{
    expectTheKeepersAtTheSavedLeaguesValues();
}

TEST_F(BBResettingSaveTest, TheKeepersGoBackAtTheirValuesInTheSavedLeagueAndTheInflationFollows)
{
    expectTheKeepersAtTheSavedLeaguesValues();
}

}  // namespace
