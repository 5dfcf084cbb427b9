/*
 * Keeps an ordered list of worksheets in memory, one of them active, and turns it into an .xlsx
 * file through libxlsxwriter only when saving. SaveNew makes the folder, takes an unused file name
 * through uniquePath and hands the path to SaveAs, which goes through the sheets with writeSheet
 * and writeCell. One Formats serves the whole book, so equal cell formats in different sheets
 * share one library format. Positions count from 1 for callers and from 0 in sheets_ and active_.
 */
#include "platform/xlsx/Workbook.h"

#include "platform/xlsx/HeapTrimScope.h"
#include "platform/xlsx/SheetNumberFormat.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace xlsx {

namespace {

constexpr int32_t errApplication = 1004;
constexpr int maxSheetName = 31;

[[noreturn]] void refuse(const QString& what)
{
    rt::Raise(errApplication, what, QStringLiteral("Workbook"));
}

// The library reads 0 as "no colour" and spells black apart.
lxw_color_t color(uint32_t rgb)
{
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb);
}

// The libxlsxwriter formats of one file, one per distinct cell format.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const CellFormat& format)
    {
        if (format == CellFormat())
            return nullptr;
        // operator[] puts a null pointer in the map for a new key, and the reference lets the
        // assignment below fill that same entry. The book owns the formats and workbook_close
        // frees them, so these pointers must not be used after it.
        lxw_format*& made = made_[format];
        if (!made) {
            made = workbook_add_format(book_);
            if (format.bold)
                format_set_bold(made);
            if (format.underline)
                format_set_underline(made, LXW_UNDERLINE_SINGLE);
            if (format.centreAcross)
                format_set_align(made, LXW_ALIGN_CENTER);
            if (format.centreDown)
                format_set_align(made, LXW_ALIGN_VERTICAL_CENTER);
            if (format.borderLeft)
                format_set_left(made, LXW_BORDER_THIN);
            if (format.borderTop)
                format_set_top(made, LXW_BORDER_THIN);
            if (format.borderBottom)
                format_set_bottom(made, LXW_BORDER_THIN);
            if (format.borderRight)
                format_set_right(made, LXW_BORDER_THIN);
            if (format.fill) {
                format_set_pattern(made, LXW_PATTERN_SOLID);
                format_set_bg_color(made, color(*format.fill));
            }
            if (format.fontColor)
                format_set_font_color(made, color(*format.fontColor));
            if (!format.fontName.isEmpty())
                format_set_font_name(made, format.fontName.toUtf8().constData());
            if (format.fontSize > 0)
                format_set_font_size(made, format.fontSize);
            // A date pattern gives no code and an empty pattern gives an empty one; both leave the
            // library's General format in place.
            if (const std::optional<QString> code = SheetNumberFormat(format.numberFormat); code && !code->isEmpty())
                format_set_num_format(made, code->toUtf8().constData());
        }
        return made;
    }

private:
    lxw_workbook* book_;
    std::map<CellFormat, lxw_format*> made_;
};

// The number a cell's text reads as. "Inf" or "NaN" (a name, a position) stays text: a number that
// is not finite would leave a file the spreadsheet programs must repair.
std::optional<double> numberOf(const QString& text)
{
    // Most texts hold no digit; those skip the conversion.
    if (std::none_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
        return std::nullopt;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Tries number, truth, empty text and numeric text in that order, with plain text last. When
// cell.number is set but not finite, the text is not read as a number again. An empty cell matters
// only for its format: the library ignores a blank written with a null one.
void writeCell(lxw_worksheet* sheet, int row, int col, const Worksheet::Cell& cell, Formats& formats)
{
    lxw_format* format = formats.of(cell.format);
    // The worksheet counts rows and columns from 1, the library from 0: cell (1, 1) goes to (0,
    // 0).
    const lxw_row_t r = lxw_row_t(row - 1);
    const lxw_col_t c = lxw_col_t(col - 1);
    // A number that is not finite would leave a file the spreadsheet programs must repair: its
    // text goes instead.
    if (cell.number && std::isfinite(*cell.number))
        worksheet_write_number(sheet, r, c, *cell.number, format);
    else if (cell.truth)
        worksheet_write_boolean(sheet, r, c, *cell.truth, format);
    else if (cell.text.isEmpty())
        worksheet_write_blank(sheet, r, c, format);
    else if (const std::optional<double> number = cell.number ? std::nullopt : numberOf(cell.text))
        worksheet_write_number(sheet, r, c, *number, format);
    else
        worksheet_write_string(sheet, r, c, cell.text.toUtf8().constData(), format);
}

void writeSheet(lxw_worksheet* out, const Worksheet& sheet, Formats& formats)
{
    // A merge writes its first cell and blanks the rest; the cells are written again afterwards,
    // so each keeps its own borders.
    for (const Range& m : sheet.Merges())
        worksheet_merge_range(out, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstCol - 1), lxw_row_t(m.lastRow - 1),
                              lxw_col_t(m.lastCol - 1), "", formats.of(sheet.Format(m.firstRow, m.firstCol)));
    for (const auto& [row, cells] : sheet.Rows())
        for (const auto& [col, cell] : cells)
            writeCell(out, row, col, cell, formats);
    for (const auto& [col, width] : sheet.ColumnWidths())
        worksheet_set_column(out, lxw_col_t(col - 1), lxw_col_t(col - 1), width, nullptr);
    // No 1 is taken off here, as the library wants the first row and column that scroll: a
    // FrozenRow of 1 holds row 1 in place.
    if (sheet.FrozenRow() > 0 || sheet.FrozenCol() > 0)
        worksheet_freeze_panes(out, lxw_row_t(sheet.FrozenRow()), lxw_col_t(sheet.FrozenCol()));
    if (sheet.Landscape())
        worksheet_set_landscape(out);
    // One page wide; the 0 lets the height run to as many pages as it needs.
    if (sheet.FitToPageWidth())
        worksheet_fit_to_pages(out, 1, 0);
}

QString uniquePath(const QString& folder, const QString& baseName)
{
    // Slashes are replaced too, so a base name cannot lead into another folder: "a/b:c" becomes
    // "a_b_c".
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = QString(baseName).replace(unsafe, QStringLiteral("_")).trimmed();
    // An empty name becomes "Workbook" and ".xlsx" becomes "Workbook.xlsx", so the file name never
    // starts with a dot.
    if (name.isEmpty() || name.startsWith('.'))
        name.prepend(QStringLiteral("Workbook"));
    // The ending is cut off so that a number can go before it: "Report (2).xlsx".
    if (name.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        name.chop(5);
    // The name is taken by creating the file, so two programs writing at once never pick the same one.
    QDir dir(folder);
    QString path = dir.filePath(name + QStringLiteral(".xlsx"));
    for (int n = 2; !QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly); ++n) {
        // Opening failed though nothing has this name, so the cause lies elsewhere, such as a
        // folder that cannot be written, and counting on might never end. The path is returned as
        // it is, and the save that follows reports the error.
        if (!QFileInfo::exists(path))
            return path;
        path = dir.filePath(QStringLiteral("%1 (%2).xlsx").arg(name).arg(n));
    }
    return path;
}

}  // namespace

Workbook::Workbook()
{
    sheets_.push_back(std::make_unique<Worksheet>(QStringLiteral("Sheet1")));
}

Worksheet& Workbook::Item(int position)
{
    if (position < 1 || position > Count())
        rt::Raise(rt::errSubscript);
    return *sheets_[size_t(position - 1)];
}

Worksheet& Workbook::Item(const QString& name)
{
    const int index = indexOf(name);
    if (index < 0)
        rt::Raise(rt::errSubscript);
    return *sheets_[size_t(index)];
}

bool Workbook::Exists(const QString& name) const
{
    return indexOf(name) >= 0;
}

Worksheet& Workbook::Add()
{
    // Counting starts past the number of sheets and skips names in use: with "Sheet1" and
    // "Sheet3", n starts at 3 and the new sheet is "Sheet4".
    int n = Count() + 1;
    while (Exists(QStringLiteral("Sheet%1").arg(n)))
        ++n;
    // The vector holds pointers, so references to sheets handed out earlier stay valid when it
    // grows.
    sheets_.push_back(std::make_unique<Worksheet>(QStringLiteral("Sheet%1").arg(n)));
    return *sheets_.back();
}

void Workbook::Rename(Worksheet& sheet, const QString& name)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    if (name.isEmpty() || name.length() > maxSheetName || name.contains(forbidden) || name.startsWith('\'') ||
        name.endsWith('\''))
        refuse(QStringLiteral("The sheet name \"%1\" is not valid").arg(name));
    const int other = indexOf(name);
    // Finding the sheet itself is no clash; since names match without regard to case, this is what
    // lets "data" be renamed "Data".
    if (other >= 0 && sheets_[size_t(other)].get() != &sheet)
        refuse(QStringLiteral("The sheet name \"%1\" is already taken").arg(name));
    sheet.name_ = name;
}

void Workbook::Delete(Worksheet& sheet)
{
    if (Count() == 1)
        refuse(QStringLiteral("A workbook must contain at least one visible worksheet"));
    const int index = indexOf(sheet);
    if (index < 0)
        rt::Raise(rt::errSubscript);
    const Worksheet* active = sheets_[size_t(active_)].get();
    // This destroys the sheet, so the caller's reference must not be used afterwards.
    sheets_.erase(sheets_.begin() + index);
    const int stillActive = indexOf(*active);
    // With A, B, C and B active, deleting A moves active_ from 1 to 0, and deleting B leaves it at
    // 1, now C. Had C been active and deleted, it would fall back to B, the new last sheet.
    active_ = stillActive >= 0 ? stillActive : std::min(index, Count() - 1);
}

Worksheet& Workbook::ActiveSheet()
{
    return *sheets_[size_t(active_)];
}

void Workbook::Activate(Worksheet& sheet)
{
    const int index = indexOf(sheet);
    if (index < 0)
        rt::Raise(rt::errSubscript);
    active_ = index;
}

void Workbook::SaveAs(const QString& path) const
{
    const QByteArray file = QFile::encodeName(path);
    const HeapTrimScope keepFreedMemory;
    lxw_workbook* book = workbook_new(file.constData());
    if (!book)
        refuse(QStringLiteral("The workbook could not be created"));
    Formats formats(book);
    for (size_t i = 0; i < sheets_.size(); ++i) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, sheets_[i]->Name().toUtf8().constData());
        writeSheet(sheet, *sheets_[i], formats);
        if (int(i) == active_)
            worksheet_activate(sheet);
    }
    // Closing is what assembles the file, so a path that cannot be written shows up here; it also
    // frees the book and its formats.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR)
        refuse(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(lxw_strerror(result)), path));
}

QString Workbook::SaveNew(const QString& folder, const QString& fileName) const
{
    if (!QDir().mkpath(folder))
        refuse(QStringLiteral("The folder %1 could not be made").arg(folder));
    const QString path = uniquePath(folder, fileName.isEmpty() ? sheets_[size_t(active_)]->Name() : fileName);
    // Writes over the empty file that uniquePath created to hold the name.
    SaveAs(path);
    return path;
}

// Ignores case, so "DATA" finds "Data"; Add and Rename rely on this to keep names distinct.
int Workbook::indexOf(const QString& name) const
{
    for (size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i]->Name().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Matches by address, not by name, so a sheet of another workbook gives -1 even when its name is
// the same.
int Workbook::indexOf(const Worksheet& sheet) const
{
    for (size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].get() == &sheet)
            return int(i);
    return -1;
}

}  // namespace xlsx
