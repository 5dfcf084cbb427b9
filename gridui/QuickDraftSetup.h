#pragma once

#include <cstdint>

// The league setup window as the Quick Draft switch sees it: its changed flag and its Quick Draft
// check box (1 ticked, 0 clear). Ticking the box marks the window as changed.
class QuickDraftSetup {
public:
    virtual ~QuickDraftSetup() = default;

    virtual bool Dirty() const = 0;
    virtual void SetDirty(bool dirty) = 0;
    virtual void SetChkQuickDraft(int16_t value) = 0;
};
