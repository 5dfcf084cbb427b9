#pragma once

#include "platform/database/Database.h"

namespace Comm {

// Loads the Yahoo-to-program player map from the comm database (the first row of a repeated
// Yahoo id wins; the dropped rows are reported once). The picks already on the rosters count as
// the first Yahoo picks, so the sync cursor starts after them.
void LoadPlayerMap(const db::DatabaseRef& commDb);

}  // namespace Comm
