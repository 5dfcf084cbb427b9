/*
 * Checks the Quick Draft mode: toggling it, storing it, loading it and reaching it by key. A
 * toggle flips gQuickDraft, saves "1" or "0", shows one message and updates the setup window if
 * one is registered. Fakes stand in for that window and for the keyboard, and the fixture supplies
 * the settings and messages.
 */
#include "gridui/QuickDraft.h"

#include "GridUiFixture.h"
#include "gridui/KeyState.h"
#include "gridui/QuickDraftSetup.h"

namespace {

const QString enabledMessage = QStringLiteral(
    "Quick Draft Mode enabled, which means the computer will select opponent team and positions during the draft");
const QString disabledMessage = QStringLiteral("Quick Draft Mode disabled");

// The setup window's check box marks it as changed, as its click handler does.
struct FakeSetup : QuickDraftSetup {
    bool Dirty() const override { return dirty; }
    void SetDirty(bool value) override { dirty = value; }
    void SetChkQuickDraft(int16_t value) override { checkBox = value, dirty = true; }
    bool dirty = false;
    // -1 marks a check box that was not set yet.
    int16_t checkBox = -1;
};

struct FakeKeys : KeyState {
    bool IsKeyDown(int32_t key) const override { return key == down; }
    int32_t down = 0;
};

class QuickDraftTest : public GridUiFixture {
protected:
    void SetUp() override
    {
        GridUiFixture::SetUp();
        gQuickDraft = false;
        SetKeyState(&keys);
    }
    void TearDown() override
    {
        // The setup window was a local of the test and is already gone here, so its address is
        // dropped first.
        GuiUtility::SetQuickDraftSetup(nullptr);
        SetKeyState(nullptr);
        GridUiFixture::TearDown();
    }

    QString stored() { return setting("Settings", "QuickDraft"); }

    FakeKeys keys;
};

TEST_F(QuickDraftTest, TwoTogglesRestoreTheModeEachConfirmed)
{
    settings.SaveSetting("Quorvantel", "Settings", "QuickDraft", "0");
    GuiUtility::ToggleQuickDraft();
    EXPECT_TRUE(gQuickDraft);
    EXPECT_EQ(stored(), "1");
    GuiUtility::ToggleQuickDraft();
    EXPECT_FALSE(gQuickDraft);
    EXPECT_EQ(stored(), "0");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].prompt, enabledMessage);
    EXPECT_EQ(messages.shown[0].icon, 64);
    EXPECT_EQ(messages.shown[0].style, 0);
    EXPECT_EQ(messages.shown[1].prompt, disabledMessage);
}

TEST_F(QuickDraftTest, SetupWindowMirrorsTheModeAndKeepsItsChangedState)
{
    // The second pass toggles back, so the check box is seen at 1 and then at 0. Setting it marks
    // the window dirty, so the toggle has to put the earlier flag back, which shows when that was
    // false.
    for (bool wasDirty : {false, true}) {
        FakeSetup setup;
        setup.dirty = wasDirty;
        GuiUtility::SetQuickDraftSetup(&setup);
        GuiUtility::ToggleQuickDraft();
        EXPECT_EQ(setup.checkBox, gQuickDraft ? 1 : 0);
        EXPECT_EQ(setup.dirty, wasDirty);
    }
}

TEST_F(QuickDraftTest, LoadsOnOnlyForTheNumberOne)
{
    // The text is compared as a number: " 1 " and "1.0" are on, while 2 and -1 are off although
    // not zero.
    struct Case {
        const char* text;  // nullptr: no setting
        bool on;
    } cases[] = {{nullptr, false}, {"1", true}, {"0", false}, {" 1 ", true}, {"1.0", true},
                 {"yes", false},   {"", false}, {"2", false}, {"-1", false}};
    for (const Case& c : cases) {
        settings.DeleteSetting("Quorvantel");
        if (c.text)
            settings.SaveSetting("Quorvantel", "Settings", "QuickDraft", c.text);
        // Starts from the opposite, so loading must write the value even when it is off.
        gQuickDraft = !c.on;
        GuiUtility::LoadQuickDraftSetting();
        EXPECT_EQ(gQuickDraft, c.on) << (c.text ? c.text : "absent");
    }
}

TEST_F(QuickDraftTest, F2DownTogglesAndOtherKeysDoNot)
{
    keys.down = 0x70;  // F1
    GuiUtility::CheckQuickDraftKey();
    EXPECT_FALSE(gQuickDraft);
    EXPECT_TRUE(messages.shown.empty());
    // This is F2. The check looks at the key's state and not for a new press, so two calls with it
    // down toggle twice.
    keys.down = 0x71;
    GuiUtility::CheckQuickDraftKey();
    EXPECT_TRUE(gQuickDraft);
    GuiUtility::CheckQuickDraftKey();  // still held while another key goes down
    EXPECT_FALSE(gQuickDraft);
    EXPECT_EQ(stored(), "0");
}

}  // namespace
