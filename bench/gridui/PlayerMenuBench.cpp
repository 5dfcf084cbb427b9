// The player menu of an undrafted player on a half-full board of the demo league, against the
// open-slot look-up it makes once per team.
#include "draft/DemoDraftLeague.h"
#include "draft/DraftChoices.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/Converters.h"
#include "league/TeamClass.h"
#include "platform/grid/GridModel.h"
#include "playermenu/PlayerMenuOwner.h"
#include "playermenu/PlayerPopupMenu.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

struct BenchOwner : PlayerMenuOwner {
    QString Caption() const override { return QStringLiteral("Top 100"); }
    void Revert(int32_t) override {}
    void LocatePlayer(int32_t) override {}
    void RenameTeam(const QString&) override {}
    void SetBusyPointer(bool) override {}
};

// The demo league with every other slot row of each team drafted, and an undrafted receiver.
struct HalfFullBoard {
    HalfFullBoard()
    {
        grid::GridModel& board = RosterBoard::CreateHidden().fg();
        std::array<int32_t, 10> nextRecord{};
        for (const TeamRef& team : League().GetFantasyTeams())
            for (int row = DraftModule::kFirstSlotRow; row < board.Rows(); row += 2) {
                QString label = board.TextMatrix(row, 0);
                int16_t type = Converters::PlayerTypeFromPosition(label == "Team D" ? QStringLiteral("D") : label);
                if (type < 0)
                    type = 1;  // flex and reserve rows take a running back
                const PlayerS& table = PlayerModule::PlayerTable(type);
                const int32_t id = table.GetPlayerId(nextRecord[size_t(type)]++);
                DraftModule::DraftPlayer(nullptr, row, team->Number(), label, id, -1, -1, true, QString());
            }
        const PlayerS& receivers = PlayerModule::PlayerTable(2);
        playerId = receivers.GetPlayerId(nextRecord[2]);
    }
    DemoDraftLeague league;
    int32_t playerId = 0;
};

HalfFullBoard& demo()
{
    static HalfFullBoard board;
    return board;
}

void BM_OpenSlotChoicesPerTeam(benchmark::State& state)
{
    HalfFullBoard& d = demo();
    const QString id = QString::number(d.playerId);
    const std::vector<TeamRef> teams = League().GetFantasyTeams();
    for (auto _ : state)
        for (const TeamRef& team : teams)
            benchmark::DoNotOptimize(DraftModule::GetOpenSlotChoices(-1, team->Number(), "WR", id, 2, QString()));
}
BENCHMARK(BM_OpenSlotChoicesPerTeam);

void BM_PlayerMenu(benchmark::State& state)
{
    HalfFullBoard& d = demo();
    BenchOwner owner;
    for (auto _ : state)
        benchmark::DoNotOptimize(GuiHelper::BuildPlayerPopupMenu(owner, d.playerId, "WR", -1, QString()));
}
BENCHMARK(BM_PlayerMenu);

}  // namespace
