/*
 * Translates between the position codes, slot labels and numeric player types that the draft code
 * passes around, and adds letter grades and line wrapping. Most conversions look a text up in a
 * constant table that is built on first use and then shared; those that depend on the edition ask
 * Edition first, because the same code can mean different things in the two sports. Apart from
 * those tables the functions keep no state, so they can be called in any order.
 */
#include "league/Converters.h"

#include "common/Edition.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <QHash>

#include <array>
#include <utility>

namespace Converters {

namespace {

using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

// A key listed twice would keep its last value, since insert replaces the earlier one.
QHash<QString, QString> textTable(Pairs pairs)
{
    QHash<QString, QString> table;
    for (const auto& [from, to] : pairs)
        table.insert(QString::fromLatin1(from), QString::fromLatin1(to));
    return table;
}

// The caller chooses what an unlisted key gives: the key itself where unknown codes should pass
// through, or an empty text where they should show nothing.
QString lookUp(const QHash<QString, QString>& table, const QString& key, const QString& otherwise)
{
    auto it = table.constFind(key);
    return it == table.constEnd() ? otherwise : *it;
}

const QHash<QString, QString>& slotCodes()
{
    static const auto table =
        textTable({{"Team D", "D"}, {"Flex 1", "UF"}, {"Flex 2", "UF2"}, {"Flex 3", "UF3"}});
    return table;
}

const QHash<QString, QString>& footballPositionLabels()
{
    static const auto table = textTable({{"QB", "QB"}, {"RB", "RB"}, {"WR", "WR"}, {"TE", "TE"}, {"K", "K"},
                                         {"DB", "DB"}, {"DL", "DL"}, {"LB", "LB"}, {"Team", "Team Def"},
                                         {"D", "Team Def"}});
    return table;
}

const QHash<QString, QString>& footballPlayerTypeLabels()
{
    static const auto table = textTable({{"QB", "QB"}, {"RB", "RB"}, {"WR", "WR"}, {"TE", "TE"}, {"K", "K"},
                                         {"DB", "DB"}, {"DL", "DL"}, {"LB", "LB"}, {"Team", "Team Def"},
                                         {"D", "Team Def"}, {"TDEF", "Team Def"},
                                         {"IDEF", "Individual Defense"}});
    return table;
}

// Several spellings lead to one number, so codes, labels and long names can all be passed in. The
// numbers must agree with the order of the codes in PositionFromPlayerType.
const QHash<QString, int16_t>& footballPlayerTypes()
{
    static const QHash<QString, int16_t> table = [] {
        const std::initializer_list<std::pair<const char*, int16_t>> pairs = {
            {"QuaterBack", 0}, {"QB", 0},
            {"RunningBack", 1}, {"RB", 1},
            {"Wide Receiver", 2}, {"WR", 2},
            {"Tight End", 3}, {"TE", 3},
            {"Kicker", 4}, {"K", 4},
            {"Team", 5}, {"D", 5}, {"Team D", 5}, {"TDEF", 5}, {"Team Defense", 5}, {"Team Def", 5},
            {"DL", 6}, {"DB", 6}, {"LB", 6}, {"Individual D", 6}, {"IDEF", 6}, {"IDP", 6},
            {"Individual Defense", 6},
        };
        QHash<QString, int16_t> t;
        for (const auto& [name, type] : pairs)
            t.insert(QString::fromLatin1(name), type);
        return t;
    }();
    return table;
}

// Baseball only: "RB" is a reserve batter here but a running back in the football tables.
const QHash<QString, QString>& baseballLongNames()
{
    static const auto table = textTable({{"RZ", "Reserve"}, {"UP", "Utility Pitcher"},
                                         {"RP", "Relief Pitcher"}, {"P", "Starting Pitcher"},
                                         {"U", "Utility Batter"}, {"1B", "1st Baseman"},
                                         {"2B", "2nd Baseman"}, {"3B", "3rd Baseman"},
                                         {"SS", "Shortstop"}, {"C", "Catcher"}, {"CN", "Corner"},
                                         {"MI", "Middle Infielder"}, {"OF", "Outfielder"},
                                         {"RB", "Reserve Batter"}, {"DH", "Designated Hitter"}});
    return table;
}

// One rung of the grade ladder. LetterGrade takes the first rung reached, so both threshold
// columns must fall from row to row.
struct GradeStep {
    const char* grade;
    double pitcher;  // threshold for "P"
    double other;    // threshold for every other position
};

// From the top of the ladder down; a ratio below the last step is an "F".
constexpr std::array<GradeStep, 13> kGradeLadder = {{
    {"A+", 1.85, 0.85},
    {"A", 1.75, 0.82},
    {"A-", 1.6, 0.77},
    {"B+", 1.55, 0.75},
    {"B", 1.49, 0.72},
    {"B-", 1.39, 0.66},
    {"C+", 1.35, 0.63},
    {"C", 1.29, 0.6},
    {"C-", 1.14, 0.56},
    {"D+", 1.07, 0.545},
    {"D", 1.0, 0.53},
    {"D-", 0.8, 0.49},
    {"F+", 0.6, 0.45},
}};

}  // namespace

QString PositionCodeFromLabel(const QString& label)
{
    return lookUp(slotCodes(), label, label);
}

QString PositionLabel(const QString& position)
{
    if (Edition::IsBaseball())
        return position;
    return lookUp(footballPositionLabels(), position, QString());
}

// In baseball whatever is not recognised as a pitcher, even an empty text, is a "Batter"; in
// football an unlisted position gives an empty label.
QString PlayerTypeLabel(const QString& position)
{
    if (Edition::IsBaseball())
        return PlayerTypeFromPosition(position) == 1 ? QStringLiteral("Pitcher") : QStringLiteral("Batter");
    return lookUp(footballPlayerTypeLabels(), position, QString());
}

int16_t PlayerTypeFromPosition(const QString& position)
{
    if (Edition::IsBaseball()) {
        // The search for "Pitcher" inside the text also catches long names such as "Relief
        // Pitcher".
        bool pitcher = rt::IsOneOf(position, {"RP", "P", "UP", "Pitcher", "All Pitchers", "Pitchers"})
                       || position.contains(QLatin1String("Pitcher"), Qt::CaseSensitive);
        return pitcher ? 1 : 0;
    }
    // An unlisted position gives 0, the same number as a quarterback, so the result cannot tell an
    // unknown code from "QB".
    return footballPlayerTypes().value(position, 0);
}

// Gives one code per type, chosen so that PlayerTypeFromPosition leads back to the same number: 6
// gives "IDP", which maps to 6 again. Football numbers outside 0 to 6 give an empty text; in
// baseball any number but 1 is a "Batter".
QString PositionFromPlayerType(int16_t playerType)
{
    if (Edition::IsBaseball())
        return playerType == 1 ? QStringLiteral("Pitcher") : QStringLiteral("Batter");
    static const std::array<const char*, 7> codes = {"QB", "RB", "WR", "TE", "K", "D", "IDP"};
    if (playerType < 0 || playerType >= int16_t(codes.size()))
        return QString();
    return QString::fromLatin1(codes[size_t(playerType)]);
}

QString PositionLongName(const QString& position)
{
    if (Edition::IsBaseball())
        return lookUp(baseballLongNames(), position, position);
    return position;
}

bool IsDefensivePosition(const QString& position)
{
    return rt::IsOneOf(position, {"DB", "DL", "LB", "D", "Team D", "Individual D", "IDP"});
}

// The plain opposite, so an unknown or empty position counts as non-defensive.
bool IsNonDefensivePosition(const QString& position)
{
    return !IsDefensivePosition(position);
}

// Relief pitchers get no grade. The scale depends on the position: a ratio of 1.3 is a "C" for
// "P", which misses 1.35 but reaches 1.29, while for "SS" it passes 0.85 at once and is an "A+".
QString LetterGrade(const QString& position, double ratio)
{
    if (position == QLatin1String("RP"))
        return QString();
    bool pitcher = position == QLatin1String("P");
    for (const GradeStep& step : kGradeLadder)
        if (ratio >= (pitcher ? step.pitcher : step.other))
            return QString::fromLatin1(step.grade);
    return QStringLiteral("F");
}

bool IsNotesColumn(const QString& columnName)
{
    return rt::IsOneOf(columnName, {"My Notes", "Observations", "Notes 2", "Notes 1", "Notes"});
}

QString WrapText(const QString& text, int16_t width)
{
    if (width == 0)
        rt::Raise(rt::errDivisionByZero);
    // The number of rounds is fixed by the length before the first round.
    int rounds = rt::CInt(double(text.length()) / width);
    QString wrapped = text;
    for (int i = 1; i <= rounds; ++i) {
        // Positions count from 1 and run over the text as already wrapped, so earlier line breaks
        // are included. With "aaa bbb ccc" and width 5, 11 / 5 gives two rounds: the first turns
        // the first blank from position 5 on into a break after "bbb", and the second finds no
        // blank from position 10 on. Words are not split, so a line can run past the width.
        int at = width * i;
        wrapped = rt::Left(wrapped, at - 1) + rt::Replace(rt::Mid(wrapped, at), QStringLiteral(" "),
                                                          QStringLiteral("\r\n"), 1, 1);
    }
    return wrapped;
}

}  // namespace Converters
