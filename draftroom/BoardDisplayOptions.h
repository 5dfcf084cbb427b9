#pragma once

#include <QString>

#include <vector>

// One item of the roster board's popup buttons: its key is its caption.
struct BoardMenuItem {
    QString key;
    bool checked = false;
    bool enabled = true;
};

// The item lists of the roster board's "Display Columns", "Display Rows" and "Reporting" buttons
// and the settings that keep the column choices and the subtotal choice between runs (section
// "frmDraftSelector"). Items are numbered from 1 in list order in the settings keys, so the order
// is part of the stored format.
class BoardDisplayOptions {
public:
    // The lists of the running edition; "FP" is enabled only in a "fantasy" league.
    BoardDisplayOptions();

    std::vector<BoardMenuItem>& ColumnItems() { return columns_; }
    const std::vector<BoardMenuItem>& ColumnItems() const { return columns_; }
    std::vector<BoardMenuItem>& RowItems() { return rows_; }
    const std::vector<BoardMenuItem>& RowItems() const { return rows_; }
    const std::vector<BoardMenuItem>& ReportItems() const { return reports_; }

    // "All" checks its list's items as the board defines; any other item is reversed.
    void ClickColumnItem(int index);
    void ClickRowItem(int index);
    bool ColumnChecked(const QString& key) const;
    // Row items by position: 1 offence or batters, 2 defence or pitchers, 3 reserves.
    bool RowChecked(int index) const { return rows_.at(size_t(index)).checked; }

    // The column choices from the settings, an item without one by its default; a value that is no
    // Boolean leaves the item's mark as it was.
    void RestoreColumnChoices();
    // The column and row choices into the settings.
    void SaveChoices() const;
    // The stored subtotal choice (0 "None", 1 "Sum", 2 "Average"); "1" when unreadable.
    static int RestoreSubtotalChoice();
    static void SaveSubtotalChoice(int choice);

    // The settings key of a Display Columns item (index from 0).
    static QString ColumnSettingKey(int index);

private:
    std::vector<BoardMenuItem> columns_;
    std::vector<BoardMenuItem> rows_;
    std::vector<BoardMenuItem> reports_;
};
