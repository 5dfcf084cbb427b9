#pragma once

#include "gridui/ToolTipWindows.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QtBalloon;

// The balloons of a window's tooltips: each tip watches its control, shows its balloon while the
// pointer rests on it and hides it when the pointer leaves, the control is pressed or 30 s have
// passed. The timer and the sound are the program's, so tests can drive them.
class QtToolTipWindows : public ToolTipWindows {
public:
    // Calls the function after the delay unless the balloon was hidden meanwhile.
    using StartTimer = std::function<void(int delayMs, std::function<void()> elapsed)>;
    using PlaySound = std::function<void(const QString& file)>;

    static constexpr int autoPopDelay = 30000;

    explicit QtToolTipWindows(StartTimer startTimer = {}, PlaySound playSound = {});
    ~QtToolTipWindows() override;

    int32_t CreateToolTipWindow(ToolTip& tip) override;
    void DestroyToolTipWindow(int32_t handle) override;

    // The balloon on show, for views and tests; nullptr when none shows.
    QtBalloon* VisibleBalloon() const;

private:
    class Watcher;
    void show(ToolTip& tip);
    void hide();

    QObject timerContext_;  // ends the default timers with the windows
    StartTimer startTimer_;
    PlaySound playSound_;
    std::unique_ptr<QtBalloon> balloon_;
    std::map<int32_t, std::unique_ptr<Watcher>> watchers_;
    int32_t lastHandle_ = 0;
    int showing_ = 0;  // counts showings, so a late timer of an earlier one hides nothing
};
