/*
 * Checks saving and restoring a window's place by its caption, and pulling a form back inside the
 * main window. The caption serves as the settings section, with state, left, width and height
 * among its keys. The fake window refuses to move while maximised, so the outcome shows in which
 * order restoring sets the state and the place.
 */
#include "gridui/WindowPlacement.h"

#include "GridUiFixture.h"
#include "gridui/WindowGeometry.h"
#include "platform/runtime/Error.h"

namespace {

struct FakeWindow : WindowGeometry {
    QString Caption() const override { return "Draft Summary"; }
    int16_t WindowState() const override { return state; }
    void SetWindowState(int16_t value) override { state = value; }
    int16_t BorderStyle() const override { return border; }
    int32_t Left() const override { return left; }
    int32_t Top() const override { return top; }
    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }
    // Throws before anything changes when the state is 2, so the count rises only for a move that
    // went through.
    void Move(int32_t l, int32_t t, int32_t w, int32_t h) override
    {
        if (state == 2)
            throw rt::Error(384, "A form can't be moved or sized while minimized or maximized");
        left = l, top = t, width = w, height = h;
        ++moves;
    }
    int16_t state = 0, border = 2;
    int32_t left = 10, top = 20, width = 300, height = 200;
    int moves = 0;
};

using WindowPlacementTest = GridUiFixture;

TEST_F(WindowPlacementTest, SavesUnderTheCaptionAndRestoresMaximised)
{
    FakeWindow saved;
    // Place and size differ from the fake's defaults, so the stored numbers must come from this
    // window.
    saved.left = 40, saved.top = 50, saved.width = 640, saved.height = 480;
    GuiHelper::SaveWindowPlacementByCaption(saved);
    EXPECT_EQ(setting("Draft Summary", "state"), "0");
    EXPECT_EQ(setting("Draft Summary", "left"), "40");
    EXPECT_EQ(setting("Draft Summary", "height"), "480");

    FakeWindow restored;
    // The error that Move raises must not come out of this call, or the test would end here.
    GuiHelper::RestoreWindowPlacementByCaption(restored);
    // Maximised first, so the move to the saved place fails and the window stays maximised.
    EXPECT_EQ(restored.state, 2);
    EXPECT_EQ(restored.moves, 0);
    EXPECT_EQ(setting("Draft Summary", "width"), "640");
}

TEST_F(WindowPlacementTest, UnreadableValuesKeepTheCurrentOnes)
{
    settings.SaveSetting("Quorvantel", "Draft Summary", "state", "2");
    settings.SaveSetting("Quorvantel", "Draft Summary", "left", "wide");
    FakeWindow window;
    // Starting at 1 shows that the 2 afterwards was written by the restore.
    window.state = 1;
    GuiHelper::RestoreWindowPlacementByCaption(window);
    EXPECT_EQ(window.state, 2);
    EXPECT_EQ(window.left, 10);
}

TEST_F(WindowPlacementTest, KeepsFormsInsideTheMainWindow)
{
    // The main window is 1000 by 800. A negative left or top becomes 100, not 0. With 700 + 400 =
    // 1100, past the right edge, a sizable form goes to left 0 and the full width of 1000; past
    // the bottom it goes to top 0 and height 800. The other axis stays as it was.
    struct Case {
        int16_t border;
        int32_t left, top, width, height;
        int32_t expLeft, expTop, expWidth, expHeight;
    } cases[] = {
        {2, -200, 10, 300, 200, 100, 10, 300, 200},
        {2, 10, -5, 300, 200, 10, 100, 300, 200},
        {2, 700, 10, 400, 200, 0, 10, 1000, 200},   // sizable and past the right edge
        {1, 700, 10, 400, 200, 700, 10, 400, 200},  // fixed single keeps its size
        {2, 10, 700, 300, 400, 10, 0, 300, 800},
        {2, 10, 10, 300, 200, 10, 10, 300, 200},
    };
    for (const Case& c : cases) {
        FakeWindow window;
        window.border = c.border, window.left = c.left, window.top = c.top, window.width = c.width,
        window.height = c.height;
        GuiHelper::KeepFormInMainWindow(window, 1000, 800);
        EXPECT_EQ(window.left, c.expLeft) << c.left;
        EXPECT_EQ(window.top, c.expTop) << c.top;
        EXPECT_EQ(window.width, c.expWidth) << c.left;
        EXPECT_EQ(window.height, c.expHeight) << c.top;
    }
}

}  // namespace
