/*
 * Shows database records as a cross table: one table supplies the row names, another the columns,
 * and a third holds one value for each crossing. The names are set first, then Init loads columns,
 * rows and values in that order, since the values are placed by looking up names already loaded.
 * Cells stay in a fixed-size matrix, while order_ maps a displayed record to its matrix row, so
 * sorting moves no cells. Edits mark dirty flags, which Save turns into update or insert
 * statements. Statement gathers the SQL text and its parameters side by side.
 */
#include "common/DBGrid.h"

#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"

#include <optional>

namespace {

const QString totalsName = QStringLiteral("Totals");

// A null cell reads as empty text instead of going through CStr.
QString cellText(const rt::Variant& v)
{
    return v.isNull() ? QString() : rt::CStr(v);
}

QString fieldText(const db::Recordset& rs, const QString& name)
{
    return cellText(rs[name]);
}

// The value a literal of the type name stands for, bound as a parameter rather than written into
// the SQL text, so that an edited cell can never change the statement.
rt::Variant literal(const rt::Variant& value, const QString& typeName)
{
    // The type name decides before the content does: "12" in a "string" column stays text, while
    // the same "12" without a type is bound as the number 12. An untyped text that is neither
    // number nor date stays text.
    const QString text = cellText(value);
    const rt::Variant asText(text);
    if (typeName == QLatin1String("price") || typeName == QLatin1String("string"))
        return asText;
    if (typeName == QLatin1String("date"))
        return rt::CDate(asText);
    if (rt::IsNumeric(asText))
        return rt::CDbl(asText);
    if (typeName.isEmpty() && rt::IsDate(asText))
        return rt::CDate(asText);
    return asText;
}

}  // namespace

DBGrid::Statement& DBGrid::Statement::add(const QString& text)
{
    sql += text;
    return *this;
}

DBGrid::Statement& DBGrid::Statement::bind(const rt::Variant& value)
{
    // The placeholder and its parameter are added together, because parameters are matched to the
    // question marks by position.
    sql += QLatin1Char('?');
    params.push_back(value);
    return *this;
}

DBGrid::Statement& DBGrid::Statement::add(const Statement& other)
{
    // Text and parameters of the other statement go to the end together, which keeps both in the
    // same order.
    sql += other.sql;
    params.insert(params.end(), other.params.begin(), other.params.end());
    return *this;
}

DBGrid::DBGrid() : matrix_(MatrixRows * MatrixCols), dirty_(MatrixRows * MatrixCols, 0)
{
    // Cells start at 0, so a crossing without a record in the value table reads 0. The last matrix
    // row and column lie outside these loops and keep the default variant.
    for (int r = 0; r < MatrixRows - 1; ++r)
        for (int c = 0; c < MatrixCols - 1; ++c)
            cell(r, c) = int16_t(0);
}

int DBGrid::index(int row, int col)
{
    // Both axes are tested separately: a column equal to MatrixCols would otherwise give a valid
    // offset, that of the first cell in the next row.
    if (row < 0 || row >= MatrixRows || col < 0 || col >= MatrixCols)
        rt::Raise(rt::errSubscript);
    return row * MatrixCols + col;
}

rt::Variant& DBGrid::cell(int row, int col)
{
    return matrix_[index(row, col)];
}

const rt::Variant& DBGrid::cell(int row, int col) const
{
    return matrix_[index(row, col)];
}

char& DBGrid::dirty(int row, int col)
{
    return dirty_[index(row, col)];
}

// Translates a displayed record number into the matrix row that holds its cells; the two differ
// once SortBy has run.
int DBGrid::matrixRow(int record) const
{
    if (record < 0 || record >= int(order_.size()))
        rt::Raise(rt::errSubscript);
    return order_[record];
}

// An empty sort field falls back to the name field. This resets the header count to 1, so
// DatabaseRow2Name has to be called after it.
void DBGrid::DatabaseRowName(const QString& rowtable, const QString& dbrow, const QString& sortrow)
{
    rows_ = {rowtable, dbrow, sortrow.isEmpty() ? dbrow : sortrow};
    rowHeaderCount_ = 1;
}

void DBGrid::DatabaseRow2Name(const QString& rowtable, const QString& dbrow, const QString& sortrow)
{
    rows2_ = {rowtable, dbrow, sortrow.isEmpty() ? dbrow : sortrow};
    rowHeaderCount_ = 2;
}

void DBGrid::DatabaseColName(const QString& coltable, const QString& dbCol, const QString& sortCol)
{
    cols_ = {coltable, dbCol, sortCol.isEmpty() ? dbCol : sortCol};
}

// Stored values are divided by the divisor when read and multiplied by it when saved: with 100, a
// stored 250 is held as 2.5 and written back as 250. A divisor of 1 leaves them untouched. A
// non-empty valuerow2 makes the second row name part of the record's key.
void DBGrid::DatabaseValueName(const QString& valuetable, const QString& valuerow, const QString& valuecol,
                               const QString& valuefield, double divisor, const QString& valuerow2)
{
    valueTable_ = valuetable;
    valueRow_ = valuerow;
    valueCol_ = valuecol;
    valueField_ = valuefield;
    divisor_ = divisor;
    valueRow2_ = valuerow2;
}

void DBGrid::DatabaseOtherCols(const QString& name, const QString& val)
{
    otherCols_.emplace_back(name, val);
}

void DBGrid::failed(const QString& message) const
{
    Calculations::WriteErrorLog(message);
    Messages().SystemMessage(message, Shared::ProgramTitle);
}

void DBGrid::Init()
{
    if (cols_.field.isEmpty() || rows_.field.isEmpty() || valueField_.isEmpty()) {
        failed(QStringLiteral("Internal error, must specify row, col, table and value"));
        return;
    }
    LoadColumns();
    LoadRows();
    ReadValues();
}

// Builds columns_ so that its index is also the matrix column. Of the column table's fields,
// colFormat, colType, colTitle and colData are optional.
void DBGrid::LoadColumns()
{
    Statement s;
    s.add(QStringLiteral("select * from ") + cols_.table);
    if (!screenName_.isEmpty())
        s.add(QStringLiteral(" where screenName=")).bind(screenName_);
    s.add(QStringLiteral(" order by ") + cols_.sort);
    db::Recordset rs = db_->OpenRecordset(s.sql, s.params);

    struct Optional {
        QString field;
        QString Column::*member;
        bool present;
    };
    std::array<Optional, 4> optional{{
        {QStringLiteral("colFormat"), &Column::format, false},
        {QStringLiteral("colType"), &Column::type, false},
        {QStringLiteral("colTitle"), &Column::title, false},
        {QStringLiteral("colData"), &Column::colData, false},
    }};
    // Presence is tested once per field, so that the loop below never asks the recordset for a
    // field the table lacks.
    for (Optional& o : optional)
        o.present = GenericDb::FieldExists(db_, cols_.table, o.field);
    hasColData_ = optional[3].present;

    // Empty entries stand for the row-header columns, which puts the first value column at index
    // rowHeaderCount_.
    columns_.assign(rowHeaderCount_, Column{});
    for (; !rs.Eof(); rs.MoveNext()) {
        Column c;
        c.name = fieldText(rs, cols_.field);
        c.title = c.name;
        for (const Optional& o : optional) {
            if (!o.present)
                continue;
            const rt::Variant v = rs[o.field];
            // A null leaves the default in place, so a column with a null title keeps its name as
            // title.
            if (!v.isNull())
                c.*o.member = cellText(v);
        }
        columns_.push_back(c);
    }
    // The totals column must come last, because SumRows and save find it at fieldCount_ - 1.
    if (colSubtotaling_)
        columns_.push_back({totalsName, {}, {}, totalsName, {}});
    // More columns than the matrix holds raise the subscript error here, before fieldCount_ takes
    // the new count.
    if (int(columns_.size()) > MatrixCols)
        rt::Raise(rt::errSubscript);
    fieldCount_ = int(columns_.size());
}

// Fills the row-header cells and order_. When both row names come from the same table, each record
// gives one row with its two names; with different tables, each first name is crossed with each
// second name.
void DBGrid::LoadRows()
{
    rowNames_.clear();
    row2Names_.clear();
    order_.clear();
    const bool second = rowHeaderCount_ == 2;
    const bool paired = second && rows2_.table == rows_.table;

    db::Recordset rs =
        db_->OpenRecordset(QStringLiteral("select * from ") + rows_.table + QStringLiteral(" order by ") + rows_.sort);
    for (; !rs.Eof(); rs.MoveNext()) {
        order_.push_back(int(order_.size()));
        rowNames_ << fieldText(rs, rows_.field);
        if (paired)
            row2Names_ << fieldText(rs, rows2_.field);
    }
    recordCount_ = int(rowNames_.size());

    if (second && !paired) {
        db::Recordset rs2 = db_->OpenRecordset(QStringLiteral("select * from ") + rows2_.table +
                                               QStringLiteral(" order by ") + rows2_.sort);
        for (; !rs2.Eof(); rs2.MoveNext())
            row2Names_ << fieldText(rs2, rows2_.field);
        recordCount_ = int(rowNames_.size() * row2Names_.size());
        order_.resize(recordCount_);
        for (int i = 0; i < recordCount_; ++i)
            order_[i] = i;
        for (int i = 0; i < rowNames_.size(); ++i)
            for (int j = 0; j < row2Names_.size(); ++j) {
                // Three first names and two second names give 3 * 2 = 6 rows; i = 2 and j = 1 land
                // in row 2 * 2 + 1 = 5. RowIndex uses the same formula, so the two must change
                // together.
                cell(i * int(row2Names_.size()) + j, 0) = rowNames_[i];
                cell(i * int(row2Names_.size()) + j, 1) = row2Names_[j];
            }
    } else {
        for (int i = 0; i < rowNames_.size(); ++i) {
            cell(i, 0) = rowNames_[i];
            if (paired)
                cell(i, 1) = row2Names_[i];
        }
    }

    // Added after the real rows are counted, so the totals row takes the next free matrix row and
    // is the last one, where SumCols and save expect it.
    if (rowSubtotaling_) {
        rowNames_ << totalsName;
        cell(recordCount_, 0) = totalsName;
        order_.push_back(recordCount_);
        ++recordCount_;
    }
}

// Continues the column list of an insert. OtherColValues must add its values in the same order,
// the fixed columns first and colData last.
void DBGrid::OtherColNames(Statement& s) const
{
    for (const auto& [name, val] : otherCols_)
        s.add(QStringLiteral(",") + name);
    if (hasColData_)
        s.add(QStringLiteral(", colData "));
}

void DBGrid::OtherColValues(Statement& s, int col) const
{
    for (const auto& [name, val] : otherCols_)
        s.add(QStringLiteral(", ")).bind(literal(val, {}));
    if (hasColData_)
        s.add(QStringLiteral(",  ")).bind(literal(columns_[col].colData, {}));
}

// Each condition ends in " and ", so the caller has to add a further one behind it. With col -1
// the colData test is left out, which suits a read across all columns.
void DBGrid::OtherColsWhere(Statement& s, int col) const
{
    for (const auto& [name, val] : otherCols_) {
        s.add(name + QLatin1Char('='));
        // An account is bound as text even when it looks like a number; other values get the type
        // their content suggests.
        s.bind(name == QLatin1String("account") ? rt::Variant(val) : literal(val, {}));
        s.add(QStringLiteral(" and "));
    }
    if (col != -1 && hasColData_)
        s.add(QStringLiteral(" colData=")).bind(literal(columns_[col].colData, {})).add(QStringLiteral(" and "));
}

bool DBGrid::ReadValues()
{
    Statement s;
    s.add(QStringLiteral("select * from ") + valueTable_ + QLatin1Char(' '));
    Statement filter;
    OtherColsWhere(filter, -1);
    // The closing 1=1 completes the " and " that the filter ends with.
    if (!filter.sql.isEmpty())
        s.add(QStringLiteral("where ")).add(filter).add(QStringLiteral(" 1=1 "));
    s.add(QStringLiteral(" order by ") + valueRow_ + QStringLiteral(", "));
    if (!valueRow2_.isEmpty())
        s.add(valueRow2_ + QStringLiteral(", "));
    s.add(valueCol_);

    const QString noConnection = QStringLiteral("ReadValues ReadValues_NoConn: Error connection lost caught");
    std::optional<db::Recordset> rs;
    // When the open fails, the error is logged and the grid keeps the contents it had.
    try {
        rs.emplace(db_->OpenRecordset(s.sql, s.params));
    } catch (const rt::Error& e) {
        Calculations::WriteErrorLog(noConnection, e);
        return false;
    }

    bool result = false;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            const int r =
                RowIndex(fieldText(*rs, valueRow_), valueRow2_.isEmpty() ? QString() : fieldText(*rs, valueRow2_));
            QString colDataText;
            if (hasColData_ && !(*rs)[QStringLiteral("colData")].isNull())
                colDataText = fieldText(*rs, QStringLiteral("colData"));
            const int c = ColIndex(fieldText(*rs, valueCol_), colDataText);
            // Records whose row or column name is not in the grid are passed over, and a cell with
            // an unsaved edit is not overwritten.
            if (r < 0 || c < 0 || dirty(r, c))
                continue;
            const rt::Variant value = (*rs)[valueField_];
            // A null is stored as it is, not divided.
            cell(r, c) = divisor_ != 1 && !value.isNull() ? rt::Variant(rt::CDbl(value) / divisor_) : value;
            result = true;
        }
    } catch (const rt::Error& e) {
        rs.reset();
        Calculations::WriteErrorLog(QStringLiteral("ReadValues ReadValues_Conn: Error connection lost caught"), e);
        // Values read before the error stay in the grid, so the totals are brought in line with
        // them. The dirty flags are left alone on this path.
        if (result) {
            SumCols();
            SumRows();
        }
        Calculations::WriteErrorLog(noConnection, e);
        return result;
    }
    if (result) {
        // Columns are summed first, because SumRows also runs over the totals row and gets the
        // corner cell from the column totals.
        SumCols();
        SumRows();
    }
    ResetDirty(false);
    return result;
}

rt::Variant DBGrid::Update()
{
    return ReadValues();
}

// Without a second name the answer is the position of the first name; with one, it is the row of
// the crossing as LoadRows laid it out. Unknown names give -1.
int DBGrid::RowIndex(const QString& s, const QString& s2) const
{
    for (int i = 0; i < rowNames_.size(); ++i) {
        if (rowNames_[i] != s)
            continue;
        if (s2.isEmpty())
            return i;
        for (int j = 0; j < row2Names_.size(); ++j)
            if (row2Names_[j] == s2)
                return i * int(row2Names_.size()) + j;
    }
    return -1;
}

int DBGrid::ColIndex(const QString& s, const QString& colData) const
{
    // Where the table has colData, two columns may share a name and differ only in that text, so
    // both must match.
    for (int c = 0; c < int(columns_.size()); ++c)
        if (columns_[c].name == s && (!hasColData_ || columns_[c].colData == colData))
            return c;
    return -1;
}

void DBGrid::SumCols()
{
    if (!rowSubtotaling_)
        return;
    const int totalRow = recordCount_ - 1;
    for (int c = 1; c < fieldCount_; ++c) {
        double sum = 0;
        // Cells that are not numeric, such as texts, are left out of the sum.
        for (int r = 0; r < totalRow; ++r)
            if (rt::IsNumeric(cell(r, c)))
                sum += rt::CDbl(cell(r, c));
        cell(totalRow, c) = sum;
        // This column gets an empty text in place of its sum.
        if (columns_[c].name == QLatin1String("10yEQ"))
            cell(totalRow, c) = QString();
    }
}

void DBGrid::SumRows()
{
    if (!colSubtotaling_)
        return;
    const int totalCol = fieldCount_ - 1;
    for (int r = 0; r < recordCount_; ++r) {
        double sum = 0;
        for (int c = 1; c < totalCol; ++c)
            if (rt::IsNumeric(cell(r, c)))
                sum += rt::CDbl(cell(r, c));
        cell(r, totalCol) = sum;
    }
}

// A bubble sort over order_ alone. With 3, 10 and 7 in matrix rows 0, 1 and 2, the order becomes
// 0, 2, 1, so record 1 then reads matrix row 2. Equal entries are not swapped and keep their
// order.
void DBGrid::SortBy(int field)
{
    auto goesAfter = [this, field](int upper, int lower) {
        const rt::Variant a(cellText(cell(upper, field)));
        const rt::Variant b(cellText(cell(lower, field)));
        // Two numeric cells compare as numbers, so 7 comes before 10; any other pair compares as
        // text, where "10" would come first.
        if (rt::IsNumeric(a) && rt::IsNumeric(b))
            return rt::CDbl(b) < rt::CDbl(a);
        return a.stringValue() > b.stringValue();
    };
    // Numbers and texts mixed do not order totally; a sorted list never needs more passes than rows.
    for (int pass = 0; pass < recordCount_; ++pass) {
        bool swapped = false;
        for (int i = 0; i + 1 < recordCount_; ++i)
            if (goesAfter(order_[i], order_[i + 1])) {
                std::swap(order_[i], order_[i + 1]);
                swapped = true;
            }
        if (!swapped)
            break;
    }
}

void DBGrid::SetData(int field, int record, const QString& newData)
{
    const int r = matrixRow(record);
    // The comparison is made on texts, so entering what the cell already shows does not mark it
    // for saving. Totals are not recomputed here.
    if (cellText(cell(r, field)) != newData) {
        dirty(r, field) = 1;
        needsSaving_ = true;
    }
    cell(r, field) = newData;
}

QString DBGrid::GetData(int field, int record) const
{
    return cellText(cell(matrixRow(record), field));
}

QString DBGrid::GetFieldName(int field) const
{
    // The vector's own indexing does no range check, so a bad field number is turned into the
    // subscript error first.
    if (field < 0 || field >= fieldCount_)
        rt::Raise(rt::errSubscript);
    return columns_[field].title;
}

// Sets needsSaving_ and the flags of the used cells to the same value; with true, the next Save
// treats every value cell as edited.
void DBGrid::ResetDirty(bool flag)
{
    needsSaving_ = flag;
    for (int r = 0; r < recordCount_; ++r)
        for (int c = 0; c < fieldCount_; ++c)
            dirty(r, c) = flag;
}

void DBGrid::Save()
{
    if (needsSaving_)
        save(SaveKind::Edited);
}

// Goes through the value cells whether edited or not, but only updates records that exist; it
// inserts none.
void DBGrid::SaveUpdates()
{
    save(SaveKind::UpdateAll);
}

void DBGrid::save(SaveKind kind)
{
    // Totals are computed, not stored, so they are kept out: with 5 records including the totals
    // row, lastRow is 5 - 1 - 1 = 3.
    const int lastCol = fieldCount_ - 1 - (colSubtotaling_ ? 1 : 0);
    const int lastRow = recordCount_ - 1 - (rowSubtotaling_ ? 1 : 0);
    const bool second = !valueRow2_.isEmpty();
    for (int r = 0; r <= lastRow; ++r) {
        // The row-header columns hold the row names, not values of the value table.
        for (int c = rowHeaderCount_; c <= lastCol; ++c) {
            if (kind == SaveKind::Edited && !dirty(r, c))
                continue;
            const Column& column = columns_[c];
            // Checked before the cell's flag goes, so the edit is still there for the next Save.
            if (column.type == QLatin1String("price") && !priceSelCtl_) {
                failed(QStringLiteral("PriceControl not set"));
                return;
            }
            const rt::Variant value = divisor_ != 1 ? rt::Variant(rt::CDbl(cell(r, c)) * divisor_) : cell(r, c);

            // The same key condition serves the existence test and the update, so both address the
            // same record.
            Statement condition;
            condition.add(QStringLiteral(" where "));
            OtherColsWhere(condition, c);
            condition.add(valueRow_ + QLatin1Char('=')).bind(literal(cell(r, 0), {}));
            condition.add(QStringLiteral(" and ") + valueCol_ + QLatin1Char('=')).bind(literal(column.name, {}));
            if (second)
                condition.add(QStringLiteral(" and ") + valueRow2_ + QLatin1Char('=')).bind(literal(cell(r, 1), {}));

            Statement select;
            select.add(QStringLiteral("select * from ") + valueTable_ + QLatin1Char(' ')).add(condition);
            const bool exists = !db_->OpenRecordset(select.sql, select.params).Eof();
            if (exists) {
                Statement update;
                update.add(QStringLiteral("update ") + valueTable_ + QStringLiteral(" set ") + valueField_ +
                           QLatin1Char('='));
                // The new value is bound before the condition is added, because its question mark
                // comes first in the statement.
                update.bind(literal(value, column.type)).add(QStringLiteral(" ")).add(condition);
                db_->Execute(update.sql, update.params);
            } else if (kind == SaveKind::Edited) {
                Statement insert;
                insert.add(QStringLiteral("insert into ") + valueTable_ + QStringLiteral("  (") + valueRow_ +
                           QStringLiteral(", "));
                if (second)
                    insert.add(valueRow2_ + QStringLiteral(", "));
                insert.add(valueCol_ + QStringLiteral(", ") + valueField_);
                OtherColNames(insert);
                insert.add(QStringLiteral(") values (")).bind(literal(cell(r, 0), {})).add(QStringLiteral(", "));
                if (second)
                    insert.bind(literal(cell(r, 1), {})).add(QStringLiteral(", "));
                insert.bind(literal(column.name, {})).add(QStringLiteral(", ")).bind(literal(value, column.type));
                OtherColValues(insert, c);
                insert.add(QStringLiteral(")"));
                db_->Execute(insert.sql, insert.params);
            }
            // Cleared only after the write. If a statement throws, this cell and the later ones
            // keep their flags and needsSaving_ stays true, so another Save picks them up.
            dirty(r, c) = 0;
        }
    }
    needsSaving_ = false;
}

namespace {

// Collects one text member from the first count columns. The callers pass fieldCount_, so the
// lists include the row-header columns and a list index equals the grid's field number.
template <class Member>
QStringList columnTexts(int count, const auto& columns, Member member)
{
    QStringList texts;
    for (int c = 0; c < count; ++c)
        texts << columns[c].*member;
    return texts;
}

}  // namespace

QStringList DBGrid::ColTitles() const
{
    return columnTexts(fieldCount_, columns_, &Column::title);
}

QStringList DBGrid::colData() const
{
    return columnTexts(fieldCount_, columns_, &Column::colData);
}

QStringList DBGrid::ColFormats() const
{
    return columnTexts(fieldCount_, columns_, &Column::format);
}

QStringList DBGrid::coltypes() const
{
    return columnTexts(fieldCount_, columns_, &Column::type);
}
