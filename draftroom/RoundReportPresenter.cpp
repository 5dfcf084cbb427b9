/*
 * Lays the draft out as a grid with a row per round and a column per fantasy team, each pick
 * written into the cell where the two meet. The constructor builds the grid first and colours it
 * afterwards, because the colours are derived from the position that buildRoundGrid stores as cell
 * data. Switching position colours on or off later repaints the cells from that data without
 * reading the roster again.
 */
#include "draftroom/RoundReportPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "draft/RosterList.h"
#include "league/DraftMoney.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

namespace {

// Red sits in the lowest byte and blue in the third, so rgb(255, 128, 0) is 0x0080FF.
constexpr grid::OleColor rgb(int r, int g, int b)
{
    return grid::OleColor(r | (g << 8) | (b << 16));
}

}  // namespace

RoundReportPresenter::RoundReportPresenter(CloseRequest close) : close_(std::move(close))
{
    buildRoundGrid();
    UpdateColors();
    fg_.SetTextMatrix(0, 0, QStringLiteral("Round"));
}

grid::OleColor RoundReportPresenter::PositionColor(const QString& position)
{
    struct Entry {
        const char* position;
        grid::OleColor colour;
    };
    static const Entry colours[] = {{"1B", rgb(0, 128, 255)}, {"2B", rgb(0, 185, 255)}, {"3B", rgb(0, 169, 255)},
                                    {"SS", rgb(0, 153, 255)}, {"C", rgb(0, 217, 255)},  {"OF", rgb(0, 201, 255)},
                                    {"DH", rgb(0, 233, 255)}, {"P", rgb(255, 128, 0)},  {"RP", rgb(255, 153, 0)}};
    // The match is exact, so a position outside the list, or the empty text of a cell without a
    // pick, gives white.
    for (const Entry& entry : colours)
        if (position == QLatin1String(entry.position))
            return entry.colour;
    return grid::colorWhite;
}

void RoundReportPresenter::buildRoundGrid()
{
    const std::vector<TeamRef> teams = League().GetFantasyTeams();
    grid::RedrawScope redraw(fg_);
    fg_.SetCols(int(teams.size()) + 1);
    const rt::Variant maxRound = GenericDb::QueryValue(
        gLeagueDb, QStringLiteral("select max(draftRound) from ") + Edition::SportCode() + QStringLiteral("Rosters"));
    // The maximum over a table without picks is null, which counts as 0 rounds and leaves just the
    // heading row.
    const int rounds = rt::IsNumeric(maxRound) && !maxRound.isEmpty() ? rt::CLng(maxRound) : 0;
    fg_.SetRows(std::max(rounds, 0) + 1);
    fg_.SetFixedRows(1);
    fg_.SetFixedCols(1);
    // Has to run before the loop below, which reads gRosterList and gRosterListCount.
    DraftModule::GetRosterList();
    for (int c = 1; c < fg_.Cols(); ++c) {
        fg_.SetTextMatrix(0, c, teams[size_t(c - 1)]->name());
        // The team's id is kept with its column, so a pick finds its column by id and not by the
        // team's place in the list.
        fg_.SetColData(c, int32_t(teams[size_t(c - 1)]->id()));
    }
    fg_.Options().AllowUserResizing = 1;
    const bool auction = DraftModule::IsAuctionDraft();
    for (int32_t i = 0; i < gRosterListCount; ++i) {
        const RosterListEntry& entry = gRosterList[size_t(i)];
        const PlayerS& table = PlayerModule::PlayerTable(entry.playerType);
        const int32_t record = table.PlayerIdToRow(entry.playerId);
        const int32_t nameCol = table.ColIndex(QStringLiteral("PLAYER"));
        const QString name = record >= 0 && nameCol >= 0 ? table.TextMatrixRawRow(record, nameCol) : QString();
        const int r = entry.draftRound;
        if (r < 0)
            continue;
        // The roster list may hold a later round than the query found; the grid then grows to fit
        // it.
        if (r >= fg_.Rows())
            fg_.SetRows(r + 1);
        fg_.SetTextMatrix(r, 0, QString::number(r));
        QString text = entry.position + QStringLiteral(": ") + name;
        if (auction)
            text += QStringLiteral(" $") + rt::NumberText(entry.cost);
        for (int c = 1; c < fg_.Cols(); ++c) {
            if (rt::CLng(fg_.ColData(c)) != entry.teamId)
                continue;
            // Two picks of one team in the same round share a cell, as in "OF: A $5 SS: B $3". The
            // cell data is overwritten, so the cell takes the colour of the later entry, here SS.
            const QString before = fg_.TextMatrix(r, c);
            fg_.SetTextMatrix(r, c, before.isEmpty() ? text : before + QStringLiteral(" ") + text);
            fg_.SetCellData(r, c, entry.position);
            break;
        }
    }
    // Widths are fitted last, when all names and picks are in place.
    for (int c = 1; c < fg_.Cols(); ++c)
        fg_.AutoSize(c);
}

grid::OleColor RoundReportPresenter::GetColor(int row, int col) const
{
    return PositionColor(rt::CStr(fg_.CellData(row, col)));
}

void RoundReportPresenter::SetColorPositions(bool on)
{
    colorPositions_ = on;
    UpdateColors();
}

void RoundReportPresenter::UpdateColors()
{
    // Starts at 1 to leave the headings alone. White is written explicitly when colouring is off,
    // which clears the colours set earlier.
    for (int r = 1; r < fg_.Rows(); ++r)
        for (int c = 1; c < fg_.Cols(); ++c)
            fg_.SetCell(grid::CellSetting::BackColor, r, c,
                        rt::Variant(int32_t(colorPositions_ ? GetColor(r, c) : grid::colorWhite)));
}

void RoundReportPresenter::close()
{
    // The callback is optional; calling an empty std::function would throw.
    if (close_)
        close_();
}
