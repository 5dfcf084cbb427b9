/*
 * Applies SetControlsBackColor to a small tree of fake controls and compares their colours
 * afterwards. Controls holding one of the two default colours take the new one, at whatever depth
 * they sit, and a colour set by hand stays. A control without a colour is still searched for inner
 * ones, and one that throws when read does not stop the walk.
 */
#include "gridui/ControlColors.h"

#include "gridui/BackColorControl.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

namespace {

struct FakeControl : BackColorControl {
    // The inner pointers are not owned, so inner controls must outlive their container; the test
    // declares them first.
    explicit FakeControl(std::optional<uint32_t> color, std::vector<BackColorControl*> inner = {})
        : color(color), inner(std::move(inner))
    {
    }
    std::optional<uint32_t> BackColor() const override
    {
        // Only the getter throws; the colour field can still be read directly, which the check on
        // the failing control relies on.
        if (fails)
            throw rt::Error(438, "Object doesn't support this property or method");
        return color;
    }
    void SetBackColor(uint32_t value) override { color = value; }
    std::vector<BackColorControl*> Controls() override { return inner; }
    std::optional<uint32_t> color;
    std::vector<BackColorControl*> inner;
    bool fails = false;
};

constexpr uint32_t windowColor = 0x80000003u;
constexpr uint32_t designerRed = 0x0000FFu;

TEST(ControlColorsTest, RecoloursDefaultColoursToAnyDepthAndLeavesOthers)
{
    FakeControl deepButton(GuiUtility::buttonFaceColor);
    FakeControl deepRed(designerRed);
    FakeControl innerUserControl(GuiUtility::inactiveCaptionTextColor, {&deepButton, &deepRed});
    FakeControl userControl(std::nullopt, {&innerUserControl});  // a container without a colour of its own
    FakeControl label(GuiUtility::buttonFaceColor);
    FakeControl redButton(designerRed);
    FakeControl failing(GuiUtility::buttonFaceColor);
    failing.fails = true;
    FakeControl afterFailing(GuiUtility::inactiveCaptionTextColor);

    // The failing control stands before the container and the last control, so both show that the
    // walk goes on after the error.
    BackColorControl* controls[] = {&label, &redButton, &failing, &userControl, &afterFailing};
    GuiUtility::SetControlsBackColor(controls, windowColor);

    EXPECT_EQ(label.color, windowColor);
    EXPECT_EQ(redButton.color, designerRed);
    EXPECT_EQ(failing.color, GuiUtility::buttonFaceColor);
    EXPECT_EQ(userControl.color, std::nullopt);
    EXPECT_EQ(innerUserControl.color, windowColor);
    EXPECT_EQ(deepButton.color, windowColor);
    EXPECT_EQ(deepRed.color, designerRed);
    EXPECT_EQ(afterFailing.color, windowColor);
}

}  // namespace
