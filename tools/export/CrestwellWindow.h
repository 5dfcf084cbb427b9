#pragma once

// What the export tool's presenter drives of its window.
class CrestwellWindow {
public:
    virtual ~CrestwellWindow() = default;

    // Shows the presenter's texts and choices in the controls.
    virtual void ShowState() = 0;
    // Lets pending window events run once, so that a new status is drawn before a command runs.
    virtual void ProcessPendingEvents() = 0;
};
