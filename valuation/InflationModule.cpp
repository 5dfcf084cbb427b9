/*
 * Measures how far an auction's remaining money stands above or below the value still to be
 * drafted, and shows that and the draft's progress on the status bar. SumDraftedAmounts adds up
 * the board, CalcInflation turns the sums into three percentages in the shared inflation object
 * and saves them, and DisplayInflation turns that object into labels. The display does not
 * recalculate, so a changed board shows only after CalcInflation has run. The draft status, in
 * contrast, is worked out from the league's draft order at each display.
 */
#include "valuation/InflationModule.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "league/DraftMoney.h"
#include "league/InflationClass.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "valuation/DraftStatusBar.h"

#include <QStringList>

#include <algorithm>
#include <map>

namespace InflationModule {

namespace {

// The teams holding fewer players than the draft order gives them picks, each with the number
// missing, in team order: a move between teams leaves one short when the order is used up.
QString teamsWithOpenSlots(const LeagueInfo& league, const std::vector<DraftPickRef>& picks)
{
    // Starts as picks per team and has the rostered players taken off, so what stays above zero is
    // the shortage: 23 picks and 21 players leave 2, shown as "Name (2)". A team with more players
    // than picks goes negative and is left out.
    std::map<int32_t, int32_t> open;
    for (const DraftPickRef& pick : picks)
        ++open[pick->teamId];
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select teamId, count(*) from ") + Edition::SportCode() + QStringLiteral("Rosters group by teamId"));
    for (; !rs.Eof(); rs.MoveNext())
        open[rt::CLng(rs[0])] -= rt::CLng(rs[1]);
    rs.Close();
    QStringList shortTeams;
    // Walking the league's teams instead of the map gives the list the league's order and supplies
    // the names.
    for (const TeamRef& team : league.GetFantasyTeams())
        if (const auto found = open.find(team->id()); found != open.end() && found->second > 0)
            shortTeams << QStringLiteral("%1 (%2)").arg(team->name()).arg(found->second);
    return shortTeams.join(QStringLiteral(", "));
}

}  // namespace

// With a budget of 3000, 1000 spent and 1200 of value drafted, 2000 is left for 1800 of value:
// 2000 / 1800 x 100 - 100 gives about 11.1. While the budget exceeds the value, paying more than
// players are worth turns the result negative.
double CalcInflationPercent(double budget, double spent, double value)
{
    if (budget - value == 0)
        return 0;
    const double r = (budget - spent) / (budget - value) * 100 - 100;
    // Close to the guarded case the divisor is tiny, and once the drafted value passes the budget
    // it is negative, so the ratio can run far off either way.
    return std::clamp(r, -100.0, 400.0);
}

LabelText InflationLabel(const QString& caption, double percent)
{
    static const Rgb red{255, 0, 0};
    static const Rgb blue{0, 0, 255};
    // The percent format multiplies by 100 itself, hence the division. With the red limit at -0.5
    // instead of 0, a value such as -0.3, which rounds to no inflation, stays blue.
    return {caption + rt::Format(rt::Variant(percent / 100), u"0%"), percent < -0.5 ? red : blue, 0};
}

void CalcInflation(const DraftedAmounts& drafted)
{
    if (!DraftModule::IsAuctionDraft())
        return;
    // The saved budget of the league, not the setup window's team cells: those may hold edits not
    // yet saved, and the dollar allocation that the inflation is measured against uses the saved one.
    const double budget = League().GetLeagueBudget();
    // Outside baseball the splits stay 0, as do the hitting and pitching sums from
    // SumDraftedAmounts, so both percentages come out 0 through the guard in CalcInflationPercent.
    double hittingSplit = 0;
    double pitchingSplit = 0;
    if (Edition::IsBaseball()) {
        hittingSplit = rt::CDbl(League().val(QStringLiteral("hittingSplit")));
        pitchingSplit = rt::CDbl(League().val(QStringLiteral("pitchingSplit")));
    }
    InflationClass& inflation = Inflation();
    inflation.overall = CalcInflationPercent(budget, drafted.spentAll, drafted.valueAll);
    // The splits act as shares of the budget: a split of 0.7 on 3000 sets 2100 against the
    // hitters' spending and value.
    inflation.hitting = CalcInflationPercent(hittingSplit * budget, drafted.spentHitting, drafted.valueHitting);
    inflation.pitching = CalcInflationPercent(pitchingSplit * budget, drafted.spentPitching, drafted.valuePitching);
    SaveInflation();
}

DraftedAmounts SumDraftedAmounts(const grid::GridModel* board)
{
    DraftedAmounts sums;
    if (!board)
        return sums;
    const bool baseball = Edition::IsBaseball();
    const int32_t teams = League().GetNumberFantasyTeams();
    for (int32_t team = 1; team <= teams; ++team) {
        // The last argument picks the players: -1 for all, 0 for hitters, 1 for pitchers. The
        // split sums are left at 0 for other sports.
        sums.spentAll += DraftModule::GetTeamSpent(*board, team, -1);
        sums.valueAll += DraftModule::GetTeamEAV(*board, team, -1);
        if (baseball) {
            sums.spentHitting += DraftModule::GetTeamSpent(*board, team, 0);
            sums.spentPitching += DraftModule::GetTeamSpent(*board, team, 1);
            sums.valueHitting += DraftModule::GetTeamEAV(*board, team, 0);
            sums.valuePitching += DraftModule::GetTeamEAV(*board, team, 1);
        }
    }
    return sums;
}

void CalcInflation(const grid::GridModel* board)
{
    CalcInflation(SumDraftedAmounts(board));
}

void ShowInflation(DraftStatusBar& bar)
{
    // Only rt::Error is caught and logged; any other exception leaves the function and skips what
    // follows.
    try {
        bar.SetInflationPaneVisible(DraftModule::IsAuctionDraft());
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("ShowInflation"), error);
    }
    try {
        DisplayInflation(bar);
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("ShowInflation"), error);
    }
}

void DisplayInflation(DraftStatusBar& bar)
{
    const InflationClass& inflation = Inflation();
    bar.SetLabel(DraftStatusBar::Label::lblAllInf, InflationLabel(QStringLiteral("INF: "), inflation.overall));
    bar.SetLabel(DraftStatusBar::Label::lblHittingInf, InflationLabel(QStringLiteral("Hitting: "), inflation.hitting));
    bar.SetLabel(DraftStatusBar::Label::lblPitchingInf,
                 InflationLabel(QStringLiteral("Pitching: "), inflation.pitching));
    // Runs without an auction check, so drafts of other kinds get their round and pick line as
    // well.
    DisplayDraftStatus(bar);
}

// Finds the pick on the clock and the one after it, decides whether and how the draft has ended,
// then sets all three labels. They are set even when nothing was filled in, so text from an
// earlier draft does not linger.
void DisplayDraftStatus(DraftStatusBar& bar)
{
    using Label = DraftStatusBar::Label;
    const LeagueInfo& league = League();
    const std::vector<DraftPickRef> picks = league.GetDraftOrder();
    LabelText round;
    LabelText pick;
    LabelText picking;
    if (!picks.empty()) {
        const int16_t last = int16_t(picks.size() - 1);
        const int16_t teams = rt::CInt(league.val(QStringLiteral("NumberTeams")));
        // draftPosition counts from 1 and picks from 0, so position 5 becomes index 4.
        const int16_t p = std::max<int16_t>(int16_t(rt::CInt(league.val(QStringLiteral("draftPosition"))) - 1), 0);
        // Holding the index to the last pick keeps a valid entry for the round and pick texts once
        // the position has run past the end.
        const DraftOrderClass* current = picks[size_t(std::min(p, last))].get();
        const DraftOrderClass* next = nullptr;
        // The draft is over only past its last pick, or when every pick left is a keeper's; while
        // the last open pick is on the clock nobody is on deck.
        bool completed = p > last;
        if (!completed) {
            current = picks[size_t(DraftModule::GetNextOpenPick(p, false))].get();
            completed = current->KeeperId != 0;
            // The search for the pick on deck starts from the current pick's draftOrder. Getting
            // the same pick back, or a keeper's, leaves next null and the on-deck text out.
            const DraftOrderClass* following =
                picks[size_t(DraftModule::GetNextOpenPick(int16_t(current->draftOrder), false))].get();
            if (following != current && following->KeeperId == 0)
                next = following;
        }
        const DraftOrderClass& lastPick = *picks[size_t(last)];
        round.text = QStringLiteral("Round %1 of %2").arg(current->RoundNumber).arg(lastPick.RoundNumber);
        pick.text = QStringLiteral("Pick %1 of %2").arg(current->PickNumber).arg(teams);
        // Past the end, picks that an out-of-turn pick skipped stay unmade: no completed draft.
        const int32_t unmade =
            p > last ? int32_t(picks.size()) - rt::CLng(GenericDb::QueryValue(
                                                   gLeagueDb, QStringLiteral("select count(*) from ") +
                                                                  Edition::SportCode() + QStringLiteral("Rosters")))
                     : 0;
        // Open slots are looked for only when unmade is 0. The branches below run from the most
        // specific ending to the plain one, and since completed holds in all three, their order
        // decides the message.
        const QString shortTeams = completed && unmade == 0 ? teamsWithOpenSlots(league, picks) : QString();
        if (completed && unmade > 0) {
            picking.text = QStringLiteral("Draft order used up: %1 %2 not made")
                               .arg(unmade)
                               .arg(unmade == 1 ? QStringLiteral("pick") : QStringLiteral("picks"));
        } else if (!shortTeams.isEmpty()) {
            picking.text = QStringLiteral("Draft order used up: open slots for ") + shortTeams;
        } else if (completed) {
            picking.text = QString::number(current->RoundNumber) + QStringLiteral(" Rounds Completed");
        } else if (p != 0) {
            // An id without a team gives an empty name instead of a null dereference.
            const auto teamName = [&](int32_t teamId) {
                const TeamRef team = league.TeamFromTeamId(int16_t(teamId));
                return team ? team->name() : QString();
            };
            picking.colour = bar.ForeColor(Label::lblPick);
            picking.text = QStringLiteral("Up: ") + teamName(current->teamId);
            if (next)
                picking.text += QStringLiteral("  -  On Deck: ") + teamName(next->teamId);
        } else {
            // Reached while the position is still at the first pick, so the hint stands where the
            // team names would be.
            picking.colour = Rgb{0, 128, 0};
            picking.text = QStringLiteral("Ready to Draft?   Right Mouse click on player name for options");
        }
    }
    // Longer text gets the smaller font: 70 characters still show at size 7, 71 at size 6.
    picking.fontSize = picking.text.size() <= 70 ? 7 : 6;
    bar.SetLabel(Label::lblRound, round);
    bar.SetLabel(Label::lblPick, pick);
    bar.SetLabel(Label::lblPicking, picking);
}

void LoadInflation()
{
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select * from Inflation"));
    // Only the first row is read, which relies on SaveInflation keeping the table at a single row.
    if (!rs.Eof()) {
        InflationClass& inflation = Inflation();
        inflation.overall = rt::CDbl(rs[QStringLiteral("overall")]);
        inflation.hitting = rt::CDbl(rs[QStringLiteral("hitting")]);
        inflation.pitching = rt::CDbl(rs[QStringLiteral("pitching")]);
    }
    rs.Close();
}

void SaveInflation()
{
    const InflationClass& inflation = Inflation();
    // The insert must come first, since the update would change nothing in an empty table. Its
    // not-exists test stops a second row from appearing, and the update depends on that because it
    // has no where clause.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("insert into Inflation (overall, hitting, pitching) select 0, 0, 0 "
                                                    "where not exists (select 1 from Inflation)"));
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update Inflation set overall=?, hitting=?, pitching=?"),
                          {inflation.overall, inflation.hitting, inflation.pitching});
}

}  // namespace InflationModule
