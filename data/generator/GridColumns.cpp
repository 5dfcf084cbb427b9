/*
 * Builds the column descriptions of both sports as in-memory lists and writes them as rows of
 * FBGridColumns and BBGridColumns. Role columns are built once per sport; each player type's
 * statistics are then joined to them by merged, and one Writer per sport turns the joined lists
 * into rows. List order matters, because it becomes the stored sortOrder. The SQL expressions are
 * only assembled as text here, so the query that later selects them has to supply the tables they
 * name, such as FBPlayers, InSeasonCalcs or InSeasonBatter7.
 */
#include "data/generator/GridColumns.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace GridColumns {

namespace {

// Bits to be combined with |. Writer::Write splits them into four separate boolean fields, and
// kHidden is stored inverted, as visible. A value of 0 therefore means a visible column that is
// neither editable, saved after the calculation nor a system column.
enum Flags : unsigned {
    kEditable = 1,
    kSaveAfterCalc = 2,
    kSystem = 4,
    kHidden = 8,
};

// One table row before it is written. An empty type, format or toolTip and a zero width are stored
// as null, not as an empty string or 0.
struct Column {
    QString key;
    QString name;
    QString expression;
    QString view;
    unsigned flags = 0;
    QString type;    // colType: "", "checkbox", "byeweek", "double"
    QString format;  // colFormat
    int width = 0;   // twips; 0 = the default
    QString toolTip;
};

using Columns = std::vector<Column>;

// The key serves as both colKey and colName, and the tool tip stays empty; the defaults give a
// visible, read-only column without type, format or width.
void add(Columns& list, const QString& key, const QString& expression, const QString& view, unsigned flags = 0,
         const QString& type = {}, const QString& format = {}, int width = 0)
{
    // The braces fill Column by position, so a member that is added or moved there must be matched
    // here.
    list.push_back({key, key, expression, view, flags, type, format, width, {}});
}

// The columns every player table has: the ids every pass must yield, the role columns the
// program finds by name, the user's flags and the calculated values kept in InSeasonCalcs.
Columns roleColumns(const QString& s, bool football)
{
    // The prefixes include the dot, so with s = "FB" the key "POS" gets the expression
    // FBPlayers.position.
    const QString players = s + QStringLiteral("Players.");
    const QString projections = s + QStringLiteral("Projections.");
    const QString teams = s + QStringLiteral("Teams.");
    Columns list;
    add(list, "playerId", players + "playerId AS playerId", "Ids", kSystem | kHidden);
    add(list, "LG", teams + "league AS league", "Ids", 0, {}, {}, 450);
    add(list, "TM", players + "teamName AS teamName", "Ids", 0, {}, {}, 500);
    // A Frozen field that is not Null freezes the player at load: the expression yields Null.
    add(list, "Frozen", "NULL AS Frozen", "Any1", kEditable, "checkbox", {}, 400);
    add(list, "Drafted", "''", "Any1", kSystem, {}, {}, 400);
    add(list, "PLAYER", players + "playerName", "Any1", 0, {}, {}, 2000);
    add(list, "Player Name", players + "longPlayerName", "Any1", kHidden, {}, {}, 2000);
    add(list, "POS", players + "position", "Any1", 0, {}, {}, 450);
    if (football) {
        add(list, "Team Name", teams + "longTeamName", "Any1", kHidden, {}, {}, 1800);
        add(list, "Bye", teams + "byeWeek", "Any1", 0, "byeweek", {}, 450);
    } else {
        // Baseball gets this hidden column where football has the long team name and the bye week.
        // Besides the TPX expression, this is the only difference between the two role lists.
        add(list, "CDM", "NULL", "Any1", kHidden);
    }
    add(list, "Birthday", players + "birthday", "Any1", kHidden);
    // The query yields NULL for the age; kSaveAfterCalc marks it as a value that is stored after a
    // calculation has filled it.
    add(list, "Age", "NULL", "Any1", kSaveAfterCalc, {}, "#", 450);
    add(list, "UserOverrides", "''", "Any1", kSystem | kHidden);
    add(list, "List", "''", "Any1", kSystem | kHidden);
    add(list, "rostered", "''", "Any1", kSystem | kHidden);
    // These four flags select the constant '0', so the query returns them unset for each player.
    // The two flags after them, rookie and injuryRisk, read their value from the players table.
    for (const char* flag : {"wishList", "avoid", "higherThanConsensus", "lessThanConsensus"})
        add(list, QString::fromUtf8(flag), "'0'", "Any1", kEditable | kHidden, "checkbox");
    add(list, "rookie", players + "rookie", "Any1", kEditable | kHidden, "checkbox");
    add(list, "injuryRisk", players + "injuryRisk", "Any1", kEditable | kHidden, "checkbox");
    add(list, "Notes", players + "notes", "Any1", kHidden);
    add(list, "My Notes", "''", "Any1", kEditable | kHidden);

    // Every computed column has a number format, hidden ones too: the format is what makes a
    // player table sort a column as numbers.
    const QString calcs = QStringLiteral("InSeasonCalcs.");
    // The key and the stored field often differ: "$" reads dollar, "EAV$" reads EAV and "RK" reads
    // rank. Renaming a key here does not rename the field, and the other way round.
    add(list, "$", calcs + "dollar", "Preseason", kSaveAfterCalc, "double", "#.0");
    // The columns starting with eff select NULL and are hidden system columns without
    // kSaveAfterCalc, so they hold nothing when the query returns and are not marked for storing.
    add(list, "eff$", "NULL", "Preseason", kSystem | kHidden, "double", "#.0");
    add(list, "FP", calcs + "FP", "Preseason", kSaveAfterCalc, "double", "#.0");
    add(list, "effFP", "NULL", "Preseason", kSystem | kHidden, "double", "#.0");
    // The production benchmark is delivered with the baseball projections.
    add(list, "TPX", football ? QStringLiteral("NULL") : projections + "tpx", "Preseason", kHidden, "double", "#.00");
    add(list, "effTPX", "NULL", "Preseason", kSystem | kHidden, "double", "#.0");
    add(list, "VAM", calcs + "VAM", "Preseason", kSaveAfterCalc, "double", "#.0");
    add(list, "effVAM", "NULL", "Preseason", kSystem | kHidden, "double", "#.0");
    add(list, "EAV$", calcs + "EAV", "Preseason", kSaveAfterCalc, "double", "#.0");
    add(list, "rawEav", calcs + "rawEAV", "Preseason", kSaveAfterCalc | kHidden, "double", "#.0");
    add(list, "Mult", "NULL", "Preseason", kHidden, "double", "#.00");
    add(list, "INF$", calcs + "INF", "Preseason", kSaveAfterCalc, "double", "#.0");
    add(list, "AAV$", calcs + "AAV", "Preseason", kSaveAfterCalc | kHidden, "double", "#.0");
    add(list, "Percentile", calcs + "percentile", "Preseason", kSaveAfterCalc | kHidden, "double", "#.00");
    add(list, "Simple", calcs + "Simple", "Preseason", kSaveAfterCalc | kHidden, "double", "#.0");
    add(list, "effSimple", "NULL", "Preseason", kSystem | kHidden, "double", "#.0");
    add(list, "RK", calcs + "rank", "Preseason", kSaveAfterCalc, "double", "#");
    add(list, "ADP", calcs + "ADP", "Preseason", kSaveAfterCalc, "double", "#.##");
    add(list, "ADPInput", projections + "adpInput", "Preseason", kHidden, "double", "#.##");

    // The period's values, stored beside the preseason ones.
    struct Period {
        const char* view;
        const char* dollar;   // "$_7", "$_30", "$ YTD"
        const char* suffix;   // " 7", " 30", " YTD"
        const char* field;    // InSeasonCalcs suffix
    };
    // The dollar keys are spelled out because they follow no common pattern: "$_7" but "$ YTD".
    // The other keys add the suffix to the preseason key. For the first entry "FP" + " 7" gives
    // the key "FP 7", which reads InSeasonCalcs.FP7, while "$_7" reads InSeasonCalcs.dollar7.
    const Period periods[] = {{"7 Day", "$_7", " 7", "7"}, {"30 Day", "$_30", " 30", "30"}, {"YTD", "$ YTD", " YTD", "YTD"}};
    for (const Period& p : periods) {
        const QString view = QString::fromUtf8(p.view);
        const QString suffix = QString::fromUtf8(p.suffix);
        const QString field = QString::fromUtf8(p.field);
        add(list, QString::fromUtf8(p.dollar), calcs + "dollar" + field, view, kSaveAfterCalc, "double", "#.0");
        add(list, "FP" + suffix, calcs + "FP" + field, view, kSaveAfterCalc, "double", "#.0");
        add(list, "EAV$" + suffix, calcs + "EAV" + field, view, kSaveAfterCalc, "double", "#.0");
        add(list, "VAM" + suffix, calcs + "VAM" + field, view, kSaveAfterCalc, "double", "#.0");
        add(list, "Percentile" + suffix, calcs + "percentile" + field, view, kSaveAfterCalc | kHidden, "double", "#.00");
        add(list, "Simple" + suffix, calcs + "Simple" + field, view, kSaveAfterCalc | kHidden, "double", "#.0");
        add(list, "TPX" + suffix, "NULL", view, kHidden, "double", "#.0");
    }
    // This column has a view of its own, AnyInseason, which merged treats like the period views,
    // so it ends up as the last column of the row.
    add(list, "Recommendation", "InSeasonRecs.recommendation", "AnyInseason");
    return list;
}

// A projected statistic of the projections table.
void stat(Columns& list, const QString& s, const QString& key, const QString& column, const QString& format = "#")
{
    // The column is a bare field name and the prefix is added here: key "Rush" with column
    // "rushYd" and s = "FB" selects FBProjections.rushYd. The default format shows whole numbers.
    add(list, key, s + QStringLiteral("Projections.") + column, "Preseason", kEditable, "double", format);
}

// A statistic computed from others; the calculation overwrites it, so it is not editable.
void derived(Columns& list, const QString& key, const QString& expression, const QString& format)
{
    // Unlike stat, this takes a complete SQL expression, so the caller writes the table names into
    // it.
    add(list, key, expression, "Preseason", 0, "double", format);
}

// Returns the statistics of one football player type. Each list starts with G and ends with QS and
// Sch, with the type's own columns between them. The same key can read different fields in
// different types: "Sacks" is defSacks for type 5 but sacks in the default case, so a key has a
// meaning only together with its type.
Columns footballStats(int type)
{
    const QString s = QStringLiteral("FB");
    Columns list;
    // The two lambdas append to list at the point of the call, so where a case calls them decides
    // where their columns stand in the row.
    auto bands = [&] {
        stat(list, s, "1-10", "td1to10", "#.00");
        stat(list, s, "10-20", "td10to20", "#.00");
        stat(list, s, "20-30", "td20to30", "#.00");
        stat(list, s, "30-40", "td30to40", "#.00");
        stat(list, s, "40-50", "td40to50", "#.00");
        stat(list, s, "50+", "td50plus", "#.00");
    };
    auto returns = [&] {
        stat(list, s, "PR ATT", "prAtt");
        stat(list, s, "PR Yards", "prYds");
        stat(list, s, "PR TDs", "prTd");
        stat(list, s, "KR ATT", "krAtt");
        stat(list, s, "KR Yards", "krYds");
        stat(list, s, "KR TDs", "krTd");
    };
    stat(list, s, "G", "games");
    switch (type) {
    case 0:
        stat(list, s, "Pass YD", "passYd");
        stat(list, s, "Att", "passAtt");
        stat(list, s, "Comp", "passComp");
        // The factor 100.0 makes the division a floating-point one, and NULLIF turns zero attempts
        // into NULL, which makes the whole result NULL. For example, 300 completions in 480
        // attempts give 62.5.
        derived(list, "Comp %", "ROUND(100.0 * FBProjections.passComp / NULLIF(FBProjections.passAtt, 0), 1)", "#.0");
        stat(list, s, "Pass TD", "passTd");
        stat(list, s, "QB Int", "passInt");
        stat(list, s, "300 yrd", "games300");
        stat(list, s, "Rush", "rushYd");
        stat(list, s, "Rush TD", "rushTd");
        stat(list, s, "Fumb", "fumbles");
        stat(list, s, "2Pts", "twoPts");
        bands();
        break;
    // Types 1 to 3 share one list, so a change here reaches all three.
    case 1:
    case 2:
    case 3:
        stat(list, s, "Rush", "rushYd");
        stat(list, s, "Rush Att", "rushAtt");
        // Without the factor 1.0, two integer fields would be divided as integers: 1200 yards on
        // 250 attempts would give 4 and not 4.8.
        derived(list, "YPRU", "ROUND(1.0 * FBProjections.rushYd / NULLIF(FBProjections.rushAtt, 0), 1)", "#.0");
        stat(list, s, "Rush TD", "rushTd");
        stat(list, s, "Target", "targets");
        stat(list, s, "Rec", "recYd");
        stat(list, s, "Rec Comp", "receptions");
        derived(list, "YPRE", "ROUND(1.0 * FBProjections.recYd / NULLIF(FBProjections.receptions, 0), 1)", "#.0");
        stat(list, s, "Rec TD", "recTd");
        stat(list, s, "TDs", "totalTd");
        stat(list, s, "Red Zone", "redZone");
        // The numerator is the total touchdowns, not a separate red-zone count: 12 touchdowns with
        // a redZone value of 40 give 30.0.
        derived(list, "Red %", "ROUND(100.0 * FBProjections.totalTd / NULLIF(FBProjections.redZone, 0), 1)", "#.0");
        stat(list, s, "100 yrd", "games100");
        stat(list, s, "Fumb", "fumbles");
        stat(list, s, "2Pts", "twoPts");
        bands();
        returns();
        break;
    case 4:
        // Missed extra points only: with an "M FG" column the kicker routine would score missed
        // field goals at the extra-point rate.
        stat(list, s, "FG17-29", "fg17to29");
        stat(list, s, "FG30-39", "fg30to39");
        stat(list, s, "FG40-49", "fg40to49");
        stat(list, s, "FG50+", "fg50plus");
        stat(list, s, "FG-ATT", "fgAtt");
        // Uses add and not derived, because this sum also needs kSaveAfterCalc, which derived does
        // not set. If one of the four fields is NULL, SQL makes the whole sum NULL.
        add(list, "FG", "FBProjections.fg17to29 + FBProjections.fg30to39 + FBProjections.fg40to49 + FBProjections.fg50plus",
            "Preseason", kSaveAfterCalc, "double", "#");
        stat(list, s, "PAT", "pat");
        stat(list, s, "M PAT", "patMissed");
        break;
    case 5:
        // "Fumb" reads defFumRec here, while types 0 to 3 read fumbles under the same key.
        stat(list, s, "D TDs", "defTd");
        stat(list, s, "Int", "defInt");
        stat(list, s, "Sacks", "defSacks");
        stat(list, s, "Fumb", "defFumRec");
        stat(list, s, "Safety", "safeties");
        stat(list, s, "S/T TDs", "stTd");
        stat(list, s, "D Pts", "ptsAllowed");
        stat(list, s, "D Yrds", "ydsAllowed");
        // Both averages divide by a fixed 16.0 and not by the G column, so 352 points allowed give
        // 22.0 whatever games holds.
        derived(list, "Points/G", "ROUND(FBProjections.ptsAllowed / 16.0, 1)", "#.0");
        derived(list, "Yards/G", "ROUND(FBProjections.ydsAllowed / 16.0, 1)", "#.0");
        break;
    default:
        // WriteFootball reaches this case with type 6. A type outside 0 to 5 also gets this list
        // and raises no error, so a new type needs a case of its own.
        stat(list, s, "Tackle", "tackles");
        stat(list, s, "Assist", "assists");
        stat(list, s, "Sacks", "sacks", "#.0");
        stat(list, s, "Fum Rec", "fumRec");
        stat(list, s, "Int", "interceptions");
        stat(list, s, "All TD", "idpTd");
        stat(list, s, "Safety", "safeties");
        stat(list, s, "Pass Def", "passDef");
        stat(list, s, "F Fumb", "forcedFumbles");
        stat(list, s, "TFL", "tfl");
        returns();
        break;
    }
    // These two follow the switch, so they close the list of each type.
    stat(list, s, "QS", "qualityStarts");
    stat(list, s, "Sch", "schedule", "#.0");
    return list;
}

// Where one set of baseball statistics comes from and how its columns are named: the projections
// in preseason, a period's statistics table in season. The program finds a season period's
// counting statistics with the suffix " 7 X A" and the other statistics with " 7".
struct StatSource {
    // The table name has no trailing dot; hitterStats and pitcherStats add it.
    QString table;    // "BBProjections", "InSeasonBatter7", ...
    // Only pitcherStats reads this: it picks between the projections' field names and those of the
    // period tables.
    bool projections;
    QString view;
    QString counting; // "" or " 7 X A"
    QString rate;     // "" or " 7"
    // Applies to the delivered statistics only; the computed ones are added with flags 0 for each
    // source.
    unsigned inputFlags;
};

// Both suffixes are empty, so the preseason keys stay plain, and the delivered statistics are
// editable.
const StatSource projectedStats{QStringLiteral("BBProjections"), true, QStringLiteral("Preseason"), {}, {}, kEditable};

// The statistics that the program looks up with the counting suffix in season.
bool isCounting(const QString& key)
{
    // The list is split once, on the first call, and matched by the whole key with case.
    // Membership does not follow from the kind of number: ERA is in the list although it is a
    // ratio, while 1B and PA are not and so take the other suffix.
    static const QStringList counting = QStringLiteral(
        "ERA G QS GF W L S IP H HR BB K BS HD CG SH BFP TB AB SB RBI 2B 3B CS GS R SO HBP IBB ERR DP RP DT XB SAC ER")
                                            .split(u' ');
    return counting.contains(key);
}

// For the seven-day source "HR" becomes "HR 7 X A" and "AVG" becomes "AVG 7"; for the projections
// both stay as they are.
QString statName(const StatSource& source, const QString& key)
{
    return key + (isCounting(key) ? source.counting : source.rate);
}

// The delivered statistics of one source, then those the row calculation computes from them (the
// expressions show them before it runs): every column the calculation reads or writes.
void hitterStats(Columns& list, const StatSource& source)
{
    // The batting fields have the same names in the projections and in the period tables, so
    // changing this prefix is enough to switch the source.
    const QString p = source.table + u'.';
    const char* inputs[][2] = {{"G", "g"},   {"AB", "ab"},   {"H", "h"},     {"2B", "doubles"}, {"3B", "triples"},
                               {"HR", "hr"}, {"R", "r"},     {"RBI", "rbi"}, {"BB", "bb"},      {"SO", "so"},
                               {"SB", "sb"}, {"CS", "cs"},   {"SAC", "sac"}, {"HBP", "hbp"},    {"IBB", "ibb"},
                               {"ERR", "err"}, {"DP", "dp"}};
    for (const auto& input : inputs)
        add(list, statName(source, QString::fromUtf8(input[0])), p + input[1], source.view, source.inputFlags,
            "double", "#");
    // Hides the function of the same name inside this method. It adds the source's suffix and
    // view, which the function, fixed to the Preseason view, does not.
    auto derived = [&](const char* key, const QString& expression, const char* format) {
        add(list, statName(source, QString::fromUtf8(key)), expression, source.view, 0, "double",
            QString::fromUtf8(format));
    };
    // Builds a ratio rounded to three places that is NULL when the denominator is 0. The numerator
    // is put in parentheses so that a sum can be passed; the denominator needs none, since it
    // stands alone as an argument of NULLIF.
    auto r = [](const QString& numerator, const QString& denominator) {
        return QStringLiteral("ROUND(1.0 * (%1) / NULLIF(%2, 0), 3)").arg(numerator, denominator);
    };
    // Hits already count each hit once, so doubles add one more base, triples two and home runs
    // three. With 150 hits, 30 doubles, 5 triples and 20 home runs this is 150 + 30 + 10 + 60 =
    // 250. The outer parentheses keep the sum whole when it is placed in a longer expression.
    const QString tb = QStringLiteral("(%1h + %1doubles + 2 * %1triples + 3 * %1hr)").arg(p);
    // Intentional walks have a column of their own but are not added here. 500 at-bats, 60 walks,
    // 5 hit by pitch and 5 sacrifices give 570.
    const QString pa = QStringLiteral("(%1ab + %1bb + %1hbp + %1sac)").arg(p);
    derived("TB", tb, "#");
    derived("AVG", r(p + "h", p + "ab"), "#.000");
    derived("K/AB", r(p + "so", p + "ab"), "#.000");
    derived("Slug", r(tb, p + "ab"), "#.000");
    derived("R-HR", p + "r - " + p + "hr", "#");
    derived("SB-CS", p + "sb - " + p + "cs", "#");
    // Singles are what remains of the hits: 150 - 30 - 5 - 20 = 95.
    derived("1B", p + "h - " + p + "doubles - " + p + "triples - " + p + "hr", "#");
    derived("XB", p + "doubles + " + p + "triples + " + p + "hr", "#");
    derived("DT", p + "doubles + " + p + "triples", "#");
    // A home run counts both as a run and as a run batted in, so it is taken off once: 90 + 80 -
    // 20 = 150.
    derived("RP", p + "r + " + p + "rbi - " + p + "hr", "#");
    derived("OBP", r(p + "h + " + p + "bb + " + p + "hbp", pa), "#.000");
    // Adds two ratios that are each rounded first, so the sum agrees with the OBP and Slug
    // columns. (150 + 60 + 5) / 570 gives 0.377 and 250 / 500 gives 0.500, together 0.877. If
    // either denominator is 0, the sum is NULL.
    derived("OPS", r(p + "h + " + p + "bb + " + p + "hbp", pa) + " + " + r(tb, p + "ab"), "#.000");
    derived("TB-HR", tb + " - " + p + "hr", "#");
    derived("EYE", r(p + "bb", p + "so"), "#.00");
    derived("PA", pa, "#");
    derived("K/PA", r(p + "so", pa), "#.000");
    derived("BB/PA", r(p + "bb", pa), "#.000");
}

// Works like hitterStats, but the pitching fields are named differently in the two kinds of table:
// strikeouts are pK in BBProjections and k in a period table. The field is chosen once per key,
// and the computed expressions refer to it by key.
void pitcherStats(Columns& list, const StatSource& source)
{
    const QString t = source.table + u'.';
    // The key, the projections field and the period tables' field.
    const char* inputs[][3] = {{"G", "pG", "g"},     {"GS", "pGS", "gs"}, {"QS", "pQS", "qs"},   {"GF", "pGF", "gf"},
                               {"W", "pW", "w"},     {"L", "pL", "l"},    {"S", "pS", "s"},      {"BS", "pBS", "bs"},
                               {"HD", "pHD", "hd"},  {"CG", "pCG", "cg"}, {"SH", "pSH", "sh"},   {"IP", "pIP", "ip"},
                               {"H", "pH", "h"},     {"HR", "pHR", "hr"}, {"BB", "pBB", "bb"},   {"K", "pK", "k"},
                               {"ER", "pER", "er"},  {"BFP", "pBFP", "bfp"}, {"TB", "pTB", "tb"}};
    // Maps the plain key, without a suffix, to the field with its table name, for example "ER" to
    // BBProjections.pER or InSeasonPitcher7.er.
    QHash<QString, QString> fields;
    for (const auto& input : inputs) {
        const QString field = t + (source.projections ? input[1] : input[2]);
        fields.insert(QString::fromUtf8(input[0]), field);
        add(list, statName(source, QString::fromUtf8(input[0])), field, source.view, source.inputFlags, "double", "#");
    }
    // An unknown key gives an empty string, which would leave a hole in the SQL text. Use only
    // keys from inputs, and only after the loop above has filled the map.
    auto f = [&](const char* key) { return fields.value(QString::fromUtf8(key)); };
    auto derived = [&](const char* key, const QString& expression, const char* format) {
        add(list, statName(source, QString::fromUtf8(key)), expression, source.view, 0, "double",
            QString::fromUtf8(format));
    };
    auto r = [](const QString& numerator, const QString& denominator) {
        return QStringLiteral("ROUND(1.0 * (%1) / NULLIF(%2, 0), 3)").arg(numerator, denominator);
    };
    // Nine innings' worth of earned runs: 70 earned runs in 200 innings give 3.15. Without innings
    // the result is NULL.
    derived("ERA", "ROUND(9.0 * " + f("ER") + " / NULLIF(" + f("IP") + ", 0), 2)", "#.00");
    derived("WHIP", "ROUND(1.0 * (" + f("H") + " + " + f("BB") + ") / NULLIF(" + f("IP") + ", 0), 2)", "#.00");
    derived("BB/9", "ROUND(9.0 * " + f("BB") + " / NULLIF(" + f("IP") + ", 0), 1)", "#.0");
    derived("K/9", "ROUND(9.0 * " + f("K") + " / NULLIF(" + f("IP") + ", 0), 1)", "#.0");
    derived("H+W", f("H") + " + " + f("BB"), "#");
    derived("S+H", f("S") + " + " + f("HD"), "#");
    // A pitcher without losses gets NULL here, while W-L below still gives a number.
    derived("W/L", r(f("W"), f("L")), "#.00");
    derived("W-L", f("W") + " - " + f("L"), "#");
    derived("K/I", r(f("K"), f("IP")), "#.00");
    derived("QS%", r(f("QS"), f("GS")), "#.00");
    // The difference can be passed without parentheses because it lands inside NULLIF. With 180
    // hits, 800 batters faced and 50 walks this is 180 / 750 = 0.240.
    derived("OAVG", r(f("H"), f("BFP") + " - " + f("BB")), "#.000");
    derived("OOBP", r(f("H") + " + " + f("BB"), f("BFP")), "#.000");
    derived("K/BB", r(f("K"), f("BB")), "#.00");
    // Saves count double here and once in the next column: 30 saves, 5 holds and 4 blown saves
    // give 61 and 31. Neither key is in isCounting's list, so in season both take the short
    // suffix.
    derived("(2xS)+Holds-BS", "2 * " + f("S") + " + " + f("HD") + " - " + f("BS"), "#");
    derived("Saves+Holds-BS", f("S") + " + " + f("HD") + " - " + f("BS"), "#");
}

// Type 0 gives the hitters' list; a different value gives the pitchers'. The projected statistics
// come first, then the hidden last-year and forecaster columns, then the statistics of the three
// periods.
Columns baseballStats(int type)
{
    Columns list;
    if (type == 0) {
        hitterStats(list, projectedStats);
        for (const char* position : {"C", "1B", "2B", "SS", "3B", "OF", "LF", "CF", "RF", "DH"})
            add(list, QStringLiteral("lastYear") + position, QStringLiteral("BBPlayers.lastYear") + position, "Any1", kHidden);
    } else {
        pitcherStats(list, projectedStats);
        add(list, "lastYearP", "BBPlayers.lastYearP", "Any1", kHidden);
    }
    // In these arrays the key is also the field name in BBProjections, so an entry must be spelled
    // exactly like the schema's column.
    const char* forecaster[] = {"consistencyFactor", "secondHalfProduction", "ballParkProduction", "teamProduction",
                                "forecastRisk", "eyeArrow", "slugArrow", "kiArrow", "oobaArrow"};
    for (const char* key : forecaster)
        add(list, QString::fromUtf8(key), "BBProjections." + QString::fromUtf8(key), "Any1", kHidden, "double", "#.00");
    // The rest of the detail area's forecaster: whole numbers, split ratios and words.
    const char* forecasterWhole[] = {"consistencyFactor3Yr", "dominance",       "discipline",          "supportBallPark",
                                     "supportTeam",          "fantasyIndicator", "fantasyIndicator3Yr", "injuryFactor",
                                     "injuryFactor3Yr",      "playTime",         "playTimeRotation"};
    for (const char* key : forecasterWhole)
        add(list, QString::fromUtf8(key), "BBProjections." + QString::fromUtf8(key), "Any1", kHidden, "double", "#");
    const char* forecasterRatios[] = {"splitsNumerator", "splitsDenominator", "splitsNumerator3y", "splitsDenominator3y",
                                      "slugNumerator",   "slugDenominator",   "slugNumerator3y",   "slugDenominator3y"};
    for (const char* key : forecasterRatios)
        add(list, QString::fromUtf8(key), "BBProjections." + QString::fromUtf8(key), "Any1", kHidden, "double", "#.000");
    for (const char* key : {"dominanceArrow", "disciplineArrow", "projectionForecast", "riskForecast"})
        add(list, QString::fromUtf8(key), "BBProjections." + QString::fromUtf8(key), "Any1", kHidden);

    // In season the same statistics of each period, from its own table.
    struct Period {
        const char* view;
        const char* suffix;  // of the table and the column names
    };
    // The view name and the suffix differ, because the suffix also completes the table name: "7"
    // leads to InSeasonBatter7 for hitters and InSeasonPitcher7 for pitchers.
    for (const Period& period : {Period{"7 Day", "7"}, Period{"30 Day", "30"}, Period{"YTD", "YTD"}}) {
        const QString suffix = QString::fromUtf8(period.suffix);
        const QString table = type == 0 ? QStringLiteral("InSeasonBatter") : QStringLiteral("InSeasonPitcher");
        // The false selects the period tables' field names and the final 0 makes the delivered
        // statistics read-only. For YTD the hitters' "HR" becomes "HR YTD X A", read from
        // InSeasonBatterYTD.hr.
        const StatSource source{table + suffix, false, QString::fromUtf8(period.view),
                                u' ' + suffix + QStringLiteral(" X A"), u' ' + suffix, 0};
        if (type == 0)
            hitterStats(list, source);
        else
            pitcherStats(list, source);
    }
    return list;
}

// Holds the target table and the running column id of one sport. The same object must write all
// lists of that sport, since a second one would start again at id 1 and repeat the ids.
class Writer {
public:
    // The field names here and the values in Write are matched by position, so both lists must
    // change together.
    Writer(DemoWriter& writer, const QString& sport)
        : rows_(writer.Into(sport + QStringLiteral("GridColumns"),
                            {"colId", "colKey", "colName", "databaseName", "viewName", "editable", "saveAfterCalc",
                             "system", "visible", "defaultColWidth", "toolTip", "colFormat", "colType",
                             "positionCategoryId", "fantasySystem", "sortOrder"}))
    {
    }

    // Writes one list for one player type and fantasy system. sortOrder starts again at 1 with
    // each call, while colId_ runs on from the previous list.
    void Write(const Columns& columns, int type, const QString& system)
    {
        int sortOrder = 0;
        for (const Column& c : columns) {
            // The hidden bit is tested for zero because the table stores the opposite, visible.
            rows_.Row({colId_++, c.key, c.name, c.expression, c.view, (c.flags & kEditable) != 0,
                       (c.flags & kSaveAfterCalc) != 0, (c.flags & kSystem) != 0, (c.flags & kHidden) == 0,
                       c.width ? rt::Variant(int32_t(c.width)) : rt::Variant::null(),
                       c.toolTip.isEmpty() ? rt::Variant::null() : rt::Variant(c.toolTip),
                       c.format.isEmpty() ? rt::Variant::null() : rt::Variant(c.format),
                       c.type.isEmpty() ? rt::Variant::null() : rt::Variant(c.type), int32_t(type), system,
                       double(++sortOrder)});
        }
    }

private:
    DemoWriter::Table rows_;
    int32_t colId_ = 1;
};

// Role columns first, then the statistics, then the period columns at the end of the row.
Columns merged(const Columns& roles, const Columns& stats)
{
    // Two passes with opposite tests take over each role column exactly once and keep the order
    // within both groups.
    Columns list;
    for (const Column& c : roles)
        if (c.view != QLatin1String("7 Day") && c.view != QLatin1String("30 Day") && c.view != QLatin1String("YTD") &&
            c.view != QLatin1String("AnyInseason"))
            list.push_back(c);
    list.insert(list.end(), stats.begin(), stats.end());
    // Must name the same views as the first loop. A view added to just one of the two conditions
    // would make its columns appear twice or not at all.
    for (const Column& c : roles)
        if (c.view == QLatin1String("7 Day") || c.view == QLatin1String("30 Day") || c.view == QLatin1String("YTD") ||
            c.view == QLatin1String("AnyInseason"))
            list.push_back(c);
    return list;
}

}  // namespace

// Writes seven lists, types 0 to 6, all for the fantasy system.
void WriteFootball(DemoWriter& writer)
{
    Writer rows(writer, QStringLiteral("FB"));
    // The role columns do not depend on the player type, so one list serves every pass of the
    // loop.
    const Columns roles = roleColumns(QStringLiteral("FB"), true);
    for (int type = 0; type <= 6; ++type)
        rows.Write(merged(roles, footballStats(type)), type, QStringLiteral("fantasy"));
}

// Writes four lists, two player types for each of two systems. Both systems get the same columns;
// their rows differ only in colId and fantasySystem.
void WriteBaseball(DemoWriter& writer)
{
    Writer rows(writer, QStringLiteral("BB"));
    const Columns roles = roleColumns(QStringLiteral("BB"), false);
    for (const char* system : {"fantasy", "roto"})
        for (int type = 0; type <= 1; ++type)
            rows.Write(merged(roles, baseballStats(type)), type, QString::fromUtf8(system));
}

}  // namespace GridColumns
