/*
 * Lays out the baseball cheat sheet in one grid, five columns to a position group: bar, rank,
 * name, team and value. Build sizes the grid and fills the blocks, whose return values place
 * further titles in the same group. The league's display option, read again for each block, picks
 * the column that is sorted and shown. The overall list comes last, because it fits itself to the
 * row count and column widths the blocks leave behind.
 */
#include "reports/BBCheatsheetBuilder.h"

#include "common/ProgramOptions.h"
#include "common/ProgressService.h"
#include "league/DraftMoney.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "reports/SheetColors.h"

#include <algorithm>

namespace BBCheatsheetBuilder {

namespace {

constexpr grid::Twips stripeWidth = 25;
const QString adpOption = QStringLiteral("ADP - (Not our Ranking!)");

// Column positions are looked up once, so the row loops can index directly. Hitters and pitchers
// are separate tables, and each needs its own Columns.
struct Columns {
    int32_t value, pos, player, team, frozen, drafted, percentile, adp, vam;
    Columns(const PlayerS& players, const ValueOption& option)
        : value(players.ColIndex(option.columnKey)), pos(players.ColIndex(QStringLiteral("POS"))),
          player(players.ColIndex(QStringLiteral("PLAYER"))), team(players.ColIndex(QStringLiteral("TM"))),
          frozen(players.ColIndex(QStringLiteral("Frozen"))), drafted(players.ColIndex(QStringLiteral("Drafted"))),
          percentile(players.ColIndex(QStringLiteral("Percentile"))), adp(players.ColIndex(QStringLiteral("ADP"))),
          vam(players.ColIndex(QStringLiteral("VAM")))
    {
    }
};

ValueOption leagueOption()
{
    return ValueOptionFor(rt::CStr(League().val(QStringLiteral("cheatsheetDisplayOption"))));
}

bool frozen(const PlayerS& players, int32_t record, const Columns& cols)
{
    return SheetColors::IsTrue(players.GetRawData(record, cols.frozen));
}

// The overall list leaves out players whose Drafted cell holds a number; the blocks any text.
bool draftedByNumber(const PlayerS& players, int32_t record, const Columns& cols)
{
    // An empty cell or plain text leaves ok false; a cell such as "12" sets it.
    bool ok = false;
    players.GetRawData(record, cols.drafted).trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

// Turns the setting's text into the column to sort and show, its heading, and separate formats for
// the blocks and the overall list. Choosing ADP sorts upwards, since a lower average pick means an
// earlier one, and drops the suffix after the name because the value column already shows it.
ValueOption ValueOptionFor(const QString& displayOption)
{
    const QString dollar = ReportsDollarFormat();
    const QString twoPlaces = QStringLiteral("0.00");
    if (displayOption == QStringLiteral("Expected Auction Value"))
        return {QStringLiteral("EAV$"), QStringLiteral("EAV$"), dollar, twoPlaces, false, true};
    if (displayOption == QStringLiteral("Adjusted Inflation Value"))
        return {QStringLiteral("INF$"), QStringLiteral("INF$"), dollar, dollar, false, true};
    if (displayOption == QStringLiteral("Fantasy Points"))
        return {QStringLiteral("effFP"), QStringLiteral("FP"), QStringLiteral("#"), QStringLiteral("#"), false, true};
    if (displayOption == QStringLiteral("Roto Scoring Value"))
        return {QStringLiteral("Simple"), QStringLiteral("Roto"), QStringLiteral("#"), QStringLiteral("#"), false, true};
    if (displayOption == adpOption)
        return {QStringLiteral("ADP"), QStringLiteral("ADP"), twoPlaces, twoPlaces, true, false};
    return {QStringLiteral("ADP"), QStringLiteral("ADP"), twoPlaces, twoPlaces, false, true};
}

QString ReportsDollarFormat()
{
    return DraftModule::GetDollarFormat(QStringLiteral("#"), QStringLiteral("reportsDollarPlaces"));
}

// Writes one position's available players below a title at firstRow. With firstRow 0 and 12
// players listed, the title is in row 0, the players fill rows 1 to 12, and 13 comes back as the
// next free row. A position with nobody to list still gets its title and returns firstRow + 1.
int16_t FillPositionBlock(grid::GridModel& fg, PlayerS& players, int group, const QString& positionCode,
                          const QString& title, int firstRow)
{
    const int e = 5 * group;
    const ValueOption option = leagueOption();
    const Columns cols(players, option);
    const IndexVector sorted = players.SortByFieldByGroup(cols.value, cols.pos, positionCode, option.ascending);
    // Sized for every sorted record before any is skipped, so the writes below fit. It only grows
    // the grid, as a taller group may already be filled.
    if (fg.Rows() < firstRow + 1 + int(sorted.size()))
        fg.SetRows(firstRow + 1 + int(sorted.size()));
    if (fg.Cols() < e + 5)
        fg.SetCols(e + 5);
    // Format and heading belong to the whole column, so stacked blocks share them and the heading
    // stays in row 0 even when this title is further down.
    fg.SetColFormat(e + 4, option.blockFormat);
    fg.SetTextMatrix(0, e + 4, option.heading);
    fg.SetMergeCol(e, true);

    int listed = 0;
    for (int32_t record : sorted) {
        const QString name = players.GetRawData(record, cols.player);
        if (name.contains(QStringLiteral("Dummy")) || !players.GetRawData(record, cols.drafted).isEmpty() ||
            frozen(players, record, cols))
            continue;
        // The row uses the count before the increment and the rank the count after it, so skipped
        // players leave neither a blank row nor a gap in the numbers.
        const int r = firstRow + 1 + listed++;
        fg.SetTextMatrix(r, e, QString());
        fg.SetTextMatrix(r, e + 1, QString::number(listed));
        fg.SetTextMatrix(r, e + 2,
                         option.adpSuffix ? name + QStringLiteral("  (") + players.GetRawData(record, cols.adp) + u')'
                                          : name);
        fg.SetTextMatrix(r, e + 3, players.GetRawData(record, cols.team));
        fg.SetTextMatrix(r, e + 4, players.GetRawData(record, cols.value));
        if (gColorCheatSheets)
            SheetColors::Tier(fg, r, e, e + 4, players.GetRawData(record, cols.percentile));
    }
    // Measured before this block's title is written, so that title does not add to the widths.
    fg.AutoSize(e + 1, e + 4);

    fg.SetMergeRow(firstRow, true);
    for (int c = e + 1; c <= e + 3; ++c)
        fg.SetTextMatrix(firstRow, c, title);
    SheetColors::Heading(fg, firstRow, e, e + 4);

    fg.SetColWidth(0, stripeWidth);
    SheetColors::Bar(fg, 0);
    // Each call redoes the bars up to its own right edge, since rows may have been added. The
    // single space gives a bar the same text in every row, so it can merge downwards. Group 0's
    // widths are copied to the groups on the right to keep them alike; with group 4 this also
    // presets columns 26 to 29 of the overall list.
    for (int s = 5; s <= e + 5; s += 5) {
        SheetColors::Bar(fg, s);
        for (int r = 0; r < fg.Rows(); ++r)
            fg.SetTextMatrix(r, s, QStringLiteral(" "));
        fg.SetMergeCol(s, true);
        fg.SetColWidth(s, fg.ColWidth(0));
        if (s + 4 < fg.Cols()) {
            fg.SetColWidth(s + 1, fg.ColWidth(1));
            fg.SetColWidth(s + 2, fg.ColWidth(2) + 25);
            fg.SetColWidth(s + 3, fg.ColWidth(3) - 5);
            fg.SetColWidth(s + 4, fg.ColWidth(4));
        }
    }
    return int16_t(firstRow + listed + 1);
}

// Merges the two tables, each sorted by VAM from high to low, into one ranking from row 1 down. It
// adds no rows and copies widths from its left, so the position blocks must be filled first.
void FillOverallBlock(grid::GridModel& fg, PlayerS& hitters, PlayerS& pitchers, int c)
{
    const ValueOption option = leagueOption();
    const Columns hitterCols(hitters, option), pitcherCols(pitchers, option);
    const IndexVector hitterOrder = hitters.SortByField(hitterCols.vam, false);
    const IndexVector pitcherOrder = pitchers.SortByField(pitcherCols.vam, false);

    for (int col = c; col <= c + 3; ++col)
        fg.SetTextMatrix(0, col, QStringLiteral("Overall Draft Rank"));
    fg.SetTextMatrix(0, c + 4, QStringLiteral("VAM"));
    SheetColors::Heading(fg, 0, c, c + 5);
    fg.SetColWidth(c, fg.ColWidth(c - 5));
    fg.SetColWidth(c + 4, fg.ColWidth(c + 3));
    fg.SetColFormat(c + 3, option.overallFormat);
    fg.SetColFormat(c + 4, QStringLiteral("#.#"));
    fg.SetColHidden(c + 5, true);

    int row = 1;
    size_t h = 0, p = 0;
    const auto skipped = [](const PlayerS& players, int32_t record, const Columns& cols) {
        return frozen(players, record, cols) || draftedByNumber(players, record, cols);
    };
    // Since row starts at 1 and moves on after each write, it doubles as the rank.
    const auto write = [&](const PlayerS& players, int32_t record, const Columns& cols) {
        fg.SetTextMatrix(row, c, QString::number(row));
        fg.SetTextMatrix(row, c + 1, players.GetRawData(record, cols.player));
        fg.SetTextMatrix(row, c + 2, players.GetRawData(record, cols.pos));
        fg.SetTextMatrix(row, c + 3, players.GetRawData(record, cols.value));
        fg.SetTextMatrix(row, c + 4, players.GetRawData(record, cols.vam));
        fg.SetTextMatrix(row, c + 5, players.GetRawData(record, cols.percentile));
        if (gColorCheatSheets)
            SheetColors::Tier(fg, row, c, c + 5, players.GetRawData(record, cols.percentile));
        ++row;
    };
    // Each pass drops one unavailable player or writes the better of the two heads; on equal VAM
    // the pitcher goes first. With hitters at 30 and 18 and one pitcher at 25, rows 1 and 2 get 30
    // and 25, the pitchers run out, and the next loop adds 18.
    while (row < fg.Rows() && h < hitterOrder.size() && p < pitcherOrder.size()) {
        if (skipped(hitters, hitterOrder[h], hitterCols)) {
            ++h;
        } else if (skipped(pitchers, pitcherOrder[p], pitcherCols)) {
            ++p;
        } else if (SheetColors::Number(pitchers.GetRawData(pitcherOrder[p], pitcherCols.vam)) >=
                   SheetColors::Number(hitters.GetRawData(hitterOrder[h], hitterCols.vam))) {
            write(pitchers, pitcherOrder[p++], pitcherCols);
        } else {
            write(hitters, hitterOrder[h++], hitterCols);
        }
    }
    // If one table ran out, only the other has players left to write; if the rows ran out, neither
    // loop runs.
    for (; row < fg.Rows() - 1 && h < hitterOrder.size(); ++h)
        if (!skipped(hitters, hitterOrder[h], hitterCols))
            write(hitters, hitterOrder[h], hitterCols);
    for (; row < fg.Rows() - 1 && p < pitcherOrder.size(); ++p)
        if (!skipped(pitchers, pitcherOrder[p], pitcherCols))
            write(pitchers, pitcherOrder[p], pitcherCols);
}

void Build(grid::GridModel& fg)
{
    // Both tables are dereferenced here, so they must be loaded before the build starts.
    PlayerS& hitters = *gPlayerTables[0];
    PlayerS& pitchers = *gPlayerTables[1];
    fg.SetMergeCells(grid::MergeMode::RestrictRows);
    fg.SetFixedRows(0);
    fg.SetFixedCols(0);
    fg.SetCols(sheetCols);
    fg.SetRows(91);
    SheetColors::Heading(fg, 0, 0, sheetCols - 1);
    SheetColors::Bar(fg, 0);
    for (int c = 0; c < sheetCols; ++c)
        fg.SetMergeCol(c, true);

    // The bar rises a tenth after each block and two after the pitchers, full after the last.
    const auto advance = [](double step) { Progress().Value(std::min(1.0, Progress().GetValue() + step)); };
    // Catchers, first and second basemen share group 0, so each call needs the end row of the one
    // before.
    const int catcherEnd = FillPositionBlock(fg, hitters, 0, QStringLiteral("C"), QStringLiteral("Catcher"), 0);
    advance(0.1);
    const int firstEnd = FillPositionBlock(fg, hitters, 0, QStringLiteral("1B"), QStringLiteral("1st Basemen"), catcherEnd);
    advance(0.1);
    FillPositionBlock(fg, hitters, 0, QStringLiteral("2B"), QStringLiteral("2nd Basemen"), firstEnd);
    advance(0.1);
    const int shortEnd = FillPositionBlock(fg, hitters, 1, QStringLiteral("SS"), QStringLiteral("Shortstop"), 0);
    advance(0.1);
    // The title goes below the shortstops but no higher than the first basemen's title in group 0:
    // ends of 10 and 13 give row 13.
    FillPositionBlock(fg, hitters, 1, QStringLiteral("3B"), QStringLiteral("3rd Basemen"), std::max(shortEnd, catcherEnd));
    advance(0.1);
    const int outEnd = FillPositionBlock(fg, hitters, 2, QStringLiteral("OF"), QStringLiteral("Outfielders"), 0);
    advance(0.1);
    FillPositionBlock(fg, hitters, 2, QStringLiteral("DH"), QStringLiteral("Designated Hitters"), outEnd);
    advance(0.1);
    FillPositionBlock(fg, pitchers, 3, QStringLiteral("P"), QStringLiteral("Pitchers"), 0);
    advance(0.2);
    FillPositionBlock(fg, pitchers, 4, QStringLiteral("RP"), QStringLiteral("Relief Pitchers"), 0);
    advance(0.1);
    // Column 25 is the last bar, so the list takes columns 26 to 31, the final one being hidden.
    FillOverallBlock(fg, hitters, pitchers, 26);
}

}  // namespace BBCheatsheetBuilder
