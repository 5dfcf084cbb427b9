#pragma once

#include "common/ProcessingModule.h"
#include "draft/DraftOrderCtlView.h"
#include "gridui/QuickDraftSetup.h"
#include "setup/ProgramSettingsPage.h"
#include "setup/QtBoxLeave.h"
#include "setup/SetupServices.h"
#include "setup/TeamSelectorCtlView.h"
#include "shell/MainModule.h"
#include "shell/MdiChild.h"
#include "shell/QtWorkspace.h"
#include "shell/SetupForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// What both editions' setup windows share over their presenter: the shell's interface, the
// workspace child whose Save the main window's Save command runs, the league filled in when the
// window is first used, the page stack with the wizard buttons, the
// mirroring of the presenter after every change, and the close box that only hides.
template <class Presenter>
class SetupWindow : public QWidget, public SetupForm, public QuickDraftSetup, public MdiChild {
public:
    Presenter& presenter() { return presenter_; }
    // The page stack, for tests.
    QStackedWidget* pages() const { return pages_; }

    // SetupForm
    // Once shown, a league switch reloads the window before the new league's values are
    // computed, as for a window shown at start, and the long-operation guard switches its Save
    // ("Finish") button.
    void Show() override
    {
        ensureLoaded();
        gSetupActive = true;
        if (!guarded_) {
            guarded_ = true;
            ProcessingModule::SetSetupForm(this);
            EnableSave(!ProcessingModule::gBusy);
        }
        QtWorkspace::Place(this);
        QtWorkspace::Show(this);
        presenter_.Activate();
    }
    void Hide() override { QtWorkspace::Hide(this); }
    bool IsVisible() const override { return QtWorkspace::IsVisible(this); }
    bool IsMaximized() const override { return QtWorkspace::IsMaximized(this); }
    void Maximize() override { QtWorkspace::Maximize(this); }
    void BringToFront() override { QtWorkspace::BringToFront(this); }
    void EnableSave(bool enabled) override
    {
        presenter_.SetEnableSave(enabled);
        cmdOk_->setEnabled(enabled);
    }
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
    // The main window's close question.
    bool SaveChanges() override { return !loaded_ || presenter_.Save(); }
    // MdiChild: the main window's Save command.
    void Save() override { SaveChanges(); }

    // MdiChild
    QString Caption() const override { return windowTitle(); }
    bool SupportsSave() const override { return loaded_ && presenter_.SupportsSave(); }
    void ReloadFromObjects() override
    {
        if (!loaded_) {
            ensureLoaded();
            return;
        }
        presenter_.ReloadFromObjects();
        draftOrder_->InitDraftOrder();
    }
    void ProgramSettingsChanged() override
    {
        if (loaded_)
            presenter_.ProgramSettingsChanged();
    }

    // QuickDraftSetup
    void SetDirty(bool dirty) override { presenter_.SetDirty(dirty); }
    void SetChkQuickDraft(int16_t value) override
    {
        presenter_.settings.setStored(ProgramSettingsPage::QuickDraft, value);
        sync();
    }

protected:
    SetupWindow(SetupServices services, QWidget* parent) : QWidget(parent), presenter_(std::move(services))
    {
        layout_ = new QVBoxLayout(this);
        pages_ = new QStackedWidget(this);
        layout_->addWidget(pages_, 1);
        teams_ = new teamSelectorCtl(presenter_.teamSelector(), this);
        draftOrder_ = new draftOrderCtl(presenter_.draftOrder(), this);
    }
    // The pages' widgets, and what goes with them, read the presenter's grids as they go: they go
    // before the presenter does.
    ~SetupWindow() override
    {
        if (guarded_)
            ProcessingModule::SetSetupForm(nullptr);
        presenter_.SetChangedCallback({});
        while (!children().isEmpty())
            delete children().constFirst();
    }

    // A page scrolls where the window is smaller than the page needs, so that the window fits a
    // small screen beside the docked panes; the wizard buttons below the pages stay in view.
    void addPage(QWidget* page)
    {
        if (!qobject_cast<QScrollArea*>(page)) {
            auto* scroll = new QScrollArea(pages_);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setWidget(page);
            page = scroll;
        }
        pages_->addWidget(page);
    }

    // After the pages: the wizard buttons, and from then on every change of the presenter shows.
    void addWizardButtons()
    {
        auto* buttons = new QHBoxLayout;
        cmdTop_ = new QPushButton(QStringLiteral("Setup Menu"), this);
        cmdPrev_ = new QPushButton(QStringLiteral("<< Back"), this);
        cmdNext_ = new QPushButton(QStringLiteral("Next >>"), this);
        cmdOk_ = new QPushButton(QStringLiteral("Finish"), this);
        cmdOk_->setObjectName(QStringLiteral("cmdOk"));
        buttons->addStretch();
        for (QPushButton* button : {cmdTop_, cmdPrev_, cmdNext_, cmdOk_})
            buttons->addWidget(button);
        layout_->addLayout(buttons);
        connect(cmdTop_, &QPushButton::clicked, this, [this] { presenter_.cmdTop_Click(); });
        connect(cmdPrev_, &QPushButton::clicked, this, [this] { presenter_.cmdPrev_Click(); });
        connect(cmdNext_, &QPushButton::clicked, this, [this] { presenter_.cmdNext_Click(); });
        connect(cmdOk_, &QPushButton::clicked, this, [this] {
            QtWorkspace::Hide(this);
            if (!presenter_.cmdOk_Click())
                QtWorkspace::Show(this);
        });
        presenter_.SetChangedCallback([this] { sync(); });
    }

    // The window is made before a league is open; it fills itself when first used.
    void ensureLoaded()
    {
        if (loaded_)
            return;
        loaded_ = true;
        presenter_.Load();
        draftOrder_->InitDraftOrder();
        sync();
    }

    // Mirrors the presenter; the controls' own change signals stay quiet meanwhile.
    void sync()
    {
        if (syncing_)
            return;
        syncing_ = true;
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QWidget* child : findChildren<QWidget*>())
            if (qobject_cast<QSlider*>(child) || qobject_cast<QTabWidget*>(child) || qobject_cast<QComboBox*>(child))
                blockers.push_back(std::make_unique<QSignalBlocker>(child));
        for (const auto& syncer : syncers_)
            syncer();
        pages_->setCurrentIndex(presenter_.CurrentPage());
        cmdTop_->setVisible(presenter_.TopVisible());
        cmdPrev_->setEnabled(presenter_.PrevEnabled());
        cmdNext_->setEnabled(presenter_.NextEnabled());
        cmdOk_->setEnabled(presenter_.EnableSave());
        teams_->Refresh();
        syncing_ = false;
    }

    // The check of a number box when the user leaves it (once: not on every keystroke). A refused
    // text has given way to the last accepted one, which the box shows, keeping the focus.
    void checkOnLeave(QLineEdit* box, const char* name, const SetupBox& model, std::function<bool()> refused)
    {
        box->setObjectName(QLatin1String(name));
        CheckOnLeave(box, [box, &model, refused = std::move(refused)] {
            if (!refused())
                return;
            box->setText(model.text);
            box->setFocus();
            box->selectAll();
        });
    }

    // A program option's check box of the settings page, written by the save.
    QCheckBox* optionBox(ProgramSettingsPage::Option option, QWidget* frame)
    {
        const ProgramSettingsPage::Entry& entry = ProgramSettingsPage::Describe(option);
        auto* check = new QCheckBox(QString::fromUtf8(entry.caption), frame);
        check->setObjectName(QLatin1String(entry.box));
        check->setToolTip(QString::fromUtf8(entry.toolTip));
        connect(check, &QCheckBox::clicked, this, [this, option](bool on) {
            presenter_.ProgramOptionClicked(option, on ? 1 : 0);
        });
        syncers_.push_back([this, check, option] { check->setChecked(presenter_.settings.value(option) == 1); });
        return check;
    }

    // The Quick Draft box with the note beside it, which carries the box's tip.
    QHBoxLayout* withQuickDraftNote(QCheckBox* quickDraft, QWidget* frame)
    {
        auto* row = new QHBoxLayout;
        auto* note = new QLabel(QStringLiteral("(F2 to toggle mode)"), frame);
        note->setObjectName(QStringLiteral("lblQuickDraftNote"));
        note->setToolTip(quickDraft->toolTip());
        row->addWidget(quickDraft);
        row->addWidget(note);
        row->addStretch();
        return row;
    }

    // The "Formatting" frame: the league's decimal places of cheat sheets, projections and reports.
    QGroupBox* formattingFrame(QWidget* page, const std::array<const char*, 3>& captions)
    {
        static const char* const names[] = {"cmbCheatsheetPlaces", "cmbProjectionsPlaces", "cmbReportsPlaces"};
        auto* formatting = new QGroupBox(QStringLiteral("Formatting"), page);
        auto* form = new QGridLayout(formatting);
        for (int k = 0; k < 3; ++k) {
            auto* combo = new QComboBox(formatting);
            combo->setObjectName(QLatin1String(names[k]));
            combo->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("4")});
            form->addWidget(new QLabel(QLatin1String(captions[size_t(k)]), formatting), k, 0);
            form->addWidget(combo, k, 1);
            // A list counts as changed while it shows other places than the league holds.
            connect(combo, &QComboBox::activated, this,
                    [this, combo, k] { presenter_.places[size_t(k)] = combo->currentText(); });
            syncers_.push_back([this, combo, k] { combo->setCurrentText(presenter_.places[size_t(k)]); });
        }
        form->setRowStretch(3, 1);
        return formatting;
    }

    // Each activation (a click on its tab, too) shows what other windows stored meanwhile.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && loaded_)
            presenter_.Activate();
        return QWidget::event(event);
    }

    // Closing hides the window; it lives as long as the program.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (presenter_.QueryUnload())
            QtWorkspace::Hide(this);
    }

    Presenter presenter_;
    bool syncing_ = false;
    std::vector<std::function<void()>> syncers_;
    QStackedWidget* pages_ = nullptr;
    teamSelectorCtl* teams_ = nullptr;
    draftOrderCtl* draftOrder_ = nullptr;

private:
    bool loaded_ = false;
    // Registered with the long-operation guard (from the first show).
    bool guarded_ = false;
    QVBoxLayout* layout_ = nullptr;
    QPushButton* cmdTop_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
};
