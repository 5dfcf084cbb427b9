#include "data/generator/BaseballLeague.h"

#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"

#include <QDir>
#include <QHash>
#include <QStringList>

#include <vector>

namespace BaseballLeague {

namespace {

constexpr int kTeams = 12;
constexpr double kBudget = 260;

struct Slot {
    const char* position;
    double starters;
    int type;
};

// In setup order (sortKey); RB and RZ are the reserve slots.
constexpr Slot kSlots[] = {
    {"C", 2, 0},  {"1B", 1, 0}, {"2B", 1, 0}, {"SS", 1, 0}, {"3B", 1, 0}, {"MI", 1, 0}, {"CN", 1, 0},
    {"OF", 5, 0}, {"DH", 0, 0}, {"U", 1, 0},  {"P", 9, 1},  {"RP", 0, 1}, {"UP", 0, 1}, {"RB", 0, 0},
    {"RZ", 0, 0},
};

struct Category {
    const char* name;
    double points;     // points per unit in a points league
    double rotoWeight; // 1 for the categories of a standard 5x5 league
    bool rate;         // averaged, not summed
};

// Points codes and roto categories of hitters; a name appears once per player type.
const std::vector<Category> kHitting = {
    {"AB", 0, 0, false},     {"HR", 4, 1, false},     {"SB", 2, 1, false},    {"RBI", 1, 1, false},
    {"1B", 1, 0, false},     {"2B", 2, 0, false},     {"3B", 3, 0, false},    {"BB", 1, 0, false},
    {"H", 0, 0, false},      {"R", 1, 1, false},      {"SO", -0.5, 0, false}, {"TB", 0, 0, false},
    {"CS", -1, 0, false},    {"TB-HR", 0, 0, false},  {"SAC", 0, 0, false},   {"HBP", 1, 0, false},
    {"IBB", 0, 0, false},    {"ERR", -0.5, 0, false}, {"R-HR", 0, 0, false},  {"AVG", 0, 1, true},
    {"Slug", 0, 0, true},    {"SB-CS", 0, 0, false},  {"OBP", 0, 0, true},    {"OPS", 0, 0, true},
    {"RP", 0, 0, false},     {"XB", 0, 0, false},     {"DT", 0, 0, false},    {"DP", 0, 0, false},
    {"K/PA", 0, 0, true},    {"BB/PA", 0, 0, true},   {"K/AB", 0, 0, true},   {"SB+BB", 0, 0, false},
    {"EYE", 0, 0, true},     {"SB%", 0, 0, true},
};

const std::vector<Category> kPitching = {
    {"G", 0, 0, false},           {"QS", 3, 0, false},           {"GF", 0, 0, false},
    {"W", 5, 1, false},           {"L", -3, 0, false},           {"S", 5, 1, false},
    {"IP", 1, 0, false},          {"HA", -0.5, 0, false},        {"HR", -1, 0, false},
    {"BB", -0.5, 0, false},       {"K", 1, 1, false},            {"ER", -1, 0, false},
    {"NW", 0, 0, false},          {"BS", -2, 0, false},          {"HD", 2, 0, false},
    {"CG", 2, 0, false},          {"SH", 3, 0, false},           {"TotalBases", 0, 0, false},
    {"Hits/IP", 0, 0, true},      {"BB/9", 0, 0, true},          {"S+H", 0, 0, false},
    {"H+W", 0, 0, false},         {"ERA", 0, 1, true},           {"WHIP", 0, 1, true},
    {"W-L", 0, 0, false},         {"K/9", 0, 0, true},
    {"K/IP", 0, 0, true},         {"GS", 0, 0, false},           {"K/BB", 0, 0, true},
    {"K-BB", 0, 0, false},        {"W/L", 0, 0, true},           {"OAVG", 0, 0, true},
    {"OOBP", 0, 0, true},         {"OSLG", 0, 0, true},          {"HR/9", 0, 0, true},
    {"Holds+Saves", 0, 0, false}, {"Saves+Wins-BS", 0, 0, false}, {"Saves-BS", 0, 0, false},
    {"Wins+Saves", 0, 0, false},  {"2xWins-Losses", 0, 0, false}, {"Wins+QS", 0, 0, false},
    {"(2xS)+Holds-BS", 0, 0, false}, {"Saves+Holds-BS", 0, 0, false},
};

// A roto category of a lookup table: a player's season value worth the most standings points and
// the value worth none. Lower-is-better columns run from low to high, the others from high to low.
struct RotoColumn {
    const char* key;
    double best;
    double worst;
    int decimals;
};

const std::vector<RotoColumn> kBatterColumns = {
    {"HR", 45, 0, 0},       {"SB", 45, 0, 0},      {"AVG", .330, .200, 3},  {"Slug", .600, .300, 3},
    {"RBI", 120, 0, 0},     {"TB", 350, 0, 0},     {"SB-CS", 40, -5, 0},    {"BB", 100, 0, 0},
    {"H", 200, 0, 0},       {"OBP", .420, .260, 3}, {"OPS", 1.0, .550, 3},  {"R", 120, 0, 0},
    {"SO", 60, 180, 0},     {"1B", 150, 0, 0},     {"RP", 180, 0, 0},       {"XB", 90, 0, 0},
    {"AB", 650, 0, 0},      {"2B", 45, 0, 0},      {"3B", 10, 0, 0},        {"DT", 50, 0, 0},
    {"SAC", 10, 0, 0},      {"HBP", 15, 0, 0},     {"IBB", 15, 0, 0},       {"ERR", 2, 20, 0},
    {"DP", 3, 25, 0},       {"TB-HR", 280, 0, 0},  {"K/PA", .10, .30, 3},   {"BB/PA", .15, .04, 3},
    {"K/AB", .12, .35, 3},  {"SB+BB", 130, 0, 0},  {"R-HR", 90, 0, 0},      {"EYE", 1.2, 0.2, 2},
    {"SB%", .95, .50, 2},
};

const std::vector<RotoColumn> kPitcherColumns = {
    {"ERA", 2.0, 5.5, 2},          {"WHIP", 0.95, 1.6, 2},        {"Wins", 18, 0, 0},
    {"Saves", 45, 0, 0},           {"K", 250, 0, 0},              {"IP", 220, 0, 0},
    {"L", 2, 15, 0},               {"W-L", 12, -8, 0},            {"BB", 15, 90, 0},
    {"ER", 15, 110, 0},            {"HA", 40, 220, 0},            {"K/9", 11, 5, 1},
    {"K/IP", 1.25, 0.55, 2},       {"G", 75, 0, 0},               {"GS", 34, 0, 0},
    {"GF", 60, 0, 0},              {"K/BB", 5.5, 1.2, 2},         {"K-BB", 200, -10, 0},
    {"W/L", 3, 0, 2},              {"BS", 0, 10, 0},              {"HD", 35, 0, 0},
    {"CG", 5, 0, 0},               {"SH", 3, 0, 0},               {"TotalBases", 60, 350, 0},
    {"BB/9", 1.5, 5, 1},           {"OAVG", .200, .300, 3},       {"OOBP", .260, .380, 3},
    {"OSLG", .320, .520, 3},       {"HR/9", 0.5, 1.8, 2},         {"Holds+Saves", 50, 0, 0},
    {"Hits/IP", 0.7, 1.2, 2},      {"Saves+Wins-BS", 45, 0, 0},   {"Saves-BS", 40, -5, 0},
    {"Wins+Saves", 45, 0, 0},      {"2xWins-Losses", 30, -10, 0}, {"Wins+QS", 40, 0, 0},
    {"QS", 25, 0, 0},              {"(2xS)+Holds-BS", 85, 0, 0},  {"Saves+Holds-BS", 45, 0, 0},
};

// Row 0 the keys, then one break point per half standings point from 10 down to 0.
void saveRotoGrid(const QString& path, const std::vector<RotoColumn>& columns)
{
    constexpr int kBreakPoints = 21;
    grid::GridModel grid;
    grid.SetCols(int(columns.size()) + 1);
    grid.SetRows(kBreakPoints + 1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetColKey(0, QStringLiteral("POINTS"));
    grid.SetTextMatrix(0, 0, QStringLiteral("POINTS"));
    for (int row = 1; row <= kBreakPoints; ++row)
        grid.SetTextMatrix(row, 0, rt::NumberText((kBreakPoints - row) / 2.0));
    for (size_t i = 0; i < columns.size(); ++i) {
        const RotoColumn& column = columns[i];
        const int col = int(i) + 1;
        grid.SetColKey(col, QString::fromUtf8(column.key));
        grid.SetTextMatrix(0, col, QString::fromUtf8(column.key));
        for (int row = 1; row <= kBreakPoints; ++row) {
            const double share = double(row - 1) / (kBreakPoints - 1);
            grid.SetTextMatrix(row, col, rt::NumberText(rt::Round(column.best + (column.worst - column.best) * share,
                                                                  column.decimals)));
        }
    }
    grid.SaveGrid(path);
}

// The demo user's category goals: a team's season totals that win a roto league's category.
double rotoGoal(const QString& name, int type)
{
    static const QHash<QString, double> hitting = {
        {"HR", 250}, {"R", 900}, {"RBI", 870}, {"SB", 140}, {"AVG", .275}};
    static const QHash<QString, double> pitching = {
        {"W", 90}, {"Wins", 90}, {"S", 70}, {"Saves", 70}, {"K", 1200}, {"ERA", 3.70}, {"WHIP", 1.22}};
    return (type == 0 ? hitting : pitching).value(name, 0.0);
}

void writeScoring(DemoWriter& writer)
{
    DemoWriter::Table rows = writer.Into(
        QStringLiteral("BBScoringParameters"),
        {"scoringParameterId", "screenName", "parameterName", "positionCategoryId", "summaryReportTitle", "temp", "score",
         "fantasySystem", "type", "format", "formula", "goal", "goalProgress", "goalFormat"});
    int32_t id = 1;
    for (const char* system : {"fantasy", "roto"}) {
        const bool roto = QLatin1String(system) == QLatin1String("roto");
        for (int type = 0; type <= 1; ++type) {
            for (const Category& c : type == 0 ? kHitting : kPitching) {
                const QString name = QString::fromUtf8(c.name);
                rows.Row({id++, type == 0 ? "Hitting" : "Pitching", name, int32_t(type), name, 0.0,
                          roto ? c.rotoWeight : c.points, system, "numeric", c.rate ? "#.000" : "#",
                          c.rate ? QStringLiteral("AVG(%1)").arg(name) : QStringLiteral("SUM(%1)").arg(name),
                          roto ? rotoGoal(name, type) : 0.0, 0.0,
                          c.rate ? "#.000" : "#"});
            }
        }
    }
}

void writeTemplates(DemoWriter& writer)
{
    DemoWriter::Table rows =
        writer.Into(QStringLiteral("LeagueTemplates"), {"id", "parameterName", "playerType", "Yahoo 5x5", "Points Generic"});
    int32_t id = 1;
    auto add = [&](const QString& key, double type, const QString& roto, const QString& points) {
        rows.Row({id++, key, type, roto, points});
    };
    add("leagues", 0, "AL/NL", "AL/NL");
    add("fantasySystem", 0, "0", "1");
    add("advanced", 0, "0", "0");
    add("budget", 0, "260", "260");
    add("auction", 0, "1", "1");
    add("numberTeams", 0, "12", "12");
    for (const Slot& slot : kSlots) {
        const QString starters = QString::number(slot.starters);
        add(QString::fromUtf8(slot.position), slot.type, starters, starters);
    }
    for (int type = 0; type <= 1; ++type) {
        for (const Category& c : type == 0 ? kHitting : kPitching) {
            const QString name = QString::fromUtf8(c.name);
            add((type == 0 ? "b-" : "p-") + name, type, QString::number(c.rotoWeight), QString::number(c.points));
        }
    }
}

}  // namespace

CommonTables::LeagueShape Shape()
{
    int rounds = 0;
    for (const Slot& slot : kSlots)
        rounds += int(slot.starters);
    return {kTeams, rounds, kBudget};
}

void WriteReference(DemoWriter& writer)
{
    DemoWriter::Table groups = writer.Into(QStringLiteral("BBVamGroup"), {"vamGroup", "factor"});
    for (const Slot& slot : kSlots)
        groups.Row({slot.position, 1.0});
    writer.Into(QStringLiteral("BBExtraLeagueParameters"), {"alNlBatterExtraWeight", "alNlPitcherExtraWeight"})
        .Row({1.25, 1.25});
}

void WriteRotoGrids(const QString& folder)
{
    saveRotoGrid(QDir(folder).filePath(QStringLiteral("batters.fg")), kBatterColumns);
    saveRotoGrid(QDir(folder).filePath(QStringLiteral("pitchers.fg")), kPitcherColumns);
}

void WriteLeague(DemoWriter& writer)
{
    writer
        .Into(QStringLiteral("BBLeagueParameters"),
              {"rankDisplayOption", "serpentineOrder", "serpentineDirection", "draftOption", "draftType",
               "draftPosition", "autoInflation", "inflation", "eavOption", "cheatsheetDisplayOption",
               "dollarsAllowed", "minBidValue", "teamCount", "fantasySystem", "leagueType", "useFP", "rotoAdvanced",
               "positionEligibility", "hittingSplit", "pitchingSplit", "pitcherFactor", "batterFactor", "adpType"})
        .Row({"Expected Auction Value", int32_t(1), int32_t(1), "", "Auction", int32_t(1), int32_t(1), 0.0,
              int32_t(2), "Expected Auction Value", kBudget, 1.0, int32_t(kTeams), "roto", "AL/NL", false, false,
              20.0, 0.67, 0.33, 1.0, 1.0, "Blended"});

    DemoWriter::Table positions = writer.Into(
        QStringLiteral("BBPositionParameters"),
        {"positionParameterId", "positionName", "maxAllowed", "maxAllowedCap", "vamGroup", "positionType", "sortKey",
         "screenLabel"});
    int32_t id = 1;
    for (const Slot& slot : kSlots) {
        positions.Row({id, slot.position, slot.starters, 12.0, slot.position, int32_t(slot.type), double(id),
                       slot.position});
        ++id;
    }
    writeScoring(writer);
    writeTemplates(writer);
}

}  // namespace BaseballLeague
