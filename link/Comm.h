#pragma once

#include "collections/FastDicPtr.h"
#include "platform/database/Database.h"

#include <QString>

#include <cstdint>

// The state of the Yahoo league link that the rest of the program asks before it changes the league
// or the draft. The companion program runs exactly while "commlock.txt" exists in the data folder.

// Set when the link's player map is first loaded and never cleared while the program runs: from
// then on a team may take a defensive player into a reserve slot beyond the usual limit.
extern bool gLinkUsed;
// Number of the last Yahoo pick taken into account.
extern int16_t gLastSyncedPick;
// Picks of a live Yahoo draft are arriving.
extern bool gLinkDraftActive;
// Yahoo player id to the program's player id, both as text; loaded once per run.
extern kv::FastDicPtr gLinkPlayerMap;
extern bool gLinkMapLoaded;
// Polls in a row that read no pick row; past 30 the live draft counts as finished.
extern int32_t gLinkEmptyPolls;

namespace Comm {

// True while the companion program runs ("commlock.txt" in the data folder).
bool IsLinkRunning();
bool IsDraftInProgress();
// The argument is not used; callers pass whatever they hold.
int16_t GetLastSyncedPick(int32_t unused = 0);
// The address of the Yahoo fantasy site of the edition's sport, where a live linked draft is made.
QString FantasySiteAddress();
// The current local date and time, "yyyy-MM-dd hh:mm:ss", the form the databases store dates in.
QString GetNowText();

// Creates the league's one-row link table unless it exists.
void CreateVendorConfig(const db::DatabaseRef& leagueDb);
// Unlinks: the league's link table back to unlinked and the comm tables emptied. The first
// statement that fails stops the rest and is reported.
void CommReset(const db::DatabaseRef& commDb);

// The program under a "bin" folder of an entry of the Java folder; of several, the one listed
// last; "" when none exists or the folder is missing.
QString FindJavaProgram(const QString& javaFolder, const QString& programName);
QString FindJavaw(const QString& javaFolder);
QString FindJava(const QString& javaFolder);
// Where the Java runtimes are installed (setting "Program\JavaFolder").
QString JavaFolder();

}  // namespace Comm
