#pragma once

#include "setup/BBSetupPresenter.h"
#include "setup/SetupWindow.h"

#include <functional>

class QToolButton;

// The baseball league setup window "League Setup": eight pages over the setup logic, which it
// mirrors after every change and to which it forwards every event.
class frmWizardBB : public SetupWindow<BBSetupPresenter> {
    Q_OBJECT
public:
    explicit frmWizardBB(SetupServices services = {}, QWidget* parent = nullptr);

    // In the baseball edition: registers the window's factory with the shell.
    static void Register();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildMenuPage();
    QWidget* buildLeaguePage();
    QWidget* buildAuctionPage();
    QWidget* buildExcludePage();
    QWidget* buildGoalsPage();
    QWidget* buildSettingsPage();
    QToolButton* choiceButton(ChoiceButton BBSetupPresenter::*button,
                              const std::function<void(const QString&)>& choose);
};
