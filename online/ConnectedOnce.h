#pragma once

// Whether an exchange with the maker's site has once succeeded in this edition and season: while
// it has, the team upload of the setup window runs without showing the web update window.
namespace ConnectedOnce {

bool Read();
void Save(bool connected);

}  // namespace ConnectedOnce
