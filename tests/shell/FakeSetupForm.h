#pragma once

#include "shell/SetupForm.h"

#include <functional>

// A setup window with unsaved changes (unless told otherwise), which saving does not clear; its
// saves are counted and may run a step of the test.
class FakeSetupForm : public SetupForm {
public:
    void Show() override {}
    void Hide() override {}
    bool IsVisible() const override { return false; }
    bool IsMaximized() const override { return false; }
    void Maximize() override {}
    void BringToFront() override {}
    void EnableSave(bool) override {}
    void Activate() override {}
    void JumpTabMain() override {}
    bool Dirty() const override { return dirty; }
    void Save() override
    {
        ++saves;
        if (onSave)
            onSave();
    }
    void ReloadFromObjects() override {}

    bool dirty = true;
    int saves = 0;
    std::function<void()> onSave;
};
