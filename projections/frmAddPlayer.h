#pragma once

#include "projections/AddPlayerPresenter.h"

#include <QDialog>

class ProjectionsPresenter;
class QComboBox;
class QLabel;
class QLineEdit;

// "Add Player to League": a position and a name; Add renames a free placeholder and stays open
// for the next player, Cancel closes.
class frmAddPlayer : public QDialog {
    Q_OBJECT
public:
    frmAddPlayer(ProjectionsPresenter& projections, QWidget* owner);

    QComboBox* cmbPosition() const { return cmbPosition_; }
    QLineEdit* txtPlayerName() const { return txtPlayerName_; }
    void btnAddClick();

private:
    AddPlayerPresenter presenter_;
    QComboBox* cmbPosition_ = nullptr;
    QLineEdit* txtPlayerName_ = nullptr;
    // The confirmation of the last player added.
    QLabel* lblAdded_ = nullptr;
};
