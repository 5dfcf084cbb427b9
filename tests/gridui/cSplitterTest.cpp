/*
 * Checks a splitter that divides a container into two panels with a bar between them. It works
 * through its host, reading the container's size and the cursor there and telling it where to put
 * the panels and the drag bar; the fake host sets that input and records the result. With
 * orientation 2 the panels lie side by side and the position is panel 1's width. The proportion is
 * the position as a percentage of the container's width.
 */
#include "gridui/cSplitter.h"

#include "gridui/SplitterHost.h"
#include "platform/runtime/Error.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct FakeHost : SplitterHost {
    QSize ContainerSize() const override { return size; }
    // The container lies at (500, 300) on the screen, so screen x 550 is position 50.
    QRect ContainerScreenRect() const override { return QRect(QPoint(500, 300), size); }
    QPoint CursorPos() const override { return cursor; }
    void MovePanel(int panel, const QRect& place) override { panels[panel] = place; }
    void SetBarCursor(int32_t orientation) override { cursorShape = orientation; }
    void ShowDragBar(const QRect& rect) override { bar = rect; }
    // A null rectangle stands for no bar on show.
    void HideDragBar() override { bar = QRect(); }
    QSize size{100, 60};
    QPoint cursor;
    std::map<int, QRect> panels;
    int32_t cursorShape = 0;
    QRect bar;
};

class cSplitterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        splitter.SetOrientation(2);
        splitter.Bind(&host);
    }

    // Drags the bar from position 50 to `to` and releases it there.
    void dragTo(int to)
    {
        splitter.Setposition(50);
        host.cursor = QPoint(550, 310);
        // The x and y arguments stay 0, as the drag is read from the host's cursor.
        splitter.MouseDown(1, 0, 0, 0);
        host.cursor = QPoint(500 + to, 312);
        splitter.MouseMove(1, 0, 0, 0);
        splitter.MouseUp(1, 0, 0, 0);
    }

    // Declared ahead of the splitter bound to it, so it is destroyed after it.
    FakeHost host;
    cSplitter splitter;
};

TEST_F(cSplitterTest, DragStopsAtThePanelMinimums)
{
    // Each panel keeps at least 8 and the bar takes 4, so the highest position is 100 - 4 - 8 = 88
    // and the lowest 8.
    const std::pair<int, int> cases[] = {{95, 88}, {3, 8}, {60, 60}};
    for (const auto& [to, expected] : cases) {
        dragTo(to);
        EXPECT_EQ(splitter.position(), expected) << to;
        EXPECT_EQ(host.panels[1], QRect(0, 0, expected, 60)) << to;
        EXPECT_EQ(host.panels[2], QRect(expected + 4, 0, 100 - expected - 4, 60)) << to;
        EXPECT_FLOAT_EQ(splitter.Proportion(), float(expected)) << to;
        EXPECT_FALSE(splitter.Dragging());
    }
    EXPECT_EQ(host.cursorShape, 2);
}

TEST_F(cSplitterTest, LimitsApplyInOrderAndPanelOneMinimumWins)
{
    splitter.SetMaximumSize(1, 40);
    splitter.Setposition(70);
    EXPECT_EQ(splitter.position(), 40);
    splitter.SetMaximumSize(2, 30);  // no layout until the next change
    EXPECT_EQ(splitter.position(), 40);
    // Panel 2's maximum of 30 asks for at least 100 - 4 - 30 = 66, but panel 1's 40 is applied
    // later.
    splitter.Setposition(45);
    EXPECT_EQ(splitter.position(), 40);  // panel 1's maximum overrides panel 2's
    host.size = QSize(15, 60);
    splitter.SetMaximumSize(1, -1);
    splitter.SetMaximumSize(2, -1);
    // Panel 2's minimum allows at most 15 - 4 - 8 = 3, then panel 1's minimum raises that to 8.
    splitter.Setposition(9);
    EXPECT_EQ(splitter.position(), 8);  // panel 2 gets 3, less than its own minimum
}

TEST_F(cSplitterTest, ProportionIsCheckedAndKeptOnResize)
{
    EXPECT_EQ(ErrorNumberOf([&] { splitter.SetProportion(100.5f); }), 380);
    EXPECT_EQ(ErrorNumberOf([&] { splitter.SetProportion(-1); }), 380);
    EXPECT_EQ(ErrorNumberOf([&] { splitter.SetSplitterSize(-1); }), 380);
    EXPECT_EQ(ErrorNumberOf([&] { splitter.SetMinimumSize(3, 1); }), 9);
    try {
        splitter.SetProportion(101);
    } catch (const rt::Error& e) {
        EXPECT_TRUE(e.source().endsWith(".cSplitter"));
    }
    // The refused values left the starting 50 in place; 100 itself is in range and reads back
    // unchanged.
    EXPECT_FLOAT_EQ(splitter.Proportion(), 50);
    EXPECT_EQ(ErrorNumberOf([&] { splitter.SetProportion(100); }), 0);
    EXPECT_FLOAT_EQ(splitter.Proportion(), 100);

    splitter.SetKeepProportion(true);
    splitter.SetProportion(25);
    // 25 percent of the new width of 200 puts the bar at 50.
    host.size = QSize(200, 60);
    splitter.Resize();
    EXPECT_EQ(splitter.position(), 50);
    EXPECT_FLOAT_EQ(splitter.Proportion(), 25);
    host.size = QSize(0, 0);  // a hidden container keeps the share
    splitter.Setposition(30);
    EXPECT_FLOAT_EQ(splitter.Proportion(), 25);
}

TEST_F(cSplitterTest, DottedBarFollowsWithoutFullDragAndCancelStopsTheDrag)
{
    splitter.SetFullDrag(false);
    splitter.Setposition(50);
    host.panels.clear();
    host.cursor = QPoint(550, 310);
    splitter.MouseDown(1, 0, 0, 0);
    // In screen coordinates: 500 + 50 across, 4 wide, and the container's full height of 60.
    EXPECT_EQ(host.bar, QRect(550, 300, 4, 60));
    host.cursor = QPoint(570, 310);
    splitter.MouseMove(1, 0, 0, 0);
    EXPECT_EQ(host.bar, QRect(570, 300, 4, 60));
    EXPECT_TRUE(host.panels.empty());  // the panels move at the end only
    splitter.MouseUp(1, 0, 0, 0);
    EXPECT_TRUE(host.bar.isNull());
    EXPECT_EQ(host.panels[1].width(), 70);

    // The handler is asked at mouse down, so cancelling there leaves no drag and no bar.
    splitter.Split = [](float&, float&, bool& cancel) { cancel = true; };
    splitter.MouseDown(1, 0, 0, 0);
    EXPECT_FALSE(splitter.Dragging());
    EXPECT_TRUE(host.bar.isNull());
    splitter.MouseDown(2, 0, 0, 0);
    EXPECT_FALSE(splitter.Dragging());
}

}  // namespace
