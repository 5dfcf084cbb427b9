/*
 * Follows one player from a placeholder's row through an add and a rename, and checks at each step
 * that the search pane shows him, and finds him, under his current name only. Both edits are made
 * through the projections window, and the search pane hears of them through the broadcast that
 * SetUp installs. Window and pane therefore have to be open on the same league before the add.
 */
#include "panes/SearchPresenter.h"

#include "draft/GuiHelper.h"
#include "panes/PaneLeague.h"
#include "projections/AddPlayerPresenter.h"
#include "projections/ProjectionsPresenter.h"
#include "shell/AppEventBroadcast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// The projections window and the search pane open on the demo league of an edition, the events
// delivered as the main window delivers them.
class SearchFollowsTheListsTest : public ::testing::TestWithParam<const char*> {
protected:
    // The raiser is installed before the window and the pane open. Drafted players are not hidden,
    // so that the search text decides which rows found() sees.
    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "the demo league is not built";
        SetAppEventRaiser(&broadcast);
        window = std::make_unique<ProjectionsPresenter>(nullptr, QStringLiteral(TOLVERN_BIN_DIR));
        window->Form_Load();
        window->Activate();
        search.Load();
        search.SetHideDrafted(false);
    }
    // The window goes while the raiser is still set, and the raiser is cleared before the
    // broadcast it points to is destroyed.
    void TearDown() override
    {
        window.reset();
        SetAppEventRaiser(nullptr);
    }

    QString searchCell(int row, const char* key)
    {
        return search.fgsearch().TextMatrix(row, search.fgsearch().ColIndex(QLatin1String(key)));
    }
    // The players whose rows the search text leaves shown.
    std::vector<int32_t> found(const QString& text)
    {
        search.SetSearchText(text);
        std::vector<int32_t> ids;
        for (int row = 1; row < search.fgsearch().Rows(); ++row)
            if (!search.fgsearch().RowHidden(row))
                ids.push_back(searchCell(row, "playerId").toInt());
        return ids;
    }
    // The player of the projections list's current row.
    int32_t currentPlayer(int16_t list)
    {
        // The test relies on the add leaving the new player's row current.
        const grid::GridModel& grid = window->PlayerGrid(list);
        return grid.TextMatrix(grid.Row(), grid.ColIndex(QStringLiteral("playerId"))).toInt();
    }

    PaneLeague league{GetParam()};
    AppEventBroadcast broadcast;
    std::unique_ptr<ProjectionsPresenter> window;
    SearchPresenter search;
};

// A player added in a placeholder's row, then renamed in the list, as the user types each name.
TEST_P(SearchFollowsTheListsTest, APlayerIsFoundByTheNameHisListShowsAndNotByAnEarlierOne)
{
    // Taken before the add, because the new player takes over a placeholder's id and its old name
    // could not be read afterwards.
    std::map<int32_t, QString> namesAtLoad;
    for (int row = 1; row < search.fgsearch().Rows(); ++row)
        namesAtLoad[searchCell(row, "playerId").toInt()] = searchCell(row, "PLAYER");
    const bool baseball = QLatin1String(GetParam()) == QLatin1String("BB");
    const QString position = baseball ? QStringLiteral("1B") : QStringLiteral("QB");
    const int16_t list = 0;
    AddPlayerPresenter dialog(*window);
    QString added = QStringLiteral("D'Ørsted, Zoë");
    ASSERT_TRUE(dialog.Add(added, position));
    const int32_t id = currentPlayer(list);
    // An id missing from the map gives an empty name, which the next check rejects.
    const QString placeholder = namesAtLoad[id];
    ASSERT_TRUE(placeholder.startsWith(QStringLiteral("Dummy ") + position)) << placeholder.toStdString();

    grid::GridModel& grid = window->PlayerGrid(list);
    const int playerCol = grid.ColIndex(QStringLiteral("PLAYER"));
    const QString renamed = QStringLiteral("Ørstedsen-Marquardt-Villanueva, Zoë Annabel");
    const auto renameInTheList = [&] {
        // Opens, fills and commits the cell as typing would, on the row the add left current.
        ASSERT_TRUE(grid.EditCell(grid.Row(), playerCol));
        grid.SetEditText(renamed);
        ASSERT_TRUE(grid.CommitEdit());
    };
    // The add is already done, so its step has nothing to run. After the rename "rsted, Zo" must
    // miss him: it occurs in "D'Ørsted, Zoë", but in the new name "rsted" runs on into "sen".
    const struct {
        const char* step;
        std::function<void()> act;
        QString name;
        std::vector<QString> gone;
    } steps[] = {
        {"added", [] {}, added, {placeholder}},
        {"renamed in the list", renameInTheList, renamed, {placeholder, QStringLiteral("rsted, Zo")}},
    };
    for (const auto& step : steps) {
        step.act();
        // Looked up by id at each step, so the test does not depend on the row staying in place.
        const int row = GuiHelper::FindPlayerRow(search.fgsearch(), id);
        ASSERT_GE(row, 1) << step.step;
        EXPECT_EQ(searchCell(row, "PLAYER"), step.name) << step.step;
        EXPECT_EQ(searchCell(row, "POS"), position) << step.step;
        // Eight characters from the second on, in lower case: "'ørsted," for the added name,
        // "rstedsen" for the new one. The search has to match inside a name, ignore case even for
        // Ø, and find nobody else.
        EXPECT_EQ(found(step.name.mid(1, 8).toLower()), std::vector<int32_t>{id}) << step.step;
        // Only his id is counted, as the text may still match other players.
        for (const QString& earlier : step.gone)
            EXPECT_EQ(std::ranges::count(found(earlier), id), 0) << step.step << ": " << earlier.toStdString();
        const int nameCol = search.fgsearch().ColIndex(QStringLiteral("PLAYER"));
        // The column has to hold the name with 300 to spare, which the long new name puts to the
        // test.
        EXPECT_LE(search.fgsearch().TextWidth(step.name, true) + 300, search.fgsearch().ColWidth(nameCol)) << step.step;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, SearchFollowsTheListsTest, ::testing::Values("FB", "BB"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
