/*
 * Walks one notes balloon through its life with real Qt widgets: shown by resting on a grid,
 * hidden by its timer, shown again and hidden when the mouse leaves. Timer and sound are passed in
 * as callbacks that only record, so the test lets time pass by calling a stored function. The text
 * comes from a player table in gPlayerTables[0], found through the player id in the grid row.
 */
#include "gridui/QtBalloon.h"
#include "gridui/QtToolTipWindows.h"

#include "gridui/BalloonTooltips.h"
#include "gridui/PlayerNotes.h"
#include "gridui/ToolTips.h"
#include "platform/grid/GridModel.h"
#include "platform/gridview/GridView.h"
#include "players/PlayerModule.h"
#include "players/PlayerTableFixture.h"

#include "gridui/QtHtmlText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class QtBalloonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QApplication refers to argc and argv for as long as it lives, so they must outlast this
        // function. A process may have only one, hence the check for an existing instance.
        static int argc = 1;
        static char name[] = "QtBalloonTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    void TearDown() override { gPlayerTables[0].reset(); }
};

TEST_F(QtBalloonTest, NotesBalloonOverAGridRowGoesAfterThirtySeconds)
{
    gPlayerTables[0] = MakePlayerTable("0", {{"playerId"}, {"POS"}, {"Notes"}, {"My Notes"}},
                                       {{21, "QB", "<p>Strong arm, <i>slow</i> feet</p>", "Target in round 3"}});
    PlayerModule::CreatePlayerTypeMap();
    PlayerModule::SetPlayerTypeIndex(21, 0);
    grid::GridModel grid;
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetColKey(1, "playerId");
    grid.SetTextMatrix(1, 0, "Smith");
    grid.SetTextMatrix(1, 1, "21");
    grid::GridView view(grid);
    view.setObjectName("PlayerGrid");
    view.resize(300, 200);
    view.show();

    std::vector<std::pair<int, std::function<void()>>> timers;
    QStringList sounds;
    QtToolTipWindows windows([&](int ms, std::function<void()> elapsed) { timers.push_back({ms, std::move(elapsed)}); },
                             [&](const QString& file) { sounds << file; });
    // Declared after the windows it uses, so it is destroyed first.
    ToolTips tips(windows);
    QtHtmlText html;
    GuiHelper::InitTooltipStyle();
    gTooltipStyle->WavFile = "ding.wav";
    GuiHelper::ShowPlayerNotesTooltip(tips, grid, &view, 1);

    QWidget* viewport = view.body()->viewport();
    // Qt sends a tooltip event to the widget under the mouse, here the body's viewport, while the
    // tip is registered for the whole view.
    QHelpEvent rest(QEvent::ToolTip, QPoint(20, 20), viewport->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(viewport, &rest);
    QtBalloon* balloon = windows.VisibleBalloon();
    ASSERT_NE(balloon, nullptr);
    const QSize text = QtBalloon::TextSize(tips.Item(&view).Text(), gTooltipStyle->TextStyle);
    // 20 is the left margin of 10 and as much on the right; 13 is 6 above and 7 below.
    EXPECT_EQ(balloon->size(), text + QSize(20, 13));
    EXPECT_TRUE(tips.Item(&view).Text().startsWith("Strong arm, slow feet"));
    EXPECT_TRUE(tips.Item(&view).Text().endsWith("Target in round 3"));
    QApplication::sendEvent(viewport, &rest);  // a repaint or a second rest: no second sound
    EXPECT_EQ(sounds, QStringList{"ding.wav"});
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].first, 30000);

    // Saves a picture to look at; the result is not checked, so a failed save does not fail the
    // test.
    balloon->grab().save(QStringLiteral(TOLVERN_BIN_DIR "/../balloon.png"));
    // Calling the stored function stands for the 30 seconds running out.
    timers[0].second();
    EXPECT_EQ(windows.VisibleBalloon(), nullptr);

    QApplication::sendEvent(viewport, &rest);
    ASSERT_NE(windows.VisibleBalloon(), nullptr);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    EXPECT_EQ(windows.VisibleBalloon(), nullptr);
    timers.back().second();  // the earlier showing's timer hides nothing later
    gTooltipStyle.reset();
}

}  // namespace
