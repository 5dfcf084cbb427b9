/*
 * Reads and moves the league's place in its draft order. The readers of round, team, pick number
 * and keeper start from GetCurrentPick and answer 0 when it finds no pick. SetDraftPosition writes
 * the new place to the database and then to memory.
 */
#include "draft/CurrentPick.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"

#include <algorithm>

namespace DraftModule {

namespace {

int32_t draftPosition()
{
    return rt::CLng(League().val(QStringLiteral("draftPosition")));
}

}  // namespace

DraftPickRef GetCurrentPick()
{
    const std::vector<DraftPickRef> picks = League().GetDraftOrder();
    const int32_t position = draftPosition();
    if (picks.empty() || position < 1)
        return nullptr;
    // With 10 picks, position 4 gives index 3, and position 13 gives min(12, 9) = 9, the last
    // pick.
    return picks[size_t(std::min<int32_t>(position - 1, int32_t(picks.size()) - 1))];
}

int32_t GetCurrentRound()
{
    const DraftPickRef pick = GetCurrentPick();
    return pick ? pick->RoundNumber : 0;
}

int16_t GetCurrentTeamNumber()
{
    const DraftPickRef pick = GetCurrentPick();
    return pick ? League().TeamNumberFromTeamId(int16_t(pick->teamId)) : 0;
}

int32_t GetCurrentPickNumber()
{
    const DraftPickRef pick = GetCurrentPick();
    if (!pick)
        return 0;
    // After a last pick with draftOrder 10, position 13 answers 13, so the number goes on rising
    // although the pick stays the same.
    return std::max(draftPosition(), pick->draftOrder);
}

int32_t GetCurrentKeeperId()
{
    const DraftPickRef pick = GetCurrentPick();
    return pick ? pick->KeeperId : 0;
}

void SetDraftPosition(int16_t teamFilter, int32_t newPosition)
{
    const int32_t value = newPosition != -1 ? newPosition : draftPosition() + 1;
    // The filter is checked against the pick before the move, and -1 turns it off. Without a
    // current pick the team number is 0, so a real team number as filter changes nothing.
    if (teamFilter != -1 && GetCurrentTeamNumber() != teamFilter)
        return;
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update ") + Edition::SportCode()
                                         + QStringLiteral("LeagueParameters set draftPosition=?"),
                          {value});
    // Memory follows the table, so a failed update leaves both as they were.
    League().SetValue(QStringLiteral("draftPosition"), value);
}

int32_t GetRosterCount()
{
    return rt::CLng(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select count(*) from ") + Edition::SportCode()
                                                         + QStringLiteral("Rosters")));
}

}  // namespace DraftModule
