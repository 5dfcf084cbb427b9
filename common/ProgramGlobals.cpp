/*
 * Defines the start-up state: texts empty and flags off until filled.
 */
#include "common/ProgramGlobals.h"

QString gDataFolder;
QString gLeaguesFolder;
bool gNewDataFolder = false;
bool gDebugBoxes = false;
QString gDebugWord;
