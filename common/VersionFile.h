#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The program version file "swver.txt": the version on its first line, as one quoted value; after
// it one line per file that an update brings, "name,size,sha256" (the name a path below the
// season's folder on the data-file host, or the waiting file's name in the data folder), so that
// every download and every install can be checked before it is used.
namespace VersionFile {

struct Entry {
    QString name;
    int64_t size = -1;
    QByteArray sha256;  // lower-case hex
};

// The first comma-separated field of the first line, quotes removed, the text after its first
// colon when it holds one. A missing, unreadable or empty file shows "Missing file: " + path, is
// logged and gives "".
QString ReadVersion(const QString& path);
// The file line for the name (exact spelling), when the file holds a well-formed one.
std::optional<Entry> FindEntry(const QString& path, const QString& name);
// The first line read as "version,size,sha256", when it is one (a version reply may carry the
// size and hash of the file it offers).
std::optional<Entry> FirstLine(const QString& path);
// The file's contents: the version line and the file lines.
QByteArray Text(const QString& version, const std::vector<Entry>& entries = {});
// Writes the version line and the file lines; false when the file cannot be written.
bool Write(const QString& path, const QString& version, const std::vector<Entry>& entries = {});
// The size and SHA-256 of a file on disk; nullopt when it cannot be read.
std::optional<Entry> Measure(const QString& path, const QString& name);
// True when the file exists and has the entry's size and hash.
bool Matches(const QString& path, const Entry& entry);

// -1, 0 or 1 as the local version is older than, equal to or newer than the remote one. Texts with
// two or more dots compare part by part as whole numbers ("1.9" is newer than "1.8.23"); other
// texts as decimal numbers ("1.1" equals "1.10"). A text that is neither raises rt::Error 13.
int CompareVersions(const QString& local, const QString& remote);

}  // namespace VersionFile
