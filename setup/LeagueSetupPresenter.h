#pragma once

#include "draft/DraftOrderPresenter.h"
#include "platform/database/Database.h"
#include "setup/LeagueFormatting.h"
#include "setup/ProgramSettingsPage.h"
#include "setup/SetupBox.h"
#include "setup/SetupServices.h"
#include "setup/TeamSelectorPresenter.h"
#include "setup/UserEdits.h"
#include "shell/AppEventListener.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class HourglassScope;

// What the league setup windows of both editions share: the teams and the draft order, the team
// count, the money and roster boxes with their leave checks, the change flags, the menu page, the
// templates' names and the program settings page. Each edition's presenter adds its own pages
// and its save.
class LeagueSetupPresenter : public AppEventListener, public DraftOrderHost, public TeamSelectorHost {
public:
    // maxDollarsAllowed is the largest budget the edition's Dollars Allowed box takes.
    LeagueSetupPresenter(SetupServices services, double maxDollarsAllowed);
    ~LeagueSetupPresenter() override;
    LeagueSetupPresenter(const LeagueSetupPresenter&) = delete;
    LeagueSetupPresenter& operator=(const LeagueSetupPresenter&) = delete;

    // Runs after every change of the state, for the view to mirror it.
    void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    // Change state.
    void SetDirty(bool dirty) { dirty_ = dirty; }
    bool KeepersWarned() const { return keepersWarned_; }
    // The window is hidden with nothing left to save: the next visit warns again of a change
    // that drops the keepers, as after a save.
    void VisitEnded() { keepersWarned_ = false; }
    // The window became the active one: marked so, the program options other windows stored
    // meanwhile show, and the hourglass of its load is gone.
    void Activate();
    // The program-wide hourglass, on while the window loads.
    void Freeze();
    void UnFreeze();
    bool Activated() const { return activated_; }
    bool Loaded() const { return loaded_; }
    bool EnableSave() const { return saveEnabled_; }
    void SetEnableSave(bool enabled) { saveEnabled_ = enabled; }

    // Pages.
    int CurrentPage() const { return currentPage_; }
    virtual void ShowPage(int page) = 0;
    void cmdNext_Click() { ShowPage(currentPage_ + 1); }
    void cmdPrev_Click() { ShowPage(currentPage_ - 1); }
    void cmdTop_Click() { ShowPage(0); }
    bool PrevEnabled() const { return currentPage_ != 0; }
    bool TopVisible() const { return currentPage_ != 0; }
    void JumpTabMain() { ShowPage(0); }

    // Team count, money and roster positions.
    SetupBox txtTeamCount;
    SetupBox txtDollarsAllowed;
    SetupBox txtMinBidValue;
    int PositionCount() const { return positionCount_; }
    // Typing marks a change; what the count does waits until the box is left, so that no message
    // opens between two keystrokes.
    void txtTeamCount_Change(const QString& text);
    // The leave checks of the number boxes: true when the text was refused (with a message) and
    // the box shows its last accepted text again.
    bool txtTeamCount_Validate();
    // "# Teams" left, and every save before it writes the count: the count, rounded to a whole
    // number, is the number of teams the grid and the draft order show; a count that drops the
    // keepers warns once. True when refused.
    bool txtTeamCount_LostFocus();
    // A budget the box accepts goes to every team whose budget follows Dollars Allowed.
    void txtDollarsAllowed_Change(const QString& text);
    bool txtDollarsAllowed_Validate();
    void txtMinBidValue_Change(const QString& text);
    bool txtMinBidValue_Validate();
    void txtPositionCap_Change(int slot, const QString& text);
    bool txtPosition_Validate(int slot);
    bool txtPositionCap_Validate(int slot);
    int32_t GetTotalPositionCount() const;
    // Warns once per visit that the change named will lose the keepers.
    void WarnKeepersLost(const QString& what);
    // Before a save or a close: the first number box whose text is no number of its range is
    // refused on its page as its leave check refuses it. False when one was; otherwise every Max
    // below its Start takes the Start's count, as leaving the Start does.
    bool CheckNumberBoxes();

    // Members the team selector and the draft order call.
    void TeamCountChanged(int16_t count) override;
    void UpdateTeamNames() override;
    void UpdateTeamOrder() override;
    virtual void UpdateDraftOrderControl() = 0;
    // A team renamed on the board: the grids take the new name, edits of this window stay.
    void TeamRenamedEvent() override;
    TeamSelectorPresenter& teamSelector() { return teams_; }
    DraftOrderPresenter& draftOrder() { return draftOrder_; }

    // Options.
    int sliderEAV = 2;
    QString EavLabel() const;

    // Menu page and templates.
    // The league types a league drafts its players from (the "leagues" key of a template).
    static const QStringList& LeagueTypes();
    QString lblLeague;
    QString btnLeagueTemplate;
    const QStringList& TemplateNames() const { return templateNames_; }

    // Program settings page and formatting.
    ProgramSettingsPage settings;
    LeagueFormatting::Places places;
    // The settings dialog stored its options: the page takes them without marking a change.
    void ProgramSettingsChanged();
    // A check box of the program settings page clicked.
    void ProgramOptionClicked(ProgramSettingsPage::Option option, int16_t value)
    {
        programOptionClicked(option, value);
        notify();
    }

protected:
    // A number box the save writes: the caption its messages name, its range, how its page comes
    // into view, and, for a box whose keystrokes count as they are typed, what undoes a typing
    // refused.
    struct NumberBox {
        SetupBox* box;
        QString caption;
        double low;
        double high;
        std::function<void()> reveal;
        std::function<void()> undoTyping = {};
    };
    // The number boxes of both editions in page order; each edition adds its own.
    virtual std::vector<NumberBox> numberBoxes();
    // A number box just left: its text refused once, by the caption and range the save checks it
    // by, as SetupNumbers::RefuseOnLeave does. True when refused.
    bool refuseLeftBox(SetupBox& box);
    bool refuse(const NumberBox& number);
    // The pages take what they show as what the league holds, and what the visit kept to put
    // back is forgotten; run with every clearing of the change flags.
    void rememberLoaded();
    // A box that shows another value than the league holds: a text that was refused and put
    // back, or a value typed and typed back, is no change. Of all number boxes, and of the Start
    // boxes, whose change resets the draft.
    static bool boxChanged(const SetupBox& box);
    bool boxesChanged() const;
    bool startsChanged() const;
    bool placesChanged() const { return places != placesLoaded_; }
    // What the draft stands on differs from what the league holds: the teams with their budgets,
    // the Start counts, the draft type, and the draft order with its trades and keepers. Only such
    // a difference resets the draft.
    bool draftBasisChanged() const;
    // The save's reset question names the keepers when the order to be stored drops some the
    // league holds.
    bool keepersLost() const { return draftOrder_.KeepersLost(); }
    const QString& draftTypeLoaded() const { return draftTypeLoaded_; }
    // A change of what the draft order stands on (the teams, the draft type): the order follows
    // it, and when it drops keepers the order showed, the user is warned once, naming the change.
    void reshapeDraft(const QString& what, const std::function<void()>& change);

    // The money of the draft: Dollars Allowed and the teams' budgets as the league stores them
    // with the user's edits. While the money is fixed (a draft that stopped being an auction),
    // Dollars Allowed is 260 unless the user typed it meanwhile, and every budget is Dollars
    // Allowed.
    virtual bool moneyFixed() const = 0;
    // Dollars Allowed as the box shows it with the edits given.
    QString dollarsAllowedFor(const UserEdits<QString, bool>::Edits& edits) const;
    // The box and the team grid show the money.
    void deriveMoney();
    // Dollars Allowed given at once, as a template gives it.
    void giveDollarsAllowed(const QString& text);
    TeamSelectorPresenter::BudgetRule budgetRule() const;
    // The league as loaded: its Dollars Allowed and whether it drafts by auction.
    void takeStoredMoney(const QString& dollarsAllowed, bool auction);
    // A template gives every team Dollars Allowed, its stored budget or the one typed for it
    // before replaced.
    void everyBudgetFollows();
    // The page of the edition that holds Dollars Allowed.
    virtual int dollarsAllowedPage() const = 0;
    // The edition's roster rows, the first PositionCount() of them bound to positions.
    virtual std::span<PositionRow> positionRows() = 0;
    virtual std::span<const PositionRow> positionRows() const = 0;
    // While true, a change that drops the keepers goes without the warning.
    virtual bool keepersWarningHeld() const = 0;
    virtual void programOptionClicked(ProgramSettingsPage::Option option, int16_t value) { settings.setValue(option, value); }
    // The settings dialog stored options the page now shows.
    virtual void programSettingsStored() {}
    // A Start box shows a new count, typed or put back: what follows the Start follows it.
    virtual void startShown(int /*slot*/) {}
    void notify();
    // The Start and Max of every bound position; "N/A" and other non-numbers keep the stored cap.
    void SavePositions(db::Database& db);
    // The caption a Start or Max box's messages name ("QB Start").
    static QString PositionCaption(const PositionRow& row, bool max);

    SetupServices services_;
    std::function<void()> changed_;
    TeamSelectorPresenter teams_;
    DraftOrderPresenter draftOrder_;
    QStringList templateNames_;
    double maxDollarsAllowed_;
    bool dirty_ = false;
    bool dirtyRequiresReset_ = false;
    bool keepersWarned_ = false;
    bool loaded_ = false;
    bool activated_ = false;
    bool saveEnabled_ = true;
    int positionCount_ = 0;
    int currentPage_ = 0;

private:
    UserEdits<QString, bool> dollarsEdits_;
    bool storedAuction_ = true;
    // The money was fixed as the league was loaded (a football league stored as no auction).
    bool fixedAsLoaded_ = false;
    bool everyBudgetFollows_ = false;
    LeagueFormatting::Places placesLoaded_;
    QString draftTypeLoaded_;

    bool validatePosition(int slot, bool max);
    // A Dollars Allowed refused: what the keystrokes gave the budgets goes with it.
    void undoDollarsAllowedTyping();
    // The team grid and the draft order show the teams of the box's count.
    void followTeamCount();
    static void maxFollowsStart(PositionRow& row);

    std::unique_ptr<HourglassScope> hourglass_;
};
