#pragma once

#include "setup/SettingsDialogPresenter.h"

#include <QDialog>

#include <array>

class QCheckBox;

// The modal "Settings" dialog over its logic: seven program options, OK writes them, Cancel
// leaves them; F2 anywhere in it switches Quick Draft mode.
class frmSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmSettings(QWidget* owner = nullptr);

    SettingsDialogPresenter& presenter() { return presenter_; }
    QCheckBox* box(ProgramSettingsPage::Option option) const { return boxes_[size_t(option)]; }

    // Creates the dialog and shows it modally over the owner.
    static void ShowModal(QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void sync();

    SettingsDialogPresenter presenter_;
    std::array<QCheckBox*, ProgramSettingsPage::OptionCount> boxes_{};
};
