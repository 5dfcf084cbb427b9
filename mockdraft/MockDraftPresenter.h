#pragma once

#include "mockdraft/DraftIntell.h"
#include "mockdraft/GridRowWidths.h"
#include "mockdraft/MockCandidates.h"
#include "mockdraft/MockDraftRun.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"
#include "playermenu/PlayerMenuOwner.h"
#include "shell/AppEventListener.h"
#include "shell/DraftWindowTargets.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class PlayerMenuPopup;
class PlayerS;

// An entry of a factor button's drop-down menu.
struct FactorMenuItem {
    QString text;
    bool offered = true;
    bool checked = false;
};

// The state of the "Drafting" window's controls, which the view shows.
struct MockDraftControls {
    QString txtRound;
    QString txtPick;
    QString startStopCaption = QStringLiteral("Start Mock Draft");
    bool buttonsEnabled = true;  // btnStartStop, btnClearDraft, btnResetDefaults
    bool startEnabled = true;    // btnStartStop also needs a pick left to make
    QString factorCaption = QStringLiteral("VAM");
    QString oppFactorCaption = QStringLiteral("ADP");
    std::vector<FactorMenuItem> factorMenu;
    std::vector<FactorMenuItem> oppFactorMenu;
    QString factorTooltip;
    std::map<QString, int> checks;  // check boxes by their keys ("AskMeMock"), 0 or 1
    bool vamSwitchShown = false;    // chkVamSwitch and txtPicks
    bool midTierShown = false;      // frameMidTier
    bool recalcShown = true;        // chkRecalc (hidden in football)
    QString switchCaption;
    StrategyBoxes boxes;
    QString draftStyle;
    bool keeperTipShown = true;  // lblTip
    int tab = 0;                 // 0 "Mock Draft", 1 "Live Draft", 2 "Draft Settings"
};

// The logic of the "Drafting" window: the drafted list, the draft-intelligence list, the strategy
// options and the mock-draft run. The view shows controls() and the two grids, and reports the
// user's input here.
class MockDraftPresenter : public AppEventListener,
                           public PlayerMenuOwner,
                           private MockDraftRunWindow,
                           private grid::GridListener {
public:
    // The check boxes' keys.
    static inline const QString askMe = QStringLiteral("AskMeMock");
    static inline const QString vamSwitch = QStringLiteral("VamSwitchMock2");
    static inline const QString cheapPlayer = QStringLiteral("CheapPlayer");
    static inline const QString recalc = QStringLiteral("RecalcMock");
    static inline const QString favorStarters = QStringLiteral("FavorStartersMock");
    enum class Box { Picks, MidTierPicks, MidTier };

    MockDraftPresenter();
    ~MockDraftPresenter() override;

    const MockDraftControls& controls() const { return c_; }
    grid::GridModel& fgDrafted() { return fgDrafted_; }
    grid::GridModel& fgIntell() { return fgIntell_; }
    bool mockRunning() const { return mockRunning_; }
    int32_t currentTeamNumber() const { return run_.currentTeamNumber(); }

    // Told after the controls changed; told to close the window (after a run, when one is going on).
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    void SetUnload(std::function<void()> unload) { unload_ = std::move(unload); }
    // The player menu of the intel grid's rows (not owned).
    void SetMenuPopup(PlayerMenuPopup* popup) { popup_ = popup; }

    void Load();
    void mnuDraftIntel();
    void RefreshMockDraft();
    void FillDraftedList();
    bool NoPicksYet() const;
    void FillIntelGrid();
    void UpdateStrategyControls();

    // User commands.
    void StartStop();
    void ClearDraft();
    void ResetDefaults();
    void ChooseFactor(const QString& factor);
    void ChooseOppFactor(const QString& factor);
    void CheckBoxChanged(const QString& key, int value);
    void BoxEdited(Box box, const QString& text);
    void BoxLeft(Box box);
    void ClearDraftFromMenu();
    // The notes of the player in the intel grid's row, the row's tooltip; empty for the header.
    QString IntelRowNotes(int row) const;
    void DraftStyleClicked();
    void TabSelected(int tab);
    void EnterPressed();
    // The close request and the league change: the window goes, after a run that is under way.
    void Close();

    // Application events.
    void PlayerDraftedEvent(AppEventClass& record) override;
    void PlayerUnDraftedEvent(AppEventClass& record) override;
    // A pick priced anew on the board (the cost popup of its slot) shows its Max Bid at that price.
    void RosterChangeEvent(AppEventClass& record) override;
    void RosterClearedEvent() override;
    void SettingsChangedEvent() override;
    void LeagueChangedEvent(AppEventClass& record) override;
    void RecalcCompletedEvent(AppEventClass& record) override;
    void PlayerListUpdatedEvent(AppEventClass& record) override;
    // The drafted list shows the new team name.
    void TeamRenamedEvent() override;
    void UpdatePlayerColor(int32_t playerId);

    // PlayerMenuOwner
    QString Caption() const override { return QStringLiteral("Drafting"); }
    void Revert(int32_t) override {}
    void LocatePlayer(int32_t playerId) override;
    void RenameTeam(const QString&) override {}
    void SetBusyPointer(bool busy) override;

    // A settings screen stored the recalculate option: the open window's box shows it.
    static void RecalcOptionStored();

    // "R3 P5": the round and the pick within it of an overall pick number.
    static QString RoundPickText(int32_t draftOrder, int32_t teams);
    // The default number of picks of the open league.
    static int32_t DefaultPicks();

private:
    // What an fgIntell row shows: the player id, name and position, and the numbers (Percentile,
    // ADP, FP, VAM, EAV$) before they are written as text.
    struct IntelRow {
        std::array<QString, 3> texts;
        std::array<double, 5> numbers;
        bool hasVam;
        bool operator==(const IntelRow& other) const;
    };

    // MockDraftRunWindow
    bool MockRunning() const override { return mockRunning_; }
    ChooserOptions Options() const override;
    StrategyBoxes& Boxes() override { return c_.boxes; }
    QString OpponentsFactor() const override { return c_.oppFactorCaption; }
    bool AskMe() const override { return check(askMe) == 1; }
    void ShowRoundAndPick() override;
    void UserDeclined() override;

    // fgIntell: the right button selects the row and opens the player menu on release.
    void MouseDown(int button, int shift, double x, double y) override;
    void MouseUp(int button, int shift, double x, double y) override;

    int check(const QString& key) const;
    void changed();
    // A strategy box's name in its messages and the whole numbers it takes.
    struct BoxRange {
        QString name;
        int32_t low, high;
    };
    BoxRange boxRange(Box box) const;
    // The boxes' texts as the last accepted values, which a refused text gives way to.
    void acceptBoxes();
    void setupDraftedList();
    // Writes the drafted list's row of pick i; false when the pick cannot be shown.
    bool fillDraftedRow(int32_t i, int32_t teams, bool refillAll);
    void StyleGrids();
    void InitDraftState();
    void showAuctionColumns();
    void buildFactorMenus();
    void checkFactorItem(std::vector<FactorMenuItem>& menu, const QString& caption);
    void SetFactorTooltip();
    // The start button's caption and whether it can be pressed, from the draft's state.
    void startCaption();
    QString& boxText(Box box);
    void saveBox(Box box);
    std::array<QString, 3> accepted_;
    // No candidates, an empty intel list.
    void emptyWorkingTables();
    // Brings fgIntell's rows to the new ones by taking out the rows of players no longer listed;
    // false, touching nothing, when the new rows are not the shown ones less some.
    bool updateIntelRows(const std::vector<IntelRow>& rows);
    // Writes the row's cells into grid row r: all of them, or those that differ from shown.
    void writeIntelRow(int r, const IntelRow& row, const IntelRow* shown);
    void loadPickBoxes();
    QString leagueName() const;

    MockDraftControls c_;
    grid::GridModel fgDrafted_;
    grid::GridModel fgIntell_;
    MockCandidates intelCandidates_;
    std::vector<DraftIntell::IntelPlace> intelList_;
    std::vector<IntelRow> shownIntel_;  // fgIntell's rows as the last fill wrote them
    // The widths of fgIntell's columns but POS and FP, whose widths are fixed.
    GridRowWidths intelWidths_;
    // Whether a run filled fgIntell last, and whether the next fill must write every row again
    // (new values or settings, rows formatted from elsewhere).
    bool intelShownRunning_ = false;
    bool intelRebuild_ = true;
    // Max Bid figures by the drafted player, each with the pick's own price added back: his team's
    // figure taken as the pick is made (a run fills the list only at the pace the windows paint,
    // after the team may have picked again) and forgotten when the pick is undone; a pick made
    // before the window opened takes the figure when its row is first filled. The row shows it
    // less the price the pick has now, so that the price the cost popup gives counts whenever it
    // is given. Kept per pick, so an undo does not move them onto other picks.
    std::unordered_map<int32_t, double> maxBidsBesidePrice_;
    // The pick each row of fgDrafted shows, at its price then, so a refill rewrites only rows whose
    // pick or price changed.
    struct ShownPick {
        int32_t draftOrder = 0;
        int32_t playerId = 0;
        double price = 0;
        bool operator==(const ShownPick&) const = default;
    };
    std::vector<ShownPick> shownPicks_;
    GridRowWidths draftedWidths_;  // of every column of fgDrafted
    // Set by a recalculation or new settings: the next refill writes every row again.
    bool valuesChanged_ = true;
    MockDraftRun run_;
    bool mockRunning_ = false;
    bool closing_ = false;
    std::function<void()> changed_;
    std::function<void()> unload_;
    PlayerMenuPopup* popup_ = nullptr;
    DraftWindowTargets::PlayerColor colour_{*this, [this](int32_t playerId) { UpdatePlayerColor(playerId); }};
    DraftWindowTargets::MockDraftReset reset_{[this] { ClearDraftFromMenu(); }};
};
