#pragma once

// What the web update presenter drives of its window.
class HttpFileWindow {
public:
    virtual ~HttpFileWindow() = default;

    // Brings every control up to date with the presenter's state and lets pending window events
    // run, so that a status text shows before a blocking transfer begins.
    virtual void ShowState() = 0;
    // Hides and unloads the window.
    virtual void CloseWindow() = 0;
    // Hides the window; a modal run ends, the object stays.
    virtual void HideWindow() = 0;
};
