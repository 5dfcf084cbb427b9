/*
 * Carries out file operations through Qt. Copying and moving answer with a result, while writing a
 * text file and removing a whole data folder throw rt::Error on failure. Group deletions all run
 * through deleteMatching, which adds each path it tried to one list kept in the object;
 * CheckDeletedFiles later compares that list with the disk. The list grows over successive group
 * deletions until ResetDeletedFileCount empties it, so a caller who wants the survivors of one
 * group resets first.
 */
#include "common/FileSystemWrapper.h"

#include "common/Edition.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/StepHook.h"
#include "platform/runtime/Strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

FileSystemWrapper gFileSystem;

namespace {

constexpr int32_t errPathFileAccess = 75;

}  // namespace

void FileSystemWrapper::SetFileReadWrite(const QString& path)
{
    // The present permissions are read and kept; only the owner's write bit is added.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
}

bool FileSystemWrapper::FileExists(const QString& path) const
{
    return QFileInfo(path).isFile();
}

int32_t FileSystemWrapper::CopyFile(const QString& source, const QString& destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return 0;
    // An empty source skips the loop and is committed as an empty file. Inside it, an empty chunk
    // before the end means the read failed, so the copy is dropped and the destination keeps its
    // old content.
    while (!in.atEnd()) {
        QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return 0;
        }
    }
    if (!out.commit())
        return 0;
    rt::ReachedStep("file put in place");
    return 1;
}

void FileSystemWrapper::DeleteFile(const QString& path, bool)
{
    if (QFile::remove(path))
        rt::ReachedStep("file deleted");
}

bool FileSystemWrapper::MoveFile(const QString& source, const QString& destination)
{
    return QFile::rename(source, destination);
}

void FileSystemWrapper::CreateSubDir(const QString& folder)
{
    QDir().mkpath(folder);
}

void FileSystemWrapper::deleteMatching(const QString& folder, const QString& pattern, bool foldersToo)
{
    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (foldersToo)
        filters |= QDir::Dirs;
    // The names are listed before the first deletion, and a path is recorded whether or not its
    // deletion worked.
    for (const QString& name : QDir(folder).entryList({pattern}, filters)) {
        QString path = folder + u'/' + name;
        DeleteFile(path);
        deletedFiles_ << path;
    }
}

void FileSystemWrapper::DeleteLeagueFiles(const QString& folder)
{
    deleteMatching(folder, QStringLiteral("*-f.mdb"), false);
}

void FileSystemWrapper::DeleteRosterFiles(const QString& folder)
{
    deleteMatching(folder, QStringLiteral("*-") + Edition::SportCode() + QStringLiteral("dr.fg"), false);
}

QString FileSystemWrapper::CheckDeletedFiles(int16_t& count) const
{
    QStringList survivors;
    for (const QString& path : deletedFiles_)
        if (FileExists(path))
            survivors << path;
    count = int16_t(survivors.size());
    return survivors.join(QStringLiteral("\r\n"));
}

void FileSystemWrapper::ResetDeletedFileCount()
{
    deletedFiles_.clear();
}

void FileSystemWrapper::DeleteQuorvanteFiles(const QString& folder, bool deleteDatabases)
{
    DeleteRosterFiles(folder);
    DeleteLeagueFiles(folder);
    for (const char* pattern : {"*.bat", "*.txt", "*.dat"})
        deleteMatching(folder, QLatin1String(pattern), false);
    if (deleteDatabases)
        deleteMatching(folder, QStringLiteral("*.mdb"), true);
    // rmdir takes only an empty folder, so the groups go first, and any file left over ends in
    // this error.
    if (!QDir().rmdir(folder))
        throw rt::Error(errPathFileAccess, QStringLiteral("Path/File access error: ") + folder, folder);
}

bool FileSystemWrapper::FolderExists(const QString& folder)
{
    QString probe = folder + QStringLiteral("/test.txt");
    try {
        CreateFileWithString(probe, QStringLiteral("test"));
    } catch (const rt::Error&) {
        return false;
    }
    DeleteFile(probe);
    return true;
}

void FileSystemWrapper::CreateFileWithString(const QString& path, const QString& text)
{
    QFile file(path);
    // A full disk refuses the data only when it is flushed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(rt::ToAnsi(text + QStringLiteral("\r\n"))) < 0 ||
        !file.flush())
        throw rt::Error(errPathFileAccess, file.errorString(), path, errno);
}

QString FileSystemWrapper::GetFileName(const QString& path)
{
    // With no separator both searches give -1, and mid(0) is the whole text. In a/b\c.txt the
    // backslash at 3 beats the slash at 1, which leaves c.txt.
    qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}
