#include "data/generator/GridColumns.h"

#include <QStringList>

#include <vector>

namespace GridColumns {

namespace {

enum Flags : unsigned {
    kEditable = 1,
    kSaveAfterCalc = 2,
    kSystem = 4,
    kHidden = 8,
};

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

void add(Columns& list, const QString& key, const QString& expression, const QString& view, unsigned flags = 0,
         const QString& type = {}, const QString& format = {}, int width = 0)
{
    list.push_back({key, key, expression, view, flags, type, format, width, {}});
}

// The columns every player table has: the ids every pass must yield, the role columns the
// program finds by name, the user's flags and the calculated values kept in InSeasonCalcs.
Columns roleColumns(const QString& s, bool football)
{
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
        add(list, "CDM", "NULL", "Any1", kHidden);
    }
    add(list, "Birthday", players + "birthday", "Any1", kHidden);
    add(list, "Age", "NULL", "Any1", kSaveAfterCalc, {}, "#", 450);
    add(list, "UserOverrides", "''", "Any1", kSystem | kHidden);
    add(list, "List", "''", "Any1", kSystem | kHidden);
    add(list, "rostered", "''", "Any1", kSystem | kHidden);
    for (const char* flag : {"wishList", "avoid", "higherThanConsensus", "lessThanConsensus"})
        add(list, QString::fromUtf8(flag), "'0'", "Any1", kEditable | kHidden, "checkbox");
    add(list, "rookie", players + "rookie", "Any1", kEditable | kHidden, "checkbox");
    add(list, "injuryRisk", players + "injuryRisk", "Any1", kEditable | kHidden, "checkbox");
    add(list, "Notes", players + "notes", "Any1", kHidden);
    add(list, "My Notes", "''", "Any1", kEditable | kHidden);

    // Every computed column has a number format, hidden ones too: the format is what makes a
    // player table sort a column as numbers.
    const QString calcs = QStringLiteral("InSeasonCalcs.");
    add(list, "$", calcs + "dollar", "Preseason", kSaveAfterCalc, "double", "#.0");
    add(list, "eff$", "NULL", "Preseason", kSystem | kHidden, "double", "#.0");
    add(list, "FP", calcs + "FP", "Preseason", kSaveAfterCalc, "double", "#.0");
    add(list, "effFP", "NULL", "Preseason", kSystem | kHidden, "double", "#.0");
    add(list, "TPX", "NULL", "Preseason", kHidden, "double", "#.0");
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
    add(list, "Recommendation", "InSeasonRecs.recommendation", "AnyInseason");
    return list;
}

// A projected statistic of the projections table.
void stat(Columns& list, const QString& s, const QString& key, const QString& column, const QString& format = "#")
{
    add(list, key, s + QStringLiteral("Projections.") + column, "Preseason", kEditable, "double", format);
}

// A statistic computed from others; the calculation overwrites it, so it is not editable.
void derived(Columns& list, const QString& key, const QString& expression, const QString& format)
{
    add(list, key, expression, "Preseason", 0, "double", format);
}

Columns footballStats(int type)
{
    const QString s = QStringLiteral("FB");
    Columns list;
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
    case 1:
    case 2:
    case 3:
        stat(list, s, "Rush", "rushYd");
        stat(list, s, "Rush Att", "rushAtt");
        derived(list, "YPRU", "ROUND(1.0 * FBProjections.rushYd / NULLIF(FBProjections.rushAtt, 0), 1)", "#.0");
        stat(list, s, "Rush TD", "rushTd");
        stat(list, s, "Target", "targets");
        stat(list, s, "Rec", "recYd");
        stat(list, s, "Rec Comp", "receptions");
        derived(list, "YPRE", "ROUND(1.0 * FBProjections.recYd / NULLIF(FBProjections.receptions, 0), 1)", "#.0");
        stat(list, s, "Rec TD", "recTd");
        stat(list, s, "TDs", "totalTd");
        stat(list, s, "Red Zone", "redZone");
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
        add(list, "FG", "FBProjections.fg17to29 + FBProjections.fg30to39 + FBProjections.fg40to49 + FBProjections.fg50plus",
            "Preseason", kSaveAfterCalc, "double", "#");
        stat(list, s, "PAT", "pat");
        stat(list, s, "M PAT", "patMissed");
        break;
    case 5:
        stat(list, s, "D TDs", "defTd");
        stat(list, s, "Int", "defInt");
        stat(list, s, "Sacks", "defSacks");
        stat(list, s, "Fumb", "defFumRec");
        stat(list, s, "Safety", "safeties");
        stat(list, s, "S/T TDs", "stTd");
        stat(list, s, "D Pts", "ptsAllowed");
        stat(list, s, "D Yrds", "ydsAllowed");
        derived(list, "Points/G", "ROUND(FBProjections.ptsAllowed / 16.0, 1)", "#.0");
        derived(list, "Yards/G", "ROUND(FBProjections.ydsAllowed / 16.0, 1)", "#.0");
        break;
    default:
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
    stat(list, s, "QS", "qualityStarts");
    stat(list, s, "Sch", "schedule", "#.0");
    return list;
}

Columns baseballStats(int type)
{
    const QString s = QStringLiteral("BB");
    Columns list;
    // Ratios and sums that the row calculation writes; the expressions show them before it runs.
    auto r = [](const QString& numerator, const QString& denominator) {
        return QStringLiteral("ROUND(1.0 * (%1) / NULLIF(%2, 0), 3)").arg(numerator, denominator);
    };
    if (type == 0) {
        const char* inputs[][2] = {{"G", "g"},   {"AB", "ab"},   {"H", "h"},     {"2B", "doubles"}, {"3B", "triples"},
                                   {"HR", "hr"}, {"R", "r"},     {"RBI", "rbi"}, {"BB", "bb"},      {"SO", "so"},
                                   {"SB", "sb"}, {"CS", "cs"},   {"SAC", "sac"}, {"HBP", "hbp"},    {"IBB", "ibb"},
                                   {"ERR", "err"}, {"DP", "dp"}};
        for (const auto& input : inputs)
            stat(list, s, input[0], input[1]);
        const QString p = QStringLiteral("BBProjections.");
        const QString tb = QStringLiteral("(%1h + %1doubles + 2 * %1triples + 3 * %1hr)").arg(p);
        const QString pa = QStringLiteral("(%1ab + %1bb + %1hbp + %1sac)").arg(p);
        derived(list, "TB", tb, "#");
        derived(list, "AVG", r(p + "h", p + "ab"), "#.000");
        derived(list, "K/AB", r(p + "so", p + "ab"), "#.000");
        derived(list, "Slug", r(tb, p + "ab"), "#.000");
        derived(list, "R-HR", p + "r - " + p + "hr", "#");
        derived(list, "SB-CS", p + "sb - " + p + "cs", "#");
        derived(list, "1B", p + "h - " + p + "doubles - " + p + "triples - " + p + "hr", "#");
        derived(list, "XB", p + "doubles + " + p + "triples + " + p + "hr", "#");
        derived(list, "DT", p + "doubles + " + p + "triples", "#");
        derived(list, "RP", p + "r + " + p + "rbi - " + p + "hr", "#");
        derived(list, "OBP", r(p + "h + " + p + "bb + " + p + "hbp", pa), "#.000");
        derived(list, "OPS", r(p + "h + " + p + "bb + " + p + "hbp", pa) + " + " + r(tb, p + "ab"), "#.000");
        derived(list, "TB-HR", tb + " - " + p + "hr", "#");
        derived(list, "EYE", r(p + "bb", p + "so"), "#.00");
        derived(list, "PA", pa, "#");
        derived(list, "K/PA", r(p + "so", pa), "#.000");
        derived(list, "BB/PA", r(p + "bb", pa), "#.000");
        for (const char* position : {"C", "1B", "2B", "SS", "3B", "OF", "LF", "CF", "RF", "DH"})
            add(list, QStringLiteral("lastYear") + position, QStringLiteral("BBPlayers.lastYear") + position, "Any1", kHidden);
    } else {
        const char* inputs[][2] = {{"G", "pG"},   {"GS", "pGS"}, {"QS", "pQS"}, {"GF", "pGF"}, {"W", "pW"},
                                   {"L", "pL"},   {"S", "pS"},   {"BS", "pBS"}, {"HD", "pHD"}, {"CG", "pCG"},
                                   {"SH", "pSH"}, {"IP", "pIP"}, {"H", "pH"},   {"HR", "pHR"}, {"BB", "pBB"},
                                   {"K", "pK"},   {"ER", "pER"}, {"BFP", "pBFP"}, {"TB", "pTB"}};
        for (const auto& input : inputs)
            stat(list, s, input[0], input[1]);
        const QString p = QStringLiteral("BBProjections.");
        derived(list, "ERA", "ROUND(9.0 * " + p + "pER / NULLIF(" + p + "pIP, 0), 2)", "#.00");
        derived(list, "WHIP", "ROUND(1.0 * (" + p + "pH + " + p + "pBB) / NULLIF(" + p + "pIP, 0), 2)", "#.00");
        derived(list, "BB/9", "ROUND(9.0 * " + p + "pBB / NULLIF(" + p + "pIP, 0), 1)", "#.0");
        derived(list, "K/9", "ROUND(9.0 * " + p + "pK / NULLIF(" + p + "pIP, 0), 1)", "#.0");
        derived(list, "H+W", p + "pH + " + p + "pBB", "#");
        derived(list, "S+H", p + "pS + " + p + "pHD", "#");
        derived(list, "W/L", r(p + "pW", p + "pL"), "#.00");
        derived(list, "W-L", p + "pW - " + p + "pL", "#");
        derived(list, "K/I", r(p + "pK", p + "pIP"), "#.00");
        derived(list, "QS%", r(p + "pQS", p + "pGS"), "#.00");
        derived(list, "OAVG", r(p + "pH", p + "pBFP - " + p + "pBB"), "#.000");
        derived(list, "OOBP", r(p + "pH + " + p + "pBB", p + "pBFP"), "#.000");
        derived(list, "K/BB", r(p + "pK", p + "pBB"), "#.00");
        derived(list, "(2xS)+Holds-BS", "2 * " + p + "pS + " + p + "pHD - " + p + "pBS", "#");
        derived(list, "Saves+Holds-BS", p + "pS + " + p + "pHD - " + p + "pBS", "#");
        add(list, "lastYearP", "BBPlayers.lastYearP", "Any1", kHidden);
    }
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

    // In-season period statistics: counting columns " 7 X A", rates " 7".
    struct Period {
        const char* view;
        const char* table;
        const char* suffix;
    };
    const Period hitters[] = {{"7 Day", "InSeasonBatter7", "7"}, {"30 Day", "InSeasonBatter30", "30"},
                              {"YTD", "InSeasonBatterYTD", "YTD"}};
    const Period pitchers[] = {{"7 Day", "InSeasonPitcher7", "7"}, {"30 Day", "InSeasonPitcher30", "30"},
                               {"YTD", "InSeasonPitcherYTD", "YTD"}};
    for (const Period& period : type == 0 ? hitters : pitchers) {
        const QString t = QString::fromUtf8(period.table) + u'.';
        const QString suffix = QString::fromUtf8(period.suffix);
        const QString view = QString::fromUtf8(period.view);
        const char* const* counting = nullptr;
        const char* hitterCounts[] = {"AB", "H", "HR", "R", "RBI", "SB", "BB", "SO", nullptr};
        const char* pitcherCounts[] = {"IP", "W", "S", "K", "ER", "H", "BB", nullptr};
        counting = type == 0 ? hitterCounts : pitcherCounts;
        for (; *counting; ++counting)
            add(list, QString::fromUtf8(*counting) + u' ' + suffix + " X A", t + QString::fromUtf8(*counting).toLower(),
                view, 0, "double", "#");
        if (type == 0) {
            add(list, "AVG " + suffix, r(t + "h", t + "ab"), view, 0, "double", "#.000");
        } else {
            add(list, "ERA " + suffix, "ROUND(9.0 * " + t + "er / NULLIF(" + t + "ip, 0), 2)", view, 0, "double", "#.00");
            add(list, "WHIP " + suffix, "ROUND(1.0 * (" + t + "h + " + t + "bb) / NULLIF(" + t + "ip, 0), 2)", view, 0,
                "double", "#.00");
        }
    }
    return list;
}

class Writer {
public:
    Writer(DemoWriter& writer, const QString& sport)
        : rows_(writer.Into(sport + QStringLiteral("GridColumns"),
                            {"colId", "colKey", "colName", "databaseName", "viewName", "editable", "saveAfterCalc",
                             "system", "visible", "defaultColWidth", "toolTip", "colFormat", "colType",
                             "positionCategoryId", "fantasySystem", "sortOrder"}))
    {
    }

    void Write(const Columns& columns, int type, const QString& system)
    {
        int sortOrder = 0;
        for (const Column& c : columns) {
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
    Columns list;
    for (const Column& c : roles)
        if (c.view != QLatin1String("7 Day") && c.view != QLatin1String("30 Day") && c.view != QLatin1String("YTD") &&
            c.view != QLatin1String("AnyInseason"))
            list.push_back(c);
    list.insert(list.end(), stats.begin(), stats.end());
    for (const Column& c : roles)
        if (c.view == QLatin1String("7 Day") || c.view == QLatin1String("30 Day") || c.view == QLatin1String("YTD") ||
            c.view == QLatin1String("AnyInseason"))
            list.push_back(c);
    return list;
}

}  // namespace

void WriteFootball(DemoWriter& writer)
{
    Writer rows(writer, QStringLiteral("FB"));
    const Columns roles = roleColumns(QStringLiteral("FB"), true);
    for (int type = 0; type <= 6; ++type)
        rows.Write(merged(roles, footballStats(type)), type, QStringLiteral("fantasy"));
}

void WriteBaseball(DemoWriter& writer)
{
    Writer rows(writer, QStringLiteral("BB"));
    const Columns roles = roleColumns(QStringLiteral("BB"), false);
    for (const char* system : {"fantasy", "roto"})
        for (int type = 0; type <= 1; ++type)
            rows.Write(merged(roles, baseballStats(type)), type, QString::fromUtf8(system));
}

}  // namespace GridColumns
