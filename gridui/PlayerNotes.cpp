/*
 * Gathers a player's notes and shows them as a grid's balloon. The id is resolved to a table and a
 * record, the cells are read by column name, and the parts are wrapped and joined. The balloon
 * function takes the id from the grid row and sets the balloon whatever it finds, so an empty text
 * replaces the notes of the row before.
 */
#include "gridui/PlayerNotes.h"

#include "gridui/BalloonTooltips.h"
#include "gridui/HtmlText.h"
#include "league/Converters.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

namespace GuiHelper {

namespace {

constexpr int16_t wrapWidth = 70;

QString cell(const PlayerS& table, int32_t record, const QString& column)
{
    // A table without the column gives empty text, so a caller may ask for columns that only some
    // tables have.
    const int32_t col = table.ColIndex(column);
    return col >= 0 ? table.TextMatrixRawRow(record, col) : QString();
}

}  // namespace

QString PlayerNotesText(int32_t playerId, bool plainText)
{
    if (playerId <= 0)
        return {};
    int32_t playerType = -1;
    QString position;
    // Like playerType, this starts at -1, which the check after the lookup reads as not found.
    int32_t record = -1;
    PlayerModule::GetPlayerLocation(playerId, playerType, position, record);
    // Called on every pointer move over a grid: a player no table holds simply has no notes.
    if (playerType < 0 || record < 0)
        return {};
    const PlayerS& table = PlayerModule::PlayerTable(playerType);

    QString separator = QStringLiteral("\r\n") + QString(45, '-') + QStringLiteral("\r\n");
    QString notes = cell(table, record, QStringLiteral("Notes"));
    if (plainText) {
        notes = HtmlConverter().PlainText(notes);
    } else {
        notes = QStringLiteral("<font face='Verdana' size='2'>") + notes + QStringLiteral("</font>");
        separator = QStringLiteral("<br>") + separator + QStringLiteral("<br>");
    }
    QString first, second;
    // The column's presence decides, not its content: an empty "My Notes" cell does not fall back
    // to the numbered columns.
    if (table.ColIndex(QStringLiteral("My Notes")) >= 0) {
        first = cell(table, record, QStringLiteral("My Notes"));
    } else {
        first = cell(table, record, QStringLiteral("Notes 1"));
        second = cell(table, record, QStringLiteral("Notes 2"));
    }

    QString result;
    if (!notes.isEmpty() && notes != QStringLiteral("0"))
        result = Converters::WrapText(notes, wrapWidth);
    for (const QString& more : {first, second}) {
        if (more.isEmpty())
            continue;
        // The separator goes only between two parts, so a missing first part leaves no leading
        // line of dashes.
        if (!result.isEmpty())
            result += separator;
        result += Converters::WrapText(more, wrapWidth);
    }
    return result;
}

void ShowPlayerNotesTooltip(ToolTips& tooltips, grid::GridModel& grid, QObject* gridControl, int32_t row)
{
    QString text;
    if (gShowTooltips && row > 0) {
        const int col = grid.ColIndex(QStringLiteral("playerId"));
        if (col >= 0 && row < grid.Rows())
            text = PlayerNotesText(rt::CLng(rt::Val(grid.TextMatrix(row, col))), true);
    }
    SetBalloonTooltip(tooltips, gridControl, text);
}

}  // namespace GuiHelper
