// libFuzzer target over the saved-grid loader: the input is written as a grid file and loaded;
// a loaded grid is also shown (every cell's display text) and saved again. A raised rt::Error is
// the loader refusing the file; anything the sanitizers see, or another exception, is a finding.
#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.fg"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    grid::GridModel grid;
    try {
        grid.LoadGrid(path);
    } catch (const rt::Error&) {
        return 0;
    }
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            (void)grid.DisplayText(r, c);
    try {
        grid.SaveGrid(dir.filePath(QStringLiteral("again.fg")));
    } catch (const rt::Error&) {
    }
    return 0;
}
