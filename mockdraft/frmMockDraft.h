#pragma once

#include "mockdraft/MockDraftPresenter.h"
#include "shell/MdiChild.h"

#include <QWidget>

#include <map>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QtPlayerMenuPopup;

namespace grid {
class GridView;
}

// The "Drafting" window: the draft state and options above, the drafted list and the
// draft-intelligence list side by side, over MockDraftPresenter.
class frmMockDraft : public QWidget, public MdiChild {
    Q_OBJECT
public:
    frmMockDraft();
    ~frmMockDraft() override;

    MockDraftPresenter& presenter() { return presenter_; }
    QString Caption() const override { return QStringLiteral("Drafting"); }

    // The "&Mock Draft" command (and, with draftIntel, the draft-intelligence command): the one
    // window, created when there is none, shown maximised in front, keepers checked.
    static frmMockDraft* Open(bool draftIntel);
    // The open window, or nullptr.
    static frmMockDraft* Current();
    // Registers the "&Mock Draft" command.
    static void Register();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The intel grid's tooltips: the notes of the player under the pointer.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync();
    void fillMenu(QToolButton* button, const std::vector<FactorMenuItem>& items, bool own);
    QLineEdit* numberBox(MockDraftPresenter::Box box);
    QCheckBox* checkBox(const QString& key, const QString& text);
    QWidget* buildTop();
    QWidget* buildTabs();

    MockDraftPresenter presenter_;
    std::unique_ptr<QtPlayerMenuPopup> popup_;
    bool syncing_ = false;
    QLineEdit* txtRound_ = nullptr;
    QLineEdit* txtPick_ = nullptr;
    QPushButton* btnStartStop_ = nullptr;
    QPushButton* btnClearDraft_ = nullptr;
    QPushButton* btnResetDefaults_ = nullptr;
    QLabel* lblDraftStyle_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QToolButton* btnAutoDraftFactor_ = nullptr;
    QToolButton* btnOppAutoDraftFactor_ = nullptr;
    QWidget* switchRow_ = nullptr;
    QGroupBox* frameMidTier_ = nullptr;
    std::map<MockDraftPresenter::Box, QLineEdit*> boxes_;
    std::map<QString, QCheckBox*> checks_;
    QLabel* lblSwitch_ = nullptr;
    QLabel* lblTip_ = nullptr;
    grid::GridView* fgDrafted_ = nullptr;
    grid::GridView* fgIntell_ = nullptr;
};
