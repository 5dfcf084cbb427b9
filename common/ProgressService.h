#pragma once

#include <QString>

// The progress window as long operations call it. Prefer ProgressScope to start and StopIt by hand.
class ProgressService {
public:
    virtual ~ProgressService() = default;

    // Whether the operation may be cancelled; set before start.
    virtual void EnableCancel(bool enabled) = 0;
    virtual bool EnableCancel() const = 0;
    // Begins the long-operation guard and shows the window with the bar at 0.
    virtual void start(const QString& caption, const QString& cancelCaption) = 0;
    // Hides the window, clears the cancelled flag, fills the bar and ends the guard.
    virtual void StopIt() = 0;
    virtual void Value(double fraction) = 0;  // 0..1
    virtual double GetValue() const = 0;
    // True once the user has cancelled, until the next start or StopIt.
    virtual bool Cancelled() const = 0;
    virtual bool Running() const = 0;
};

// The installed progress window; a headless one (guard and state, nothing shown) until one is set.
ProgressService& Progress();
// Installs a service (not owned); nullptr restores the headless one.
void SetProgressService(ProgressService* service);
