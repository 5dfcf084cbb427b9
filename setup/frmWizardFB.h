#pragma once

#include "gridui/QuickDraftSetup.h"
#include "setup/ScoringBoxes.h"
#include "setup/SetupPresenter.h"
#include "shell/QtWorkspace.h"
#include "shell/SetupForm.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class ProcessStarter;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class draftOrderCtl;
class teamSelectorCtl;

// The football league setup window "Setup": six pages over the setup logic, which it mirrors
// after every change and to which it forwards every event.
class frmWizardFB : public QWidget, public SetupForm, public QuickDraftSetup {
    Q_OBJECT
public:
    explicit frmWizardFB(SetupServices services = {}, QWidget* parent = nullptr);
    ~frmWizardFB() override;

    SetupPresenter& presenter() { return presenter_; }

    // Registers the window's factory and the setup and league-file commands with the shell; the
    // restore restarts the program through the given starter.
    static void Register(ProcessStarter* processes, const QString& programFile);

    // SetupForm
    void Show() override;
    void Hide() override { QtWorkspace::Hide(this); }
    bool IsVisible() const override { return QtWorkspace::IsVisible(this); }
    bool IsMaximized() const override { return QtWorkspace::IsMaximized(this); }
    void Maximize() override { QtWorkspace::Maximize(this); }
    void BringToFront() override { QtWorkspace::BringToFront(this); }
    void EnableSave(bool enabled) override;
    void Activate() override { presenter_.Activate(); }
    void JumpTabMain() override { presenter_.JumpTabMain(); }
    // A page jump comes before the first show, which then keeps the page.
    void JumpTabGoals() override
    {
        ensureLoaded();
        presenter_.JumpTabGoals();
    }
    void JumpTabDraftOptions() override
    {
        ensureLoaded();
        presenter_.JumpTabDraftOptions();
    }
    bool Dirty() const override { return loaded_ && presenter_.Dirty(); }
    void Save() override;
    void ReloadFromObjects() override;
    void ProgramSettingsChanged() override
    {
        if (loaded_)
            presenter_.ProgramSettingsChanged();
    }

    // QuickDraftSetup
    void SetDirty(bool dirty) override { presenter_.SetDirty(dirty); }
    void SetChkQuickDraft(int16_t value) override;

    // The page stack, for tests.
    QStackedWidget* pages() const { return pages_; }

protected:
    void closeEvent(QCloseEvent* event) override;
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
    void sync();
    // The window is made before a league is open; it fills itself when first used.
    void ensureLoaded();

    SetupPresenter presenter_;
    bool syncing_ = false;
    bool loaded_ = false;
    std::vector<std::function<void()>> syncers_;
    QStackedWidget* pages_ = nullptr;
    QPushButton* cmdTop_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QTabWidget* tabOne1_ = nullptr;
    QTabWidget* tabOneRushing_ = nullptr;
    QTabWidget* tabOneReceiving_ = nullptr;
    teamSelectorCtl* teams_ = nullptr;
    draftOrderCtl* draftOrder_ = nullptr;
};
