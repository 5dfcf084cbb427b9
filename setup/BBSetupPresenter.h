#pragma once

#include "draft/engine/DraftOrderPresenter.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"
#include "setup/GoalsPresenter.h"
#include "setup/LeagueFormatting.h"
#include "setup/ProgramSettingsPage.h"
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

class ScoringParamterList;

// One entry of a choice button: its text, whether it is ticked and whether it can be chosen.
struct ChoiceEntry {
    QString text;
    bool checked = false;
    bool available = true;
};

// A drop-down choice button: the caption is the chosen text, the one the save stores.
struct ChoiceButton {
    QString caption;
    std::vector<ChoiceEntry> entries;
    // Ticks the entry of the text and shows the text.
    void Choose(const QString& text);
    void SetAvailable(const QString& text, bool available);
    bool Available(const QString& text) const;
};

// The logic of the baseball league setup window "League Setup": eight pages (menu, league and
// positions with the points grid, teams, draft order, auction and other settings, excluded
// professional teams, scoring goals, program settings), the change flags, the position checks and
// the save that rewrites the league in one transaction, resets the draft when the change
// invalidates it, recalculates and announces "SettingsChanged". Once loaded it follows the league
// through the application events, hidden or shown.
class BBSetupPresenter : public AppEventListener, public DraftOrderHost, public TeamSelectorHost {
public:
    static constexpr int PageCount = 8;
    static constexpr int SlotCount = 15;
    static constexpr double MaxDollarsAllowed = 64000;

    explicit BBSetupPresenter(SetupServices services = {});
    ~BBSetupPresenter() override;
    BBSetupPresenter(const BBSetupPresenter&) = delete;
    BBSetupPresenter& operator=(const BBSetupPresenter&) = delete;

    // Runs after every change of the state, for the view to mirror it.
    void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    // The start-up: position slots and team names from their tables (a missing or damaged table
    // is named in a message and leaves its part empty), then the league into every page.
    void Load();
    void ReloadFromObjects();

    // Change state.
    bool Dirty() const;
    bool DirtyRequiresReset() const;
    bool SupportsSave() const;
    void SetDirty(bool dirty) { dirty_ = dirty; }
    bool DraftOrderChanged() const { return draftOrderChanged_; }
    bool KeepersWarned() const { return keepersWarned_; }
    // The window became the active one: marked so, and the program options other windows stored
    // meanwhile show.
    void Activate();
    bool Activated() const { return activated_; }
    bool Loaded() const { return loaded_; }
    bool EnableSave() const { return saveEnabled_; }
    void SetEnableSave(bool enabled) { saveEnabled_ = enabled; }

    // Pages and links.
    int CurrentPage() const { return currentPage_; }
    void ShowPage(int page);
    void cmdNext_Click() { ShowPage(currentPage_ + 1); }
    void cmdPrev_Click() { ShowPage(currentPage_ - 1); }
    void cmdTop_Click() { ShowPage(0); }
    bool NextEnabled() const { return currentPage_ != PageCount - 1; }
    bool PrevEnabled() const { return currentPage_ != 0; }
    bool TopVisible() const { return currentPage_ != 0; }
    void JumpTabMain() { ShowPage(0); }
    void JumpTabGoals() { ShowPage(6); }
    void JumpTabDraftOptions() { ShowPage(4); }
    // A menu-page link by the name of the member it runs.
    void RunLink(const QString& member);
    // Another league: every page shows it from the menu page; unsaved edits belonged to the old
    // league and go.
    void LeagueChangedEvent(AppEventClass& record) override;
    // A team renamed on the board: the grids take the new name, edits of this window stay.
    void TeamRenamedEvent() override;

    // Saving. SaveLeagueSettings sets cancel to 1 when it refuses, the user declines or a
    // statement fails; Save tells whether it saved.
    void SaveLeagueSettings(int16_t& cancel);
    bool Save();
    // Writes every page in one transaction and reloads; false, with every table as before, when
    // a statement fails.
    bool SaveFromScreen();
    // "Finish": true when the window is to be hidden.
    bool cmdOk_Click();
    // The user's close box: false when the window stays open.
    bool QueryUnload();

    // League page: positions, team count, money, system, league, points grid.
    std::array<PositionRow, SlotCount> positions;
    int PositionCount() const { return positionCount_; }
    SetupBox txtTeamCount;
    SetupBox txtDollarsAllowed;
    bool fantasySelected = true;  // tbtnFantasy; tbtnRoto is the other
    bool auctionStyle = true;
    int16_t chkAdvanced = 0;
    QString cmbLeague = QStringLiteral("AL/NL");
    static const QStringList& LeagueTypes();
    QString PointsFrameCaption() const;
    grid::GridModel& fg() { return fg_; }
    void txtTeamCount_Change(const QString& text);
    // The leave checks of the number boxes: true when the text was refused (with a message) and
    // the box shows its last accepted text again.
    bool txtTeamCount_Validate();
    // Checks the count, then grows or shrinks the team grid to it; true when refused.
    bool txtTeamCount_LostFocus();
    void txtDollarsAllowed_Change(const QString& text);
    bool txtDollarsAllowed_Validate();
    void txtPosition_Change(int slot, const QString& text);
    void txtPositionCap_Change(int slot, const QString& text);
    bool txtPosition_Validate(int slot);
    bool txtPositionCap_Validate(int slot);
    QString MaxToolTip(int slot) const;
    void tbtnFantasy_Click();
    void tbtnRoto_Click();
    void frameAuctionStyle_Click(bool ticked);
    void chkAdvanced_Click(int16_t value);
    void cmbLeague_Change(const QString& text);
    void cmbLeague_LostFocus();
    void ApplyScoringSystem();
    // Before the save and the close: the minimum bid and the Max boxes covering every starter
    // and reserve, corrected on Yes.
    void CheckPositionMaximums(int16_t& cancel);
    QStringList GetScreenExcludeTeams() const;
    // The categories of the points grid as shown, as copies carrying the shown scores.
    std::unique_ptr<ScoringParamterList> GetScreenScoringList() const;
    QStringList ExcludedTeams() const override { return GetScreenExcludeTeams(); }

    // Auction and other settings page.
    SetupBox txtMinBidValue;
    SetupBox txtPositionElig;
    int sliderEAV = 2;
    int sliderHittingSplit = 65;
    int sliderPitchingSplit = 35;
    int sliderInflation = 0;
    int16_t chkAutoInflation = 0;
    int16_t chkUseFp = 0;
    ChoiceButton btnDraftType;
    ChoiceButton btnAdpType;
    ChoiceButton cheatsheetDisplayOption;
    ChoiceButton rankDisplayOption;
    QString EavLabel() const;
    QString HittingLabel() const;
    QString PitchingLabel() const;
    QString InflationLabel() const;
    void txtMinBidValue_Change(const QString& text);
    bool txtMinBidValue_Validate();
    void txtPositionElig_Change(const QString& text);
    bool txtPositionElig_Validate();
    void sliderEAV_Click(int value);
    void sliderHittingSplit_Change(int value);
    void sliderPitchingSplit_Change(int value);
    void sliderInflation_Scroll(int value);
    void ChooseDraftType(const QString& type);
    void ChooseAdpType(const QString& vendor);
    void ChooseCheatsheetDisplay(const QString& option);
    void ChooseRankDisplay(const QString& option);
    void btnResetDefaults_Click();
    QString DraftTypeCaption() const override { return btnDraftType.caption; }

    // Exclude page.
    grid::GridModel& fgExclude() { return fgExclude_; }

    // Menu page and templates.
    QString lblLeague;
    QString btnLeagueTemplate;
    const QStringList& TemplateNames() const { return templateNames_; }
    void ApplyLeagueTemplate(const QString& name);

    // Scoring goals page: batters and pitchers.
    GoalsPresenter& goalsCtl1() { return goals1_; }
    GoalsPresenter& goalsCtl2() { return goals2_; }

    // Program settings page.
    ProgramSettingsPage settings;
    LeagueFormatting::Places places;
    void ProgramSettingsChanged();

    // Members the team selector and the draft order call.
    void TeamCountChanged(int16_t count) override;
    void UpdateTeamNames() override;
    void UpdateTeamOrder() override;
    void UpdateDraftOrderControl();
    int32_t GetTotalPositionCount() const;
    TeamSelectorPresenter& teamSelector() { return teams_; }
    DraftOrderPresenter& draftOrder() { return draftOrder_; }

private:
    class ScoreGridRules;
    class ExcludeGridRules;

    void notify();
    void ResetDirty();
    void BindPositions();
    void FillExcludeNames();
    void LoadLeagueParameters();
    void LoadPositionCounts();
    void LoadScoringGrid();
    void InitGoalsFromScreen();
    std::function<void()> UndoFailedWrite();
    void SetScoreColumnType(grid::DataType type);
    void SetDraftTypeChoice(const QString& type);
    void WarnKeepersLost(const QString& what);
    void WriteLeague(db::Database& db);
    void SaveLeagueParameters(db::Database& db);
    void SavePositionCounts(db::Database& db);
    void SaveScoringScores(db::Database& db);
    int slotOf(const QString& tag) const;

    SetupServices services_;
    std::function<void()> changed_;
    TeamSelectorPresenter teams_;
    DraftOrderPresenter draftOrder_;
    GoalsPresenter goals1_;
    GoalsPresenter goals2_;
    grid::GridModel fg_;
    grid::GridModel fgExclude_;
    std::unique_ptr<ScoreGridRules> scoreRules_;
    std::unique_ptr<ExcludeGridRules> excludeRules_;
    QStringList templateNames_;
    bool dirty_ = false;
    bool dirtyRequiresReset_ = false;
    bool draftOrderChanged_ = false;
    bool keepersWarned_ = false;
    bool loaded_ = false;
    bool activated_ = false;
    bool saveEnabled_ = true;
    bool splitGuard_ = false;
    int positionCount_ = 0;
    int currentPage_ = 0;
};
