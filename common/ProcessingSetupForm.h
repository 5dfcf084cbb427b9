#pragma once

// The league setup window as the long-operation guard sees it: its Save button.
class ProcessingSetupForm {
public:
    virtual ~ProcessingSetupForm() = default;

    virtual void EnableSave(bool enabled) = 0;
};
