#include "tools/export/ScriptFile.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace {

constexpr int32_t errPathFileAccess = 75;

}  // namespace

ScriptFile::ScriptFile(const QString& path) : path_(path), file_(path)
{
    if (!file_.open(QIODevice::WriteOnly))
        fail();
}

void ScriptFile::Write(const QString& piece)
{
    QByteArray bytes = rt::ToAnsi(piece);
    bytes += "\r\n";
    if (file_.write(bytes) != bytes.size())
        fail();
}

void ScriptFile::Commit()
{
    if (!file_.commit())
        fail();
}

void ScriptFile::fail()
{
    const QString why = file_.errorString();
    file_.cancelWriting();
    rt::Raise(errPathFileAccess, QStringLiteral("Error, the script file %1 cannot be written: %2").arg(path_, why),
              QStringLiteral("ScriptFile"));
}
