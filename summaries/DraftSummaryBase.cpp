/*
 * Supplies the steps from which a concrete summary puts its recomputation together, over two grids
 * where row 0 holds the headings and each later row a team. startTeamRow prepares a row, the
 * subclass fills in the totals, and orderTeams hands both grids and the hidden key column to the
 * ranking. Player lists are filled by joining the global roster list to a player table, and the
 * view hears of changes through a single handler.
 */
#include "summaries/DraftSummaryBase.h"

#include "common/ErrorLog.h"
#include "common/ProcessingModule.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterList.h"
#include "league/DraftRoster.h"
#include "platform/runtime/Error.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "summaries/RankPoints.h"
#include "summaries/SummaryLook.h"

const QString DraftSummaryBase::Caption = QStringLiteral("Draft Summary");

namespace {

const QString kMoreCategoriesKey = QStringLiteral("MoreCategories");

}  // namespace

DraftSummaryBase::DraftSummaryBase(int lists) : fgPlayers_(size_t(lists)) {}

DraftSummaryBase::~DraftSummaryBase() = default;

// The column is added to the totals grid alone, which then has one column more than before. Code
// that walks the categories must therefore take its last column index before this object exists.
DraftSummaryBase::TeamKeyColumn::TeamKeyColumn(grid::GridModel& top)
    : top_(top), col_(SummaryLook::AppendColumn(top, QString()))
{
    top_.SetColHidden(col_, true);
}

DraftSummaryBase::TeamKeyColumn::~TeamKeyColumn()
{
    // Cutting the count back to col_ drops the key column and whatever was appended after it. The
    // check is there because SetCols on a grid already cut shorter would widen it again.
    if (col_ < top_.Cols())
        top_.SetCols(col_);
}

bool DraftSummaryBase::StoredMoreCategories()
{
    // Only a stored "1" means yes; a setting that was never saved reads as "0".
    return Settings().GetSetting(Shared::ProgramTitle, Caption, kMoreCategoriesKey, QStringLiteral("0")) == QLatin1String("1");
}

void DraftSummaryBase::Unload()
{
    Settings().SaveSetting(Shared::ProgramTitle, Caption, kMoreCategoriesKey, moreCategories_ ? QStringLiteral("1") : QStringLiteral("0"));
}

void DraftSummaryBase::writeTeamNames(const QStringList& names)
{
    for (grid::GridModel* g : {&fgTop_, &fgBottom_}) {
        // The extra row is the heading: 10 names give 11 rows, and an empty list leaves the
        // heading alone.
        g->SetRows(int(names.size()) + 1);
        for (int i = 1; i <= int(names.size()); ++i) {
            g->SetTextMatrix(i, 0, names[i - 1]);
            g->SetTextMatrix(i, kNoCol, QString::number(i));
        }
        if (g->Cols() > kNoCol)
            g->SetColHidden(kNoCol, true);
    }
}

void DraftSummaryBase::startTeamRow(int r, const TeamKeyColumn& key, const grid::GridModel& board)
{
    fgTop_.SetTextMatrix(r, key.col(), QString::number(r));
    // Here r is a team number, not a rank, because it picks the team's name cell on the board.
    // With no board row or no such column the name becomes empty.
    const int nameCol = DraftModule::kFieldsPerTeam * r;
    const QString name = board.Rows() > 0 && nameCol < board.Cols() ? board.TextMatrix(0, nameCol) : QString();
    for (grid::GridModel* g : {&fgTop_, &fgBottom_}) {
        g->SetTextMatrix(r, 0, name);
        g->SetTextMatrix(r, kNoCol, QString::number(r));
        g->SetTextMatrix(r, kRotoCol, QStringLiteral("0"));
    }
}

void DraftSummaryBase::orderTeams(int orderCol, const TeamKeyColumn& key)
{
    RankPoints::OrderTeams(fgTop_, orderCol, key.col(), kNoCol, fgBottom_);
}

void DraftSummaryBase::logUpdateFailure(const rt::Error& error)
{
    Calculations::WriteErrorLog(QStringLiteral("Draft Summary: the recomputation stopped"), error);
}

void DraftSummaryBase::appendPlayerRows(grid::GridModel& list, int32_t teamId, int16_t type,
                                        const std::function<bool(const RosterListEntry&)>& keep, const PlayerCell& cell)
{
    DraftModule::GetRosterList();
    const PlayerS& table = PlayerModule::PlayerTable(type);
    for (int32_t i = 0; i < gRosterListCount; ++i) {
        const RosterListEntry& entry = gRosterList[size_t(i)];
        if (entry.teamId != teamId || entry.playerType != type)
            continue;
        // A player without a record in the table is dropped before keep is asked.
        const int32_t record = table.PlayerIdToRow(entry.playerId);
        if (record < 0 || !keep(entry))
            continue;
        const int r = list.Rows();
        list.SetRows(r + 1);
        list.SetTextMatrix(r, 0, table.TextMatrixRawRow(record, table.ColIndex(QStringLiteral("PLAYER"))));
        // The list's own row 0 says which statistic each column wants, so its columns must be set
        // up before any row is appended.
        for (int col = 1; col < list.Cols(); ++col) {
            if (cell(r, col, entry))
                continue;
            const QString heading = list.TextMatrix(0, col);
            const int32_t statCol = table.ColIndex(heading);
            // The message comes for every listed player the statistic is missing for.
            if (statCol == -1) {
                Shared::ShowMessage(QStringLiteral("stat not found ") + heading);
                continue;
            }
            list.SetTextMatrix(r, col, table.TextMatrixRawRow(record, statCol));
        }
    }
}

void DraftSummaryBase::paintPlayerList(grid::GridModel& list)
{
    // Old subtotal rows go first, or they would be painted as if they were players.
    list.Subtotal(grid::SubtotalFn::Clear, -1, 0);
    SummaryLook::PaintHeading(list, SummaryLook::NearBlack, SummaryLook::LightYellow);
    if (list.Rows() > 1)
        list.SetCell(grid::CellSetting::BackColor, 1, 0, list.Rows() - 1, 0, SummaryLook::Cell(SummaryLook::Orange));
    list.AutoSize(0, list.Cols() - 1);
}

void DraftSummaryBase::MouseDownOnTop(int row)
{
    // Row 0 passes this check; the presenter's topRowChanged does not take the heading for a team.
    if (ProcessingModule::IsProcessing() || row < 0 || row >= fgTop_.Rows())
        return;
    fgTop_.SetRow(row);
}

void DraftSummaryBase::selectPlayerList(int list)
{
    // The index is stored unchecked, so callers must pass one from 0 to Lists() - 1.
    currentList_ = list;
    notify();
}

void DraftSummaryBase::notify()
{
    if (changed_)
        changed_();
}
