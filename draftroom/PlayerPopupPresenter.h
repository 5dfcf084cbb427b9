#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class RosterBoardPresenter;

// The cost popup as its presenter drives it; the Qt frmPlayerPopup implements it.
class PlayerPopupView {
public:
    virtual ~PlayerPopupView() = default;
    // Shows the popup modally over the main window; returns once it is hidden.
    virtual void ShowModal() = 0;
    virtual void HidePopup() = 0;
    // The presenter's texts and box onto the controls.
    virtual void ShowFields() = 0;
    virtual void SelectCostText() = 0;
    virtual void FocusCost() = 0;
    virtual void ShowMessage(const QString& text) = 0;
};

// The cost popup "Enter Player Cost": the price paid for the player of one roster-board slot and
// the team name shown above his block. One popup serves the program; it is hidden, not closed,
// after each use. Texts mirror the controls: the view writes what the user types.
class PlayerPopupPresenter {
public:
    using ViewFactory = std::function<std::unique_ptr<PlayerPopupView>(PlayerPopupPresenter&)>;

    // The program's popup, created on first use with the installed view (none: a popup without
    // window, which tests drive).
    static PlayerPopupPresenter& Instance();
    static bool Exists();
    // Unloads the popup (the main window's unload).
    static void Unload();
    static void SetViewFactory(ViewFactory factory);

    // Fills the popup from the board's slot and shows it modally; nothing for an empty slot or
    // while a long operation's progress window is on show.
    void Open(RosterBoardPresenter& board, int32_t row, int32_t col);

    void Activate();
    // Esc (27) and Enter (13).
    void KeyPress(int key);
    void Deactivate();
    // False keeps the popup (the close box only hides it).
    bool QueryUnload(bool userClose);
    // Applies the popup: the cost and a new team name into the league database (Teams table,
    // "TeamRenamed"), then onto the board and its file. Refused with a message, the popup left
    // open and nothing written: a cost that is not a number of 0 or more, in an auction a cost
    // below the minimum bid or above what the team can pay (MostTeamCanPay), a name another team
    // has, a write the league file refuses.
    void okCmd_Click();
    void chkPopup_Click();

    QString lblPlayer, lblRow, lblCol, lblPlayerId, txtCost, txtTeam;
    bool chkPopup = true;

    const QString& CostAtOpen() const { return costAtOpen_; }

private:
    PlayerPopupPresenter() = default;
    void apply();
    void refuse(const QString& text);
    void hide();

    std::unique_ptr<PlayerPopupView> view_;
    RosterBoardPresenter* board_ = nullptr;
    QString costAtOpen_;
    QString teamAtOpen_;
    bool savingBox_ = false;
};
