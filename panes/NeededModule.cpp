/*
 * Builds, colours and fills a grid that sets the players drafted at each position against the
 * starters the league requires. LoadCounts makes one row per position and stores the position code
 * as row data, FormatCounts paints what is there, and UpdateCounts looks up the league's figures
 * by that code. LoadCounts must therefore run first; UpdateCounts can then be repeated after picks
 * without rebuilding the rows.
 */
#include "panes/NeededModule.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"

#include <algorithm>
#include <array>

namespace NeededModule {

namespace {

struct PositionLabel {
    const char* code;
    const char* label;
};
// Codes that show a different caption in the first column; a code not listed here is shown as it
// is.
constexpr std::array<PositionLabel, 6> labels{{
    {"UF", "Flex 1"}, {"UF2", "Flex 2"}, {"UF3", "Flex 3"}, {"D", "Team D"}, {"U", "Utility"}, {"UP", "Util Pitcher"},
}};

constexpr grid::OleColor headerBack = grid::Rgb(0, 128, 128);
constexpr grid::OleColor headerText = grid::Rgb(255, 255, 153);
constexpr grid::OleColor labelBack = grid::Rgb(255, 153, 0);
constexpr grid::OleColor paleYellow = grid::Rgb(255, 255, 153);
constexpr grid::OleColor paleOrange = grid::Rgb(255, 204, 153);

// A missing or non-numeric league value counts as 0, so the arithmetic in UpdateCounts needs no
// checks of its own.
double number(const rt::Variant& value) { return rt::IsNumeric(value) ? rt::CDbl(value) : 0; }

// Half to even, as the league's whole numbers are made.
QString wholeAtLeast0(double value) { return QString::number(std::max(0.0, rt::RoundHalfEven(value))); }

}  // namespace

void LoadCounts(grid::GridModel& grid)
{
    grid::RedrawScope off(grid);
    // Back to the heading alone, so loading again replaces the positions.
    grid.SetRows(1);
    grid.SetCols(4);
    grid.SetFixedCols(0);
    grid.SetFixedRows(1);
    grid.Options().ScrollBars = 2;
    // Positions whose maxAllowed is 0 are left out, and sortKey decides the row order.
    const rt::Collection positions = GenericDb::QueryCollection(
        gLeagueDb, QStringLiteral("select positionName from ") + Edition::SportCode() +
                       QStringLiteral("PositionParameters where maxAllowed<>0 order by sortKey"));
    for (const rt::Collection::Entry& entry : positions) {
        const QString code = rt::CStr(entry.item);
        if (DraftModule::IsReserveSlot(code))
            continue;
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        grid.SetTextMatrix(row, 0, code);
        // The code is kept apart from the visible text because the caption may replace it: the row
        // of "UF" reads "Flex 1", yet its counts are looked up under "UF".
        grid.SetRowData(row, rt::Variant(code));
        for (const PositionLabel& label : labels)
            if (code == QLatin1String(label.code))
                grid.SetTextMatrix(row, 0, QLatin1String(label.label));
    }
    const std::array<const char*, 4> headers{"POS", "Drafted", "Needed", "My Needs"};
    for (int col = 0; col < 4; ++col)
        grid.SetTextMatrix(0, col, QLatin1String(headers[size_t(col)]));
    grid.Options().AutoResize = true;
    grid.AutoSize(0, 3);
}

void FormatCounts(grid::GridModel& grid)
{
    grid::RedrawScope off(grid);
    const int last = grid.Rows() - 1;
    grid.SetCell(grid::CellSetting::FontBold, 0, 0, last, 0, rt::Variant(true));
    grid.SetCell(grid::CellSetting::FontBold, 0, 0, 0, 3, rt::Variant(true));
    grid.SetCell(grid::CellSetting::BackColor, 0, 0, 0, 3, rt::Variant(int32_t(headerBack)));
    grid.SetCell(grid::CellSetting::ForeColor, 0, 0, 0, 3, rt::Variant(int32_t(headerText)));
    // With no positions last is 0, and a range from row 1 to row 0 would not be valid.
    if (last >= 1) {
        grid.SetCell(grid::CellSetting::BackColor, 1, 0, last, 0, rt::Variant(int32_t(labelBack)));
        grid.SetCell(grid::CellSetting::BackColor, 1, 1, last, 1, rt::Variant(int32_t(paleYellow)));
        grid.SetCell(grid::CellSetting::BackColor, 1, 2, last, 2, rt::Variant(int32_t(paleOrange)));
        grid.SetCell(grid::CellSetting::BackColor, 1, 3, last, 3, rt::Variant(int32_t(paleYellow)));
    }
    grid.Options().BorderStyle = 0;
    grid.SetFixedCols(1);
    grid.AutoSize(0, 3);
}

void UpdateCounts(grid::GridModel& grid)
{
    grid::RedrawScope off(grid);
    LeagueInfo& league = League();
    const double teams = number(league.val(QStringLiteral("NumberTeams")));
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString code = rt::CStr(grid.RowData(row));
        const double starters = number(league.val(code));
        const double drafted = league.DraftedAtPosCounts(code);
        grid.SetTextMatrix(row, 1, QString::number(drafted));
        // League-wide need: with 12 teams and 2 starters each, 20 drafted leaves 24 - 20 = 4, and
        // 30 drafted gives -6, shown as 0.
        grid.SetTextMatrix(row, 2, wholeAtLeast0(teams * starters - drafted));
        // The same for the user's own team, without the team count: 2 starters and 3 drafted also
        // shows 0.
        grid.SetTextMatrix(row, 3, wholeAtLeast0(starters - league.MyDraftedAtPosCounts(code)));
    }
}

}  // namespace NeededModule
