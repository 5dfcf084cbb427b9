/*
 * Ties start and StopIt to the scope's lifetime.
 */
#include "common/ProgressScope.h"

#include "common/ProgressService.h"

ProgressScope::ProgressScope(ProgressService& progress, const QString& caption, bool canCancel,
                             const QString& cancelCaption)
    : progress_(progress)
{
    progress_.EnableCancel(canCancel);
    try {
        progress_.start(caption, cancelCaption);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so Cancel is enabled
        // again here.
        progress_.EnableCancel(true);
        throw;
    }
}

ProgressScope::~ProgressScope()
{
    progress_.StopIt();
    progress_.EnableCancel(true);
}
