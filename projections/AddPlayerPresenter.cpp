/*
 * Renames a spare "Dummy" row of the projections lists to a player the user types in, so adding a
 * player never inserts a row. Add trims the name, has nameTaken look for it in both databases and
 * the player tables, and then has placePlayer find a row and edit it through the projections
 * presenter. Each refusal shows its own message and returns false. The outcome that outlives the
 * call is the confirmation text, which belongs to the last Add only.
 */
#include "projections/AddPlayerPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/ProgramGlobals.h"
#include "common/Shared.h"
#include "league/Converters.h"
#include "platform/runtime/Convert.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "projections/DetailArea.h"
#include "projections/ProjectionsPresenter.h"

#include <optional>

QStringList AddPlayerPresenter::Positions()
{
    if (Edition::IsBaseball())
        return {"1B", "2B", "SS", "3B", "C", "OF", "DH", "P", "RP"};
    return {"QB", "RB", "WR", "TE", "K", "LB", "DB", "DL"};
}

void AddPlayerPresenter::Place(int ownerLeft, int ownerTop, int ownerWidth, int ownerHeight, int width, int& left,
                               int& top)
{
    // Both divisions are whole-number ones: an owner at 100 that is 1000 wide and a dialog 300
    // wide give 100 + 500 - 150 = 450.
    left = ownerLeft + ownerWidth / 2 - width / 2;
    top = ownerTop + ownerHeight / 3;
}

bool AddPlayerPresenter::Add(QString& name, const QString& position)
{
    // Cleared before the first check, so each refusal below leaves it empty.
    confirmation_.clear();
    name = name.trimmed();
    if (name.isEmpty()) {
        Shared::ShowMessage(QStringLiteral("Please enter a player name"), 0, Shared::ProgramTitle, {}, 0,
                            Shared::vbInformation);
        return false;
    }
    if (nameTaken(name)) {
        Shared::ShowMessage(QStringLiteral("There is already a player named ") + name + QStringLiteral(" in the database"),
                            0, Shared::ProgramTitle, {}, 0, Shared::vbQuestion);
        return false;
    }
    if (!placePlayer(name, position)) {
        Shared::ShowMessage(QStringLiteral("You have reached the limit of players which you can add at that position"), 0,
                            Shared::ProgramTitle, {}, 0, Shared::vbQuestion);
        return false;
    }
    confirmation_ = name + QStringLiteral(" was added as ") + position + QStringLiteral(".");
    return true;
}

// The league's players, any stored override (of any league, a note too) and the lists.
bool AddPlayerPresenter::nameTaken(const QString& name) const
{
    // The table name is joined into the SQL because a ? can stand for a value only; the typed name
    // itself is bound.
    const QString players = Edition::SportCode() + QStringLiteral("Players");
    if (rt::CDbl(GenericDb::QueryValue(
            gLeagueDb, QStringLiteral("select count(*) from ") + players + QStringLiteral(" where playerName=? COLLATE NOCASE"),
            {name})) > 0)
        return true;
    if (rt::CDbl(GenericDb::QueryValue(
            gSharedDb, QStringLiteral("select count(*) from UserOverrides where overrideValue=? COLLATE NOCASE"), {name})) > 0)
        return true;
    return PlayerModule::FindPlayerRowByName(name) >= 0;
}

// The first placeholder of the position, else the first of any position, which takes the
// position; false when the list has none left.
bool AddPlayerPresenter::placePlayer(const QString& name, const QString& position)
{
    const int16_t list = Converters::PlayerTypeFromPosition(position);
    grid::GridModel& grid = projections_.PlayerGrid(list);
    InSeasonModule::SetColumnIndexes(PlayerModule::PlayerTable(list), gStatPeriod);
    const int idCol = grid.ColIndex(QStringLiteral("playerId")), playerCol = grid.ColIndex(QStringLiteral("PLAYER"));
    const int nameCol = grid.ColIndex(QStringLiteral("Player Name")), posCol = grid.ColIndex(QStringLiteral("POS"));
    // Gives the row's id only when the id parses, is in the dummy range and the PLAYER cell still
    // starts with "Dummy". The last test keeps a placeholder that an earlier Add has already
    // renamed from being handed out twice.
    auto placeholderId = [&](int row) -> std::optional<int32_t> {
        const std::optional<double> id = rt::ParseNumber(grid.TextMatrix(row, idCol));
        if (!id || !PlayerModule::IsDummyPlayerId(int32_t(*id)) || !grid.TextMatrix(row, playerCol).startsWith(u"Dummy"))
            return std::nullopt;
        return int32_t(*id);
    };
    // Two passes over the same rows. Asked for "TE" with free placeholders at QB in row 3 and TE
    // in row 9, the first pass takes row 9; if row 9 is used up, the second takes row 3 and
    // changes its POS to TE.
    for (const bool anyPosition : {false, true})
        for (int row = 1; row < grid.Rows(); ++row) {
            const std::optional<int32_t> id = placeholderId(row);
            if (!id || (!anyPosition && grid.TextMatrix(row, posCol) != position))
                continue;
            projections_.LocatePlayer(QString::number(*id));
            // Locating may sort the list: the placeholder's row is looked up again.
            const int located = projections_.FindPlayerRow(list, *id);
            // Written to both name columns: placeholderId tests this one, while the detail heading
            // is built from "Player Name".
            grid.SetTextMatrix(located, playerCol, name);
            grid.SetTextMatrix(located, nameCol, name);
            if (anyPosition)
                grid.SetTextMatrix(located, posCol, position);
            // The detail heading was the placeholder's.
            projections_.detailArea().ShowPlayerDetails(list, located, 1);
            // The new name waits for Save like any edit, and the other windows hear of it as of one.
            projections_.SetUnsavedEdits();
            AppEventClass record;
            record.playerId = *id;
            // Read back after the POS cell may have been rewritten, so listeners get the position
            // the player now has.
            record.position = grid.TextMatrix(located, posCol);
            AppEvents().BroadcastAppEvent(&projections_, QStringLiteral("ProjectionsEdited"), record);
            return true;
        }
    return false;
}
