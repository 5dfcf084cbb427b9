/*
 * Holds one table of players and serves its cells to grids, sorts and saving. Cells live twice, as
 * current and as-read values, both addressed by record, the fixed index a player gets when added;
 * rowOrder_ maps display positions to records, so sorting moves no cell. A load runs BeginLoad,
 * AddColumn, AddRecord with StoreReadValue, then EndLoad; SetupDummyArray with AddPlayerByValue
 * builds a compact table instead. Edits from a bound grid arrive by position and mark the record
 * dirty where the cell is editable, while writes by record leave the flags alone.
 */
#include "players/PlayerS.h"

#include "common/ErrorLog.h"
#include "common/MessageService.h"
#include "league/DraftMoney.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "players/InSeasonModule.h"
#include "players/NoBaselineVam.h"
#include "players/PlayerModule.h"
#include "players/PlayerTableLoader.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace {

const QString source = QStringLiteral("PlayerS");

// The runtime's "Path/File access error".
constexpr int32_t errPathFileAccess = 75;

// A sorted order as the sort cache keeps it.
class CachedOrder : public rt::Object {
public:
    // The cache holds its own vector, so a caller may change the order it got without touching the
    // cached one.
    explicit CachedOrder(IndexVector records) : records(std::move(records)) {}
    IndexVector records;
};

QString flagText(bool flag)
{
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}

// Sorts the records by their keys, keeping the order of equal keys; an order that is already
// right is left as it is after one pass.
template <class Key, class Read>
void stableSortBy(IndexVector& records, bool ascending, Read read)
{
    // Keys are read once into pairs, so the many comparisons of the sort need no cell access.
    std::vector<std::pair<Key, int32_t>> keyed;
    keyed.reserve(records.size());
    for (int32_t record : records)
        keyed.emplace_back(read(record), record);
    // Descending swaps the operands, so equal keys stay in order both ways: keys 5, 7, 5 of
    // records 0, 1, 2 come out descending as 1, 0, 2.
    auto before = [ascending](const std::pair<Key, int32_t>& a, const std::pair<Key, int32_t>& b) {
        return ascending ? a.first < b.first : b.first < a.first;
    };
    if (std::is_sorted(keyed.begin(), keyed.end(), before))
        return;
    std::stable_sort(keyed.begin(), keyed.end(), before);
    for (size_t i = 0; i < keyed.size(); ++i)
        records[i] = keyed[i].second;
}

}  // namespace

// The table as the bound grid sees it: the grid's record is the display position.
class PlayerS::FlexSource : public grid::DataSource {
public:
    explicit FlexSource(PlayerS& table) : table_(table) {}
    int GetFieldCount() const override { return table_.cols_; }
    int GetRecordCount() const override { return table_.rows_; }
    QString GetFieldName(int field) const override { return table_.colInfo(field).fieldName(); }
    QString GetData(int field, int record) const override { return table_.GetData(record, field); }
    // Grid edits go the same way as SetTextMatrix, so they set the dirty flags and keep the two
    // name columns alike.
    void SetData(int field, int record, const QString& text) override { table_.storeEdit(field, record, text); }
    std::optional<double> GetNumber(int field, int record) const override
    {
        return table_.players_.TextNumber(table_.recordAt(record), field);
    }
    void SetNumber(int field, int record, double value) override { table_.storeNumber(field, record, value); }
    std::optional<rt::Date> GetDate(int field, int record) const override
    {
        return table_.players_.TextDate(table_.recordAt(record), field);
    }
    void CopyData(int fromField, int toField, int record) override { table_.storeCopy(fromField, toField, record); }

private:
    PlayerS& table_;
};

// rowDirty_ gets its full size first, because ClearTable resets flags in it. The data source
// refers back to this object and is owned by it, so a grid must not use it after the table is
// gone.
PlayerS::PlayerS() : rowDirty_(recordSlots, false), flexDataSource_(std::make_unique<FlexSource>(*this))
{
    ClearTable();
}

// Defined here, where FlexSource is a complete type, as the unique_ptr needs that to destroy it.
PlayerS::~PlayerS() = default;

grid::DataSource& PlayerS::FlexDataSource()
{
    return *flexDataSource_;
}

// The counter is shared by all tables, so two layouts do not get the same number even in different
// tables. A holder of an older number can tell that its column indexes are out of date.
void PlayerS::columnsChanged()
{
    static uint64_t lastVersion = 0;
    layoutVersion_ = ++lastVersion;
}

void PlayerS::ClearTable()
{
    columnsChanged();
    // A reloaded table is a fresh one: a reload that finds no player must not show the rows of
    // the last one, nor the last load's roles or unsaved edits (EndLoad drops its columns past
    // the new ones).
    SetAllDirty(false);
    compact_ = false;
    players_.Clear();
    origPlayers_.Clear();
    players_.SetUnbounded(false);
    // SetAllDirty above clears the flags of the first rows_ records, so the count may drop to 0
    // just after it and not before.
    rows_ = 0;
    cols_ = 5;
    // A role of 0 means that the table has no such column, and callers such as ReadRosters test
    // for an index above 0. frozenCol_ uses -1 for this instead.
    for (int32_t PlayerS::*role : {&PlayerS::userOverridesCol_, &PlayerS::playerIdCol_, &PlayerS::draftedCol_,
                                   &PlayerS::playerCol_, &PlayerS::playerNameCol_, &PlayerS::vamCol_, &PlayerS::effVamCol_,
                                   &PlayerS::posCol_, &PlayerS::eavCol_, &PlayerS::fpCol_, &PlayerS::adpCol_,
                                   &PlayerS::playerTypeCol_, &PlayerS::percentileCol_, &PlayerS::rowInFullCol_})
        this->*role = 0;
    frozenCol_ = -1;
    // Cached orders, player ids and column keys refer to the old rows and columns, so all three
    // start empty again.
    sortCache_ = kv::FastDicPtr::Create();
    playerIdToRowMap_ = kv::FastDicPtr::Create();
    colKeyIndex_ = kv::FastDicPtr::Create();
}

void PlayerS::SetAllDirty(bool dirty)
{
    tableDirty_ = dirty;
    std::fill(rowDirty_.begin(), rowDirty_.begin() + rows_, dirty);
}

// Guards access to the dirty flags. The test is against the slots and not against rows_, so a
// record not filled yet passes in a loaded table.
void PlayerS::checkRecord(int32_t record) const
{
    // A compact table's limit grows with it.
    const int32_t limit = compact_ ? int32_t(rowDirty_.size()) : recordSlots;
    if (record < 0 || record >= limit)
        rt::Raise(rt::errSubscript, {}, source);
}

// Leads from what the user sees to where the data is: after a sort has put record 8 on top,
// recordAt(0) is 8.
int32_t PlayerS::recordAt(int32_t position) const
{
    if (position < 0 || size_t(position) >= rowOrder_.size())
        rt::Raise(rt::errSubscript, {}, source);
    return rowOrder_[position];
}

// The map holds records, not positions, so the answer stays right after a sort. Rows added by
// AddPlayerByValue are not in the map and give -1.
int32_t PlayerS::PlayerIdToRow(int32_t playerId) const
{
    const rt::Variant record = playerIdToRowMap_.Item(playerId);
    return record.isEmpty() ? -1 : rt::CLng(record);
}

int32_t PlayerS::GetPlayerId(int32_t record) const
{
    // The cached reading serves ids written as text; a cell that is no number fails as it reads.
    if (players_.IsNumber(record, playerIdCol_))
        return rt::CLng(players_.Number(record, playerIdCol_));
    return rt::CLng(players_.Value(record, playerIdCol_));
}

int16_t PlayerS::GetPlayerTypeInt() const
{
    return rt::CInt(rt::Variant(playerType_));
}

bool PlayerS::Dirty() const
{
    return std::any_of(rowDirty_.begin(), rowDirty_.begin() + rows_, [](bool dirty) { return dirty; });
}

bool PlayerS::RowDirty(int32_t record) const
{
    checkRecord(record);
    return rowDirty_[record];
}

// Takes a display position, unlike RowDirty and ClearRowDirty, which take a record. Other rows may
// still be dirty when this one is cleared, so the table flag is worked out from all of them.
void PlayerS::SetRowDirty(int32_t position, bool dirty)
{
    rowDirty_[recordAt(position)] = dirty;
    tableDirty_ = Dirty();
}

// Tries the key index, then the columns' keys, then their field names, so a key beats an equal
// field name in another column. The scan over keys covers columns whose key was set without
// AddColumn.
int32_t PlayerS::ColIndex(const QString& name) const
{
    const rt::Variant keyed = colKeyIndex_.Item(name);
    if (!keyed.isEmpty())
        return rt::CLng(keyed);
    for (int32_t c = 0; c < cols_; ++c) {
        if (colInfo(c).colKey() == name)
            return c;
    }
    for (int32_t c = 0; c < cols_; ++c) {
        if (colInfo(c).fieldName() == name)
            return c;
    }
    return -1;
}

// An unknown name gives index -1, which makes colInfo raise.
int16_t PlayerS::GetColId(const QString& name) const
{
    return colInfo(ColIndex(name)).ColId();
}

// Both names are raised to upper case, so case does not matter; the first match wins.
int32_t PlayerS::ColIndexDatabaseName(const QString& databaseName) const
{
    const QString wanted = rt::UCase(databaseName);
    for (int32_t c = 0; c < cols_; ++c) {
        if (rt::UCase(colInfo(c).DatabaseName()) == wanted)
            return c;
    }
    return -1;
}

// A description is made on first access for any slot below columnSlots, even past cols_. The
// reference stays good until EndLoad drops the slot.
ColumnInfo& PlayerS::colInfo(int32_t column)
{
    if (column < 0 || column >= columnSlots)
        rt::Raise(rt::errSubscript, {}, source);
    std::unique_ptr<ColumnInfo>& slot = colInfos_[column];
    if (!slot)
        slot = std::make_unique<ColumnInfo>();
    return *slot;
}

// A const table cannot fill the slot, so empty slots are read from one shared default description.
const ColumnInfo& PlayerS::colInfo(int32_t column) const
{
    static const ColumnInfo fresh;
    if (column < 0 || column >= columnSlots)
        rt::Raise(rt::errSubscript, {}, source);
    const std::unique_ptr<ColumnInfo>& slot = colInfos_[column];
    return slot ? *slot : fresh;
}

// Row 1 is display position 0, because row 0 of a grid holds the headings.
QString PlayerS::TextMatrix(int32_t row, int32_t column) const
{
    return players_.Text(recordAt(row - 1), column);
}

void PlayerS::SetTextMatrix(int32_t row, int32_t column, const QString& text)
{
    storeEdit(column, row - 1, text);
}

QString PlayerS::TextMatrixRawRow(int32_t record, int32_t column) const
{
    return players_.Text(record, column);
}

// Writes by record without setting a dirty flag or updating the twin name column, unlike
// SetTextMatrix. ReadOverrides and ReadRosters rely on this.
void PlayerS::SetTextMatrixRawRow(int32_t record, int32_t column, const QString& text)
{
    setCell(record, column, text);
}

void PlayerS::setCell(int32_t record, int32_t column, rt::Variant value)
{
    // The as-read array is told of the column before the current cell is overwritten; GetOrigData
    // and the comparison when saving need the loaded value.
    origPlayers_.KeepColumn(column);
    players_.Set(record, column, std::move(value));
}

QString PlayerS::GetData(int32_t position, int32_t column) const
{
    return players_.Text(recordAt(position), column);
}

QString PlayerS::GetOrigData(int32_t position, int32_t column) const
{
    return origPlayers_.Text(recordAt(position), column);
}

QString PlayerS::GetRawData(int32_t record, int32_t column) const
{
    return players_.Text(record, column);
}

int32_t PlayerS::GetRealRow(int32_t position) const
{
    return recordAt(position);
}

// The reverse of GetRealRow, by linear search; -1 when the record is not displayed. The end is
// capped by rows_ as well, since the order can still hold old entries after ClearTable.
int32_t PlayerS::PositionOfRecord(int32_t record) const
{
    const auto end = rowOrder_.begin() + std::min<ptrdiff_t>(ptrdiff_t(rowOrder_.size()), std::max(rows_, 0));
    const auto found = std::find(rowOrder_.begin(), end, record);
    return found == end ? -1 : int32_t(found - rowOrder_.begin());
}

// Takes a record, not a position. The two name columns open up for players whose id lies in the
// user-added band, even when the column itself is locked.
bool PlayerS::IsEditableCell(int32_t record, int32_t column) const
{
    if (colInfo(column).Editable())
        return true;
    return (column == playerNameCol_ || column == playerCol_) && PlayerModule::IsDummyPlayerId(GetPlayerId(record));
}

// The text is stored whether or not the cell is editable. Editability decides about the dirty
// flags and the twin name, so a value computed into a locked column does not count as a user's
// edit.
void PlayerS::storeEdit(int32_t column, int32_t position, const QString& text)
{
    const int32_t record = recordAt(position);
    if (IsEditableCell(record, column)) {
        tableDirty_ = true;
        rowDirty_[record] = true;
        // The two name columns stay equal, so a user-added player's name shows in both.
        if (column == playerCol_)
            setCell(record, playerNameCol_, text);
        if (column == playerNameCol_)
            setCell(record, playerCol_, text);
    }
    setCell(record, column, text);
}

void PlayerS::storeNumber(int32_t column, int32_t position, double value)
{
    // The name columns mirror each other's text.
    if (column == playerCol_ || column == playerNameCol_) {
        storeEdit(column, position, rt::NumberText(value));
        return;
    }
    // Outside the name columns the value is stored as a number, without a detour through text.
    const int32_t record = editedRecord(column, position);
    origPlayers_.KeepColumn(column);
    players_.SetNumber(record, column, value);
}

// Copies between two columns of the same displayed row. Whether the row becomes dirty depends on
// the target column, not on the source.
void PlayerS::storeCopy(int32_t fromColumn, int32_t toColumn, int32_t position)
{
    if (toColumn == playerCol_ || toColumn == playerNameCol_) {
        storeEdit(toColumn, position, GetData(position, fromColumn));
        return;
    }
    const int32_t record = editedRecord(toColumn, position);
    origPlayers_.KeepColumn(toColumn);
    players_.Copy(record, fromColumn, toColumn);
}

// Looks at the column's own flag alone. The name exception of IsEditableCell is not needed, since
// both callers send the name columns to storeEdit first.
int32_t PlayerS::editedRecord(int32_t column, int32_t position)
{
    const int32_t record = recordAt(position);
    if (colInfo(column).Editable()) {
        tableDirty_ = true;
        rowDirty_[record] = true;
    }
    return record;
}

void PlayerS::BeginLoad(const QString& playerType)
{
    ClearTable();
    playerType_ = playerType;
    columnsChanged();
    // ClearTable leaves 5 columns and the old display order. A load needs both at zero, because
    // AddColumn numbers columns from cols_ and AddRecord appends to the order.
    cols_ = 0;
    rowOrder_.clear();
}

int32_t PlayerS::AddColumn(const ColumnInfo& info)
{
    struct Role {
        const char* fieldName;
        int32_t PlayerS::*index;
    };
    static const Role roles[] = {
        {"Frozen", &PlayerS::frozenCol_},   {"UserOverrides", &PlayerS::userOverridesCol_},
        {"playerId", &PlayerS::playerIdCol_}, {"Drafted", &PlayerS::draftedCol_},
        {"PLAYER", &PlayerS::playerCol_},   {"Player Name", &PlayerS::playerNameCol_},
        {"VAM", &PlayerS::vamCol_},         {"effVAM", &PlayerS::effVamCol_},
        {"POS", &PlayerS::posCol_},         {"EAV$", &PlayerS::eavCol_},
        {"FP", &PlayerS::fpCol_},           {"ADP", &PlayerS::adpCol_},
    };
    columnsChanged();
    const int32_t c = cols_;
    // Raises when the column slots are used up, before cols_ counts the column.
    colInfo(c) = info;
    colKeyIndex_.SetItem(info.colKey(), c);
    // Roles go by field name, not by key, and a later column with the same field name takes the
    // role over.
    for (const Role& role : roles) {
        if (info.fieldName() == QLatin1String(role.fieldName))
            this->*role.index = c;
    }
    cols_ = c + 1;
    return c;
}

// A player read twice keeps his first record, so his values from several result rows land on one:
// ids 70, 81, 70 give records 0, 1, 0. Until a sort, record and display position are equal.
int32_t PlayerS::AddRecord(int32_t playerId)
{
    const int32_t held = PlayerIdToRow(playerId);
    if (held >= 0)
        return held;
    if (rows_ >= recordSlots)
        rt::Raise(rt::errSubscript, {}, source);
    const int32_t record = rows_;
    playerIdToRowMap_.Add(playerId, record);
    rowOrder_.push_back(record);
    ++rows_;
    return record;
}

// One converted value goes into both arrays, so a freshly read cell compares as unchanged.
void PlayerS::StoreReadValue(int32_t record, int32_t column, const rt::Variant& value)
{
    rt::Variant cell = value;
    AsReadCell(cell);
    origPlayers_.StoreRead(record, column, cell);
    players_.Set(record, column, std::move(cell));
}

// Returns true when no player was read. The table then has one blank record, so position 0 stays
// valid for readers, though no id leads to it.
bool PlayerS::EndLoad()
{
    for (size_t c = size_t(cols_); c < colInfos_.size(); ++c)
        colInfos_[c].reset();
    if (rows_ > 0)
        return false;
    rows_ = 1;
    rowOrder_.assign(1, 0);
    return true;
}

void PlayerS::ReadData(const QString& playerType, int32_t statPeriod)
{
    PlayerTableLoader(*this).ReadData(playerType, statPeriod);
}

// Moves the baseline of a cell: a current value equal to this one is no longer an override for
// SaveOverrides.
void PlayerS::SetOrigRawRow(int32_t record, int32_t column, const rt::Variant& value)
{
    origPlayers_.Set(record, column, value);
}

void PlayerS::ClearRowDirty(int32_t record)
{
    checkRecord(record);
    rowDirty_[record] = false;
    tableDirty_ = Dirty();
}

// Writes the visible columns in display order as UTF-8, with tabs between fields and CR LF line
// ends, field names first. Runtime errors raised on the way are logged and shown, not passed on to
// the caller.
void PlayerS::DumpToFile(const QString& path) const
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            rt::Raise(errPathFileAccess, file.errorString(), path);
        std::vector<int32_t> visible;
        for (int32_t c = 0; c < cols_; ++c) {
            if (colInfo(c).Visible())
                visible.push_back(c);
        }
        if (visible.empty())
            rt::Raise(rt::errSubscript, QStringLiteral("The table has no visible column"), path);
        const auto writeLine = [&file](const QStringList& fields) {
            const QByteArray line = (fields.join(u'\t') + QStringLiteral("\r\n")).toUtf8();
            // A short write, as on a full disk, counts as a failure too.
            if (file.write(line) != line.size())
                rt::Raise(errPathFileAccess, file.errorString(), file.fileName());
        };
        QStringList fields;
        for (int32_t c : visible)
            fields << colInfo(c).fieldName();
        writeLine(fields);
        for (int32_t p = 0; p < rows_; ++p) {
            const int32_t r = recordAt(p);
            fields.clear();
            for (int32_t c : visible) {
                const QString text = players_.IsNumber(r, c)
                                         ? rt::Format(rt::Variant(players_.Number(r, c)), colInfo(c).Format())
                                         : players_.Text(r, c);
                // A format of optional digits, such as "#" or "#.#", can turn a zero into nothing
                // or a lone point; both are written as 0, and so is an empty text cell.
                fields << (text.isEmpty() || text == QLatin1String(".") ? QStringLiteral("0") : text);
            }
            writeLine(fields);
        }
    } catch (const rt::Error& e) {
        Calculations::WriteErrorLog(QStringLiteral("DumpToFile '") + path + u'\'', e);
        Messages().SystemMessage(e.description(), QString());
    }
}

// Sets up fixed columns without a load: roles are assigned directly and rows come from
// AddPlayerByValue. rowInFullCol_ is 11, just past the 11 columns counted in cols_, so a bound
// grid is not offered it.
void PlayerS::SetupDummyArray()
{
    columnsChanged();
    compact_ = true;
    players_.SetUnbounded(true);
    cols_ = 11;
    rows_ = 0;
    playerIdCol_ = 0;
    playerCol_ = 1;
    vamCol_ = 2;
    posCol_ = 3;
    playerTypeCol_ = 4;
    eavCol_ = 5;
    adpCol_ = 6;
    fpCol_ = 7;
    draftedCol_ = 8;
    effVamCol_ = 9;
    percentileCol_ = 10;
    rowInFullCol_ = 11;
    // The format makes NumericCol true for these columns; sorted as text, 10 would come before 9.
    for (int32_t c : {9, 7, 6, 5, 2})
        colInfo(c).setFormat(QStringLiteral("#"));
}

// Appends without looking for the id, so adding a player twice gives two rows, where AddRecord
// would return the first.
void PlayerS::AddPlayerByValue(int32_t playerId, int16_t playerType, const QString& name, const QString& position,
                               double vam, double effVam, double fantasyPoints, double eav, double adp,
                               double percentile, const QString& drafted, int32_t rowInFull)
{
    const int32_t r = rows_;
    // The flags grow before checkRecord runs, since their size is a compact table's limit. A table
    // that is not compact still raises at recordSlots.
    if (size_t(r) >= rowDirty_.size())
        rowDirty_.resize(size_t(r) * 2, false);
    checkRecord(r);
    rowOrder_.resize(size_t(r) + 1);
    rowOrder_[r] = r;
    const std::pair<int32_t, rt::Variant> cells[] = {
        {playerIdCol_, rt::Variant(playerId)},     {playerCol_, rt::Variant(name)},
        {vamCol_, rt::Variant(vam)},               {posCol_, rt::Variant(position)},
        {playerTypeCol_, rt::Variant(playerType)}, {eavCol_, rt::Variant(eav)},
        {adpCol_, rt::Variant(adp)},               {fpCol_, rt::Variant(fantasyPoints)},
        {draftedCol_, rt::Variant(drafted)},       {effVamCol_, rt::Variant(effVam)},
        {percentileCol_, rt::Variant(percentile)}, {rowInFullCol_, rt::Variant(rowInFull)},
    };
    for (const auto& [column, value] : cells)
        setCell(r, column, value);
    // Counted last, so a cell that fails to store leaves the row uncounted.
    ++rows_;
}

bool PlayerS::VisibleInView(const QString& column) const
{
    return colInfo(ColIndex(column)).VisibleInView();
}

void PlayerS::setVisibleInView(const QString& column, bool visible)
{
    colInfo(ColIndex(column)).setVisibleInView(visible);
}

// The display format decides: "0.00" and "#" make a column numeric, while an empty format makes it
// text.
bool PlayerS::NumericCol(int32_t column) const
{
    const QString& format = colInfo(column).Format();
    return format.contains(u'0') || format.contains(u'#');
}

void PlayerS::SortByFieldUsingVector(int32_t column, IndexVector& records, bool ascending) const
{
    if (NumericCol(column))
        SortByFieldUsingVectorDouble(column, records, ascending);
    else
        SortByFieldUsingVectorString(column, records, ascending);
}

// A cell that reads as NaN sorts as 0, between the negative and the positive values.
void PlayerS::SortByFieldUsingVectorDouble(int32_t column, IndexVector& records, bool ascending) const
{
    stableSortBy<double>(records, ascending, [&](int32_t record) {
        const double x = players_.Number(record, column);
        return std::isnan(x) ? 0.0 : x;  // keeps the order total
    });
}

// Texts compare by character code, so "Z" comes before "a".
void PlayerS::SortByFieldUsingVectorString(int32_t column, IndexVector& records, bool ascending) const
{
    stableSortBy<QString>(records, ascending, [&](int32_t record) { return players_.Text(record, column); });
}

// Reorders the display itself. Ties keep their present order, so sorting by name and then by
// position lists each position by name. Column -1, the answer of ColIndex for an unknown name,
// changes nothing.
void PlayerS::SortBy(int32_t column, bool ascending)
{
    if (column == -1)
        return;
    SortByFieldUsingVector(column, rowOrder_, ascending);
}

// Makes position and record equal again. The sort cache goes too, since a cached order would bring
// its old order of ties back.
void PlayerS::RestoreReadOrder()
{
    rowOrder_.resize(size_t(rows_));
    std::iota(rowOrder_.begin(), rowOrder_.end(), 0);
    sortCache_ = kv::FastDicPtr::Create();
}

// For the type text "2", column 5 and descending, the key is "2 col:5 asc:False".
QString PlayerS::sortKey(int32_t column, bool ascending) const
{
    return playerType_ + QStringLiteral(" col:") + QString::number(column) + QStringLiteral(" asc:") +
           flagText(ascending);
}

// Returns an order without changing the display. The cache gives a starting point, not the answer:
// records are sorted again on each call, so changed values count, and an order that still holds
// costs one pass. extraKey gives a caller its own cached order and with it its own order of ties.
IndexVector PlayerS::SortByField(int32_t column, bool ascending, const QString& extraKey)
{
    const QString key = sortKey(column, ascending) + extraKey;
    IndexVector records;
    if (auto cached = sortCache_.Item(key).objectAs<CachedOrder>())
        records = cached->records;
    // A cached order of another record count starts again from the display order.
    if (records.size() != size_t(rows_))
        records = rowOrder_;
    SortByFieldUsingVector(column, records, ascending);
    sortCache_.SetItem(key, rt::ObjectRef(std::make_shared<CachedOrder>(records)));
    return records;
}

// Members of the group are picked on the first call for a key and then come from the cache, so a
// changed group cell has no effect until ClearTable or RestoreReadOrder empties the cache. The
// order by value is renewed on each call.
IndexVector PlayerS::SortByFieldByGroup(int32_t column, int32_t groupColumn, const QString& groupValue,
                                        bool ascending)
{
    const QString key = playerType_ + QStringLiteral(" col:") + QString::number(column) + QStringLiteral(" group:") +
                        QString::number(groupColumn) + QStringLiteral(" groupValue:") + groupValue +
                        QStringLiteral(" asc:") + flagText(ascending);
    IndexVector records;
    if (auto cached = sortCache_.Item(key).objectAs<CachedOrder>()) {
        records = cached->records;
    } else {
        for (int32_t r = 0; r < rows_; ++r) {
            if (players_.Text(r, groupColumn) == groupValue)
                records.push_back(r);
        }
    }
    SortByFieldUsingVector(column, records, ascending);
    sortCache_.SetItem(key, rt::ObjectRef(std::make_shared<CachedOrder>(records)));
    return records;
}

// Lists a position's players from the highest value down and leaves out the first ones, as many as
// the league's teams have starter slots. The picked players are cached as in SortByFieldByGroup.
IndexVector PlayerS::getRemainingPlayers(const QString& position, int16_t teams, int32_t valueColumn,
                                         int32_t positionColumn)
{
    const QString key = playerType_ + QStringLiteral(" pos:") + position + QStringLiteral(" pointCol: ") +
                        QString::number(valueColumn) + QStringLiteral(" asc:") + flagText(false);
    IndexVector records;
    if (auto cached = sortCache_.Item(key).objectAs<CachedOrder>())
        records = cached->records;
    else
        records = SelectByField(positionColumn, position);
    SortByFieldUsingVector(valueColumn, records, false);
    sortCache_.SetItem(key, rt::ObjectRef(std::make_shared<CachedOrder>(records)));
    // A position without a VAM group is an error of the caller's league (the collection raises).
    const int64_t starterSlots = int64_t(rt::CDbl(League().vamGroup().Item(position)) * teams);
    // With 1.25 slots per team and 10 teams, starterSlots is 12, cut from 12.5. Of 40 records the
    // last 28 are returned; 12 or fewer leave nobody.
    if (int64_t(records.size()) <= starterSlots)
        return {};
    return IndexVector(records.begin() + starterSlots, records.end());
}

IndexVector PlayerS::SelectByField(int32_t column, const QString& values) const
{
    // A row is selected when ",text," is part of ",values,": its text is found between two commas
    // of the list, without a text built for every row.
    const QString list = u',' + values + u',';
    const QStringView all(list);
    IndexVector records;
    for (int32_t r = 0; r < rows_; ++r) {
        const QString text = players_.Text(r, column);
        const qsizetype length = text.size();
        // For values "RB,WR" the list is ",RB,WR,". The text "WR" is found at 4 with commas at 3
        // and 6 and is selected; "R" is found at 1 and 5 but lacks a comma on one side each time.
        // An empty text matches when the list has an empty entry.
        for (qsizetype at = all.indexOf(text, 1); at >= 1 && at + length < all.size(); at = all.indexOf(text, at + 1)) {
            if (all[at - 1] == u',' && all[at + length] == u',') {
                records.push_back(r);
                break;
            }
        }
    }
    return records;
}

// Gives a grid the keys, types and visibility of the table's columns, and keeps a pointer to it
// without owning it. The grid gets one column more than the table, which the loop leaves as it is.
void PlayerS::FormatGrid(grid::GridModel& grid)
{
    fg_ = &grid;
    grid.SetCols(cols_ + 1);
    for (int32_t i = 0; i < cols_; ++i) {
        const ColumnInfo& info = colInfo(i);
        // The type is reset first, so that one left from an earlier set-up does not stay on a
        // plain column.
        grid.SetColDataType(i, grid::DataType::Default);
        if (info.ColType() == QLatin1String("checkbox"))
            grid.SetColDataType(i, grid::DataType::Boolean);
        // For a combo column the format field holds the list of choices, not a number format.
        if (info.ColType() == QLatin1String("combo"))
            grid.SetColComboList(i, info.Format());
        grid.SetColKey(i, info.colKey());
        grid.SetColHidden(i, !(info.Visible() && !info.SystemCol()));
    }
}

// Runs over the grid's own column count, so a column past cols_ may read a default description.
// Later steps in the loop override earlier ones, which makes their order matter.
void PlayerS::ConfigGrid(grid::GridModel& grid) const
{
    std::optional<QString> dollarFormat;
    const int cols = grid.Cols();
    for (int i = 0; i < cols; ++i) {
        const ColumnInfo& info = colInfo(i);
        grid.SetTextMatrix(0, i, info.fieldName());
        grid.SetColKey(i, info.colKey());
        grid.SetColFormat(i, info.Format());
        grid.SetColAlignment(i, grid::alignGeneral);
        grid.SetColHidden(i, !info.Visible());
        grid.SetColWidth(i, info.DefaultColWidth());
        // A date keeps its whole year, whatever width was stored for it.
        if (info.fieldName() == QLatin1String("Birthday"))
            grid.SetColWidth(i, std::max(grid.ColWidth(i), grid.TextWidth(QStringLiteral("00/00/0000"), false) + 120));
        // Comes after the width and visibility steps, so a system column stays hidden whatever its
        // own flags and width say.
        if (info.SystemCol()) {
            grid.SetColWidth(i, 0);
            grid.SetColHidden(i, true);
        }
        if (info.fieldName().startsWith(QLatin1String("VAM")) || info.fieldName() == QLatin1String("effVAM"))
            grid.SetColNoValue(i, NoBaselineVam);
        if (info.fieldName().contains(u'$')) {
            // Worked out once, at the first column with a dollar sign in its field name, and then
            // used in place of the stored format of such columns.
            if (!dollarFormat)
                dollarFormat = DraftModule::GetDollarFormat(QStringLiteral("0"), QStringLiteral("projectionsDollarPlaces"));
            grid.SetColFormat(i, *dollarFormat);
        }
    }
    grid::GridOptions& options = grid.Options();
    options.AutoSizeMode = 0;
    options.AllowUserResizing = 1;
    options.AutoSizeMouse = true;
    options.OLEDragMode = 0;
    options.OLEDropMode = 1;
}

// Shows columns by VisibleInView, where ConfigGrid goes by Visible, so RecomputeColumns must have
// run for the current period. Run after ConfigGrid, it puts a column's stored format back over the
// dollar format.
void PlayerS::ApplyFormatting(grid::GridModel& grid) const
{
    const int cols = grid.Cols();
    for (int i = 0; i < cols; ++i) {
        const ColumnInfo& info = colInfo(i);
        if (info.ColType() == QLatin1String("checkbox"))
            grid.SetColDataType(i, grid::DataType::Boolean);
        if (info.ColType() == QLatin1String("combo"))
            grid.SetColComboList(i, info.Format());
        if (!info.Format().isEmpty())
            grid.SetColFormat(i, info.Format());
        grid.SetColKey(i, info.colKey());
        grid.SetColHidden(i, !(info.VisibleInView() && !info.SystemCol()));
    }
    // Sizing comes last, because the formats set above change how wide the texts are.
    if (cols > 0)
        grid.AutoSize(0, cols - 1);
}

// Decides which columns the current period shows; ApplyFormatting reads the result. A column that
// is not Visible stays out whatever its view. Any1, Any2 and Ids show in all periods, an in-season
// view shows in periods other than 0, and a view whose period code equals gStatPeriod shows as
// well. It must run again when gStatPeriod changes.
void PlayerS::RecomputeColumns()
{
    for (int32_t i = 0; i < cols_; ++i) {
        ColumnInfo& info = colInfo(i);
        const bool visible = info.Visible();
        const QString& view = info.viewName();
        // The identifying columns (view "Ids": LG, TM) show in every period, as the grid's set-up
        // shows them; the system columns among them stay hidden by their own flag.
        bool inView = visible && (view == QLatin1String("Any1") || view == QLatin1String("Any2") ||
                                  view == QLatin1String("Ids"));
        if (gStatPeriod != 0 && visible && rt::LCase(view) == QLatin1String("anyinseason"))
            inView = true;
        if (visible && InSeasonModule::GetPeriodCode(view) == gStatPeriod)
            inView = true;
        info.setVisibleInView(inView);
    }
}
