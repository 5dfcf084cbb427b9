#pragma once

#include "setup/SetupServices.h"

#include <QString>

// The menu-page links of both setup windows that leave the window: main-window commands by the
// member's name, and "View Online".
namespace SetupLinks {

// Runs the link's member; a link to one of the window's own pages is not among them.
void RunOutside(const QString& link, const SetupServices& services);

}  // namespace SetupLinks
