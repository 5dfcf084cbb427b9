/*
 * Runs the same inputs through SQLite's built-in round and the replacement, and demands results
 * that agree in type and in every bit. Two statements on separate in-memory connections do the
 * work, and a shared comparison feeds both and reports where they part. One test sweeps large sets
 * of numbers, the other takes nulls, text and extreme values.
 */
#include "platform/database/RoundFunction.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

using Argument = std::variant<std::monostate, double, int64_t, std::string>;

// "select round(?1, ?2)" on an in-memory connection of its own, with SQLite's round or ours.
class RoundStatement {
public:
    explicit RoundStatement(bool ours)
    {
        sqlite3_open(":memory:", &connection_);
        // Registered before the statement is prepared, so that preparing it resolves round to the
        // replacement.
        if (ours)
            db::RegisterRoundFunction(connection_);
        sqlite3_prepare_v2(connection_, "select round(?1, ?2)", -1, &statement_, nullptr);
    }
    ~RoundStatement()
    {
        // The statement goes first, because sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(statement_);
        sqlite3_close(connection_);
    }

    // The result's type and exact value (a double by its bits, so the sign of zero counts).
    std::string Result(const Argument& value, const Argument& places)
    {
        // Both parameters are bound on each call, as a reset alone would keep the values of the
        // previous input.
        bind(1, value);
        bind(2, places);
        std::string result;
        if (sqlite3_step(statement_) != SQLITE_ROW)
            result = std::string("error ") + sqlite3_errmsg(connection_);
        else if (sqlite3_column_type(statement_, 0) == SQLITE_FLOAT)
            result = "real " + std::to_string(std::bit_cast<uint64_t>(sqlite3_column_double(statement_, 0)));
        else
            result = std::to_string(sqlite3_column_type(statement_, 0)) + " " +
                     reinterpret_cast<const char*>(sqlite3_column_text(statement_, 0) ? sqlite3_column_text(statement_, 0)
                                                                                       : reinterpret_cast<const unsigned char*>(""));
        // A stepped statement must be reset before it can be bound again. The result and any error
        // message have been copied into the string by now.
        sqlite3_reset(statement_);
        return result;
    }

private:
    // The empty alternative falls through to null. SQLITE_TRANSIENT makes SQLite take its own copy
    // of the text, so the argument need not outlive the call.
    void bind(int index, const Argument& argument)
    {
        if (const double* d = std::get_if<double>(&argument))
            sqlite3_bind_double(statement_, index, *d);
        else if (const int64_t* i = std::get_if<int64_t>(&argument))
            sqlite3_bind_int64(statement_, index, *i);
        else if (const std::string* s = std::get_if<std::string>(&argument))
            sqlite3_bind_text(statement_, index, s->c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(statement_, index);
    }

    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

class RoundFunctionTest : public ::testing::Test {
protected:
    // Counts the inputs whose results differ, naming the first few.
    void expectSameAsSQLite(const std::vector<std::pair<Argument, Argument>>& inputs)
    {
        // Counts every difference but describes only the first five, so a broken function does not
        // flood the output with hundreds of thousands of lines. The final check reports the total.
        int differing = 0;
        for (const auto& [value, places] : inputs) {
            const std::string expected = sqlite.Result(value, places);
            const std::string actual = ours.Result(value, places);
            if (expected != actual && ++differing <= 5)
                ADD_FAILURE() << describe(value) << " to " << describe(places) << " places: SQLite gives " << expected
                              << ", ours " << actual;
        }
        EXPECT_EQ(differing, 0);
    }

    static std::string describe(const Argument& argument)
    {
        if (const double* d = std::get_if<double>(&argument)) {
            char text[40];
            // Seventeen significant digits tell any two doubles apart, so neighbouring inputs are
            // not printed alike.
            std::snprintf(text, sizeof text, "%.17g", *d);
            return text;
        }
        if (const int64_t* i = std::get_if<int64_t>(&argument))
            return std::to_string(*i);
        if (const std::string* s = std::get_if<std::string>(&argument))
            return "'" + *s + "'";
        return "null";
    }

    // Each is prepared once per test and reused for all its inputs.
    RoundStatement sqlite{false};
    RoundStatement ours{true};
};

TEST_F(RoundFunctionTest, RoundsNumbersExactlyAsSQLite)
{
    std::vector<std::pair<Argument, Argument>> inputs;
    // Every number of up to four places below 5 (exact halves such as 0.0625 among them, the
    // printed-and-read values themselves), and their neighbours one unit in the last place apart.
    for (int64_t places = 1; places <= 4; ++places) {
        // With k up to 49999, x reaches 4999.9 at one place and 4.9999 at four; k = 625 at four
        // places gives the exact half 0.0625 at three.
        const double scale = std::pow(10.0, double(places));
        for (int64_t k = 0; k < 50000; ++k) {
            const double x = double(k) / scale;
            // The neighbours lie just either side of x. Odd place counts take the values as
            // positive, even ones as negative, so both signs are covered.
            for (double v : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e9)})
                inputs.emplace_back(places % 2 ? v : -v, places);
        }
    }
    // The ratios of counting stats that the computed columns round.
    for (int a = 0; a < 240; ++a)
        for (int b = 1; b < 240; ++b)
            inputs.emplace_back(1.0 * a / b, int64_t(1 + (a + b) % 3));
    // Magnitudes from far below the places to beyond the quick path, both signs, 0 to 5 places.
    std::mt19937_64 random(38);
    std::uniform_real_distribution<double> exponent(-12.0, 12.0);
    for (int i = 0; i < 100000; ++i) {
        // Drawing the exponent evenly gives small and large magnitudes equal weight; drawing the
        // value itself would leave almost none near zero. The fixed seed repeats the same inputs
        // on each run.
        const double v = std::pow(10.0, exponent(random)) * (random() % 2 ? -1.0 : 1.0);
        inputs.emplace_back(v, int64_t(random() % 6));
    }
    expectSameAsSQLite(inputs);
}

TEST_F(RoundFunctionTest, TakesOtherArgumentsAsSQLiteDoes)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Several values sit on an edge. 9007199254740993 is 2^53 + 1, which no double can hold;
    // 4294967299 places would become 3 if cut to 32 bits; 4503599627370497 is 2^52 + 1, where
    // doubles have no fraction left to round. SQLite binds a NaN as null.
    expectSameAsSQLite({
        {Argument{}, int64_t(2)},
        {2.345, Argument{}},
        {std::string("2.3456"), int64_t(2)},
        {std::string("abc"), int64_t(2)},
        {2.3456, std::string("3")},
        {2.3456, 2.9},
        {int64_t(7), int64_t(2)},
        {int64_t(-7), int64_t(3)},
        {int64_t(9007199254740993), int64_t(1)},
        {2.3456, int64_t(-1)},
        {2.3456, int64_t(0)},
        {-2.5, int64_t(0)},
        {2.3456, int64_t(40)},
        {1.0 / 3.0, int64_t(4294967299)},
        {-0.0, int64_t(2)},
        {-1e-300, int64_t(3)},
        {std::numeric_limits<double>::denorm_min(), int64_t(1)},
        {4503599627370497.0, int64_t(2)},
        {-4503599627370497.0, int64_t(2)},
        {infinity, int64_t(2)},
        {-infinity, int64_t(2)},
        {std::numeric_limits<double>::quiet_NaN(), int64_t(2)},
    });
}

}  // namespace
