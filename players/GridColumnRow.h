#pragma once

class ColumnInfo;

namespace db {
class Recordset;
}

// How one row of the sport's grid-columns table becomes a column's metadata.
namespace GridColumnRow {

// Overwrites the record field by field from the recordset's current row. A Null width gives 795
// and a Null colType the empty text; a Null toolTip or colFormat leaves the field as it was. The
// formats of "ADP", "BB/9" and "K/9" are fixed, and "List" is always a hidden system column.
void Fill(ColumnInfo& info, const db::Recordset& row);

}  // namespace GridColumnRow
