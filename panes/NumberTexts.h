#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class PlayerArray;

// The texts a list made of one player table's numbers, each kept beside the number it was made
// of: the numbers a recalculation writes, and the whole numbers the tables hold. A recalculation
// writes every number again, most of them as they were; a number as it was shows the text made
// of it before, which is the text PlayerArray would make again.
class NumberTexts {
public:
    // `columns`: how many of a record's columns the caller keeps texts for.
    explicit NumberTexts(int columns) : columns_(columns) {}

    // PlayerArray::Text of the cell; `place` (0 to columns - 1) is the caller's place of the column.
    // The text is the one kept, or the table's own, or else valid until the next call: a caller
    // that stores it copies it, and one that finds it stored already need not.
    const QString& Text(const PlayerArray& cells, int32_t record, int32_t column, int place);

private:
    enum class Kind : uint8_t { None, Written, Whole };
    struct Made {
        Kind kind = Kind::None;
        uint64_t bits = 0;  // of the written double, or the whole number
        QString text;
    };
    std::vector<Made> made_;  // by record, then place
    int columns_;
    QString other_;
};
