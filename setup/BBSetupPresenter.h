#pragma once

#include "platform/grid/GridModel.h"
#include "setup/BBOptionsPage.h"
#include "setup/BBScoringPage.h"
#include "setup/BBSetupSave.h"
#include "setup/ChoiceButton.h"
#include "setup/LeagueSetupPresenter.h"
#include "setup/SetupBox.h"
#include "setup/SetupServices.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class ScoringParamterList;

// The logic of the baseball league setup window "League Setup": eight pages (menu, league and
// positions with the points grid, teams, draft order, auction and other settings, excluded
// professional teams, scoring goals, program settings), the change flags, the position checks and
// the save that rewrites the league in one transaction, resets the draft when the change
// invalidates it, recalculates and announces "SettingsChanged". Once loaded it follows the league
// through the application events, hidden or shown.
class BBSetupPresenter : public LeagueSetupPresenter {
public:
    static constexpr int PageCount = 8;
    static constexpr int SlotCount = 15;
    static constexpr double MaxDollarsAllowed = 64000;

    explicit BBSetupPresenter(SetupServices services = {});
    ~BBSetupPresenter() override;

    // The start-up: position slots and team names from their tables (a missing or damaged table
    // is named in a message and leaves its part empty), then the league into every page.
    void Load();
    void ReloadFromObjects();

    // Change state.
    bool Dirty() const;
    bool DirtyRequiresReset() const;
    bool SupportsSave() const;

    // Pages and links.
    void ShowPage(int page) override;
    bool NextEnabled() const { return currentPage_ != PageCount - 1; }
    void JumpTabGoals() { ShowPage(6); }
    void JumpTabDraftOptions() { ShowPage(4); }
    // A menu-page link by the name of the member it runs.
    void RunLink(const QString& member);
    // Another league: every page shows it from the menu page; unsaved edits belonged to the old
    // league and go.
    void LeagueChangedEvent(AppEventClass& record) override;

    // Saving. SaveLeagueSettings sets cancel to 1 when it refuses, the user declines or a
    // statement fails; Save tells whether it saved.
    void SaveLeagueSettings(int16_t& cancel) { save_.SaveLeagueSettings(cancel); }
    bool Save() { return save_.Save(); }
    // Writes every page in one transaction and reloads; false, with every table as before, when
    // a statement fails.
    bool SaveFromScreen() { return save_.SaveFromScreen(); }
    // "Finish": true when the window is to be hidden.
    bool cmdOk_Click() { return save_.cmdOk_Click(); }
    // The user's close box: false when the window stays open.
    bool QueryUnload() { return save_.QueryUnload(); }

    // League page: positions, team count, money, system, league, points grid.
    std::array<PositionRow, SlotCount> positions;
    bool fantasySelected = true;  // tbtnFantasy; tbtnRoto is the other
    bool auctionStyle = true;
    int16_t chkAdvanced = 0;
    QString cmbLeague = QStringLiteral("AL/NL");
    QString PointsFrameCaption() const;
    grid::GridModel& fg() { return scoring_.fg(); }
    void txtPosition_Change(int slot, const QString& text);
    QString MaxToolTip(int slot) const;
    void tbtnFantasy_Click();
    void tbtnRoto_Click();
    // Cleared, the draft is a serpentine one with the fixed budgets; ticked again within the visit,
    // the auction's money comes back, with a Dollars Allowed typed meanwhile.
    void frameAuctionStyle_Click(bool ticked);
    // Ticked, the tick boxes become weights: a ticked category shows its weight, one ticked in
    // this visit with none shows 1; cleared, every category with a weight shows ticked.
    void chkAdvanced_Click(int16_t value) { scoring_.chkAdvanced_Click(value); }
    void cmbLeague_Change(const QString& text);
    void cmbLeague_LostFocus();
    // The user's change of the scoring system or the draft style: the pages follow it. A display
    // choice shows the user's last choice while it is offered, the league's where the system and
    // style are the league's, and else the system's default; the league's shows wherever it is
    // offered while the user made no choice.
    void ApplyScoringSystem();
    // Before the save and the close: the minimum bid and the Max boxes covering every starter
    // and reserve, corrected on Yes.
    void CheckPositionMaximums(int16_t& cancel) { save_.CheckPositionMaximums(cancel); }
    QStringList GetScreenExcludeTeams() const;
    // The categories of the points grid as shown, as copies carrying the shown scores.
    std::unique_ptr<ScoringParamterList> GetScreenScoringList() const;
    QStringList ExcludedTeams() const override { return GetScreenExcludeTeams(); }

    // Auction and other settings page.
    SetupBox txtPositionElig;
    int sliderHittingSplit = 65;
    int sliderPitchingSplit = 35;
    int sliderInflation = 0;
    int16_t chkAutoInflation = 0;
    int16_t chkUseFp = 0;
    ChoiceButton btnDraftType;
    ChoiceButton btnAdpType;
    ChoiceButton cheatsheetDisplayOption;
    ChoiceButton rankDisplayOption;
    QString HittingLabel() const { return options_.HittingLabel(); }
    QString PitchingLabel() const { return options_.PitchingLabel(); }
    QString InflationLabel() const { return options_.InflationLabel(); }
    void txtPositionElig_Change(const QString& text);
    bool txtPositionElig_Validate();
    void sliderEAV_Click(int value) { options_.sliderEAV_Click(value); }
    void sliderHittingSplit_Change(int value) { options_.sliderHittingSplit_Change(value); }
    void sliderPitchingSplit_Change(int value) { options_.sliderPitchingSplit_Change(value); }
    void sliderInflation_Scroll(int value) { options_.sliderInflation_Scroll(value); }
    void ChooseDraftType(const QString& type) { options_.ChooseDraftType(type); }
    void ChooseAdpType(const QString& vendor) { options_.ChooseAdpType(vendor); }
    void ChooseCheatsheetDisplay(const QString& option) { options_.ChooseCheatsheetDisplay(option); }
    void ChooseRankDisplay(const QString& option) { options_.ChooseRankDisplay(option); }
    void btnResetDefaults_Click() { options_.btnResetDefaults_Click(); }
    QString DraftTypeCaption() const override { return btnDraftType.caption; }

    // Exclude page.
    grid::GridModel& fgExclude() { return fgExclude_; }

    // Templates.
    void ApplyLeagueTemplate(const QString& name);
    // The administrator's "League Template" frame (never shown): a template of the saved league.
    void cmdCreateTemplate_Click();

    // Scoring goals page: batters and pitchers.
    GoalsPresenter& goalsCtl1() { return scoring_.goalsCtl1(); }
    GoalsPresenter& goalsCtl2() { return scoring_.goalsCtl2(); }

    // Members the team selector and the draft order call.
    void UpdateDraftOrderControl() override;

protected:
    std::vector<NumberBox> numberBoxes() override;
    int dollarsAllowedPage() const override { return 1; }
    std::span<PositionRow> positionRows() override { return positions; }
    std::span<const PositionRow> positionRows() const override { return positions; }
    bool keepersWarningHeld() const override;
    bool moneyFixed() const override { return auctionBoxCleared_; }

private:
    friend class BBOptionsPage;
    friend class BBScoringPage;
    friend class BBSetupSave;
    class ExcludeGridRules;

    void ResetDirty();
    // The system shown is not the league's.
    bool systemChanged() const;
    void BindPositions();
    void FillExcludeNames();
    void LoadLeagueParameters();
    void LoadPositionCounts();
    // The pages follow the scoring system and the draft style shown, the stored values kept.
    void ShowScoringSystem();
    void SetDraftTypeChoice(const QString& type);
    // The display choice that ApplyScoringSystem gives for the system and the draft style shown.
    QString displayDefault() const;
    void deriveDisplayChoices();
    int slotOf(const QString& tag) const;

    BBScoringPage scoring_{*this};
    // A display choice as the league stores it, and the user's choices (a template's default
    // counts as one).
    struct DisplayChoice {
        ChoiceButton* button;
        QString loaded;
        UserEdits<QString, bool> chosen;
    };
    QString displayShown(const DisplayChoice& choice, const UserEdits<QString, bool>::Edits& chosen) const;
    void chooseDisplay(DisplayChoice& choice, const QString& option);
    std::array<DisplayChoice, 2> displayChoices_{DisplayChoice{&cheatsheetDisplayOption, {}, {}},
                                                 DisplayChoice{&rankDisplayOption, {}, {}}};
    // The user's last gesture on the draft style cleared "Auction Style Drafting": the money is
    // fixed until the draft is an auction again.
    bool auctionBoxCleared_ = false;
    QString cmbLeagueLoaded_;
    QStringList excludeLoaded_;
    grid::GridModel fgExclude_;
    std::unique_ptr<ExcludeGridRules> excludeRules_;
    BBOptionsPage options_{*this};
    BBSetupSave save_{*this};
};
