/*
 * Checks the setup window's edits and writes them to the league. The save entry points end in
 * WriteLeague, which stores the pages in order as one transaction handed to SetupSaveRunner.
 * SaveLeagueSettings wraps it in the full sequence: refusals and questions first, then the write,
 * then reloading the shared League and ScoringList objects, recalculating, announcing and
 * refilling the pages. SaveFromScreen writes and reloads without the questions or the
 * recalculation. Refusals travel back through cancel, which is set to 1 but not cleared here, so
 * callers start it at 0.
 */
#include "setup/BBSetupSave.h"

#include "common/AppDefaultsClass.h"
#include "common/ProcessingScope.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "draft/RosterBoardWindow.h"
#include "gridui/EavOption.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/ReadSnapshot.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "players/InSeasonCalcs.h"
#include "players/ScoringParameter.h"
#include "players/ScoringParamterList.h"
#include "setup/BBSetupPresenter.h"
#include "setup/LeagueFormatting.h"
#include "setup/LeagueValues.h"
#include "setup/PlayerReadInputs.h"
#include "setup/SetupMessage.h"
#include "setup/SetupNumbers.h"
#include "setup/SetupSaveRunner.h"
#include "shell/ProjectionsWindow.h"
#include "valuation/InflationModule.h"

#include <optional>

using LeagueValues::sportTable;
using SetupNumbers::numberOf;
using SetupNumbers::numberOr0;

namespace {

const QString crLf = QStringLiteral("\r\n");

}  // namespace

// Compares the Start counts with the Max boxes in whole numbers, reports the groups that fall
// short, and on Yes raises Max values until the total room equals starters plus reserves. It runs
// before a save and before a close, even when nothing was edited.
void BBSetupSave::CheckPositionMaximums(int16_t& cancel)
{
    // The counts below, and the minimum bid, are numbers of their boxes' ranges first.
    if (!setup_.CheckNumberBoxes()) {
        cancel = 1;
        return;
    }
    if (!Edition::IsBaseball())
        return;
    auto whole = [](const SetupBox& box) { return rt::RoundHalfEven(numberOr0(box.text)); };
    auto startOf = [&](const char* tag) {
        const int slot = setup_.slotOf(QLatin1String(tag));
        return slot < 0 ? 0.0 : whole(setup_.positions[size_t(slot)].start);
    };
    // Empty when the slot is missing or its Max box holds no number, which differs from a Max of
    // 0: shortfall leaves out the Start of such a position as well as its room.
    auto maxOf = [&](const char* tag) -> std::optional<double> {
        const int slot = setup_.slotOf(QLatin1String(tag));
        if (slot < 0 || !numberOf(setup_.positions[size_t(slot)].max.text))
            return std::nullopt;
        return whole(setup_.positions[size_t(slot)].max);
    };
    double reserves = 0;
    double starters = 0;
    double maxTotal = 0;
    for (const PositionRow& row : setup_.positions) {
        const QString& tag = row.max.tag;
        if (tag.isEmpty())
            continue;
        if (DraftModule::IsReserveSlot(tag))
            reserves = rt::RoundHalfEven(reserves + whole(row.start));
        else
            starters = rt::RoundHalfEven(starters + whole(row.start));
        // Only starter slots with a numeric Max add room; reserve slots count as need above but
        // never as room here.
        if (DraftModule::IsStarterSlot(tag) && numberOf(row.max.text))
            maxTotal += whole(row.max);
    }
    // How many players of two positions and their combined slot find no room under the two Max
    // values. With 1B and 3B starting 1 each, CN starting 1 and both Max boxes at 1, the need is
    // 3, the room 2 and the shortfall 1; with both at 2 it is 0.
    auto shortfall = [&](const char* a, const char* b, const char* combined) {
        const auto maxA = maxOf(a);
        const auto maxB = maxOf(b);
        const double need = (maxA ? startOf(a) : 0) + (maxB ? startOf(b) : 0) + startOf(combined);
        const double room = maxA.value_or(0) + maxB.value_or(0);
        return std::max(0.0, need - room);
    };
    const double c = shortfall("1B", "3B", "CN");
    const double d = shortfall("SS", "2B", "MI");
    const double l = maxTotal < starters + c + d ? starters - c - d - maxTotal : 0;
    QStringList groups;
    if (c >= 1)
        groups << QStringLiteral("CN");
    if (l >= 1)
        groups << QStringLiteral("Starters");
    if (d >= 1)
        groups << QStringLiteral("MI");
    // The room left once the starters are placed must hold the reserves. With a Max total of 20,
    // 14 starters, 8 reserves and no other shortfall, 6 places remain for 8 players, so Reserve is
    // reported.
    if (reserves > 0 && maxTotal + c + d + l - starters < reserves)
        groups << QStringLiteral("Reserve");
    if (groups.isEmpty())
        return;
    // Set before the question, so the save or close that asked stops even when Yes corrects the
    // boxes; the user stays on the league page and sees the new values.
    cancel = 1;
    setup_.ShowPage(1);
    const QString message =
        QStringLiteral("The values for MAX in your setup do not cover the number of players needed for the following "
                       "position") +
        (groups.size() > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(": ") + groups.join(QStringLiteral(", ")) +
        crLf + QStringLiteral("Click 'Yes' to correct the problem");
    if (SetupMessage::Show(message, SetupMessage::YesNo, SetupMessage::Question) != SetupMessage::Yes)
        return;
    // What is still missing after c and d are given to 1B and 2B. In the example of 14 starters, 8
    // reserves and a Max total of 20 this is 2, so OF and P grow by 1 each.
    const double o = reserves + starters - maxTotal - c - d;
    // Halves round to even, so an odd amount needs the adjustment below. For 5, both halves become
    // 2 and OF takes the missing one, giving 3 and 2; for 3, both become 2 and OF gives one back
    // if its Max is above 0, otherwise P does.
    const double h = rt::RoundHalfEven(o / 2);
    double a = h;
    double b = h;
    auto slotOr0 = [&](const char* tag) { return std::max(setup_.slotOf(QLatin1String(tag)), 0); };
    if (a + b < o)
        a += 1;
    else if (a + b > o) {
        if (numberOr0(setup_.positions[size_t(slotOr0("OF"))].max.text) > 0)
            a -= 1;
        else if (numberOr0(setup_.positions[size_t(slotOr0("P"))].max.text) > 0)
            b -= 1;
    }
    // The new Max goes through the same change handler as typed text rather than straight into the
    // box, so the presenter treats it as an edit.
    auto grow = [&](const char* tag, double by) {
        SetupBox& box = setup_.positions[size_t(slotOr0(tag))].max;
        setup_.txtPositionCap_Change(slotOr0(tag), rt::NumberText(rt::RoundHalfEven(numberOr0(box.text) + by)));
    };
    grow("OF", a);
    grow("P", b);
    grow("1B", c);
    grow("2B", d);
    setup_.notify();
}

// Writes the league's single-value settings and the excluded teams. It runs inside the caller's
// transaction, but it also changes the shared League object, which a rollback does not restore;
// SaveLeagueSettings reloads that object when the write fails.
void BBSetupSave::SaveLeagueParameters(db::Database& db)
{
    const int32_t eav = GuiUtility::ValidEavOption(int16_t(setup_.sliderEAV));
    const QString system = setup_.fantasySelected ? QStringLiteral("fantasy") : QStringLiteral("roto");
    // The sliders hold whole percentages and the table holds fractions: 65 is stored as 0.65.
    db.Execute(QStringLiteral("update ") + sportTable("LeagueParameters") +
                   QStringLiteral(" set teamCount=?, dollarsAllowed=?, minBidValue=?, positionEligibility=?, "
                                  "pitchingSplit=?, hittingSplit=?, leagueType=?, fantasySystem=?, useFP=?, "
                                  "eavOption=?, cheatsheetDisplayOption=?, rankDisplayOption=?, adpType=?, draftType=?, "
                                  "rotoAdvanced=?, autoInflation=?"),
               {setup_.teams_.NumberTeams(), numberOr0(setup_.txtDollarsAllowed.text), numberOr0(setup_.txtMinBidValue.text),
                numberOr0(setup_.txtPositionElig.text), setup_.sliderPitchingSplit / 100.0, setup_.sliderHittingSplit / 100.0, setup_.cmbLeague,
                system, setup_.chkUseFp == 1, eav,
                setup_.cheatsheetDisplayOption.caption, setup_.rankDisplayOption.caption, setup_.btnAdpType.caption, setup_.btnDraftType.caption,
                setup_.chkAdvanced == 1, int32_t(setup_.chkAutoInflation)});
    InSeasonCalcs::ClearOtherSystemsValues(db, system);
    // With a single league chosen, the two placeholder teams are moved into it; with "AL/NL" their
    // stored league is left as it is.
    if (setup_.cmbLeague != QLatin1String("AL/NL"))
        for (const char* placeholder : {"D/A", "N/A"})
            db.Execute(QStringLiteral("update ") + sportTable("Teams") + QStringLiteral(" set league=? where teamName=?"),
                       {setup_.cmbLeague, QString::fromLatin1(placeholder)});
    League().ResetExcludeTeams();
    kv::FastDicPtr excluded = League().excludeTeams();
    QStringList keys;
    for (const QString& team : setup_.GetScreenExcludeTeams()) {
        // Upper-casing before the duplicate test makes spellings that differ only in case one
        // team, so the table gets one row for it.
        const QString key = team.toUpper();
        if (!keys.contains(key))
            keys << key;
        // The object may have no dictionary; the keys collected above still reach the table then.
        if (excluded && !excluded.Exists(key))
            excluded.Add(key, rt::Variant(key));
    }
    db.Execute(QStringLiteral("delete from ExcludeTeams"));
    for (const QString& key : keys)
        db.Execute(QStringLiteral("insert into ExcludeTeams (teamName) values (?)"), {key});
}

void BBSetupSave::WriteLeague(db::Database& db)
{
    // A save never writes back a copy read before another window's change: it reads again what
    // the user did not change here (the team names now, the program options in settings.Save), and
    // a league switch reloads every page.
    setup_.teams_.FollowStoredNames();
    League().SetNewNumberTeams(setup_.teams_.NumberTeams());
    LeagueFormatting::Save(db, setup_.places);
    SaveLeagueParameters(db);
    setup_.SavePositions(db);
    setup_.scoring_.SaveScores(db);
    // The ids returned here are needed by UpdateDraftOrder below, so the teams must be written
    // before the draft order.
    const std::map<int32_t, int32_t> newTeamIds = setup_.teams_.UpdateFantasyTeams();
    setup_.UpdateDraftOrderControl();
    setup_.draftOrder_.UpdateDraftOrder(setup_.teams_.GetFantasyTeams(), setup_.btnDraftType.caption, newTeamIds);
    setup_.goalsCtl1().UpdateGoals(db);
    setup_.goalsCtl2().UpdateGoals(db);
}

// Builds the action that marks the goals pages changed again after a failed write. The flags are
// read when this is called, not when the action runs, so call it before WriteLeague touches the
// goals.
std::function<void()> BBSetupSave::UndoFailedWrite()
{
    return [this, batters = setup_.goalsCtl1().Dirty(), pitchers = setup_.goalsCtl2().Dirty()] {
        if (batters)
            setup_.goalsCtl1().MarkChanged();
        if (pitchers)
            setup_.goalsCtl2().MarkChanged();
    };
}

bool BBSetupSave::SaveFromScreen()
{
    // The right side of && runs only after a successful write. Its order matters: the shared
    // objects are reloaded before the pages are refilled from them, and the closing true becomes
    // the result.
    return SetupSaveRunner::WriteLeague([this](db::Database& db) { WriteLeague(db); }, false, UndoFailedWrite()) &&
           (setup_.settings.Save(), League().reload(), ScoringList().reload(), setup_.ReloadFromObjects(), true);
}

void BBSetupSave::SaveLeagueSettings(int16_t& cancel)
{
    if (SetupSaveRunner::RefusedDuringLiveDraft()) {
        cancel = 1;
        return;
    }
    CheckPositionMaximums(cancel);
    if (gProjections) {
        bool stop = false;
        gProjections->CheckSaveChanges(stop);
    }
    if (cancel == 1)
        return;
    // A count typed and never left (the tab or the program closed) is the count written: the
    // reset and the new draft order follow from it as from a leave.
    setup_.txtTeamCount_LostFocus();
    // From the question on no command runs while the board is gone and the league half written.
    const ProcessingScope guard;
    // Decided once, before the write, and used for the question, the board, the write and the
    // recalculation; the reload at the end refills the pages this answer depends on.
    const bool reset = setup_.DirtyRequiresReset();
    if (!SetupSaveRunner::ConfirmReset(reset && setup_.Dirty() && SetupSaveRunner::HasRosteredPlayersAndBoardFile(),
                                       setup_.keepersLost())) {
        cancel = 1;
        return;
    }
    SetupSaveRunner::BoardClosedForReset boardClosed(reset, setup_.services_);
    // From here each way out must unfreeze the projections window; the failure return and the end
    // of the function both do so.
    if (gProjections)
        gProjections->Freeze();
    const std::function<void()> undo = UndoFailedWrite();
    // The inputs as they were before the write, compared after the reload to decide whether
    // players must be read again.
    const PlayerReadInputs readBefore = PlayerReadInputs::Read();
    const bool written = SetupSaveRunner::WriteLeague(
        [this](db::Database& db) {
            WriteLeague(db);
            // Dated back in the same transaction, so these four times change only if the league
            // itself is committed.
            db.Execute(QStringLiteral("update UpdateStatus set lastProcessedTime=? where action in ('7 Day', '30 Day', "
                                      "'YTD', 'Preseason')"),
                       {rt::DateSerial(1990, 1, 1)});
        },
        reset,
        [undo] {
            // WriteLeague has by now changed the team count and excluded teams in memory, so both
            // shared objects are read again from the tables.
            undo();
            League().reload();
            ScoringList().reload();
        });
    // The pages are not reloaded on this path, so the user's edits stay on screen and can be saved
    // again.
    if (!written) {
        if (gProjections)
            gProjections->UnFreeze();
        cancel = 1;
        setup_.notify();
        return;
    }
    boardClosed.LeagueWritten();
    // Program settings go after the commit, so a failed save changes none.
    setup_.settings.Save();
    {
        // The league and its scoring read back what was written, under one lock.
        db::ReadSnapshot snapshot(GenericDb::Opened(gLeagueDb));
        League().reload();
        ScoringList().reload();
    }
    // The reset flag also steers the callback: inflation is calculated from the roster board's
    // grid only when the draft was kept.
    SetupSaveRunner::ResetAndRecalc(reset, readBefore.ReadAgainNeeded(), &setup_, setup_.services_, [reset] {
        if (!reset)
            InflationModule::CalcInflation(RosterBoard::Grid());
        if (gProjections)
            gProjections->ResetSortColPositions();
    });
    SetupSaveRunner::AnnounceSettingsChanged(&setup_);
    if (gProjections) {
        gProjections->DisplayLastPlayer();
        gProjections->UnFreeze();
    }
    // Comes last, so the pages take their values from the reloaded objects after the recalculation
    // and the announcement.
    setup_.ReloadFromObjects();
}

bool BBSetupSave::Save()
{
    int16_t cancel = 0;
    SaveLeagueSettings(cancel);
    return cancel == 0;
}

bool BBSetupSave::cmdOk_Click()
{
    // Pending events run first, so an edit still waiting in the queue is counted by the Dirty test
    // below.
    if (setup_.services_.pumpEvents)
        setup_.services_.pumpEvents();
    if (setup_.Dirty() && !Save())
        return false;
    setup_.VisitEnded();
    setup_.ShowPage(0);
    return true;
}

bool BBSetupSave::QueryUnload()
{
    int16_t cancel = 0;
    // Checked before the Dirty test, so Max values that fall short keep the window open even when
    // the user changed nothing.
    CheckPositionMaximums(cancel);
    if (cancel == 1)
        return false;
    if (!setup_.Dirty()) {
        setup_.VisitEnded();
        return true;
    }
    const int16_t answer = SetupMessage::Show(QStringLiteral("Would you like to save changes to Setup?"),
                                              SetupMessage::YesNoCancel, SetupMessage::Question);
    // An answer of 0 is treated like Cancel: the window stays open with its edits.
    if (answer == SetupMessage::Cancel || answer == 0)
        return false;
    if (answer == SetupMessage::Yes)
        return Save();
    // The answer was No: refilling the pages from the league discards the edits before the window
    // closes.
    setup_.ReloadFromObjects();
    return true;
}
