/*
 * Checks the tooltip collection, the windows behind its tips and the choice of style. A tip is
 * keyed by its control's object name and has a window once it is added; new text replaces that
 * window, and removal destroys it. The recording fake keeps the set of live handles, so a window
 * left over shows up there. SetBalloonTooltip sits on top, adding a tip or updating the one
 * present.
 */
#include "gridui/ToolTips.h"

#include "gridui/BalloonTooltips.h"
#include "gridui/ToolTipWindows.h"
#include "platform/runtime/Error.h"
#include "support/ErrorNumber.h"

#include <QObject>
#include <QVariant>

#include <gtest/gtest.h>

#include <set>

namespace {

struct RecordingWindows : ToolTipWindows {
    // Handles count up and are not reused, so a recreated window can be told by its number.
    int32_t CreateToolTipWindow(ToolTip&) override { return *live.insert(++last).first; }
    void DestroyToolTipWindow(int32_t handle) override { live.erase(handle); }
    int32_t last = 0;
    std::set<int32_t> live;
};

QObject* named(QObject& object, const char* name)
{
    object.setObjectName(name);
    return &object;
}

TEST(ToolTipsTest, CollectionByControlKeyAndPosition)
{
    RecordingWindows windows;
    QObject grid, slider, sameName;
    ToolTips tips(windows);
    ToolTip& first = tips.Add(named(grid, "PlayerGrid"), "notes");
    tips.Add(named(slider, "sldEav"), "EAV");
    named(sameName, "PlayerGrid");  // a control array shares one entry

    EXPECT_EQ(tips.count(), 2);
    // The second Add must not move the first tip, as the reference from the first Add is still in
    // use.
    EXPECT_EQ(&tips.Item(&sameName), &first);
    // Text keys ignore case, and positions count from 1.
    EXPECT_EQ(&tips.Item(QString("sldeav")), &tips.Item(2));
    EXPECT_TRUE(tips.Exists(&sameName));
    EXPECT_FALSE(tips.Exists(QString("missing")));
    EXPECT_FALSE(tips.Exists(5));
    // Exists answers false quietly, but Item fails: 5 for an unknown name, 9 for a position past
    // the end. Adding a used name gives 457.
    EXPECT_EQ(ErrorNumberOf([&] { tips.Item(QString("missing")); }), 5);
    EXPECT_EQ(ErrorNumberOf([&] { tips.Item(3); }), 9);
    EXPECT_EQ(ErrorNumberOf([&] { tips.Add(&sameName, "again"); }), 457);
    EXPECT_EQ(windows.live.size(), 2u);  // the refused tip took its window with it

    std::vector<QString> order;
    tips.ForEach([&](ToolTip& tip) { order.push_back(tip.Key()); });
    EXPECT_EQ(order, (std::vector<QString>{"PlayerGrid", "sldEav"}));

    tips.Remove(&grid);
    EXPECT_EQ(tips.count(), 1);
    EXPECT_EQ(windows.live.size(), 1u);
}

TEST(ToolTipsTest, NewTextGivesANewWindowSameTextKeepsIt)
{
    RecordingWindows windows;
    QObject grid;
    ToolTips tips(windows);
    ToolTip& tip = tips.Add(named(grid, "PlayerGrid"), "a");
    const int32_t handle = tip.TipHwnd();
    tip.SetText("a");
    EXPECT_EQ(tip.TipHwnd(), handle);
    tip.SetText("b");
    EXPECT_NE(tip.TipHwnd(), handle);
    EXPECT_EQ(windows.live, std::set<int32_t>{tip.TipHwnd()});
}

TEST(ToolTipsTest, SetBalloonTooltipAddsOnceAndUpdates)
{
    RecordingWindows windows;
    QObject grid;
    grid.setProperty("toolTip", QString("plain"));
    ToolTips tips(windows);
    GuiHelper::SetBalloonTooltip(tips, named(grid, "PlayerGrid"), "first");
    GuiHelper::SetBalloonTooltip(tips, &grid, "second");
    EXPECT_EQ(tips.count(), 1);
    EXPECT_EQ(tips.Item(&grid).Text(), "second");
    // Qt's own tooltip text is emptied, or both tips could appear.
    EXPECT_EQ(grid.property("toolTip").toString(), "");
    EXPECT_EQ(tips.Item(&grid).Style(), nullptr);
}

TEST(ToolTipsTest, UnstyledBalloonsTakeTheProgramStyle)
{
    // A program style may already be set, so either left margin is accepted here: 10 with it, 5 by
    // default.
    EXPECT_EQ(GuiHelper::EffectiveStyle(nullptr).TextStyle.LeftMargin, gTooltipStyle ? 10 : 5);
    GuiHelper::InitTooltipStyle();
    const ToolTipStyle style = GuiHelper::EffectiveStyle(nullptr);
    EXPECT_EQ(style.TextStyle.LeftMargin, 10);
    EXPECT_EQ(style.TextStyle.TopMargin, 6);
    EXPECT_EQ(style.TextStyle.BottomMargin, 7);
    EXPECT_EQ(style.BalloonStyle.CurveIndex, 9);
    EXPECT_EQ(style.BalloonStyle.Shadow.OffsetX, 1);
    EXPECT_FALSE(style.BalloonStyle.Shadow.Visible);
    auto own = std::make_shared<ToolTipStyle>();
    // A tip's own style is used whole: its default margin of 5 stays and is not filled in from the
    // program's 10.
    EXPECT_EQ(GuiHelper::EffectiveStyle(own).TextStyle.LeftMargin, 5);
    gTooltipStyle.reset();
}

}  // namespace
