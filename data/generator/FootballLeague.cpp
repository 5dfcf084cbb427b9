/*
 * Builds the default fantasy league from constant tables and from two lists, boxes() for plain
 * scoring values and rules() for ranged scoring. The writers turn these into database rows:
 * WriteReference stores lookup tables, and WriteLeague stores the league row, then positions,
 * scoring, rules and templates. WriteTemplateGrids saves range grids as files, and the template
 * rows refer to them by name, so a template resolves only if both have run with the same naming.
 * No state is kept between calls; both lists are rebuilt on each use, so the outputs agree as long
 * as they keep drawing on them.
 */
#include "data/generator/FootballLeague.h"

#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"

#include <QDir>
#include <QStringList>

#include <vector>

namespace FootballLeague {

namespace {

// Goes into the league row, the scoring boxes, the ranged rules and the statistic mapping alike,
// so those tables share one system key.
constexpr const char* kSystem = "fantasy";
// Also the first template's "numberTeams" text in writeTemplates, which is a separate literal: a
// change here has to be repeated there.
constexpr int kTeams = 12;
constexpr double kBudget = 200;

// One roster slot. The order of kSlots yields the ids and sort keys in writePositions and is also
// the column order of the roster texts in writeTemplates, so a slot inserted here needs a value at
// the same place in all four rosters.
struct Slot {
    const char* position;
    // Written as the slot's maxAllowed and summed by Shape() into the draft rounds, which is why
    // the reserves count here as well.
    double starters;
    // Slots may share a group: DB, DL and LB all carry "IDP", and WriteReference stores that group
    // once.
    const char* vamGroup;
    // Becomes positionType in the position table and playerType in the template rows.
    int type;
    const char* label;
};

// In setup order (sortKey).
constexpr Slot kSlots[] = {
    {"QB", 1, "QB", 0, "QB"},     {"RB", 2, "RB", 1, "RB"},        {"WR", 3, "WR", 2, "WR"},
    {"TE", 1, "TE", 3, "TE"},     {"K", 1, "K", 4, "K"},           {"D", 1, "D", 5, "Team D"},
    {"RF", 6, "RF", 0, "Reserves"}, {"DB", 0, "IDP", 6, "DB"},     {"DL", 0, "IDP", 6, "DL"},
    {"LB", 0, "IDP", 6, "LB"},    {"UF", 1, "UF", 1, "Flex"},      {"UF2", 0, "UF2", 2, "Flex"},
    {"UF3", 0, "UF3", 3, "Flex"},
};

// One scoring or auction value with the keys that bind it to its setup field. The const char*
// members must point at string literals, since the list returned by boxes() outlives the local
// arrays it is built from; names put together at run time go into the QString members.
struct Box {
    const char* screen;          // tab of the setup window
    QString field;               // screenFieldName
    // Not unique by itself: "U-3" appears once each for QB, RB, WR and TE, and the category tells
    // them apart.
    QString code;                // parameterName
    QString category;            // positionCategoryId
    double score;
    // Null for the auction boxes, which writeScoring stores as a database null.
    const char* title;           // summaryReportTitle: a player-table column key
};

// A yardage band shared by the passing, rushing and receiving bonuses. The caller adds the prefix
// and suffix: the first band gives field "bonus1to9" with code "P-10" for passing, and
// "bonus1to9RushingQB" with code "U-10" for a rushing quarterback.
struct Band {
    const char* field;  // the band's part of the field name
    int code;           // the band's parameter number
    const char* title;
};

constexpr Band kBands[] = {
    {"1to9", 10, "1-10"},   {"10to19", 11, "10-20"}, {"20to29", 12, "20-30"},
    {"30to39", 13, "30-40"}, {"40to49", 14, "40-50"}, {"50", 15, "50+"},
};

// Every bound box of the setup window's scoring tabs and auction page: 132 rows.
std::vector<Box> boxes()
{
    // The order of this list fixes the ids given in writeScoring and the row order in
    // writeTemplates. The field name is also the template row's key, so it has to stay distinct
    // across all tabs.
    std::vector<Box> list;
    auto add = [&list](const char* screen, const QString& field, const QString& code, const QString& category,
                       double score, const char* title) { list.push_back({screen, field, code, category, score, title}); };

    add("Passing", "pointsPerPassingTD", "P-4", "QB", 4, "Pass TD");
    add("Passing", "pointsPerInterception", "P-3", "QB", -2, "QB Int");
    add("Passing", "bonus300", "P-7", "QB", 0, "300 yrd");
    for (const Band& band : kBands)
        add("Passing", QStringLiteral("bonus%1").arg(band.field), QStringLiteral("P-%1").arg(band.code), "QB", 0, band.title);
    add("Passing", "2PointConversionsPassing", "P-23", "QB", 2, "2Pts");

    // The running back's rushing fields carry no position suffix.
    for (const char* position : {"QB", "RB", "WR", "TE"}) {
        const QString p = QString::fromUtf8(position);
        const QString suffix = p == QLatin1String("RB") ? QString() : p;
        add("Rushing", "pointsPerRushingTDfor" + p, "U-3", p, 6, "Rush TD");
        add("Rushing", "bonus100Rushing" + suffix, "U-5", p, 0, "100 yrd");
        for (const Band& band : kBands)
            add("Rushing", QStringLiteral("bonus%1Rushing").arg(band.field) + suffix, QStringLiteral("U-%1").arg(band.code),
                p, 0, band.title);
        add("Rushing", "2PointConversionsRushing" + suffix, "U-23", p, 2, "2Pts");
    }
    // Unlike rushing, the running back keeps his suffix here, and quarterbacks have no receiving
    // boxes. With six bands and three further fields, each position adds nine rows.
    for (const char* position : {"RB", "WR", "TE"}) {
        const QString p = QString::fromUtf8(position);
        add("Receiving", "pointsPerReceivingTDfor" + p, "R-3", p, 6, "Rec TD");
        add("Receiving", "bonus100Receivingfor" + p, "R-5", p, 0, "100 yrd");
        for (const Band& band : kBands)
            add("Receiving", QStringLiteral("bonus%1Receivingfor").arg(band.field) + p,
                QStringLiteral("R-%1").arg(band.code), p, 0, band.title);
        add("Receiving", "2PointConversionsReceivingfor" + p, "R-23", p, 2, "2Pts");
    }

    add("Kicking", "xpMade", "K-2", "K", 1, "PAT");
    add("Kicking", "xpMissed", "K-3", "K", -1, "M PAT");
    add("Kicking", "fieldGoals1to29", "K-10", "K", 3, "FG17-29");
    add("Kicking", "fieldGoals30to39", "K-13", "K", 3, "FG30-39");
    add("Kicking", "fieldGoals40to49", "K-14", "K", 4, "FG40-49");
    add("Kicking", "fieldGoals50", "K-15", "K", 5, "FG50+");
    add("Kicking", "fgMissed", "K-1", "K", -1, "FG-ATT");

    // These field names have no suffix. Some of the same words return for individual defenders
    // below, where the appended position keeps them apart: "sacks" here, "sacksDL" there.
    add("TeamDefense", "defensiveTDs", "T-1", "Team", 6, "D TDs");
    add("TeamDefense", "interceptions", "T-2", "Team", 2, "Int");
    add("TeamDefense", "sacks", "T-3", "Team", 1, "Sacks");
    add("TeamDefense", "fumblesRecovered", "T-4", "Team", 2, "Fumb");
    add("TeamDefense", "safeties", "T-5", "Team", 2, "Safety");
    add("TeamDefense", "specialTeamsTDs", "T-8", "Team", 6, "S/T TDs");

    struct Idp {
        const char* field;
        const char* code;
        double score;
        const char* title;
    };
    const Idp idp[] = {
        {"tackles", "I-1", 1, "Tackle"},          {"assists", "I-2", 0.5, "Assist"},
        {"sacks", "I-3", 2, "Sacks"},             {"fumblesRecovered", "I-4", 2, "Fum Rec"},
        {"safeties", "I-5", 2, "Safety"},         {"passesDefended", "I-6", 1, "Pass Def"},
        {"touchdownsScored", "I-7", 6, "All TD"}, {"forcedFumbles", "I-8", 2, "F Fumb"},
        {"interceptions", "I-9", 3, "Int"},       {"tfl", "I-10", 1, "TFL"},
    };
    // Ten statistics for three positions give 30 rows with equal scores across the positions; code
    // "I-1" therefore occurs three times, with category DL, DB and LB.
    for (const char* position : {"DL", "DB", "LB"})
        for (const Idp& row : idp)
            add("IndividualDefense", QString::fromUtf8(row.field) + QString::fromUtf8(position), row.code, position,
                row.score, row.title);

    add("SpecialTeams", "pointsPerPuntReturnTD", "S-1", "Individual", 6, "PR TDs");
    add("SpecialTeams", "pointsPerKickoffReturnTD", "S-2", "Individual", 6, "KR TDs");

    // Budget split in percent (adding up to 100) and the maximum value of one player as a share.
    struct Money {
        const char* group;
        const char* category;
        double split;
        double ratio;
    };
    const Money money[] = {
        {"qb", "QB", 18, 0.25}, {"rb", "RB", 35, 0.35}, {"wr", "WR", 32, 0.30}, {"te", "TE", 10, 0.15},
        {"k", "K", 2, 0.03},    {"d", "D", 3, 0.05},    {"idp", "IDP", 0, 0.05},
    };
    // All seven splits go in before the seven ratios, and in the order of the money table.
    // writeTemplates counts the auction boxes to pick its own IDP splits, so reordering either
    // loop or the table would assign them to the wrong groups. The field name doubles as the
    // parameter code, and no title is given.
    for (const Money& m : money)
        add("Auction", QString::fromUtf8(m.group) + "Alloc", QString::fromUtf8(m.group) + "Alloc", m.category, m.split, nullptr);
    for (const Money& m : money)
        add("Auction", QString::fromUtf8(m.group) + "Ratio", QString::fromUtf8(m.group) + "Ratio", m.category, m.ratio, nullptr);
    return list;
}

// Scoring for a statistic whose value lies between from and to: basePoints, plus thereAfter points
// for every unit. A unit of 0 means that there is no per-unit part.
struct Range {
    double from;
    double to;
    double basePoints;
    double unit;
    double thereAfter;
};

// One statistic within a rule group, with one or more ranges. The statistic text is a key repeated
// in the rule, mapping and sort-order tables, and saveRangeGrid compares it to find receptions, so
// its spelling has to match everywhere.
struct Rule {
    QString group;
    QString statistic;
    std::vector<Range> ranges;
    QString title;  // the player-table column the rule scores
};

// The default ranged rules: one range from 0 to 9999 per statistic, bands per game for a defence.
// The combination of rushing and receiving yards has a no-break space before "&".
std::vector<Rule> rules()
{
    // A statistic that scores nothing still gets a full range of zeros, so it has a row in the
    // rule table and, if its group has a grid, a line there to edit.
    const std::vector<Range> none{{0, 9999, 0, 0, 0}};
    // Takes the unit first and the points second: per(25, 1) is one point for every 25 yards,
    // per(1, -2) takes two points off for each fumble.
    auto per = [](double unit, double points) { return std::vector<Range>{{0, 9999, 0, unit, points}}; };
    std::vector<Rule> list{
        {"Passing_QB", "Passing Yards", per(25, 1), "Pass YD"},
        {"Passing_QB", "Pass Completions", none, "Comp"},
        {"Passing_QB", "Pass Attempts", none, "Att"},
        {"Passing_QB", "Pass Incompletions", none, "Att"},
        {"Passing_QB", "Fumbles", per(1, -2), "Fumb"},
        {"Rushing_QB", "Rushing Yards", per(10, 1), "Rush"},
    };
    for (const char* position : {"RB", "WR", "TE"}) {
        const QString rushing = QStringLiteral("Rushing_") + QString::fromUtf8(position);
        const QString receiving = QStringLiteral("Receiving_") + QString::fromUtf8(position);
        list.push_back({rushing, "Rushing Yards", per(10, 1), "Rush"});
        list.push_back({rushing, "Rush Attempts", none, "Rush Att"});
        list.push_back({rushing, "Fumbles", per(1, -2), "Fumb"});
        list.push_back({receiving, "Receiving Yards", per(10, 1), "Rec"});
        list.push_back({receiving, "Receptions", none, "Rec Comp"});
    }
    list.push_back({"SpecialTeams", "Punt Return Attempts", none, "PR ATT"});
    list.push_back({"SpecialTeams", "Punt Return Yards", per(10, 1), "PR Yards"});
    list.push_back({"SpecialTeams", "Kickoff Return Attempts", none, "KR ATT"});
    list.push_back({"SpecialTeams", "Kickoff Return Yards", per(25, 1), "KR Yards"});
    list.push_back({"Combinations", "Passing & Rushing Yards", none, "Pass YD"});
    list.push_back({"Combinations", QStringLiteral("Rushing") + QChar(0x00A0) + QStringLiteral("& Receiving Yards"), none, "Rec"});
    // The bands meet without gaps for whole numbers, and the last one is open up to 9999. A
    // defence allowing 17 points falls into 14 to 20 and gets 1 point; one allowing 35 gets -4.
    list.push_back({"TeamDefense", "Points Allowed",
                    {{0, 0, 10, 0, 0}, {1, 6, 7, 0, 0}, {7, 13, 4, 0, 0}, {14, 20, 1, 0, 0},
                     {21, 27, 0, 0, 0}, {28, 34, -1, 0, 0}, {35, 9999, -4, 0, 0}},
                    "D Pts"});
    list.push_back({"TeamDefense", "Yards Allowed",
                    {{0, 199, 5, 0, 0}, {200, 299, 3, 0, 0}, {300, 399, 0, 0, 0}, {400, 9999, -3, 0, 0}},
                    "D Yrds"});
    return list;
}

// The rule groups whose grids a template names.
constexpr const char* kTemplateGroups[] = {"Passing_QB",   "Rushing_QB",   "Rushing_RB",   "Rushing_WR", "Rushing_TE",
                                           "Receiving_RB", "Receiving_WR", "Receiving_TE", "TeamDefense"};

// The single place where grid file names are made, used both for saving the files and for the
// names stored in the templates. The group is lowercased: "Receiving_WR" with ppr gives
// "fbadv-ppr-receiving_wr.fg".
QString templateGridName(const QString& group, bool ppr)
{
    return QStringLiteral("fbadv-%1-%2.fg").arg(ppr ? QStringLiteral("ppr") : QStringLiteral("standard"), group.toLower());
}

// The range grid of one rule group as setup shows it: a heading row, then one row per range.
void saveRangeGrid(const QString& path, const QString& group, bool ppr)
{
    // Starts with the heading row alone and grows by a row per matching range, so "TeamDefense"
    // with its seven and four ranges ends at twelve rows. A group without rules would leave just
    // the headings.
    grid::GridModel grid;
    grid.SetCols(7);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    const char* headings[] = {"Category", "From", "To", "Points", "Then for every", "Unit", "Points thereafter"};
    const int widths[] = {1440, 630, 690, 960, 1200, 510, 1440};
    for (int col = 0; col < 7; ++col) {
        grid.SetTextMatrix(0, col, QString::fromUtf8(headings[col]));
        grid.SetColWidth(col, widths[col]);
    }
    // The per-unit column is a Boolean one, so its cells are filled with the texts "True" and
    // "False" below.
    grid.SetColDataType(4, grid::DataType::Boolean);
    for (const Rule& rule : rules()) {
        if (rule.group != group)
            continue;
        // Taken by value because the PPR case replaces the range; the rule itself is const. Groups
        // without "Receptions" come out the same in both variants.
        for (Range range : rule.ranges) {
            // The PPR templates score a point per reception.
            if (ppr && rule.statistic == QLatin1String("Receptions"))
                range = {0, 9999, 0, 1, 1};
            // A zero unit leaves the last two cells blank rather than showing 0. Passing yards
            // read 0, 9999, 0, True, 25, 1, while a defence band such as 7 to 13 reads 7, 13, 4,
            // False and two empty cells.
            const bool perUnit = range.unit != 0;
            const int row = grid.Rows();
            grid.SetRows(row + 1);
            grid.SetTextMatrix(row, 0, rule.statistic);
            grid.SetTextMatrix(row, 1, rt::NumberText(range.from));
            grid.SetTextMatrix(row, 2, rt::NumberText(range.to));
            grid.SetTextMatrix(row, 3, rt::NumberText(range.basePoints));
            grid.SetTextMatrix(row, 4, perUnit ? QStringLiteral("True") : QStringLiteral("False"));
            grid.SetTextMatrix(row, 5, perUnit ? rt::NumberText(range.unit) : QString());
            grid.SetTextMatrix(row, 6, perUnit ? rt::NumberText(range.thereAfter) : QString());
        }
    }
    grid.SaveGrid(path);
}

// One row per slot, with the running number serving as both id and sortKey: QB gets 1 and UF3 gets
// 13. Slots with no starters are written too, with maxAllowed 0.
void writePositions(DemoWriter& writer)
{
    DemoWriter::Table rows = writer.Into(
        QStringLiteral("FBPositionParameters"),
        {"positionParameterId", "positionName", "maxAllowed", "maxAllowedCap", "vamGroup", "positionType", "sortKey",
         "screenLabel"});
    int32_t id = 1;
    for (const Slot& slot : kSlots) {
        rows.Row({id, slot.position, slot.starters, 12.0, slot.vamGroup, int32_t(slot.type), double(id), slot.label});
        ++id;
    }
}

// One row per box in list order, with ids from 1. The values are positional, so they must follow
// the column list exactly.
void writeScoring(DemoWriter& writer)
{
    DemoWriter::Table rows = writer.Into(
        QStringLiteral("FBScoringParameters"),
        {"scoringParameterId", "screenName", "parameterName", "positionCategoryId", "screenFieldName",
         "summaryReportTitle", "temp", "score", "fantasySystem", "type", "format", "goal", "goalProgress", "goalFormat"});
    int32_t id = 1;
    for (const Box& box : boxes())
        rows.Row({id++, box.screen, box.code, box.category, box.field,
                  box.title ? rt::Variant(box.title) : rt::Variant::null(), 0.0, box.score, kSystem, "numeric", "#",
                  0.0, 0.0, "0"});
}

// One row per range, not per rule: "Points Allowed" takes seven rows that share group and
// statistic and differ in their bounds and points.
void writeRules(DemoWriter& writer)
{
    DemoWriter::Table rows = writer.Into(
        QStringLiteral("FBAdvScoringParameters"),
        {"advScoringParameterId", "fantasySystem", "position", "parameterName", "fromValue", "toValue", "basePoints",
         "additionalUnit", "pointThereAfter"});
    int32_t id = 1;
    for (const Rule& rule : rules())
        for (const Range& range : rule.ranges)
            rows.Row({id++, kSystem, rule.group, rule.statistic, range.from, range.to, range.basePoints, range.unit,
                      range.thereAfter});
}

// Four templates; the default league is the first. Values are text, as setup reads them.
void writeTemplates(DemoWriter& writer)
{
    const QStringList templates{"Fantasy Points Generic", "Yahoo Standard", "ESPN Standard", "PPR Standard"};
    QStringList columns{"id", "parameterName", "playerType", "parameterDescription", "idpLeagueAutoFill",
                        "nonIdpLeagueAutoFill"};
    // The template names are themselves column names, so each row must bring exactly one value per
    // template, in this order.
    columns += templates;
    DemoWriter::Table rows = writer.Into(QStringLiteral("LeagueTemplates"), columns);
    int32_t id = 1;
    // Appends one setting: six fixed columns, then the template values. The id is captured by
    // reference and runs on across all the groups of rows below.
    auto add = [&](const QString& key, double playerType, const QString& description, const rt::Variant& idpFill,
                   const rt::Variant& fill, const QStringList& values) {
        db::Params row{id++, key, playerType, description, idpFill, fill};
        for (const QString& value : values)
            row.push_back(value);
        rows.Row(row);
    };
    // The first row repeats the starters in kSlots, because the default league is the first
    // template; change them together. Every roster adds up to 16 places: the third has one
    // receiver fewer and one reserve more.
    const QStringList rosters[] = {
        // QB RB WR TE K D RF DB DL LB UF UF2 UF3, per template
        {"1", "2", "3", "1", "1", "1", "6", "0", "0", "0", "1", "0", "0"},
        {"1", "2", "3", "1", "1", "1", "6", "0", "0", "0", "1", "0", "0"},
        {"1", "2", "2", "1", "1", "1", "7", "0", "0", "0", "1", "0", "0"},
        {"1", "2", "3", "1", "1", "1", "6", "0", "0", "0", "1", "0", "0"},
    };
    int slot = 0;
    for (const Slot& s : kSlots) {
        QStringList values;
        // Turns the rosters around, from one list per template into one row per slot. For WR,
        // index 2, this collects "3", "3", "2", "3". Each roster needs as many entries as kSlots
        // or the index runs past its end.
        for (const QStringList& roster : rosters)
            values << roster[slot];
        add(s.position, s.type, QStringLiteral("Starters at ") + s.label, {}, {}, values);
        ++slot;
    }
    add("leagues", 0, "League type", {}, {}, {"AL/NL", "AL/NL", "AL/NL", "AL/NL"});
    add("flexDefinition", 0, "First flex slot", {}, {}, {"RB / WR / TE", "RB / WR / TE", "RB / WR / TE", "RB / WR / TE"});
    add("flexDefinition2", 0, "Second flex slot", {}, {}, {"RB / WR", "RB / WR", "RB / WR", "RB / WR"});
    add("flexDefinition3", 0, "Third flex slot", {}, {}, {"WR / TE", "WR / TE", "WR / TE", "WR / TE"});
    add("numberTeams", 0, "Fantasy teams", {}, {}, {"12", "10", "10", "12"});
    // Receptions score in the PPR template only; every other box keeps the league's default.
    const double idpSplit[] = {15, 30, 28, 9, 2, 3, 13};
    int money = 0;
    for (const Box& box : boxes()) {
        const QString value = QString::number(box.score);
        const bool split = box.field.endsWith(QLatin1String("Alloc"));
        const bool moneyField = split || box.field.endsWith(QLatin1String("Ratio"));
        // Splits change when individual defenders are used, ratios do not; other boxes get no
        // auto-fill value. The counter is 0 to 6 over the splits, so "rbAlloc" takes 30 here and
        // 35 in the normal fill. It goes on to 13 over the ratios, where the table is not read.
        const rt::Variant idpFill = moneyField ? rt::Variant(split ? idpSplit[money % 7] : box.score) : rt::Variant();
        const rt::Variant fill = moneyField ? rt::Variant(box.score) : rt::Variant();
        if (moneyField)
            ++money;
        add(box.field, -1, box.screen + QStringLiteral(" ") + box.field, idpFill, fill, {value, value, value, value});
    }
    for (const char* group : kTemplateGroups) {
        QStringList files;
        // One flag per template in column order: the first three share the standard grid, the
        // fourth gets the PPR one.
        for (bool ppr : {false, false, false, true})
            files << templateGridName(QString::fromUtf8(group), ppr);
        add(group, -1, QStringLiteral("Ranged scoring ") + group, {}, {}, files);
    }
}

}  // namespace

// Adds up the starters of all slots, reserves included, as one draft round per roster place:
// 1+2+3+1+1+1+6+1 = 16 rounds for 12 teams with a budget of 200.
CommonTables::LeagueShape Shape()
{
    int rounds = 0;
    for (const Slot& slot : kSlots)
        rounds += int(slot.starters);
    return {kTeams, rounds, kBudget};
}

// Stores the lookup data behind the league: the distinct slot groups with a neutral factor of 1,
// the display order of the statistics, and the link from player-table columns to rules.
void WriteReference(DemoWriter& writer)
{
    DemoWriter::Table groups = writer.Into(QStringLiteral("FBVamGroup"), {"vamGroup", "factor"});
    QStringList seen;
    for (const Slot& slot : kSlots) {
        if (seen.contains(QString::fromUtf8(slot.vamGroup)))
            continue;
        seen << QString::fromUtf8(slot.vamGroup);
        groups.Row({slot.vamGroup, 1.0});
    }

    DemoWriter::Table order = writer.Into(QStringLiteral("FBAdvScoringParametersSortOrder"), {"parameterName", "sortOrder"});
    DemoWriter::Table mapping = writer.Into(QStringLiteral("FBAdvScoringMapping"),
                                            {"summaryReportTitle", "fantasySystem", "position", "parameterName"});
    QStringList statistics;
    for (const Rule& rule : rules()) {
        // A statistic used by several groups is ordered once, at its first appearance, and the
        // size after appending gives positions from 1. "Fumbles" gets 5 from Passing_QB and is
        // skipped for the later groups, yet every rule still adds its own mapping row.
        if (!statistics.contains(rule.statistic)) {
            statistics << rule.statistic;
            order.Row({rule.statistic, double(statistics.size())});
        }
        mapping.Row({rule.title, kSystem, rule.group, rule.statistic});
    }
}

// Saves a standard and a PPR grid for each of the nine template groups, 18 files in all, under the
// names that writeTemplates stores. The special teams and combination rules have no grid file.
void WriteTemplateGrids(const QString& folder)
{
    for (const char* group : kTemplateGroups)
        for (bool ppr : {false, true})
            saveRangeGrid(QDir(folder).filePath(templateGridName(QString::fromUtf8(group), ppr)), QString::fromUtf8(group), ppr);
}

// Writes a single league row whose values are matched to the columns by position, then the tables
// that depend on the same constants. The flex texts and the league type repeat the first
// template's values and have to be kept in step with it. The last two values set special teams and
// combinations to 0, though writeRules stores their rules all the same.
void WriteLeague(DemoWriter& writer)
{
    writer
        .Into(QStringLiteral("FBLeagueParameters"),
              {"rankDisplayOption", "serpentineOrder", "serpentineDirection", "draftOption", "draftType",
               "draftPosition", "autoInflation", "inflation", "eavOption", "cheatsheetDisplayOption",
               "dollarsAllowed", "minBidValue", "teamCount", "fantasySystem", "leagueType", "useFP", "rotoAdvanced",
               "manualBudgetAllocation", "manualDollarAllocation", "copyRushingSettings", "copyReceivingSettings",
               "fbUsesDollars", "flexDefinition", "flexDefinition2", "flexDefinition3", "excludeWeek17", "adpType",
               "usesSpecialTeams", "usesCombinations"})
        .Row({"Expected Auction Value", int32_t(1), int32_t(1), "", "Auction", int32_t(1), int32_t(1), 0.0,
              int32_t(2), "Expected Auction Value", kBudget, 1.0, int32_t(kTeams), kSystem, "AL/NL", true, false,
              false, false, int32_t(0), int32_t(0), int32_t(1), "RB / WR / TE", "RB / WR", "WR / TE", int32_t(0),
              "Blended", int32_t(0), int32_t(0)});
    writePositions(writer);
    writeScoring(writer);
    writeRules(writer);
    writeTemplates(writer);
}

}  // namespace FootballLeague
