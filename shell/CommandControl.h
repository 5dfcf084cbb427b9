#pragma once

#include <QString>

// One command control as the dispatch and the state rules see it: a menu item, a toolbar button
// or a stat-period item. Controls with the same id are the same command.
struct CommandControl {
    int id = 0;
    QString caption;
    // What the dispatch reads: the player id of the undo item, the report name of a stored report.
    QString parameter;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};
