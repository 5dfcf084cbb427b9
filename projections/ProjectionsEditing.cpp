/*
 * Carries an edit in the player lists from the opened cell to the database. BeforeEdit decides
 * whether a cell may be edited, ValidateEdit whether the typed text is accepted, and AfterEdit
 * recalculates the row, marks it as the user's own, recolours it, saves it and raises an
 * application event. The revert calls end in revertRow, which deletes stored overrides and puts
 * the delivered values back in the grid. The grids, the tables and the column numbers kept per
 * list are reached through window_.
 */
#include "projections/ProjectionsEditing.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "gridui/KeyState.h"
#include "league/Converters.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerOverrides.h"
#include "players/PlayerS.h"
#include "projections/ProjectionsPresenter.h"
#include "valuation/BBCalculations.h"
#include "valuation/FBCalculations.h"

namespace {


// F2 is Quick Draft's key: while it is held, edits of the lists do nothing.
bool quickDraftKeyDown()
{
    constexpr int32_t vkF2 = 0x71;
    return Keys().IsKeyDown(vkF2);
}

bool isNumericText(const QString& text)
{
    return rt::ParseNumber(text).has_value();
}

}  // namespace

// True just for the two name columns of a row whose id is a dummy player's; an id that is no
// number gives false. BeforeEdit uses it to open the name cell, AfterEdit to mark the row.
bool ProjectionsEditing::IsDummyPlayer(int16_t list, int row, int col) const
{
    const PlayerS& players = window_.table(list);
    if (col != players.ColIndex(QStringLiteral("PLAYER")) && col != players.ColIndex(QStringLiteral("Player Name")))
        return false;
    const int32_t idCol = players.ColIndex(QStringLiteral("playerId"));
    const auto id = rt::ParseNumber(players.TextMatrix(row, idCol));
    return id && PlayerModule::IsDummyPlayerId(int32_t(*id));
}

void ProjectionsEditing::BeforeEdit(int16_t list, int row, int col, bool& cancel)
{
    if (quickDraftKeyDown()) {
        cancel = true;
        return;
    }
    const PlayerS& players = window_.table(list);
    // The edited column decides, so that a keyboard edit meets the same rules as a click.
    if (col == players.ColIndex(QStringLiteral("Frozen"))) {
        const int32_t draftedCol = players.ColIndex(QStringLiteral("Drafted"));
        // Any text in "Drafted" counts as drafted; in a list without that column nobody does.
        const bool drafted = draftedCol >= 0 && !players.TextMatrix(row, draftedCol).isEmpty();
        if (drafted)
            Messages().ShowMessage(QStringLiteral("You cannot freeze a player who is already drafted"), 0, QString(), 0);
        // The freeze box is settled here, so the column's Editable setting is not asked for it.
        cancel = drafted;
        return;
    }
    // A dummy player's name can be typed over even where the column is otherwise read-only.
    if (IsDummyPlayer(list, row, col))
        cancel = false;
    else if (!players.colInfo(col).Editable())
        cancel = true;
}

void ProjectionsEditing::ValidateEdit(int16_t list, int row, int col, bool& cancel)
{
    (void)row;
    grid::GridModel& grid = window_.PlayerGrid(list);
    const QString heading = grid.TextMatrix(0, col);
    // The typed text is still in the editor and not yet in the cell. Spaces alone count as blank
    // and are refused, except in a notes column, where blank text is how a note is cleared.
    const QString text = grid.EditText();
    // A refused text keeps the editor open over the old value, without a message.
    cancel = (window_.table(list).NumericCol(col) && !isNumericText(text)) ||
             (!Converters::IsNotesColumn(heading) && rt::LTrim(text).isEmpty());
}

// Both callers switch the table's column indexes to period 0 before this call and back to
// gStatPeriod after it; a new caller has to do the same to calculate the preseason columns.
void ProjectionsEditing::calcRow(int16_t list, int row)
{
    if (Edition::IsBaseball())
        BBCalculations::CalcRow(window_.PlayerGrid(list), list, int16_t(row));
    else
        FBCalculations::CalcRow(window_.PlayerGrid(list), list, int16_t(row));
}

// The window is passed along with the event, and the record carries just the id and the position,
// so a listener looks up the rest itself.
void ProjectionsEditing::raise(const QString& name, int32_t playerId, const QString& position)
{
    AppEventClass record;
    record.playerId = playerId;
    record.position = position;
    AppEvents().BroadcastAppEvent(&window_, name, record);
}

void ProjectionsEditing::AfterEdit(int16_t list, int row, int col)
{
    // Set before the save below, so that a failed save leaves it true; Save clears it.
    unsavedEdits_ = true;
    if (quickDraftKeyDown())
        return;
    grid::GridModel& grid = window_.PlayerGrid(list);
    PlayerS& players = window_.table(list);
    // The editable cells are preseason projections; the current period's cache comes back after.
    InSeasonModule::SetColumnIndexes(players, 0);
    calcRow(list, row);
    const int32_t markerCol = window_.userOverridesCol_[size_t(list)];
    const QString heading = grid.TextMatrix(0, col);
    if (markerCol >= 0) {
        // Grid rows count the header and the table's records do not, so grid row 5 is record 4.
        // Typing the delivered value again does not set the marker, but does not clear an earlier
        // one either.
        if (players.GetOrigData(row - 1, col) != grid.TextMatrix(row, col) && !Converters::IsNotesColumn(heading))
            grid.SetTextMatrix(row, markerCol, QStringLiteral("1"));
        // A dummy player's name edit marks the row even when the text equals the delivered one.
        if (IsDummyPlayer(list, row, col))
            grid.SetTextMatrix(row, markerCol, QStringLiteral("1"));
    }
    InSeasonModule::SetColumnIndexes(players, gStatPeriod);
    const int32_t playerId = int32_t(rt::Val(grid.TextMatrix(row, players.ColIndex(QStringLiteral("playerId")))));
    const QString position = grid.TextMatrix(row, window_.posCol_[size_t(list)]);
    // PlayerFlags::UpdatePlayerColor takes the bold type from the marker cell, so the marker has
    // to be set by now.
    window_.UpdatePlayerColor(playerId, list, -1);
    // A database error is reported here and goes no further, so the event and the detail display
    // below still follow.
    try {
        bool cancel = false;
        CheckSaveChanges(cancel);
    } catch (const rt::Error& e) {
        // The edit stays in memory and unsaved; the next save tries again.
        Calculations::WriteErrorLog(QStringLiteral("frmProjections.AfterEdit"), e);
        Messages().ShowMessage(QStringLiteral("Your change could not be saved: ") + e.description(), 0, QString(), 16);
    }
    QString name = QStringLiteral("ProjectionsEdited");
    // The box already holds its new state here, so a checked cell means that the player has just
    // been frozen.
    if (col == players.ColIndex(QStringLiteral("Frozen")))
        name = grid.CellChecked(row, col) ? QStringLiteral("PlayerFrozen") : QStringLiteral("PlayerUnFrozen");
    raise(name, playerId, position);
    grid.AutoSize(col);
    // The detail area shows the edited player's new projection at once, not at his next selection.
    if (grid.Row() == row)
        window_.details().ShowPlayerDetails(list, row, col);
}

void ProjectionsEditing::Revert()
{
    // A negative revertList_ means that there is no list to revert in.
    if (window_.revertList_ < 0)
        return;
    revertRow(int16_t(window_.revertList_), window_.menuRow_);
}

void ProjectionsEditing::RevertSelected()
{
    const int16_t list = window_.ListOnShow();
    // The first selected row counts; the grid's current row stands in when no player row is
    // selected.
    const int row = window_.PlayerGrid(list).SelectedRow(0) > 0 ? window_.PlayerGrid(list).SelectedRow(0) : window_.PlayerGrid(list).Row();
    const int32_t markerCol = window_.userOverridesCol_[size_t(list)];
    // A row without the marker "1" stops here, so it is neither recalculated nor announced as
    // edited.
    if (row < 1 || markerCol < 0 || window_.PlayerGrid(list).TextMatrix(row, markerCol) != QLatin1String("1"))
        return;
    revertRow(list, row);
}

void ProjectionsEditing::Revert(int32_t playerId)
{
    // The menu names its player, so an earlier right-click elsewhere cannot redirect the revert.
    const int32_t type = PlayerModule::GetPlayerTypeIndex(playerId);
    // An id that leads to no player type, or a player without a row in his list, ends the call
    // without a change.
    if (type < 0 || type >= gPlayerTypeCount)
        return;
    const int row = window_.FindPlayerRow(int16_t(type), playerId);
    if (row >= 1)
        revertRow(int16_t(type), row);
}

// The stored overrides are deleted before a cell is changed, so an error in the database leaves
// the row's texts as they were.
void ProjectionsEditing::revertRow(int16_t list, int row)
{
    grid::GridModel& grid = window_.PlayerGrid(list);
    PlayerS& players = window_.table(list);
    if (row < 1 || row >= grid.Rows())
        return;
    InSeasonModule::SetColumnIndexes(players, 0);
    const int32_t playerId = int32_t(rt::Val(grid.TextMatrix(row, players.ColIndex(QStringLiteral("playerId")))));
    // The projections and the marker go; the notes and the league's Frozen flag stay, in the
    // tables as on the screen.
    db::Database& shared = GenericDb::Opened(gSharedDb);
    // The names are read in full and the recordset is closed before the first delete, so no query
    // is open on the table while its rows go.
    QStringList names;
    db::Recordset rs = shared.OpenRecordset(QStringLiteral("select overrideName from UserOverrides where playerId=?"),
                                            {playerId});
    for (; !rs.Eof(); rs.MoveNext())
        names << rt::CStr(rs[0]);
    rs.Close();
    for (const QString& name : names)
        if (name != QLatin1String("Frozen") && !Converters::IsNotesColumn(name))
            shared.Execute(QStringLiteral("delete from UserOverrides where playerId=? and overrideName=?"),
                           {playerId, name});

    const int32_t markerCol = window_.userOverridesCol_[size_t(list)];
    // Reset before the row is recoloured below, which is what takes the bold type off.
    if (markerCol >= 0)
        grid.SetTextMatrix(row, markerCol, QStringLiteral("0"));
    const int32_t frozenCol = players.ColIndex(QStringLiteral("Frozen"));
    // The smaller of the two counts keeps both the grid and the table lookups in range.
    const int cols = std::min(grid.Cols(), players.cols());
    for (int c = 0; c < cols; ++c) {
        const ColumnInfo& info = players.colInfo(c);
        if (c == frozenCol || !info.Editable() || Converters::IsNotesColumn(info.fieldName()))
            continue;
        const QString delivered = players.GetOrigData(row - 1, c);
        if (delivered != grid.TextMatrix(row, c))
            grid.SetTextMatrix(row, c, delivered);
    }
    window_.UpdatePlayerColor(playerId, list, -1);
    // The loop above skips columns that are not editable, so the calculated ones are worked out
    // again here from the restored values, while the indexes still stand at period 0.
    calcRow(list, row);
    // Comes after the row's values are written, so that the revert itself does not leave the row
    // marked as changed.
    players.SetRowDirty(row - 1, false);
    InSeasonModule::SetColumnIndexes(players, gStatPeriod);
    if (grid.MouseRow() > 1 || grid.MouseCol() > -1)
        window_.details().ShowPlayerDetails(list, grid.MouseRow(), grid.MouseCol());
    raise(QStringLiteral("ProjectionsEdited"), playerId, grid.TextMatrix(row, window_.posCol_[size_t(list)]));
}

// Leaves cancel as it is: changes are saved without a question, and an error from Save passes on
// to the caller.
void ProjectionsEditing::CheckSaveChanges(bool& cancel)
{
    (void)cancel;
    Save();
}

// Goes through every player type and not just the edited list. When one table raises an error, the
// later ones are not reached and unsavedEdits_ keeps its value.
void ProjectionsEditing::Save()
{
    for (int16_t t = 0; t < gPlayerTypeCount; ++t)
        if (window_.table(t).Dirty())
            PlayerOverrides::SaveOverrides(window_.table(t));
    unsavedEdits_ = false;
}

void ProjectionsEditing::QueryUnload(int unloadMode, bool& cancel)
{
    // A mode of 0 or less keeps the window open and saves nothing; a mode above 0 saves and lets
    // it go.
    if (unloadMode <= 0) {
        cancel = true;
        return;
    }
    CheckSaveChanges(cancel);
}

void ProjectionsEditing::AfterUserResize(int16_t list, int col)
{
    grid::GridModel& grid = window_.PlayerGrid(list);
    // The column id comes from the heading's text, so the width is stored for the column itself
    // and not for its place in the grid.
    const int16_t colId = window_.table(list).GetColId(grid.TextMatrix(0, col));
    try {
        GenericDb::ExecuteSql(gLeagueDb,
                              QStringLiteral("update ") + Edition::SportCode() +
                                  QStringLiteral("GridColumns set defaultColWidth=? where colId=?"),
                              {grid.ColWidth(col), colId});
    } catch (const rt::Error& e) {
        // A failure costs just the stored width; the grid keeps the one the user has set.
        Messages().ShowMessage(QStringLiteral("The column width could not be stored: ") + e.description(), 0, QString(), 0);
    }
}
