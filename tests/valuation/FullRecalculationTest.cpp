/*
 * Runs the whole recalculation over the shipped demo leagues and checks that the value columns
 * hold finite numbers, that a repeat changes nothing and that missing lookup files are reported.
 * The setup order matters: edition and league database first, then the scoring lists, the player
 * type map and the tables, and only then Recalc. League, inflation, tables and column indexes are
 * process-wide objects, so the tests put several of them back at the end. Results are read as cell
 * text through gColumnIndexes, which has to be set for a table before its cells are read.
 */
#include "valuation/FullRecalculation.h"

#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/AppEventRaiser.h"
#include "common/Edition.h"
#include "common/GridLookupTable.h"
#include "common/ProgramGlobals.h"
#include "league/InflationClass.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "players/advScoringParameterList.h"
#include "players/AdvScoringWeights.h"
#include "players/ColumnIndexes.h"
#include "players/DemoLeagueTables.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "support/ScriptedMessageService.h"
#include "valuation/InflationModule.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Stands in for the application's event target and keeps the event names in the order they were
// raised, so a test can tell both which events came and how often.
class RecordedEvents : public AppEventRaiser {
public:
    void BroadcastAppEvent(const void*, const QString& eventName, AppEventClass&) override { raised << eventName; }
    QStringList raised;
};

TEST(FullRecalculationTest, EveryDemoPlayerGetsFiniteValues)
{
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    Edition::Set(QStringLiteral("FB"), 2016);
    ScriptedMessageService messages;
    QTemporaryDir dir;
    gDataFolder = dir.path();
    // The recalculation works on a copy in the temporary folder, which leaves the shipped database
    // unchanged for other tests.
    const QString copy = dir.filePath(QStringLiteral("customfdb.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/customfdb.mdb"), copy)) << "shipped databases not built";
    gLeagueDb = db::Database::Open(copy);
    League().reload();
    ScoringList().reload();
    AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
    ScoringWeights().load();
    gPlayerTypeCount = 7;
    gStatPeriod = 0;
    PlayerModule::CreatePlayerTypeMap();
    for (int16_t t = 0; t < 7; ++t)
        PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);

    RecordedEvents events;
    FullRecalculation recalculation(events);
    recalculation.Recalc({});
    // Comparing the whole list proves that the event is raised exactly once and that no other
    // event comes with it.
    EXPECT_EQ(events.raised, QStringList{QStringLiteral("RecalcCompleted")});
    EXPECT_TRUE(messages.shown.empty()) << messages.prompts().join(u'\n').toStdString();

    int32_t players = 0;
    for (int16_t t = 0; t < 7; ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        // The column indexes are one global set, so they are set again for each table; the
        // reference c below reads whatever table was set last.
        InSeasonModule::SetColumnIndexes(table, 0);
        const ColumnIndexes& c = gColumnIndexes;
        for (int32_t record = 0; record < table.rows(); ++record, ++players) {
            for (int32_t column : {c.FP, c.VAM, c.Dollar, c.EAVDollar, c.Percentile, c.RK}) {
                const QString text = table.TextMatrixRawRow(record, column);
                // A cell passes only if its text parses as a number and that number is finite, so
                // blank text, NaN and infinity all stop the test at the cell named in the message.
                const auto value = rt::ParseNumber(text);
                ASSERT_TRUE(value && std::isfinite(*value))
                    << "type " << t << " record " << record << " column " << column << ": " << text.toStdString();
            }
        }
    }
    EXPECT_GT(players, 500);

    // The light refresh after a pick: a drafted QB bought above his value lowers the inflation
    // and the INF$ of every QB follows it; the kickers keep what the recalculation gave them.
    PlayerS& qbs = PlayerModule::PlayerTable(0);
    InSeasonModule::SetColumnIndexes(qbs, 0);
    // Sorting in descending order puts the record with the highest EAV$ first. The index is a raw
    // row, which is what NumberRawRow expects.
    const int32_t best = qbs.SortByField(gColumnIndexes.EAVDollar, false).front();
    const double eav = qbs.NumberRawRow(best, gColumnIndexes.EAVDollar);
    PlayerS& kickers = PlayerModule::PlayerTable(4);
    InSeasonModule::SetColumnIndexes(kickers, 0);
    const double kickerInf = kickers.NumberRawRow(0, gColumnIndexes.INFDollar);
    InflationModule::DraftedAmounts drafted;
    // Spending 20 more than the value leaves less money than value for the rest. With a budget of
    // 1200 and a player valued at 50, (1200 - 70) / (1200 - 50) - 1 gives about -1.7 percent.
    drafted.spentAll = eav + 20;
    drafted.valueAll = eav;
    recalculation.CalcVamRoster(0, false, drafted);
    EXPECT_LT(Inflation().overall, 0);
    // The indexes were last set for the kickers and the refresh may have moved them as well, so
    // they are set for the quarterbacks again before reading.
    InSeasonModule::SetColumnIndexes(qbs, 0);
    EXPECT_NEAR(qbs.NumberRawRow(best, gColumnIndexes.INFDollar),
                qbs.NumberRawRow(best, gColumnIndexes.EAVDollar) * (Inflation().overall / 100 + 1), 1e-6);
    InSeasonModule::SetColumnIndexes(kickers, 0);
    EXPECT_EQ(kickers.NumberRawRow(0, gColumnIndexes.INFDollar), kickerInf);
    Inflation() = {};
    for (int16_t t = 0; t < 7; ++t)
        gPlayerTables[size_t(t)].reset();
    gLeagueDb.reset();
}

TEST(FullRecalculationTest, AMissingRotoLookupFileIsReportedAndLeavesItsTableEmpty)
{
    Edition::Set(QStringLiteral("BB"), 2016);
    ScriptedMessageService messages;
    QTemporaryDir dir;
    gDataFolder = dir.path();
    RecordedEvents events;
    // The temporary folder holds no lookup files. Constructing the object is enough to try loading
    // them, so the prompts can be checked without calling Recalc.
    FullRecalculation recalculation(events, dir.path());
    const QStringList prompts = messages.prompts();
    ASSERT_EQ(prompts.size(), 2);
    // The order is fixed, batters before pitchers, and the text after the colon is left open
    // because only the start of each message is compared.
    EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("Unable to load the roto lookup table batters.fg: ")));
    EXPECT_TRUE(prompts[1].startsWith(QStringLiteral("Unable to load the roto lookup table pitchers.fg: ")));
    // After a failed load a lookup still answers, with 0 points for 30 home runs, so it can be
    // called without a prior check.
    EXPECT_EQ(BatterRotoLookup().GetValue(QStringLiteral("HR"), QStringLiteral("POINTS"), 30), 0);
    gDataFolder.clear();
    // The edition is global, so football is set again for the tests that follow in the same
    // process.
    Edition::Set(QStringLiteral("FB"), 2016);
}

// The demo baseball league: every hitter and pitcher gets finite values, the league's 36 corner,
// middle and utility slots go to hitters, and a second recalculation changes no cell.
TEST(FullRecalculationTest, DemoBaseballLeagueRecalculatesWholeAndRepeatably)
{
    DemoLeagueTables demo("BB", "custombdb.mdb");
    ASSERT_TRUE(demo.present()) << "shipped databases not built";
    ScoringList().reload();
    gPlayerTypeCount = 2;
    gStatPeriod = 0;
    PlayerModule::CreatePlayerTypeMap();
    for (int16_t t = 0; t < 2; ++t)
        PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);

    RecordedEvents events;
    FullRecalculation recalculation(events, QStringLiteral(TOLVERN_BIN_DIR));
    QStringList first;
    for (int pass = 0; pass < 2; ++pass) {
        recalculation.Recalc({});
        // Each pass flattens every cell by type, record and column. A row that moved would
        // therefore show up as a difference just like a changed value.
        QStringList cells;
        for (int16_t t = 0; t < 2; ++t) {
            const PlayerS& table = PlayerModule::PlayerTable(t);
            for (int32_t record = 0; record < table.rows(); ++record)
                for (int32_t column = 0; column < table.cols(); ++column)
                    cells << table.TextMatrixRawRow(record, column);
        }
        // The first pass supplies the reference and the second is compared with it. A calculation
        // that fed on its own earlier output, such as adding to a column instead of setting it,
        // would differ here.
        if (pass == 0)
            first = cells;
        else
            EXPECT_TRUE(cells == first) << "a second recalculation changed cells";
    }
    // One event per pass makes two.
    EXPECT_EQ(events.raised.size(), 2);
    EXPECT_EQ(demo.messages.prompts(), QStringList());

    int32_t players = 0;
    for (int16_t t = 0; t < 2; ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        InSeasonModule::SetColumnIndexes(table, 0);
        const ColumnIndexes& c = gColumnIndexes;
        for (int32_t record = 0; record < table.rows(); ++record, ++players) {
            for (int32_t column : {c.Simple, c.Dollar, c.VAM, c.Percentile, c.EAVDollar, c.INFDollar, c.RK}) {
                const QString text = table.TextMatrixRawRow(record, column);
                const auto value = rt::ParseNumber(text);
                ASSERT_TRUE(value && std::isfinite(*value))
                    << "type " << t << " record " << record << " column " << column << ": " << text.toStdString();
            }
        }
    }
    EXPECT_GT(players, 1000);
    double hitterExtras = 0;
    // Extra places are counted per position, so the hitters' total is the sum over their seven
    // positions; the flex slots may be spread among them in any way that adds up to 36.
    for (const char* position : {"C", "1B", "2B", "SS", "3B", "OF", "DH"})
        hitterExtras += League().AdditionalPosAllowed(QLatin1String(position));
    EXPECT_EQ(hitterExtras, 36);
    EXPECT_EQ(League().AdditionalPosAllowed(QStringLiteral("P")) + League().AdditionalPosAllowed(QStringLiteral("RP")), 0);
    Inflation() = {};
}

}  // namespace
