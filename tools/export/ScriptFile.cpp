/*
 * Gathers encoded pieces in memory and hands them to a QSaveFile in large blocks; Commit must come
 * last, as it sends the remainder and replaces the target.
 */
#include "tools/export/ScriptFile.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace {

constexpr int32_t errPathFileAccess = 75;
constexpr qsizetype kFlushSize = 1 << 18;

}  // namespace

ScriptFile::ScriptFile(const QString& path) : path_(path), file_(path)
{
    if (!file_.open(QIODevice::WriteOnly))
        fail();
    // Leaves 4096 bytes above the flush size of 262144, so a piece that crosses the limit can
    // usually fit without a new allocation.
    pending_.reserve(kFlushSize + (1 << 12));
}

void ScriptFile::Write(QStringView piece)
{
    Write(QByteArray(), piece);
}

void ScriptFile::Write(const QByteArray& ansiBeginning, QStringView rest)
{
    pending_ += ansiBeginning;
    rt::AppendAnsi(pending_, rest);
    pending_ += "\r\n";
    if (pending_.size() >= kFlushSize)
        flush();
}

void ScriptFile::Commit()
{
    flush();
    if (!file_.commit())
        fail();
}

void ScriptFile::flush()
{
    if (file_.write(pending_) != pending_.size())
        fail();
    pending_.resize(0);
}

void ScriptFile::fail()
{
    // Read before cancelWriting, so that the message describes the step that failed.
    const QString why = file_.errorString();
    file_.cancelWriting();
    rt::Raise(errPathFileAccess, QStringLiteral("Error, the script file %1 cannot be written: %2").arg(path_, why),
              QStringLiteral("ScriptFile"));
}
