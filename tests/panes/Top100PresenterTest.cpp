#include "panes/Top100Presenter.h"

#include "draft/DemoDraftLeague.h"
#include "platform/runtime/Convert.h"

#include <gtest/gtest.h>

namespace {

double num(const QString& text) { return text.toDouble(); }

class Top100Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "the demo league is not built";
        pane.Load();
        pane.Activate();
    }

    int col(const char* key) { return pane.grid().ColIndex(QLatin1String(key)); }
    std::vector<int> visibleRows()
    {
        std::vector<int> rows;
        for (int row = 1; row < pane.grid().Rows(); ++row)
            if (!pane.grid().RowHidden(row))
                rows.push_back(row);
        return rows;
    }

    DemoDraftLeague league;
    Top100Presenter pane;
};

TEST_F(Top100Test, ShowsTheFirstHundredRowsRankedByVam)
{
    const std::vector<int> rows = visibleRows();
    ASSERT_EQ(rows.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(rows[i], i + 1);
        EXPECT_EQ(pane.grid().TextMatrix(rows[i], col("RK")), QString::number(i + 1));
    }
    EXPECT_EQ(pane.grid().TextMatrix(101, col("RK")), QStringLiteral("101"));
    EXPECT_TRUE(pane.grid().RowHidden(101));
    EXPECT_GE(num((pane.grid().TextMatrix(1, col("VAM")))),
              num((pane.grid().TextMatrix(2, col("VAM")))));
}

TEST_F(Top100Test, HeadingClicksOrderAndRank)
{
    pane.grid().UserHeaderClick(col("ADP"));
    EXPECT_EQ(pane.sortColumn(), col("ADP"));
    const double first = num((pane.grid().TextMatrix(1, col("ADP"))));
    EXPECT_LE(first, num((pane.grid().TextMatrix(2, col("ADP")))));
    pane.grid().UserHeaderClick(col("ADP"));
    EXPECT_EQ(num((pane.grid().TextMatrix(1, col("ADP")))), first);

    pane.grid().UserHeaderClick(col("PLAYER"));
    EXPECT_LE(pane.grid().TextMatrix(1, col("PLAYER")).compare(pane.grid().TextMatrix(2, col("PLAYER")),
                                                               Qt::CaseInsensitive), 0);
}

TEST_F(Top100Test, FreezeChangesTheCountAndRosterClearShowsEveryRow)
{
    const int32_t count = pane.rosteredCount();
    AppEventClass record;
    record.playerId = rt::CLng(rt::Variant(pane.grid().TextMatrix(1, col("playerId"))));
    pane.PlayerFrozenEvent(record);
    EXPECT_TRUE(pane.grid().RowHidden(1));
    EXPECT_EQ(pane.rosteredCount(), count - 1);
    pane.PlayerUnFrozenEvent(record);
    EXPECT_FALSE(pane.grid().RowHidden(1));
    EXPECT_EQ(pane.rosteredCount(), count);

    pane.RosterClearedEvent();
    EXPECT_EQ(pane.rosteredCount(), 0);
    EXPECT_EQ(visibleRows().size(), size_t(pane.grid().Rows() - 1));
    EXPECT_EQ(pane.grid().TextMatrix(pane.grid().Rows() - 1, col("drafted")), QStringLiteral("-1"));
}

TEST_F(Top100Test, InSeasonTitleNamesThePeriod)
{
    gStatPeriod = 2;
    AppEventClass record;
    pane.InSeasonChangedEvent(record);
    gStatPeriod = 0;
    EXPECT_EQ(pane.title(), QStringLiteral("Top 100 VAM (Vam is Recommended Sort) (30 Day)"));
}

}  // namespace
