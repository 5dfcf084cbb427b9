/*
 * Checks the football setup, writes it to the league and brings the rest of the program in line
 * with the result. Save, cmdOk_Click and QueryUnload reach the write through SaveWithChecks, which
 * runs its refusals and questions first, then closes the board and freezes the projections, and
 * writes last. saveFromScreen does the write alone and reloads league and pages after it. A
 * refusal or failure comes back as cancel set to 1; success leaves cancel untouched, so the caller
 * must start it at 0.
 */
#include "setup/FBSetupSave.h"

#include "common/AppDefaultsClass.h"
#include "common/ProcessingScope.h"
#include "common/GenericDb.h"
#include "draft/RosterBoardFile.h"
#include "gridui/EavOption.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "mockdraft/MockDraftSettings.h"
#include "platform/database/ReadSnapshot.h"
#include "platform/runtime/Convert.h"
#include "players/advScoringParameterList.h"
#include "players/ScoringParamterList.h"
#include "setup/LeagueFormatting.h"
#include "setup/LeagueValues.h"
#include "setup/PlayerReadInputs.h"
#include "setup/ScoringBoxes.h"
#include "setup/SetupMessage.h"
#include "setup/SetupNumbers.h"
#include "setup/SetupPresenter.h"
#include "setup/SetupSaveRunner.h"
#include "shell/ProjectionsWindow.h"

using LeagueValues::sportTable;
using LeagueValues::leagueText;
using LeagueValues::leagueNumber;
using SetupNumbers::numberOf;
using SetupNumbers::numberOr0;

namespace {

const QString crLf = QStringLiteral("\r\n");

}  // namespace

void FBSetupSave::CheckMaxCoverage(int16_t& cancel)
{
    // The counts below, and the minimum bid, are numbers of their boxes' ranges first.
    if (!setup_.CheckNumberBoxes()) {
        cancel = 1;
        return;
    }
    double starters = 0;
    double reserves = 0;
    double maxTotal = 0;
    for (int i = 0; i < setup_.positionCount_; ++i) {
        const PositionRow& row = setup_.positions[size_t(i)];
        const QString& tag = row.start.tag;
        const double s = numberOr0(row.start.text);
        if (DraftModule::IsReserveSlot(tag))
            reserves = rt::RoundHalfEven(reserves + s);
        else
            starters = rt::RoundHalfEven(starters + s);
        // Reserve slots, rows whose tag starts with UF and disabled MAX boxes add nothing to the
        // maximum, yet a UF row's Start still counts among the starters. The other rows' MAX
        // values must therefore cover those places as well.
        if (!DraftModule::IsReserveSlot(tag) && !tag.startsWith(QLatin1String("UF")) && row.max.enabled)
            if (const auto max = numberOf(row.max.text))
                maxTotal += rt::RoundHalfEven(*max);
    }
    // With 9 starters, 6 reserves and MAX values adding up to 13, the result is -2: the save is
    // refused and the message says to add 2. An exact 15 passes.
    if (maxTotal - starters - reserves < 0) {
        cancel = 1;
        setup_.ShowPage(1);
        SetupMessage::Show(QStringLiteral("MAX values not high enough to cover Starters, Flex players and reserves") +
                               crLf + crLf + QStringLiteral("Add ") + rt::NumberText(starters + reserves - maxTotal) +
                               QStringLiteral(" to MAX"),
                           SetupMessage::OkOnly, SetupMessage::Question);
    }
}

void FBSetupSave::SaveLeagueParameters(db::Database& db)
{
    const int32_t eav = GuiUtility::ValidEavOption(int16_t(setup_.sliderEAV));
    // The question marks are filled by position, so a column added to the text needs its value at
    // the same place in the list; fantasySystem and useFP are literals and take none. There is no
    // where clause, so the update reaches each row of the table. A slider at 15 is stored as 0.15,
    // and the two manual flags are stored as -1 when set.
    db.Execute(QStringLiteral("update ") + sportTable("LeagueParameters") +
                   QStringLiteral(" set teamCount=?, dollarsAllowed=?, minBidValue=?, copyRushingSettings=?, "
                                  "copyReceivingSettings=?, fantasySystem='fantasy', inflation=?, eavOption=?, "
                                  "cheatsheetDisplayOption=?, rankDisplayOption=?, adpType=?, flexDefinition=?, "
                                  "flexDefinition2=?, flexDefinition3=?, draftType=?, manualBudgetAllocation=?, "
                                  "manualDollarAllocation=?, usesSpecialTeams=?, usesCombinations=?, excludeWeek17=?, "
                                  "useFP=-1, autoInflation=?"),
               {int32_t(rt::RoundHalfEven(numberOr0(setup_.txtTeamCount.text))), numberOr0(setup_.txtDollarsAllowed.text),
                numberOr0(setup_.txtMinBidValue.text), int32_t(setup_.chkUseRushingRB), int32_t(setup_.chkUseReceivingWR),
                setup_.sliderInflation / 100.0, eav, setup_.cheatsheetDisplayOption, setup_.rankDisplayOption, setup_.btnAdpType,
                setup_.flexDefinition[0], setup_.flexDefinition[1], setup_.flexDefinition[2], setup_.btnDraftType,
                int32_t(setup_.manualBudgetAllocation ? -1 : 0), int32_t(setup_.manualDollarAllocation ? -1 : 0),
                int32_t(setup_.chkSpecialTeams == 1 ? 1 : 0), int32_t(setup_.chkCombination == 1 ? 1 : 0),
                int32_t(setup_.chkExcludeWeek17 == 1 ? 1 : 0), int32_t(setup_.chkAutoInflation)});
}

void FBSetupSave::SaveScoring()
{
    for (int i = 0; i < ScoringBoxCount; ++i) {
        // The box as the save writes it: with the copied value where a copy reaches it.
        struct BoxControl : DBTable::Control {
            QString tag;
            QString text;
            bool IsTextBox() const override { return true; }
            QString Tag() const override { return tag; }
            QString Text() const override { return text; }
            // Does nothing, so handing the control to the list cannot change what the box holds.
            void SetText(const QString&) override {}
        } control;
        control.tag = setup_.txtParameter[size_t(i)].tag;
        control.text = setup_.ParameterText(i);
        try {
            ScoringList().SetValueFromControl(control);
        } catch (const std::exception&) {
            // A field the scoring list lacks is not written.
        }
    }
    ScoringList().Save();
}

void FBSetupSave::SaveAdvancedScoring()
{
    advScoringParameterList& rules = AdvScoringList();
    // The rules are cleared and gathered again from the grids, so one deleted on screen does not
    // survive. While rushing is copied, grid 3's turn reads grid 2's rows but files them under
    // grid 3's own rule group.
    rules.clearParameterList();
    for (int n = 0; n < SetupPresenter::RangeGridCount; ++n)
        setup_.RangeGridShown(n).Read(rules, setup_.rangeGrid(n).RuleGroup());
    rules.Save();
}

bool FBSetupSave::SaveFromScreen()
{
    return saveFromScreen(false);
}

bool FBSetupSave::saveFromScreen(bool clearRosters)
{
    // SaveFromScreen reaches this point without SaveWithChecks, so the number boxes are checked
    // here too, before anything is written.
    if (!setup_.CheckNumberBoxes())
        return false;
    // A save never writes back a copy read before another window's change: it reads again what
    // the user did not change here (the team names now, the program options in settings.Save), and
    // a league switch reloads every page.
    setup_.teams_.FollowStoredNames();
    setup_.UpdateDraftOrderControl();
    const bool written = SetupSaveRunner::WriteLeague(
        [this](db::Database& db) {
            LeagueFormatting::Save(db, setup_.places);
            // Rounded just as SaveLeagueParameters rounds it, so the league object and the table
            // get the same count: 12.5 is 12 in both.
            League().SetNewNumberTeams(int32_t(rt::RoundHalfEven(numberOr0(setup_.txtTeamCount.text))));
            SaveLeagueParameters(db);
            setup_.SavePositions(db);
            SaveScoring();
            SaveAdvancedScoring();
            // The teams come before the draft order, which needs the map of new ids that this call
            // returns.
            const std::map<int32_t, int32_t> newTeamIds = setup_.teams_.UpdateFantasyTeams();
            setup_.draftOrder_.UpdateDraftOrder(setup_.teams_.GetFantasyTeams(), setup_.btnDraftType, newTeamIds);
        },
        clearRosters,
        [this] {
            // Every table is as before: the memory follows them again, the edits stay on screen.
            League().reload();
            ScoringList().reload();
            AdvScoringList().load(leagueText("fantasySystem"));
        });
    if (!written) {
        setup_.notify();
        return false;
    }
    // Comes after the test of the league write, so a failed write leaves the program options
    // unsaved as well.
    setup_.settings.Save();
    {
        // The league and the pages read back what was written, under one lock.
        db::ReadSnapshot snapshot(GenericDb::Opened(gLeagueDb));
        League().reload();
        setup_.ReloadFromObjects();
    }
    return true;
}

void FBSetupSave::SaveWithChecks(int16_t& cancel)
{
    if (SetupSaveRunner::RefusedDuringLiveDraft()) {
        cancel = 1;
        return;
    }
    // Brings the label up to date before its text is compared. A total of 99.5% is refused just as
    // 90% is.
    setup_.UpdateAllocationTotal();
    if (setup_.lblAllocTotal != QLatin1String("100") && setup_.lblAllocTotal != QLatin1String("100%")) {
        SetupMessage::Show(QStringLiteral("Cant save because Budget Allocation Splits don't add up to 100% in Advanced tab"),
                           SetupMessage::OkOnly, SetupMessage::Exclamation);
        cancel = 1;
        return;
    }
    CheckMaxCoverage(cancel);
    if (cancel == 1)
        return;
    if (gProjections) {
        bool stop = false;
        // The projections window can stop the save here, while nothing has been closed or written
        // yet.
        gProjections->CheckSaveChanges(stop);
        if (stop) {
            cancel = 1;
            return;
        }
    }
    // A count typed and never left (the tab or the program closed) is the count written: the
    // reset and the new draft order follow from it as from a leave.
    setup_.txtTeamCount_LostFocus();
    // No command runs while the board is gone and the league half written.
    const ProcessingScope guard;
    // Must be asked before the write, because saveFromScreen reloads the pages and the edits can
    // then no longer be told from the stored league.
    const bool reset = setup_.DirtyRequiresReset();
    // The picks and the board file are looked up only when a reset is due, since && stops at a
    // false reset.
    if (!SetupSaveRunner::ConfirmReset(reset && SetupSaveRunner::HasNonKeeperPicksAndBoardFile(),
                                       setup_.keepersLost())) {
        cancel = 1;
        return;
    }
    // Has to live through the write. LeagueWritten is called on it once the write has succeeded,
    // and the failure return below leaves without that call.
    SetupSaveRunner::BoardClosedForReset boardClosed(reset, setup_.services_);
    if (setup_.services_.unloadWeeklyWindows)
        setup_.services_.unloadWeeklyWindows();
    if (setup_.services_.pumpEvents)
        setup_.services_.pumpEvents();
    // From here to the end of the save each way out must call UnFreeze; a return added in between
    // has to do so too.
    if (gProjections)
        gProjections->Freeze();
    // Taken before the write so that ReadAgainNeeded can be asked after it, when the new settings
    // are in place.
    const PlayerReadInputs readBefore = PlayerReadInputs::Read();
    // A reset is passed on as clearRosters, so the rosters are dealt with by the same WriteLeague
    // call as the settings.
    if (!saveFromScreen(reset)) {
        if (gProjections)
            gProjections->UnFreeze();
        cancel = 1;
        return;
    }
    boardClosed.LeagueWritten();
    SetupSaveRunner::ResetAndRecalc(reset, readBefore.ReadAgainNeeded(), &setup_, setup_.services_);
    // Uses the starters and team count of the league as saveFromScreen has just reloaded it, so it
    // must stay after the write.
    MockDraftSettings::SavePickCount(
        AppDefaults().leagueName(),
        MockDraftSettings::DefaultPickCount(League().TotalStartersCount(), int32_t(leagueNumber("NumberTeams"))));
    if (gProjections)
        gProjections->UnFreeze();
    SetupSaveRunner::AnnounceSettingsChanged(&setup_);
    // Reached on success alone, so after a refused or failed save the window still asks about the
    // edits when it closes.
    setup_.ResetDirty();
    setup_.notify();
}

bool FBSetupSave::Save()
{
    int16_t cancel = 0;
    SaveWithChecks(cancel);
    return cancel == 0;
}

bool FBSetupSave::QueryUnload()
{
    int16_t cancel = 0;
    // Runs before the question and even with no edits, so answering No does not get past MAX
    // values that are too low.
    CheckMaxCoverage(cancel);
    if (cancel == 1)
        return false;
    if (setup_.Dirty()) {
        const int16_t answer = SetupMessage::Show(QStringLiteral("Would you like to save changes to Setup?"),
                                                  SetupMessage::YesNoCancel, SetupMessage::Question);
        // An answer of 0 is treated as Cancel, so the window stays open and the edits are kept.
        if (answer == SetupMessage::Cancel || answer == 0)
            return false;
        // A save that refused or failed keeps the window open with the edits.
        if (answer == SetupMessage::Yes) {
            if (!Save())
                return false;
        } else {
            // No drops the edits by filling the pages again, so they are not left in the boxes
            // after the visit.
            setup_.ReloadFromObjects();
        }
    }
    setup_.VisitEnded();
    setup_.ShowPage(0);
    return true;
}

bool FBSetupSave::cmdOk_Click()
{
    // Waiting events run first, so an edit they still bring in is counted when Dirty is asked.
    if (setup_.services_.pumpEvents)
        setup_.services_.pumpEvents();
    // Without edits there is neither a check nor a write here, whereas QueryUnload checks the MAX
    // values in any case.
    if (setup_.Dirty()) {
        int16_t cancel = 0;
        SaveWithChecks(cancel);
        if (cancel == 1)
            return false;
    }
    setup_.VisitEnded();
    setup_.ShowPage(0);
    return true;
}
