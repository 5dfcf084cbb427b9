#include "mockdraft/MockDraftRun.h"

#include "common/MessageService.h"
#include "common/ProgressService.h"
#include "common/PumpPace.h"
#include "common/Shared.h"
#include "draft/CurrentPick.h"
#include "draft/DraftPicks.h"
#include "draft/DraftWindows.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardWindow.h"
#include "draft/TeamBudgets.h"
#include "draft/TeamSlots.h"
#include "league/DraftMoney.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const QString progressCaption = QStringLiteral("Mock Draft in Progress...");
const QString pauseCaption = QStringLiteral("Pause");
const QString crlf = QStringLiteral("\r\n");

// A message that ends the run shows the windows as they stand after its last pick.
void tell(const QString& text)
{
    PumpPace::RunDeferred();
    Messages().SystemMessage(text, Shared::ProgramTitle);
}

// The index of the next open pick at or after the league's current pick, or -1 when none is left.
int32_t nextOpenPick(const std::vector<DraftPickRef>& order)
{
    const int32_t start = std::max(rt::CLng(League().val(QStringLiteral("draftPosition"))) - 1, 0);
    if (start >= int32_t(order.size()))
        return -1;
    const int32_t index = DraftModule::GetNextOpenPick(int16_t(start), false);
    if (index < start || order[size_t(index)]->KeeperId != 0)
        return -1;
    return index;
}

void startProgress()
{
    Progress().EnableCancel(true);
    Progress().start(progressCaption, pauseCaption);
}

// The bar shows how far the round is: the pick within the round of the number of teams.
void showProgress(const std::vector<DraftPickRef>& order, int32_t index)
{
    const int32_t teams = rt::CLng(League().val(QStringLiteral("NumberTeams")));
    const double fraction = teams > 0 ? double(order[size_t(index)]->PickNumber) / double(teams) : 0.0;
    Progress().Value(std::clamp(fraction, 0.0, 1.0));
}

// The overall number of the draft's last pick: every team's roster full.
int32_t lastPickNumber()
{
    const LeagueInfo& league = League();
    return rt::CLng(league.val(QStringLiteral("NumberTeams"))) * int32_t(league.TotalStartersAndReservesCount());
}

double minimumBid()
{
    const rt::Variant value = League().val(QStringLiteral("MinBidValue"));
    return rt::IsNumeric(value) ? rt::CDbl(value) : 0;
}

// Whole dollars without cents, else to the cent: "$2", "$0.24".
QString dollars(double amount)
{
    const double cents = std::round(amount * 100);
    return QStringLiteral("$") + (std::fmod(cents, 100) == 0 ? QString::number(cents / 100, 'f', 0)
                                                              : QString::number(cents / 100, 'f', 2));
}

// Stops the progress window on every way out of the run.
struct ProgressStop {
    ~ProgressStop()
    {
        if (Progress().Running())
            Progress().StopIt();
    }
};

}  // namespace

bool MockDraftRun::PicksLeft()
{
    const int32_t index = nextOpenPick(League().GetDraftOrder());
    return index >= 0 && index < lastPickNumber();
}

BestPlayerType MockDraftRun::choose(int32_t teamNumber, const QString& factor)
{
    return BestPlayerChooser::ChooseBestPlayer(teamNumber, factor, window_.Options(), window_.Boxes(), positionCounts_,
                                               caps_);
}

void MockDraftRun::RunMockDraft()
{
    const std::vector<DraftPickRef> order = League().GetDraftOrder();
    int32_t index = nextOpenPick(order);
    if (index < 0) {
        if (!tellOpenSlots())
            tell(QStringLiteral("Draft is already complete"));
        return;
    }
    QString myFactor = window_.Options().myFactorCaption;
    if (myFactor == QLatin1String("VAM Budget"))
        myFactor = QStringLiteral("VAM");
    caps_ = PositionCaps();
    brokeTeams_.clear();
    positionCounts_ = DraftModule::GetPositionCounts();
    const std::optional<int16_t> mine = League().GetMyTeamNumber();
    const int32_t totalPicks = lastPickNumber();

    // The board file is written once, when the run ends; the rosters table records every pick.
    DraftModule::RosterFileSaveBatch boardSaves;
    ProgressStop stop;
    startProgress();
    DraftModule::UpdateAllTeamBudgets();
    // The panes that refill after each pick do so at the pace the windows paint.
    PumpPace::Deferring paneRefreshes;
    bool lastPickMade = true;
    while (lastPickMade && window_.MockRunning() && !Progress().Cancelled() && index >= 0 && index < totalPicks) {
        currentTeamNumber_ = DraftModule::GetCurrentTeamNumber();
        const int32_t keeperId = DraftModule::GetCurrentKeeperId();
        showProgress(order, index);
        if (DraftModule::IsTeamFull(currentTeamNumber_) || keeperId != 0) {
            DraftModule::SetDraftPosition(-1, -1);
        } else if (cannotPayMinimumBid(currentTeamNumber_)) {
            if (std::find(brokeTeams_.begin(), brokeTeams_.end(), currentTeamNumber_) == brokeTeams_.end())
                brokeTeams_.push_back(currentTeamNumber_);
            DraftModule::SetDraftPosition(-1, -1);
        } else if (mine && currentTeamNumber_ - 1 == *mine) {
            const UserPick pick = draftForUser(myFactor);
            if (pick == UserPick::NoPlayer) {
                Progress().StopIt();
                tell(QStringLiteral("There are not enough players of a particular type for your draft to continue in "
                                    "auto mode"));
                return;
            }
            if (pick == UserPick::Declined || pick == UserPick::Refused)
                return;
        } else {
            lastPickMade = AutoDraftForTeam(currentTeamNumber_, window_.OpponentsFactor());
        }
        DraftModule::UpdateTeamBudget(currentTeamNumber_);
        index = nextOpenPick(order);
        // The windows follow the picks at the pace of a long operation, not after each one.
        PumpPace::PumpIfDue([] { DraftEngineWindows().PumpEvents(); });
    }
    PumpPace::RunDeferred();
    DraftEngineWindows().PumpEvents();
    if (lastPickMade && window_.MockRunning() && !Progress().Cancelled() && (index < 0 || index >= totalPicks))
        tellOpenSlots();
}

bool MockDraftRun::cannotPayMinimumBid(int32_t teamNumber) const
{
    if (!DraftModule::IsAuctionDraft())
        return false;
    const TeamRef team = League().TeamFromTeamNumber(int16_t(teamNumber));
    // Even a minimum bid of 0 takes a cent to clear the chooser's "less than its money" test.
    const double cheapest = std::max(minimumBid(), 0.01);
    return team && std::min(team->MaxBid(), team->BudgetRemaining()) < cheapest;
}

// A draft order used up while teams still have open slots (picks skipped by an out-of-turn pick
// that went ahead in the order, or passed for a team that cannot pay the minimum bid) is no
// completed draft: the user learns which teams are short, and why when it is their money.
// False when every team is full.
bool MockDraftRun::tellOpenSlots()
{
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return false;
    QStringList shortTeams;
    QStringList brokeTeams;
    const int32_t teams = rt::CLng(League().val(QStringLiteral("NumberTeams")));
    for (int32_t team = 1; team <= teams; ++team) {
        DraftModule::TeamSlotCounts counts;
        const int32_t filled = DraftModule::CountTeamSlots(*board, team, counts);
        const int32_t open = counts.starterSlots + counts.reserveSlots - filled;
        if (open <= 0)
            continue;
        const TeamRef teamInfo = League().TeamFromTeamNumber(int16_t(team));
        const QString name = teamInfo ? teamInfo->name() : QStringLiteral("Team %1").arg(team);
        if (teamInfo && std::find(brokeTeams_.begin(), brokeTeams_.end(), team) != brokeTeams_.end())
            brokeTeams << name + QStringLiteral(" (%1 left, %2 open)").arg(dollars(teamInfo->BudgetRemaining())).arg(open);
        else
            shortTeams << name + QStringLiteral(" (%1 open)").arg(open);
    }
    if (shortTeams.isEmpty() && brokeTeams.isEmpty())
        return false;
    if (Progress().Running())
        Progress().StopIt();
    QStringList paragraphs;
    if (!brokeTeams.isEmpty())
        paragraphs << QStringLiteral("The mock draft made every pick it could, but these teams have less money left "
                                     "than the minimum bid of %1 and cannot fill their open roster slots: ")
                              .arg(dollars(minimumBid())) +
                          brokeTeams.join(QStringLiteral(", ")) + QStringLiteral(".");
    if (!shortTeams.isEmpty())
        paragraphs << QStringLiteral("The draft order has no picks left, but these teams still have open roster slots: ") +
                          shortTeams.join(QStringLiteral(", ")) + QStringLiteral(".");
    paragraphs << (shortTeams.isEmpty()
                       ? QStringLiteral("Lower the minimum bid or raise those budgets, or fill the slots on the roster "
                                        "board.")
                       : QStringLiteral("Fill them on the roster board, or clear the draft and run it again."));
    tell(paragraphs.join(crlf + crlf));
    return true;
}

MockDraftRun::UserPick MockDraftRun::draftForUser(const QString& factor)
{
    for (;;) {
        const BestPlayerType offered = choose(currentTeamNumber_, factor);
        if (offered.playerType == -1)
            return UserPick::NoPlayer;
        int32_t type = -1;
        int32_t record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(offered.playerId, type, position, record);
        const QString& name = offered.playerName;
        window_.ShowRoundAndPick();
        if (!window_.AskMe())
            return draft(currentTeamNumber_, offered) ? UserPick::Drafted : UserPick::Refused;
        Progress().StopIt();
        const QString question = QStringLiteral("It's your turn! ") + crlf + QStringLiteral("The next best player for you is ") +
                                 name + QStringLiteral(" (") + position + QStringLiteral(") drafted at ") +
                                 offered.draftedPos + crlf + crlf + QStringLiteral("Do you want to draft this player?");
        // The user decides on the lists as they stand after the last pick.
        PumpPace::RunDeferred();
        const int16_t answer = Messages().ShowMessage(question, 3, QString(), 32);
        DraftEngineWindows().PumpEvents();
        if (answer != 6) {
            window_.UserDeclined();
            return UserPick::Declined;
        }
        if (!window_.MockRunning())
            return UserPick::Declined;
        if (!Progress().Running())
            startProgress();
        // What the user confirmed is drafted; when he is gone or his slot taken meanwhile, ask again.
        const BestPlayerType confirmed = choose(currentTeamNumber_, factor);
        if (confirmed.playerType == -1)
            return UserPick::NoPlayer;
        if (confirmed.playerId == offered.playerId && confirmed.posInRoster == offered.posInRoster)
            return draft(currentTeamNumber_, confirmed) ? UserPick::Drafted : UserPick::Refused;
    }
}

bool MockDraftRun::AutoDraftForTeam(int32_t teamNumber, const QString& factor)
{
    const BestPlayerType best = choose(teamNumber, factor);
    if (best.playerType == -1 && DraftModule::GetCurrentPickNumber() == lastPickNumber()) {
        tell(QStringLiteral("Mock Draft is completed"));
        return false;
    }
    if (best.playerType == -1) {
        tell(QStringLiteral("The auto draft ended early with a few remaining players to be drafted.  There are two main "
                            "reasons this happens.  Either there is a blank spot in your league's roster which cannot "
                            "be filled (not enough players of a particular type) or (more likely) the team whose turn "
                            "it was didn't have a free slot available to accept the next drafted player. ") +
             crlf + crlf + QStringLiteral("This situation can often be fixed by clearing the draft and restarting it."));
        return false;
    }
    return draft(teamNumber, best);
}

bool MockDraftRun::draft(int32_t teamNumber, const BestPlayerType& best)
{
    int32_t type = -1;
    int32_t record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(best.playerId, type, position, record);
    if (best.playerId == 0 || type < 0 || record < 0)
        return refused(best);
    const PlayerS& table = PlayerModule::PlayerTable(type);
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    const int32_t eavColumn = gColumnIndexes.EAVDollar;
    // An empty EAV$ costs 0, which the engine raises to the minimum bid.
    const double cost = eavColumn >= 0 ? table.NumberRawRow(record, eavColumn) : 0.0;
    QString slot = best.draftedPos;
    if (!DraftModule::DraftPlayer(sender_, best.posInRoster, teamNumber, slot, best.playerId, -1, cost, false,
                                  QString()))
        return refused(best);
    // A position the counts were not built with is counted from here on (its key reported once),
    // so its cap holds for the rest of the run.
    const int32_t count = caps_.Count(positionCounts_, best.playerPos, teamNumber);
    positionCounts_.SetItem(best.playerPos + u'.' + QString::number(teamNumber), count + 1);
    return true;
}

bool MockDraftRun::refused(const BestPlayerType& best)
{
    if (Progress().Running())
        Progress().StopIt();
    tell(QStringLiteral("The draft engine did not take the pick of ") + best.playerName +
         QStringLiteral(", so the mock draft stops here."));
    return false;
}
