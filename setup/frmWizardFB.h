#pragma once

#include "setup/ScoringBoxes.h"
#include "setup/SetupPresenter.h"
#include "setup/SetupWindow.h"

#include <array>
#include <functional>
#include <vector>

class ProcessStarter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTabWidget;
class QToolButton;

// The football league setup window "Setup": six pages over the setup logic, which it mirrors
// after every change and to which it forwards every event.
class frmWizardFB : public SetupWindow<SetupPresenter> {
    Q_OBJECT
public:
    explicit frmWizardFB(SetupServices services = {}, QWidget* parent = nullptr);

    // Registers the window's factory and the setup and league-file commands with the shell; the
    // restore restarts the program through the given starter.
    static void Register(ProcessStarter* processes, const QString& programFile);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildMenuPage();
    QWidget* buildLeaguePage();
    QWidget* buildLeagueInfoTab();
    QWidget* buildScoringTab(ScoringPage page, int subTab, int rangeGrid);
    QWidget* buildSubTabs(ScoringPage page, const QStringList& captions, int firstGrid, QTabWidget*& tabs);
    QWidget* buildAuctionPage();
    QWidget* buildSettingsPage();
    QWidget* rangeGridBlock(int n);
    QLabel* moreHelp();
    QToolButton* optionButton(const QStringList& choices, const std::function<void(const QString&)>& choose);

    QTabWidget* tabOne1_ = nullptr;
    QTabWidget* tabOneRushing_ = nullptr;
    QTabWidget* tabOneReceiving_ = nullptr;
};
