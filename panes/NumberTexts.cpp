/*
 * Hands out cell texts by reference and formats a number again only when its bits or kind differ
 * from those kept for that record and place.
 */
#include "panes/NumberTexts.h"

#include "platform/runtime/Convert.h"
#include "players/PlayerArray.h"

#include <bit>
#include <optional>

const QString& NumberTexts::Text(const PlayerArray& cells, int32_t record, int32_t column, int place)
{
    Kind kind = Kind::Written;
    uint64_t bits = 0;
    // The same bits: -0 and 0 compare equal but need not show alike.
    if (const std::optional<double> pending = cells.PendingNumber(record, column)) {
        bits = std::bit_cast<uint64_t>(*pending);
    } else {
        const rt::Variant& value = cells.Value(record, column);
        switch (value.type()) {
        case rt::VarType::Byte:
        case rt::VarType::Integer:
        case rt::VarType::Long:
            kind = Kind::Whole;
            bits = uint64_t(int64_t(value.integerValue()));
            break;
        case rt::VarType::String: return value.stringValue();
        default:
            other_ = rt::CStr(value);
            return other_;
        }
    }
    const size_t at = size_t(record) * size_t(columns_) + size_t(place);
    // Grows by whole records: with 3 columns, a first request for record 7 makes 24 entries, and
    // its place 2 is entry 23. Growing can move the entries, so a reference from an earlier call
    // may not outlive it.
    if (at >= made_.size())
        made_.resize((size_t(record) + 1) * size_t(columns_));
    Made& made = made_[at];
    // The kind counts too, since a written 0.0 and a whole 0 have the same bits. A new entry's
    // None matches neither, so it gets its text on first use.
    if (made.kind != kind || made.bits != bits) {
        made.kind = kind;
        made.bits = bits;
        made.text = cells.Text(record, column);
    }
    return made.text;
}
