/*
 * Keeps a sheet as a sparse map of rows, each a map from column to cell, so that only cells that
 * were written or formatted exist. Writers check the position first and create the cell on demand,
 * while readers look it up and fall back to an empty answer without creating it. The setters keep
 * the shown text and the typed value in step. Sorting, fitting and the last row and column go by
 * the shown text, so a cell with a format but no text counts as empty there.
 */
#include "platform/xlsx/Worksheet.h"

#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"

#include <QStringList>

#include <algorithm>
#include <tuple>

namespace xlsx {

namespace {

// Format answers by reference, so the format of a cell that does not exist has to live as long as
// the program.
const CellFormat plainFormat;

// True when the ranges share at least one cell. Corners are included: rows 1 to 3 and 3 to 5 meet
// in row 3, while 1 to 3 and 4 to 5 do not meet. The column spans must meet as well.
bool overlaps(const Range& a, const Range& b)
{
    return a.firstRow <= b.lastRow && b.firstRow <= a.lastRow && a.firstCol <= b.lastCol && b.firstCol <= a.lastCol;
}

// Writers call this before they index rows_, because indexing would create the cell. The upper
// bounds are the sheet size of the .xlsx format.
void checkCell(int row, int col)
{
    if (row < 1 || col < 1 || row > 1048576 || col > 16384)
        rt::Raise(rt::errInvalidCall);
}

// How a sort orders a cell: numbers, then texts without case, then empty cells.
struct SortKey {
    // 0 is a number, 1 a text and 2 an empty cell; a default key is therefore an empty one.
    int kind = 2;
    double number = 0;
    QString text;
};

// A null cell stands for a column the row does not hold and sorts like a cell with no text.
SortKey sortKey(const Worksheet::Cell* cell)
{
    if (!cell || cell->text.isEmpty())
        return {};
    if (cell->number)
        return {0, *cell->number, {}};
    const QString& text = cell->text;
    // A text that parses as a number sorts by its value, so "10" comes after "9", which a
    // comparison of texts would reverse.
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber)
        return {0, number, {}};
    return {1, 0, text.toLower()};
}

}  // namespace

// Compares field by field in the order of the tie. Every field has to be in it: two formats
// differing only in a field left out would count as equal in an ordered container.
bool operator<(const CellFormat& a, const CellFormat& b)
{
    auto tie = [](const CellFormat& f) {
        return std::tie(f.bold, f.underline, f.centreAcross, f.centreDown, f.borderLeft, f.borderTop,
                        f.borderBottom, f.borderRight, f.fill, f.fontColor, f.fontName, f.fontSize, f.numberFormat);
    };
    return tie(a) < tie(b);
}

QString Worksheet::Text(int row, int col) const
{
    const auto r = rows_.find(row);
    if (r == rows_.end())
        return {};
    const auto c = r->second.find(col);
    return c == r->second.end() ? QString() : c->second.text;
}

// Clears the number and the truth value so that the cell has one kind only; the format stays.
void Worksheet::SetText(int row, int col, const QString& text)
{
    checkCell(row, col);
    Cell& cell = rows_[row][col];
    cell.text = text;
    cell.number.reset();
    cell.truth.reset();
}

// The pattern is stored even when empty, so a plain number drops the pattern of an earlier call.
void Worksheet::SetNumber(int row, int col, double value, const QString& pattern)
{
    checkCell(row, col);
    Cell& cell = rows_[row][col];
    cell.text = pattern.isEmpty() ? rt::NumberText(value) : rt::Format(rt::Variant(value), pattern);
    cell.number = value;
    cell.truth.reset();
    cell.format.numberFormat = pattern;
}

void Worksheet::SetTruth(int row, int col, bool value)
{
    checkCell(row, col);
    Cell& cell = rows_[row][col];
    cell.text = value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    cell.number.reset();
    cell.truth = value;
}

// A text that merely reads as a number gives none, since only SetNumber fills the value.
std::optional<double> Worksheet::Number(int row, int col) const
{
    const auto r = rows_.find(row);
    if (r == rows_.end())
        return std::nullopt;
    const auto c = r->second.find(col);
    return c == r->second.end() ? std::nullopt : c->second.number;
}

const CellFormat& Worksheet::Format(int row, int col) const
{
    const auto r = rows_.find(row);
    if (r == rows_.end())
        return plainFormat;
    const auto c = r->second.find(col);
    return c == r->second.end() ? plainFormat : c->second.format;
}

// Checking the two corners covers the cells between them. Cells that are missing get created to
// carry the format. A range whose last row or column lies before its first changes nothing.
template <class Change>
void Worksheet::formatRange(const Range& range, Change change)
{
    checkCell(range.firstRow, range.firstCol);
    checkCell(range.lastRow, range.lastCol);
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        for (int col = range.firstCol; col <= range.lastCol; ++col)
            change(row, col, rows_[row][col].format);
}

void Worksheet::SetBold(const Range& range)
{
    formatRange(range, [](int, int, CellFormat& f) { f.bold = true; });
}

void Worksheet::SetUnderline(const Range& range)
{
    formatRange(range, [](int, int, CellFormat& f) { f.underline = true; });
}

void Worksheet::CentreAcross(const Range& range)
{
    formatRange(range, [](int, int, CellFormat& f) { f.centreAcross = true; });
}

void Worksheet::CentreDown(const Range& range)
{
    formatRange(range, [](int, int, CellFormat& f) { f.centreDown = true; });
}

void Worksheet::SetFill(const Range& range, uint32_t rgb)
{
    formatRange(range, [rgb](int, int, CellFormat& f) { f.fill = rgb; });
}

void Worksheet::SetFontColor(const Range& range, uint32_t rgb)
{
    formatRange(range, [rgb](int, int, CellFormat& f) { f.fontColor = rgb; });
}

void Worksheet::SetFont(const Range& range, const QString& name, double size)
{
    formatRange(range, [&](int, int, CellFormat& f) {
        f.fontName = name;
        f.fontSize = size;
    });
}

// Borders are added to those already set, so boxes side by side keep their lines. In a 2 by 2
// range the top left cell gets the left and top lines; a single cell gets all four.
void Worksheet::Box(const Range& range)
{
    formatRange(range, [&range](int row, int col, CellFormat& f) {
        f.borderLeft |= col == range.firstCol;
        f.borderRight |= col == range.lastCol;
        f.borderTop |= row == range.firstRow;
        f.borderBottom |= row == range.lastRow;
    });
}

void Worksheet::Merge(const Range& range)
{
    checkCell(range.firstRow, range.firstCol);
    checkCell(range.lastRow, range.lastCol);
    // A single cell is no merge, and it leaves the earlier merges alone.
    if (range.firstRow == range.lastRow && range.firstCol == range.lastCol)
        return;
    std::erase_if(merges_, [&range](const Range& m) { return overlaps(m, range); });
    merges_.push_back(range);
}

double Worksheet::ColumnWidth(int col) const
{
    const auto w = widths_.find(col);
    return w == widths_.end() ? 8.43 : w->second;
}

void Worksheet::SetColumnWidth(int col, double width)
{
    checkCell(1, col);
    widths_[col] = width;
}

void Worksheet::AutoFitColumns(int firstCol, int lastCol)
{
    // Columns without text never enter the map and keep their width. A bold text of 10 characters
    // counts as 11 and gives a width of 12.
    std::map<int, double> longest;
    for (const auto& [row, cells] : rows_)
        for (const auto& [col, cell] : cells)
            if (col >= firstCol && col <= lastCol && !cell.text.isEmpty())
                longest[col] = std::max(longest[col], cell.text.length() * (cell.format.bold ? 1.1 : 1.0));
    // Excel's own fit leaves about a character of room beside the text.
    for (const auto& [col, length] : longest)
        SetColumnWidth(col, length + 1.0);
}

void Worksheet::AutoFitAllColumns()
{
    AutoFitColumns(1, LastCol());
}

// The cell is the first one that scrolls: row 2, column 1 freezes one row and no column, and row
// 1, column 1 freezes nothing.
void Worksheet::FreezePanes(int row, int col)
{
    checkCell(row, col);
    frozenRow_ = row - 1;
    frozenCol_ = col - 1;
}

void Worksheet::SortRows(int col, bool ascending, int headerRows)
{
    std::vector<Row> body;
    for (auto it = rows_.upper_bound(headerRows); it != rows_.end(); ++it)
        body.push_back(std::move(it->second));
    const int lastRow = LastRow();
    rows_.erase(rows_.upper_bound(headerRows), rows_.end());
    // Rows between the header and the last row that hold no cell sort as empty rows.
    while (int(body.size()) < lastRow - headerRows)
        body.emplace_back();
    auto keyOf = [col](const Row& row) {
        const auto c = row.find(col);
        return sortKey(c == row.end() ? nullptr : &c->second);
    };
    std::stable_sort(body.begin(), body.end(), [&](const Row& a, const Row& b) {
        const SortKey ka = keyOf(a), kb = keyOf(b);
        // Empty cells go last either way; descending puts texts before numbers, as Excel does.
        if (ka.kind != kb.kind)
            return ka.kind == 2 || kb.kind == 2 || ascending ? ka.kind < kb.kind : ka.kind > kb.kind;
        // Two empty cells are equal, so neither may come before the other.
        if (ka.kind == 2)
            return false;
        // Descending needs its own comparison: negating "less" would put equal keys before each
        // other, which breaks the sort's ordering rule and the order of equal rows.
        const bool less = ka.kind == 0 ? ka.number < kb.number : ka.text < kb.text;
        const bool more = ka.kind == 0 ? kb.number < ka.number : kb.text < ka.text;
        return ascending ? less : more;
    });
    int row = headerRows + 1;
    for (Row& cells : body) {
        if (!cells.empty())
            rows_[row] = std::move(cells);
        ++row;
    }
}

// Searches upwards from the bottom and stops at the first row with text, passing over rows that
// hold only formats.
int Worksheet::LastRow() const
{
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row)
        for (const auto& [col, cell] : row->second)
            if (!cell.text.isEmpty())
                return row->first;
    return 0;
}

int Worksheet::LastCol() const
{
    int last = 0;
    for (const auto& [row, cells] : rows_)
        for (const auto& [col, cell] : cells)
            if (!cell.text.isEmpty())
                last = std::max(last, col);
    return last;
}

// The letters have no zero digit, hence the col - 1 at each step. For 29, 28 % 26 = 2 gives "C"
// and 28 / 26 = 1 gives "A", so "AC". Zero or less gives an empty text.
QString Worksheet::ColumnLetters(int col)
{
    QString letters;
    for (; col > 0; col = (col - 1) / 26)
        letters.prepend(QChar('A' + (col - 1) % 26));
    return letters;
}

// The reverse of ColumnLetters: "AC" is 1, then 1 * 26 + 3 = 29. Blanks around the letters and
// their case do not matter.
int Worksheet::ColumnNumber(const QString& letters)
{
    int col = 0;
    for (const QChar ch : letters.trimmed().toUpper()) {
        if (ch < 'A' || ch > 'Z')
            return 0;
        col = col * 26 + (ch.unicode() - 'A' + 1);
    }
    return col;
}

}  // namespace xlsx
