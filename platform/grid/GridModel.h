#pragma once

#include "platform/grid/ComboList.h"
#include "platform/grid/GridTypes.h"
#include "platform/grid/RowStyles.h"
#include "platform/runtime/Variant.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace grid {

class DataSource;
class GridListener;
class GridObserver;

// The headless grid: cells, column and row settings, merging, sorting, subtotals, the edit cycle
// and the events the windows handle. Fixed rows and columns are ordinary cells that do not scroll
// and do not sort. A grid bound to a data source reads and writes its data cells through it and
// keeps only the header row and the per-position formatting itself.
//
// Every index out of range raises rt::Error 9; a call that does not fit the grid's state raises 5.
class GridModel {
public:
    GridModel();
    ~GridModel();
    GridModel(const GridModel&) = delete;
    GridModel& operator=(const GridModel&) = delete;

    // Shape and text
    int Rows() const;
    void SetRows(int rows);
    // The same as SetRows(keep) then SetRows(rows), but the rows from `keep` on keep their texts
    // and the room of their styles: once the caller has written every cell of them again, they
    // read as new rows. A long list refilled after each change allocates its rows once, and a
    // text written again as it was changes nothing.
    void RefillRows(int keep, int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const { return c_.fixedRows; }
    void SetFixedRows(int rows);
    int FixedCols() const { return c_.fixedCols; }
    void SetFixedCols(int cols);
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // The cell's text as rt::CDbl reads it, none where CDbl raises; a bound data cell answers
    // from its source's number when the source keeps one, without making the text.
    std::optional<double> Number(int row, int col) const;
    // The same as SetTextMatrix with rt::NumberText(value); a bound source may keep the number.
    void SetNumber(int row, int col, double value);
    // The cell's text as rt::ParseDate reads it (none for a text that is no date), from the
    // source's value where it knows it.
    std::optional<rt::Date> CellDate(int row, int col) const;
    // The same as SetTextMatrix(row, toCol, TextMatrix(row, fromCol)).
    void CopyCell(int row, int fromCol, int toCol);
    // The first row from `row` on whose cell in the column holds exactly the text, or -1. An
    // unbound grid answers from an index of the column, kept until the rows or its texts change.
    int FindRow(const QString& text, int row, int col) const;
    // What the cell shows: a combo id as its entry's text, the column's no-value marker as
    // nothing, a number through the column's format (data rows only). The stored text never
    // changes by display.
    QString DisplayText(int row, int col) const;
    // Appends (or inserts at `at`) one row; the tab-separated text fills its cells from column 0.
    void AddItem(const QString& tabText, int at = -1);
    void RemoveItem(int row);
    // Moves a row with all its cells and settings to another position.
    void MoveRow(int from, int to);
    // The rows after the fixed ones anew: the n-th takes the row sources[n] names, with all its
    // cells and settings, or is a new empty row where sources[n] is -1. Each row is named once at
    // most; the rows not named go.
    void ArrangeRows(const std::vector<int>& sources);
    // Tab-separated texts of the range, one line per row, lines joined by CR LF.
    QString Clip(const CellRange& range) const;

    // Columns
    QString ColKey(int col) const;
    void SetColKey(int col, const QString& key);
    // The first column with exactly that key; -1 when none.
    int ColIndex(const QString& key) const;
    QString ColFormat(int col) const;
    void SetColFormat(int col, const QString& format);
    // A number that the column's cells hold as a marker of no value: such a cell shows empty and
    // its subtotals leave it out. None unless set.
    std::optional<double> ColNoValue(int col) const;
    void SetColNoValue(int col, std::optional<double> marker);
    DataType ColDataType(int col) const;
    void SetColDataType(int col, DataType type);
    QString ColComboList(int col) const;
    void SetColComboList(int col, const QString& list);
    bool ColHidden(int col) const;
    void SetColHidden(int col, bool hidden);
    Twips ColWidth(int col) const;
    void SetColWidth(int col, Twips width);
    Twips ColWidthMin() const { return c_.colWidthMin; }
    void SetColWidthMin(Twips width);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    SortKind ColSort(int col) const;
    void SetColSort(int col, SortKind kind);
    rt::Variant ColData(int col) const;
    void SetColData(int col, const rt::Variant& data);
    // Widths that fit the columns' display texts (bold counted), measured by the installed measurer;
    // a text merged across columns widens none of them.
    void AutoSize(int col1, int col2 = -1);
    using TextMeasurer = std::function<Twips(const QString& text, bool bold)>;
    void SetTextMeasurer(TextMeasurer measurer);
    // The width AutoSize gives a display text (the installed measurer's, else a fixed one).
    Twips TextWidth(const QString& text, bool bold) const { return measure(text, bold); }

    // Rows
    bool RowHidden(int row) const;
    void SetRowHidden(int row, bool hidden);
    // The first row from `row` on that is not hidden, or -1.
    int NextShownRow(int row) const;
    Twips RowHeight(int row) const;
    void SetRowHeight(int row, Twips height);
    rt::Variant RowData(int row) const;
    void SetRowData(int row, const rt::Variant& data);
    bool IsSubtotal(int row) const;
    void SetIsSubtotal(int row, bool subtotal);
    // The list-box selection mark; SetIsSelected(-1, false) clears every row's mark.
    bool IsSelected(int row) const;
    void SetIsSelected(int row, bool selected);
    std::vector<int> SelectedRows() const;
    // The i-th marked row; -1 when there are fewer.
    int SelectedRow(int index) const;

    // Cells. Colours read back as the effective colour (the grid default when the cell has none).
    rt::Variant Cell(CellSetting setting, int row, int col) const;
    void SetCell(CellSetting setting, int row1, int col1, int row2, int col2, const rt::Variant& value);
    void SetCell(CellSetting setting, int row, int col, const rt::Variant& value)
    {
        SetCell(setting, row, col, row, col, value);
    }
    const CellStyle& Style(int row, int col) const;
    rt::Variant CellData(int row, int col) const;
    void SetCellData(int row, int col, const rt::Variant& data);
    // A check-box cell's state: "True"/"False" (any case) and numbers, non-zero checked.
    bool CellChecked(int row, int col) const;

    // Merging: equal, non-empty neighbours merge across rows flagged by MergeRow and down columns
    // flagged by MergeCol. In RestrictRows mode a row merges only where the row above merged too.
    MergeMode MergeCells() const { return c_.mergeCells; }
    void SetMergeCells(MergeMode mode);
    bool MergeRow(int row) const;
    void SetMergeRow(int row, bool merge);
    bool MergeCol(int col) const;
    void SetMergeCol(int col, bool merge);
    // The merged block holding the cell (the cell alone when it is not merged).
    CellRange MergedRange(int row, int col) const;
    // Every merged block of more than one cell (MergeMap finds them all in one pass).
    std::vector<CellRange> MergedRanges() const;

    // Current cell, selection, scrolling, pointer
    int Row() const { return c_.row; }
    void SetRow(int row);
    int Col() const { return c_.col; }
    void SetCol(int col);
    int RowSel() const { return c_.rowSel; }
    int ColSel() const { return c_.colSel; }
    void Select(int row1, int col1, int row2 = -1, int col2 = -1);
    int TopRow() const { return c_.topRow; }
    void SetTopRow(int row);
    int LeftCol() const { return c_.leftCol; }
    void SetLeftCol(int col);
    void ShowCell(int row, int col);
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    void SetMouseCell(int row, int col);

    // Sorting and subtotals. A sort from code raises no events; it moves whole rows (texts,
    // styles, data, hidden state), keeps equal rows in their order and never moves fixed or
    // subtotal rows. Columns col1 to col2 are the keys, the first one first.
    void Sort(SortKind kind, int col1, int col2 = -1);
    // The order in which Sort by one key column puts rows holding these texts in it: their
    // places, equal ones in their order (no order for None and UseColSort).
    static std::vector<int> SortOrder(SortKind kind, const std::vector<QString>& texts);
    // A user's click on a column title: order 1 on the first click of a column, toggled on the
    // next ones; BeforeSort, the grid's own sort (not on a bound grid: the handler sorts the
    // source), AfterSort.
    void UserHeaderClick(int col);
    // The column and order of the last header-click sort (-1 and 0 before the first), for the arrow.
    // The mark on the title of the sorted column: order 1 ascending (an up mark), 2 descending, 0
    // none. The grid's own sort of a title click sets it; the owner of a bound grid sorts the data
    // source and sets the mark for the order it made.
    void SetSortMark(int col, int order);
    int SortArrowCol() const { return sortMarkCol_; }
    int SortArrowOrder() const { return sortMarkOrder_; }
    // Function 1 removes every subtotal row. 0, 2 and 5 with groupOn -1 make or reuse the one
    // grand-total row (above the data rows or below them) and write the column's total into it:
    // numeric cells of the data rows count, hidden ones included; an average of no cells is empty.
    // The total's text is the plain number, or formatted by `format` when one is given.
    void Subtotal(SubtotalFn fn, int groupOn, int totalOn, const QString& format = {},
                  std::optional<OleColor> back = {}, std::optional<OleColor> fore = {}, bool bold = false,
                  const QString& caption = {}, bool totalsOnly = false);
    SubtotalPosition SubtotalPos() const { return c_.subtotalPosition; }
    void SetSubtotalPos(SubtotalPosition position);

    // The edit cycle. EditCell raises BeforeEdit and opens the editor unless cancelled; CommitEdit
    // raises ValidateEdit, stores the edit text and raises AfterEdit, or keeps the editor open
    // when validation cancels.
    bool EditCell(int row, int col);
    bool IsEditing() const { return editRow_ >= 0; }
    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }
    QString EditText() const { return editText_; }
    void SetEditText(const QString& text);
    // The list of the open edit: a BeforeEdit handler may set one for this edit only.
    const ComboList& EditComboList() const { return editCombo_; }
    void SetEditComboList(const QString& list);
    // The chosen entry of the edit's list; -1 when none.
    int ComboIndex() const { return comboIndex_; }
    void SetComboIndex(int index);
    bool CommitEdit();
    void CancelEdit();
    // A user's toggle of a check-box cell, through the whole edit cycle: stores "-1" or "0".
    bool ToggleCheck(int row, int col);

    // Binding. Columns become the fields (settings of columns that remain are kept), rows one
    // header row plus the records; row 0 starts with the field names.
    DataSource* FlexDataSource() const { return source_; }
    void SetFlexDataSource(DataSource* source);

    // Drawing
    RedrawMode Redraw() const { return redraw_; }
    void SetRedraw(RedrawMode mode);
    // Repaints; a bound grid reads its record count again.
    void Refresh();
    GridOptions& Options() { return c_.options; }
    const GridOptions& Options() const { return c_.options; }

    // Files: everything but cell, row and column data, selection and binding (GridFile.h). Saving
    // replaces the file atomically; loading replaces the whole grid or, on failure, nothing.
    void SaveGrid(const QString& path) const;
    void LoadGrid(const QString& path);

    // Asks the view to start a drag of the grid.
    void OLEDrag();

    // Listeners are not owned and must outlive their registration. Observers are not owned either;
    // one that outlives the grid hears GridDestroyed first.
    void AddListener(GridListener* listener);
    void RemoveListener(GridListener* listener);
    void AddObserver(GridObserver* observer);
    void RemoveObserver(GridObserver* observer);

    // Raises an event to every listener, for the view that translates user input.
    template <class... Params, class... Args>
    void Raise(void (GridListener::*event)(Params...), Args&&... args)
    {
        const std::vector<GridListener*> listeners = listeners_;
        for (GridListener* listener : listeners)
            (listener->*event)(args...);
    }

private:
    struct Column {
        QString key;
        Twips width = defaultColWidth;
        bool hidden = false;
        QString format;
        std::optional<double> noValue;
        DataType dataType = DataType::Default;
        QString comboText;
        ComboList combo;
        int alignment = alignGeneral;
        SortKind sort = SortKind::None;
        bool merge = false;
        rt::Variant data;
    };
    struct RowRecord {
        std::vector<QString> texts;       // unbound grids and the header row of a bound one
        RowStyles styles;
        std::vector<rt::Variant> cellData;  // empty until a cell gets data
        Twips height = defaultRowHeight;
        bool hidden = false;
        bool merge = false;
        bool subtotal = false;
        bool selected = false;
        rt::Variant data;
    };
    // Everything a load replaces.
    struct Content {
        std::vector<RowRecord> rows;
        std::vector<Column> cols;
        int fixedRows = 1;
        int fixedCols = 1;
        Twips colWidthMin = 0;
        MergeMode mergeCells = MergeMode::Never;
        SubtotalPosition subtotalPosition = SubtotalPosition::Below;
        int row = -1, col = -1, rowSel = -1, colSel = -1;
        int topRow = 1, leftCol = 1;
        GridOptions options;
    };

    bool isBound() const { return source_ != nullptr; }
    bool isDataCell(int row) const { return isBound() && row >= 1; }
    void checkRow(int row) const;
    void checkCol(int col) const;
    void checkCell(int row, int col) const { checkRow(row); checkCol(col); }
    void checkUnbound(const char* what) const;
    // The current cell, the fixed rows and the scroll position within a new row count.
    void fitToRows(int rows);
    const RowRecord* rowIfStored(int row) const;
    RowRecord& rowAt(int row);
    void syncBoundRows();
    std::vector<int> dataRows() const;
    void insertRow(int at, RowRecord row);
    // While drawing is off every note is held back: drawing on again brings one reset.
    bool held();
    void changed(const CellRange& cells);
    void reset();
    // The lighter notes of a change that leaves the cells and the other settings as they were;
    // while drawing is off they too come as the one reset when it is on again.
    // How a column's cells show (format, marker, type, list, alignment) changed.
    void columnShown(int col);
    void columnsResized(int col1, int col2);
    void rowResized(int row);
    void selectionChanged();
    void closeEditor();
    bool isFixedCell(int row, int col) const { return row < c_.fixedRows || col < c_.fixedCols; }
    CellRange horizontalRun(int row, int col) const;
    CellRange verticalRun(int row, int col) const;
    void setCurrent(int row, int col);
    void setScroll(int topRow, int leftCol);
    Twips measure(const QString& text, bool bold) const;

    friend class GridFile;

    Content c_;
    DataSource* source_ = nullptr;
    RedrawMode redraw_ = RedrawMode::On;
    bool pendingReset_ = false;
    int mouseRow_ = -1, mouseCol_ = -1;
    int editRow_ = -1, editCol_ = -1;
    QString editText_;
    ComboList editCombo_;
    int comboIndex_ = -1;
    int lastSortCol_ = -1;
    int lastSortOrder_ = 0;
    int sortMarkCol_ = -1;
    int sortMarkOrder_ = 0;
    TextMeasurer measurer_;
    mutable QHash<QString, int> keyIndex_;
    mutable bool keyIndexValid_ = false;
    // The rows of an unbound grid by their text in one column, in order, for FindRow: made on the
    // first search in the column, dropped by any change to the rows or to that column's texts.
    mutable int findCol_ = -1;
    mutable QHash<QString, std::vector<int>> findIndex_;
    void dropFindIndex() const;
    std::vector<GridListener*> listeners_;
    std::vector<GridObserver*> observers_;
};

}  // namespace grid
