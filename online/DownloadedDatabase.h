#pragma once

#include <QString>

namespace DownloadedDatabase {

// True when the downloaded file opens as a database, passes SQLite's own check and, when a table
// is named, holds that table. The open is a writing one, so that its close takes the journal
// files with it and the file moves alone.
bool Sound(const QString& path, const QString& requiredTable = {});

}  // namespace DownloadedDatabase
