#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace xlsx {

// A block of cells, rows and columns from 1 as in a sheet's A1 references, corners included.
struct Range {
    int firstRow = 1, firstCol = 1, lastRow = 1, lastCol = 1;
};

struct CellFormat {
    bool bold = false;
    bool underline = false;
    bool centreAcross = false;
    bool centreDown = false;
    bool borderLeft = false, borderTop = false, borderBottom = false, borderRight = false;
    // Colours as 0xRRGGBB; none keeps the sheet's default.
    std::optional<uint32_t> fill;
    std::optional<uint32_t> fontColor;
    QString fontName;
    double fontSize = 0;  // 0: the default size
    // The runtime's Format pattern its number shows through ("$#.##"), written in the sheet's own
    // code (SheetNumberFormat); empty: General.
    QString numberFormat;
    friend bool operator<(const CellFormat& a, const CellFormat& b);
    friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

// One sheet of a workbook: cells (texts, numbers, truth values), formats, merges, column widths
// and frozen panes. A text that reads as a number is written as a number, as a paste would.
class Worksheet {
public:
    struct Cell {
        QString text;  // what the cell shows
        CellFormat format;
        std::optional<double> number;  // a number cell's value
        std::optional<bool> truth;     // a truth-value cell's value
    };
    using Row = std::map<int, Cell>;

    explicit Worksheet(QString name) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }

    // What the cell shows.
    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);
    // A number cell holding the value, shown through the runtime's Format pattern, which becomes
    // its number format (none: the value's general form).
    void SetNumber(int row, int col, double value, const QString& pattern = {});
    // A truth-value cell, shown as TRUE or FALSE.
    void SetTruth(int row, int col, bool value);
    // The value of a number cell; none for any other.
    std::optional<double> Number(int row, int col) const;
    const CellFormat& Format(int row, int col) const;
    void SetBold(const Range& range);
    void SetUnderline(const Range& range);
    void CentreAcross(const Range& range);
    void CentreDown(const Range& range);
    void SetFill(const Range& range, uint32_t rgb);
    void SetFontColor(const Range& range, uint32_t rgb);
    void SetFont(const Range& range, const QString& name, double size);
    // A thin line around the outside of the range.
    void Box(const Range& range);
    // Merged ranges do not overlap: a range over an earlier one replaces it.
    void Merge(const Range& range);
    const std::vector<Range>& Merges() const { return merges_; }
    // Width in characters; a column without one keeps the default.
    double ColumnWidth(int col) const;
    void SetColumnWidth(int col, double width);
    const std::map<int, double>& ColumnWidths() const { return widths_; }
    // Fits the columns to their longest text (bold text counts wider).
    void AutoFitColumns(int firstCol, int lastCol);
    void AutoFitAllColumns();
    // Rows above and columns left of the cell stay in view.
    void FreezePanes(int row, int col);
    int FrozenRow() const { return frozenRow_; }
    int FrozenCol() const { return frozenCol_; }
    // Page setup: landscape or portrait, and printed one page wide.
    bool Landscape() const { return landscape_; }
    void SetLandscape(bool landscape) { landscape_ = landscape; }
    bool FitToPageWidth() const { return fitToPageWidth_; }
    void SetFitToPageWidth(bool fit) { fitToPageWidth_ = fit; }
    // Sorts the rows below the header by the column (numbers, number cells by their values, before
    // texts, empty cells last),
    // equal rows keeping their order. Formats move with the texts.
    void SortRows(int col, bool ascending, int headerRows = 1);

    // The last row and column holding text; 0 on an empty sheet.
    int LastRow() const;
    int LastCol() const;
    const std::map<int, Row>& Rows() const { return rows_; }

    // "A" for 1, "AC" for 29.
    static QString ColumnLetters(int col);
    // The column of letters such as "U"; 0 when they are not letters.
    static int ColumnNumber(const QString& letters);

private:
    friend class Workbook;
    template <class Change>
    void formatRange(const Range& range, Change change);

    QString name_;
    std::map<int, Row> rows_;
    std::vector<Range> merges_;
    std::map<int, double> widths_;
    int frozenRow_ = 0, frozenCol_ = 0;
    bool landscape_ = false;
    bool fitToPageWidth_ = false;
};

}  // namespace xlsx
