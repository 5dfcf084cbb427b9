#pragma once

#include "platform/grid/GridTypes.h"

#include <QString>

// The settings the advisor panes share.
namespace PaneSettings {

// "StripeColor" of "Quorvantel"\"Settings"; the inactive caption text colour when it is missing
// or no number.
grid::OleColor StripeColor();
// A hide-drafted box's choice under "frmMain", key sport code + name ("FBSearchHideDrafted"),
// as "True" or "False", where the main window reads it at start.
void StoreHideDrafted(const QString& name, bool hide);

}  // namespace PaneSettings
