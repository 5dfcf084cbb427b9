/*
 * Takes one player, the top row of the Top 100 list, through a whole draft and checks after each
 * step that the list, search, wish-list and advisor panes show the same state. The fixture
 * registers its own broadcast as the event raiser, so that calls into the draft engine reach the
 * panes as events. The steps of the long test build on one another: each leaves the player
 * undrafted for the next.
 */
#include "panes/ListsPresenter.h"
#include "panes/SearchPresenter.h"
#include "panes/TiersPresenter.h"
#include "panes/Top100Presenter.h"

#include "draft/GuiHelper.h"
#include "draft/Keepers.h"
#include "draft/PlayerFlagToggle.h"
#include "panes/PaneLeague.h"
#include "shell/AppEventBroadcast.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <typeinfo>

namespace {

// Every pane and the Draft Advisor open on the demo league, the events delivered as the main
// window delivers them.
class PanesFollowTheDraftTest : public ::testing::TestWithParam<const char*> {
protected:
    // The raiser is set before any pane loads, and the player is read only once the Top 100 list
    // is filled. Drafted players stay shown in the search pane, so a pick does not hide the row
    // under test.
    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "the demo league is not built";
        SetAppEventRaiser(&broadcast);
        top100.Load();
        top100.Activate();
        search.Load();
        search.SetHideDrafted(false);
        lists.Load();
        tiers.Load();
        id = rt::CLng(rt::Variant(top100.grid().TextMatrix(1, top100.grid().ColIndex("playerId"))));
        position = top100.grid().TextMatrix(1, top100.grid().ColIndex("POS"));
    }
    // Runs after a skipped SetUp too, and drops the raiser's pointer before the broadcast member
    // is destroyed.
    void TearDown() override { SetAppEventRaiser(nullptr); }

    int searchRow() { return GuiHelper::FindPlayerRow(search.fgsearch(), id); }
    // The advisor's best remaining player for the position, from column 1 of its row; empty when
    // there is no such row.
    QString advisorBest()
    {
        const int row = tiers.FindPositionRow(position);
        return row < 0 ? QString() : tiers.fgRem().TextMatrix(row, 1);
    }

    // Declared first, so the league outlives the panes.
    PaneLeague league{GetParam()};
    AppEventBroadcast broadcast;
    Top100Presenter top100;
    SearchPresenter search;
    ListsPresenter lists;
    TiersPresenter tiers;
    int32_t id = 0;
    QString position;
};

TEST_P(PanesFollowTheDraftTest, PickUndoFreezeFlagRecalculationAndClear)
{
    const QString best = advisorBest();
    ASSERT_TRUE(league.Draft(id, position));
    EXPECT_TRUE(top100.grid().RowHidden(1));
    EXPECT_FALSE(search.fgsearch().TextMatrix(searchRow(), search.fgsearch().ColIndex("TM")).isEmpty());
    EXPECT_NE(advisorBest(), best);

    DraftModule::UndraftPlayer(nullptr, id);
    EXPECT_FALSE(top100.grid().RowHidden(1));
    EXPECT_TRUE(search.fgsearch().TextMatrix(searchRow(), search.fgsearch().ColIndex("TM")).isEmpty());
    EXPECT_EQ(advisorBest(), best);

    // Only the events are sent; no freeze is made in the draft engine, so the list has to act on
    // the event alone.
    AppEventClass frozen;
    frozen.playerId = id;
    frozen.position = position;
    AppEvents().BroadcastAppEvent(nullptr, "PlayerFrozen", frozen);
    EXPECT_TRUE(top100.grid().RowHidden(1));
    AppEvents().BroadcastAppEvent(nullptr, "PlayerUnFrozen", frozen);
    EXPECT_FALSE(top100.grid().RowHidden(1));

    // The wish-list flag: the lists pane shows him at once, and hides him again.
    ASSERT_TRUE(DraftModule::TogglePlayerFlag(nullptr, QString::number(id), 5010));
    const int listRow = GuiHelper::FindPlayerRow(lists.fgList(), id);
    EXPECT_FALSE(lists.fgList().RowHidden(listRow));
    ASSERT_TRUE(DraftModule::TogglePlayerFlag(nullptr, QString::number(id), 5010));
    EXPECT_TRUE(lists.fgList().RowHidden(listRow));

    // Built on this fixture's broadcast, unlike the one inside PaneLeague, which uses the league's
    // own events; this way the panes hear of the recalculation.
    FullRecalculation recalculation(broadcast, QStringLiteral(TOLVERN_BIN_DIR));
    recalculation.Recalc({});
    EXPECT_EQ(top100.grid().TextMatrix(1, top100.grid().ColIndex("RK")), "1");
    EXPECT_FALSE(top100.grid().RowHidden(1));

    ASSERT_TRUE(league.Draft(id, position));
    DraftModule::ClearRostersCommand(false);
    EXPECT_EQ(top100.rosteredCount(), 0);
    EXPECT_TRUE(search.fgsearch().TextMatrix(GuiHelper::FindPlayerRow(search.fgsearch(), id), 11).isEmpty());
    EXPECT_EQ(advisorBest(), best);
}

// The edit comes before the user ever opened the panes' other views, whose lists are not filled.
TEST_P(PanesFollowTheDraftTest, AnEditedProjectionReachesEveryPane)
{
    AppEventClass record;
    record.playerId = id;
    record.position = position;
    // The handlers are called directly, without the broadcast, and the dynamic type names the pane
    // that throws.
    for (AppEventListener* pane : std::initializer_list<AppEventListener*>{&top100, &search, &lists, &tiers})
        EXPECT_NO_THROW(pane->ProjectionsEditedEvent(record)) << typeid(*pane).name();
}

INSTANTIATE_TEST_SUITE_P(Editions, PanesFollowTheDraftTest, ::testing::Values("FB", "BB"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
