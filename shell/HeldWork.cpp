#include "shell/HeldWork.h"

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
};

std::vector<Entry>& waiting()
{
    static std::vector<Entry> entries;
    return entries;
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
    while (!waiting().empty()) {
        if (Held()) {
            retryLater();
            return;
        }
        Entry entry = std::move(waiting().front());
        waiting().erase(waiting().begin());
        entry.work();
    }
}

}  // namespace

bool Held()
{
    return ProcessingModule::IsProcessing();
}

void Run(const void* owner, std::function<void()> work, Waiting mode)
{
    if (!Held() && !Waits(owner)) {
        work();
        return;
    }
    if (mode == Waiting::Each || !Waits(owner))
        waiting().push_back({owner, std::move(work)});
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
