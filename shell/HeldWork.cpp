#include "shell/HeldWork.h"

#include "common/AppDefaultsClass.h"
#include "common/ProcessingModule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace HeldWork {

namespace {

struct Entry {
    const void* owner;
    std::function<void()> work;
    Needs needs;
};

std::vector<Entry>& waiting()
{
    static std::vector<Entry> entries;
    return entries;
}

bool mayRun(Needs needs)
{
    return !Held() && (needs != Needs::League || gLeagueDb);
}

void runWaiting();

// The end of an operation is not announced (the projections window also freezes on its own), so
// waiting work looks again a little later, from the event loop.
void retryLater()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        if (!QCoreApplication::instance())
            return;
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, [] { runWaiting(); });
    }
    if (!timer->isActive())
        timer->start();
}

void runWaiting()
{
    // One at a time: a work may start an operation itself, or hold or forget others.
    for (;;) {
        std::vector<Entry>& entries = waiting();
        const auto ready = std::find_if(entries.begin(), entries.end(), [](const Entry& entry) { return mayRun(entry.needs); });
        if (ready == entries.end())
            break;
        const std::function<void()> work = std::move(ready->work);
        entries.erase(ready);
        work();
    }
    if (!waiting().empty())
        retryLater();
}

}  // namespace

bool Held()
{
    return ProcessingModule::IsProcessing();
}

void Run(const void* owner, std::function<void()> work, Waiting mode, Needs needs)
{
    if (mayRun(needs) && !Waits(owner)) {
        work();
        return;
    }
    if (mode == Waiting::Each || !Waits(owner))
        waiting().push_back({owner, std::move(work), needs});
    retryLater();
}

void Forget(const void* owner)
{
    std::erase_if(waiting(), [owner](const Entry& entry) { return entry.owner == owner; });
}

bool Waits(const void* owner)
{
    return std::any_of(waiting().begin(), waiting().end(), [owner](const Entry& entry) { return entry.owner == owner; });
}

}  // namespace HeldWork
