/*
 * Copies the lists that hold players into a workbook, one sheet for each. Fill notes the sheets
 * the book already has, adds and names the list sheets, then deletes the noted ones and picks the
 * sheet to show. The deletion stops at the last sheet, so a book for which no list holds a player
 * keeps one of its own.
 */
#include "projections/ListsWorkbook.h"

#include "common/ProgramGlobals.h"
#include "gridui/ExcelExport.h"
#include "league/Converters.h"
#include "platform/xlsx/Workbook.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "projections/ProjectionsPresenter.h"

#include <vector>

namespace ListsWorkbook {

namespace {

// An empty table still shows one blank row: a list holds players when a row has an id.
bool holdsPlayers(const grid::GridModel& grid)
{
    const int idCol = grid.ColIndex(QStringLiteral("playerId"));
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, idCol).isEmpty())
            return true;
    return false;
}

}  // namespace

void Fill(ProjectionsPresenter& window, xlsx::Workbook& book)
{
    // Collected before the first Add, so that the list sheets are not among those deleted below.
    std::vector<xlsx::Worksheet*> unnamed;
    for (int i = 1; i <= book.Count(); ++i)
        unnamed.push_back(&book.Item(i));
    for (int16_t t = 0; t < gPlayerTypeCount; ++t) {
        grid::GridModel& grid = window.PlayerGrid(t);
        if (grid.Rows() < 2 || !holdsPlayers(grid))
            continue;
        const PlayerS& players = PlayerModule::PlayerTable(t);
        std::vector<int> columns;
        // The index is checked against the table's column count before colInfo is asked, because
        // the loop runs over the grid's columns.
        for (int c = 0; c < grid.Cols(); ++c)
            if (!grid.ColHidden(c) || (c < players.cols() && players.colInfo(c).fieldName() == u"Drafted"))
                columns.push_back(c);
        xlsx::Worksheet& sheet = book.Add();
        // Grid indexes start at 0 and sheet indexes at 1: header row 0 goes to sheet row 1, and
        // the third kept column goes to sheet column 3 whatever its place in the grid.
        for (int r = 0; r < grid.Rows(); ++r)
            for (size_t k = 0; k < columns.size(); ++k)
                GuiUtility::GridCellToSheet(grid, r, columns[k], sheet, r + 1, int(k) + 1);
        book.Rename(sheet, Converters::PositionFromPlayerType(t));
    }
    // The new workbook's own sheet goes once the lists have theirs.
    for (xlsx::Worksheet* sheet : unnamed)
        if (book.Count() > 1)
            book.Delete(*sheet);
    const auto& buttons = window.ListButtonStates();
    const QString second = buttons.size() > 1 ? buttons[1].button.caption : QString();
    book.Activate(book.Exists(second) ? book.Item(second) : book.Item(1));
}

}  // namespace ListsWorkbook
