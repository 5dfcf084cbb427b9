#include "platform/database/RoundFunction.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <optional>

namespace db {

namespace {

constexpr std::array<double, 5> kPowersOfTen{1.0, 10.0, 100.0, 1000.0, 10000.0};
// Below this a scaled value keeps more than 25 bits of its fraction, and its nearest integer has
// fewer digits than SQLite prints exactly.
constexpr double kScaledLimit = 1e8;
// SQLite adds its rounding half in extended precision, so a value this near a half may print
// either way.
constexpr double kHalfMargin = 1e-3;

// A number rounded to 1 to 4 places whose scaled value is below the limit and not near a half:
// SQLite prints the digits of the integer nearest its magnitude times 10^places (halves away from
// zero) and reads them back correctly rounded, with the sign of a negative number also at zero.
std::optional<double> quickRound(sqlite3_value** argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER) || sqlite3_value_type(argv[1]) != SQLITE_INTEGER)
        return std::nullopt;
    const sqlite3_int64 places = sqlite3_value_int64(argv[1]);
    if (places < 1 || places >= sqlite3_int64(kPowersOfTen.size()))
        return std::nullopt;
    const double value = sqlite3_value_double(argv[0]);
    const double scale = kPowersOfTen[size_t(places)];
    const double scaled = std::abs(value) * scale;
    if (!(scaled < kScaledLimit))
        return std::nullopt;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::abs(fraction - 0.5) < kHalfMargin)
        return std::nullopt;
    const double rounded = (whole + (fraction > 0.5 ? 1.0 : 0.0)) / scale;
    return value < 0 ? -rounded : rounded;
}

// SQLite's own round, on a private in-memory connection opened at first need: the answer for
// everything the quick path leaves (text, Null, other places, halves, large numbers).
class BuiltInRound {
public:
    BuiltInRound() = default;
    BuiltInRound(const BuiltInRound&) = delete;
    BuiltInRound& operator=(const BuiltInRound&) = delete;
    ~BuiltInRound()
    {
        sqlite3_finalize(statement_);
        sqlite3_close(connection_);
    }

    void Evaluate(sqlite3_context* context, sqlite3_value** argv)
    {
        if (!statement_ && !prepare()) {
            sqlite3_result_error(context, "round: cannot open its in-memory connection", -1);
            return;
        }
        sqlite3_bind_value(statement_, 1, argv[0]);
        sqlite3_bind_value(statement_, 2, argv[1]);
        if (sqlite3_step(statement_) == SQLITE_ROW)
            sqlite3_result_value(context, sqlite3_column_value(statement_, 0));
        else
            sqlite3_result_error(context, sqlite3_errmsg(connection_), -1);
        sqlite3_reset(statement_);
    }

private:
    bool prepare()
    {
        if (!connection_ &&
            sqlite3_open_v2(":memory:", &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            return false;
        return sqlite3_prepare_v2(connection_, "select round(?1, ?2)", -1, &statement_, nullptr) == SQLITE_OK;
    }

    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

void roundFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (std::optional<double> rounded = quickRound(argv))
        sqlite3_result_double(context, *rounded);
    else
        static_cast<BuiltInRound*>(sqlite3_user_data(context))->Evaluate(context, argv);
}

}  // namespace

void RegisterRoundFunction(sqlite3* handle)
{
    sqlite3_create_function_v2(handle, "round", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               new BuiltInRound, roundFunction, nullptr, nullptr,
                               [](void* builtIn) { delete static_cast<BuiltInRound*>(builtIn); });
}

}  // namespace db
