#pragma once

#include <QDialog>

class PurgatelPresenter;

// The delete tool's window: what the deletion means, a reminder to close the main program, and
// the buttons to delete or to leave.
class frmPurgatel : public QDialog {
    Q_OBJECT
public:
    explicit frmPurgatel(PurgatelPresenter& presenter, QWidget* parent = nullptr);

private:
    PurgatelPresenter& presenter_;
};
