#pragma once

#include <QString>

// The seam through which the valuation announces that values changed: the shell raises the named
// application event on every window; tests record it.
class AppEventRaiser {
public:
    virtual ~AppEventRaiser() = default;
    virtual void RaiseEvent(const QString& eventName) = 0;
};
