/*
 * Installs in two passes over the same file list. The first pass checks the sources and makes
 * verified copies under the ".new" names, so a failure there leaves the targets untouched. The
 * second pass swaps by renames and records each finished swap, which lets undo walk back from a
 * failure half way. Run reports through its return text, and an empty cause means that the pass
 * may go on.
 */
#include "tools/maintenance/ProgramInstall.h"

#include "common/FileSystemWrapper.h"
#include "common/VersionFile.h"

#include <QFile>
#include <QTemporaryFile>

namespace {

QString stagedName(const ProgramInstall::File& file)
{
    return file.target + QStringLiteral(".new");
}

QString backupName(const ProgramInstall::File& file)
{
    return file.target + QStringLiteral(".backup");
}

// Runs over the whole list, even for names not yet staged or already swapped in; removing a
// missing file merely returns false.
void removeStaged(const std::vector<ProgramInstall::File>& files)
{
    for (const ProgramInstall::File& file : files)
        QFile::remove(stagedName(file));
}

}  // namespace

// QFile::rename does not overwrite an existing file, which is why Run clears the backup name and
// the target name before it renames onto them.
ProgramInstall::ProgramInstall() : ProgramInstall([](const QString& from, const QString& to) { return QFile::rename(from, to); })
{
}

ProgramInstall::ProgramInstall(Rename rename) : rename_(std::move(rename))
{
}

// Goes backwards through the finished swaps. The new file is removed first to free the name for
// the backup; where no target existed before, the removal alone restores the old state.
void ProgramInstall::undo(const std::vector<Swap>& done) const
{
    for (auto swap = done.rbegin(); swap != done.rend(); ++swap) {
        QFile::remove(swap->file->target);
        if (swap->hadTarget)
            rename_(backupName(*swap->file), swap->file->target);
    }
}

QString ProgramInstall::Run(const std::vector<File>& files, const QString& versionFile, const QString& programFolder) const
{
    // Creating a temporary file tests write access before anything is changed; the object deletes
    // the file when Run returns.
    QTemporaryFile probe(programFolder + QStringLiteral("/.install-XXXXXX"));
    if (!probe.open())
        return QStringLiteral("the program folder ") + programFolder + QStringLiteral(" cannot be written");
    probe.close();

    // Runs parallel to files, so entries[i] belongs to files[i] when the copies are checked below.
    std::vector<VersionFile::Entry> entries;
    for (const File& file : files) {
        const std::optional<VersionFile::Entry> entry = VersionFile::FindEntry(versionFile, file.entryName);
        if (!entry)
            return QStringLiteral("no checksum for ") + file.entryName + QStringLiteral(" in ") + versionFile;
        if (!VersionFile::Matches(file.source, *entry))
            return QStringLiteral("the downloaded file ") + file.source + QStringLiteral(" is damaged");
        entries.push_back(*entry);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const File& file = files[i];
        // QFile::copy refuses an existing destination, so a leftover of an interrupted run must go
        // first.
        QFile::remove(stagedName(file));
        if (!QFile::copy(file.source, stagedName(file)) || !VersionFile::Matches(stagedName(file), entries[i])) {
            removeStaged(files);
            return QStringLiteral("cannot copy ") + file.source + QStringLiteral(" to ") + programFolder;
        }
        // Set on the staged copy, so the program already has its execute bits when it appears
        // under its final name.
        if (file.executable)
            QFile::setPermissions(stagedName(file), QFile::permissions(stagedName(file)) | QFile::ExeOwner | QFile::ExeGroup |
                                                        QFile::ExeOther | QFile::ReadGroup | QFile::ReadOther);
    }

    std::vector<Swap> done;
    for (const File& file : files) {
        const bool hadTarget = QFile::exists(file.target);
        QString cause;
        // Each branch runs only if the step before it succeeded; a file without an old target
        // skips the backup rename.
        if (QFile::exists(backupName(file)) && !QFile::remove(backupName(file)))
            cause = QStringLiteral("cannot delete ") + backupName(file);
        else if (hadTarget && !rename_(file.target, backupName(file)))
            cause = QStringLiteral("cannot rename ") + file.target + QStringLiteral(" to ") + backupName(file);
        else if (!rename_(stagedName(file), file.target)) {
            // This file is not in done yet, so undo would miss it and its own backup is put back
            // here.
            if (hadTarget)
                rename_(backupName(file), file.target);
            cause = QStringLiteral("cannot rename ") + stagedName(file) + QStringLiteral(" to ") + file.target;
        }
        if (!cause.isEmpty()) {
            undo(done);
            removeStaged(files);
            return cause;
        }
        done.push_back({&file, hadTarget});
    }
    for (const File& file : files)
        gFileSystem.DeleteFile(file.source);
    return QString();
}
