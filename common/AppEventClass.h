#pragma once

#include <QString>

#include <cstdint>

// The record an application event carries, passed by reference through the whole broadcast.
// The numbers read -1 and the texts empty until the raiser sets them.
struct AppEventClass {
    int32_t playerId = -1;
    int32_t rosterRow = -1;  // roster-board row of the slot of a pick
    int32_t rosterCol = -1;  // roster-board column of the drafting team's player field
    QString teamNo;          // zero-based index of the drafting fantasy team, as text
    QString position;        // position code of the player ("QB")
    QString draftedPosition;
    double draftCost = 0;
};
