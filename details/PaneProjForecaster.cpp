/*
 * Fills and lays out the baseball forecaster grid for one selected player. A selection passes the
 * checks in ChangePlayerSelected and goes to FillForecastGrid, which sets up the grid, writes the
 * headings, copies the indicators out of the player table by column name and colours them by
 * limits. The layout step then derives the column widths from the pane's size, and also runs alone
 * when the size changes. The player type kept from the last fill decides which tooltips the hover
 * object shows.
 */
#include "details/PaneProjForecaster.h"

#include "common/Edition.h"
#include "details/ForecasterExplanations.h"
#include "gridui/NumberFormats.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Two blocks of three rows: name, sub-heading and values. The values are therefore in rows 2 and
// 5, and the code below addresses these rows by number.
constexpr int rows = 6;
constexpr int columns = 12;
constexpr grid::Twips minColWidth = 700;
constexpr grid::Twips heightMargin = 920;
constexpr grid::OleColor headingBack = grid::Rgb(153, 204, 255);
const QString headingFont = QStringLiteral("Verdana");
constexpr double headingFontSize = 8.25;
const QString dataFont = QStringLiteral("Comic Sans MS");
constexpr double dataFontSize = 12;
// Comes to 6 points; a splits cell holds two numbers and a slash in a single column.
constexpr double splitsFontSize = dataFontSize - 6;

// A heading cell: "S" stands for the season, "L" for the one before, each followed by the rest.
struct Heading {
    int row, col;
    const char* text;
};

// Batters; the pitchers' texts overwrite some of them.
const Heading batterHeadings[] = {
    {0, 0, "Consistency Factor"}, {0, 1, "Consistency Factor"},
    {0, 2, "2nd Half Production +/-"}, {0, 3, "2nd Half Production +/-"},
    {0, 4, "GB/FB Splits"}, {0, 5, "GB/FB Splits"},
    {0, 6, "Right/Left Slug%"}, {0, 7, "Right/Left Slug%"},
    {0, 8, "Dominance (SLUG%)"}, {0, 9, "Dominance (SLUG%)"},
    {0, 10, "Discipline (BB/K)"}, {0, 11, "Discipline (BB/K)"},
    {1, 0, "L"}, {1, 1, "-3 Yr"}, {1, 2, "L"}, {1, 3, "L"}, {1, 4, "L   "}, {1, 5, "-3 Yr"},
    {1, 6, "L   "}, {1, 7, "-3 Yr "}, {1, 8, "L"}, {1, 9, "-3 Yr"}, {1, 10, "L"}, {1, 11, "-3 Yr"},
    {3, 0, "S Support"}, {3, 1, "S Support"}, {3, 2, "-Fantasy Indicator"}, {3, 3, "-Fantasy Indicator"},
    {3, 4, "-Injury/PT Factor"}, {3, 5, "-Injury/PT Factor"}, {3, 6, "-PlayTime/"}, {3, 7, "-PlayTime/"},
    {3, 8, "S Projection"}, {3, 9, "S Projection"}, {3, 10, "S Forecast"}, {3, 11, "S Forecast"},
    {4, 0, "-BallPark"}, {4, 1, "-Team"}, {4, 2, "L"}, {4, 3, "-3 Yr"}, {4, 4, "L"}, {4, 5, "-3 Yr"},
    {4, 6, "-Lineup"}, {4, 7, "-Lineup"}, {4, 8, "-Forecast"}, {4, 9, "-Forecast"}, {4, 10, "-Risk"},
    {4, 11, "-Risk"},
};
// Lists only the cells that differ from the batters' headings; the rest, such as the second half
// production, stay as written.
const Heading pitcherHeadings[] = {
    {0, 0, "Quality Starts"}, {0, 1, "Quality Starts"},
    {0, 6, "Right/Left Slug% vs"}, {0, 7, "Right/Left Slug% vs"},
    {0, 8, "Dominance (K/I)"}, {0, 9, "Dominance (K/I)"},
    {0, 10, "Discipline (WHIP)"}, {0, 11, "Discipline (WHIP)"},
    {1, 6, "L"}, {1, 7, "-2 Yr"}, {1, 8, "L"}, {1, 9, "-3 Yr"}, {1, 10, "L"}, {1, 11, "-3 Yr"},
    {4, 6, "-Rotation"}, {4, 7, "-Rotation"},
};

QString headingText(const char* code)
{
    // A leading hyphen marks literal text and is dropped. It is required where the text itself
    // begins with S or L: "-Lineup" gives "Lineup", but without the hyphen the L would be replaced
    // by a year. With season 2010, "S Support" becomes "2010 Support" and "L" becomes "2009".
    const QString text = QString::fromUtf8(code);
    if (text.startsWith(u'-'))
        return text.mid(1);
    const int season = Edition::Season();
    if (text.startsWith(u'S'))
        return QString::number(season) + text.mid(1);
    if (text.startsWith(u'L'))
        return QString::number(season - 1) + text.mid(1);
    return text;
}

// A column the table does not have gives an empty text, which shows as a blank cell in the neutral
// colour and not as an error.
QString cellOf(const PlayerS& table, int32_t row, const char* key)
{
    const int32_t col = table.ColIndex(QLatin1String(key));
    return col >= 0 ? table.TextMatrix(row, col) : QString();
}

QString formatted(const QString& text, const QString& format)
{
    const std::optional<double> number = rt::ParseNumber(text.trimmed());
    return number ? rt::Format(*number, format) : text;
}

}  // namespace

// The lambda reads playerType_ when the pointer moves, so the tooltips follow the last fill. It
// captures this, so the pane must stay at its address while the hover object lives.
PaneProjForecaster::PaneProjForecaster()
    : hover_([this](int row, int col) { return ForecasterExplanations::For(playerType_, row, col); })
{
    fg_.SetRows(rows);
    fg_.SetCols(columns);
    fg_.SetFixedRows(0);
    fg_.SetFixedCols(0);
    fg_.Options().FontName = headingFont;
    fg_.Options().FontSize = headingFontSize;
}

std::optional<int16_t> PaneProjForecaster::WholeNumber(const QString& text)
{
    const std::optional<double> number = rt::ParseNumber(text.trimmed());
    if (!number)
        return std::nullopt;
    // The range is tested on the double, because converting a value that does not fit into 16 bits
    // would be undefined. 2.5 gives 2, 3.5 gives 4, and 40000 gives none.
    const double whole = rt::RoundHalfEven(*number);
    if (whole < std::numeric_limits<int16_t>::min() || whole > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(whole);
}

grid::OleColor PaneProjForecaster::PercentileColor(const QString& text)
{
    const std::optional<int16_t> n = WholeNumber(text);
    if (!n)
        return colorNeutral;
    if (*n <= 60)
        return colorBad;
    return *n > 80 ? colorGood : colorNeutral;
}

// The limit itself is still bad: with a limit of 100, 100 is red and 101 blue.
grid::OleColor PaneProjForecaster::GoodAboveColor(const QString& text, int limit)
{
    const std::optional<int16_t> n = WholeNumber(text);
    if (!n)
        return colorNeutral;
    return *n > limit ? colorGood : colorBad;
}

// Here the limit itself is good: with a limit of 5, 5 is blue and 6 red.
grid::OleColor PaneProjForecaster::BadAboveColor(const QString& text, int limit)
{
    const std::optional<int16_t> n = WholeNumber(text);
    if (!n)
        return colorNeutral;
    return *n > limit ? colorBad : colorGood;
}

// With ".000", 0.2754 and 0.31 give ".275/.310". A half that is no number is kept as it is, so two
// empty values leave just "/".
QString PaneProjForecaster::SplitText(const QString& numerator, const QString& denominator, const QString& format)
{
    return formatted(numerator, format) + u'/' + formatted(denominator, format);
}

// The match is exact and case-sensitive; anything else gives the blank picture, never null.
const char* PaneProjForecaster::TrendPicture(const QString& text)
{
    if (text == QLatin1String("up"))
        return upPicture;
    if (text == QLatin1String("down"))
        return downPicture;
    return blankPicture;
}

// During the season, or for a type without a player table, the grid is left as it is. The type
// check also protects the table lookup in FillForecastGrid.
void PaneProjForecaster::ChangePlayerSelected(int16_t playerType, int32_t row)
{
    if (League().InSeason() > 0 || playerType < 0 || playerType >= int16_t(gPlayerTables.size()))
        return;
    FillForecastGrid(playerType, row);
}

// The batters' list covers all twelve columns of the four heading rows, so writing it first also
// removes pitchers' headings left by an earlier fill.
void PaneProjForecaster::writeHeadings(int16_t playerType)
{
    for (const Heading& h : batterHeadings)
        fg_.SetTextMatrix(h.row, h.col, headingText(h.text));
    if (playerType == 1)
        for (const Heading& h : pitcherHeadings)
            fg_.SetTextMatrix(h.row, h.col, headingText(h.text));
}

void PaneProjForecaster::FillForecastGrid(int16_t playerType, int32_t row)
{
    fg_.SetRows(rows);
    fg_.SetCols(columns);
    fg_.SetColWidthMin(minColWidth);
    // Set before the row is checked, so the tooltips match the headings even when no player values
    // follow.
    playerType_ = playerType;
    for (int r : {2, 5}) {
        fg_.SetCell(grid::CellSetting::FontName, r, 0, r, columns - 1, rt::Variant(dataFont));
        fg_.SetCell(grid::CellSetting::FontSize, r, 0, r, columns - 1, rt::Variant(dataFontSize));
    }
    writeHeadings(playerType);

    fg_.SetMergeCells(grid::MergeMode::Free);
    // Neighbouring cells with equal text are merged, which is why the headings repeat their text
    // in both columns of a pair.
    for (int c = 4; c < columns; ++c)
        fg_.SetMergeCol(c, true);
    for (int r = 0; r < rows; ++r)
        fg_.SetMergeRow(r, true);
    // Row 1 is the measure because its height is not changed here; taking a row that is enlarged
    // below would make the grid grow with each selection.
    const grid::Twips base = fg_.RowHeight(1);
    // Both blocks' name rows hold two lines: "Injury/PT Factor" wraps over its two narrow columns.
    for (int r : {0, 3})
        fg_.SetRowHeight(r, 2 * base);
    // One and a half times the base, halves to even: 255 gives 382.5 and so 382.
    for (int r : {2, 5})
        fg_.SetRowHeight(r, grid::Twips(rt::RoundHalfEven(1.5 * base)));
    for (int r : {0, 1, 3, 4}) {
        fg_.SetCell(grid::CellSetting::BackColor, r, 0, r, columns - 1, int32_t(headingBack));
        fg_.SetCell(grid::CellSetting::FontBold, r, 0, r, columns - 1, rt::Variant(true));
    }
    fg_.SetCell(grid::CellSetting::Alignment, 0, 0, rows - 1, columns - 1, int32_t(grid::alignCenterCenter));
    grid::GridOptions& o = fg_.Options();
    o.WordWrap = true;
    o.GridLines = 1;
    o.GridLinesFixed = 1;
    o.GridColor = grid::colorBlack;
    fg_.SetFixedRows(0);
    fg_.SetFixedCols(0);

    const PlayerS& table = PlayerModule::PlayerTable(playerType);
    // Player rows count from 1 up to and including table.rows(). For any other row only the
    // headings and formats are set.
    if (row < 1 || row > table.rows())
        return;
    auto value = [&](const char* key) { return cellOf(table, row, key); };

    SetPercentileCell(2, 0, value("consistencyFactor"));
    // The added space keeps this cell different from its neighbour when both values are equal, so
    // they are not merged into one. The colour is unaffected, since WholeNumber trims the text.
    SetPercentileCell(2, 1, value("consistencyFactor3Yr") + u' ');
    const QString secondHalf = value("secondHalfProduction");
    const std::optional<int16_t> n = WholeNumber(secondHalf);
    // The colour is taken from the plain number first, and only then is the text replaced by its
    // percent form, which need not parse as a number. With limit 0, 1 is blue and 0 is red.
    SetCellBlueAbove(2, 2, n ? QString::number(*n) : secondHalf, 0);
    if (n)
        SetCellText(2, 2, GuiHelper::FormatPercentNegativeInParens(int32_t(*n), QStringLiteral("0")));
    fg_.CopyCell(2, 2, 3);
    SetCellText(2, 4, SplitText(value("splitsNumerator"), value("splitsDenominator"), QStringLiteral(".00")) + u' ');
    SetCellText(2, 5, SplitText(value("splitsNumerator3y"), value("splitsDenominator3y"), QStringLiteral(".00")));
    SetCellText(2, 6, SplitText(value("slugNumerator"), value("slugDenominator"), QStringLiteral(".000")));
    SetCellText(2, 7, SplitText(value("slugNumerator3y"), value("slugDenominator3y"), QStringLiteral(".000")));
    // Has to follow the loop that gives the whole value row the larger data font, or that loop
    // would undo it.
    fg_.SetCell(grid::CellSetting::FontSize, 2, 4, 2, 7, rt::Variant(splitsFontSize));
    fg_.SetCell(grid::CellSetting::FontBold, 2, 4, 2, 7, rt::Variant(true));
    SetPercentileCell(2, 8, value("dominance"));
    setTrend(2, 9, value("dominanceArrow"));
    SetCellBlueAbove(2, 10, value("discipline"), 100);
    setTrend(2, 11, value("disciplineArrow"));

    SetPercentileCell(5, 0, value("supportBallPark") + u' ');
    SetCellBlueAbove(5, 1, value("supportTeam"), 100);
    // The spaces in this row keep all neighbours in columns 0 to 6 distinct: if every value were
    // 75, the cells would alternate between "75 ", "75" and " 75".
    SetPercentileCell(5, 2, u' ' + value("fantasyIndicator"));
    SetPercentileCell(5, 3, value("fantasyIndicator3Yr") + u' ');
    SetCellBlueAbove(5, 6, value("playTime"), 100);
    SetPercentileCell(5, 4, value("injuryFactor"));
    SetPercentileCell(5, 5, value("injuryFactor3Yr") + u' ');
    // A batter is blue up to place 6 in the lineup, a pitcher up to place 5 in the rotation.
    SetCellRedAbove(5, 7, value("playTimeRotation"), playerType != 0 ? 5 : 6);
    const QString forecast = value("projectionForecast");
    SetCellText(5, 8, forecast);
    SetCellText(5, 9, forecast);
    const QString risk = value("riskForecast");
    SetCellText(5, 10, risk);
    SetCellText(5, 11, risk);
    // Any text other than exactly "Increase" is red, an empty one included.
    const bool increase = fg_.TextMatrix(5, 8) == QLatin1String("Increase");
    fg_.SetCell(grid::CellSetting::ForeColor, 5, 8, int32_t(increase ? colorGood : colorBad));
    const QString riskShown = fg_.TextMatrix(5, 10);
    // Only these two grades are red; every other text, an empty one too, is blue.
    const bool risky = riskShown == QLatin1String("High") || riskShown == QLatin1String("Medium High");
    fg_.SetCell(grid::CellSetting::ForeColor, 5, 10, int32_t(risky ? colorBad : colorGood));
    layout();
}

void PaneProjForecaster::SetCellText(int row, int col, const QString& text)
{
    fg_.SetTextMatrix(row, col, text);
}

void PaneProjForecaster::SetPercentileCell(int row, int col, const QString& text)
{
    SetCellText(row, col, text);
    fg_.SetCell(grid::CellSetting::ForeColor, row, col, int32_t(PercentileColor(text)));
}

void PaneProjForecaster::SetCellBlueAbove(int row, int col, const QString& text, int limit)
{
    SetCellText(row, col, text);
    fg_.SetCell(grid::CellSetting::ForeColor, row, col, int32_t(GoodAboveColor(text, limit)));
}

void PaneProjForecaster::SetCellRedAbove(int row, int col, const QString& text, int limit)
{
    SetCellText(row, col, text);
    fg_.SetCell(grid::CellSetting::ForeColor, row, col, int32_t(BadAboveColor(text, limit)));
}

// The text is emptied so that only the picture shows, and a player without a trend gets the blank
// picture, which replaces the arrow of the player before.
void PaneProjForecaster::setTrend(int row, int col, const QString& text)
{
    SetCellText(row, col, QString());
    fg_.SetCell(grid::CellSetting::Picture, row, col, QString::fromLatin1(TrendPicture(text)));
    fg_.SetCell(grid::CellSetting::PictureAlignment, row, col, int32_t(grid::alignCenterCenter));
}

void PaneProjForecaster::SetSize(grid::Twips width, grid::Twips height)
{
    width_ = width;
    height_ = height;
    layout();
}

void PaneProjForecaster::Resize()
{
    layout();
}

void PaneProjForecaster::layout()
{
    // Until a positive width has been set, the rectangle keeps its initial size from the class, so
    // a fill before the first SetSize still has a width to divide.
    if (width_ > 0) {
        // The grid keeps its left margin inside the pane, so that no scroll bar is needed.
        gridRect_.width = std::max(0, width_ - gridRect_.left);
        gridRect_.height = std::max(0, height_ - heightMargin);
    }
    // The widths follow the grid's width as it is after the move.
    const double w = gridRect_.width, c = columns;
    // The two splits columns get 60 percent of an even share, and part of what they give up goes
    // to the other ten. At the initial width of 9570 an even share is 797.5, narrow is 478.5
    // rounded to 478, and wide is 38.24 + 797.5, rounded to 836.
    const double narrow = rt::RoundHalfEven(w / c - 0.4 * w / c);
    const double wide = rt::RoundHalfEven(0.8 * narrow / (c - 2) + w / c);
    for (int col = 0; col < columns; ++col)
        fg_.SetColWidth(col, grid::Twips(col == 4 || col == 5 ? narrow : wide));
}
