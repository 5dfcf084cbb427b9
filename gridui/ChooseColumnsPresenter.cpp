/*
 * Fills the two chooser lists from the grid-column table and moves columns between them. Init
 * writes each offered column into both lists at the same row and hides it in one, so a move has
 * only to flip two hidden flags and row numbers agree until the next Init. Init must come before
 * the click handlers, because move finds the player table by the type stored there. A move changes
 * the lists, the player table and the projections window first and the database last, and takes
 * the change back if the database raises an error.
 */
#include "gridui/ChooseColumnsPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/Shared.h"
#include "gridui/ChooserProjections.h"
#include "league/LeagueInfo.h"
#include "league/LeagueModule.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

namespace {

// Jet holds true as -1, so the update writes that and not 1.
constexpr int32_t jetTrue = -1;
constexpr int32_t jetFalse = 0;
constexpr int32_t criticalIcon = 16;

// The name is joined into the SQL text because a table name cannot be bound as a parameter.
QString gridColumnsTable()
{
    return Edition::SportCode() + gGridColumnsTable;
}

void prepareList(grid::GridModel& list, int rows)
{
    // Without fixed rows, list row n is entry n of the offered columns.
    list.SetFixedRows(0);
    list.SetFixedCols(0);
    list.SetCols(1);
    list.SetRows(rows);
}

// The next row that is not hidden; past the last row the first row.
int nextShownRow(const grid::GridModel& list, int row)
{
    for (int r = row + 1; r < list.Rows(); ++r)
        if (!list.RowHidden(r))
            return r;
    // Row 0 is answered without a test whether it is hidden, so a list with nothing left to show
    // selects a hidden row. The RowHidden test in move makes a click on it do nothing.
    return 0;
}

}  // namespace

ChooseColumnsPresenter::ChooseColumnsPresenter(ChooserProjections& projections) : projections_(projections)
{
    prepareList(fgAvail_, 0);
    prepareList(fgVisible_, 0);
}

void ChooseColumnsPresenter::Init(int32_t playerType, const grid::GridModel& projectionsGrid)
{
    playerType_ = playerType;
    const QString periodName = InSeasonModule::GetPeriodName(gStatPeriod);
    const QString table = gridColumnsTable();
    // Before the season the general views are Any1 and Any2; in season every Any view.
    const QString view = League().InSeason() == 0
                             ? QStringLiteral(" AND ((viewName = 'Any1' or viewName = 'Any2' or viewName = ?) or colName = 'LG') ")
                             : QStringLiteral(" AND ((viewName like 'Any%' or viewName = ?) or colName = 'LG') ");
    // Parameters bind by position: system, fantasySystem, playerType, periodName. Both view
    // clauses hold exactly one placeholder, so the same list fits either; a changed clause must
    // keep that.
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select * from ") + table + QStringLiteral(" where system = ? AND ") + table +
            QStringLiteral(".fantasySystem = ? AND ") + table + QStringLiteral(".positionCategoryId = ?") + view +
            QStringLiteral(" order by sortOrder"),
        {rt::Variant(jetFalse), rt::Variant(rt::CStr(League().val(QStringLiteral("fantasySystem")))),
         rt::Variant(playerType), rt::Variant(periodName)});

    const PlayerS& players = PlayerModule::PlayerTable(playerType);
    struct Offered {
        QString name, key;
        bool shown;
    };
    std::vector<Offered> offered;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString key = rt::CStr(rs[QStringLiteral("colKey")]);
        const int32_t col = players.ColIndex(key);
        // A column the player table does not hold cannot be shown.
        if (col < 0 || col >= projectionsGrid.Cols())
            continue;
        // Whether a column starts as shown comes from the projections grid itself, not from the
        // table's "visible" field.
        offered.push_back({rt::CStr(rs[QStringLiteral("colName")]), key, !projectionsGrid.ColHidden(col)});
    }

    for (grid::GridModel* list : {&fgAvail_, &fgVisible_}) {
        prepareList(*list, int(offered.size()));
        for (int row = 0; row < int(offered.size()); ++row) {
            list->SetTextMatrix(row, 0, offered[size_t(row)].name);
            list->SetRowData(row, rt::Variant(offered[size_t(row)].key));
        }
    }
    for (int row = 0; row < int(offered.size()); ++row) {
        const bool shown = offered[size_t(row)].shown;
        fgVisible_.SetRowHidden(row, !shown);
        fgAvail_.SetRowHidden(row, shown);
    }
}

void ChooseColumnsPresenter::cmdAdd_Click()
{
    move(fgAvail_, fgVisible_, true);
}

void ChooseColumnsPresenter::cmdRemove_Click()
{
    move(fgVisible_, fgAvail_, false);
}

void ChooseColumnsPresenter::move(grid::GridModel& from, grid::GridModel& to, bool visible)
{
    const int row = from.Row();
    if (row < 0 || row >= from.Rows() || from.RowHidden(row))
        return;
    const QString key = rt::CStr(from.RowData(row));
    PlayerS& players = PlayerModule::PlayerTable(playerType_);
    // show(true) makes the move and show(false) undoes it. The comparison covers both directions:
    // for a removal visible is false, so show(true) sets the column's flag to false and
    // show(false) sets it back to true.
    auto show = [&](bool shown) {
        (shown ? from : to).SetRowHidden(row, true);
        (shown ? to : from).SetRowHidden(row, false);
        players.setVisibleInView(key, shown == visible);
        projections_.RedrawViews(int16_t(playerType_));
    };
    show(true);
    const int next = nextShownRow(from, row);
    if (next < from.Rows())
        from.Select(next, 0);
    try {
        GenericDb::ExecuteSql(gLeagueDb,
                              QStringLiteral("update ") + gridColumnsTable() +
                                  QStringLiteral(" set visible = ? where colId = ?"),
                              {rt::Variant(visible ? jetTrue : jetFalse), rt::Variant(int32_t(players.GetColId(key)))});
    } catch (const rt::Error& e) {
        // The choice could not be stored: the lists and the window go back to what the table holds.
        show(false);
        from.Select(row, 0);
        Shared::ShowMessage(e.description(), 0, QString(), QString(), 0, criticalIcon);
    }
}

QStringList ChooseColumnsPresenter::FillLeagueList(bool& enabled) const
{
    const QStringList leagues = LeagueModule::ListLeagueFiles();
    // With one league file or none there is nothing to copy from, and the list comes back empty.
    enabled = leagues.size() > 1;
    return enabled ? leagues : QStringList();
}
