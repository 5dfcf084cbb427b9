#include "platform/grid/GridFile.h"

#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/FilePlacement.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <variant>

// Layout, one record per line, fields separated by tabs, lines ending in LF:
//
//   QuorvantelGrid  1
//   grid  rows=40  cols=141  fixedRows=2  ...            (grid-wide settings)
//   col   <c>  key=PLAYER  width=1440  hidden=1  ...      (one line per column)
//   row   <r>  height=300  subtotal=1  ...                (rows with a non-default setting)
//   cell  <r>  <c>  text=Smith  back=255  bold=1  ...     (cells with text or a style)
//   end
//
// A field is name=value; only values that differ from the default are written, and a reader takes
// the default for a missing one. In values a backslash, tab, LF and CR are written \\ \t \n \r.
// Colours are unsigned decimal 0x00BBGGRR values, flags 0 or 1, numbers in C locale.
// The version is raised whenever a reader of the old version could misread a new file.

namespace grid {

namespace {

const QString source = QStringLiteral("GridModel.LoadGrid");
constexpr int version = 1;
constexpr int32_t errBadFileFormat = 321;
constexpr int32_t errFileAccess = 75;
// Saved grids hold far fewer cells than bytes (a roster board about one cell in three bytes; an
// empty grid a few dozen cells in its heading's bytes).
constexpr int64_t cellsPerByte = 16;

// The value as UTF-8 with its backslashes, tabs and line ends escaped; no byte of a longer
// UTF-8 sequence is one of them. Most texts are ASCII and go over without a UTF-8 copy.
void appendEscaped(std::string& out, const QString& value)
{
    const auto append = [&out](char ch) {
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += ch;
        }
    };
    if (std::all_of(value.begin(), value.end(), [](QChar ch) { return ch.unicode() < 0x80; })) {
        for (QChar ch : value)
            append(char(ch.unicode()));
        return;
    }
    for (char ch : value.toUtf8())
        append(ch);
}

QString unescaped(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        QChar ch = value[i];
        if (ch == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            ch = next == QLatin1Char('t') ? QChar('\t')
                 : next == QLatin1Char('n') ? QChar('\n')
                 : next == QLatin1Char('r') ? QChar('\r')
                                            : next;
        }
        out += ch;
    }
    return out;
}

// The decimal digits without a temporary array: a board file writes some ten thousand numbers.
void appendNumber(std::string& out, int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

[[noreturn]] void badFile(const QString& path, int line, const QString& why)
{
    rt::Raise(errBadFileFormat, QStringLiteral("%1, line %2: %3").arg(path).arg(line).arg(why), source);
}

// Writes one record at the end of the file's text: its head, then fields as name=value, then
// the line end.
class Record {
public:
    Record(std::string& out, const char* kind) : out_(out), start_(out.size())
    {
        out_ += kind;
        headEnd_ = out_.size();
    }
    // A positional index after the kind.
    void index(int64_t value)
    {
        out_ += '\t';
        appendNumber(out_, value);
        headEnd_ = out_.size();
    }
    void add(const char* name, const QString& value)
    {
        field(name);
        appendEscaped(out_, value);
    }
    void add(const char* name, int64_t value)
    {
        field(name);
        appendNumber(out_, value);
    }
    void add(const char* name, double value) { add(name, QString::number(value, 'g', 17)); }
    void end() { out_ += '\n'; }
    // A record without fields says nothing: it is left out.
    void endUnlessEmpty()
    {
        if (out_.size() > headEnd_)
            end();
        else
            out_.resize(start_);
    }

private:
    void field(const char* name)
    {
        out_ += '\t';
        out_ += name;
        out_ += '=';
    }

    std::string& out_;
    size_t start_;
    size_t headEnd_;
};

// The fields of one record being read, with the conversions that report a bad value.
class Fields {
public:
    Fields(const QString& path, int line) : path_(path), line_(line) {}
    void set(QStringView name, QString value) { values_.emplace_back(name.toString(), std::move(value)); }
    const QString* find(const char* name)
    {
        for (auto& [key, value] : values_) {
            if (key == QLatin1String(name)) {
                key.clear();
                return &value;
            }
        }
        return nullptr;
    }
    void text(const char* name, QString& out)
    {
        if (const QString* v = find(name))
            out = *v;
    }
    template <class T>
    void number(const char* name, T& out)
    {
        if (const QString* v = find(name))
            out = parse<T>(name, *v);
    }
    template <class T>
    void optional(const char* name, std::optional<T>& out)
    {
        if (const QString* v = find(name))
            out = parse<T>(name, *v);
    }
    template <class E>
    void code(const char* name, E& out)
    {
        int value = int(out);
        number(name, value);
        out = E(value);
    }
    // Every field must have been taken: an unknown one means a file this reader cannot read.
    void finish() const
    {
        for (const auto& [key, value] : values_) {
            if (!key.isEmpty())
                badFile(path_, line_, QStringLiteral("unknown field %1").arg(key));
        }
    }

private:
    template <class T>
    T parse(const char* name, const QString& v) const
    {
        bool ok = false;
        T out;
        if constexpr (std::is_same_v<T, double>)
            out = v.toDouble(&ok);
        else if constexpr (std::is_same_v<T, bool>)
            out = v.toInt(&ok) != 0;
        else if constexpr (std::is_unsigned_v<T>) {
            const qulonglong n = v.toULongLong(&ok);
            ok = ok && n <= std::numeric_limits<T>::max();
            out = T(n);
        } else {
            const qlonglong n = v.toLongLong(&ok);
            ok = ok && n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max();
            out = T(n);
        }
        if (!ok)
            badFile(path_, line_, QStringLiteral("bad value of %1").arg(QLatin1String(name)));
        return out;
    }

    QString path_;
    int line_;
    std::vector<std::pair<QString, QString>> values_;
};

// Grid-wide options that belong to the saved look of a grid.
using OptionMember = std::variant<OleColor GridOptions::*, int GridOptions::*, bool GridOptions::*,
                                  double GridOptions::*, QString GridOptions::*>;
struct SavedOption {
    const char* name;
    OptionMember member;
};
const SavedOption savedOptions[] = {
    {"backColor", &GridOptions::BackColor},
    {"backColorFixed", &GridOptions::BackColorFixed},
    {"backColorBkg", &GridOptions::BackColorBkg},
    {"foreColor", &GridOptions::ForeColor},
    {"foreColorFixed", &GridOptions::ForeColorFixed},
    {"gridColor", &GridOptions::GridColor},
    {"gridLines", &GridOptions::GridLines},
    {"gridLinesFixed", &GridOptions::GridLinesFixed},
    {"wordWrap", &GridOptions::WordWrap},
    {"fontName", &GridOptions::FontName},
    {"fontSize", &GridOptions::FontSize},
};

void writeOptions(Record& record, const GridOptions& options)
{
    const GridOptions defaults;
    for (const SavedOption& option : savedOptions) {
        std::visit(
            [&](auto member) {
                if (options.*member == defaults.*member)
                    return;
                if constexpr (std::is_same_v<decltype(member), QString GridOptions::*>)
                    record.add(option.name, options.*member);
                else if constexpr (std::is_same_v<decltype(member), double GridOptions::*>)
                    record.add(option.name, options.*member);
                else
                    record.add(option.name, int64_t(options.*member));
            },
            option.member);
    }
}

void readOptions(Fields& fields, GridOptions& options)
{
    for (const SavedOption& option : savedOptions) {
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), QString GridOptions::*>)
                    fields.text(option.name, options.*member);
                else
                    fields.number(option.name, options.*member);
            },
            option.member);
    }
}

void writeStyle(Record& record, const CellStyle& s)
{
    const CellStyle d;
    if (s.back)
        record.add("back", int64_t(*s.back));
    if (s.fore)
        record.add("fore", int64_t(*s.fore));
    if (s.bold)
        record.add("bold", int64_t(1));
    if (s.strikethru)
        record.add("strike", int64_t(1));
    if (!s.picture.isEmpty())
        record.add("picture", s.picture);
    if (s.pictureAlignment != d.pictureAlignment)
        record.add("pictureAlign", int64_t(s.pictureAlignment));
    if (s.fontName)
        record.add("fontName", *s.fontName);
    if (s.fontSize)
        record.add("fontSize", *s.fontSize);
    if (s.alignment)
        record.add("align", int64_t(*s.alignment));
    if (s.floodPercent)
        record.add("flood", *s.floodPercent);
    if (s.floodColor)
        record.add("floodColor", int64_t(*s.floodColor));
    if (s.leftBorder)
        record.add("leftBorder", int64_t(*s.leftBorder));
}

void readStyle(Fields& f, CellStyle& s)
{
    f.optional("back", s.back);
    f.optional("fore", s.fore);
    f.number("bold", s.bold);
    f.number("strike", s.strikethru);
    f.text("picture", s.picture);
    f.number("pictureAlign", s.pictureAlignment);
    if (const QString* v = f.find("fontName"))
        s.fontName = *v;
    f.optional("fontSize", s.fontSize);
    f.optional("align", s.alignment);
    f.optional("flood", s.floodPercent);
    f.optional("floodColor", s.floodColor);
    f.optional("leftBorder", s.leftBorder);
}

}  // namespace

void GridFile::Save(const GridModel& grid, const QString& path, rt::DiskWait wait)
{
    const int rows = grid.Rows(), cols = grid.Cols();
    const auto& c = grid.c_;
    // A std::string: QByteArray's appends cost several times as much, and a board file is some
    // tens of thousands of them on every pick.
    std::string out;
    out.reserve(64 * 1024);
    out += "QuorvantelGrid\t";
    appendNumber(out, version);
    out += '\n';

    Record head(out, "grid");
    head.add("rows", int64_t(rows));
    head.add("cols", int64_t(cols));
    head.add("fixedRows", int64_t(c.fixedRows));
    head.add("fixedCols", int64_t(c.fixedCols));
    head.add("mergeCells", int64_t(c.mergeCells));
    head.add("subtotalPosition", int64_t(c.subtotalPosition));
    head.add("colWidthMin", int64_t(c.colWidthMin));
    writeOptions(head, c.options);
    head.end();

    for (int col = 0; col < cols; ++col) {
        const auto& column = c.cols[col];
        Record record(out, "col");
        record.index(col);
        if (!column.key.isEmpty())
            record.add("key", column.key);
        if (column.width != defaultColWidth)
            record.add("width", int64_t(column.width));
        if (column.hidden)
            record.add("hidden", int64_t(1));
        if (!column.format.isEmpty())
            record.add("format", column.format);
        if (column.dataType != DataType::Default)
            record.add("dataType", int64_t(column.dataType));
        if (!column.comboText.isEmpty())
            record.add("comboList", column.comboText);
        if (column.alignment != alignGeneral)
            record.add("align", int64_t(column.alignment));
        if (column.sort != SortKind::None)
            record.add("sort", int64_t(column.sort));
        if (column.merge)
            record.add("merge", int64_t(1));
        record.end();
    }

    for (int r = 0; r < rows; ++r) {
        if (const auto* row = grid.rowIfStored(r)) {
            Record record(out, "row");
            record.index(r);
            if (row->height != defaultRowHeight)
                record.add("height", int64_t(row->height));
            if (row->hidden)
                record.add("hidden", int64_t(1));
            if (row->merge)
                record.add("merge", int64_t(1));
            if (row->subtotal)
                record.add("subtotal", int64_t(1));
            record.endUnlessEmpty();
        }
        for (int col = 0; col < cols; ++col) {
            const QString text = grid.TextMatrix(r, col);
            const CellStyle& style = grid.Style(r, col);
            if (text.isEmpty() && style.IsDefault())
                continue;
            Record record(out, "cell");
            record.index(r);
            record.index(col);
            if (!text.isEmpty())
                record.add("text", text);
            writeStyle(record, style);
            record.end();
        }
    }
    out += "end\n";

    rt::WriteFileWhole(path, QByteArray(out.data(), qsizetype(out.size())), wait);
}

void GridFile::Load(GridModel& grid, const QString& path)
{
    QFile file(path);
    if (!file.exists())
        rt::Raise(rt::errFileNotFound, QStringLiteral("File not found: %1").arg(path), source);
    if (!file.open(QIODevice::ReadOnly))
        rt::Raise(errFileAccess, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()), source);
    const QByteArray bytes = file.readAll();
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // A grid takes memory by its rows and columns, a file only by what it writes: a shape far
    // beyond what the file can describe is a damaged or forged file, not a grid to build.
    const int64_t mostCells = cellsPerByte * std::max<int64_t>(bytes.size(), 1);

    if (lines.isEmpty() || !lines[0].startsWith(QLatin1String("QuorvantelGrid\t")))
        badFile(path, 1, QStringLiteral("not a saved grid"));
    bool ok = false;
    const int fileVersion = lines[0].section(QLatin1Char('\t'), 1, 1).toInt(&ok);
    if (!ok || fileVersion < 1 || fileVersion > version)
        badFile(path, 1, QStringLiteral("unsupported version %1").arg(lines[0].section(QLatin1Char('\t'), 1)));

    GridModel::Content c;
    bool sawHead = false, sawEnd = false;
    int rows = 0, cols = 0;
    for (int i = 1; i < int(lines.size()) && !sawEnd; ++i) {
        const int lineNo = i + 1;
        const QStringList parts = lines[i].split(QLatin1Char('\t'));
        const QString& kind = parts[0];
        const int positional = kind == QLatin1String("cell") ? 2 : (kind == QLatin1String("grid") ? 0 : 1);
        if (kind == QLatin1String("end")) {
            sawEnd = true;
            continue;
        }
        if (int(parts.size()) <= positional)
            badFile(path, lineNo, QStringLiteral("incomplete record"));
        int index[2] = {0, 0};
        for (int p = 0; p < positional; ++p) {
            index[p] = parts[p + 1].toInt(&ok);
            if (!ok || index[p] < 0)
                badFile(path, lineNo, QStringLiteral("bad index"));
        }
        Fields f(path, lineNo);
        for (int p = positional + 1; p < int(parts.size()); ++p) {
            const qsizetype eq = parts[p].indexOf(QLatin1Char('='));
            if (eq <= 0)
                badFile(path, lineNo, QStringLiteral("bad field"));
            f.set(QStringView(parts[p]).left(eq), unescaped(QStringView(parts[p]).mid(eq + 1)));
        }

        if (kind == QLatin1String("grid")) {
            // Once: the rows read so far are sized for the columns it gives.
            if (sawHead)
                badFile(path, lineNo, QStringLiteral("grid settings repeated"));
            f.number("rows", rows);
            f.number("cols", cols);
            f.number("fixedRows", c.fixedRows);
            f.number("fixedCols", c.fixedCols);
            f.code("mergeCells", c.mergeCells);
            f.code("subtotalPosition", c.subtotalPosition);
            f.number("colWidthMin", c.colWidthMin);
            readOptions(f, c.options);
            if (rows < 0 || cols < 0 || c.fixedRows < 0 || c.fixedRows > rows || c.fixedCols < 0 ||
                c.fixedCols > cols)
                badFile(path, lineNo, QStringLiteral("bad shape"));
            if (rows > mostCells || cols > mostCells || int64_t(rows) * cols > mostCells)
                badFile(path, lineNo, QStringLiteral("more rows and columns than the file holds"));
            c.rows.resize(rows);
            c.cols.resize(cols);
            sawHead = true;
        } else if (!sawHead) {
            badFile(path, lineNo, QStringLiteral("record before the grid settings"));
        } else if (kind == QLatin1String("col")) {
            if (index[0] >= cols)
                badFile(path, lineNo, QStringLiteral("column out of range"));
            auto& column = c.cols[index[0]];
            f.text("key", column.key);
            f.number("width", column.width);
            f.number("hidden", column.hidden);
            f.text("format", column.format);
            f.code("dataType", column.dataType);
            f.text("comboList", column.comboText);
            column.combo = ComboList(column.comboText);
            f.number("align", column.alignment);
            f.code("sort", column.sort);
            f.number("merge", column.merge);
        } else if (kind == QLatin1String("row")) {
            if (index[0] >= rows)
                badFile(path, lineNo, QStringLiteral("row out of range"));
            auto& row = c.rows[index[0]];
            f.number("height", row.height);
            f.number("hidden", row.hidden);
            f.number("merge", row.merge);
            f.number("subtotal", row.subtotal);
        } else if (kind == QLatin1String("cell")) {
            if (index[0] >= rows || index[1] >= cols)
                badFile(path, lineNo, QStringLiteral("cell out of range"));
            auto& row = c.rows[index[0]];
            if (const QString* text = f.find("text")) {
                row.texts.resize(cols);
                row.texts[index[1]] = *text;
            }
            CellStyle style;
            readStyle(f, style);
            if (!style.IsDefault()) {
                row.styles.at(index[1]) = style;
            }
        } else {
            badFile(path, lineNo, QStringLiteral("unknown record %1").arg(kind));
        }
        f.finish();
    }
    if (!sawEnd)
        badFile(path, int(lines.size()), QStringLiteral("the file is incomplete"));

    c.topRow = c.fixedRows;
    c.leftCol = c.fixedCols;
    grid.CancelEdit();
    grid.source_ = nullptr;
    grid.c_ = std::move(c);
    grid.keyIndexValid_ = false;
    grid.dropFindIndex();
    grid.lastSortCol_ = -1;
    grid.sortMarkCol_ = -1;
    grid.sortMarkOrder_ = 0;
    grid.reset();
}

}  // namespace grid
