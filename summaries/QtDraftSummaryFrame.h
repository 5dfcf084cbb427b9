#pragma once

#include "shell/DraftSummaryWindow.h"
#include "shell/MdiChild.h"

#include <QWidget>

// What the two editions' summary windows share as workspace children: the shell's window
// operations, the caption "Draft Summary", and the close that empties gDraftSummary and runs the
// window's unload.
class QtDraftSummaryFrame : public QWidget, public DraftSummaryWindow, public MdiChild {
    Q_OBJECT
public:
    explicit QtDraftSummaryFrame(QWidget* parent = nullptr);

    QString Caption() const override;
    void Show() override;
    void Hide() override;
    bool IsVisible() const override;
    bool IsMaximized() const override;
    void Maximize() override;
    void BringToFront() override;
    void Unload() override;

protected:
    // The edition's unload: its settings.
    virtual void UnloadSettings() = 0;
    void closeEvent(QCloseEvent* event) override;

private:
    // The workspace's sub-window holding the window, or the window itself.
    QWidget* frame();
    // Once: empties gDraftSummary, saves the placement under the caption and the settings.
    void unload();

    bool unloaded_ = false;
};
