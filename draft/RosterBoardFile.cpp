#include "draft/RosterBoardFile.h"

#include "common/AppDefaultsClass.h"
#include "common/ErrorLog.h"
#include "common/FileSystemWrapper.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/DraftRoster.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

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
    FlushRosterFile();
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
    // The widths the user gave the columns come back, and so do the formats, except the dollar
    // fields': they follow the league's dollar places, which the setup may have changed since.
    for (int col = 0; col < board.Cols(); ++col) {
        board.SetColWidth(col, loaded.ColWidth(col));
        const int field = col >= 1 ? (col - 1) % kFieldsPerTeam : -1;
        if (field != fieldCost && field != fieldEAV && field != fieldDollar)
            board.SetColFormat(col, loaded.ColFormat(col));
    }
    return true;
}

namespace {

int batchDepth = 0;
// The file of a save of the open board that is left to later; empty when none is.
QString pendingFile;
bool flushScheduled = false;

// A moment after the pick, so that the write is not part of the frame that shows it.
constexpr int flushDelayMs = 250;

// The pending save is written once the program has finished what it is doing (the pick's events
// and the frame that shows them), coalescing the saves of picks that come meanwhile.
void scheduleFlush()
{
    if (flushScheduled || !QCoreApplication::instance())
        return;
    flushScheduled = true;
    QTimer::singleShot(flushDelayMs, QCoreApplication::instance(), [] {
        flushScheduled = false;
        if (batchDepth == 0)
            FlushRosterFile();
    });
}

}  // namespace

void SaveRosterFile(const grid::GridModel& board)
{
    const QString file = CurrentRosterFileName();
    if (!gFileSystem.FileExists(file)) {
        pendingFile.clear();
        grid::GridFile::Save(board, file, rt::DiskWait::Wait);
        return;
    }
    if (&board != RosterBoard::Grid()) {
        grid::GridFile::Save(board, file, rt::DiskWait::NoWait);
        return;
    }
    pendingFile = file;
    if (batchDepth == 0)
        scheduleFlush();
}

void FlushRosterFile()
{
    if (pendingFile.isEmpty())
        return;
    const QString file = std::exchange(pendingFile, QString());
    const grid::GridModel* board = RosterBoard::Grid();
    // A file removed meanwhile (the draft reset, the league deleted) stays removed.
    if (!board || !gFileSystem.FileExists(file))
        return;
    try {
        grid::GridFile::Save(*board, file, rt::DiskWait::NoWait);
    } catch (const rt::Error& error) {
        // The rosters table holds the picks: the next board is rebuilt from it.
        Calculations::WriteErrorLog(QStringLiteral("Roster board file"), error);
    }
}

RosterFileSaveBatch::RosterFileSaveBatch()
{
    ++batchDepth;
}

RosterFileSaveBatch::~RosterFileSaveBatch()
{
    if (--batchDepth == 0)
        FlushRosterFile();
}

}  // namespace DraftModule
