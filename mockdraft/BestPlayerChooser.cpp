#include "mockdraft/BestPlayerChooser.h"

#include "common/Edition.h"
#include "draft/SlotFinder.h"
#include "league/DraftMoney.h"
#include "league/LeagueInfo.h"
#include "league/TeamClass.h"
#include "mockdraft/MockCandidates.h"
#include "mockdraft/PositionCaps.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerS.h"

#include <algorithm>
#include <cmath>

BestPlayerType BestPlayerType::NotFound(const QString& factor)
{
    BestPlayerType result;
    if (factor == QLatin1String("ADP"))
        result.score = 1000;
    return result;
}

namespace BestPlayerChooser {

namespace {

// An auction pick costs his EAV$ raised to the minimum bid, in cents; he must cost less than the
// team's highest bid and its money left. What is charged may not exceed the highest bid, nor the
// money left less the minimum bid for each other open slot: every slot the mock fills costs at
// least that, reserves too, also where the highest bid leaves them out of the budget.
bool affordable(double eav, double minBid, const TeamClass& team)
{
    const auto cents = [](double amount) { return std::llround(amount * 100); };
    const double otherSlots = std::max(0.0, team.OpenStarters() + team.OpenReserves() - 1);
    const int64_t cost = cents(rt::RoundHalfEven(std::max(eav, minBid) * 100) / 100);
    return eav < team.MaxBid() && eav < team.BudgetRemaining() && cost <= cents(team.MaxBid()) &&
           cost <= cents(team.BudgetRemaining() - minBid * otherSlots);
}

// The team's open row for a player and its slot code; row -1 when none takes him.
struct OpenSlot {
    int32_t row = -1;
    QString slot;
};

}  // namespace

int32_t WalkPlace(int32_t step, int32_t candidates, int32_t skip)
{
    const int32_t start = skip > 0 && skip < candidates ? skip : 0;
    return (start + step) % candidates;
}

BestPlayerType ChooseBestPlayer(int32_t teamNumber, const QString& factor, const ChooserOptions& options,
                                StrategyBoxes& boxes, const kv::FastDicPtr& positionCounts, PositionCaps& caps)
{
    const LeagueInfo& league = League();
    const rt::Variant minBidValue = league.val(QStringLiteral("MinBidValue"));
    const double minBid = rt::IsNumeric(minBidValue) ? rt::CDbl(minBidValue) : 0;
    const BestPlayerType notFound = BestPlayerType::NotFound(factor);
    const std::vector<TeamRef> teams = league.GetFantasyTeams();
    if (teamNumber < 1 || size_t(teamNumber) > teams.size())
        return notFound;
    const TeamClass& team = *teams[size_t(teamNumber) - 1];

    MockCandidates candidates;
    candidates.Collect(true, [&](const QString& position) {
        return caps.Count(positionCounts, position, teamNumber) < caps.Cap(position);
    });
    const StrategyValues values = MockStrategy::Validate(boxes);

    const PlayerS& c = candidates.Layout();
    QString effective = factor == QLatin1String("EAV") ? QStringLiteral("EAV$") : factor;
    int32_t column = c.GetVAMCol();
    bool ascending = false;
    if (effective == QLatin1String("EAV$"))
        column = c.GetEAVCol();
    else if (effective == QLatin1String("ADP")) {
        column = c.GetADPCol();
        ascending = true;
    } else if (effective == QLatin1String("FP"))
        column = c.GetFPCol();

    const std::optional<int16_t> mine = league.GetMyTeamNumber();
    const bool myTeam = mine && *mine + 1 == teamNumber;
    const bool needPicksMade = myTeam && (options.myFactorCaption == QLatin1String("VAM") ||
                                          options.myFactorCaption == QLatin1String("VAM Budget"));
    const int32_t picksMade = needPicksMade ? MockStrategy::PicksMade() : 0;
    if (Edition::IsBaseball() && myTeam && options.myFactorCaption == QLatin1String("VAM") &&
        picksMade >= values.picks && options.vamSwitch) {
        effective = QStringLiteral("EAV$");
        column = c.GetEAVCol();
        ascending = false;
    }
    int32_t skip = 0;
    if (myTeam && options.myFactorCaption == QLatin1String("VAM Budget") && picksMade < values.midTierPicks) {
        skip = values.midTierRank - 1;
        column = c.GetEffVAMCol();
        ascending = false;
    }

    const int32_t n = candidates.rows();
    if (n == 0)
        return notFound;
    const IndexVector order = candidates.SortByField(column, ascending);
    const MockCandidates& cells = candidates;
    const bool auction = DraftModule::IsAuctionDraft();
    // In football the open slot depends on the position alone (baseball asks each batter's
    // eligibility): found once per position.
    const bool perPosition = !Edition::IsBaseball();
    PositionMemo<OpenSlot> openSlots;
    // Every place once from the skip on: a team never ends short while a player fits.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t k = order[size_t(WalkPlace(i, n, skip))];
        if (MockCandidates::IsDrafted(cells.Text(k, c.GetDraftedCol())))
            continue;
        const double score = cells.Number(k, column);
        if (ascending ? !(score < 1000) : !(score > -1000))
            continue;
        const int32_t playerId = int32_t(cells.Number(k, c.GetPlayerIdCol()));
        const QString position = cells.Text(k, c.GetPositionCol());
        auto openSlot = [&] {
            OpenSlot open;
            int32_t lastOpenRow = -1;
            bool usedFlex = false;
            open.row = DraftModule::FindOpenRosterRow(playerId, teamNumber, position, open.slot,
                                                      options.favourStarters, lastOpenRow, usedFlex);
            if (open.row >= 0 && open.slot.startsWith(QLatin1String("Flex")) && !usedFlex)
                open.row = -1;
            return open;
        };
        const OpenSlot open = perPosition ? openSlots.Get(position, openSlot) : openSlot();
        if (open.row < 0)
            continue;
        const int32_t row = open.row;
        const QString& slot = open.slot;
        const double eav = cells.Number(k, c.GetEAVCol());
        if (auction && !affordable(eav, minBid, team))
            continue;
        BestPlayerType best;
        best.playerId = playerId;
        best.playerType = int32_t(cells.Number(k, c.GetPlayerTypeCol()));
        best.score = score;
        best.draftedPos = slot;
        best.posInRoster = row;
        best.playerPos = position;
        best.eav = eav;
        best.bestPlayerSoFar = k;
        best.playerName = cells.Text(k, c.GetPlayerNameCol());
        best.DiffToMinBid = minBid - eav;
        return best;
    }
    return notFound;
}

}  // namespace BestPlayerChooser
