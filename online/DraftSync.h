#pragma once

#include "platform/database/Database.h"

// The live Yahoo draft: every poll drafts the picks the companion program wrote since the last one.
namespace Comm {

// Drafts the made picks after the cursor in pick order. A pick not made yet is read again by the
// next poll until a later pick is made, which passes it. A made pick that drafts nothing is
// logged with its reason and passed.
// Every row read, a pick still on the clock included, keeps the draft in progress.
// A comm database the companion holds locked is read at the next poll.
void ApplyDraftResults(const db::DatabaseRef& commDb);
void SyncDraftResults(const db::DatabaseRef& commDb);

}  // namespace Comm
