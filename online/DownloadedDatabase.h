#pragma once

#include <QString>

namespace DownloadedDatabase {

// True when the downloaded file opens as a database, passes SQLite's own check and, when a table
// is named, holds that table. The open is a writing one, so that its close takes the journal
// files with it and the file moves alone.
bool Sound(const QString& path, const QString& requiredTable = {});

// What keeps the downloaded file from serving as the base database of the sport: not sound, a
// table the program reads from every base missing, a table that the upgrade list names missing
// or without a whole version, or no single date in DatabaseVersion. Empty when it can serve.
QString BaseDatabaseFault(const QString& path, const QString& sportCode);

}  // namespace DownloadedDatabase
