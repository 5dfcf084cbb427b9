#pragma once

#include "shell/SetupForm.h"

#include <functional>

// A setup window with unsaved changes (unless told otherwise), which saving does not clear; its
// saves are counted, may run a step of the test and succeed unless told otherwise.
class FakeSetupForm : public SetupForm {
public:
    void Show() override { ++shows; }
    void Hide() override {}
    bool IsVisible() const override { return false; }
    bool IsMaximized() const override { return false; }
    void Maximize() override {}
    void BringToFront() override {}
    void EnableSave(bool) override {}
    void Activate() override {}
    void JumpTabMain() override {}
    bool Dirty() const override { return dirty; }
    bool SaveChanges() override
    {
        ++saves;
        if (onSave)
            onSave();
        return saved;
    }
    void ReloadFromObjects() override {}

    bool dirty = true;
    bool saved = true;
    int saves = 0;
    int shows = 0;
    std::function<void()> onSave;
};
