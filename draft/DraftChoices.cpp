/*
 * Works out which open roster slots a player can take and carries the chosen one through to the
 * draft. GetOpenSlotChoices scans the roster board and packs each candidate into a string with
 * bars between the fields. DraftFromChoice unpacks such a string, lets ConfirmOutOfTurnPick check
 * the draft order, drafts the player and moves the draft position if picks were skipped. The
 * projections stay frozen during the drafting, and a call that finds them frozen does nothing.
 */
#include "draft/DraftChoices.h"

#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/Shared.h"
#include "draft/CurrentPick.h"
#include "draft/DraftPicks.h"
#include "draft/DraftWindows.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draft/SlotFinder.h"
#include "league/Converters.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "link/Comm.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "valuation/InflationModule.h"

namespace DraftModule {

namespace {

// Baseball compares only the player type of the slot with the player's and ignores the position
// itself. Otherwise slot and position must both be defence or both offence, or a flex-eligible
// position meets a Flex slot. A reserve slot takes anyone.
bool fits(const QString& label, const QString& position, int16_t playerType)
{
    if (Edition::IsBaseball())
        return IsReserveSlot(label) || Converters::PlayerTypeFromPosition(label) == playerType;
    return (IsDefensePosition(label) && IsDefensePosition(position)) || (IsOffensePosition(label) && IsOffensePosition(position))
        || IsReserveSlot(label) || (IsFlexEligible(position) && label.startsWith(QLatin1String("Flex")));
}

// Tells the slots that take several positions: in baseball a 3B matches CN and an SS matches MI.
bool isFlexChoice(const QString& label, const QString& position)
{
    if (IsFlexEligible(position) && label.startsWith(QLatin1String("Flex")))
        return true;
    if (!Edition::IsBaseball())
        return false;
    return (label == QLatin1String("CN") && (position == QLatin1String("1B") || position == QLatin1String("3B")))
        || (label == QLatin1String("MI") && (position == QLatin1String("2B") || position == QLatin1String("SS")));
}

// Ties the freeze to a scope, so that an early return or an exception while drafting still
// unfreezes the projections.
class FreezeScope {
public:
    FreezeScope() { DraftEngineWindows().FreezeProjections(); }
    ~FreezeScope() { DraftEngineWindows().UnFreezeProjections(); }
    FreezeScope(const FreezeScope&) = delete;
    FreezeScope& operator=(const FreezeScope&) = delete;
};

}  // namespace

OpenSlotChoices GetOpenSlotChoices(int32_t fromTeam, int32_t teamNumber, const QString& position,
                                   const QString& playerId, int16_t playerType, const QString& forcedPosition)
{
    OpenSlotChoices result;
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return result;
    const int32_t playerCol = GetRosterCol(teamNumber, fieldPlayer);
    if (teamNumber < 1 || playerCol >= board->Cols())
        return result;
    QString previous;
    for (int32_t row = kFirstSlotRow; row < board->Rows(); ++row) {
        if (!board->TextMatrix(row, playerCol).isEmpty())
            continue;
        const QString label = board->TextMatrix(row, 0);
        // Only an offered slot updates previous. With rows 12 and 13 both open under the same
        // label, just row 12 is offered.
        if (label == previous || !fits(label, position, playerType))
            continue;
        // A fromTeam of -1 means a draft: row 12, team 3, slot SS and player 456 give
        // "12|3|SS|456|" plus the forced position. Any other value means a move: the same player
        // from team 2 gives "456|2|SS|3". The slot is the third field in both, which
        // SlotFromChoice relies on.
        const QString choice = fromTeam == -1
                                   ? QStringList{QString::number(row), QString::number(teamNumber), label, playerId,
                                                 forcedPosition}
                                         .join(QChar('|'))
                                   : QStringList{playerId, QString::number(fromTeam), label, QString::number(teamNumber)}
                                         .join(QChar('|'));
        result.choices << choice;
        previous = label;
        // A later match replaces an earlier one in exact, flex and reserve.
        if (label == position || (label == QLatin1String("Team D") && position == QLatin1String("D")))
            result.exact = choice;
        if (isFlexChoice(label, position))
            result.flex = choice;
        if (IsReserveSlot(label))
            result.reserve = choice;
    }
    return result;
}

QString SlotFromChoice(const QString& choice)
{
    return choice.section(QChar('|'), 2, 2);
}

bool ConfirmOutOfTurnPick(int16_t teamNumber, int32_t& newPick)
{
    // The caller takes -1 as "no skip", so newPick is set before the first return.
    newPick = -1;
    if ((Comm::IsLinkRunning() && Comm::IsDraftInProgress()) || IsAuctionDraft())
        return true;
    try {
        const LeagueInfo& league = League();
        const std::vector<DraftPickRef> picks = league.GetDraftOrder();
        const int32_t chosenId = league.TeamIdFromTeamNumber(teamNumber);
        // Position 4 gives index 3, and a position of 0 or less starts at index 0. Picks with a
        // keeper are then passed over, since the comparison needs the next pick that is still
        // open.
        size_t i = size_t(std::max<int32_t>(rt::CLng(league.val(QStringLiteral("draftPosition"))), 1) - 1);
        while (i < picks.size() && picks[i]->KeeperId > 0)
            ++i;
        if (i >= picks.size())
            return true;  // no pick left to skip to
        if (picks[i]->teamId == chosenId)
            return true;
        const TeamRef chosen = league.TeamFromTeamNumber(teamNumber);
        const TeamRef onClock = league.TeamFromTeamId(int16_t(picks[i]->teamId));
        const QString chosenName = chosen ? chosen->name() : QString();
        const QString clockName = onClock ? onClock->name() : QString();
        const int16_t answer = Shared::ShowMessage(
            QStringLiteral("The team you are attempting to draft onto (") + chosenName
                + QStringLiteral(") is not the next team (") + clockName + QStringLiteral(") in the draft order.")
                + QStringLiteral("\n\n") + QStringLiteral("Do you wish to skip ahead in the draft to the team you have selected (")
                + chosenName + QStringLiteral(") instead of the next team in order?"),
            4, QStringLiteral("Warning"), {}, 0, 32);
        if (answer != 6)
            return false;
        // Looks for the chosen team's next open pick. If its draftOrder is 8, newPick becomes 9,
        // the place after the pick about to be used.
        for (; i < picks.size(); ++i)
            if (picks[i]->teamId == chosenId && picks[i]->KeeperId <= 0) {
                newPick = picks[i]->draftOrder + 1;
                return true;
            }
        // The chosen team has no open pick left: the draft may go on, but newPick stays -1 and no
        // skip is made.
        return true;
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("ConfirmOutOfTurnPick"), error);
        Shared::ShowMessage(QStringLiteral("The draft order could not be read: ") + error.description(), 0, {}, {}, 0, 48);
        // An order that cannot be read refuses the pick, so the caller drafts nobody.
        return false;
    }
}

int32_t DraftFromChoice(const void* sender, const QString& choice)
{
    if (DraftEngineWindows().ProjectionsFrozen())
        return 0;
    const QStringList parts = choice.split(QChar('|'));
    // Reads the draft form of a choice, not the move form. The fifth field, the forced position,
    // may be absent.
    if (parts.size() < 4)
        return 0;
    const int32_t row = parts[0].toInt();
    const int32_t teamNumber = parts[1].toInt();
    QString slot = parts[2];
    const int32_t playerId = parts[3].toInt();
    const QString forced = parts.size() > 4 ? parts[4] : QString();
    int32_t newPick = -1;
    // The question comes before the freeze and before anything is drafted, so a refusal leaves the
    // draft as it was.
    if (!ConfirmOutOfTurnPick(int16_t(teamNumber), newPick))
        return 0;
    FreezeScope frozen;
    if (!DraftPlayer(sender, row, teamNumber, slot, playerId, -1, -1, false, forced))
        return 0;
    if (newPick != -1) {
        // Runs only after a successful draft, so a failed one skips no picks. The filter is -1
        // because the pick on the clock may belong to another team, which would block the move.
        // The status is displayed afterwards to show the new position.
        SetDraftPosition(-1, newPick);
        if (DraftStatusBar* bar = DraftEngineWindows().StatusBar())
            InflationModule::DisplayDraftStatus(*bar);
    }
    return teamNumber;
}

}  // namespace DraftModule
