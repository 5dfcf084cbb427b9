/*
 * Decides which single flag a player's row shows and paints it on the grid. ChooseFlag walks a
 * fixed table of rules and returns the first that holds, or a blank flag; UpdatePlayerColor puts
 * its picture and colour on the name columns, then settles the "List" cell and the bold type.
 * Column numbers are looked up in the player table and used on the grid as they are, so both must
 * keep the same column order.
 */
#include "projections/PlayerFlags.h"

#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"
#include "players/FlagColors.h"
#include "players/PlayerS.h"

namespace PlayerFlags {

namespace {

struct Rule {
    const char* column;  // nullptr: the keeper rule
    const char* picture;
    grid::OleColor color;
};

// The order is the rank: a rookie who also has an injury risk shows imgInjury in its colour and
// nothing of the rookie flag.
constexpr Rule rules[] = {
    {nullptr, "imgKeeper", grid::colorBlack},
    {"injuryRisk", "imgInjury", gInjuryColor},
    {"rookie", "imgRookie", gRookieColor},
    {"avoid", "imgAvoid", gAvoidColor},
    {"higherThanConsensus", "imgUp", gHigherColor},
    {"lessThanConsensus", "imgDown", gLowerColor},
    {"wishList", "imgIdea", grid::colorBlack},
};

}  // namespace

// A picture added to the rules has to be added here too, as the window registers its pictures by
// this list.
const char* const pictureKeys[8] = {"imgKeeper", "imgInjury", "imgRookie", "imgAvoid",
                                    "imgUp",     "imgDown",   "imgIdea",   "imgBlank"};

Flag ChooseFlag(bool keeper, const PlayerS& table, int32_t record)
{
    for (const Rule& rule : rules) {
        bool holds = keeper;
        if (rule.column) {
            const int32_t column = table.ColIndex(QLatin1String(rule.column));
            // Just the value 1 counts; where the table lacks the column, the rule does not hold
            // and the next one is tried.
            holds = column >= 0 && table.NumberRawRow(record, column) == 1;
        }
        if (holds)
            return {QLatin1String(rule.picture), rule.color, false};
    }
    return {QStringLiteral("imgBlank"), grid::colorBlack, true};
}

void UpdatePlayerColor(grid::GridModel& grid, PlayerS& table, int32_t playerId, int row, bool& keyColsBold)
{
    const int32_t record = table.PlayerIdToRow(playerId);
    // Row 0 is the header, so player rows start at 1. A row out of range raises the same error as
    // an unknown player, before a cell is touched.
    if (record < 0 || row < 1 || row >= grid.Rows())
        rt::Raise(rt::errSubscript, QStringLiteral("Error in LocatePlayerRow: ") + QString::number(playerId));
    const int32_t overridesCol = table.ColIndex(QStringLiteral("UserOverrides"));
    const bool userEdit = overridesCol >= 0 && grid.TextMatrix(row, overridesCol) != QLatin1String("0");
    const Flag flag = ChooseFlag(League().isKeeper(playerId), table, record);

    const int32_t listCol = table.ColIndex(QStringLiteral("List"));
    for (const char* name : {"PLAYER", "Player Name"}) {
        const int32_t column = table.ColIndex(QLatin1String(name));
        if (column < 0)
            continue;
        grid.SetCell(grid::CellSetting::ForeColor, row, column, int32_t(flag.nameColor));
        grid.SetCell(grid::CellSetting::Picture, row, column, flag.picture);
        grid.SetCell(grid::CellSetting::PictureAlignment, row, column, int(grid::alignLeftCenter));
    }
    if (listCol >= 0) {
        // Under no flag the cell also takes the background of its left neighbour; under a flag its
        // text and background stay as they are.
        if (flag.blank) {
            grid.SetTextMatrix(row, listCol, QString());
            if (listCol > 0)
                grid.SetCell(grid::CellSetting::BackColor, row, listCol,
                             grid.Cell(grid::CellSetting::BackColor, row, listCol - 1));
        }
        grid.SetCell(grid::CellSetting::PictureAlignment, row, listCol, int(grid::alignCenterCenter));
    }

    const int32_t rkCol = table.ColIndex(QStringLiteral("RK"));
    const int32_t tmCol = table.ColIndex(QStringLiteral("TM"));
    const int lastCol = grid.Cols() - 1;
    // Sets the bold type either way, so a row loses it again once its marker is back at "0".
    if (tmCol >= 0 && tmCol < lastCol)
        grid.SetCell(grid::CellSetting::FontBold, row, tmCol + 1, row, lastCol, userEdit);
    // One call covers every player row, so it is needed once per list. The smaller index goes
    // first because either column may stand to the left.
    if (!keyColsBold && rkCol >= 0 && tmCol >= 0 && grid.Rows() > 1) {
        grid.SetCell(grid::CellSetting::FontBold, 1, std::min(rkCol, tmCol), grid.Rows() - 1, std::max(rkCol, tmCol),
                     true);
        keyColsBold = true;
    }
    grid.SetIsSelected(row, false);
}

}  // namespace PlayerFlags
