#pragma once

#include "platform/grid/GridTypes.h"

// The name colours of the player flags in every player grid.
constexpr grid::OleColor gInjuryColor = grid::Rgb(102, 0, 204);
constexpr grid::OleColor gRookieColor = grid::Rgb(34, 139, 34);
constexpr grid::OleColor gAvoidColor = grid::Rgb(102, 102, 102);
constexpr grid::OleColor gHigherColor = grid::Rgb(165, 42, 42);
constexpr grid::OleColor gLowerColor = grid::Rgb(100, 149, 237);
