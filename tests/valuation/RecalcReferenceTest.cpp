/*
 * Runs a full recalculation on the demo football and baseball leagues and compares the outcome, as
 * tab-separated text, with a stored reference. recalculatedValues copies the player tables' texts,
 * recalculates, saves, and returns the changed columns together with the stored rows;
 * expectReference compares that text and reports the first differing lines. The work goes through
 * program-wide state (league database, scoring lists, player type count, player tables, inflation
 * object), so the loading steps run in a set order before the recalculation.
 */
#include "valuation/FullRecalculation.h"

#include "valuation/InflationModule.h"

#include "common/AppEventRaiser.h"
#include "common/ProgramGlobals.h"
#include "league/InflationClass.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "players/advScoringParameterList.h"
#include "players/AdvScoringWeights.h"
#include "players/DemoLeagueTables.h"
#include "players/InSeasonCalcs.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <charconv>

namespace {

// Drops each event, so the recalculation can run with nothing listening to its progress.
class NoEvents : public AppEventRaiser {
public:
    void BroadcastAppEvent(const void*, const QString&, AppEventClass&) override {}
};

// Every cell that a full recalculation of the demo league changed, and every InSeasonCalcs row
// after the save: one block per player table (its changed column keys, then per player the id and
// the cells' texts), then the stored rows with their numbers in the shortest text that reads back exactly.
QString recalculatedValues(const char* sport, const char* file, int16_t playerTypes)
{
    // The demo tables are set up before the lists below are loaded, and this object lives until
    // the function returns. An empty result stands for absent databases, which expectReference
    // turns into a failed assertion.
    DemoLeagueTables demo(sport, file);
    if (!demo.present())
        return {};
    ScoringList().reload();
    // The advanced scoring list and its weights are loaded for the other editions alone; the
    // league's fantasySystem value selects the list.
    if (!Edition::IsBaseball()) {
        AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        ScoringWeights().load();
    }
    // The count and the period are set before the type map is built and the tables are read.
    gPlayerTypeCount = playerTypes;
    gStatPeriod = 0;
    PlayerModule::CreatePlayerTypeMap();
    // Indexed by player type, record and column. The copy is taken before Recalc because the
    // tables change in place, and the later comparison relies on each record keeping its raw row
    // number.
    auto loaded = std::vector<std::vector<QStringList>>(size_t(playerTypes));
    for (int16_t t = 0; t < playerTypes; ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        table.ReadData(QString::number(t), 0);
        for (int32_t record = 0; record < table.rows(); ++record) {
            QStringList cells;
            for (int32_t column = 0; column < table.cols(); ++column)
                cells << table.TextMatrixRawRow(record, column);
            loaded[size_t(t)].push_back(cells);
        }
    }
    NoEvents events;
    FullRecalculation recalculation(events, QStringLiteral(TOLVERN_BIN_DIR));
    recalculation.Recalc({});
    for (int16_t t = 0; t < playerTypes; ++t)
        InSeasonCalcs::SaveCalcChanges(PlayerModule::PlayerTable(t));

    QString out;
    for (int16_t t = 0; t < playerTypes; ++t) {
        PlayerS& table = PlayerModule::PlayerTable(t);
        std::vector<int32_t> changed;
        for (int32_t column = 0; column < table.cols(); ++column) {
            // The age follows the day of the run.
            if (table.colInfo(column).colKey() == QLatin1String("Age"))
                continue;
            // One differing record is enough to list the column, and the break keeps it from being
            // listed twice. A listed column is printed for every player, so all lines of a block
            // have the same number of fields.
            for (int32_t record = 0; record < table.rows(); ++record) {
                if (table.TextMatrixRawRow(record, column) != loaded[size_t(t)][size_t(record)][column]) {
                    changed.push_back(column);
                    break;
                }
            }
        }
        out += QStringLiteral("table %1").arg(t);
        for (int32_t column : changed)
            out += u'\t' + table.colInfo(column).colKey();
        out += u'\n';
        for (int32_t record = 0; record < table.rows(); ++record) {
            out += QString::number(table.GetPlayerId(record));
            for (int32_t column : changed)
                out += u'\t' + table.TextMatrixRawRow(record, column);
            out += u'\n';
        }
    }
    // Sorting by playerId keeps the text independent of the order in which the rows were stored.
    db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral("select * from InSeasonCalcs order by playerId"));
    out += QStringLiteral("InSeasonCalcs");
    for (int k = 0; k < rs.FieldCount(); ++k)
        out += u'\t' + rs.Fields(k).Name();
    out += u'\n';
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int k = 0; k < rs.FieldCount(); ++k) {
            const rt::Variant v = rs[k];
            // The tab is written before the null check, so a null leaves an empty field and later
            // values keep their column.
            if (k > 0)
                out += u'\t';
            // The shortest form of a double takes at most 24 characters, so 32 are enough.
            // to_chars writes no terminator, hence the explicit length.
            if (v.type() == rt::VarType::Double) {
                char digits[32];
                const auto end = std::to_chars(digits, digits + sizeof digits, v.doubleValue()).ptr;
                out += QString::fromLatin1(digits, end - digits);
            }
            else if (!v.isNull())
                out += rt::CStr(v);
        }
        out += u'\n';
    }
    rs.Close();
    // The inflation object is shared, so it is cleared to keep this league's percentages out of
    // the next test.
    Inflation() = {};
    return out;
}

// The values compared with the reference saved from an earlier build; on a difference the values
// of this build are written beside the test executable for a diff.
void expectReference(const char* sport, const char* file, int16_t playerTypes, const char* reference)
{
    const QString actual = recalculatedValues(sport, file, playerTypes);
    ASSERT_FALSE(actual.isEmpty()) << "shipped databases not built";
    QFile expectedFile(QStringLiteral(TOLVERN_REFERENCE_DIR "/") + QLatin1String(reference));
    // A reference that cannot be opened counts as empty text, so the comparison fails and the new
    // values are still written out.
    const QString expected = expectedFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(expectedFile.readAll()) : QString();
    if (actual == expected)
        return;
    const QString written = QDir::current().filePath(QLatin1String(reference));
    QFile out(written);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(actual.toUtf8());
    const QStringList a = actual.split(u'\n');
    const QStringList e = expected.split(u'\n');
    int reported = 0;
    // Runs to the end of the longer text; a line that one side lacks compares as empty. Reporting
    // stops after five, since one inserted line shifts all that follow.
    for (qsizetype i = 0; i < std::max(a.size(), e.size()) && reported < 5; ++i) {
        const QString got = i < a.size() ? a[i] : QString();
        const QString want = i < e.size() ? e[i] : QString();
        if (got != want) {
            ADD_FAILURE() << "line " << i + 1 << "\n  expected: " << want.toStdString()
                          << "\n  actual:   " << got.toStdString();
            ++reported;
        }
    }
    // Fails the test even when the loop reports nothing: "a" with and without a final newline are
    // different texts, yet their lines compare equal.
    ADD_FAILURE() << "values of this build written to " << written.toStdString();
}

// Seven player tables, numbered 0 to 6, are read, recalculated and saved.
TEST(RecalcReferenceTest, DemoFootballLeagueStoresTheReferenceValues)
{
    expectReference("FB", "customfdb.mdb", 7, "recalc-football.tsv");
}

// Two player tables, numbered 0 and 1; the advanced scoring lists are not loaded for this edition.
TEST(RecalcReferenceTest, DemoBaseballLeagueStoresTheReferenceValues)
{
    expectReference("BB", "custombdb.mdb", 2, "recalc-baseball.tsv");
}

}  // namespace
