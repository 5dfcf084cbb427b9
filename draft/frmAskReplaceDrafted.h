#pragma once

#include "draft/AskReplacePresenter.h"

#include <QDialog>

class QCheckBox;
class QComboBox;

// "Undraft/Replace Player": the thin dialog over its presenter; the caller prepares it through
// presenter(), shows it modal and reads the choice back.
class frmAskReplaceDrafted : public QDialog {
    Q_OBJECT
public:
    explicit frmAskReplaceDrafted(QWidget* owner = nullptr);

    AskReplacePresenter& presenter() { return presenter_; }
    // Lists and boxes as the presenter holds them.
    void Refresh();

private:
    AskReplacePresenter presenter_;
    QCheckBox* chkDelete_;
    QCheckBox* chkReplace_;
    QComboBox* cmbPosition_;
    QComboBox* cmbPlayer_;
};
