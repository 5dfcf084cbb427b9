#include "panes/FilterPresenter.h"
#include "panes/ListsPresenter.h"
#include "panes/SearchPresenter.h"
#include "panes/Top100Presenter.h"

#include "common/ProgramGlobals.h"
#include "panes/PaneLeague.h"

#include <gtest/gtest.h>

namespace {

// The trace points of the advisor panes' loads and fills: the word "debug" shows the boxes of
// the loads in their order, a numbered point shows only under its own word, and without a word
// nothing shows.
TEST(PaneTracesTest, TheDebugWordShowsThePanesTracePoints)
{
    PaneLeague league;
    if (!league.present())
        GTEST_SKIP() << "the demo league is not built";
    const auto loadEveryPane = [] {
        Top100Presenter top100;
        top100.Load();
        top100.Activate();
        top100.ShowViewForTab(Top100Presenter::tabBestRemaining);
        FilterPresenter filter;
        filter.Load();
        SearchPresenter search;
        search.Load();
        ListsPresenter lists;
        lists.Load();
    };
    const struct {
        const char* word;
        QStringList shown;
    } cases[] = {
        {"debug",
         {"enter frmPaneTop100.Form_Load", "exit frmPaneTop100.Form_Load", "enter frmPaneTop100.LoadBest",
          "exit frmPaneTop100.LoadBest", "enter frmPaneFilter.Form_Load", "exit frmPaneFilter.Form_Load",
          "enter frmPaneSearch.Form_Load", "exit frmPaneSearch.Form_Load", "enter frmPaneLists.Form_Load",
          "exit frmPaneLists.Form_Load"}},
        {"30", {"30"}},
        {"31", {"31"}},
        {"33", {"33"}},
        {"35", {"35"}},
        {"36", {"36"}},
        {"37", {}},
        {"38", {"38"}},
        // The load's fill and the first activation's.
        {"30a", {"30a", "30a"}},
        {"30b", {}},
        {"62", {"62"}},
        {"64", {"64"}},
        {"68", {"68"}},
        {"69", {"69"}},
        // The Top 100 list's two passes and the best list's.
        {"60", {"60", "60", "60"}},
        {"61", {"61", "61", "61"}},
        {"40", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        gDebugWord = QLatin1String(c.word);
        gDebugBoxes = gDebugWord == QLatin1String("debug");
        league.league.messages.shown.clear();
        loadEveryPane();
        EXPECT_EQ(league.league.messages.prompts(), c.shown) << c.word;
    }
    gDebugWord.clear();
    gDebugBoxes = false;
}

}  // namespace
