#include "common/PumpPace.h"

#include "common/ErrorLog.h"
#include "platform/runtime/Error.h"

#include <QElapsedTimer>

#include <exception>
#include <utility>
#include <vector>

namespace PumpPace {

namespace {

qint64 paceMs = 50;

QElapsedTimer& sinceLastPump()
{
    static QElapsedTimer clock;
    return clock;
}

struct Waiting {
    const void* owner;
    std::function<void()> refresh;
};

int deferringScopes = 0;

std::vector<Waiting>& waiting()
{
    static std::vector<Waiting> refreshes;
    return refreshes;
}

// The refreshes being run, so that an owner one of them takes away is not called after.
std::vector<Waiting>* running = nullptr;

}  // namespace

bool PumpIfDue(const std::function<void()>& pump)
{
    QElapsedTimer& clock = sinceLastPump();
    if (clock.isValid() && clock.elapsed() < paceMs)
        return false;
    // Asks made while it pumps wait for the next pace.
    clock.start();
    RunDeferred();
    pump();
    // The pace counts from the pump's end: the time the windows take to paint is not taken from
    // the steps.
    clock.start();
    return true;
}

void Restart()
{
    sinceLastPump().invalidate();
}

qint64 Pace()
{
    return paceMs;
}

void SetPace(qint64 milliseconds)
{
    paceMs = milliseconds;
}

Deferring::Deferring()
{
    ++deferringScopes;
}

Deferring::~Deferring()
{
    if (--deferringScopes == 0)
        RunDeferred();
}

void Refresh(const void* owner, std::function<void()> refresh)
{
    if (deferringScopes == 0) {
        refresh();
        return;
    }
    for (Waiting& w : waiting()) {
        if (w.owner == owner) {
            w.refresh = std::move(refresh);
            return;
        }
    }
    waiting().push_back({owner, std::move(refresh)});
}

void RunDeferred()
{
    // Taken out first: a refresh may leave another one, which waits for the next pump.
    std::vector<Waiting> due = std::exchange(waiting(), {});
    std::vector<Waiting>* outer = std::exchange(running, &due);
    for (Waiting& w : due) {
        if (!w.refresh)
            continue;
        try {
            w.refresh();
        } catch (const rt::Error& error) {
            Calculations::WriteErrorLog(QStringLiteral("Deferred window refresh"), error);
        } catch (const std::exception& error) {
            Calculations::WriteErrorLog(QStringLiteral("Deferred window refresh: ") + QString::fromLocal8Bit(error.what()));
        }
    }
    running = outer;
}

void Forget(const void* owner)
{
    std::erase_if(waiting(), [owner](const Waiting& w) { return w.owner == owner; });
    if (running)
        for (Waiting& w : *running)
            if (w.owner == owner)
                w.refresh = nullptr;
}

}  // namespace PumpPace
