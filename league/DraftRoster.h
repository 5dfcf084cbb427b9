#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One drafted player of the rosters table, as the roster cache holds him.
struct RosterListEntry {
    int32_t playerId = 0;
    int16_t playerType = 0;
    int32_t teamId = 0;
    int32_t draftOrder = 0;
    QString position;  // the slot code he is stored under
    QString teamName;
    int32_t teamNumber = 0;
    int32_t draftRound = 0;
    double cost = 0;
};

// The roster cache: the picks of the rosters table in draft order, entries 0 to
// gRosterListCount - 1, followed by one empty entry. A count of 1 or less makes the engine's
// GetRosterList read the table again; writers of the rosters table set -1 to force that.
extern std::vector<RosterListEntry> gRosterList;
extern int32_t gRosterListCount;

// Whether reserve slots count for money and for the maximum bid (setting "IncludeReserves",
// default on); start-up and the settings dialogs set it.
extern bool gIncludeReserves;

// The draft helpers that the league model and the layers above it call; they read no league.
namespace DraftModule {

bool IsReserveSlot(const QString& slot);
bool IsStarterSlot(const QString& slot);
QString LeagueNameFromDbName(const QString& dbName);
// The league's roster board file in the leagues folder, whether or not it exists.
QString GetRosterFileName(const QString& leagueName);
bool GetHideDrafted();
void SetHideDrafted(bool value);

}  // namespace DraftModule
