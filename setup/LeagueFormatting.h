#pragma once

#include "platform/database/Database.h"

#include <QString>

#include <array>

// The league's three decimal-places settings (cheat sheet, projections, reports) of the setup
// windows' settings pages: the Formatting rows and the league's formatting dictionary.
namespace LeagueFormatting {

using Places = std::array<QString, 3>;

Places Load();
void Save(db::Database& db, const Places& places);

}  // namespace LeagueFormatting
