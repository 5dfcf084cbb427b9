/*
 * Reads, writes and checks the version file, and orders version texts. Reading goes through
 * readLines and, for file lines, parseEntry, which turns down a malformed line as a whole, so
 * callers get a complete entry or none. Measure takes a file's real size and hash, and Matches
 * holds them against an entry.
 */
#include "common/VersionFile.h"

#include "common/ErrorLog.h"
#include "common/Shared.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Sha256.h"

#include <QFile>
#include <QSaveFile>

namespace VersionFile {

namespace {

// The result holds at least one line even for an empty file, since splitting an empty text gives
// one empty piece. Trimming takes off the carriage return that Text writes before each line feed.
std::optional<QStringList> readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

QString unquoted(QString text)
{
    return text.remove(u'"').trimmed();
}

std::optional<Entry> parseEntry(const QString& line)
{
    // Exactly three fields are required, so a name containing a comma can't be read back, and a
    // plain version line such as "8.1" is no entry.
    const QStringList fields = line.split(u',');
    if (fields.size() != 3)
        return std::nullopt;
    Entry entry;
    entry.name = unquoted(fields[0]);
    bool sizeOk = false;
    entry.size = fields[1].trimmed().toLongLong(&sizeOk);
    // Lower case gives the hash one spelling, which matters because Matches compares it byte for
    // byte.
    entry.sha256 = unquoted(fields[2]).toLower().toLatin1();
    static const QByteArray hexDigits = "0123456789abcdef";
    const bool hexOk = entry.sha256.size() == 64 &&
                       std::all_of(entry.sha256.begin(), entry.sha256.end(), [](char c) { return hexDigits.contains(c); });
    if (entry.name.isEmpty() || !sizeOk || entry.size < 0 || !hexOk)
        return std::nullopt;
    return entry;
}

// The parts of a dotted version as whole numbers; nullopt when a part is not one.
std::optional<std::vector<long long>> dottedParts(const QString& text)
{
    std::vector<long long> parts;
    for (const QString& piece : text.trimmed().split(u'.')) {
        bool ok = false;
        const long long value = piece.toLongLong(&ok);
        if (!ok || piece.isEmpty() || value < 0)
            return std::nullopt;
        parts.push_back(value);
    }
    return parts;
}

[[noreturn]] void notAVersion(const QString& text)
{
    rt::Raise(rt::errTypeMismatch, QStringLiteral("Type mismatch: the version \"") + text + QStringLiteral("\" is not a number"),
              QStringLiteral("CompareVersions"));
}

}  // namespace

QString ReadVersion(const QString& path)
{
    const std::optional<QStringList> lines = readLines(path);
    // An empty file has no value to read, as good as none.
    if (!lines || (lines->size() == 1 && lines->front().isEmpty())) {
        Shared::ShowMessage(QStringLiteral("Missing file: ") + path);
        Calculations::WriteErrorLog(QStringLiteral("ReadVersion: Missing file: ") + path);
        return QString();
    }
    // The field is cut at the comma before the quotes go, so "v:8.2",x gives v:8.2 and then 8.2.
    QString field = unquoted(lines->value(0).section(u',', 0, 0));
    const qsizetype colon = field.indexOf(u':');
    return colon >= 0 ? field.mid(colon + 1) : field;
}

std::optional<Entry> FindEntry(const QString& path, const QString& name)
{
    const std::optional<QStringList> lines = readLines(path);
    if (!lines)
        return std::nullopt;
    for (qsizetype i = 1; i < lines->size(); ++i)
        if (std::optional<Entry> entry = parseEntry(lines->at(i)); entry && entry->name == name)
            return entry;
    return std::nullopt;
}

std::optional<Entry> FirstLine(const QString& path)
{
    const std::optional<QStringList> lines = readLines(path);
    if (!lines)
        return std::nullopt;
    return parseEntry(lines->value(0));
}

QByteArray Text(const QString& version, const std::vector<Entry>& entries)
{
    QByteArray text = '"' + version.toLatin1() + "\"\r\n";
    for (const Entry& entry : entries)
        text += entry.name.toLatin1() + ',' + QByteArray::number(qint64(entry.size)) + ',' + entry.sha256 + "\r\n";
    return text;
}

bool Write(const QString& path, const QString& version, const std::vector<Entry>& entries)
{
    const QByteArray text = Text(version, entries);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target on commit. If an earlier step
    // fails, commit isn't reached and the old file stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

std::optional<Entry> Measure(const QString& path, const QString& name)
{
    qint64 size = 0;
    const QByteArray sha256 = Sha256::OfFile(path, &size);
    if (sha256.isEmpty())
        return std::nullopt;
    return Entry{name, size, sha256};
}

bool Matches(const QString& path, const Entry& entry)
{
    const std::optional<Entry> measured = Measure(path, entry.name);
    return measured && measured->size == entry.size && measured->sha256 == entry.sha256;
}

int CompareVersions(const QString& local, const QString& remote)
{
    // One text with two dots is enough to compare both by parts, so "1.9" is older than "1.10.0",
    // while "1.9" against "1.10" is compared as decimals and is newer.
    if (local.count(u'.') >= 2 || remote.count(u'.') >= 2) {
        const auto a = dottedParts(local);
        if (!a)
            notAVersion(local);
        const auto b = dottedParts(remote);
        if (!b)
            notAVersion(remote);
        for (size_t i = 0; i < std::max(a->size(), b->size()); ++i) {
            // A missing part counts as 0: "1.8" equals "1.8.0" and is older than "1.8.23".
            const long long x = i < a->size() ? (*a)[i] : 0;
            const long long y = i < b->size() ? (*b)[i] : 0;
            if (x != y)
                return x < y ? -1 : 1;
        }
        return 0;
    }
    bool localOk = false;
    bool remoteOk = false;
    const double x = local.trimmed().toDouble(&localOk);
    const double y = remote.trimmed().toDouble(&remoteOk);
    if (!localOk)
        notAVersion(local);
    if (!remoteOk)
        notAVersion(remote);
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace VersionFile
