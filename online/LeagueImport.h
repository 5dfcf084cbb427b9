#pragma once

#include "online/CommTeam.h"
#include "platform/database/Database.h"

#include <QString>

#include <vector>

// Makes the open league a copy of the Yahoo league the companion program wrote into the comm
// database: team count, draft type, roster positions and flex definitions, teams and draft order.
namespace Comm {

// The data steps, checked first and then written in one transaction: incomplete or malformed comm
// data is reported and changes nothing (false).
bool ImportLeagueData(const db::DatabaseRef& commDb);
// The data steps, then the draft reset and the reopen of the league, so that every window shows it.
bool ImportLeague(const db::DatabaseRef& commDb);
// The draft order rows for the teams in first-round order: "Serpentine" reverses the even rounds,
// every other type repeats the first round.
void ImportDraftOrder(const std::vector<CommTeam>& teams, int32_t slotCount, const QString& draftType);

}  // namespace Comm
