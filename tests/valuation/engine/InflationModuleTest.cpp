/*
 * Checks the inflation percentage, its label text and colour, and its storage in the league
 * database. The first test works on plain numbers. The second uses the global database and
 * inflation object, so it clears the object before loading and releases the database at the end.
 */
#include "valuation/engine/InflationModule.h"

#include "common/AppDefaultsClass.h"
#include "league/InflationClass.h"
#include "platform/database/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using InflationModule::Rgb;

TEST(InflationModuleTest, PercentAndItsLabel)
{
    const Rgb red{255, 0, 0};
    const Rgb blue{0, 0, 255};
    struct Case {
        double budget, spent, value;
        const char* text;
        Rgb colour;
    };
    // The percentage is money left over value left, minus one: (1200 - 300) / (1200 - 250) =
    // 0.947, shown as -5%. The last row works out as -100 / 100 - 1 = -200% before the clamp. With
    // no value left, as in the third row, the result is 0 instead of a division by zero.
    const Case cases[] = {
        {1200, 300, 250, "INF: -5%", red},
        {1200, 200, 300, "INF: 11%", blue},
        {1200, 500, 1200, "INF: 0%", blue},   // value equal to the budget
        {100, 0, 90, "INF: 400%", blue},      // 900 clamped
        {100, 200, 0, "INF: -100%", red},     // clamped from below
    };
    for (const Case& c : cases) {
        const InflationModule::LabelText label = InflationModule::InflationLabel(
            QStringLiteral("INF: "), InflationModule::CalcInflationPercent(c.budget, c.spent, c.value));
        EXPECT_EQ(label.text, QLatin1String(c.text));
        EXPECT_EQ(label.colour, c.colour) << c.text;
    }
    EXPECT_NEAR(InflationModule::CalcInflationPercent(1200, 300, 250), -5.2631578947, 1e-9);
    // The colour follows the rounded number: -0.4 shows as zero and stays blue, while -0.6 shows
    // as -1% and turns red.
    EXPECT_EQ(InflationModule::InflationLabel(QStringLiteral("INF: "), -0.4).colour, blue);
    const InflationModule::LabelText below = InflationModule::InflationLabel(QStringLiteral("INF: "), -0.6);
    EXPECT_EQ(below.colour, red);
    EXPECT_EQ(below.text, QStringLiteral("INF: -1%"));
}

TEST(InflationModuleTest, SaveAddsTheMissingRowAndLoadReadsItBack)
{
    QTemporaryDir dir;
    gLeagueDb = db::Database::Create(dir.filePath(QStringLiteral("league.mdb")));
    gLeagueDb->Execute("create table Inflation (overall real not null default 0, hitting real not null default 0, "
                       "pitching real not null default 0)");
    // The table starts empty, so the first save has to add the row and the second has to overwrite
    // it. The count of 1 proves that no second row was added.
    Inflation() = {12.5, 1, 2};
    InflationModule::SaveInflation();
    Inflation() = {-3, 0, 0};
    InflationModule::SaveInflation();
    // Cleared so that the -3 checked below can only come from the table.
    Inflation() = {};
    InflationModule::LoadInflation();
    EXPECT_EQ(Inflation().overall, -3);
    db::Recordset rs = gLeagueDb->OpenRecordset(QStringLiteral("select count(*) from Inflation"));
    EXPECT_EQ(rs[0].integerValue(), 1);
    rs.Close();

    gLeagueDb->Execute("delete from Inflation");
    Inflation() = {7, 0, 0};
    InflationModule::LoadInflation();
    EXPECT_EQ(Inflation().overall, 7) << "no row keeps the object's values";
    // Released while the temporary folder still exists, since the folder is removed when dir goes
    // out of scope.
    gLeagueDb.reset();
}

}  // namespace
