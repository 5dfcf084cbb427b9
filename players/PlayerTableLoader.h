#pragma once

#include "common/ColumnInfo.h"
#include "platform/runtime/Variant.h"
#include "players/PlayerSelectItem.h"

#include <QString>

#include <cstdint>
#include <vector>

class PlayerS;

namespace db {
class Recordset;
}

// Fills player tables from the league database: the grid-columns rows of the player type, the
// league's fantasy system and the season state's views become the columns, and one query built
// from their expressions yields the players. In season a second pass appends the in-season
// columns behind the first pass's columns. Drafted players are marked from the rosters at the end.
class PlayerTableLoader {
public:
    // The limit the too-many-players message names. A table holds the record slots 0 to
    // maxPlayers, so maxPlayers + 1 players load and the pass that meets one more stops there.
    static constexpr int32_t maxPlayers = 2500;

    explicit PlayerTableLoader(PlayerS& table) : table_(table) {}

    // The stat period is not read: which columns show is RecomputeColumns's business.
    void ReadData(const QString& playerType, int32_t statPeriod);
    // Loads the table of every player type, tables[t] that of type t, as ReadData loads each
    // (the same columns in the same order, the same cells), with one grid-columns query a pass
    // for all of them.
    static void ReadTables(const std::vector<PlayerS*>& tables);

private:
    // The grid-columns rows of one pass, by player type from the first one asked.
    using PassColumns = std::vector<std::vector<ColumnInfo>>;
    struct PlayerSchema;
    // Loads tables[k] as the player type firstType + k, with one grid-columns query a pass.
    static void loadTypes(const std::vector<PlayerS*>& tables, int32_t firstType);
    // The view lists of the passes the season state reads.
    static std::vector<QString> PassViews();
    static PassColumns ReadColumns(const QString& viewList, int32_t firstType, int32_t typeCount);
    // Loads the table as the player type from the grid columns of each pass.
    void Load(int32_t playerType, const std::vector<const std::vector<ColumnInfo>*>& passes, PlayerSchema& schema);
    void ReadView(const std::vector<ColumnInfo>& columns, PlayerSchema& schema);
    // readsPositions: whether a select item reads the positions table.
    void ReadPlayers(const QString& selectList, bool readsPositions);
    QString JoinText(bool withPositions) const;
    // The player tables of the league file with their columns (what a select item may name) and
    // the select items already rebuilt from them.
    static PlayerSchema& PlayerTables();
    // A select item, whether it is a literal (the same in every row) and whether it reads the
    // positions table.
    struct QueryItem {
        QString text;
        bool literal = false;
        bool readsPositions = false;
    };
    // A column whose database name is refused loads empty; the user is told of it once per
    // league file (ShowRefusedColumns, after the tables of a load).
    static QueryItem SelectItem(const QString& databaseName, const QString& colKey, PlayerSchema& schema);
    static void ShowRefusedColumns(PlayerSchema& schema);
    int32_t ReadPlayerRow(const db::Recordset& row, int32_t playerIdField);

    PlayerS& table_;
    int32_t playerType_ = 0;
    int32_t columnStart_ = 0;
    // The cells a row of the pass's query fills, in column order: the field each comes from, how
    // its value goes into the table, and for a literal field its value (read from the first row).
    enum class FieldUse : uint8_t { Copied, Literal, ByeWeek };
    struct CellSource {
        int32_t field = 0;
        FieldUse use = FieldUse::Copied;
        rt::Variant literal;
    };
    std::vector<CellSource> cells_;
    // The value of a cell that is not copied from its field: a literal, or the bye week the field
    // names.
    static rt::Variant uncopiedValue(const CellSource& cell, const db::Recordset& row);
};
