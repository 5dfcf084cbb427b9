#pragma once

#include <QString>

// Program-wide state that start-up fills before the common services run.
extern QString gDataFolder;     // the data folder; the error log "err.txt" is written there
extern QString gLeaguesFolder;  // the folder of the league files, equal to the data folder
extern bool gNewDataFolder;     // no file could be written in the data folder when start-up began
extern bool gDebugBoxes;        // the command line is exactly "debug": trace boxes at fixed points
extern QString gDebugWord;      // the command line with blanks trimmed
