#pragma once

#include "platform/runtime/Variant.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The cells of one player table: record slots 0 to 2500 by column slots 0 to 500. Only the cells
// written take memory; every other slot in range reads as Empty. Each cell keeps its reading as a
// number beside it, worked out on the first numeric read after a write, so that the valuation's
// loops and the numeric sorts do not parse the same text again and again. A number written with
// SetNumber is the text NumberText makes of it, but the text is made only when it is read.
//
// An index outside the slots raises rt::Error 9 (records: unless unbounded).
class PlayerArray {
public:
    static constexpr int32_t recordSlots = 2501;
    static constexpr int32_t columnSlots = 501;

    const rt::Variant& Value(int32_t record, int32_t column) const;
    // The cell as text; "" for an empty cell.
    QString Text(int32_t record, int32_t column) const;
    // The cell as a number: numbers and numeric text as they read, flags -1/0, dates as serials;
    // an empty cell and a text that is not a number read 0.
    double Number(int32_t record, int32_t column) const;
    // Whether the cell reads as a number by the runtime's rules (an empty cell does, as 0).
    bool IsNumber(int32_t record, int32_t column) const;

    // The cell's text as rt::CDbl reads it, where that is known without the text; none where
    // the text must decide (an empty or non-numeric text, a date, a double of more than 15
    // digits), so that the caller reads the text and meets its rules and errors.
    std::optional<double> TextNumber(int32_t record, int32_t column) const;

    // The cell's text as rt::ParseDate reads it, where that is known without the text: a date
    // without a time from 1899 on; none where the text must decide.
    std::optional<rt::Date> TextDate(int32_t record, int32_t column) const;

    // The number of a cell written with SetNumber whose text is not made yet: the text is
    // NumberText of it (the number as written, or as rounded by a numeric read). None for any
    // other cell. A reader that keeps the texts it made can tell a number written again as it
    // was without making its text again.
    std::optional<double> PendingNumber(int32_t record, int32_t column) const;

    // Raises rt::Error 9 for an index outside the slots (records: unless unbounded).
    static void CheckSlots(int32_t record, int32_t column, bool unbounded = false);

    // Lets records past the record slots be written and read (the compact candidate tables, which
    // hold every player of every type).
    void SetUnbounded(bool unbounded) { unbounded_ = unbounded; }
    // Every cell empty again. The records keep their cells, so that a reload writes over them in
    // place instead of freeing and building them again; an old cell's value lives on until its
    // slot is written again or the array goes.
    void Clear();

    void Set(int32_t record, int32_t column, rt::Variant value);
    // The same as Set for count values, into the columns from the first one on:
    // writeValue(k, value) writes the k-th into its cell's value, which holds the cell's last
    // value (Empty for a new cell), so that a value of the same kind is written in place.
    template <typename WriteValue>
    void SetRange(int32_t record, int32_t firstColumn, size_t count, WriteValue&& writeValue);
    // The same as Set with rt::NumberText(value).
    void SetNumber(int32_t record, int32_t column, double value);
    // The same as Set with the other column's text.
    void Copy(int32_t record, int32_t fromColumn, int32_t toColumn);
    // The column's cells become those of the other array's column, exactly as they are (a text
    // still to be made included); cells the other array lacks read empty.
    void CopyColumn(const PlayerArray& from, int32_t column);

private:
    // Number: the number is what the text reads as; TextDiffers: a number whose text reads
    // otherwise or not at all (Empty, dates, doubles of more than 15 digits).
    enum class Reading : uint8_t { Unknown, Number, TextDiffers, NotNumber };
    struct Cell {
        // Empty while textPending: the text is made from the number on first read, and the
        // number, as written, is rounded to its text's reading on first read.
        mutable rt::Variant value;
        mutable double number = 0;
        mutable Reading reading = Reading::Unknown;
        mutable bool textPending = false;
    };
    // A record's cells: those before size are in use, the rest are left from before a Clear and
    // read as missing.
    struct Row {
        std::vector<Cell> cells;
        size_t size = 0;
    };
    const Cell* find(int32_t record, int32_t column) const;
    Cell& slot(int32_t record, int32_t column);
    void check(int32_t record, int32_t column) const { CheckSlots(record, column, unbounded_); }
    static void read(const Cell& cell);
    // A cell written afresh: its reading is worked out again on the next numeric read. The value
    // is moved into the cell's own value, which reuses its room.
    static void assign(Cell& cell, rt::Variant&& value)
    {
        cell.value = std::move(value);
        forgetReading(cell);
    }
    static void forgetReading(Cell& cell)
    {
        cell.number = 0;
        cell.reading = Reading::Unknown;
        cell.textPending = false;
    }
    static void makeText(const Cell& cell);
    // The record of a range of count cells from the first column on, checked and with room for
    // them; the cells before the range are in use.
    Row& rangeRow(int32_t record, int32_t firstColumn, size_t count);
    // The range written ends before the column.
    void endRange(Row& row, size_t column);

    // Puts the record's first count cells in use, those taken up afresh empty; a record's first
    // cells get room for widest.
    static void extend(Row& row, size_t count, size_t widest);

    std::vector<Row> records_;
    size_t widest_ = 0;
    bool unbounded_ = false;
};

template <typename WriteValue>
void PlayerArray::SetRange(int32_t record, int32_t firstColumn, size_t count, WriteValue&& writeValue)
{
    if (count == 0)
        return;
    Row& row = rangeRow(record, firstColumn, count);
    // Cells left from before a Clear are written over in place; past them the row grows.
    size_t column = size_t(firstColumn);
    for (size_t k = 0; k < count; ++k, ++column) {
        Cell& cell = column < row.cells.size() ? row.cells[column] : row.cells.emplace_back();
        forgetReading(cell);
        writeValue(k, cell.value);
    }
    endRange(row, column);
}
