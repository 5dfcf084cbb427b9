/*
 * Keeps the installed windows' pointer and hands out a do-nothing default without one.
 */
#include "draft/DraftWindows.h"

namespace {

DraftWindows* installed = nullptr;

}  // namespace

DraftWindows& DraftEngineWindows()
{
    static DraftWindows none;
    return installed ? *installed : none;
}

void SetDraftWindows(DraftWindows* windows)
{
    installed = windows;
}
