#include "gridui/PercentileColors.h"

#include "platform/grid/GridModel.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "valuation/Calculations.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>


namespace GuiUtility {

namespace {

// Tiers 1 to 5; tier 6 and anything else is white.
constexpr std::array<grid::OleColor, 5> tierColors = {26367, 39423, 52479, 65535, 10092543};

// Percentile cells hold plain numbers; the runtime's wider number rules are the fallback.
bool readNumber(const QString& text, double& number)
{
    char digits[32];
    const qsizetype length = text.size();
    if (length > 0 && length < qsizetype(sizeof digits)) {
        for (qsizetype i = 0; i < length; ++i)
            digits[i] = char(text[i].unicode() < 128 ? text[i].unicode() : 0);
        const auto [end, error] = std::from_chars(digits, digits + length, number);
        if (error == std::errc() && end == digits + length)
            return true;
    }
    if (!rt::IsNumeric(rt::Variant(text)))
        return false;
    number = rt::CDbl(rt::Variant(text));
    return true;
}

void setRowBack(grid::GridModel& grid, int row, int firstCol, grid::OleColor color)
{
    if (firstCol <= grid.Cols() - 1)
        grid.SetCell(grid::CellSetting::BackColor, row, firstCol, row, grid.Cols() - 1, rt::Variant(int32_t(color)));
}

}  // namespace

grid::OleColor TierColor(int16_t tier)
{
    if (tier < 1 || tier > int16_t(tierColors.size()))
        return grid::colorWhite;
    return tierColors[size_t(tier - 1)];
}

grid::OleColor PercentileColor(const rt::Variant& value)
{
    if (!rt::IsNumeric(value))
        return grid::colorWhite;
    return TierColor(Calculations::PercentileTier(rt::CDbl(value)));
}

void ColorGridRows(grid::GridModel& grid, int16_t groupSize, int32_t firstRow, int32_t firstCol,
                   grid::OleColor stripeColor)
{
    grid::RedrawScope redrawOff(grid);
    const int percentileCol = grid.ColIndex(QStringLiteral("Percentile"));
    int32_t stripeCount = 0;
    for (int row = grid.NextShownRow(std::max(firstRow, 0)); row >= 0; row = grid.NextShownRow(row + 1)) {
        try {
            if (gColorProjections) {
                if (percentileCol < 0)
                    continue;  // without the column the rows keep their colours
                double percentile = 0;
                const bool numeric = readNumber(grid.TextMatrix(row, percentileCol), percentile);
                setRowBack(grid, row, grid.FixedCols(),
                           numeric ? TierColor(Calculations::PercentileTier(percentile)) : grid::colorWhite);
            } else {
                // A group size of 0 or 1 puts every row in the stripe colour.
                const bool stripe = groupSize == 0 || double(groupSize) / 2 > double(stripeCount % groupSize);
                ++stripeCount;
                setRowBack(grid, row, firstCol, stripe ? stripeColor : grid::colorWhite);
            }
        } catch (const std::exception&) {
            // One row that cannot be coloured leaves the others to be coloured.
        }
    }
}

}  // namespace GuiUtility
