#pragma once

#include <QByteArray>
#include <QString>

namespace rt {

// Whether a file operation returns only once its result is on the disk (a power failure then
// keeps it), or leaves the writing out to the system. Either way a crash of the program leaves
// the old file or the new one, never a part of one.
enum class DiskWait { Wait, NoWait };

// Writes the whole file through a temporary file beside it that is renamed over the old one.
// Error 75 when it cannot be written; the old file is then as it was.
void WriteFileWhole(const QString& path, const QByteArray& data, DiskWait wait);
// Renames a file over another of the same folder in one step (the old one is never missing).
void ReplaceFile(const QString& from, const QString& to, DiskWait wait);
// The file's data onto the disk.
void SyncFile(const QString& path);

}  // namespace rt
