#pragma once

#include "platform/database/Database.h"
#include "setup/BlankGrid.h"
#include "setup/FBAuctionPage.h"
#include "setup/FBScoringPage.h"
#include "setup/FBSetupSave.h"
#include "setup/LeagueSetupPresenter.h"
#include "setup/RangeGrid.h"
#include "setup/SetupBox.h"
#include "setup/SetupServices.h"
#include "setup/TeamSelectorPresenter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The logic of the football league setup window: its pages and navigation, the change flags, the
// loaders, the guarded save that rewrites the league in one transaction, resets the draft when
// the change invalidates it, recalculates and announces "SettingsChanged", and the handlers of
// every page. The Qt window mirrors the state held here and forwards its events. Once loaded it
// follows the league through the application events, hidden or shown.
class SetupPresenter : public LeagueSetupPresenter {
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

    // The window's one-time load: lists, bindings, pages filled, flags cleared.
    void Load();
    void ReloadFromObjects();

    // Change state.
    bool Dirty() const;
    bool DirtyRequiresReset() const;
    bool SupportsSave() const { return Dirty(); }
    bool Loading() const { return loading_; }

    // Saving. SaveWithChecks sets cancel to 1 when it refuses or the user declines.
    void SaveWithChecks(int16_t& cancel) { save_.SaveWithChecks(cancel); }
    bool Save() { return save_.Save(); }
    // Writes every page to the league in one transaction; false, with every table as before and
    // the edits kept, when a value is refused or a statement fails.
    bool SaveFromScreen() { return save_.SaveFromScreen(); }
    // The close box or Cancel: false when the window must stay open.
    bool QueryUnload() { return save_.QueryUnload(); }
    // "Finish": true when the window is to be hidden.
    bool cmdOk_Click() { return save_.cmdOk_Click(); }

    // Members other windows call.
    void UpdateDraftOrderControl() override;
    // Another league: every page shows it; unsaved edits belonged to the old league and go.
    void LeagueChangedEvent(AppEventClass& record) override;
    void JumpTabDraftOptions();
    // The football league has no goals page.
    void JumpTabGoals();
    QString DraftTypeCaption() const override { return btnDraftType; }

    // Pages and navigation.
    int LastPageIndex() const { return lastPageIndex_; }
    void ShowPage(int page) override;
    bool NextEnabled() const { return currentPage_ != lastPageIndex_; }
    int LeagueTab() const { return leagueTab_; }
    void SelectLeagueTab(int tab) { leagueTab_ = tab; }
    // A menu-page link by the name of the member it runs.
    void RunLink(const QString& member);
    // A link known by a number: 0 to 5 open that page; 163, 150, 160, 203 and 161 run those main
    // menu commands (Web Update, Expanded Cheatsheet, Rosters, Draft Advisor, Draft Summary).
    void HyperClick(int tag);
    void Hyperlink_MouseRightButtonUpEvent(const QString& tag);
    // The scoring help page that every "More Help" link opens, in the program folder.
    QString HelpPage() const;
    static void chkHide_Click(bool ticked);
    static bool ShowAtStartup();

    // League Info: positions, flex, team count.
    std::array<PositionRow, PositionSlots> positions;
    std::array<QString, 3> flexDefinition;
    static const QStringList& FlexChoices();
    void txtPosition_Change(int slot, const QString& text);
    QString MaxToolTip(int slot) const;
    void comboFlexDefinition_Click(int which, const QString& text);
    // The hidden league-type list a template sets; nothing shows or stores it.
    QString cmbLeague = QStringLiteral("AL/NL");
    void CheckMaxCoverage(int16_t& cancel) { save_.CheckMaxCoverage(cancel); }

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
    void txtParameter_Change(int index, const QString& text) { scoring_.txtParameter_Change(index, text); }
    // What a scoring box shows and the save writes: the copied value while a copy reaches it.
    QString ParameterText(int index) const { return scoring_.ParameterText(index); }
    bool txtParameter_Validate(int index) { return scoring_.txtParameter_Validate(index); }
    void chkUseRushingRB_Click(int16_t value) { scoring_.chkUseRushingRB_Click(value); }
    void chkUseReceivingWR_Click(int16_t value) { scoring_.chkUseReceivingWR_Click(value); }
    void chkSpecialTeams_Click(int16_t value) { scoring_.chkSpecialTeams_Click(value); }
    void chkCombination_Click(int16_t value) { scoring_.chkCombination_Click(value); }
    // The box bound to a screen field, or -1 (after saying so).
    int FindParameterBox(const QString& field) const { return scoring_.FindParameterBox(field); }
    RangeGrid& rangeGrid(int n) { return *rangeGrids_[size_t(n)]; }
    // The range grid whose rules the save writes for grid n: the source's while a copy reaches it.
    const RangeGrid& RangeGridShown(int n) const { return scoring_.RangeGridShown(n); }
    // The blank grids: 1 and 3 on the Kicking tab, 4 on the Team Defense tab.
    BlankGrid& fbFg(int n) { return n == 1 ? blankGrids_[0] : n == 3 ? blankGrids_[1] : blankGrids_[2]; }
    static const QStringList& RuleGroups();
    // Alt+double-click on a range grid: writes it to a file the user names.
    void SaveRangeGridToFile(int n, const QString& path) { scoring_.SaveRangeGridToFile(n, path); }

    // Auction page.
    std::array<SetupBox, GroupCount> dollarFields;
    bool ratiosRevealed = false;
    bool manualBudgetAllocation = false;
    bool manualDollarAllocation = false;
    QString lblAllocTotal;
    bool allocTotalRed = false;
    QString BudgetFrameCaption() const { return auction_.BudgetFrameCaption(); }
    QString DollarFrameCaption() const { return auction_.DollarFrameCaption(); }
    void dollarField_Change(int group, const QString& text) { auction_.dollarField_Change(group, text); }
    bool dollarField_Validate(int group);
    void btnAlloc_Click(const QString& tag, bool up) { auction_.btnAlloc_Click(tag, up); }
    void frameBudgetAllocation_Check(bool manual) { auction_.frameBudgetAllocation_Check(manual); }
    void frameDollarAllocation_Check(bool manual) { auction_.frameDollarAllocation_Check(manual); }
    // Alt+click on the maximum-value frame.
    void frameDollarAllocation_AltClick() { ratiosRevealed = true; notify(); }
    void RefreshMaxPlayerDollars(bool format) { auction_.RefreshMaxPlayerDollars(format); }
    void UpdateAllocationTotal() { auction_.UpdateAllocationTotal(); }
    // "idpLeagueAutoFill" when a DL, LB or DB row has starters, else "nonIdpLeagueAutoFill".
    QString DefaultAutoFillColumn() const { return auction_.DefaultAutoFillColumn(); }

    // Options.
    QString btnDraftType;
    QString btnAdpType;
    QString rankDisplayOption;
    QString cheatsheetDisplayOption;
    int16_t chkAutoInflation = 0;
    int16_t chkExcludeWeek17 = 0;
    int sliderInflation = 0;
    static const QStringList& DraftTypes();
    // The entry of the draft-type menu a stored type ticks: any type but "Serpentine" and
    // "Straight" ticks the third.
    static QString DraftTypeEntry(const QString& type);
    static const QStringList& AdpVendors();
    static const QStringList& DisplayOptions();
    QString InflationCaption() const;
    bool inflationMoved = false;
    void ChooseDraftType(const QString& type);
    void ChooseAdpType(const QString& vendor);
    void ChooseRankDisplay(const QString& option);
    void ChooseCheatsheetDisplay(const QString& option);
    void sliderEAV_Click(int position);
    void sliderInflation_Change(int position);

    // Templates.
    void ApplyLeagueTemplate(const QString& name);
    // Builds the template rows once: one row per scoring field with its description, its name,
    // player type -1 and the box's number (plus 100) in "Fantasy Points Generic" ("Yahoo 5x5"),
    // all in one transaction. False, with the table as before, when a statement fails.
    bool LoadLeagueDataUseOnce();

protected:
    std::vector<NumberBox> numberBoxes() override;
    int dollarsAllowedPage() const override { return 4; }
    std::span<PositionRow> positionRows() override { return positions; }
    std::span<const PositionRow> positionRows() const override { return positions; }
    bool keepersWarningHeld() const override { return loading_; }
    bool moneyFixed() const override;
    void programOptionClicked(ProgramSettingsPage::Option option, int16_t value) override;
    void programSettingsStored() override;
    void startShown(int slot) override;

private:
    friend class FBAuctionPage;
    friend class FBScoringPage;
    friend class FBSetupSave;

    static constexpr const char* groupTags[GroupCount] = {"qb", "rb", "wr", "te", "k", "d", "idp"};
    static constexpr const char* idpRows[] = {"DL", "LB", "DB"};

    void ResetDirty();
    bool flexChanged() const { return flexDefinition != flexLoaded_; }
    // The cost popup after each pick as the setting stood at the load, with the user's edits of
    // it, and the draft type: a draft that becomes an auction shows the popup, one that stops
    // being one does not, until the user sets it again; the draft type in force when the user set
    // it keeps what the user set. Written at once, as a choice of the draft type writes it.
    int16_t popupFor(const UserEdits<int16_t, bool>::Edits& edits) const;
    void derivePopup();
    void BindPositions();
    void LoadLeagueParameters();
    void LoadPositions();
    void LoadFormatting();
    void SetDraftType(const QString& type);
    void ApplyDraftTypeToColumns();
    void writeBox(int index, const QString& text);
    int boxOfTag(const QString& tag) const;
    void LoadGridFile(int grid, const QString& fileName, QStringList& missing);

    std::vector<std::unique_ptr<RangeGrid>> rangeGrids_;
    std::array<BlankGrid, 3> blankGrids_{BlankGrid(true), BlankGrid(false), BlankGrid(false)};
    FBScoringPage scoring_{*this};
    FBAuctionPage auction_{*this};
    FBSetupSave save_{*this};
    bool loading_ = false;
    std::array<QString, 3> flexLoaded_;
    int16_t popupLoaded_ = 0;
    UserEdits<int16_t, bool> popupEdits_;
    // A draft-type change of this visit wrote the cost popup setting.
    bool popupWritten_ = false;
    // The setting a draft-type change wrote last, and whether that type was an auction; kept over
    // visits until the user sets the popup, so that a visit closed without saving leaves the
    // league's own popup to come back with the league's type.
    struct PopupWrite {
        int16_t value;
        bool auction;
    };
    std::optional<PopupWrite> popupTypeWrite_;
    int lastPageIndex_ = 0;
    int leagueTab_ = 0;
    std::array<int, GroupCount> allocBox_{};
    std::array<int, GroupCount> ratioBox_{};
};
