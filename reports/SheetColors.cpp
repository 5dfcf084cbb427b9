/*
 * Colours the heading rows, bar columns and percentile cells of a cheat sheet, and reads cell
 * texts as numbers or Booleans. Tier relies on TierColor, which reads its text through Number.
 */
#include "reports/SheetColors.h"

#include "gridui/PercentileColors.h"
#include "platform/grid/GridModel.h"
#include "valuation/Calculations.h"

#include <cmath>
#include <limits>

namespace SheetColors {

namespace {

rt::Variant color(grid::OleColor value)
{
    return rt::Variant(int32_t(value));
}

}  // namespace

void Heading(grid::GridModel& fg, int row, int firstCol, int lastCol)
{
    fg.SetCell(grid::CellSetting::BackColor, row, firstCol, row, lastCol, color(navy));
    fg.SetCell(grid::CellSetting::ForeColor, row, firstCol, row, lastCol, color(grid::colorWhite));
}

void Bar(grid::GridModel& fg, int col)
{
    // With the heading row alone the range would run from row 1 back to row 0, so nothing is
    // coloured.
    if (fg.Rows() > 1)
        fg.SetCell(grid::CellSetting::BackColor, 1, col, fg.Rows() - 1, col, color(blue));
}

grid::OleColor TierColor(const QString& percentile)
{
    const double p = Number(percentile);
    return GuiUtility::TierColor(Calculations::PercentileTier(std::isfinite(p) ? p : -1));
}

void Tier(grid::GridModel& fg, int row, int firstCol, int lastCol, const QString& percentile)
{
    fg.SetCell(grid::CellSetting::BackColor, row, firstCol, row, lastCol, color(TierColor(percentile)));
}

double Number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // " 87.5 " gives 87.5, while an empty text gives minus infinity, which is below every finite
    // number.
    return ok ? value : -std::numeric_limits<double>::infinity();
}

bool IsTrue(const QString& text)
{
    // "TRUE" and "-1" count as true; "1" and " -1" do not.
    return text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("-1");
}

}  // namespace SheetColors
