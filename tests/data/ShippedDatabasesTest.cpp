/*
 * Checks the databases as delivered. The first suite opens each file and compares its tables and
 * columns with a database freshly built from the schema. The second takes a base and league pair
 * per sport and runs queries that start-up, loading and valuation depend on. The last test covers
 * the football scoring rows. Small helpers turn a query into one text or one number, and a table
 * into a list of columns, so that most checks are plain comparisons.
 */
#include "data/generator/SchemaFile.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// A delivered file and the schema it must match, without the .sql ending. The schema also becomes
// part of the test name, so it may hold only letters, digits and underscores.
struct Shipped {
    const char* file;
    const char* schema;
};

constexpr Shipped kShipped[] = {
    {"fdb.mdb", "fdb"},         {"customfdb.mdb", "customfdb"}, {"bdb.mdb", "bdb"},
    {"custombdb.mdb", "custombdb"}, {"shareddb.mdb", "shareddb"}, {"commfdb.mdb", "commfdb"},
    {"commbdb.mdb", "commbdb"},
};

void PrintTo(const Shipped& shipped, std::ostream* os)
{
    *os << shipped.file;
}

QString binFile(const QString& name)
{
    return QDir(QStringLiteral(TOLVERN_BIN_DIR)).filePath(name);
}

db::DatabaseRef openShipped(const QString& name)
{
    return db::Database::Open(binFile(name), false, true);
}

// Returns the first field of the first row in its debug form, which carries the type: the text ok
// comes out as String("ok"). No row gives a null string and a null field gives a marker text, so
// the two stay distinct.
QString text(db::Database& database, const QString& sql)
{
    db::Recordset rs = database.OpenRecordset(sql);
    return rs.Eof() ? QString() : rs[0].isNull() ? QStringLiteral("<null>") : rs[0].debugText();
}

// Reads the first field without testing Eof, so the query must return a row; an aggregate without
// grouping does so even on an empty table.
int count(db::Database& database, const QString& sql)
{
    db::Recordset rs = database.OpenRecordset(sql);
    return rt::CLng(rs[0]);
}

// "name TYPE" of every column, in table order.
QStringList columns(db::Database& database, const QString& table)
{
    QStringList list;
    for (const db::Database::FieldInfo& field : database.Fields(table))
        list << field.name + u' ' + field.type;
    return list;
}

class ShippedFile : public testing::TestWithParam<Shipped> {};

TEST_P(ShippedFile, OpensAndPassesTheIntegrityCheck)
{
    db::DatabaseRef database = openShipped(QString::fromUtf8(GetParam().file));
    // SQLite answers with the single row ok when it finds nothing wrong, and otherwise with rows
    // that describe the problems, of which the first is shown here.
    EXPECT_EQ(text(*database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("String(\"ok\")"));
}

TEST_P(ShippedFile, HoldsEveryTableAndColumnOfItsSchema)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    db::DatabaseRef fresh = db::Database::Create(folder.filePath(QStringLiteral("fresh.db")));
    fresh->Execute(SchemaFile::Read(
        QDir(QStringLiteral(TOLVERN_SCHEMA_DIR)).filePath(QString::fromUtf8(GetParam().schema) + ".sql")));
    db::DatabaseRef shipped = openShipped(QString::fromUtf8(GetParam().file));

    // The names must agree in order too. ASSERT stops on a difference, because the loop below
    // looks up each table in both files.
    ASSERT_EQ(shipped->TableNames(), fresh->TableNames());
    for (const QString& table : fresh->TableNames())
        EXPECT_EQ(columns(*shipped, table), columns(*fresh, table)) << table.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ShippedData, ShippedFile, testing::ValuesIn(kShipped),
                         [](const testing::TestParamInfo<Shipped>& info) {
                             return QString::fromUtf8(info.param.schema).toStdString();
                         });

// A sport with its base file and its league file. The sport code is also the prefix of table
// names, as in FBPlayers, and names the test.
struct Edition {
    const char* sport;
    const char* base;
    const char* league;
};

constexpr Edition kEditions[] = {{"FB", "fdb.mdb", "customfdb.mdb"}, {"BB", "bdb.mdb", "custombdb.mdb"}};

void PrintTo(const Edition& edition, std::ostream* os)
{
    *os << edition.sport;
}

class ShippedEdition : public testing::TestWithParam<Edition> {
protected:
    QString sport() const { return QString::fromUtf8(GetParam().sport); }
    db::DatabaseRef base() const { return openShipped(QString::fromUtf8(GetParam().base)); }
    db::DatabaseRef league() const { return openShipped(QString::fromUtf8(GetParam().league)); }
};

// The versioned copy at start-up stops at a base row without a league row and copies rows
// column by column, so each listed table needs a twin with the same version and columns.
TEST_P(ShippedEdition, EveryBaseUpgradeRowHasItsLeagueTwin)
{
    db::DatabaseRef baseDb = base();
    db::DatabaseRef leagueDb = league();
    int rows = 0;
    for (db::Recordset rs = baseDb->OpenRecordset(QStringLiteral("select * from UpgradeTables")); !rs.Eof(); rs.MoveNext()) {
        const QString table = rs[QStringLiteral("tableName")].stringValue();
        SCOPED_TRACE(table.toStdString());
        // Comparing debug texts checks type and value together. A missing league row yields a null
        // string and so fails here.
        EXPECT_EQ(text(*leagueDb, "select version from UpgradeTables where tableName='" + table + "'"),
                  rs[QStringLiteral("version")].debugText());
        EXPECT_EQ(columns(*leagueDb, table), columns(*baseDb, table));
        EXPECT_EQ(count(*leagueDb, "select count(*) from " + db::QuoteName(table)),
                  count(*baseDb, "select count(*) from " + db::QuoteName(table)));
        ++rows;
    }
    // One table of the base file is not in the list, hence the extra 1. The count also fails a
    // loop that saw too few rows.
    EXPECT_EQ(rows + 1, baseDb->TableNames().size()) << "every delivered table is listed";
}

// The player query of the loader, composed as it composes it, for every player type, fantasy
// system and pass: every expression must run, the ids must come out by name and players load.
TEST_P(ShippedEdition, EveryGridColumnExpressionRunsInThePlayerQuery)
{
    const QString s = sport();
    db::DatabaseRef leagueDb = league();
    // The first list loads all its views in one query; the second splits them into a first query
    // and an in-season one. The size of the list tells the two apart below.
    const QStringList passes[] = {
        {"('Ids', 'Preseason', 'Any', 'Any1', 'Any2' )"},
        {"('Ids', 'Preseason', 'Any1' ) ", "('Ids', 'Any2','AnyInseason', '7 Day', '30 Day', 'YTD') "},
    };
    db::Recordset sets = leagueDb->OpenRecordset("select distinct positionCategoryId, fantasySystem from " + s + "GridColumns");
    int combinations = 0;
    for (; !sets.Eof(); sets.MoveNext(), ++combinations) {
        const QString type = QString::number(sets[0].integerValue());
        const QString system = sets[1].stringValue();
        for (const QStringList& views : passes) {
            const bool inSeason = views.size() == 2;
            for (const QString& view : views) {
                SCOPED_TRACE((s + " type " + type + " " + system + " " + view).toStdString());
                QString select = QStringLiteral("SELECT ");
                db::Recordset rows = leagueDb->OpenRecordset(
                    "select * from " + s + "GridColumns where positionCategoryId =  " + type + " AND " + s +
                    "GridColumns.fantasySystem='" + system + "' AND viewName in " + view + "  order by sortOrder");
                for (; !rows.Eof(); rows.MoveNext()) {
                    if (select != QLatin1String("SELECT "))
                        select += QStringLiteral(", ");
                    select += rows[QStringLiteral("databaseName")].stringValue();
                }
                // The inner joins drop a player whose projection, position or team is absent,
                // which is why a later test compares the joined rows with the player count.
                QString join = " ((((" + s + "Players INNER JOIN " + s + "Projections ON " + s + "Projections.playerId=" +
                               s + "Players.playerId) INNER JOIN " + s + "Positions ON " + s + "Positions.[position]=" +
                               s + "Players.[position]) INNER JOIN " + s + "Teams ON (" + s + "Teams.teamName=" + s +
                               "Players.teamName ))) ";
                // Baseball has separate in-season tables for batters, type 0, and pitchers. Type 0
                // joins InSeasonBatter7, InSeasonBatter30 and InSeasonBatterYTD, by outer joins
                // that keep players without such rows.
                if (inSeason && s == QLatin1String("BB")) {
                    const QString kind = type == QLatin1String("0") ? QStringLiteral("Batter") : QStringLiteral("Pitcher");
                    for (const char* period : {"7", "30", "YTD"}) {
                        const QString table = "InSeason" + kind + period;
                        join = "(" + join + " LEFT OUTER JOIN " + table + " on BBPlayers.playerId=" + table + ".playerId ) ";
                    }
                }
                if (inSeason)
                    join = "(" + join + " LEFT OUTER JOIN InSeasonRecs on " + s + "Players.playerId=InSeasonRecs.playerId ) ";
                join = "(" + join + " LEFT OUTER JOIN InSeasonCalcs on " + s + "Players.playerId=InSeasonCalcs.playerId ) ";

                // An unknown column or function in any one grid expression makes the whole
                // statement invalid, so running it is the main check.
                db::Recordset players = leagueDb->OpenRecordset(select + " FROM " + join + " WHERE " + s +
                                                                "Positions.positionCategoryId=" + type);
                ASSERT_FALSE(players.Eof());
                // These fields are looked up by name, so the select list must yield them under
                // exactly these names.
                for (const char* field : {"playerId", "league", "teamName"})
                    EXPECT_GE(players.FieldIndex(QString::fromUtf8(field)), 0) << field;
                // Frozen comes with the first pass only, and must not freeze anybody at load.
                if (view.contains(QLatin1String("Any1"))) {
                    // The value must be null, not 0 or false; only the first player row is looked
                    // at.
                    EXPECT_TRUE(players[QStringLiteral("Frozen")].isNull());
                }
            }
        }
    }
    // Pins the number of type and system pairs, so an empty or shortened grid table cannot pass
    // unnoticed.
    EXPECT_EQ(combinations, s == QLatin1String("FB") ? 7 : 4);
}

TEST_P(ShippedEdition, TextMatchesIgnoreCase)
{
    const QString s = sport();
    db::DatabaseRef leagueDb = league();
    // SQLite's default comparison respects case, so these counts rely on a collation such as
    // NOCASE for the columns. The position query names one code from each sport, so one row is
    // right for both. The last count is one player column per type and system pair, 7 or 4.
    const struct {
        QString sql;
        int expected;
    } cases[] = {
        {"select count(*) from UpgradeTables where tableName='" + s.toLower() + "players'", 1},
        {"select count(*) from Teams where name='MY TEAM'", 1},
        {"select count(*) from HistoricalRowTitles where sport='" + s.toLower() + "'", 5},
        {"select count(*) from " + s + "Positions where position='of' or position='qb'", 1},
        {"select count(*) from UpdateStatus where action='ytd'", 1},
        {"select count(*) from " + s + "GridColumns where colKey='player'", s == "FB" ? 7 : 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(count(*leagueDb, c.sql), c.expected) << c.sql.toStdString();
}

// What the loader's inner joins and the valuation's lookups need of the delivered rows.
TEST_P(ShippedEdition, DeliveredRowsAreConsistent)
{
    const QString s = sport();
    db::DatabaseRef leagueDb = league();
    const int players = count(*leagueDb, "select count(*) from " + s + "Players");
    EXPECT_GT(players, s == "FB" ? 700 : 1100);
    // Each entry is a number of failures, so 0 is wanted throughout. The first subtracts the
    // joined rows from the players: a missing partner pushes it up, a duplicate one down.
    // Weightings need 2 x 2 x 7 = 28 rows with N=0 in football and 2 x 2 x 2 = 8 in baseball.
    // Draft picks must equal teams times the sum of maxAllowed, so 12 teams with 16 slots would
    // need 192.
    const std::map<QString, int> checks{
        {"players without projections, position or team",
         players - count(*leagueDb, "select count(*) from " + s + "Players p join " + s +
                                        "Projections j on j.playerId=p.playerId join " + s +
                                        "Positions o on o.position=p.position join " + s + "Teams t on t.teamName=p.teamName")},
        {"slots whose VAM group is missing",
         count(*leagueDb, "select count(*) from " + s + "PositionParameters where vamGroup not in (select vamGroup from " + s +
                              "VamGroup)")},
        {"weightings without a row for a pool of 0",
         2 * 2 * (s == "FB" ? 7 : 2) - count(*leagueDb, "select count(*) from " + s + "Weightings where N=0")},
        {"placeholder players outside the user band",
         count(*leagueDb, "select count(*) from " + s + "Players where playerName like 'Dummy%' and not playerId between " +
                              (s == "FB" ? "50000 and 59999" : "30000 and 39999"))},
        {"league parameter rows other than one", count(*leagueDb, "select count(*) from " + s + "LeagueParameters") - 1},
        {"inflation rows other than one", count(*leagueDb, "select count(*) from Inflation") - 1},
        {"update stamps other than five", count(*leagueDb, "select count(*) from UpdateStatus") - 5},
        {"teams marked mine other than one", count(*leagueDb, "select count(*) from Teams where myTeam<>0") - 1},
        {"picks other than teams times rounds",
         count(*leagueDb, "select count(*) from DraftOrder") -
             count(*leagueDb, "select count(*) from Teams") *
                 count(*leagueDb, "select sum(maxAllowed) from " + s + "PositionParameters")},
        {"numeric grid columns that would sort as text (no number format)",
         count(*leagueDb, "select count(*) from " + s + "GridColumns where colType='double' and "
                          "coalesce(colFormat,'') not like '%0%' and coalesce(colFormat,'') not like '%#%'")},
        {"team budgets other than the league's money",
         count(*leagueDb, "select count(*) from Teams where budget <> (select dollarsAllowed from " + s + "LeagueParameters)")},
    };
    for (const auto& [what, failures] : checks)
        EXPECT_EQ(failures, 0) << what.toStdString();
    // Without any placeholder players the band check above would pass on nothing.
    EXPECT_GT(count(*leagueDb, "select count(*) from " + s + "Players where playerName like 'Dummy%'"), 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedData, ShippedEdition, testing::ValuesIn(kEditions),
                         [](const testing::TestParamInfo<Edition>& info) { return std::string(info.param.sport); });

// Football scoring: every code the point routines read, in its category, and the weeks of
// every player adding up to 1.
TEST(ShippedFootball, ScoringCodesAndWeeklyWeightsAreComplete)
{
    db::DatabaseRef leagueDb = openShipped(QStringLiteral("customfdb.mdb"));
    // An entry is a category, a space and a parameter name; neither part may contain a space,
    // because the lookup loop splits there.
    QStringList needed;
    for (const char* code : {"P-3", "P-4", "P-7", "P-10", "P-11", "P-12", "P-13", "P-14", "P-15", "P-23", "U-3"})
        needed << QStringLiteral("QB ") + code;
    for (const char* position : {"RB", "WR", "TE"}) {
        // RB takes the U codes where WR and TE take the R codes: RB U-5, but WR R-5. All three
        // need both U-3 and R-3.
        const QString letter = QLatin1String(position) == QLatin1String("RB") ? "U" : "R";
        for (const QString& code : {QStringLiteral("U-3"), QStringLiteral("R-3"), letter + "-5", letter + "-10",
                                    letter + "-11", letter + "-12", letter + "-13", letter + "-14", letter + "-15",
                                    letter + "-23"})
            needed << QString::fromUtf8(position) + u' ' + code;
    }
    for (const char* code : {"K-1", "K-2", "K-3", "K-10", "K-13", "K-14", "K-15"})
        needed << QStringLiteral("K ") + code;
    for (const char* code : {"T-1", "T-2", "T-3", "T-4", "T-5", "T-8"})
        needed << QStringLiteral("Team ") + code;
    for (const char* position : {"DL", "LB", "DB"})
        for (int n = 1; n <= 10; ++n)
            needed << QStringLiteral("%1 I-%2").arg(QString::fromUtf8(position)).arg(n);
    needed << "Individual S-1" << "Individual S-2";
    // Each pair is a parameter prefix and its category: qb QB adds the entries QB qbAlloc and QB
    // qbRatio.
    for (const char* group : {"qb QB", "rb RB", "wr WR", "te TE", "k K", "d D", "idp IDP"}) {
        const QStringList parts = QString::fromUtf8(group).split(u' ');
        needed << parts[1] + u' ' + parts[0] + "Alloc" << parts[1] + u' ' + parts[0] + "Ratio";
    }
    for (const QString& entry : needed) {
        const QStringList parts = entry.split(u' ');
        // Exactly one row is wanted: none means a missing score, and two would make the lookup
        // ambiguous.
        EXPECT_EQ(count(*leagueDb, "select count(*) from FBScoringParameters where fantasySystem='fantasy' and "
                                   "positionCategoryId='" + parts[0] + "' and parameterName='" + parts[1] + "'"),
                  1)
            << entry.toStdString();
    }
    EXPECT_EQ(count(*leagueDb, "select count(*) from FBScoringParameters where screenFieldName is not null"), 132);
    // The shares must use up the whole 100, so raising one means lowering another.
    EXPECT_EQ(count(*leagueDb, "select sum(score) from FBScoringParameters where parameterName like '%Alloc'"), 100);
    // The weeks are fractions, so their sum may miss 1 by up to 0.0001. A null week makes the sum
    // null, and the filter then leaves that row uncounted.
    EXPECT_EQ(count(*leagueDb, "select count(*) from FBAdvScoringWeights where abs(Week1+Week2+Week3+Week4+Week5+Week6+"
                               "Week7+Week8+Week9+Week10+Week11+Week12+Week13+Week14+Week15+Week16+Week17-1) > 0.0001"),
              0);
    // The inner join keeps the full count when each parameter has one sort row; a missing row
    // lowers it and a duplicate raises it.
    EXPECT_EQ(count(*leagueDb, "select count(*) from FBAdvScoringParameters p join FBAdvScoringParametersSortOrder o "
                               "on p.parameterName=o.parameterName"),
              count(*leagueDb, "select count(*) from FBAdvScoringParameters"));
    // The name holds a no-break space, U+00A0, which does not equal an ordinary space, so a lookup
    // must spell it the same way.
    EXPECT_EQ(count(*leagueDb, QStringLiteral("select count(*) from FBAdvScoringParameters where parameterName='Rushing") +
                                   QChar(0x00A0) + "& Receiving Yards'"),
              1);
}

}  // namespace
