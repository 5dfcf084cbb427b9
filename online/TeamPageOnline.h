#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// "View Online" of the setup windows: the user's team goes up to the maker's site through the web
// update window's team upload, and the team's page there opens in the browser.
namespace TeamPageOnline {

// Runs one team upload. A silent one sends at once without showing its window; otherwise the
// window shows modally until the user closes it. Gives the site's team number when the site took
// the team, nothing otherwise.
using TeamUploader = std::function<std::optional<int16_t>(bool silent)>;

// The team's page on the maker's site (the site address setting) for this edition.
QString TeamPageAddress(int16_t webTeamNo);
// Silent once the user has reached the site before. A team without players contacts nobody.
void mnuUpload(const TeamUploader& upload);

}  // namespace TeamPageOnline
