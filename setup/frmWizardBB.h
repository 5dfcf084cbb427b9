#pragma once

#include "gridui/QuickDraftSetup.h"
#include "setup/BBSetupPresenter.h"
#include "shell/QtWorkspace.h"
#include "shell/SetupForm.h"

#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;
class QStackedWidget;
class QToolButton;
class draftOrderCtl;
class teamSelectorCtl;

// The baseball league setup window "League Setup": eight pages over the setup logic, which it
// mirrors after every change and to which it forwards every event.
class frmWizardBB : public QWidget, public SetupForm, public QuickDraftSetup {
    Q_OBJECT
public:
    explicit frmWizardBB(SetupServices services = {}, QWidget* parent = nullptr);
    ~frmWizardBB() override;

    BBSetupPresenter& presenter() { return presenter_; }

    // In the baseball edition: registers the window's factory with the shell.
    static void Register();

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
    void ProgramSettingsChanged() override;

    // QuickDraftSetup
    void SetDirty(bool dirty) override { presenter_.SetDirty(dirty); }
    void SetChkQuickDraft(int16_t value) override;

    // The program's own closes (the main window's shutdown) close without asking.
    void SetClosingByProgram(bool byProgram) { closingByProgram_ = byProgram; }
    QStackedWidget* pages() const { return pages_; }

protected:
    void closeEvent(QCloseEvent* event) override;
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
    void sync();
    void ensureLoaded();

    BBSetupPresenter presenter_;
    bool syncing_ = false;
    bool loaded_ = false;
    bool closingByProgram_ = false;
    std::vector<std::function<void()>> syncers_;
    QStackedWidget* pages_ = nullptr;
    QPushButton* cmdTop_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    teamSelectorCtl* teams_ = nullptr;
    draftOrderCtl* draftOrder_ = nullptr;
};
