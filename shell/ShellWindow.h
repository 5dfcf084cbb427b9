#pragma once

// The window operations the shell applies to the windows of other subsystems that it opens:
// showing, hiding, maximising and bringing to the front. Each window interface of the shell
// extends it; the Qt window implements it over its own widget (or its workspace sub-window).
class ShellWindow {
public:
    virtual ~ShellWindow() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsMaximized() const = 0;
    virtual void Maximize() = 0;
    virtual void BringToFront() = 0;
};
