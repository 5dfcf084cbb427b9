#include "valuation/FullRecalculation.h"

#include "common/AppEventRaiser.h"
#include "common/ProgramGlobals.h"
#include "league/InflationClass.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "players/advScoringParameterList.h"
#include "players/AdvScoringWeights.h"
#include "players/ColumnIndexes.h"
#include "players/DemoLeagueTables.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "valuation/Calculations.h"
#include "valuation/InflationModule.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class RecordedEvents : public AppEventRaiser {
public:
    void BroadcastAppEvent(const void*, const QString& eventName, AppEventClass&) override { raised << eventName; }
    QStringList raised;
};

// VAM, EAV$ and INF$ of every record of a player table.
struct Values {
    std::vector<double> vam, eav, inf;
};

Values valuesOf(int16_t type)
{
    PlayerS& table = PlayerModule::PlayerTable(type);
    InSeasonModule::SetColumnIndexes(table, 0);
    Values v;
    for (int32_t record = 0; record < table.rows(); ++record) {
        v.vam.push_back(table.NumberRawRow(record, gColumnIndexes.VAM));
        v.eav.push_back(table.NumberRawRow(record, gColumnIndexes.EAVDollar));
        v.inf.push_back(table.NumberRawRow(record, gColumnIndexes.INFDollar));
    }
    return v;
}

QString cell(const PlayerS& table, int32_t record, const char* key)
{
    return table.TextMatrixRawRow(record, table.ColIndex(QLatin1String(key)));
}

void setCell(PlayerS& table, int32_t record, const char* key, const QString& text)
{
    const int32_t column = table.ColIndex(QLatin1String(key));
    if (column >= 0)
        table.SetTextMatrixRawRow(record, column, text);
}

// What the draft engine writes into the player table for a pick and for its undoing: the Drafted
// cell, and in baseball the effective values, zeroed while he is drafted.
void markDrafted(PlayerS& table, int32_t record, bool drafted)
{
    setCell(table, record, "Drafted", drafted ? QStringLiteral("1") : QString());
    if (!Edition::IsBaseball())
        return;
    const std::pair<const char*, const char*> effective[] = {
        {"effFP", "FP"}, {"effSimple", "Simple"}, {"eff$", "$"}, {"effVAM", "VAM"}};
    for (const auto& [eff, computed] : effective)
        setCell(table, record, eff, drafted ? QStringLiteral("0") : cell(table, record, computed));
}

struct Case {
    const char* sport;
    const char* file;
    int16_t playerTypes;
    bool recalcMock;
    int16_t drafted;  // the type of the player picked
    int16_t other;
};

class PerPickRefreshTest : public testing::TestWithParam<Case> {};

// A pick and its undoing in an auction, valued after each as the main window does after
// "PlayerDrafted" and "PlayerUnDrafted". With the recalculate-during-draft setting on, every value
// is a full recalculation's. With it off only the drafted type moves: its INF$ follows the new
// inflation, its EAV$ loses the football auction cap, and its baseball VAM is measured against the
// players still in the pool; every other type keeps its values.
TEST_P(PerPickRefreshTest, OnlyTheDraftedTypeFollowsThePick)
{
    const Case c = GetParam();
    DemoLeagueTables demo(c.sport, c.file);
    ASSERT_TRUE(demo.present()) << "shipped databases not built";
    ScoringList().reload();
    if (!Edition::IsBaseball()) {
        AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        ScoringWeights().load();
    }
    Inflation() = {};
    gPlayerTypeCount = c.playerTypes;
    gStatPeriod = 0;
    PlayerModule::CreatePlayerTypeMap();
    for (int16_t t = 0; t < c.playerTypes; ++t)
        PlayerModule::PlayerTable(t).ReadData(QString::number(t), 0);
    RecordedEvents events;
    FullRecalculation recalculation(events, QStringLiteral(TOLVERN_BIN_DIR));
    recalculation.Recalc({});
    const Values storedDrafted = valuesOf(c.drafted);
    const Values storedOther = valuesOf(c.other);

    // The pick: the type's best player, bought 20 above his EAV$.
    PlayerS& table = PlayerModule::PlayerTable(c.drafted);
    InSeasonModule::SetColumnIndexes(table, 0);
    const int32_t picked = table.SortByField(gColumnIndexes.EAVDollar, false).front();
    const QString pickedPosition = cell(table, picked, "POS");
    InflationModule::DraftedAmounts drafted;
    drafted.valueAll = storedDrafted.eav[size_t(picked)];
    drafted.spentAll = drafted.valueAll + 20;
    (c.drafted == 0 ? drafted.valueHitting : drafted.valuePitching) = drafted.valueAll;
    (c.drafted == 0 ? drafted.spentHitting : drafted.spentPitching) = drafted.spentAll;

    for (const bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "undo" : "pick");
        markDrafted(table, picked, !undo);
        events.raised.clear();
        recalculation.CalcVamRoster(c.drafted, c.recalcMock, undo ? InflationModule::DraftedAmounts{} : drafted);
        const Values afterDrafted = valuesOf(c.drafted);
        const Values afterOther = valuesOf(c.other);
        if (c.recalcMock) {
            EXPECT_EQ(events.raised, QStringList{QStringLiteral("RecalcCompleted")});
            // VAM and EAV$ are those of a full recalculation; INF$ there follows the inflation of
            // the run before, as a full recalculation's always does.
            recalculation.Recalc(undo ? InflationModule::DraftedAmounts{} : drafted);
            const Values fullDrafted = valuesOf(c.drafted);
            const Values fullOther = valuesOf(c.other);
            EXPECT_EQ(afterDrafted.vam, fullDrafted.vam);
            EXPECT_EQ(afterDrafted.eav, fullDrafted.eav);
            EXPECT_EQ(afterOther.vam, fullOther.vam);
            EXPECT_EQ(afterOther.eav, fullOther.eav);
            continue;
        }
        EXPECT_TRUE(events.raised.isEmpty());
        if (!undo) {
            EXPECT_LT(Inflation().overall, 0) << "bought above his value";
        }
        EXPECT_EQ(afterOther.vam, storedOther.vam);
        EXPECT_EQ(afterOther.eav, storedOther.eav);
        EXPECT_EQ(afterOther.inf, storedOther.inf);

        const double inflation = Inflation().overall / 100 + 1;
        const int32_t rawEav = table.ColIndex(QStringLiteral("rawEav"));
        int uncapped = 0;
        for (size_t r = 0; r < afterDrafted.eav.size(); ++r) {
            EXPECT_NEAR(afterDrafted.inf[r], afterDrafted.eav[r] * inflation, 1e-6) << r;
            const double raw = table.NumberRawRow(int32_t(r), rawEav);
            EXPECT_NEAR(afterDrafted.eav[r], raw * Calculations::gBudgetFactor[size_t(c.drafted)], 1e-6) << r;
            if (afterDrafted.eav[r] > storedDrafted.eav[r] + 1e-6)
                ++uncapped;
        }
        if (Edition::IsBaseball()) {
            EXPECT_EQ(uncapped, 0) << "baseball EAV$ has no cap";
            // The pick takes his dollars out of his group's pool: every player of the group is
            // measured against the same lower baseline; other groups keep their VAM.
            const QString group = rt::CStr(League().pos2VamGroup().Item(pickedPosition));
            std::vector<double> shifts;
            for (size_t r = 0; r < afterDrafted.vam.size(); ++r) {
                const double shift = afterDrafted.vam[r] - storedDrafted.vam[r];
                if (rt::CStr(League().pos2VamGroup().Item(cell(table, int32_t(r), "POS"))) == group)
                    shifts.push_back(shift);
                else
                    EXPECT_EQ(shift, 0) << r;
            }
            ASSERT_FALSE(shifts.empty());
            for (double shift : shifts) {
                if (undo) {
                    EXPECT_NEAR(shift, 0, 1e-9);
                } else {
                    EXPECT_GT(shift, 0.01);
                }
                EXPECT_NEAR(shift, shifts.front(), 1e-6);
            }
        } else {
            EXPECT_EQ(afterDrafted.vam, storedDrafted.vam);
            EXPECT_GT(uncapped, 0) << "the last full recalculation capped some of the type's EAV$";
        }
    }
    // The other type had capped values too: a light refresh of another type leaves them capped.
    if (!Edition::IsBaseball() && !c.recalcMock) {
        const PlayerS& other = PlayerModule::PlayerTable(c.other);
        const int32_t rawEav = other.ColIndex(QStringLiteral("rawEav"));
        int capped = 0;
        for (size_t r = 0; r < storedOther.eav.size(); ++r) {
            const double raw = other.NumberRawRow(int32_t(r), rawEav);
            if (raw * Calculations::gBudgetFactor[size_t(c.other)] > storedOther.eav[r] + 1e-6)
                ++capped;
        }
        EXPECT_GT(capped, 0);
    }
    Inflation() = {};
}

INSTANTIATE_TEST_SUITE_P(EditionsAndSettings, PerPickRefreshTest,
                         testing::Values(Case{"FB", "customfdb.mdb", 7, false, 0, 1},
                                         Case{"FB", "customfdb.mdb", 7, true, 0, 1},
                                         Case{"BB", "custombdb.mdb", 2, false, 0, 1},
                                         Case{"BB", "custombdb.mdb", 2, true, 1, 0}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.sport) + (info.param.recalcMock ? "Recalculating" : "Light");
                         });

}  // namespace
