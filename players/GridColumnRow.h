#pragma once

#include <cstdint>

class ColumnInfo;

namespace db {
class Recordset;
}

// How the rows of the sport's grid-columns table become columns' metadata. The fields are found
// by name once per recordset.
class GridColumnRow {
public:
    explicit GridColumnRow(const db::Recordset& rows);

    // Overwrites the record field by field from the recordset's current row. A Null width gives
    // 795 and a Null colType the empty text; a Null toolTip or colFormat leaves the field as it
    // was. The formats of "ADP", "BB/9" and "K/9" are fixed, and "List" is always a hidden system
    // column. A field the recordset lacks fails here, as a look-up by its name does.
    void Fill(ColumnInfo& info) const;

private:
    enum Field : uint8_t {
        databaseName, editable, saveAfterCalc, colId, colName, colKey, viewName, defaultColWidth, toolTip,
        colFormat, colType, system, visible, fieldCount
    };
    const db::Recordset& rows_;
    int32_t index_[fieldCount];
};
