#pragma once

#include "collections/FastDicPtr.h"

#include <QString>

// The season's fixed map from the program's player ids to the RTSports league host's, delivered
// beside the program as "rtsplayermap.txt": one line per player, the program id, a tab and the
// host's id, both decimal.
namespace RTSModule {

// A new dictionary of the map in the folder's file, keyed by the program id as text. A missing or
// broken file gets one message and gives an empty map.
kv::FastDicPtr BuildPlayerIdMap(const QString& programFolder);

}  // namespace RTSModule
