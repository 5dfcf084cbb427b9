#include "draft/RosterBoardFile.h"

#include "common/AppDefaultsClass.h"
#include "common/ErrorLog.h"
#include "common/FileSystemWrapper.h"
#include "draft/RosterBoardWindow.h"
#include "league/DraftRoster.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"

namespace DraftModule {

namespace {

bool sameLayout(const grid::GridModel& loaded, const grid::GridModel& board)
{
    if (loaded.Rows() != board.Rows() || loaded.Cols() != board.Cols())
        return false;
    for (int row = 0; row < board.Rows(); ++row)
        if (row != 2 && loaded.TextMatrix(row, 0) != board.TextMatrix(row, 0))
            return false;
    return true;
}

}  // namespace

QString CurrentRosterFileName()
{
    const QString league = AppDefaults().leagueName();
    if (league.contains(QChar('/')) || league.contains(QChar('\\')) || league.contains(QChar(0)) || league == QLatin1String(".."))
        rt::Raise(rt::errInvalidCall, QStringLiteral("the league name leads out of the leagues folder"),
                  QStringLiteral("CurrentRosterFileName"));
    return GetRosterFileName(league);
}

bool RosterFileExists()
{
    return gFileSystem.FileExists(CurrentRosterFileName());
}

bool LoadRosterFile(grid::GridModel& board)
{
    grid::GridModel loaded;
    try {
        grid::GridFile::Load(loaded, CurrentRosterFileName());
    } catch (const std::exception&) {
        // Any file that cannot be built (bad text, no memory for it) is one that could not be read.
        return false;
    }
    if (!sameLayout(loaded, board))
        return false;
    // Names and headings come from the league as it is now; the slots from the file.
    for (int row = 1; row < board.Rows(); ++row)
        for (int col = 0; col < board.Cols(); ++col)
            if (row >= 2 || col == 0)
                board.SetTextMatrix(row, col, loaded.TextMatrix(row, col));
    return true;
}

namespace {

int batchDepth = 0;
bool savePending = false;

}  // namespace

void SaveRosterFile(const grid::GridModel& board)
{
    const bool exists = RosterFileExists();
    if (batchDepth > 0 && exists) {
        savePending = true;
        return;
    }
    grid::GridFile::Save(board, CurrentRosterFileName(), exists ? rt::DiskWait::NoWait : rt::DiskWait::Wait);
}

RosterFileSaveBatch::RosterFileSaveBatch()
{
    ++batchDepth;
}

RosterFileSaveBatch::~RosterFileSaveBatch()
{
    if (--batchDepth > 0 || !savePending)
        return;
    savePending = false;
    try {
        if (const grid::GridModel* board = RosterBoard::Grid())
            grid::GridFile::Save(*board, CurrentRosterFileName(), rt::DiskWait::NoWait);
    } catch (const rt::Error& error) {
        // The rosters table holds the picks: the next board is rebuilt from it.
        Calculations::WriteErrorLog(QStringLiteral("Roster board file"), error);
    }
}

}  // namespace DraftModule
