/*
 * Hands out the settings store through a pointer that falls back to the in-memory one, never to
 * null.
 */
#include "common/SettingsStore.h"

#include "common/MemorySettingsStore.h"

namespace {
MemorySettingsStore defaultStore;
SettingsStore* installedStore = &defaultStore;
}  // namespace

SettingsStore& Settings()
{
    return *installedStore;
}

void SetSettingsStore(SettingsStore* store)
{
    installedStore = store ? store : &defaultStore;
}
