#pragma once

#include "draftroom/PlayerPopupPresenter.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The cost popup "Enter Player Cost": a small tool dialog over the main window, shown modally
// for one roster-board slot and hidden after each use.
class frmPlayerPopup : public QDialog, public PlayerPopupView {
    Q_OBJECT
public:
    explicit frmPlayerPopup(PlayerPopupPresenter& presenter, QWidget* parent = nullptr);

    QLineEdit* costBox() const { return txtCost_; }
    QLineEdit* teamBox() const { return txtTeam_; }

    // The popup's window for the draft room's popup presenter.
    static void Register();

    // PlayerPopupView
    void ShowModal() override;
    void HidePopup() override;
    void ShowFields() override;
    void SelectCostText() override;
    void FocusCost() override;
    void ShowMessage(const QString& text) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PlayerPopupPresenter& presenter_;
    QLabel* lblPlayer_;
    QLineEdit* txtCost_;
    QLineEdit* txtTeam_;
    QCheckBox* chkPopup_;
    QPushButton* okCmd_;
    bool placed_ = false;
    bool messageOpen_ = false;
};
