#pragma once

#include "draft/engine/DraftOrderPresenter.h"
#include "platform/database/Database.h"
#include "setup/LeagueFormatting.h"
#include "setup/ProgramSettingsPage.h"
#include "setup/RangeGrid.h"
#include "setup/SetupBox.h"
#include "setup/SetupServices.h"
#include "setup/TeamSelectorPresenter.h"
#include "shell/AppEventListener.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The logic of the football league setup window: its pages and navigation, the change flags, the
// loaders, the guarded save that rewrites the league in one transaction, resets the draft when
// the change invalidates it, recalculates and announces "SettingsChanged", and the handlers of
// every page. The Qt window mirrors the state held here and forwards its events. Once loaded it
// follows the league through the application events, hidden or shown.
class SetupPresenter : public AppEventListener, public DraftOrderHost, public TeamSelectorHost {
public:
    static constexpr int PageCount = 6;
    static constexpr int PositionSlots = 13;
    static constexpr int RangeGridCount = 11;
    static constexpr int GroupCount = 7;  // QB, RB, WR, TE, K, D, IDP
    // The team grid holds at most this many teams, so the team count box takes no more.
    static constexpr int MaxTeamCount = TeamSelectorPresenter::MaxTeams;
    static constexpr double MaxDollarsAllowed = 100000000;

    explicit SetupPresenter(SetupServices services = {});
    ~SetupPresenter() override;
    SetupPresenter(const SetupPresenter&) = delete;
    SetupPresenter& operator=(const SetupPresenter&) = delete;

    // Runs after every change of the state, for the view to mirror it.
    void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    // The window's one-time load: lists, bindings, pages filled, flags cleared.
    void Load();
    void ReloadFromObjects();

    // Change state.
    bool Dirty() const;
    bool DirtyRequiresReset() const;
    bool SupportsSave() const { return Dirty(); }
    void SetDirty(bool dirty) { ownDirty_ = dirty; }
    bool KeepersWarned() const { return keepersWarned_; }
    bool RecomputeDraftOrder() const { return recomputeDraftOrder_; }
    bool Loading() const { return loading_; }
    // The window became the active one: marked so, and the program options other windows stored
    // meanwhile show.
    void Activate();
    bool Activated() const { return activated_; }
    bool Loaded() const { return loaded_; }
    bool EnableSave() const { return saveEnabled_; }
    void SetEnableSave(bool enabled) { saveEnabled_ = enabled; }

    // Saving. SaveWithChecks sets cancel to 1 when it refuses or the user declines.
    void SaveWithChecks(int16_t& cancel);
    void Save();
    // Writes every page to the league in one transaction; false, with every table as before and
    // the edits kept, when a value is refused or a statement fails.
    bool SaveFromScreen();
    // The close box or Cancel: false when the window must stay open.
    bool QueryUnload();
    // "Finish": true when the window is to be hidden.
    bool cmdOk_Click();

    // Members other windows call.
    void TeamCountChanged(int16_t count) override;
    void UpdateTeamNames() override;
    void UpdateTeamOrder() override;
    void UpdateDraftOrderControl();
    int32_t GetTotalPositionCount() const;
    // A team renamed on the board: the grids take the new name, edits of this window stay.
    void TeamRenamedEvent() override;
    // Another league: every page shows it; unsaved edits belonged to the old league and go.
    void LeagueChangedEvent(AppEventClass& record) override;
    void JumpTabMain() { ShowPage(0); }
    void JumpTabDraftOptions();
    // The football league has no goals page.
    void JumpTabGoals();
    QString DraftTypeCaption() const override { return btnDraftType; }

    // Pages and navigation.
    int CurrentPage() const { return currentPage_; }
    int LastPageIndex() const { return lastPageIndex_; }
    void ShowPage(int page);
    void cmdNext_Click() { ShowPage(currentPage_ + 1); }
    void cmdPrev_Click() { ShowPage(currentPage_ - 1); }
    void cmdTop_Click() { ShowPage(0); }
    bool NextEnabled() const { return currentPage_ != lastPageIndex_; }
    bool PrevEnabled() const { return currentPage_ != 0; }
    bool TopVisible() const { return currentPage_ != 0; }
    int LeagueTab() const { return leagueTab_; }
    void SelectLeagueTab(int tab) { leagueTab_ = tab; }
    // A menu-page link by the name of the member it runs.
    void RunLink(const QString& member);
    // The scoring help page that every "More Help" link opens, in the program folder.
    QString HelpPage() const;
    static void chkHide_Click(bool ticked);
    static bool ShowAtStartup();

    // League Info: positions, flex, team count.
    std::array<PositionRow, PositionSlots> positions;
    int PositionCount() const { return positionCount_; }
    std::array<QString, 3> flexDefinition;
    static const QStringList& FlexChoices();
    SetupBox txtTeamCount;
    void txtPosition_Change(int slot, const QString& text);
    bool txtPosition_Validate(int slot);
    void txtPositionCap_Change(int slot, const QString& text);
    bool txtPositionCap_Validate(int slot);
    QString MaxToolTip(int slot) const;
    void comboFlexDefinition_Click(int which, const QString& text);
    void txtTeamCount_Change(const QString& text);
    // The leave checks of the number boxes: true when the text was refused (with a message) and
    // the box shows its last accepted text again.
    bool txtTeamCount_Validate();
    // Checks the count, then grows or shrinks the team grid to it; true when refused.
    bool txtTeamCount_LostFocus();
    void WarnKeepersLost(const QString& words);
    void CheckMaxCoverage(int16_t& cancel);

    // Scoring.
    std::array<SetupBox, 132> txtParameter;
    int16_t chkUseRushingRB = 0;
    int16_t chkUseReceivingWR = 0;
    int16_t chkSpecialTeams = 0;
    int16_t chkCombination = 0;
    std::array<bool, 4> rushingSubTabEnabled{true, true, true, true};
    std::array<bool, 3> receivingSubTabEnabled{true, true, true};
    int rushingSubTab = 1;
    int receivingSubTab = 1;
    bool SpecialTeamsShown() const { return chkSpecialTeams == 1; }
    bool CombinationShown() const { return chkCombination == 1; }
    void txtParameter_Change(int index, const QString& text);
    bool txtParameter_Validate(int index);
    void chkUseRushingRB_Click(int16_t value);
    void chkUseReceivingWR_Click(int16_t value);
    void chkSpecialTeams_Click(int16_t value);
    void chkCombination_Click(int16_t value);
    // The box bound to a screen field, or -1 (after saying so).
    int FindParameterBox(const QString& field) const;
    RangeGrid& rangeGrid(int n) { return *rangeGrids_[size_t(n)]; }
    static const QStringList& RuleGroups();
    // Alt+double-click on a range grid: writes it to a file the user names.
    void SaveRangeGridToFile(int n, const QString& path);

    // Auction page.
    SetupBox txtDollarsAllowed;
    SetupBox txtMinBidValue;
    std::array<SetupBox, GroupCount> dollarFields;
    bool ratiosRevealed = false;
    bool manualBudgetAllocation = false;
    bool manualDollarAllocation = false;
    QString lblAllocTotal;
    bool allocTotalRed = false;
    QString BudgetFrameCaption() const;
    QString DollarFrameCaption() const;
    void txtDollarsAllowed_Change(const QString& text);
    bool txtDollarsAllowed_Validate();
    void txtMinBidValue_Change(const QString& text);
    bool txtMinBidValue_Validate();
    void dollarField_Change(int group, const QString& text);
    void btnAlloc_Click(const QString& tag, bool up);
    void frameBudgetAllocation_Check(bool manual);
    void frameDollarAllocation_Check(bool manual);
    // Alt+click on the maximum-value frame.
    void frameDollarAllocation_AltClick() { ratiosRevealed = true; notify(); }
    void RefreshAuctionFields();
    void RefreshMaxPlayerDollars(bool format);
    void UpdateAllocationTotal();
    void AutoFillBudgetAllocation(QString& column);
    void AutoFillMaxPlayerDollars(QString& column);
    // "idpLeagueAutoFill" when a DL, LB or DB row has starters, else "nonIdpLeagueAutoFill".
    QString DefaultAutoFillColumn() const;

    // Options.
    QString btnDraftType;
    QString btnAdpType;
    QString rankDisplayOption;
    QString cheatsheetDisplayOption;
    int16_t chkAutoInflation = 0;
    int16_t chkExcludeWeek17 = 0;
    int sliderEAV = 2;
    int sliderInflation = 0;
    static const QStringList& DraftTypes();
    static const QStringList& AdpVendors();
    static const QStringList& DisplayOptions();
    QString EavLabel() const;
    QString InflationCaption() const;
    bool inflationMoved = false;
    void ChooseDraftType(const QString& type);
    void ChooseAdpType(const QString& vendor);
    void ChooseRankDisplay(const QString& option);
    void ChooseCheatsheetDisplay(const QString& option);
    void sliderEAV_Click(int position);
    void sliderInflation_Change(int position);

    // Templates.
    QString btnLeagueTemplate;
    const QStringList& TemplateNames() const { return templateNames_; }
    void ApplyLeagueTemplate(const QString& name);

    // Program settings page and formatting.
    ProgramSettingsPage settings;
    // The settings dialog stored its options: the page takes them without marking a change.
    void ProgramSettingsChanged();
    LeagueFormatting::Places places;

    // The menu page.
    QString lblLeague;

    TeamSelectorPresenter& teamSelector() { return teams_; }
    DraftOrderPresenter& draftOrder() { return draftOrder_; }

private:
    void notify();
    void ResetDirty();
    void BindPositions();
    void LoadLeagueParameters();
    void LoadPositions();
    void LoadScoring();
    void LoadAdvancedScoring();
    void LoadFormatting();
    void SetDraftType(const QString& type);
    void ApplyDraftTypeToColumns();
    void CopyParameterValue(const QString& sourceField, const QString& groupWord);
    void writeBox(int index, const QString& text);
    int boxOfTag(const QString& tag) const;
    double dollarsAllowedOfLeague() const;
    // The first value the save cannot write, as "<caption>: This value must be a number"; the
    // page it stands on is shown.
    QString FirstInvalidValue();
    void SaveLeagueParameters(db::Database& db);
    void SavePositions(db::Database& db);
    void SaveScoring();
    void SaveAdvancedScoring();
    bool saveFromScreen(bool clearRosters);
    void LoadGridFile(int grid, const QString& fileName, QStringList& missing);

    SetupServices services_;
    std::function<void()> changed_;
    TeamSelectorPresenter teams_;
    DraftOrderPresenter draftOrder_;
    std::vector<std::unique_ptr<RangeGrid>> rangeGrids_;
    QStringList templateNames_;
    bool ownDirty_ = false;
    bool ownDirtyRequiresReset_ = false;
    bool recomputeDraftOrder_ = false;
    bool keepersWarned_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    bool activated_ = false;
    bool saveEnabled_ = true;
    int positionCount_ = 0;
    int currentPage_ = 0;
    int lastPageIndex_ = 0;
    int leagueTab_ = 0;
    std::array<int, GroupCount> allocBox_{};
    std::array<int, GroupCount> ratioBox_{};
};
