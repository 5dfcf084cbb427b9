/*
 * Checks the export tool's presenter without a real window: the tests set the options and boxes,
 * run its commands, and compare the status, the message boxes and the SQL scripts it writes.
 * Settings, messages and a program folder come from the shared fixture, and settings meant for the
 * start have to be stored before Form_Load reads them. Many tests go one step further and run the
 * script in SQLite, then query the database that comes out. Most commands open the database named
 * in the box, but the players export uses the one an earlier command left open, so the order of
 * calls matters.
 */
#include "tools/export/CrestwellPresenter.h"

#include "tools/export/CrestwellSettings.h"
#include "tools/export/CrestwellWindow.h"
#include "tools/export/SchemaScript.h"

#include "ExportFixture.h"

#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace {

// The presenter needs no picture to work, so showing the state does nothing; the rounds of event
// processing are counted so that a test can tell how often an export lets the window breathe.
class FakeWindow : public CrestwellWindow {
public:
    void ShowState() override {}
    void ProcessPendingEvents() override { ++eventRounds; }
    int eventRounds = 0;
};

// The tables both sports export, in the order the script must have them. A star marks the place of
// the sport's code; names without one are the same for both sports.
const QStringList kCommonProjectionTables{"InSeasonCalcs", "*Teams",    "*Players", "*Projections",
                                          "DatabaseVersion", "Inflation", "HistoricalRowTitles", "*VamGroup",
                                          "Teams",          "*Positions", "VendorConfig"};

// Builds the expected list: with the sport BB, "*Teams" becomes BBTeams while "Teams" stays as it
// is, and the sport's own tables follow the common ones. The loop takes copies because replace
// changes the string in place.
QStringList projectionTables(const QString& sport, const QStringList& tail)
{
    QStringList tables;
    for (QString table : kCommonProjectionTables + tail)
        tables << table.replace('*', sport);
    return tables;
}

// The tables in script order, read from their DROP lines. In multiline mode the dollar sign
// matches before the line feed, so the carriage return is matched by itself; a line that ended
// without one would not be found.
QStringList exportedTables(const QString& script)
{
    static const QRegularExpression drop(QStringLiteral("^DROP TABLE IF EXISTS (\\S+);\\r$"),
                                         QRegularExpression::MultilineOption);
    QStringList tables;
    for (const QRegularExpressionMatch& m : drop.globalMatch(script))
        tables << m.captured(1);
    return tables;
}

// Runs a script statement by statement as sqlite3's .read does: a failing statement is reported
// and the next one runs.
QStringList runStatements(sqlite3* handle, const QString& script)
{
    // The pointers below run through these bytes, so the array has to live as long as the loop.
    const QByteArray utf8 = script.toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    QStringList errors;
    while (tail < end) {
        sqlite3_stmt* statement = nullptr;
        const char* next = nullptr;
        // SQLite compiles one statement and sets next behind it, which is how the loop gets past a
        // statement that fails. Text with nothing but blanks compiles to a null statement, and
        // that is not stepped.
        if (sqlite3_prepare_v2(handle, tail, int(end - tail), &statement, &next) != SQLITE_OK)
            errors << QString::fromUtf8(sqlite3_errmsg(handle));
        else if (statement && sqlite3_step(statement) != SQLITE_DONE)
            errors << QString::fromUtf8(sqlite3_errmsg(handle));
        // Finalizing a null statement does nothing, so the failed and the empty case need no check
        // of their own.
        sqlite3_finalize(statement);
        // Without progress the loop would compile the same text forever.
        if (!next || next == tail)
            break;
        tail = next;
    }
    return errors;
}

class CrestwellPresenterTest : public ExportTest {
protected:
    // Loading is left to the test and not done in SetUp, so that a test can store settings or copy
    // databases first.
    CrestwellPresenter& loaded()
    {
        presenter.Form_Load();
        return presenter;
    }

    // The default differs from any value the tests expect, so a key that was never stored shows up
    // as "(none)".
    QString setting(const char* key) { return settings.GetSetting("Crestwell", "settings", key, "(none)"); }

    // A lookup grid file of the program folder, row by row.
    void saveLookupGrid(const char* name, const std::vector<QStringList>& rows)
    {
        grid::GridModel lookup;
        // The first row gives the number of columns, so there must be at least one row and no
        // later row may be longer. Row 0 holds the categories and column 0 the points.
        lookup.SetRows(int(rows.size()));
        lookup.SetCols(int(rows[0].size()));
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < int(rows[r].size()); ++c)
                lookup.SetTextMatrix(r, c, rows[r][c]);
        grid::GridFile::Save(lookup, path(name));
    }

    // Takes the options as text, so a test can store the different spellings of true and false
    // that Form_Load has to understand.
    void storeSport(const char* bb, const char* fb)
    {
        settings.SaveSetting("Crestwell", "settings", "bb", bb);
        settings.SaveSetting("Crestwell", "settings", "fb", fb);
    }

    FakeWindow window;
    // The presenter is given the window when it is built, and members are built in the order they
    // are declared, so the window has to stand before it.
    CrestwellPresenter presenter{window, folder.path()};
};

TEST_F(CrestwellPresenterTest, FirstStartChoosesBaseballAndItsDirections)
{
    CrestwellPresenter& p = loaded();
    EXPECT_EQ(p.Version(), "1.0.18");
    EXPECT_EQ(p.OutputFile(), "schema.sql");
    EXPECT_TRUE(p.BaseballChosen());
    EXPECT_FALSE(p.FootballChosen());
    EXPECT_EQ(p.SportCode(), "BB");
    EXPECT_EQ(p.DatabaseName(), "custombdb.mdb");
    EXPECT_EQ(p.InputPath(), path("custombdb.mdb"));
    EXPECT_TRUE(p.OtherPlatformPath().contains("baseball"));
    EXPECT_TRUE(p.OtherPlatformPath().contains("Baseball 2016"));
    EXPECT_EQ(p.Instructions(), "cd " + p.OtherPlatformPath());
    // The host names cross over: the baseball directions name FootballHost here and the football
    // directions name BaseballHost in a later test, so both tests have to be looked at before
    // either is changed.
    EXPECT_EQ(p.Instr2(), "Upload common.bin to " + CrestwellSettings::FootballHost()
                              + ":  public_html/datafiles/2016/common.bin");
    EXPECT_EQ(p.Instr3(), "Update the version file on " + CrestwellSettings::SiteName()
                              + ":  public/otherplatform/bbdbversion.txt");
    // Loading with nothing stored also writes the defaults back, so the settings hold real values
    // after the first start.
    EXPECT_EQ(setting("outputfile"), "schema.sql");
    EXPECT_EQ(setting("bb"), "True");
    EXPECT_EQ(setting("fb"), "False");
}

TEST_F(CrestwellPresenterTest, StoredSportOptionsAreAppliedBaseballFirst)
{
    // Baseball is applied first and football second, so football wins when both are set. The
    // numbers -1 and 1 count as true and 0 as false. With neither set there is no sport code, yet
    // the database name is still the baseball one.
    const struct {
        const char* bb;
        const char* fb;
        const char* sport;
        const char* database;
    } cases[] = {
        {"True", "True", "FB", "customfdb.mdb"},
        {"0", "-1", "FB", "customfdb.mdb"},
        {"1", "False", "BB", "custombdb.mdb"},
        {"False", "False", "", "custombdb.mdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bb) + "/" + c.fb);
        storeSport(c.bb, c.fb);
        // Form_Load is what reads the stored options, so each case gets a presenter of its own
        // that starts from them.
        FakeWindow w;
        CrestwellPresenter p(w, folder.path());
        p.Form_Load();
        EXPECT_EQ(p.SportCode().toStdString(), c.sport);
        EXPECT_EQ(p.DatabaseName().toStdString(), c.database);
    }
}

TEST_F(CrestwellPresenterTest, DirectionsFollowTheSportAndSettleAfterOneRun)
{
    CrestwellPresenter& p = loaded();
    const QStringList baseball{p.OtherPlatformPath(), p.Instructions(), p.Instr2(), p.Instr3()};

    // Option 1 is football and option 0 baseball.
    p.Option1_Click(1);
    const QStringList football{p.OtherPlatformPath(), p.Instructions(), p.Instr2(), p.Instr3()};
    // Leaving off the first letter finds the word with a large and a small b alike; no trace of
    // the other sport may remain in the football directions.
    EXPECT_FALSE(football.join('\n').contains("aseball"));
    EXPECT_TRUE(p.OtherPlatformPath().contains("Football 2016"));
    EXPECT_TRUE(p.Instr2().contains(CrestwellSettings::BaseballHost()));
    EXPECT_TRUE(p.Instr3().endsWith("fbdbversion.txt"));
    EXPECT_EQ(setting("bb"), "False");
    EXPECT_EQ(setting("fb"), "True");

    // Running the update again without a change of sport must give the same texts; one that
    // reworked its own earlier result could drift with each run.
    p.UpdateDirections();
    EXPECT_EQ((QStringList{p.OtherPlatformPath(), p.Instructions(), p.Instr2(), p.Instr3()}), football);
    p.Option1_Click(0);
    p.UpdateDirections();
    EXPECT_EQ((QStringList{p.OtherPlatformPath(), p.Instructions(), p.Instr2(), p.Instr3()}), baseball);
}

TEST_F(CrestwellPresenterTest, BoxesStoreTheOutputFileAndPutTheDatabaseInTheProgramFolder)
{
    CrestwellPresenter& p = loaded();
    // The box reports a change at each keystroke, so a half-typed name is stored as well and the
    // latest one replaces it.
    p.txtFilename_Change("/tmp/s");
    EXPECT_EQ(setting("outputfile"), "/tmp/s");
    p.txtFilename_Change("/tmp/sc");
    EXPECT_EQ(setting("outputfile"), "/tmp/sc");
    // A relative name is looked up below the program folder, and its own subfolder is kept.
    p.txtDb_Change("leagues/office-f.mdb");
    EXPECT_EQ(p.InputPath(), folder.path() + "/leagues/office-f.mdb");
}

TEST_F(CrestwellPresenterTest, ProjectionsExportListsTheSportsTablesThenTheIndexBlock)
{
    copyShipped("custombdb.mdb");
    copyShipped("customfdb.mdb");
    const QString output = path("schema.sql");
    // Stored before loaded(), since the presenter takes the output name from the settings when it
    // loads.
    settings.SaveSetting("Crestwell", "settings", "outputfile", output);
    CrestwellPresenter& p = loaded();

    p.cmdForMac_Click();
    EXPECT_EQ(p.Status(), "Completed");
    EXPECT_EQ(window.eventRounds, 1);
    const QString baseball = readScript(output);
    // The lists are compared with their order, so a table moved within the export fails here just
    // like a missing one.
    EXPECT_EQ(exportedTables(baseball),
              projectionTables("BB", {"BatterPerformanceHistory", "PitcherPerformanceHistory", "BBExtraLeagueParameters"}));
    // The UPDATE stands on its own line between the last player row and the next table.
    EXPECT_TRUE(baseball.contains(");\r\n\r\nUPDATE BBPlayers set teamName = UPPER(teamName);\r\n"
                                  "DROP TABLE IF EXISTS BBProjections;\r\n"));
    EXPECT_EQ(baseball.count("UPDATE "), 1);
    db::DatabaseRef league = db::Database::Open(path("custombdb.mdb"), false, true);
    // The expected index block is made from the same input database, so this checks where the
    // block stands and how it ends, not the statements in it.
    EXPECT_TRUE(baseball.endsWith(");\r\n\r\n" + SchemaScript::CreateIndexes(*league) + "\r\n"));

    // Choosing the sport also switches the input to customfdb.mdb; the second export replaces the
    // first script in the same file.
    p.Option1_Click(1);
    p.cmdForMac_Click();
    const QString football = readScript(output);
    EXPECT_EQ(exportedTables(football),
              projectionTables("FB", {"QBPerfHist", "RBPerfHist", "WRTEPerfHist", "KPerfHist", "DTeamPerfHist",
                                      "DPlayerPerfHist", "FBAdvScoringWeights", "FootballMatchups"}));
    // The team names are put in capitals in the baseball script alone.
    EXPECT_FALSE(football.contains("UPDATE "));
    EXPECT_TRUE(messages.shown.empty()) << messages.prompts().join('\n').toStdString();
}

// The operator's steps: the script read into a fresh database, index statements of the tables
// left out failing with "no such table".
TEST_F(CrestwellPresenterTest, ProjectionsScriptFillsAFreshDatabase)
{
    copyShipped("custombdb.mdb");
    const QString output = path("schema.sql");
    settings.SaveSetting("Crestwell", "settings", "outputfile", output);
    loaded().cmdForMac_Click();

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path("common.bin").toUtf8().constData(), &raw), SQLITE_OK);
    // The pointer closes the handle even when an ASSERT leaves the test early.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> fresh(raw, sqlite3_close);
    // One transaction per statement: without syncing each one the run takes a moment, not minutes.
    ASSERT_EQ(sqlite3_exec(raw, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr), SQLITE_OK);
    const QStringList errors = runStatements(raw, readScript(output));
    // The index block covers the whole input database, including tables the export leaves out, so
    // some statements have to fail. A run without errors would mean the block had changed.
    EXPECT_FALSE(errors.isEmpty());
    for (const QString& error : errors)
        EXPECT_TRUE(error.startsWith("no such table")) << error.toStdString();

    db::DatabaseRef league = db::Database::Open(path("custombdb.mdb"), false, true);
    db::DatabaseRef exported = db::Database::Open(path("common.bin"), false, true);
    const char* count = "SELECT count(*) FROM BBPlayers";
    EXPECT_GT(league->OpenRecordset(count)[0].integerValue(), 0);
    EXPECT_EQ(exported->OpenRecordset(count)[0].integerValue(), league->OpenRecordset(count)[0].integerValue());
    // COLLATE BINARY makes the comparison see upper and lower case. Under a collation that ignores
    // case, "Reds" and "REDS" would be equal and the count would be 0 even if the UPDATE had never
    // run.
    EXPECT_EQ(exported->OpenRecordset("SELECT count(*) FROM BBPlayers WHERE teamName <> UPPER(teamName) COLLATE BINARY")[0]
                  .integerValue(),
              0);
    // An index of an exported table must exist, which shows that the failures above did not stop
    // the rest of the index block.
    EXPECT_EQ(exported->OpenRecordset("SELECT count(*) FROM sqlite_master WHERE name = 'BBPlayers_Idx0'")[0].integerValue(), 1);
}

TEST_F(CrestwellPresenterTest, CommExportWritesTheSixCommTablesAndItsIndexes)
{
    copyShipped("commbdb.mdb");
    const QString output = path("comm.sql");
    settings.SaveSetting("Crestwell", "settings", "outputfile", output);
    CrestwellPresenter& p = loaded();
    // Loading sets the baseball database as input, so the box is changed after it and not before.
    p.txtDb_Change("commbdb.mdb");
    p.cmdComm_Click();
    EXPECT_EQ(p.Status(), "Completed");
    const QString script = readScript(output);
    // These names carry no sport code, so the list is the same whichever sport is chosen.
    EXPECT_EQ(exportedTables(script),
              (QStringList{"CommDraftResults", "CommLeague", "CommPlayerMap", "CommPositions", "CommTeams", "Version"}));
    EXPECT_TRUE(script.contains("CREATE INDEX IF NOT EXISTS CommPlayerMap_Idx0 ON CommPlayerMap( playerId);\r\n"));
    EXPECT_TRUE(messages.shown.empty());
}

// The empty index block still takes its line.
TEST_F(CrestwellPresenterTest, CommExportOfADatabaseWithoutIndexesEndsWithAnEmptyLine)
{
    // All six tables have to exist, because a missing one makes the export fail; just one has a
    // row, to keep the expected ending short.
    createDatabase("plain.mdb", "CREATE TABLE CommDraftResults (pick INTEGER); CREATE TABLE CommLeague (name TEXT);"
                                "CREATE TABLE CommPlayerMap (yahooId TEXT); CREATE TABLE CommPositions (positionName TEXT);"
                                "CREATE TABLE CommTeams (name TEXT); CREATE TABLE Version (version TEXT);"
                                "INSERT INTO Version VALUES ('7')")
        ->Close();
    const QString output = path("comm.sql");
    settings.SaveSetting("Crestwell", "settings", "outputfile", output);
    CrestwellPresenter& p = loaded();
    p.txtDb_Change("plain.mdb");
    p.cmdComm_Click();
    // The TEXT column comes out as varchar(255) and its value in quotes. Of the three line ends
    // after the row, the first two close the INSERT and the last is the line of the index block
    // that has nothing in it.
    EXPECT_TRUE(readScript(output).endsWith("CREATE TABLE IF NOT EXISTS Version (\r\n\t[version] varchar(255));\r\n\r\n"
                                            "INSERT INTO Version (\r\n[version]\r\n) VALUES ( \r\n'7');\r\n\r\n\r\n"));
}

TEST_F(CrestwellPresenterTest, GridColumnsExportWritesBaseballColumnsBesideTheProgram)
{
    copyShipped("custombdb.mdb");
    CrestwellPresenter& p = loaded();
    // Football is chosen on purpose: the export still has to write BBGridColumns. The choice
    // changes the input database as well, so the box is set after it.
    p.Option1_Click(1);
    p.txtDb_Change("custombdb.mdb");
    p.cmdGridColumns_Click();
    EXPECT_EQ(p.Status(), "Completed");
    const QString script = readScript(path("gridcolumns.sql"));
    EXPECT_EQ(exportedTables(script), QStringList{"BBGridColumns"});
    EXPECT_FALSE(script.contains("INDEX"));
    // This command has a fixed file name in the program folder; the output file from the settings
    // is left alone.
    EXPECT_FALSE(QFile::exists(path("schema.sql")));
    // The export succeeds and still shows one message, a system message, that tells the operator
    // what to do with the file.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "NOT NORMALLY NECESSARY TO RUN THIS STEP: Output file " + path("gridcolumns.sql")
                                            + " created, open sqlite3 quorvantel.bin and use the .read command to populate ");
    EXPECT_EQ(messages.shown[0].title, "Crestwell");
    EXPECT_TRUE(messages.shown[0].system);
}

TEST_F(CrestwellPresenterTest, ConvertFgFilesWritesOneInsertPerLookupCell)
{
    copyShipped("batters.fg");
    copyShipped("pitchers.fg");
    CrestwellPresenter& p = loaded();
    p.cmdFgFiles_Click();
    EXPECT_EQ(p.Status(), "Completed");
    grid::GridModel batters, pitchers;
    grid::GridFile::Load(batters, path("batters.fg"));
    grid::GridFile::Load(pitchers, path("pitchers.fg"));
    const QStringList lines = readScript(path("fgdata.sql")).split("\r\n");
    // The heading row and the points column give no lines of their own: a grid of 3 rows and 3
    // columns makes 2 times 2 inserts. The first 1 is the DELETE line and the last 1 the empty
    // piece that split returns after the final line end.
    ASSERT_EQ(lines.size(), 1 + (batters.Rows() - 1) * (batters.Cols() - 1) + (pitchers.Rows() - 1) * (pitchers.Cols() - 1) + 1);
    EXPECT_EQ(lines.front(), "DELETE from RotoPointLookup;");
    EXPECT_EQ(lines.back(), "");
    // Player type 0 stands for the batters' grid and 1 for the pitchers'. The category comes from
    // the top row of the cell's column, the points from the first cell of its row.
    EXPECT_EQ(lines[1], "insert into RotoPointLookup (playerType, category, points, value) values (0,'" + batters.TextMatrix(0, 1)
                            + "'," + batters.TextMatrix(1, 0) + "," + batters.TextMatrix(1, 1) + ");");
    // The second insert holds row 2 of the same column, so the cells are written down one column
    // before the next begins. Cut at the commas, piece 5 is where the points start, because the
    // column list and the category take pieces 0 to 4.
    EXPECT_EQ(lines[2].section(',', 5), batters.TextMatrix(2, 0) + "," + batters.TextMatrix(2, 1) + ");");
    // The last line is empty, so the last insert is one before it; it belongs to the last column
    // of the pitchers' grid.
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(
        "insert into RotoPointLookup (playerType, category, points, value) values (1,'" + pitchers.TextMatrix(0, pitchers.Cols() - 1)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "NOT NORMALLY NECESSARY TO RUN THIS STEP: Output file " + path("fgdata.sql")
                                            + " created, open sqlite3 quorvantel.bin and use the .read command to populate");
}

TEST_F(CrestwellPresenterTest, ConvertFgFilesDoublesQuotesAndSkipsGridsWithoutCells)
{
    saveLookupGrid("batters.fg", {{"POINTS", "HR", "O'K"}, {"10", "40", "5"}});
    // A grid with headings alone has no cells, so the pitchers add no line and the script ends
    // with the batters.
    saveLookupGrid("pitchers.fg", {{"POINTS", "ERA"}});
    CrestwellPresenter& p = loaded();
    p.cmdFgFiles_Click();
    p.cmdFgFiles_Click();  // replaces the first run's file
    const QString prefix = "insert into RotoPointLookup (playerType, category, points, value) values (";
    EXPECT_EQ(readScript(path("fgdata.sql")), "DELETE from RotoPointLookup;\r\n" + prefix + "0,'HR',10,40);\r\n" + prefix
                                                  + "0,'O''K',10,5);\r\n");

    // With a points column and no category there is nothing to pair the points with, so the script
    // shrinks to its DELETE line.
    saveLookupGrid("batters.fg", {{"POINTS"}, {"10"}, {"20"}});
    p.cmdFgFiles_Click();
    EXPECT_EQ(readScript(path("fgdata.sql")), "DELETE from RotoPointLookup;\r\n");
}

// The points and the values go into the script as SQL numbers; a cell that is none is refused
// before anything is written, with the file, the row and the column that hold it.
TEST_F(CrestwellPresenterTest, ConvertFgFilesRefusesACellThatIsNoNumber)
{
    // Column 0 holds points and the other columns hold values, and both kinds are tried. An empty
    // cell, a decimal comma, a hexadecimal number and two numbers in one cell are refused like
    // plain words; the first text would otherwise put statements of its own into the script.
    const struct {
        const char* file;
        int row;
        int col;
        const char* text;
    } cases[] = {
        {"batters.fg", 1, 2, "5); DELETE FROM RotoPointLookup; --"},
        {"batters.fg", 2, 0, "ten"},
        {"batters.fg", 1, 1, ""},
        {"pitchers.fg", 2, 1, "1,5"},
        {"pitchers.fg", 1, 0, "0x10"},
        {"pitchers.fg", 2, 1, "4 5"},
    };
    CrestwellPresenter& p = loaded();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Both grids are made anew and valid for each case, so the one cell spoiled below is the
        // sole reason for the failure.
        std::vector<QStringList> batters{{"POINTS", "HR", "SB"}, {"10", "40", "30"}, {"9.5", "38", "28"}};
        std::vector<QStringList> pitchers{{"POINTS", "ERA"}, {"10", "2.5"}, {"9.5", "2.75"}};
        (QLatin1String(c.file) == "batters.fg" ? batters : pitchers)[size_t(c.row)][c.col] = QString::fromUtf8(c.text);
        saveLookupGrid("batters.fg", batters);
        saveLookupGrid("pitchers.fg", pitchers);
        // The earlier text must survive. In the pitchers' cases the batters' grid is fine, so this
        // also shows that nothing is written before both grids have been checked.
        writeFile(path("fgdata.sql"), "earlier script\r\n");
        messages.shown.clear();
        p.cmdFgFiles_Click();
        EXPECT_EQ(p.Status(), "Failed");
        ASSERT_EQ(messages.shown.size(), 1u);
        // Rows and columns are counted from 0 with the headings as row 0, the same numbers the
        // case uses. Path and text go in with a single arg call, so a percent sign in one cannot
        // be taken for a place to fill.
        EXPECT_EQ(messages.shown[0].prompt.toStdString(),
                  QStringLiteral("Error, the cell at row %1, column %2 of %3 is not a number: \"%4\"")
                      .arg(c.row)
                      .arg(c.col)
                      .arg(path(c.file), QString::fromUtf8(c.text))
                      .toStdString());
        EXPECT_EQ(readScript(path("fgdata.sql")).toStdString(), "earlier script\r\n");
    }
}

// The converted grids read into the other edition's lookup table by the sqlite3 command line give
// one row per cell, whatever form the numbers take.
TEST_F(CrestwellPresenterTest, FgDataLoadsIntoTheLookupTable)
{
    // Spellings that count as numbers: a sign, a missing leading zero, an exponent and blanks
    // around the digits. The quote in the category has to survive the trip through the script as
    // well.
    saveLookupGrid("batters.fg", {{"POINTS", "O'K", "AVG"}, {"10", "-1.5", ".330"}, {" 9.5 ", "1e3", "0.2"}});
    copyShipped("pitchers.fg");
    CrestwellPresenter& p = loaded();
    p.cmdFgFiles_Click();
    ASSERT_EQ(p.Status(), "Completed");
    grid::GridModel pitchers;
    grid::GridFile::Load(pitchers, path("pitchers.fg"));

    const QString lookup = path("common.bin");
    // The row with player type 7 belongs to neither grid; its absence at the end shows that the
    // script's DELETE emptied the table first.
    createDatabase("common.bin", "CREATE TABLE RotoPointLookup (playerType INTEGER, category TEXT, points DOUBLE, value DOUBLE);"
                                 "INSERT INTO RotoPointLookup VALUES (7, 'old', 0, 0)")
        ->Close();
    const Sqlite3Run run = readWithSqlite3(lookup, path("fgdata.sql"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join('\n').toStdString();

    db::DatabaseRef loaded = db::Database::Open(lookup, false, true);
    // Row ids follow the order of the inserts, so the list also shows the order in which the cells
    // were written.
    QStringList batterRows;
    for (db::Recordset rs = loaded->OpenRecordset("SELECT category, points, value FROM RotoPointLookup WHERE playerType = 0 "
                                                  "ORDER BY rowid");
         !rs.Eof(); rs.MoveNext())
        batterRows << rt::CStr(rs[0]) + ' ' + rt::CStr(rs[1]) + ' ' + rt::CStr(rs[2]);
    // The cells come out as numbers and not as text: 1e3 is read as 1000, .330 as 0.33 and " 9.5 "
    // as 9.5. Both rows of O'K stand before those of AVG.
    EXPECT_EQ(batterRows, (QStringList{"O'K 10 -1.5", "O'K 9.5 1000", "AVG 10 0.33", "AVG 9.5 0.2"}));
    EXPECT_EQ(loaded->OpenRecordset("SELECT count(*) FROM RotoPointLookup WHERE playerType = 1")[0].integerValue(),
              (pitchers.Rows() - 1) * (pitchers.Cols() - 1));
    EXPECT_EQ(loaded->OpenRecordset("SELECT count(*) FROM RotoPointLookup WHERE playerType = 7")[0].integerValue(), 0);
}

// The hidden one-time conversion: every definition first, then the indexes, then every row; the
// engine's own tables are passed over and the documents table keeps its definition only.
TEST_F(CrestwellPresenterTest, OneTimeConversionWritesDefinitionsThenIndexesThenRows)
{
    // Two plain tables, one of them with an index, then a documents table and an engine table that
    // both hold a row, so that leaving these rows out can be seen.
    createDatabase("whole.mdb", "CREATE TABLE A (id INTEGER, name TEXT(20)); CREATE INDEX A_name ON A (name);"
                                "CREATE TABLE B (x DOUBLE); CREATE TABLE PdfFiles (doc BLOB);"
                                "CREATE TABLE MSysObjects (a INTEGER);"
                                "INSERT INTO A VALUES (1, 'O''Neil'), (2, 'Ray'); INSERT INTO B VALUES (2.5);"
                                "INSERT INTO PdfFiles VALUES (x'00ff'); INSERT INTO MSysObjects VALUES (9)")
        ->Close();
    const QString output = path("whole.sql");
    settings.SaveSetting("Crestwell", "settings", "outputfile", output);
    CrestwellPresenter& p = loaded();
    p.txtDb_Change("whole.mdb");
    p.cmdRun_Click();
    EXPECT_EQ(p.Status(), "Completed");
    EXPECT_TRUE(messages.shown.empty());

    const QString script = readScript(output);
    EXPECT_EQ(exportedTables(script), (QStringList{"A", "B", "PdfFiles"}));
    const qsizetype lastDefinition = script.indexOf("CREATE TABLE IF NOT EXISTS PdfFiles");
    const qsizetype indexes = script.indexOf("DROP INDEX IF EXISTS A_Idx0; \r\n");
    const qsizetype firstRow = script.indexOf("INSERT INTO A (");
    // Creating the indexes after the last definition means their tables exist by then.
    EXPECT_LT(lastDefinition, indexes);
    EXPECT_LT(indexes, firstRow);
    // Two rows of A and one of B; the row in PdfFiles is not written.
    EXPECT_EQ(script.count("INSERT INTO "), 3);
    EXPECT_FALSE(script.contains("MSysObjects"));

    // This database starts out empty, so the script has to bring all the definitions it needs by
    // itself and run without an error.
    const Sqlite3Run run = readWithSqlite3(path("whole.bin"), output);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join('\n').toStdString();
    db::DatabaseRef whole = db::Database::Open(path("whole.bin"), false, true);
    // The inner query fixes the order before the names are joined into one string. The doubled
    // quote of the script is a single one again in the data.
    EXPECT_EQ(rt::CStr(whole->OpenRecordset("SELECT group_concat(name, '|') FROM (SELECT name FROM A ORDER BY id)")[0]),
              "O'Neil|Ray");
    EXPECT_EQ(whole->OpenRecordset("SELECT count(*) FROM PdfFiles")[0].integerValue(), 0);

    // Without indexes no index block is written, not even its empty line.
    createDatabase("plain.mdb", "CREATE TABLE A (x INTEGER); INSERT INTO A VALUES (1)")->Close();
    p.txtDb_Change("plain.mdb");
    p.cmdRun_Click();
    // After the last row comes the blank line that closes the INSERT and nothing more, unlike the
    // table export above, which adds a line for an empty index block.
    EXPECT_EQ(readScript(output).toStdString(), "DROP TABLE IF EXISTS A;\r\nCREATE TABLE IF NOT EXISTS A (\r\n\t[x] INTEGER);\r\n\r\n"
                                                "INSERT INTO A (\r\n[x]\r\n) VALUES ( \r\n1);\r\n\r\n");
}

// The hidden players export reads the database the command before left open, and only its rows.
TEST_F(CrestwellPresenterTest, PlayersExportWritesTheRowsOfTheDatabaseLeftOpen)
{
    copyShipped("custombdb.mdb");
    const QString output = path("players.sql");
    settings.SaveSetting("Crestwell", "settings", "outputfile", output);
    CrestwellPresenter& p = loaded();
    // Loading does not open a database, so the first try fails with a message and creates no file.
    p.cmdExportPlayers_Click();
    EXPECT_EQ(p.Status(), "Failed");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "Error, no input database is open: run another export first");
    EXPECT_FALSE(QFile::exists(output));

    p.cmdGridColumns_Click();  // opens the input database
    // The grid columns export shows a message of its own, which would be counted against the
    // players export below.
    messages.shown.clear();
    p.txtDb_Change("missing.mdb");  // read by the next command that opens, not by this one
    p.cmdExportPlayers_Click();
    EXPECT_EQ(p.Status(), "Completed");
    EXPECT_TRUE(messages.shown.empty());
    const QString script = readScript(output);
    // The script starts with a row straight away, so the table has to exist in the database it is
    // read into.
    EXPECT_TRUE(script.startsWith("INSERT INTO BBPlayers (\r\n"));
    EXPECT_FALSE(script.contains("DROP ") || script.contains("INDEX") || script.contains("UPDATE "));
    db::DatabaseRef league = db::Database::Open(path("custombdb.mdb"), false, true);
    // One INSERT for each player, none lost and none written twice.
    EXPECT_EQ(script.count("INSERT INTO BBPlayers ("), league->OpenRecordset("SELECT count(*) FROM BBPlayers")[0].integerValue());
}

// What the operator reads into the other edition with the sqlite3 command line: only the index
// statements of the tables the projections export leaves out fail, as the directions say.
TEST_F(CrestwellPresenterTest, EveryScriptLoadsIntoTheSqlite3CommandLine)
{
    for (const char* name : {"custombdb.mdb", "customfdb.mdb", "commbdb.mdb", "batters.fg", "pitchers.fg"})
        copyShipped(name);
    CrestwellPresenter& p = loaded();
    // The lookup script begins by deleting from this table and does not create it, so it has to be
    // there before the script is read.
    createDatabase("common.bin", "CREATE TABLE RotoPointLookup (playerType INTEGER, category TEXT, points DOUBLE, value DOUBLE)")
        ->Close();
    // The players' rows go into a database that has the table without them.
    auto exportPlayers = [&] {
        // The export reads the database the grid columns case left open, and the empty table is
        // copied from that same database so that the columns match.
        p.cmdExportPlayers_Click();
        createDatabase("players.bin", SchemaScript::CreateTable(*p.InputDatabase(), "BBPlayers"))->Close();
    };
    // The order of the cases matters. Choosing a sport resets the input database, so the cases
    // that name their own come later, and the players follow the grid columns because they need
    // custombdb.mdb still open.
    const struct {
        const char* name;
        std::function<void()> run;
        QString script;
        QString target;
        bool onlyMissingTables;
    } cases[] = {
        {"baseball projections", [&] { p.Option1_Click(0); p.cmdForMac_Click(); }, path("out.sql"), path("common.bin"), true},
        {"football projections", [&] { p.Option1_Click(1); p.cmdForMac_Click(); }, path("out.sql"), path("common.bin"), true},
        {"comm tables", [&] { p.txtDb_Change("commbdb.mdb"); p.cmdComm_Click(); }, path("out.sql"), path("common.bin"), false},
        {"grid columns", [&] { p.txtDb_Change("custombdb.mdb"); p.cmdGridColumns_Click(); }, path("gridcolumns.sql"),
         path("common.bin"), false},
        {"baseball players", exportPlayers, path("out.sql"), path("players.bin"), false},
        {"lookup grids", [&] { p.cmdFgFiles_Click(); }, path("fgdata.sql"), path("common.bin"), false},
        {"whole football database", [&] { p.txtDb_Change("customfdb.mdb"); p.cmdRun_Click(); }, path("out.sql"),
         path("whole.bin"), false},
    };
    // Several cases write to this one file; each script is read into its database before the next
    // case replaces it.
    p.txtFilename_Change(path("out.sql"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        ASSERT_EQ(p.Status(), "Completed");
        const Sqlite3Run run = readWithSqlite3(c.target, c.script, !c.onlyMissingTables);
        if (!c.onlyMissingTables)
            EXPECT_EQ(run.exitCode, 0);
        else
            EXPECT_FALSE(run.errors.isEmpty());
        // In the projections cases a missing table is an accepted error; in the others any error
        // at all fails the test.
        for (const QString& error : run.errors)
            EXPECT_TRUE(c.onlyMissingTables && error.contains(": no such table: ")) << error.toStdString();
    }
}

// Each failure is one message box and the status "Failed"; the earlier script stays as it was.
TEST_F(CrestwellPresenterTest, FailuresAreReportedAndLeaveTheEarlierScript)
{
    copyShipped("custombdb.mdb");
    copyShipped("batters.fg");
    // The batters' grid is valid and this one is not, so the lookup case fails at the second file,
    // after the first has been read.
    writeFile(path("pitchers.fg"), "not a grid\n");
    // This database has the first table of the projections list and no other, so the message must
    // name the second one, BBTeams.
    db::DatabaseRef noVamGroup = db::Database::Create(path("novam.mdb"));
    noVamGroup->Execute("CREATE TABLE InSeasonCalcs (a INTEGER)");
    noVamGroup->Close();

    const QString output = path("schema.sql");
    settings.SaveSetting("Crestwell", "settings", "outputfile", output);
    CrestwellPresenter& p = loaded();
    // The messages are compared by their beginning, because the ones about reading and writing go
    // on after the colon with a detail that is not fixed here.
    const struct {
        const char* name;
        std::function<void()> run;
        QString script;
        QString message;
    } cases[] = {
        {"missing input",
         [&] {
             p.txtDb_Change("missing.mdb");
             p.cmdForMac_Click();
         },
         output, "Error, Database " + path("missing.mdb") + " does not exist"},
        {"missing table",
         [&] {
             p.txtDb_Change("novam.mdb");
             p.cmdForMac_Click();
         },
         output, "Error, Table BBTeams does not exist in the database " + path("novam.mdb")},
        {"missing comm table",
         [&] {
             p.txtDb_Change("custombdb.mdb");
             p.cmdComm_Click();
         },
         output, "Error, Table CommDraftResults does not exist in the database " + path("custombdb.mdb")},
        {"unreadable lookup grid", [&] { p.cmdFgFiles_Click(); }, path("fgdata.sql"),
         "Error, the lookup grid " + path("pitchers.fg") + " cannot be read: "},
        {"unwritable output",
         [&] {
             p.txtDb_Change("custombdb.mdb");
             p.txtFilename_Change(path("no such folder/schema.sql"));
             p.cmdForMac_Click();
         },
         path("no such folder/schema.sql"), "Error, the script file " + path("no such folder/schema.sql") + " cannot be written: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        // Both scripts are written anew for each case, so a change found below comes from this
        // case and not from an earlier one.
        writeFile(output, "earlier script\r\n");
        writeFile(path("fgdata.sql"), "earlier script\r\n");
        c.run();
        EXPECT_EQ(p.Status(), "Failed");
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].prompt.startsWith(c.message)) << messages.shown[0].prompt.toStdString();
        EXPECT_EQ(messages.shown[0].title, "Crestwell");
        EXPECT_EQ(readScript(output), "earlier script\r\n");
        EXPECT_EQ(readScript(path("fgdata.sql")), "earlier script\r\n");
    }
    // No other script may lie in the program folder, so a failed export leaves no half-written
    // .sql file there.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.sql"}, QDir::Files), (QStringList{"fgdata.sql", "schema.sql"}));
    // A missing input file also closes the database of the command before.
    ASSERT_TRUE(p.InputDatabase());
    // The last case opened its database before the writing failed, so there is one to close when
    // the missing file is tried again.
    cases[0].run();
    EXPECT_FALSE(p.InputDatabase());
}

}  // namespace
