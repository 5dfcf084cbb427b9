#include "players/PlayerModule.h"

#include "DemoLeagueTables.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"
#include "players/InSeasonModule.h"

#include <gtest/gtest.h>

namespace {

// The seven football tables of the demo league in the global slots.
class PlayerModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!demo.present())
            GTEST_SKIP() << "the shipped databases are not built";
        loadAll();
    }
    void loadAll()
    {
        gPlayerTypeCount = 7;
        PlayerModule::CreatePlayerTypeMap();
        for (int type = 0; type < gPlayerTypeCount; ++type)
            gPlayerTables[size_t(type)] = demo.load(type);
    }

    DemoLeagueTables demo{"FB", "customfdb.mdb"};
};

TEST_F(PlayerModuleTest, LocatesHeldPlayersAndAnswersNotFoundForOthers)
{
    const PlayerS& rbs = *gPlayerTables[1];
    const int32_t id = rbs.GetPlayerId(5);
    QString position;
    int32_t record = -7;
    int32_t type = -7;
    PlayerModule::GetPlayerLocation(id, type, position, record);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(record, 5);
    EXPECT_EQ(position, rbs.TextMatrixRawRow(5, rbs.ColIndex(QStringLiteral("POS"))));
    EXPECT_FALSE(position.isEmpty());

    position = QStringLiteral("stale");
    PlayerModule::LocatePlayerRow(69999, position, record);
    EXPECT_EQ(record, -1);
    EXPECT_TRUE(position.isEmpty());
    PlayerModule::GetPlayerLocation(69999, type, position, record);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(record, -1);
}

TEST_F(PlayerModuleTest, FindsNamesExactlyInEveryTable)
{
    const PlayerS& wrs = *gPlayerTables[2];
    const int32_t name = wrs.ColIndex(QStringLiteral("PLAYER"));
    const QString first = wrs.TextMatrix(1, name);
    const QString last = wrs.TextMatrix(wrs.rows(), name);
    EXPECT_EQ(PlayerModule::FindPlayerRowByName(first), 1);
    EXPECT_EQ(PlayerModule::FindPlayerRowByName(last), wrs.rows());
    EXPECT_EQ(PlayerModule::FindPlayerRowByName(last.toUpper() == last ? last.toLower() : last.toUpper()), -1);
    EXPECT_EQ(PlayerModule::FindPlayerRowByName(QStringLiteral("Nobody Atall")), -1);
}

TEST_F(PlayerModuleTest, DummyIdBandOfFootball)
{
    for (auto [id, dummy] : {std::pair{49999, false}, {50000, true}, {59999, true}, {60000, false}})
        EXPECT_EQ(PlayerModule::IsDummyPlayerId(id), dummy) << id;
}

TEST_F(PlayerModuleTest, KeeperValuesSumCostsAndValuesOfHeldKeepers)
{
    const PlayerS& qbs = *gPlayerTables[0];
    const int32_t eav = qbs.ColIndex(QStringLiteral("EAV$"));
    ASSERT_GE(eav, 0);
    const int32_t keeper = qbs.GetPlayerId(0);
    demo.league().Execute(QStringLiteral("update DraftOrder set keeperId=?, keeperCost=12 where draftOrder in (1, 2)"), {keeper});
    demo.league().Execute(QStringLiteral("update DraftOrder set keeperId=-3, keeperCost=50 where draftOrder=3"));
    demo.reload();
    loadAll();
    gPlayerTables[0]->SetTextMatrixRawRow(0, eav, QStringLiteral("20.5"));
    double spent = -1;
    double value = -1;
    PlayerModule::GetKeeperValues(League(), spent, value);
    // One keeper held by two picks counts twice; a negative keeper id is no keeper.
    EXPECT_DOUBLE_EQ(spent, 24);
    EXPECT_DOUBLE_EQ(value, 41);
}

}  // namespace
