#pragma once

#include <QString>

// What the progress presenter drives of its window.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;

    // The first use: place the window over the main window (ProgressPresenter::LoadPlace).
    virtual void Load() = 0;
    virtual void ShowBar(int value) = 0;  // 0..100
    virtual void ShowCaptions(const QString& caption, const QString& cancelCaption) = 0;
    virtual void ShowCancelEnabled(bool enabled) = 0;
    virtual void ShowWindow() = 0;  // modeless, over the main window; nothing when shown already
    virtual void HideWindow() = 0;
    // Refreshes the main window's commands, brings the window to the front and lets pending
    // window events run once.
    virtual void Present() = 0;
};
