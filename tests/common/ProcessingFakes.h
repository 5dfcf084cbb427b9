#pragma once

#include "common/ProcessingModule.h"
#include "common/ProcessingProjections.h"
#include "common/ProcessingSetupForm.h"

#include <QStringList>

#include <stdexcept>

// The two windows the long-operation guard switches, recording what it asks of them.
struct FakeProjections : ProcessingProjections {
    void Freeze() override
    {
        calls << "Freeze";
        if (failFreeze)
            throw std::runtime_error("grid gone");
        isFrozen = true;
    }
    void UnFreeze() override
    {
        calls << "UnFreeze";
        if (failUnFreeze)
            throw std::runtime_error("redraw failed");
        isFrozen = false;
    }
    bool frozen() const override { return isFrozen; }

    bool isFrozen = false;
    bool failFreeze = false;
    bool failUnFreeze = false;
    QStringList calls;
};

struct FakeSetupForm : ProcessingSetupForm {
    void EnableSave(bool enabled) override { saveEnabled = enabled; }
    bool saveEnabled = true;
};

// Registers the fakes with the guard and leaves it idle and unregistered afterwards.
struct GuardedWindows {
    GuardedWindows()
    {
        ProcessingModule::SetProjections(&projections);
        ProcessingModule::SetSetupForm(&setupForm);
    }
    ~GuardedWindows()
    {
        ProcessingModule::SetProjections(nullptr);
        ProcessingModule::SetSetupForm(nullptr);
        ProcessingModule::gBusy = false;
    }

    FakeProjections projections;
    FakeSetupForm setupForm;
};
