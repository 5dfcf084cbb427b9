#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace grid {
class GridModel;
}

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
// gRosterListCount - 1, followed by one empty entry. A count of 1 or less makes GetRosterList read
// the table again; writers of the rosters table set -1 to force that.
extern std::vector<RosterListEntry> gRosterList;
extern int32_t gRosterListCount;

// Whether reserve slots count for money and for the maximum bid (setting "IncludeReserves",
// default on); start-up and the settings dialogs set it.
extern bool gIncludeReserves;

namespace DraftModule {

bool IsReserveSlot(const QString& slot);
bool IsStarterSlot(const QString& slot);
QString LeagueNameFromDbName(const QString& dbName);
// The league's roster board file in the leagues folder, whether or not it exists.
QString GetRosterFileName(const QString& leagueName);
void GetRosterList();
// "$", the digit and, with places, "." and the digit once per place of the formatting key.
QString GetDollarFormat(const QString& digit, const QString& key);
bool GetHideDrafted();
void SetHideDrafted(bool value);

// The league's draftType is exactly "Auction".
bool IsAuctionDraft();
// The first draft-order index at or after startIndex whose pick holds no keeper and, with
// skipMine, is not the user's team's; the last index when there is none or startIndex is past
// the end (-1 for an empty draft order).
int16_t GetNextOpenPick(int16_t startIndex, bool skipMine);

// The sum of one numeric field (0 to 13) over a team's block of the roster board, for one player
// type (-1: every type): starter slots by the type of their label, reserve rows by their Type
// field and only with includeReserves. A failure of the walk is shown and gives 0.
double RosterSpentByCol(const grid::GridModel& board, int32_t teamNumber, int16_t playerType, int16_t field,
                        bool includeReserves);
// Money spent (the Cost field) and value drafted (the EAV$ field) by a team, team numbers from 1.
double GetTeamSpent(const grid::GridModel& board, int32_t teamNumber, int16_t playerType);
double GetTeamEAV(const grid::GridModel& board, int32_t teamNumber, int16_t playerType);

}  // namespace DraftModule
