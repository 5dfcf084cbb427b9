/*
 * Hands out the progress service through a pointer that is never null, since a windowless
 * presenter stands behind it.
 */
#include "common/ProgressService.h"

#include "common/ProgressPresenter.h"

namespace {

ProgressPresenter headlessProgress;
ProgressService* installedProgress = &headlessProgress;

}  // namespace

ProgressService& Progress()
{
    return *installedProgress;
}

void SetProgressService(ProgressService* service)
{
    installedProgress = service ? service : &headlessProgress;
}
