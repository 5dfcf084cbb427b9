/*
 * Lays out the football cheat sheet in groups of six columns: bar, rank, name, team, bye and
 * value, with the overall list in columns 25 to 29. Build fills the overall list first, since that
 * sets an exact row count, and then the position blocks, which only add rows. The condensed flag
 * and the league's use of defensive players decide where blocks start and end. A final step cuts
 * surplus rows and sizes the overall list again.
 */
#include "reports/FBCheatsheetBuilder.h"

#include "common/ProgramOptions.h"
#include "common/ProgressService.h"
#include "league/DraftMoney.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "reports/SheetColors.h"
#include "valuation/FBCalculations.h"

#include <algorithm>
#include <vector>

namespace FBCheatsheetBuilder {

namespace {

const QString adpOption = QStringLiteral("ADP - (Not our Ranking!)");
// Narrow, so that the bars, which all copy it, leave the page to the data.
constexpr grid::Twips barWidth = 60;

// Any text in Drafted rules a player out, not just a number.
bool available(const PlayerS& players, int32_t record, int32_t draftedCol, int32_t frozenCol)
{
    return players.GetRawData(record, draftedCol).isEmpty() && !SheetColors::IsTrue(players.GetRawData(record, frozenCol));
}

// Keeps the cell texts for display and the parsed VAM for sorting, so comparisons need not parse
// text.
struct OverallRow {
    QString player, team, position, vam, percentile;
    double vamValue = 0;
};

}  // namespace

// Any setting not matched here, including an empty one, falls back to fantasy points. ADP is the
// one choice sorted upwards, as a lower average pick means an earlier one.
ValueOption ValueOptionFor(const QString& displayOption)
{
    if (displayOption == QStringLiteral("Expected Auction Value"))
        return {QStringLiteral("EAV$"), QStringLiteral("EAV$"), CheatsheetDollarFormat(), false, false};
    if (displayOption == QStringLiteral("Adjusted Inflation Value"))
        return {QStringLiteral("INF$"), QStringLiteral("$"), CheatsheetDollarFormat(), false, false};
    if (displayOption == adpOption)
        return {QStringLiteral("ADP"), QStringLiteral("ADP"), QStringLiteral("0.00"), true, true};
    return {QStringLiteral("effFP"), QStringLiteral("Pts"), QStringLiteral("#"), false, false};
}

QString CheatsheetDollarFormat()
{
    return DraftModule::GetDollarFormat(QStringLiteral("#"), QStringLiteral("cheatsheetDollarPlaces"));
}

// Reads the position's records in value order until they run out or endRow is reached. Skipped
// players count towards that limit, so title row 0 and endRow 34 read at most 34 records and list
// no more than rows 1 to 34. The result is based on records read, not listed: 34 read and 4
// skipped still return 35, leaving blank rows above the next title.
int16_t FillPositionBlock(grid::GridModel& fg, PlayerS& players, int blockColumn, const QString& positionCode,
                          const QString& title, int titleRow_, bool showBye, int endRow)
{
    const int b = 6 * blockColumn;
    const ValueOption option = ValueOptionFor(rt::CStr(League().val(QStringLiteral("cheatsheetDisplayOption"))));
    const int32_t valueCol = players.ColIndex(option.columnKey);
    const int32_t posCol = players.ColIndex(QStringLiteral("POS"));
    const int32_t playerCol = players.ColIndex(QStringLiteral("PLAYER"));
    const int32_t teamCol = players.ColIndex(QStringLiteral("TM"));
    const int32_t byeCol = players.ColIndex(QStringLiteral("Bye"));
    const int32_t adpCol = players.ColIndex(QStringLiteral("ADP"));
    const int32_t frozenCol = players.ColIndex(QStringLiteral("Frozen"));
    const int32_t draftedCol = players.ColIndex(QStringLiteral("Drafted"));
    const int32_t percentileCol = players.ColIndex(QStringLiteral("Percentile"));

    const IndexVector sorted = players.SortByFieldByGroup(valueCol, posCol, positionCode, option.ascending);
    const int needed = titleRow_ + 1 + int(sorted.size());
    // Only grows the grid, so the overall list and taller groups keep their rows.
    if (fg.Rows() < needed)
        fg.SetRows(needed);
    if (fg.Cols() < b + 6)
        fg.SetCols(b + 6);

    fg.SetColFormat(b + 5, option.format);
    fg.SetTextMatrix(0, b + 5, option.heading);
    fg.SetMergeCol(b, true);

    int looked = 0, listed = 0;
    for (; looked < int(sorted.size()) && titleRow_ + looked < endRow; ++looked) {
        const int32_t record = sorted[looked];
        const QString name = players.GetRawData(record, playerCol);
        if (name.left(5) == QStringLiteral("Dummy") || !available(players, record, draftedCol, frozenCol))
            continue;
        // Rows close up over skipped players but ranks do not: if the second player is gone, the
        // third appears in row 2 of the block with rank 3.
        const int r = titleRow_ + 1 + listed++;
        fg.SetTextMatrix(r, b + 1, QString::number(looked + 1));
        fg.SetTextMatrix(r, b + 2,
                         option.adpSuffix ? name + QStringLiteral("  (") + players.GetRawData(record, adpCol) + u')'
                                          : name);
        fg.SetTextMatrix(r, b + 3, players.GetRawData(record, teamCol));
        fg.SetTextMatrix(r, b + 4, showBye ? players.GetRawData(record, byeCol) : QString());
        fg.SetTextMatrix(r, b + 5, players.GetRawData(record, valueCol));
        // The tier range reaches the next bar at b + 6, which the bar pass further down handles
        // again.
        if (gColorCheatSheets)
            SheetColors::Tier(fg, r, b, b + 6, players.GetRawData(record, percentileCol));
    }
    fg.AutoSize(b + 1, b + 5);

    fg.SetMergeRow(titleRow_, true);
    for (int c = b + 1; c <= b + 4; ++c)
        fg.SetTextMatrix(titleRow_, c, title);
    SheetColors::Heading(fg, titleRow_, b, b + 6);

    SheetColors::Bar(fg, 0);
    // Copies group 0's widths over every group up to this one, including the bar that ends it. For
    // group 3 the last pass starts at column 24 and so also overwrites the widths of the overall
    // list.
    for (int s = 6; s <= b + 6; s += 6) {
        SheetColors::Bar(fg, s);
        for (int r = 0; r < fg.Rows(); ++r)
            fg.SetTextMatrix(r, s, QStringLiteral(" "));
        fg.SetMergeCol(s, true);
        for (int c = 0; c <= 6; ++c)
            fg.SetColWidth(s + c, fg.ColWidth(c));
    }
    return int16_t(titleRow_ + looked + 1);
}

// Gathers the available players of all the tables in play, ranks them together by VAM and writes
// the best n. Its SetRows can shrink the grid, so it has to run before the position blocks.
void FillOverallBlock(grid::GridModel& fg, bool condensed)
{
    const bool idp = FBCalculations::LeagueUsesIdp();
    // Gives 69 or 105 rows, doubled to 138 or 210 when defensive players are used, to match the
    // second tier of blocks below.
    const int n = (condensed ? 69 : 105) * (idp ? 2 : 1);
    std::vector<OverallRow> gathered;
    // Table 6 holds the defensive players and is read only when the league uses them.
    for (int type = 0; type <= (idp ? 6 : 5); ++type) {
        PlayerS& players = *gPlayerTables[type];
        const int32_t vamCol = players.ColIndex(QStringLiteral("VAM"));
        const int32_t draftedCol = players.ColIndex(QStringLiteral("Drafted"));
        const int32_t frozenCol = players.ColIndex(QStringLiteral("Frozen"));
        const int32_t playerCol = players.ColIndex(QStringLiteral("PLAYER"));
        const int32_t teamCol = players.ColIndex(QStringLiteral("TM"));
        const int32_t posCol = players.ColIndex(QStringLiteral("POS"));
        const int32_t percentileCol = players.ColIndex(QStringLiteral("Percentile"));
        for (int32_t record : players.SortByField(vamCol, false)) {
            if (!available(players, record, draftedCol, frozenCol))
                continue;
            OverallRow row{players.GetRawData(record, playerCol), players.GetRawData(record, teamCol),
                           players.GetRawData(record, posCol), players.GetRawData(record, vamCol),
                           players.GetRawData(record, percentileCol)};
            row.vamValue = SheetColors::Number(row.vam);
            gathered.push_back(std::move(row));
        }
    }
    // Being stable, the sort leaves equal VAMs in gathering order, so a quarterback from table 0
    // precedes a running back from table 1.
    std::stable_sort(gathered.begin(), gathered.end(),
                     [](const OverallRow& a, const OverallRow& b) { return a.vamValue > b.vamValue; });

    fg.SetRows(n + 1);
    // Stops at the shorter of n and the players found; any remaining rows are not written.
    for (int i = 0; i < n && i < int(gathered.size()); ++i) {
        const OverallRow& row = gathered[i];
        fg.SetTextMatrix(i + 1, 25, QString::number(i + 1));
        fg.SetTextMatrix(i + 1, 26, row.player);
        fg.SetTextMatrix(i + 1, 27, row.team);
        fg.SetTextMatrix(i + 1, 28, row.position);
        fg.SetTextMatrix(i + 1, 29, row.vam);
        if (gColorCheatSheets)
            SheetColors::Tier(fg, i + 1, 25, 29, row.percentile);
    }
    fg.SetColFormat(29, QStringLiteral("0"));
    // Measured before the heading text goes in.
    fg.AutoSize(25, 29);
    for (int c = 25; c <= 28; ++c)
        fg.SetTextMatrix(0, c, QStringLiteral("Overall Draft Rank"));
    fg.SetTextMatrix(0, 29, QStringLiteral("VAM"));
}

void Build(grid::GridModel& fg, bool condensed)
{
    const bool idp = FBCalculations::LeagueUsesIdp();
    fg.SetMergeCells(grid::MergeMode::RestrictRows);
    fg.SetFixedRows(0);
    fg.SetFixedCols(0);
    fg.SetCols(sheetCols);
    fg.SetRows(91);
    // Set before any column is measured.
    fg.Options().FontSize = 6.75;
    fg.SetColWidth(0, barWidth);
    SheetColors::Heading(fg, 0, 0, sheetCols - 1);
    for (int c = 0; c < sheetCols; ++c)
        fg.SetMergeCol(c, true);

    // Ten equal steps fill the progress bar, whether or not the defensive blocks run.
    const auto advance = [] { Progress().Value(std::min(1.0, Progress().GetValue() + 0.1)); };
    // One step here, one after the overall list and eight from the block loop make ten.
    advance();
    FillOverallBlock(fg, condensed);
    advance();

    // Each block has a title row and an end row for both layouts. With nextFree set, the title row
    // is instead the one returned by the last block filled.
    struct Block {
        int type, column;
        const char* code;
        const char* title;
        int titleCondensed, endCondensed, titleExpanded, endExpanded;
        bool bye, defensive, nextFree;
    };
    // Order matters for the nextFree entries: defenses must directly follow the quarterbacks and
    // tight ends the kickers. Condensed, 34 quarterbacks read from row 0 return 35, so the
    // defenses' title goes there and their records may run to row 69. The defensive blocks then
    // start at row 70.
    static const Block blocks[] = {
        {0, 0, "QB", "Quarterbacks", 0, 34, 0, 57, true, false, false},
        {5, 0, "D", "Defenses", 0, 69, 0, 105, true, false, true},
        {6, 0, "DL", "Defensive Lineman", 70, 139, 106, 211, false, true, false},
        {1, 1, "RB", "Running Backs", 0, 69, 0, 105, true, false, false},
        {6, 1, "DB", "Defensive Backs", 70, 139, 106, 211, false, true, false},
        {2, 2, "WR", "Wide Receivers", 0, 69, 0, 105, true, false, false},
        {6, 2, "LB", "Line Backers", 70, 139, 106, 211, false, true, false},
        {4, 3, "K", "Kickers", 0, 34, 0, 52, true, false, false},
        {3, 3, "TE", "Tight Ends", 0, 69, 0, 105, true, false, true},
    };
    int next = 0;
    for (const Block& block : blocks) {
        if (!block.defensive || idp) {
            const int title = block.nextFree ? next : condensed ? block.titleCondensed : block.titleExpanded;
            next = FillPositionBlock(fg, *gPlayerTables[block.type], block.column, QString::fromLatin1(block.code),
                                     QString::fromLatin1(block.title), title, block.bye,
                                     condensed ? block.endCondensed : block.endExpanded);
        }
        // Outside the test above, so a skipped defensive block still moves the bar.
        if (qstrcmp(block.code, "WR") != 0)  // the receivers count with the line backers
            advance();
    }

    fg.SetColWidth(30, fg.ColWidth(0));
    SheetColors::Bar(fg, 30);
    // Follows the Bar call so that the top cell takes the heading's navy.
    fg.SetCell(grid::CellSetting::BackColor, 0, 30, rt::Variant(int32_t(SheetColors::navy)));
    fg.SetMergeRow(0, true);
    // Cuts the rows that blocks added for records they never listed. The expanded sheet with
    // defensive players keeps its full height.
    if (condensed)
        fg.SetRows(idp ? 137 : 68);
    else if (!idp)
        fg.SetRows(104);
    // The kickers and tight ends copied group 0's widths over these columns, so the overall list
    // is fitted again, now without the rows just cut.
    fg.AutoSize(25, 29);
}

}  // namespace FBCheatsheetBuilder
