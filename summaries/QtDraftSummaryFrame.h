#pragma once

#include "shell/DraftSummaryWindow.h"
#include "shell/MdiChild.h"
#include "shell/QtWorkspaceWindow.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class DraftSummaryBase;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace grid {
class GridListener;
}

// What the two editions' summary windows share as workspace children: the shell's window
// operations, the caption "Draft Summary", the close that empties gDraftSummary and runs the
// presenter's unload, and the player list buttons over the stack of player lists.
class QtDraftSummaryFrame : public QWidget, public QtWorkspaceWindow<DraftSummaryWindow>, public MdiChild {
    Q_OBJECT
public:
    explicit QtDraftSummaryFrame(QWidget* parent = nullptr);
    ~QtDraftSummaryFrame() override;

    QString Caption() const override;
    // Opened maximised, or where it was saved in the normal state.
    void Maximize() override;
    void LeftSubtotals() override;
    void Unload() override;

protected:
    static constexpr int kMargin = 3;  // the frames' left and top
    static constexpr int kInner = 8;   // controls inside a frame from its left edge
    static constexpr int kFrameCaption = 20;

    // The edition's presenter.
    virtual DraftSummaryBase& summary() = 0;
    // Places the controls for the window's size.
    virtual void layOut() = 0;

    // One checkable button per caption and one grid per player list in a stack under parent; a
    // click shows its list.
    void addPlayerLists(QWidget* parent, const QStringList& captions);
    // Presses on the totals grid select its teams; every change of the presenter runs showState.
    void followPresenter(std::function<void()> showState);
    // The window's destructor: the presenter, a member of it, goes before this frame.
    void unfollowPresenter();
    // The pressed button, the shown list and the team's label as the presenter has them.
    void showPlayerLists(QLabel* teamName);

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    std::vector<QPushButton*> btnList_;
    QStackedWidget* fgPlayers_ = nullptr;

private:
    // Once: empties gDraftSummary, saves the placement under the caption and the settings.
    void unload();

    std::unique_ptr<grid::GridListener> topMouse_;
    bool unloaded_ = false;
};
