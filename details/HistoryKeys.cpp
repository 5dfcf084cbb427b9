/*
 * Holds the column keys of the season history grid for the football and baseball editions and
 * decides how the values under each key are formatted. The edition is asked at each call, and it
 * selects both the key table and the format rules, so a key should be formatted under the edition
 * it came from. Key finds the name of a column, and FormatStat combines GetStatFormat with a
 * number parse.
 */
#include "details/HistoryKeys.h"

#include "common/Edition.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"

#include <array>

namespace HistoryKeys {

namespace {

// Sizes the rows of the football table and is also the bound that Columns() reports, so a new key
// needs this count and all seven rows changed together; a row left short would end in null
// pointers.
constexpr int footballColumns = 11;
constexpr int baseballColumns = 7;

using FootballRow = std::array<const char*, footballColumns>;
// Types 0 to 6; the types above have no keys.
const std::array<FootballRow, 7> footballKeys = {{
    {"YEAR", "G", "Pass YD", "Att", "QB Int", "Comp %", "Rush", "TDs", "300 yrd", "QS", "Sch"},
    {"YEAR", "G", "Rush", "YPRU", "Red Zone", "Red %", "Rec", "TDs", "100 yrd", "QS", "Sch"},
    {"YEAR", "G", "Rec", "YPRE", "Target", "Comp %", "Rec Comp", "TDs", "100 yrd", "QS", "Sch"},
    {"YEAR", "G", "Rec", "YPRE", "Target", "Comp %", "Rec Comp", "TDs", "100 yrd", "QS", "Sch"},
    {"YEAR", "G", "FG17-29", "FG30-39", "FG40-49", "FG50+", "FG-ATT", "M FG", "PAT", "QS", "Sch"},
    {"YEAR", "G", "Points/G", "Yards/G", "Int", "Sacks", "Yards/Rush", "D TDs", "Fumb", "QS", "Sch"},
    {"YEAR", "G", "Tackle", "Assist", "Sacks", "Fum Rec", "F Fumb", "Int", "All TD", "Pass Def", "Sch"},
}};

using BaseballRow = std::array<const char*, baseballColumns>;
const std::array<BaseballRow, 2> baseballKeys = {{
    {"YEAR", "AB", "AVG", "R", "HR", "RBI", "SB"},
    {"YEAR", "IP", "WHIP", "ERA", "W", "K", "S"},
}};

}  // namespace

int Columns()
{
    return Edition::IsBaseball() ? baseballColumns : footballColumns;
}

QString Key(int16_t playerType, int col)
{
    // The column has no later check, so this test is what keeps the inner index inside its row.
    // The type's upper end is tested below against the edition's table.
    if (playerType < 0 || col < 0 || col >= Columns())
        return {};
    if (Edition::IsBaseball())
        return size_t(playerType) < baseballKeys.size() ? QLatin1String(baseballKeys[size_t(playerType)][size_t(col)])
                                                        : QString();
    return size_t(playerType) < footballKeys.size() ? QLatin1String(footballKeys[size_t(playerType)][size_t(col)])
                                                    : QString();
}

QString GetStatFormat(const QString& key)
{
    if (Edition::IsBaseball()) {
        if (key == QLatin1String("AVG"))
            return QStringLiteral("0.000");
        if (rt::IsOneOf(key, {"ERA", "WHIP"}))
            return QStringLiteral("0.00");
        return QStringLiteral("0");
    }
    // Must come before the general percent test: "Comp %" and "Red %" take one decimal, and the
    // next test would give them two. The slash catches "Points/G" and "Yards/G".
    if (rt::IsOneOf(key, {"YPRE", "YPRU", "Comp %", "Red %"}) || key.contains(u'/'))
        return QStringLiteral("0.0");
    if (key.contains(u'%'))
        return QStringLiteral("0.00");
    return QStringLiteral("0");
}

bool IsBlankProjectionRow(const QString& key)
{
    // The case-sensitive match on "Red" covers both "Red Zone" and "Red %".
    return rt::IsOneOf(key, {"Target", "YPC", "Yards/Rush", "QS", "G"}) || key.contains(QLatin1String("Red"));
}

QString FormatStat(const QString& key, const QString& value)
{
    const std::optional<double> number = rt::ParseNumber(value);
    if (!number)
        return value;
    return rt::Format(*number, GetStatFormat(key));
}

}  // namespace HistoryKeys
