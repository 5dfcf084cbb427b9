/*
 * Asks the link first, so the message appears and true is returned only while it runs.
 */
#include "shell/LinkRefusal.h"

#include "common/Shared.h"
#include "link/Comm.h"

namespace LinkRefusal {

bool Refused(const QString& text)
{
    if (!Comm::IsLinkRunning())
        return false;
    Shared::ShowMessage(text, 0, Shared::ProgramTitle, {}, 0, Shared::vbQuestion);
    return true;
}

}  // namespace LinkRefusal
