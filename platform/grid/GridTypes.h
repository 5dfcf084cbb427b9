#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace grid {

// Sizes are in twips (1/1440 inch), as every caller gives them.
using Twips = int;

// 0x00BBGGRR; a value with the top bit set names a system colour by its index in the low byte.
using OleColor = uint32_t;

// A colour from its red, green and blue parts.
constexpr OleColor Rgb(int red, int green, int blue)
{
    return OleColor(red | (green << 8) | (blue << 16));
}

constexpr OleColor colorWhite = 0xFFFFFF;
constexpr OleColor colorBlack = 0x000000;
constexpr OleColor colorButtonFace = 0x8000000F;
constexpr OleColor colorWindowText = 0x80000008;
constexpr OleColor colorWindow = 0x80000005;
constexpr OleColor colorGrayText = 0x80000011;

constexpr Twips defaultColWidth = 960;
constexpr Twips defaultRowHeight = 240;

// An inclusive block of cells; Normalized() puts the corners in order.
struct CellRange {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    CellRange Normalized() const;
    bool Contains(int r, int c) const { return r >= r1 && r <= r2 && c >= c1 && c <= c2; }
    bool IsSingle() const { return r1 == r2 && c1 == c2; }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

enum class RedrawMode : int { Off = 0, On = -1, Buffered = 2 };

enum class DataType : int { Default = 0, Number = 5, Boolean = 11 };

// Sort codes as callers pass them; the column sort kinds (ColSort) use None and the numeric pair.
enum class SortKind : int {
    None = 0,
    GenericAscending = 1,
    GenericDescending = 2,
    NumericAscending = 3,
    NumericDescending = 4,
    TextNoCaseAscending = 5,
    UseColSort = 10,
};

enum class SubtotalFn : int { None = 0, Clear = 1, Sum = 2, Average = 5 };

enum class SubtotalPosition : int { Below = 0, Above = 1 };

enum class MergeMode : int { Never = 0, Free = 1, RestrictRows = 2 };

// Cell alignments: horizontal (left, centre, right) times vertical (top, centre, bottom), and
// general (text left, numbers right; vertically centred).
enum Align : int {
    alignLeftTop = 0,
    alignLeftCenter = 1,
    alignLeftBottom = 2,
    alignCenterTop = 3,
    alignCenterCenter = 4,
    alignCenterBottom = 5,
    alignRightTop = 6,
    alignRightCenter = 7,
    alignRightBottom = 8,
    alignGeneral = 9,
};

// The per-cell settings of Cell(setting, ...). 3, 4, 6, 7 and 13 are the numbers callers use; the
// others are this layer's own.
enum class CellSetting : int {
    Alignment = 2,
    Picture = 3,
    PictureAlignment = 4,
    BackColor = 6,
    ForeColor = 7,
    FloodPercent = 8,
    FloodColor = 9,
    FontName = 11,
    FontSize = 12,
    FontBold = 13,
    FontStrikethru = 16,
    LeftBorderColor = 30,
};

// What a cell draws beyond its text. Unset members take the grid's defaults.
struct CellStyle {
    std::optional<OleColor> back;
    std::optional<OleColor> fore;
    bool bold = false;
    bool strikethru = false;
    QString picture;  // key of a registered picture; empty: none
    int pictureAlignment = alignLeftCenter;
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<int> alignment;
    std::optional<double> floodPercent;
    std::optional<OleColor> floodColor;
    std::optional<OleColor> leftBorder;
    bool IsDefault() const;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// Grid-wide look and behaviour. The model only keeps them (and saves the look); views apply them.
struct GridOptions {
    QString Name;
    OleColor BackColor = colorWhite;
    OleColor BackColorFixed = colorButtonFace;
    OleColor BackColorBkg = colorGrayText;
    OleColor ForeColor = colorBlack;
    OleColor ForeColorFixed = colorBlack;
    OleColor GridColor = 0xC0C0C0;
    int GridLines = 1;       // 0 none, 1 flat
    int GridLinesFixed = 2;  // 0 none, 1 flat, 2 inset
    int BorderStyle = 1;     // 0 none, 1 single
    int ScrollBars = 3;      // 0 none, 1 horizontal, 2 vertical, 3 both
    bool ScrollTrack = false;
    bool WordWrap = false;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 8.25;
    bool FocusRect = true;
    int HighLight = 1;       // 0 never, 1 always
    int Editable = 0;        // 0 not editable, 2 keyboard and mouse
    int SelectionMode = 0;   // 0 free, 1 by row, 2 by column, 3 list box
    bool AllowSelection = true;
    int AllowUserResizing = 0;  // 0 none, 1 columns, 2 rows, 3 both
    int AutoSizeMode = 0;
    bool AutoSizeMouse = false;
    bool AutoResize = false;
    int OLEDragMode = 0;  // 0 manual
    int OLEDropMode = 0;  // 0 none, 1 manual
    int ExplorerBar = 0;  // 5: a click on a column title sorts it and shows the arrow
    bool Enabled = true;
    QString ToolTipText;
};

}  // namespace grid
