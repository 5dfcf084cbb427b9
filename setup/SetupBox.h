#pragma once

#include <QString>

#include <optional>

// A text box of the setup window as its logic sees it.
struct SetupBox {
    QString text;
    QString tag;
    bool visible = true;
    bool enabled = true;
    // The last text the box's checks let pass; a refused text gives way to it.
    QString accepted;
    // The text the box showed when the league was last loaded or saved.
    QString loaded;
};

// One roster-position row of the League Info tab: label, Start box and Max box, both tagged with
// the position name.
struct PositionRow {
    QString label;
    SetupBox start;
    SetupBox max;
    // The Max the user left in the box, or a template gave; none while it is the Max as loaded.
    // The box shows it, or the Start where that is higher.
    std::optional<QString> maxSet;
};
