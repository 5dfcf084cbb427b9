/*
 * Holds a grid's texts, styles, row and column settings, current cell, scroll position and open
 * edit, and tells observers and listeners when they change. Rows live in c_.rows; while a data
 * source is bound, row 0 is still the stored header, but row n shows the source's record n - 1 and
 * c_.rows keeps only that row's settings. A typical setter checks its indexes, changes c_, drops
 * the lookup caches the change makes stale and ends in changed, reset, columnsResized, rowResized
 * or selectionChanged. While redraw is off these five only note that a reset is due, and SetRedraw
 * delivers it once. Merging, sorting, subtotals and editing are built on the same text accessors,
 * so they see what a caller would read.
 */
#include "platform/grid/GridModel.h"

#include "platform/grid/DataSource.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridObserver.h"
#include "platform/grid/MergeMap.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace grid {

namespace {

const QString source = QStringLiteral("GridModel");

constexpr int initialRows = 50;
constexpr int initialCols = 10;

// Headless stand-in for font metrics: an average character width plus the cell's padding.
Twips fixedMeasure(const QString& text, bool bold)
{
    // Five plain characters give 5 * 90 + 120 = 570, five bold ones 620. An empty text gives 120
    // in either style.
    return Twips(text.size()) * (bold ? 100 : 90) + 120;
}

struct SortKey {
    bool numeric = false;
    bool descending = false;
};

// How each sort code compares two cells.
SortKey keyOf(SortKind kind)
{
    switch (kind) {
    case SortKind::GenericDescending: return {false, true};
    case SortKind::NumericAscending: return {true, false};
    case SortKind::NumericDescending: return {true, true};
    // The other codes sort upward as text. TextNoCaseAscending is among them; its case rule is
    // applied in compareTexts.
    default: return {false, false};
    }
}

double numberOf(const QString& text)
{
    // A text that is no number counts as 0, so a numeric sort puts empty cells between the
    // negative and the positive numbers.
    return rt::ParseNumber(text).value_or(0.0);
}

// Two cells of a key column: numbers as numberOf reads them, texts by the sort code's rule.
int compareNumbers(double x, double y)
{
    return x < y ? -1 : (x > y ? 1 : 0);
}

int compareTexts(SortKind kind, const QString& x, const QString& y)
{
    // Only the no-case code compares purely as text. The generic codes go through
    // CompareNumbersElseText even though keyOf does not call them numeric.
    return kind == SortKind::TextNoCaseAscending ? rt::StrComp(x, y, rt::Compare::Text) : rt::CompareNumbersElseText(x, y);
}

}  // namespace

CellRange CellRange::Normalized() const
{
    // Rows and columns are ordered independently: {5, 3, 2, 7} becomes {2, 3, 5, 7}.
    return {std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
}

bool CellStyle::IsDefault() const
{
    return *this == CellStyle{};
}

GridModel::GridModel()
{
    c_.cols.resize(initialCols);
    // New rows have an empty texts vector, which reads as a row of empty cells. It is sized to the
    // columns once a non-empty text is written.
    c_.rows.assign(initialRows, RowRecord{});
}

GridModel::~GridModel()
{
    // The loop runs over a copy because an observer may answer GridDestroyed by calling
    // RemoveObserver, which changes observers_.
    const std::vector<GridObserver*> observers = observers_;
    for (GridObserver* observer : observers)
        observer->GridDestroyed();
}

// ---- shape and text

int GridModel::Rows() const
{
    // A bound grid asks its source for the count each time, so the result can be larger than
    // c_.rows until syncBoundRows runs.
    return isBound() ? 1 + source_->GetRecordCount() : int(c_.rows.size());
}

void GridModel::SetRows(int rows)
{
    checkUnbound("Rows");
    if (rows < 0)
        rt::Raise(rt::errInvalidProperty, {}, source);
    // Leading rows keep their contents, surplus rows at the end are dropped and added ones start
    // blank.
    c_.rows.resize(rows, RowRecord{});
    dropFindIndex();
    fitToRows(rows);
    reset();
}

// Prepares rows for being filled again: rows before keep stay as they are, and later ones lose
// their settings but not their texts, so SetTextMatrix can skip those written back unchanged. With
// keep 2 and rows 5 on a ten-row grid, rows 2 to 4 are reset and rows 5 to 9 are dropped.
void GridModel::RefillRows(int keep, int rows)
{
    checkUnbound("Rows");
    if (keep < 0 || rows < 0)
        rt::Raise(rt::errInvalidProperty, {}, source);
    for (int r = keep; r < std::min(rows, Rows()); ++r) {
        RowRecord& row = c_.rows[size_t(r)];
        row.styles.clear();
        row.cellData.clear();
        row.height = defaultRowHeight;
        row.hidden = row.merge = row.subtotal = row.selected = false;
        row.data = rt::Variant();
    }
    c_.rows.resize(size_t(rows), RowRecord{});
    dropFindIndex();
    // Fitting to keep first moves a current or top row out of the refilled part, as if the grid
    // had been cut there and grown again: with keep 2, current row 7 becomes 1. The second call
    // matters when rows is smaller than keep.
    fitToRows(keep);
    fitToRows(rows);
    reset();
}

int GridModel::Cols() const
{
    return int(c_.cols.size());
}

void GridModel::SetCols(int cols)
{
    if (cols < 0)
        rt::Raise(rt::errInvalidProperty, {}, source);
    // The rows' cells are as many as the columns: only a new count changes them.
    const bool recount = cols != Cols();
    c_.cols.resize(cols);
    dropFindIndex();
    for (RowRecord& row : c_.rows) {
        if (!recount)
            break;
        // An empty vector already means a row of empty texts, so it stays unallocated. A filled
        // one must match the column count, because cells are indexed in it without a further
        // check.
        if (!row.texts.empty())
            row.texts.resize(cols);
        row.styles.truncate(cols);
        if (!row.cellData.empty())
            row.cellData.resize(cols);
    }
    c_.fixedCols = std::min(c_.fixedCols, cols);
    // With no columns left this gives -1, the value for no current column.
    if (c_.col >= cols)
        c_.col = c_.colSel = cols - 1;
    // The key index stores column numbers, so ColIndex has to rebuild it.
    keyIndexValid_ = false;
    reset();
}

// With 2 frozen rows and top row 2, setting 1 gives top row 1. With top row 5, setting 1 leaves it
// at 5 and setting 6 moves it to 6, since the top row never lies inside the frozen part.
void GridModel::SetFixedRows(int rows)
{
    if (rows < 0 || rows > Rows())
        rt::Raise(rt::errInvalidProperty, {}, source);
    // A grid at its first scrolling row stays there: fewer frozen rows bring that row forward.
    c_.topRow = c_.topRow == c_.fixedRows ? rows : std::max(c_.topRow, rows);
    // Assigned only now, because the line above compares the top row with the old count.
    c_.fixedRows = rows;
    reset();
}

void GridModel::SetFixedCols(int cols)
{
    if (cols < 0 || cols > Cols())
        rt::Raise(rt::errInvalidProperty, {}, source);
    // The same rule as for the top row in SetFixedRows.
    c_.leftCol = c_.leftCol == c_.fixedCols ? cols : std::max(c_.leftCol, cols);
    c_.fixedCols = cols;
    reset();
}

QString GridModel::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    // Columns beyond the source's fields are allowed and read as empty on data rows. Row 0 of a
    // bound grid is answered from c_.rows below.
    if (isDataCell(row))
        return col < source_->GetFieldCount() ? source_->GetData(col, row - 1) : QString();
    const RowRecord& r = c_.rows[row];
    return r.texts.empty() ? QString() : r.texts[col];
}

// Returns the first row at or after the given one whose stored text equals text, or -1. An unbound
// grid answers from a map of text to row numbers, built for one column at a time, so repeated
// searches in the same column do not scan the rows again.
int GridModel::FindRow(const QString& text, int row, int col) const
{
    checkCol(col);
    // Raises for a negative start. A start at or past the last row is accepted and finds nothing.
    if (row < 0)
        checkRow(row);
    const int rows = Rows();
    if (isBound()) {
        // A source's cells change without the grid knowing.
        for (; row < rows; ++row) {
            if (TextMatrix(row, col) == text)
                return row;
        }
        return -1;
    }
    if (findCol_ != col) {
        dropFindIndex();
        static const QString empty;
        for (int r = 0; r < rows; ++r) {
            const RowRecord& record = c_.rows[size_t(r)];
            // Rows are added in ascending order, which the binary search below depends on.
            findIndex_[record.texts.empty() ? empty : record.texts[size_t(col)]].push_back(r);
        }
        findCol_ = col;
    }
    const auto found = findIndex_.constFind(text);
    if (found == findIndex_.constEnd())
        return -1;
    // With the text in rows 2, 5 and 9, a search from row 3 lands on 5 and one from row 10 finds
    // the end.
    const auto at = std::lower_bound(found->begin(), found->end(), row);
    return at == found->end() ? -1 : *at;
}

// Must follow any change that moves, adds or removes stored rows or writes their texts past
// SetTextMatrix; otherwise FindRow answers with old row numbers. The -1 marks that no column is
// indexed.
void GridModel::dropFindIndex() const
{
    findCol_ = -1;
    findIndex_.clear();
}

void GridModel::SetTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    if (isDataCell(row)) {
        if (col < source_->GetFieldCount())
            source_->SetData(col, row - 1, text);
    } else {
        RowRecord& r = c_.rows[row];
        if (r.texts.empty()) {
            // The row already reads as empty, so nothing is allocated and nobody is notified.
            if (text.isEmpty())
                return;
            r.texts.resize(c_.cols.size());
        }
        // A refill writes most texts again as they were: the same characters are not stored again.
        const QString& stored = r.texts[col];
        // Compares the buffer address, not the characters: QString shares its data between copies,
        // so the same address and length mean the same text. Equal text in another buffer is
        // stored again.
        if (stored.constData() == text.constData() && stored.size() == text.size())
            return;
        // Only the indexed column's texts are in the map, so writes to other columns leave it
        // valid.
        if (col == findCol_)
            dropFindIndex();
        r.texts[col] = text;
    }
    changed({row, col, row, col});
}

// A bound cell asks the source for the number first. If the source has none, or the cell is stored
// here, the text is parsed, and a text that is no number gives no value.
std::optional<double> GridModel::Number(int row, int col) const
{
    checkCell(row, col);
    if (isDataCell(row) && col < source_->GetFieldCount()) {
        if (std::optional<double> n = source_->GetNumber(col, row - 1))
            return n;
    }
    return rt::TextNumber(TextMatrix(row, col));
}

void GridModel::SetNumber(int row, int col, double value)
{
    checkCell(row, col);
    if (!isDataCell(row)) {
        // A stored cell keeps numbers as text. SetTextMatrix also does the notifying, hence the
        // return.
        SetTextMatrix(row, col, rt::NumberText(value));
        return;
    }
    if (col < source_->GetFieldCount())
        source_->SetNumber(col, row - 1, value);
    changed({row, col, row, col});
}

// Follows the same order as Number: the source's own date first, then the text.
std::optional<rt::Date> GridModel::CellDate(int row, int col) const
{
    checkCell(row, col);
    if (isDataCell(row) && col < source_->GetFieldCount()) {
        if (std::optional<rt::Date> date = source_->GetDate(col, row - 1))
            return date;
    }
    return rt::ParseDate(TextMatrix(row, col));
}

void GridModel::CopyCell(int row, int fromCol, int toCol)
{
    checkCell(row, fromCol);
    checkCell(row, toCol);
    // Zero fields for a stored row sends it down the text path below, as does a column beyond the
    // source's fields.
    const int fields = isDataCell(row) ? source_->GetFieldCount() : 0;
    if (fromCol >= fields || toCol >= fields) {
        SetTextMatrix(row, toCol, TextMatrix(row, fromCol));
        return;
    }
    // The source copies between its own fields, so the value does not pass through text.
    source_->CopyData(fromCol, toCol, row - 1);
    changed({row, toCol, row, toCol});
}

// The first rule that applies wins: frozen rows show their stored text, a list with ids shows its
// entry, the no-value marker shows as nothing, and the column format comes last. A column with ids
// therefore ignores its marker and format. Merging and AutoSize work from this text, not the
// stored one.
QString GridModel::DisplayText(int row, int col) const
{
    QString text = TextMatrix(row, col);
    const Column& column = c_.cols[col];
    if (row < c_.fixedRows)
        return text;
    if (column.combo.HasIds())
        return column.combo.DisplayOf(text);
    // With a marker of -1, a cell storing "-1" shows empty. Testing for empty text first spares
    // the number lookup.
    if (column.noValue && !text.isEmpty() && Number(row, col) == column.noValue)
        return {};
    if (column.format.isEmpty() || text.isEmpty())
        return text;
    try {
        return rt::Format(rt::Variant(text), column.format);
    } catch (const rt::Error&) {
        return text;  // a number the format cannot show (a date out of range) shows as stored
    }
}

// Splits the text at tabs, one part per column. Missing parts leave their cells empty and surplus
// parts are dropped. A negative position appends, and a position equal to the row count is also
// accepted.
void GridModel::AddItem(const QString& tabText, int at)
{
    checkUnbound("AddItem");
    const int rows = Rows();
    if (at < 0)
        at = rows;
    if (at > rows)
        rt::Raise(rt::errSubscript, {}, source);
    RowRecord row = RowRecord{};
    const QStringList parts = tabText.split(QLatin1Char('\t'));
    if (!tabText.isEmpty()) {
        row.texts.resize(c_.cols.size());
        for (int c = 0; c < int(parts.size()) && c < Cols(); ++c)
            row.texts[c] = parts[c];
    }
    insertRow(at, std::move(row));
}

void GridModel::RemoveItem(int row)
{
    checkUnbound("RemoveItem");
    checkRow(row);
    c_.rows.erase(c_.rows.begin() + row);
    dropFindIndex();
    // Removing a frozen row shrinks the frozen part, so the first scrolling row does not become
    // frozen in its place.
    if (row < c_.fixedRows)
        --c_.fixedRows;
    if (c_.row >= Rows())
        c_.row = c_.rowSel = Rows() - 1;
    reset();
}

void GridModel::MoveRow(int from, int to)
{
    checkUnbound("MoveRow");
    checkRow(from);
    checkRow(to);
    if (from == to)
        return;
    RowRecord moving = std::move(c_.rows[from]);
    c_.rows.erase(c_.rows.begin() + from);
    // The row is erased before it is inserted, so to is its final index: moving 0 to 2 in A B C D
    // gives B C D, then B C A D.
    c_.rows.insert(c_.rows.begin() + to, std::move(moving));
    dropFindIndex();
    reset();
}

// Rebuilds the scrolling rows in the order given by sources, where -1 stands for a new blank row.
// Frozen rows stay in front and rows not named are dropped: with header H and rows A B C, the
// sources {3, -1, 1} give H, C, a blank row, A.
void GridModel::ArrangeRows(const std::vector<int>& sources)
{
    checkUnbound("ArrangeRows");
    // The whole list is checked before anything moves, so a bad index leaves the grid untouched. A
    // row may be named once only, because its record is moved out rather than copied.
    std::vector<bool> taken(c_.rows.size(), false);
    for (int from : sources) {
        if (from == -1)
            continue;
        if (from < c_.fixedRows || from >= Rows() || taken[size_t(from)])
            rt::Raise(rt::errSubscript, {}, source);
        taken[size_t(from)] = true;
    }
    std::vector<RowRecord> rows;
    rows.reserve(size_t(c_.fixedRows) + sources.size());
    std::move(c_.rows.begin(), c_.rows.begin() + c_.fixedRows, std::back_inserter(rows));
    for (int from : sources)
        rows.push_back(from == -1 ? RowRecord{} : std::move(c_.rows[size_t(from)]));
    c_.rows = std::move(rows);
    dropFindIndex();
    fitToRows(Rows());
    reset();
}

QString GridModel::Clip(const CellRange& range) const
{
    const CellRange r = range.Normalized();
    // Once the range is normalized, checking its two corners covers every cell in it.
    checkCell(r.r1, r.c1);
    checkCell(r.r2, r.c2);
    QStringList lines;
    for (int row = r.r1; row <= r.r2; ++row) {
        QStringList cells;
        for (int col = r.c1; col <= r.c2; ++col)
            cells << TextMatrix(row, col);
        lines << cells.join(QLatin1Char('\t'));
    }
    // The break goes between lines only; the last line has none. The cells are stored texts, not
    // display texts.
    return lines.join(QStringLiteral("\r\n"));
}

// ---- columns

QString GridModel::ColKey(int col) const
{
    checkCol(col);
    return c_.cols[col].key;
}

void GridModel::SetColKey(int col, const QString& key)
{
    checkCol(col);
    c_.cols[col].key = key;
    keyIndexValid_ = false;
}

int GridModel::ColIndex(const QString& key) const
{
    if (!keyIndexValid_) {
        keyIndex_.clear();
        // Going from the last column to the first lets a later insert overwrite an earlier one, so
        // of several columns with the same key the leftmost is found.
        for (int c = int(c_.cols.size()) - 1; c >= 0; --c)
            keyIndex_.insert(c_.cols[c].key, c);
        keyIndexValid_ = true;
    }
    return keyIndex_.value(key, -1);
}

QString GridModel::ColFormat(int col) const
{
    checkCol(col);
    return c_.cols[col].format;
}

void GridModel::SetColFormat(int col, const QString& format)
{
    checkCol(col);
    if (c_.cols[col].format == format)
        return;
    c_.cols[col].format = format;
    columnShown(col);
}

std::optional<double> GridModel::ColNoValue(int col) const
{
    checkCol(col);
    return c_.cols[col].noValue;
}

void GridModel::SetColNoValue(int col, std::optional<double> marker)
{
    checkCol(col);
    if (c_.cols[col].noValue == marker)
        return;
    c_.cols[col].noValue = marker;
    columnShown(col);
}

DataType GridModel::ColDataType(int col) const
{
    checkCol(col);
    return c_.cols[col].dataType;
}

void GridModel::SetColDataType(int col, DataType type)
{
    checkCol(col);
    if (c_.cols[col].dataType == type)
        return;
    c_.cols[col].dataType = type;
    columnShown(col);
}

QString GridModel::ColComboList(int col) const
{
    checkCol(col);
    return c_.cols[col].comboText;
}

void GridModel::SetColComboList(int col, const QString& list)
{
    checkCol(col);
    if (c_.cols[col].comboText == list)
        return;
    // The text is kept beside the parsed list so that ColComboList returns exactly what was set.
    c_.cols[col].comboText = list;
    c_.cols[col].combo = ComboList(list);
    columnShown(col);
}

bool GridModel::ColHidden(int col) const
{
    checkCol(col);
    return c_.cols[col].hidden;
}

void GridModel::SetColHidden(int col, bool hidden)
{
    checkCol(col);
    if (c_.cols[col].hidden == hidden)
        return;
    c_.cols[col].hidden = hidden;
    columnsResized(col, col);
}

Twips GridModel::ColWidth(int col) const
{
    checkCol(col);
    return c_.cols[col].width;
}

void GridModel::SetColWidth(int col, Twips width)
{
    checkCol(col);
    // Compared after clamping: a negative width is stored as 0, so setting -5 on a column of width
    // 0 is no change.
    if (c_.cols[col].width == std::max(0, width))
        return;
    c_.cols[col].width = std::max(0, width);
    columnsResized(col, col);
}

void GridModel::SetColWidthMin(Twips width)
{
    // Stored widths are left alone; the minimum takes effect in AutoSize.
    if (c_.colWidthMin == std::max(0, width))
        return;
    c_.colWidthMin = std::max(0, width);
    columnsResized(0, Cols() - 1);
}

int GridModel::ColAlignment(int col) const
{
    checkCol(col);
    return c_.cols[col].alignment;
}

void GridModel::SetColAlignment(int col, int alignment)
{
    checkCol(col);
    if (alignment < alignLeftTop || alignment > alignGeneral)
        rt::Raise(rt::errInvalidProperty, {}, source);
    if (c_.cols[col].alignment == alignment)
        return;
    c_.cols[col].alignment = alignment;
    columnShown(col);
}

SortKind GridModel::ColSort(int col) const
{
    checkCol(col);
    return c_.cols[col].sort;
}

void GridModel::SetColSort(int col, SortKind kind)
{
    checkCol(col);
    // Read by Sort when it is called with UseColSort. It moves no row by itself, so observers are
    // not told.
    c_.cols[col].sort = kind;
}

rt::Variant GridModel::ColData(int col) const
{
    checkCol(col);
    return c_.cols[col].data;
}

void GridModel::SetColData(int col, const rt::Variant& data)
{
    checkCol(col);
    c_.cols[col].data = data;
}

// Sets each column in the range to its widest display text, and to no less than colWidthMin. The
// columns may come in either order, a negative col2 means col1 alone, and hidden rows are measured
// too.
void GridModel::AutoSize(int col1, int col2)
{
    if (col2 < 0)
        col2 = col1;
    checkCol(col1);
    checkCol(col2);
    const int rows = Rows();
    const bool merging = c_.mergeCells != MergeMode::Never;
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) {
        Twips width = 0;
        bool empty = false;
        for (int r = 0; r < rows; ++r) {
            // A text merged across columns spans them all: it widens none of them.
            if (merging && MergeRow(r) && !horizontalRun(r, c).IsSingle())
                continue;
            const QString text = DisplayText(r, c);
            // An empty cell is as wide in any style: it is measured once.
            if (text.isEmpty())
                empty = true;
            else
                width = std::max(width, measure(text, Style(r, c).bold));
        }
        if (empty)
            width = std::max(width, measure(QString(), false));
        c_.cols[c].width = std::max(width, c_.colWidthMin);
    }
    columnsResized(std::min(col1, col2), std::max(col1, col2));
}

void GridModel::SetTextMeasurer(TextMeasurer measurer)
{
    measurer_ = std::move(measurer);
}

Twips GridModel::measure(const QString& text, bool bold) const
{
    return measurer_ ? measurer_(text, bold) : fixedMeasure(text, bold);
}

// ---- rows

bool GridModel::RowHidden(int row) const
{
    checkRow(row);
    const RowRecord* r = rowIfStored(row);
    return r && r->hidden;
}

// Returns the given row itself if it is shown, otherwise the next shown one, or -1. A negative
// start raises, while one past the end gives -1, so a loop can pass its last result plus one.
int GridModel::NextShownRow(int row) const
{
    if (row < 0)
        checkRow(row);
    for (const int rows = Rows(); row < rows; ++row) {
        const RowRecord* r = rowIfStored(row);
        // A bound row without a record cannot have been hidden.
        if (!r || !r->hidden)
            return row;
    }
    return -1;
}

void GridModel::SetRowHidden(int row, bool hidden)
{
    checkRow(row);
    if (RowHidden(row) == hidden)
        return;
    rowAt(row).hidden = hidden;
    rowResized(row);
}

Twips GridModel::RowHeight(int row) const
{
    checkRow(row);
    const RowRecord* r = rowIfStored(row);
    return r ? r->height : defaultRowHeight;
}

void GridModel::SetRowHeight(int row, Twips height)
{
    checkRow(row);
    if (RowHeight(row) == std::max(0, height))
        return;
    rowAt(row).height = std::max(0, height);
    rowResized(row);
}

rt::Variant GridModel::RowData(int row) const
{
    checkRow(row);
    const RowRecord* r = rowIfStored(row);
    return r ? r->data : rt::Variant();
}

void GridModel::SetRowData(int row, const rt::Variant& data)
{
    checkRow(row);
    rowAt(row).data = data;
}

bool GridModel::IsSubtotal(int row) const
{
    checkRow(row);
    const RowRecord* r = rowIfStored(row);
    return r && r->subtotal;
}

void GridModel::SetIsSubtotal(int row, bool subtotal)
{
    checkUnbound("IsSubtotal");
    checkRow(row);
    // Indexed directly because an unbound grid stores all its rows. The flag takes the row out of
    // dataRows, and so out of sorting and totals.
    c_.rows[row].subtotal = subtotal;
}

bool GridModel::IsSelected(int row) const
{
    checkRow(row);
    const RowRecord* r = rowIfStored(row);
    return r && r->selected;
}

void GridModel::SetIsSelected(int row, bool selected)
{
    // Row -1 clears the whole selection. Row -1 with true goes to the other branch, where checkRow
    // raises.
    if (row == -1 && !selected) {
        for (RowRecord& r : c_.rows)
            r.selected = false;
    } else {
        checkRow(row);
        rowAt(row).selected = selected;
    }
    selectionChanged();
}

std::vector<int> GridModel::SelectedRows() const
{
    std::vector<int> rows;
    // Only stored rows are visited: selecting a row creates its record, so one without a record is
    // not selected.
    for (int r = 0; r < int(c_.rows.size()); ++r) {
        if (c_.rows[r].selected)
            rows.push_back(r);
    }
    return rows;
}

int GridModel::SelectedRow(int index) const
{
    const std::vector<int> rows = SelectedRows();
    // The list is built anew on each call; a loop over the selection is cheaper with SelectedRows.
    return index >= 0 && index < int(rows.size()) ? rows[index] : -1;
}

// ---- cells

const CellStyle& GridModel::Style(int row, int col) const
{
    // Shared by cells without a style of their own, so that a reference can be returned without
    // creating one.
    static const CellStyle none;
    checkCell(row, col);
    const RowRecord* r = rowIfStored(row);
    const CellStyle* style = r ? r->styles.find(col) : nullptr;
    return style ? *style : none;
}

// Gives the value in force for a cell: its own setting first, then the column's for alignment, or
// the grid option for colours and fonts, with separate options for frozen cells' fore and back
// colours.
rt::Variant GridModel::Cell(CellSetting setting, int row, int col) const
{
    const CellStyle& s = Style(row, col);
    const bool fixed = isFixedCell(row, col);
    const GridOptions& o = c_.options;
    auto color = [](OleColor value) { return rt::Variant(int32_t(value)); };
    switch (setting) {
    case CellSetting::Alignment: return rt::Variant(int32_t(s.alignment.value_or(c_.cols[col].alignment)));
    case CellSetting::Picture: return rt::Variant(s.picture);
    case CellSetting::PictureAlignment: return rt::Variant(int32_t(s.pictureAlignment));
    case CellSetting::BackColor: return color(s.back.value_or(fixed ? o.BackColorFixed : o.BackColor));
    case CellSetting::ForeColor: return color(s.fore.value_or(fixed ? o.ForeColorFixed : o.ForeColor));
    case CellSetting::FloodPercent: return rt::Variant(s.floodPercent.value_or(0.0));
    case CellSetting::FloodColor: return color(s.floodColor.value_or(o.ForeColor));
    case CellSetting::FontName: return rt::Variant(s.fontName.value_or(o.FontName));
    case CellSetting::FontSize: return rt::Variant(s.fontSize.value_or(o.FontSize));
    case CellSetting::FontBold: return rt::Variant(s.bold);
    case CellSetting::FontStrikethru: return rt::Variant(s.strikethru);
    // An empty value means no border, and SetCell takes an empty value to remove one.
    case CellSetting::LeftBorderColor: return s.leftBorder ? color(*s.leftBorder) : rt::Variant();
    }
    rt::Raise(rt::errInvalidProperty, {}, source);
}

void GridModel::SetCell(CellSetting setting, int row1, int col1, int row2, int col2, const rt::Variant& value)
{
    const CellRange range = CellRange{row1, col1, row2, col2}.Normalized();
    checkCell(range.r1, range.c1);
    checkCell(range.r2, range.c2);
    // Convert once, so that a bad value changes nothing.
    const auto color = [&] { return OleColor(uint32_t(rt::CLng(value))); };
    // Holds the converted value and is run for each cell of the range. It stays empty for a
    // setting no case handles, which raises below before any cell is touched.
    std::function<void(CellStyle&)> apply;
    switch (setting) {
    case CellSetting::Alignment: apply = [a = int(rt::CLng(value))](CellStyle& s) { s.alignment = a; }; break;
    case CellSetting::Picture: apply = [p = rt::CStr(value)](CellStyle& s) { s.picture = p; }; break;
    case CellSetting::PictureAlignment:
        apply = [a = int(rt::CLng(value))](CellStyle& s) { s.pictureAlignment = a; };
        break;
    case CellSetting::BackColor: apply = [v = color()](CellStyle& s) { s.back = v; }; break;
    case CellSetting::ForeColor: apply = [v = color()](CellStyle& s) { s.fore = v; }; break;
    case CellSetting::FloodPercent: apply = [v = rt::CDbl(value)](CellStyle& s) { s.floodPercent = v; }; break;
    case CellSetting::FloodColor: apply = [v = color()](CellStyle& s) { s.floodColor = v; }; break;
    case CellSetting::FontName: apply = [v = rt::CStr(value)](CellStyle& s) { s.fontName = v; }; break;
    case CellSetting::FontSize: apply = [v = rt::CDbl(value)](CellStyle& s) { s.fontSize = v; }; break;
    case CellSetting::FontBold: apply = [v = rt::CBool(value)](CellStyle& s) { s.bold = v; }; break;
    case CellSetting::FontStrikethru: apply = [v = rt::CBool(value)](CellStyle& s) { s.strikethru = v; }; break;
    case CellSetting::LeftBorderColor:
        apply = [v = value.isEmpty() ? std::optional<OleColor>() : std::optional<OleColor>(color())](
                    CellStyle& s) { s.leftBorder = v; };
        break;
    }
    if (!apply)
        rt::Raise(rt::errInvalidProperty, {}, source);
    for (int r = range.r1; r <= range.r2; ++r) {
        RowStyles& styles = rowAt(r).styles;
        // A row styled afresh across its columns grows its styles once.
        styles.reserveFor(range.c2 + 1);
        for (int c = range.c1; c <= range.c2; ++c)
            apply(styles.at(c));
    }
    changed(range);
}

rt::Variant GridModel::CellData(int row, int col) const
{
    checkCell(row, col);
    const RowRecord* r = rowIfStored(row);
    return r && !r->cellData.empty() ? r->cellData[col] : rt::Variant();
}

void GridModel::SetCellData(int row, int col, const rt::Variant& data)
{
    checkCell(row, col);
    RowRecord& r = rowAt(row);
    if (r.cellData.empty())
        r.cellData.resize(c_.cols.size());
    r.cellData[col] = data;
}

// The words True and False in any case, and numbers, are passed to CBool. Other text counts as
// unchecked, empty cells included.
bool GridModel::CellChecked(int row, int col) const
{
    const QString text = TextMatrix(row, col).trimmed();
    const rt::Variant value(text);
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || (!text.isEmpty() && rt::IsNumeric(value)))
        return rt::CBool(value);
    return false;
}

// ---- merging

void GridModel::SetMergeCells(MergeMode mode)
{
    c_.mergeCells = mode;
    reset();
}

bool GridModel::MergeRow(int row) const
{
    checkRow(row);
    const RowRecord* r = rowIfStored(row);
    return r && r->merge;
}

void GridModel::SetMergeRow(int row, bool merge)
{
    checkRow(row);
    rowAt(row).merge = merge;
    reset();
}

bool GridModel::MergeCol(int col) const
{
    checkCol(col);
    return c_.cols[col].merge;
}

void GridModel::SetMergeCol(int col, bool merge)
{
    checkCol(col);
    c_.cols[col].merge = merge;
    reset();
}

// Finds the block of equal, non-empty display texts around a cell within its row. It grows to both
// sides, so each cell of a block gives the same answer.
CellRange GridModel::horizontalRun(int row, int col) const
{
    CellRange run{row, col, row, col};
    if (c_.mergeCells == MergeMode::Never || !MergeRow(row))
        return run;
    const QString text = DisplayText(row, col);
    if (text.isEmpty())
        return run;
    // Restricted: under a row that merges across too, only inside the blocks merged above.
    const bool restricted = c_.mergeCells == MergeMode::RestrictRows && row > 0 && MergeRow(row - 1);
    // The row above may be restricted in turn, so this recurses upward until a row does not merge.
    // With A A B B above x x x x, the cell at column 0 gets columns 0 to 1, not 0 to 3.
    const CellRange above = restricted ? horizontalRun(row - 1, col) : CellRange{};
    const auto joins = [&](int c) {
        return DisplayText(row, c) == text && (!restricted || (c >= above.c1 && c <= above.c2));
    };
    while (run.c1 > 0 && joins(run.c1 - 1))
        --run.c1;
    while (run.c2 + 1 < Cols() && joins(run.c2 + 1))
        ++run.c2;
    return run;
}

CellRange GridModel::verticalRun(int row, int col) const
{
    CellRange run{row, col, row, col};
    if (c_.mergeCells == MergeMode::Never || !MergeCol(col))
        return run;
    const QString text = DisplayText(row, col);
    if (text.isEmpty())
        return run;
    // A cell already merged across its row cannot join a block down the column, which keeps the
    // two kinds of block from overlapping.
    const auto joins = [&](int r) { return DisplayText(r, col) == text && horizontalRun(r, col).IsSingle(); };
    while (run.r1 > 0 && joins(run.r1 - 1))
        --run.r1;
    while (run.r2 + 1 < Rows() && joins(run.r2 + 1))
        ++run.r2;
    return run;
}

CellRange GridModel::MergedRange(int row, int col) const
{
    checkCell(row, col);
    const CellRange across = horizontalRun(row, col);
    // Merging across wins; the column is tried only for a cell that stands alone in its row.
    return across.IsSingle() ? verticalRun(row, col) : across;
}

std::vector<CellRange> GridModel::MergedRanges() const
{
    return MergeMap(*this).Ranges();
}

// ---- current cell, selection, scrolling

void GridModel::setCurrent(int row, int col)
{
    const int oldRow = c_.row, oldCol = c_.col;
    // Stored before the event is raised, so a listener reading the grid sees the new cell. Nothing
    // is raised if the cell stays the same.
    c_.row = row;
    c_.col = col;
    if (oldRow != row || oldCol != col)
        Raise(&GridListener::AfterRowColChange, oldRow, oldCol, row, col);
}

void GridModel::SetRow(int row)
{
    if (row != -1)
        checkRow(row);
    // Moving the current row also shrinks the selection to it. Row -1 means no current row.
    c_.rowSel = row;
    setCurrent(row, c_.col);
}

void GridModel::SetCol(int col)
{
    if (col != -1)
        checkCol(col);
    c_.colSel = col;
    setCurrent(c_.row, col);
}

void GridModel::Select(int row1, int col1, int row2, int col2)
{
    checkCell(row1, col1);
    // A negative end row or column selects only the starting one.
    c_.rowSel = row2 < 0 ? row1 : row2;
    c_.colSel = col2 < 0 ? col1 : col2;
    checkCell(c_.rowSel, c_.colSel);
    setCurrent(row1, col1);
    selectionChanged();
}

void GridModel::setScroll(int topRow, int leftCol)
{
    const int oldTop = c_.topRow, oldLeft = c_.leftCol;
    // The inner max keeps the upper limit from falling below the lower one, as std::clamp
    // requires. With 2 rows, both frozen, the two limits are 2.
    c_.topRow = std::clamp(topRow, c_.fixedRows, std::max(c_.fixedRows, Rows() - 1));
    c_.leftCol = std::clamp(leftCol, c_.fixedCols, std::max(c_.fixedCols, Cols() - 1));
    if (oldTop == c_.topRow && oldLeft == c_.leftCol)
        return;
    for (GridObserver* observer : observers_)
        observer->ScrollChanged();
    Raise(&GridListener::AfterScroll, oldTop, oldLeft, c_.topRow, c_.leftCol);
}

void GridModel::SetTopRow(int row)
{
    setScroll(row, c_.leftCol);
}

void GridModel::SetLeftCol(int col)
{
    setScroll(c_.topRow, col);
}

void GridModel::ShowCell(int row, int col)
{
    checkCell(row, col);
    // Only scrolling back, up or left, is done here. Observers then get the request and can bring
    // a cell further down or right into view.
    setScroll(std::min(c_.topRow, row), std::min(c_.leftCol, col));
    for (GridObserver* observer : observers_)
        observer->ShowCellRequested(row, col);
}

void GridModel::SetMouseCell(int row, int col)
{
    mouseRow_ = row;
    mouseCol_ = col;
}

// ---- sorting and subtotals

std::vector<int> GridModel::dataRows() const
{
    std::vector<int> rows;
    for (int r = c_.fixedRows; r < int(c_.rows.size()); ++r) {
        if (!c_.rows[r].subtotal)
            rows.push_back(r);
    }
    return rows;
}

// Sorts the data rows by one or more key columns, with col1 as the leading key. Frozen and
// subtotal rows keep their places: the sorted records are dealt out over the positions the data
// rows held.
void GridModel::Sort(SortKind kind, int col1, int col2)
{
    checkUnbound("Sort");
    if (col2 < 0)
        col2 = col1;
    checkCol(col1);
    checkCol(col2);
    struct KeyColumn {
        int col;
        SortKind kind;
    };
    std::vector<KeyColumn> keys;
    const int step = col1 <= col2 ? 1 : -1;
    // Leaves at the bottom so that col2 is included in either direction; from 4 to 2 the keys are
    // 4, 3, 2.
    for (int c = col1;; c += step) {
        const SortKind k = kind == SortKind::UseColSort ? c_.cols[c].sort : kind;
        if (k != SortKind::None)
            keys.push_back({c, k});
        if (c == col2)
            break;
    }
    if (keys.empty())
        return;

    const std::vector<int> positions = dataRows();
    // Numbers parsed once per cell, not once per comparison.
    std::vector<std::vector<double>> numbers(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        if (!keyOf(keys[k].kind).numeric)
            continue;
        numbers[k].reserve(positions.size());
        for (int r : positions)
            numbers[k].push_back(numberOf(TextMatrix(r, keys[k].col)));
    }
    // Holds indexes into positions, not row numbers. With data rows 1, 2 and 4 holding C, A, B,
    // the order becomes {1, 2, 0}, and rows 1, 2 and 4 end up as A, B, C.
    std::vector<int> order(positions.size());
    std::iota(order.begin(), order.end(), 0);
    static const QString none;
    const auto text = [&](int position, int col) -> const QString& {
        const RowRecord& row = c_.rows[size_t(positions[size_t(position)])];
        return row.texts.empty() ? none : row.texts[size_t(col)];
    };
    const auto compare = [&](int a, int b) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const SortKey key = keyOf(keys[k].kind);
            const int result = key.numeric ? compareNumbers(numbers[k][a], numbers[k][b])
                                           : compareTexts(keys[k].kind, text(a, keys[k].col), text(b, keys[k].col));
            // The first key that differs decides. Rows equal in each key compare false both ways,
            // as the sort requires, and the stable sort keeps their former order.
            if (result != 0)
                return key.descending ? result > 0 : result < 0;
        }
        return false;
    };
    std::stable_sort(order.begin(), order.end(), compare);

    // All records are moved out before any is put back; writing in place would overwrite rows not
    // yet read.
    std::vector<RowRecord> sorted;
    sorted.reserve(order.size());
    for (int i : order)
        sorted.push_back(std::move(c_.rows[positions[i]]));
    for (size_t i = 0; i < positions.size(); ++i)
        c_.rows[positions[i]] = std::move(sorted[i]);
    dropFindIndex();
    reset();
}

// Orders texts as Sort orders one column, but only returns the indexes: {"b", "c", "a"} upward
// gives {2, 0, 1}. None and UseColSort return the order unchanged, as there is no column to ask.
std::vector<int> GridModel::SortOrder(SortKind kind, const std::vector<QString>& texts)
{
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    if (kind == SortKind::None || kind == SortKind::UseColSort)
        return order;
    const SortKey key = keyOf(kind);
    std::vector<double> numbers;
    if (key.numeric) {
        numbers.reserve(texts.size());
        for (const QString& text : texts)
            numbers.push_back(numberOf(text));
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int result = key.numeric ? compareNumbers(numbers[size_t(a)], numbers[size_t(b)])
                                       : compareTexts(kind, texts[size_t(a)], texts[size_t(b)]);
        return result != 0 && (key.descending ? result > 0 : result < 0);
    });
    return order;
}

// Order 1 is ascending and 2 descending: repeated clicks on one column give 1, 2, 1, while another
// column starts at 1. A BeforeSort listener can change the order, and setting it to 0 stops the
// sort.
void GridModel::UserHeaderClick(int col)
{
    checkCol(col);
    int order = (col == lastSortCol_ && lastSortOrder_ == 1) ? 2 : 1;
    Raise(&GridListener::BeforeSort, col, order);
    if (order == 0)
        return;
    if (isBound()) {
        // A bound grid does not reorder records itself; it reads the source again after BeforeSort
        // has run.
        Refresh();
    } else {
        Sort(order == 2 ? SortKind::GenericDescending : SortKind::GenericAscending, col);
        SetSortMark(col, order);
    }
    // Remembered only for a sort that went through, so a stopped click does not flip the next one.
    lastSortCol_ = col;
    lastSortOrder_ = order;
    Raise(&GridListener::AfterSort, col, order);
}

void GridModel::SetSortMark(int col, int order)
{
    const int before = sortMarkCol_;
    sortMarkCol_ = col;
    sortMarkOrder_ = col < 0 ? 0 : order;
    // Both the old and the new header cell need redrawing. The old column may be gone by now and
    // the new one may be negative, which clears the mark, so each is checked.
    for (int c : {before, col})
        if (c >= 0 && c < Cols() && Rows() > 0)
            changed({0, c, 0, c});
}

void GridModel::SetSubtotalPos(SubtotalPosition position)
{
    c_.subtotalPosition = position;
}

// Writes a sum or average of one column into the grid's subtotal row, adding that row if there is
// none. Later calls reuse the first such row, so totals for several columns gather in it. Clear
// removes all subtotal rows.
void GridModel::Subtotal(SubtotalFn fn, int groupOn, int totalOn, const QString& format,
                         std::optional<OleColor> back, std::optional<OleColor> fore, bool bold,
                         const QString& caption, bool totalsOnly)
{
    checkUnbound("Subtotal");
    if (fn == SubtotalFn::Clear) {
        std::erase_if(c_.rows, [](const RowRecord& r) { return r.subtotal; });
        dropFindIndex();
        reset();
        return;
    }
    if (groupOn != -1)
        rt::Raise(rt::errInvalidCall, QStringLiteral("Subtotals group over the whole grid only"), source);
    checkCol(totalOn);

    double sum = 0;
    int count = 0;
    const std::optional<double> noValue = c_.cols[totalOn].noValue;
    for (int r : dataRows()) {
        const std::optional<double> value = rt::ParseNumber(TextMatrix(r, totalOn));
        // Cells holding the no-value marker count neither in the sum nor in the average: 10, 20
        // and a marker give 30 and 15. Without a marker each number counts.
        if (value && value != noValue) {
            sum += *value;
            ++count;
        }
    }

    auto found = std::find_if(c_.rows.begin() + c_.fixedRows, c_.rows.end(),
                              [](const RowRecord& r) { return r.subtotal; });
    int row;
    if (found != c_.rows.end()) {
        row = int(found - c_.rows.begin());
    } else {
        RowRecord total = RowRecord{};
        total.subtotal = true;
        // The first scrolling position lies just past the frozen rows, so insertRow leaves their
        // count alone.
        row = c_.subtotalPosition == SubtotalPosition::Above ? c_.fixedRows : Rows();
        insertRow(row, std::move(total));
    }

    // Stays empty for an average over no numbers, which would divide by zero, and the cell is then
    // blank. A sum over none is 0.
    std::optional<double> value;
    if (fn == SubtotalFn::Sum)
        value = sum;
    else if (fn == SubtotalFn::Average && count > 0)
        value = sum / count;
    const QString text = !value ? QString()
                         : format.isEmpty() ? rt::NumberText(*value)
                                            : rt::Format(rt::Variant(*value), format);
    // Taken only after insertRow, which can move the records in memory.
    RowRecord& total = c_.rows[row];
    dropFindIndex();
    total.texts.resize(c_.cols.size());
    total.texts[totalOn] = text;
    // Written after the total, so the caption wins when column 0 is also the totalled column.
    if (!totalsOnly && !caption.isEmpty())
        total.texts[0] = caption;
    for (int col = 0; col < int(c_.cols.size()); ++col) {
        CellStyle& s = total.styles.at(col);
        if (back)
            s.back = back;
        if (fore)
            s.fore = fore;
        // Bold is only ever added, and colours are replaced only when given, so a later call keeps
        // the look set by an earlier one.
        s.bold = s.bold || bold;
    }
    reset();
}

// ---- editing

bool GridModel::EditCell(int row, int col)
{
    checkCell(row, col);
    // An edit still open is committed first. If its validation refuses, it stays open and the new
    // one does not start.
    if (IsEditing() && !CommitEdit())
        return false;
    // A copy for this edit alone: SetEditComboList replaces it without touching the column's list.
    editCombo_ = c_.cols[col].combo;
    bool cancel = false;
    editRow_ = row;  // a BeforeEdit handler may set the edit's list
    editCol_ = col;
    Raise(&GridListener::BeforeEdit, row, col, cancel);
    if (cancel) {
        // Observers were not told of this edit, so the state is cleared here without closeEditor.
        editRow_ = editCol_ = -1;
        editCombo_ = ComboList();
        return false;
    }
    // Read after BeforeEdit, so that a text or list the listener changed is the one that opens.
    editText_ = TextMatrix(row, col);
    comboIndex_ = editCombo_.IndexOf(editText_);
    for (GridObserver* observer : observers_)
        observer->EditorOpened(row, col);
    return true;
}

void GridModel::SetEditText(const QString& text)
{
    editText_ = text;
    comboIndex_ = editCombo_.IndexOf(text);
}

void GridModel::SetEditComboList(const QString& list)
{
    editCombo_ = ComboList(list);
    comboIndex_ = editCombo_.IndexOf(editText_);
}

void GridModel::SetComboIndex(int index)
{
    // An index outside the list becomes -1. Here the text follows the index, the reverse of
    // SetEditText.
    comboIndex_ = index >= 0 && index < int(editCombo_.Entries().size()) ? index : -1;
    editText_ = editCombo_.StoredOf(comboIndex_);
}

bool GridModel::CommitEdit()
{
    if (!IsEditing())
        return false;
    const int row = editRow_, col = editCol_;
    bool cancel = false;
    // Runs with the edit still open, so a listener can read or replace the edit text. Refusing
    // leaves the editor open.
    Raise(&GridListener::ValidateEdit, row, col, cancel);
    if (cancel)
        return false;
    // Stored before closeEditor, which clears editText_. AfterEdit comes last, when the cell holds
    // the new text and another edit can begin.
    SetTextMatrix(row, col, editText_);
    closeEditor();
    Raise(&GridListener::AfterEdit, row, col);
    return true;
}

void GridModel::CancelEdit()
{
    if (IsEditing())
        closeEditor();
}

void GridModel::closeEditor()
{
    // Noted before the fields are reset, so EditorClosed is sent only for an edit that was open.
    const bool wasOpen = editRow_ >= 0;
    editRow_ = editCol_ = -1;
    comboIndex_ = -1;
    editText_.clear();
    editCombo_ = ComboList();
    if (wasOpen) {
        for (GridObserver* observer : observers_)
            observer->EditorClosed();
    }
}

// Goes through a full edit rather than writing the cell, so BeforeEdit and ValidateEdit listeners
// can refuse a click as they can typing.
bool GridModel::ToggleCheck(int row, int col)
{
    const bool checked = CellChecked(row, col);
    if (!EditCell(row, col))
        return false;
    SetEditText(checked ? QStringLiteral("0") : QStringLiteral("-1"));
    if (CommitEdit())
        return true;
    // A refused commit leaves the editor open. A toggle has no editor for the user to correct, so
    // it is dropped.
    CancelEdit();
    return false;
}

// ---- binding and drawing

void GridModel::SetFlexDataSource(DataSource* dataSource)
{
    // An open edit belongs to the cells shown so far and is dropped unsaved.
    CancelEdit();
    if (!dataSource) {
        // The last texts become the grid's own, so that the unbound grid shows what it showed.
        const int rows = Rows(), cols = Cols();
        // Collected in full while the source is still set, since TextMatrix reads the data rows
        // from it.
        std::vector<std::vector<QString>> texts(rows, std::vector<QString>(cols));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                texts[r][c] = TextMatrix(r, c);
        }
        source_ = nullptr;
        dropFindIndex();
        c_.rows.resize(rows);
        for (int r = 0; r < rows; ++r)
            c_.rows[r].texts = std::move(texts[r]);
        reset();
        return;
    }
    // The source is not deleted here, so its owner must keep it alive while it is bound.
    source_ = dataSource;
    const int fields = dataSource->GetFieldCount();
    c_.cols.resize(fields);
    keyIndexValid_ = false;
    c_.fixedRows = 1;
    c_.fixedCols = std::min(c_.fixedCols, fields);
    // Cutting back to the header drops the heights, styles and flags of the former rows.
    // syncBoundRows then adds fresh records for the new ones.
    c_.rows.resize(1, RowRecord{});
    RowRecord& header = c_.rows[0];
    header.texts.assign(fields, QString());
    header.styles.clear();
    header.cellData.clear();
    for (int f = 0; f < fields; ++f)
        header.texts[f] = dataSource->GetFieldName(f);
    // Comes after the last use of header, because resizing the rows can move the record it refers
    // to.
    syncBoundRows();
    reset();
}

void GridModel::syncBoundRows()
{
    dropFindIndex();
    if (isBound())
        c_.rows.resize(Rows(), RowRecord{});
}

void GridModel::SetRedraw(RedrawMode mode)
{
    const bool wasOff = redraw_ == RedrawMode::Off;
    redraw_ = mode;
    // However many changes were held back, observers get one reset, and none if nothing changed.
    if (wasOff && mode != RedrawMode::Off && pendingReset_)
        reset();
}

void GridModel::Refresh()
{
    // The source may have gained or lost records, so the stored row settings are matched to its
    // count before observers read them.
    syncBoundRows();
    reset();
}

void GridModel::OLEDrag()
{
    for (GridObserver* observer : observers_)
        observer->DragRequested();
}

// ---- files

void GridModel::SaveGrid(const QString& path) const
{
    GridFile::Save(*this, path);
}

void GridModel::LoadGrid(const QString& path)
{
    GridFile::Load(*this, path);
}

// ---- listeners and observers

void GridModel::AddListener(GridListener* listener)
{
    listeners_.push_back(listener);
}

void GridModel::RemoveListener(GridListener* listener)
{
    std::erase(listeners_, listener);
}

void GridModel::AddObserver(GridObserver* observer)
{
    observers_.push_back(observer);
}

void GridModel::RemoveObserver(GridObserver* observer)
{
    std::erase(observers_, observer);
}

// Besides answering, this records that a notification was held back, so call it only when there is
// one to send. Scroll, editor and drag notifications do not pass through here and go out even
// while redraw is off.
bool GridModel::held()
{
    if (redraw_ != RedrawMode::Off)
        return false;
    pendingReset_ = true;
    return true;
}

void GridModel::changed(const CellRange& cells)
{
    if (held())
        return;
    for (GridObserver* observer : observers_)
        observer->CellsChanged(cells);
}

void GridModel::reset()
{
    if (held())
        return;
    pendingReset_ = false;
    for (GridObserver* observer : observers_)
        observer->GridReset();
}

void GridModel::columnShown(int col)
{
    // The display texts of a merging grid decide its merged blocks: those are laid out anew.
    if (c_.mergeCells != MergeMode::Never) {
        reset();
        return;
    }
    if (Rows() > 0)
        changed({0, col, Rows() - 1, col});
}

void GridModel::columnsResized(int col1, int col2)
{
    if (held())
        return;
    // An empty range comes from SetColWidthMin on a grid without columns, where it is 0 to -1.
    if (col1 > col2)
        return;
    for (GridObserver* observer : observers_)
        observer->ColumnsResized(col1, col2);
}

void GridModel::rowResized(int row)
{
    if (held())
        return;
    for (GridObserver* observer : observers_)
        observer->RowResized(row);
}

void GridModel::selectionChanged()
{
    if (held())
        return;
    for (GridObserver* observer : observers_)
        observer->SelectionChanged();
}

// ---- helpers

void GridModel::checkRow(int row) const
{
    if (row < 0 || row >= Rows())
        rt::Raise(rt::errSubscript, QStringLiteral("Invalid row value %1").arg(row), source);
}

void GridModel::checkCol(int col) const
{
    if (col < 0 || col >= Cols())
        rt::Raise(rt::errSubscript, QStringLiteral("Invalid column value %1").arg(col), source);
}

// Pulls the positions back inside a new row count. The frozen count goes first because it is the
// lower limit for the top row. With 2 frozen rows, current row 8 and top row 6, fitting to 5 gives
// current row 4 and top row 4; fitting to 0 gives -1 and 0.
void GridModel::fitToRows(int rows)
{
    c_.fixedRows = std::min(c_.fixedRows, rows);
    if (c_.row >= rows)
        c_.row = c_.rowSel = rows - 1;
    c_.topRow = std::clamp(c_.topRow, c_.fixedRows, std::max(c_.fixedRows, rows - 1));
}

void GridModel::checkUnbound(const char* what) const
{
    if (isBound())
        rt::Raise(rt::errInvalidCall, QStringLiteral("%1 is not available on a bound grid").arg(QLatin1String(what)),
                  source);
}

// Null means a bound row the source has gained since the last sync, and readers then use the
// default settings. The row must already be checked, as a negative one is not caught here.
const GridModel::RowRecord* GridModel::rowIfStored(int row) const
{
    return row < int(c_.rows.size()) ? &c_.rows[row] : nullptr;
}

// For writing: a missing record is created by syncing all rows with the source. The reference
// holds only until c_.rows is next resized.
GridModel::RowRecord& GridModel::rowAt(int row)
{
    if (row >= int(c_.rows.size()))
        syncBoundRows();
    return c_.rows[row];
}

void GridModel::insertRow(int at, RowRecord row)
{
    c_.rows.insert(c_.rows.begin() + at, std::move(row));
    dropFindIndex();
    // A row put among the frozen ones becomes frozen too. One put right behind them scrolls.
    if (at < c_.fixedRows)
        ++c_.fixedRows;
    reset();
}

}  // namespace grid
