/*
 * Staging adds to the placements, writes the pending list and then makes the staged files. Writing
 * the ready list is the turning point: before it a stop means the set is dropped, after it the set
 * is carried through. PutInPlace and Finish both work from the ready list on disk, so a placing
 * that was cut short is resumed by the same steps.
 */
#include "common/StagedFiles.h"

#include "common/ErrorLog.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/FilePlacement.h"
#include "platform/runtime/StepHook.h"

#include <QDir>
#include <QFile>

// The list: one record per line, fields separated by tabs: "put", the target; or "remove", the
// file. Records run in their order.

namespace {

const QString pendingList = QStringLiteral("staged.pending");
const QString readyList = QStringLiteral("staged.ready");

QString stagedName(const QString& target)
{
    return target + QStringLiteral(".staged");
}

// With put set, the staged file beside path replaces it; otherwise path itself is deleted.
struct Record {
    bool put;
    QString path;
};

// A list that cannot be opened gives no records. Lines without a tab, or with nothing before it,
// are skipped, and any first word but "put" is taken as a removal.
std::vector<Record> readList(const QString& path)
{
    std::vector<Record> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            records.push_back({line.left(tab) == QLatin1String("put"), line.mid(tab + 1)});
    }
    return records;
}

void removeStaged(const std::vector<Record>& records)
{
    for (const Record& record : records)
        if (record.put)
            QFile::remove(stagedName(record.path));
}

// May run again over the same list after a stop, because removing a file that is already gone
// changes nothing.
void putInPlace(const std::vector<Record>& records)
{
    for (const Record& record : records) {
        if (!record.put) {
            QFile::remove(record.path);
            continue;
        }
        // A staged file already renamed by an earlier, interrupted run is in place.
        if (QFile::exists(stagedName(record.path)))
            rt::ReplaceFile(stagedName(record.path), record.path, rt::DiskWait::Wait);
    }
}

}  // namespace

StagedFiles::StagedFiles(QString folder) : folder_(std::move(folder)) {}

// Once the ready list is written the staged files belong to it, and dropping them would break a
// set that Finish still has to place.
StagedFiles::~StagedFiles()
{
    if (!placed_)
        drop();
}

bool StagedFiles::Stage(const std::vector<Placement>& group)
{
    // Marks where this group begins, so a failure takes back this group alone and leaves the
    // earlier ones staged.
    const size_t before = placements_.size();
    placements_.insert(placements_.end(), group.begin(), group.end());
    try {
        // The list names each staged file before it exists, so a stop leaves none unknown.
        writeList(pendingList);
        for (const Placement& placement : group) {
            // A placement without a source is a removal: it stands in the list and has no file to
            // stage.
            if (placement.source.isEmpty())
                continue;
            const QString staged = stagedName(placement.target);
            // QFile::copy does not overwrite, so a staged file left from before would make the
            // copy fail.
            QFile::remove(staged);
            if (!QFile::copy(placement.source, staged))
                rt::Raise(75, QStringLiteral("Cannot copy %1 to %2").arg(placement.source, staged),
                          QStringLiteral("StagedFiles"));
            rt::SyncFile(staged);
            rt::ReachedStep("file staged");
        }
        return true;
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Staging files"), error);
        for (size_t i = before; i < placements_.size(); ++i)
            if (!placements_[i].source.isEmpty())
                QFile::remove(stagedName(placements_[i].target));
        placements_.resize(before);
        return false;
    }
}

// The placement goes in before the list is written, so that the list names it; on an error it is
// taken out again.
bool StagedFiles::StageContents(const QString& target, const QByteArray& contents)
{
    const QString staged = stagedName(target);
    // The staged file is its own source: there is nothing to copy.
    placements_.push_back({staged, target, {}});
    try {
        writeList(pendingList);
        rt::WriteFileWhole(staged, contents, rt::DiskWait::Wait);
        rt::ReachedStep("file staged");
        return true;
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Staging files"), error);
        QFile::remove(staged);
        placements_.pop_back();
        return false;
    }
}

void StagedFiles::PutInPlace()
{
    if (placements_.empty())
        return;
    // The ready list must be written before the pending one goes. A stop between the two leaves
    // both, and Finish then places the set; the other order could leave staged files that no list
    // names.
    writeList(readyList);
    QFile::remove(QDir(folder_).filePath(pendingList));
    // Set before the renaming, so that if it throws, the destructor keeps the staged files for the
    // next start.
    placed_ = true;
    putInPlace(readList(QDir(folder_).filePath(readyList)));
    QFile::remove(QDir(folder_).filePath(readyList));
}

void StagedFiles::Finish(const QString& folder)
{
    const QDir dir(folder);
    try {
        // The ready list comes first: if both lists exist, handling the pending one first would
        // delete the staged files of a whole set.
        if (QFile::exists(dir.filePath(readyList))) {
            putInPlace(readList(dir.filePath(readyList)));
            // Not reached when placing throws, so the list stays for another try.
            QFile::remove(dir.filePath(readyList));
        }
        if (QFile::exists(dir.filePath(pendingList))) {
            removeStaged(readList(dir.filePath(pendingList)));
            QFile::remove(dir.filePath(pendingList));
        }
    } catch (const rt::Error& error) {
        Calculations::WriteErrorLog(QStringLiteral("Putting staged files in place"), error);
    }
}

// Writes the full list anew each time. A target "a.db" with "a.db-wal" to remove before it gives a
// remove line for "a.db-wal", then a put line for "a.db", so the old log is gone before the new
// file arrives.
void StagedFiles::writeList(const QString& name) const
{
    QStringList lines;
    for (const Placement& placement : placements_) {
        for (const QString& path : placement.removeBefore)
            lines << QStringLiteral("remove\t") + path;
        lines << (placement.source.isEmpty() ? QStringLiteral("remove\t") : QStringLiteral("put\t")) + placement.target;
    }
    rt::WriteFileWhole(QDir(folder_).filePath(name), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                       rt::DiskWait::Wait);
}

void StagedFiles::drop() noexcept
{
    try {
        std::vector<Record> records;
        for (const Placement& placement : placements_)
            if (!placement.source.isEmpty())
                records.push_back({true, placement.target});
        // The files go before the list, so a stop in between still leaves their names on disk.
        removeStaged(records);
        QFile::remove(QDir(folder_).filePath(pendingList));
    } catch (...) {
        // Whatever is left the next start removes.
    }
}
