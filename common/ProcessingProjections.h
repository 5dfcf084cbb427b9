#pragma once

// The projections window as the long-operation guard sees it.
class ProcessingProjections {
public:
    virtual ~ProcessingProjections() = default;

    virtual void Freeze() = 0;
    virtual void UnFreeze() = 0;
    virtual bool frozen() const = 0;
};
