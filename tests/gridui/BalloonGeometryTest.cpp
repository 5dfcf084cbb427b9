/*
 * Checks the rectangles and text positions that DrawToolTipGeometry returns for one fixed text
 * size and pointer position. Window coordinates are on the cursor's scale, while the balloon,
 * shadow and text are measured from the window's own corner. Each test starts from a default
 * ToolTipStyle and changes just the shadow it is about.
 */
#include "gridui/BalloonGeometry.h"

#include <gtest/gtest.h>

namespace {

const QSize textSize(80, 13);
const QPoint cursor(300, 400);

TEST(BalloonGeometryTest, DefaultStyleAddsMarginsBesideThePointer)
{
    // The 80 by 13 text gains 5 on each side, giving 90 by 23, and the window starts 12 right of
    // and 20 below the cursor.
    const BalloonGeometry g = DrawToolTipGeometry(textSize, cursor, ToolTipStyle());
    EXPECT_EQ(g.window, QRect(312, 420, 90, 23));
    EXPECT_EQ(g.balloon, QRect(0, 0, 90, 23));
    EXPECT_TRUE(g.shadow.isNull());
    EXPECT_EQ(g.text, QPoint(5, 5));
}

TEST(BalloonGeometryTest, BalloonShadowSharesTheWindow)
{
    // A negative offset moves the balloon, not the shadow: with -3 the shadow stays at x 0, the
    // balloon starts at 3 and the window is 90 + 3 = 93 wide.
    struct Case {
        int dx, dy;
        QSize window;
        QRect shadow, balloon;
    } cases[] = {
        {2, 2, {92, 25}, {2, 2, 90, 23}, {0, 0, 90, 23}},
        {-3, 0, {93, 23}, {0, 0, 90, 23}, {3, 0, 90, 23}},
    };
    for (const Case& c : cases) {
        ToolTipStyle style;
        style.BalloonStyle.Shadow.Visible = true;
        style.BalloonStyle.Shadow.OffsetX = c.dx;
        style.BalloonStyle.Shadow.OffsetY = c.dy;
        const BalloonGeometry g = DrawToolTipGeometry(textSize, cursor, style);
        EXPECT_EQ(g.window.size(), c.window) << c.dx;
        EXPECT_EQ(g.shadow, c.shadow) << c.dx;
        EXPECT_EQ(g.balloon, c.balloon) << c.dx;
        EXPECT_EQ(g.text, c.balloon.topLeft() + QPoint(5, 5)) << c.dx;
    }
}

TEST(BalloonGeometryTest, TextShadowOffsetsMoveShadowOrText)
{
    struct Case {
        int offset;
        QPoint text, shadow;
    } cases[] = {{1, {5, 5}, {6, 6}}, {-1, {6, 6}, {5, 5}}};
    for (const Case& c : cases) {
        ToolTipStyle style;
        style.TextStyle.Shadow.Visible = true;
        style.TextStyle.Shadow.OffsetX = c.offset;
        style.TextStyle.Shadow.OffsetY = c.offset;
        const BalloonGeometry g = DrawToolTipGeometry(textSize, cursor, style);
        EXPECT_EQ(g.window.size(), QSize(91, 24));
        EXPECT_EQ(g.text, c.text) << c.offset;
        EXPECT_EQ(g.textShadow, c.shadow) << c.offset;
    }
}

}  // namespace
