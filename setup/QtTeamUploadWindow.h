#pragma once

#include <cstdint>
#include <optional>

// "View Online"'s upload through the web update window in team-upload mode, silent or shown
// modally over the active window; the window is gone when it returns.
std::optional<int16_t> RunTeamUploadWindow(bool silent);
