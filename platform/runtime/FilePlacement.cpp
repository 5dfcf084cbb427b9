#include "platform/runtime/FilePlacement.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/StepHook.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace rt {

namespace {

constexpr int32_t errFileAccess = 75;
const QString source = QStringLiteral("FilePlacement");

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason, int systemError = 0)
{
    throw Error(errFileAccess, QStringLiteral("Cannot %1 %2: %3").arg(what, path, reason), source, systemError);
}

[[noreturn]] void failSystem(const QString& what, const QString& path, int systemError)
{
    fail(what, path, QString::fromLocal8Bit(std::strerror(systemError)), systemError);
}

void syncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        failSystem(QStringLiteral("open"), path, errno);
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced)
        failSystem(QStringLiteral("sync"), path, error);
}

// The rename is on the disk once the folder that holds the name is.
void syncFolderOf(const QString& path)
{
    syncPath(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
}

}  // namespace

void WriteFileWhole(const QString& path, const QByteArray& data, DiskWait wait)
{
    // One fixed name: the program runs once per user, and a crash leaves no pile of them.
    const QString temporary = path + QStringLiteral(".saving");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        fail(QStringLiteral("write"), path, file.errorString());
    // A disk that fills part way takes part of a write without a word; the write of the rest
    // names the cause.
    qint64 done = 0;
    for (qint64 n = 0; done < data.size(); done += n)
        if ((n = file.write(data.constData() + done, data.size() - done)) <= 0)
            break;
    const bool written = done == data.size();
    const QString reason = written ? QString() : file.errorString();
    const bool synced = !written || wait == DiskWait::NoWait || ::fsync(file.handle()) == 0;
    const int syncError = synced ? 0 : errno;
    file.close();
    if (!written || !synced) {
        QFile::remove(temporary);
        if (!written)
            fail(QStringLiteral("write"), path, reason);
        failSystem(QStringLiteral("write"), path, syncError);
    }
    try {
        ReplaceFile(temporary, path, wait);
    } catch (const Error&) {
        QFile::remove(temporary);
        throw;
    }
}

void ReplaceFile(const QString& from, const QString& to, DiskWait wait)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        failSystem(QStringLiteral("put in place"), to, errno);
    if (wait == DiskWait::Wait)
        syncFolderOf(to);
    ReachedStep("file put in place");
}

void SyncFile(const QString& path)
{
    syncPath(path, O_RDONLY);
}

}  // namespace rt
