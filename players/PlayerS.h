#pragma once

#include "collections/FastDicPtr.h"
#include "common/ColumnInfo.h"
#include "platform/grid/DataSource.h"
#include "players/OrigPlayerArray.h"
#include "players/PlayerArray.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace grid {
class GridModel;
}

// Record indexes in some order.
using IndexVector = std::vector<int32_t>;

// One player table in memory: every player of one player type with every column of the player
// grid, the single source of player rows for the grids, the valuation, the draft and the reports.
//
// Records are numbered in the order they were added and never move; the grid shows them in the
// display order (rowOrder), and sorts hand out vectors of record indexes. A record index is
// checked against the record slots (0 to 2500), a column index against the column slots (0 to 500)
// and a display position against the display order: outside them the call raises rt::Error 9.
// Cells written through the accessors are stored as text.
class PlayerS {
public:
    static constexpr int32_t recordSlots = PlayerArray::recordSlots;
    static constexpr int32_t columnSlots = PlayerArray::columnSlots;

    PlayerS();
    ~PlayerS();
    PlayerS(const PlayerS&) = delete;
    PlayerS& operator=(const PlayerS&) = delete;

    grid::GridModel* getFG() const { return fg_; }
    int32_t rows() const { return rows_; }
    int32_t cols() const { return cols_; }
    // Player id to record index; callers test ids with Exists.
    const kv::FastDicPtr& PlayerIdToRowMap() const { return playerIdToRowMap_; }
    // The player's record, or -1 when the table does not hold the id.
    int32_t PlayerIdToRow(int32_t playerId) const;
    int32_t GetPlayerId(int32_t record) const;
    // The cells, read-only; copy it to keep a snapshot across later writes.
    const PlayerArray& getPlayerArray() const { return players_; }
    int16_t GetPlayerTypeInt() const;
    // Whether any record holds edits not yet saved as overrides.
    bool Dirty() const;

    // Sorting and selection. Sorts are stable: records with equal values keep their order.
    void SortBy(int32_t column, bool ascending);
    // All records by the column, cached under the table's sort key for the column, direction and
    // extra key; a later call starts from the cached order.
    IndexVector SortByField(int32_t column, bool ascending, const QString& extraKey = {});
    // The records whose group cell equals the group value, by the column; empty when none does.
    IndexVector SortByFieldByGroup(int32_t column, int32_t groupColumn, const QString& groupValue, bool ascending);
    // The records, in record order, whose cell text is one of the comma-separated values; empty
    // when none is.
    IndexVector SelectByField(int32_t column, const QString& values) const;
    // The position's players by the value column, best first, without the first (the position's
    // starter slots per team x teams): the players beyond the league's starters. Empty when there
    // are no more than that. The position's order is cached and re-sorted from its last order.
    IndexVector getRemainingPlayers(const QString& position, int16_t teams, int32_t valueColumn, int32_t positionColumn);
    // Whether the column's format holds "0" or "#": it then sorts by number, else by text.
    bool NumericCol(int32_t column) const;
    void SortByFieldUsingVector(int32_t column, IndexVector& records, bool ascending) const;
    void SortByFieldUsingVectorDouble(int32_t column, IndexVector& records, bool ascending) const;
    // By character codes: case counts, no locale rules.
    void SortByFieldUsingVectorString(int32_t column, IndexVector& records, bool ascending) const;
    // The cached orders by their keys ("2 col:15 asc:False"), read-only.
    const kv::FastDicPtr& sortCache() const { return sortCache_; }
    // The orders a read leaves: the records in the order read and no cached sort, so that the
    // next sorts rank equal values as they would in a table just read.
    void RestoreReadOrder();

    // Role columns.
    int32_t GetFrozenCol() const { return frozenCol_; }
    int32_t GetVAMCol() const { return vamCol_; }
    int32_t GetEffVAMCol() const { return effVamCol_; }
    int32_t GetEAVCol() const { return eavCol_; }
    int32_t GetFPCol() const { return fpCol_; }
    int32_t GetADPCol() const { return adpCol_; }
    int32_t GetPositionCol() const { return posCol_; }
    int32_t GetPlayerTypeCol() const { return playerTypeCol_; }
    int32_t GetPlayerIdCol() const { return playerIdCol_; }
    int32_t GetPlayerNameCol() const { return playerCol_; }
    int32_t GetDraftedCol() const { return draftedCol_; }
    int32_t GetPercentileCol() const { return percentileCol_; }
    int32_t GetRowInFullPlayerArrCol() const { return rowInFullCol_; }

    // Columns. ColIndex finds a column by its key (any letter case), else by its key or its field
    // name exactly; -1 when none.
    int16_t GetColId(const QString& name) const;
    int32_t ColIndex(const QString& name) const;
    int32_t ColIndexDatabaseName(const QString& databaseName) const;
    // A slot never touched reads as a new record; the writable form keeps it.
    ColumnInfo& colInfo(int32_t column);
    const ColumnInfo& colInfo(int32_t column) const;

    // Cells. A grid row is a display position plus one; a position counts from 0.
    QString TextMatrix(int32_t row, int32_t column) const;
    // An edit from the grid: as the data source's SetData.
    void SetTextMatrix(int32_t row, int32_t column, const QString& text);
    QString TextMatrixRawRow(int32_t record, int32_t column) const;
    // Stores the text; marks nothing, mirrors nothing.
    void SetTextMatrixRawRow(int32_t record, int32_t column, const QString& text);
    // The same with rt::NumberText(value), the text made when it is read.
    void SetNumberRawRow(int32_t record, int32_t column, double value)
    {
        origPlayers_.KeepColumn(column);
        players_.SetNumber(record, column, value);
    }
    // The same as SetTextMatrixRawRow with the other column's text.
    void CopyRawRow(int32_t record, int32_t fromColumn, int32_t toColumn)
    {
        origPlayers_.KeepColumn(toColumn);
        players_.Copy(record, fromColumn, toColumn);
    }
    // The cell as a number, from the cell's cached reading (PlayerArray::Number).
    double NumberRawRow(int32_t record, int32_t column) const { return players_.Number(record, column); }
    QString GetData(int32_t position, int32_t column) const;
    QString GetOrigData(int32_t position, int32_t column) const;
    QString GetRawData(int32_t record, int32_t column) const;
    int32_t GetRealRow(int32_t position) const;
    // Where the list shows the record (the inverse of GetRealRow); -1 when it does not.
    int32_t PositionOfRecord(int32_t record) const;
    bool RowDirty(int32_t record) const;
    void SetRowDirty(int32_t position, bool dirty);

    // The grid.
    void FormatGrid(grid::GridModel& grid);
    void ConfigGrid(grid::GridModel& grid) const;
    void ApplyFormatting(grid::GridModel& grid) const;
    // Which columns show in the current stat period (gStatPeriod).
    void RecomputeColumns();
    // Changes whenever the columns change (and differs between tables), so that a lookup of
    // columns by name can be kept while it stays.
    uint64_t layoutVersion() const { return layoutVersion_; }
    // The interface the bound grid reads and edits the table through.
    grid::DataSource& FlexDataSource();

    // Writes the table as the grid shows it, as tab-separated text: a header of the visible
    // columns' field names, then one line per display position; numbers in the column's format,
    // with "." and empty written as "0". A failure is logged and shown, not reported.
    void DumpToFile(const QString& path) const;

    // The compact candidate table of the mock draft: twelve fixed role columns (the record index
    // in the full table last, outside cols), filled one candidate at a time, any number of them.
    void SetupDummyArray();
    void AddPlayerByValue(int32_t playerId, int16_t playerType, const QString& name, const QString& position,
                          double vam, double effVam, double fantasyPoints, double eav, double adp, double percentile,
                          const QString& drafted, int32_t rowInFull);
    bool VisibleInView(const QString& column) const;
    void setVisibleInView(const QString& column, bool visible);

    // Filling the table. BeginLoad empties it, as a new table is, for a player type (the decimal index) with no
    // columns; AddColumn appends a column, maps its key and takes the roles its field name has;
    // AddRecord gives the player's record, appending one (at the end of the display order) for an
    // id not held yet; StoreReadValue writes a value as read into both matrices, Null as "", and
    // StoreReadRow count values of a row into the columns from the first one on,
    // writeValue(k, value) writing the k-th (made a cell by AsReadCell) as PlayerArray::SetRange
    // asks. AsReadCell makes a value read from the database what a cell holds: Null as "".
    static void AsReadCell(rt::Variant& value)
    {
        if (value.isNull())
            value.SetText(QString());
    }
    void BeginLoad(const QString& playerType);
    int32_t AddColumn(const ColumnInfo& info);
    int32_t AddRecord(int32_t playerId);
    void StoreReadValue(int32_t record, int32_t column, const rt::Variant& value);
    template <typename WriteValue>
    void StoreReadRow(int32_t record, int32_t firstColumn, size_t count, WriteValue&& writeValue)
    {
        players_.SetRange(record, firstColumn, count, std::forward<WriteValue>(writeValue));
        origPlayers_.StoreReadRow(record, firstColumn, count);
    }
    // Ends the filling: the column slots past the columns read are fresh again, and a table that
    // read no player keeps one empty record, and the answer is true.
    bool EndLoad();
    // Loads the table from the league database (PlayerTableLoader).
    void ReadData(const QString& playerType, int32_t statPeriod);

    // The as-read (or last saved) copy of the cells, beside the current ones.
    const OrigPlayerArray& getOrigPlayerArray() const { return origPlayers_; }
    void SetOrigRawRow(int32_t record, int32_t column, const rt::Variant& value);
    // Whether the user may edit the cell: the column is editable, or it is a name column of a
    // user-added player.
    bool IsEditableCell(int32_t record, int32_t column) const;
    int32_t GetUserOverridesCol() const { return userOverridesCol_; }
    // After the record's edits are stored.
    void ClearRowDirty(int32_t record);

private:
    class FlexSource;
    friend class FlexSource;

    void ClearTable();
    void columnsChanged();
    void SetAllDirty(bool dirty);
    void storeEdit(int32_t column, int32_t position, const QString& text);
    void storeNumber(int32_t column, int32_t position, double value);
    void storeCopy(int32_t fromColumn, int32_t toColumn, int32_t position);
    // The record at the position, marked edited when the column is editable (a column other than
    // the name columns).
    int32_t editedRecord(int32_t column, int32_t position);
    int32_t recordAt(int32_t position) const;
    QString sortKey(int32_t column, bool ascending) const;
    void checkRecord(int32_t record) const;

    // Writes a current cell otherwise than by reading.
    void setCell(int32_t record, int32_t column, rt::Variant value);

    PlayerArray players_;
    OrigPlayerArray origPlayers_{players_};
    std::array<std::unique_ptr<ColumnInfo>, columnSlots> colInfos_;
    int32_t rows_ = 0;
    bool compact_ = false;
    int32_t cols_ = 0;
    uint64_t layoutVersion_ = 0;
    IndexVector rowOrder_;
    std::vector<bool> rowDirty_;
    bool tableDirty_ = false;
    QString playerType_;
    grid::GridModel* fg_ = nullptr;
    kv::FastDicPtr playerIdToRowMap_;
    kv::FastDicPtr colKeyIndex_;
    kv::FastDicPtr sortCache_;

    int32_t frozenCol_ = 0;
    int32_t userOverridesCol_ = 0;
    int32_t playerIdCol_ = 0;
    int32_t draftedCol_ = 0;
    int32_t playerCol_ = 0;
    int32_t playerNameCol_ = 0;
    int32_t vamCol_ = 0;
    int32_t effVamCol_ = 0;
    int32_t posCol_ = 0;
    int32_t eavCol_ = 0;
    int32_t fpCol_ = 0;
    int32_t adpCol_ = 0;
    int32_t playerTypeCol_ = 0;
    int32_t percentileCol_ = 0;
    int32_t rowInFullCol_ = 0;

    std::unique_ptr<FlexSource> flexDataSource_;
};
