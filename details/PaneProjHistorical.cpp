/*
 * Fills a small grid with a player's projected stats and past seasons, and passes clicks on its
 * columns to a chart host. Load comes first, because the later steps take their column count from
 * the grid it sizes. SetupAdvancedGrid then writes the season titles and stat headings and shows
 * the type's first player. ChangePlayerOnAdvancedGrid empties the stat cells, writes the
 * projection into row 1 and starts the history query. Each record finds its row by the year in
 * column 0, so the titles have to stand before any history is read.
 */
#include "details/PaneProjHistorical.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramSettings.h"
#include "common/Shared.h"
#include "details/HistoryChartHost.h"
#include "details/HistoryKeys.h"
#include "gridui/PlayerNotes.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "platform/database/Recordset.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "projections/HistoricalRowTitles.h"

namespace {

constexpr int gridRows = 6;
constexpr grid::OleColor headingBack = grid::Rgb(255, 204, 153);
constexpr grid::Twips layoutMinWidth = 500;
constexpr grid::Twips resizeMinWidth = 800;
constexpr grid::Twips notesHeight = 800;
// Room for the grid's horizontal scroll bar (about 17 pixels).
constexpr grid::Twips scrollBarHeight = 255;
// Football seasons run 16 games; the per-game columns of a team defence divide by it.
constexpr double gamesPerSeason = 16;

QString cellOf(const PlayerS& table, int32_t row, const QString& key)
{
    const int32_t col = table.ColIndex(key);
    return col >= 0 ? table.TextMatrix(row, col) : QString();
}

// None stands for a missing column or a text that is no number, so a derived stat can stay blank
// instead of being worked out from a false zero.
std::optional<double> numberOf(const PlayerS& table, int32_t row, const QString& key)
{
    const int32_t col = table.ColIndex(key);
    if (col < 0)
        return std::nullopt;
    return rt::ParseNumber(table.TextMatrix(row, col));
}

void trace(const char* point)
{
    if (gDebugBoxes)
        Messages().SystemMessage(QLatin1String(point), Shared::ProgramTitle);
}

}  // namespace

// A click on the history grid charts its column.
class PaneProjHistorical::GridEvents : public grid::GridListener {
public:
    explicit GridEvents(PaneProjHistorical& pane) : pane_(pane) {}
    void Click() override { pane_.GridClick(pane_.fgAdvanced_.MouseCol()); }

private:
    PaneProjHistorical& pane_;
};

PaneProjHistorical::PaneProjHistorical() : gridEvents_(std::make_unique<GridEvents>(*this))
{
    fgAdvanced_.AddListener(gridEvents_.get());
}

PaneProjHistorical::~PaneProjHistorical()
{
    // Members are destroyed in reverse order, gridEvents_ before fgAdvanced_, so the listener is
    // taken off here; otherwise the grid would for a moment hold a pointer to a destroyed object.
    fgAdvanced_.RemoveListener(gridEvents_.get());
}

void PaneProjHistorical::Load()
{
    // DisplayFGAdvanced drops records while this is set, so no history lands in a grid still being
    // sized and formatted.
    loading_ = true;
    const int cols = HistoryKeys::Columns();
    fgAdvanced_.SetRows(gridRows);
    fgAdvanced_.SetCols(cols);
    if (Edition::IsBaseball()) {
        trace("2.6");
        trace("2.6.1");
        trace("2.8");
        trace("2.8.1");
    }
    fgAdvanced_.SetCell(grid::CellSetting::BackColor, 0, 0, 0, cols - 1, int32_t(headingBack));
    fgAdvanced_.SetCell(grid::CellSetting::FontBold, 0, 0, 0, cols - 1, rt::Variant(true));
    fgAdvanced_.SetCell(grid::CellSetting::FontBold, 0, 0, gridRows - 1, 0, rt::Variant(true));
    fgAdvanced_.SetCell(grid::CellSetting::Alignment, 0, 0, gridRows - 1, cols - 1, int32_t(grid::alignCenterCenter));
    loading_ = false;
}

void PaneProjHistorical::SetupAdvancedGrid(int16_t playerType)
{
    grid::RedrawScope quiet(fgAdvanced_);
    fgAdvanced_.SetRows(gridRows);
    // Football's few rows never scroll down; a narrow pane scrolls sideways.
    if (!Edition::IsBaseball())
        fgAdvanced_.Options().ScrollBars = 1;
    setRowTitles();
    // Row 0 holds the bare stat keys. GridClick reads them back as the field to chart, so a
    // friendlier heading here would change what is charted.
    for (int c = 0; c < fgAdvanced_.Cols(); ++c)
        fgAdvanced_.SetTextMatrix(0, c, HistoryKeys::Key(playerType, c));
    ChangePlayerOnAdvancedGrid(playerType, 1);
    // Comes last because AutoSize fits the columns to the texts written above.
    layout();
}

void PaneProjHistorical::setRowTitles()
{
    // Old titles are blanked before the read, so a failure leaves no outdated season behind; past
    // seasons then find no row and the projection stands alone.
    for (int r = 1; r < fgAdvanced_.Rows(); ++r)
        fgAdvanced_.SetTextMatrix(r, 0, QString());
    QStringList titles;
    try {
        titles = ReadHistoricalRowTitles();
    } catch (const rt::Error& e) {
        // Told once; the grid goes on without season titles.
        if (!titlesReported_) {
            titlesReported_ = true;
            Calculations::WriteErrorLog(QStringLiteral("PaneProjHistorical.SetupAdvancedGrid"), e);
            Messages().ShowMessage(QStringLiteral("The season titles could not be read: ") + e.description(), 0,
                                   QString(), 48);
        }
        return;
    }
    for (int k = 1; k <= titles.size() && k < fgAdvanced_.Rows(); ++k)
        fgAdvanced_.SetTextMatrix(k, 0, titles.at(k - 1));
}

// Returns the unformatted text for row 1. With a period chosen in season, the period's column
// replaces the plain one; outside baseball some stats are then left blank or computed from other
// columns, whichever column was found.
QString PaneProjHistorical::projection(int16_t index, int32_t row, const QString& key) const
{
    const PlayerS& table = PlayerModule::PlayerTable(index);
    int32_t col = table.ColIndex(key);
    if (gStatPeriod != 0 && League().InSeason() >= 1) {
        const QString suffix = InSeasonModule::GetPeriodSuffix(gStatPeriod);
        // For key HR and suffix S, the column "HR S X" is tried first, then "HR S". If neither
        // exists the cell stays empty instead of showing the plain column's figure under a chosen
        // period.
        col = table.ColIndex(key + u' ' + suffix + QStringLiteral(" X"));
        if (col < 0)
            col = table.ColIndex(key + u' ' + suffix);
    }
    if (!Edition::IsBaseball()) {
        if (HistoryKeys::IsBlankProjectionRow(key))
            return {};
        if (key == QLatin1String("Points/G") || key == QLatin1String("Yards/G")) {
            // A total of 320 in D Pts shows as 320 / 16 = 20. The totals come from the plain
            // columns, without a period suffix.
            const auto total = numberOf(table, row, key == QLatin1String("Points/G") ? QStringLiteral("D Pts")
                                                                                     : QStringLiteral("D Yrds"));
            return total ? rt::NumberText(*total / gamesPerSeason) : QString();
        }
        if (key == QLatin1String("Comp %")) {
            const auto completions = numberOf(table, row, QStringLiteral("Comp"));
            const auto attempts = numberOf(table, row, QStringLiteral("Att"));
            // 300 completions in 480 attempts give 300 * 100 / 480 = 62.5. Zero attempts cannot be
            // divided by, so that cell is left empty, as it is when either count is missing.
            if (!completions || !attempts || *attempts == 0)
                return {};
            return rt::NumberText(*completions * 100 / *attempts);
        }
    }
    return col >= 0 ? table.TextMatrix(row, col) : QString();
}

void PaneProjHistorical::ChangePlayerOnAdvancedGrid(int16_t index, int32_t row)
{
    // A type without a table, or a row outside 1 to rows(), returns before anything is touched, so
    // the grid and notes keep the player shown before.
    if (index < 0 || index >= int16_t(gPlayerTables.size()))
        return;
    const PlayerS& table = PlayerModule::PlayerTable(index);
    if (row < 1 || row > table.rows())
        return;
    errorShown_ = false;
    const int32_t playerId = int32_t(rt::Val(cellOf(table, row, QStringLiteral("playerId"))));
    const int lastCol = fgAdvanced_.Cols() - 1;
    {
        grid::RedrawScope quiet(fgAdvanced_);
        for (int c = 1; c <= lastCol; ++c) {
            // Emptied first because DisplayFGAdvanced skips nulls and a player may lack seasons;
            // without this the previous player's numbers would show through. Column 0 is spared,
            // as it holds the titles.
            for (int r = 1; r < fgAdvanced_.Rows(); ++r)
                fgAdvanced_.SetTextMatrix(r, c, QString());
            const QString key = HistoryKeys::Key(index, c);
            fgAdvanced_.SetTextMatrix(1, c, HistoryKeys::FormatStat(key, projection(index, row, key)));
        }
        notes_ = GuiHelper::PlayerNotesText(playerId, false);
        if (notesChanged_)
            notesChanged_(notes_);
        // Has to follow the loop above, whose clearing would wipe the seasons. The last column's
        // key is passed along for error reports and does not steer the query.
        LoadPlayerHistory(cellOf(table, row, QStringLiteral("POS")), playerId, HistoryKeys::Key(index, lastCol));
    }
}

void PaneProjHistorical::LoadPlayerHistory(const QString& pos, int32_t playerId, const QString& field)
{
    const QString table = GenericDb::PerfHistTableName(Edition::SportCode(), pos);
    // Batters get a computed column KdivAB: SO 30 and AB 120 read as 0.25. With AB at 0, NULLIF
    // makes the ratio null and the cell stays blank.
    const bool batter = Edition::IsBaseball() && !rt::IsOneOf(pos, {"P", "RP"});
    // SQLite divides whole numbers to a whole number; the ratio is read as a real.
    const QString select = batter ? QStringLiteral("select *, CAST(SO AS REAL)/NULLIF(AB,0) as KdivAB from ")
                                  : QStringLiteral("select * from ");
    const QString sql = select + table + QStringLiteral(" where playerId=? order by year desc");
    const int16_t type = Converters::PlayerTypeFromPosition(pos);
    // Catches failures in opening or stepping through the query, which are reported with an empty
    // year. Errors within a record are caught in DisplayFGAdvanced, so one bad season does not
    // stop the rest.
    try {
        for (db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(sql, {rt::Variant(playerId)}); !rs.Eof();
             rs.MoveNext()) {
            if (playerId > 0)
                DisplayFGAdvanced(rs, type, playerId, pos, field);
        }
    } catch (const rt::Error& e) {
        reportSeasonError(playerId, QString(), pos, field, e.description());
    }
}

// Returns the grid row of a season, or -1. For 2015 both "2015" and "2015 P" match, and the
// topmost wins; the heading row is not searched.
int32_t PaneProjHistorical::GetHistGridRowNum(const QString& rowTitle) const
{
    const QString projected = rowTitle + QStringLiteral(" P");
    for (int r = 1; r < fgAdvanced_.Rows(); ++r) {
        const QString title = fgAdvanced_.TextMatrix(r, 0);
        if (title == projected || title == rowTitle)
            return r;
    }
    return -1;
}

void PaneProjHistorical::DisplayFGAdvanced(const db::Recordset& rs, int16_t index, int32_t playerId,
                                           const QString& pos, const QString& field)
{
    if (loading_)
        return;
    QString year;
    try {
        year = rt::CStr(rs[QStringLiteral("year")]);
        const int32_t r = GetHistGridRowNum(year);
        if (r == -1)
            return;
        for (int c = 1; c < fgAdvanced_.Cols(); ++c) {
            const QString key = HistoryKeys::Key(index, c);
            const rt::Variant value = rs[key];
            // Nulls are skipped, so if two records share a year, the one read later replaces just
            // the values it has. An error midway leaves the columns already written.
            if (!value.isNull())
                fgAdvanced_.SetTextMatrix(r, c, HistoryKeys::FormatStat(key, rt::CStr(value)));
        }
    } catch (const rt::Error& e) {
        reportSeasonError(playerId, year, pos, field, e.description());
    }
}

void PaneProjHistorical::reportSeasonError(int32_t playerId, const QString& year, const QString& pos,
                                           const QString& field, const QString& description)
{
    const QString report = QStringLiteral("FG ADV ERR for playerId: ") + QString::number(playerId) +
                           QStringLiteral(", year: ") + year + QStringLiteral(", pos: ") + pos +
                           QStringLiteral(", columntochart: ") + field + QStringLiteral(", error was: ") + description;
    Calculations::WriteErrorLog(report);
    if (errorShown_)
        return;
    errorShown_ = true;
    Messages().SystemMessage(QStringLiteral("Please write down this report and send it to ") +
                                 ProgramSettings::SupportEmail() + QStringLiteral(":\n") + report,
                             Shared::ProgramTitle);
}

// Charts the player selected in the host's grid for the current tab, which need not be the one
// last passed to ChangePlayerOnAdvancedGrid. Without a host, or with a column outside the grid,
// nothing happens.
void PaneProjHistorical::GridClick(int col)
{
    if (!chartHost_ || col < 0 || col >= fgAdvanced_.Cols())
        return;
    // Each step that fails is passed over; only a grid without a selection ends the handling.
    grid::GridModel* grid = nullptr;
    try {
        grid = &chartHost_->PlayerGrid(Converters::PlayerTypeFromPosition(chartHost_->GetCurrentTabSel()));
    } catch (const rt::Error&) {
        return;
    }
    const int row = grid->RowSel();
    if (row < 0)
        return;
    QString pos, field, current;
    try {
        pos = grid->TextMatrix(row, grid->ColIndex(QStringLiteral("POS")));
    } catch (const rt::Error&) {
    }
    field = fgAdvanced_.TextMatrix(0, col);
    current = fgAdvanced_.TextMatrix(1, col);
    try {
        chartHost_->PlotCharDataByField(*grid, row, pos, field, current);
    } catch (const rt::Error&) {
    }
}

QStringList PaneProjHistorical::RowTitles() const
{
    QStringList titles;
    for (int r = 1; r < fgAdvanced_.Rows(); ++r)
        titles << fgAdvanced_.TextMatrix(r, 0);
    return titles;
}

void PaneProjHistorical::SetSize(grid::Twips width, grid::Twips height)
{
    width_ = width;
    height_ = height;
    layout();
}

void PaneProjHistorical::Resize()
{
    layout();
    // Set after the layout, because layout puts the minimum back to 500 before it fits the
    // columns.
    fgAdvanced_.SetColWidthMin(resizeMinWidth);
}

void PaneProjHistorical::layout()
{
    const int cols = fgAdvanced_.Cols();
    if (cols == 0)
        return;
    fgAdvanced_.SetColWidthMin(layoutMinWidth);
    fgAdvanced_.AutoSize(0, cols - 1);
    // Each column counts its fitted width plus 6. Widths 594 and 894 give 1500; in a pane of 3000
    // they grow by 3000 / 1500 to 1188 and 1788. In a pane of 1400 they keep their widths and the
    // grid scrolls.
    double total = 0;
    for (int c = 0; c < cols; ++c)
        total += fgAdvanced_.ColWidth(c) + 6;
    // The columns share a wider pane; a narrower one keeps them as fitted, whole, and scrolls.
    const bool scrolls = total > width_;
    grid::Twips gridHeight = 60 + (scrolls ? scrollBarHeight : 0);
    for (int r = 0; r < fgAdvanced_.Rows(); ++r)
        gridHeight += fgAdvanced_.RowHeight(r);
    gridRect_ = {0, 0, width_, gridHeight};
    if (!scrolls)
        for (int c = 0; c < cols; ++c)
            fgAdvanced_.SetColWidth(c, grid::Twips(rt::RoundHalfEven(width_ * fgAdvanced_.ColWidth(c) / total)));
    // The notes start 20 below the grid, so they move down when the scroll bar adds to its height;
    // taking 40 off the width leaves 20 on either side.
    notesRect_ = {20, gridRect_.top + gridRect_.height + 20, gridRect_.width - 40, notesHeight};
}
