#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs the event loop until the condition holds, looking again every few milliseconds, or until
// the generous limit has passed; whether the condition holds.
inline bool WaitFor(const std::function<bool()>& condition, int limitMs = 60000)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    look.start();
    loop.exec();
    return condition();
}
