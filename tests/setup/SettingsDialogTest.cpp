/*
 * Checks that options saved in the settings dialog reach the settings store, the program's global
 * flags and the other windows that show them. A test builds a dialog, changes values on its page
 * and clicks OK, then reads the result through stored(), a global, the setup window or a mock
 * draft window. The store and the globals outlive a test, so the fixture clears the keys and the
 * Quick Draft flag before and after each one.
 */
#include "setup/SettingsDialogPresenter.h"

#include "SetupFixture.h"
#include "common/SettingsStore.h"
#include "gridui/QuickDraft.h"
#include "mockdraft/MockDraftPresenter.h"

#include <gtest/gtest.h>

namespace {

const QString app = QStringLiteral("Quorvantel");

// The "<absent>" default tells a key that was never written from one stored as "0" or empty.
QString stored(const char* section, const char* key)
{
    return Settings().GetSetting(app, QLatin1String(section), QLatin1String(key), QStringLiteral("<absent>"));
}

class SettingsDialogTest : public SetupFixture {
protected:
    void SetUp() override
    {
        // Cleared before the base SetUp, which loads the setup window and would otherwise start it
        // from values left by another test.
        Settings().DeleteSetting(app, QStringLiteral("Settings"));
        Settings().DeleteSetting(app, QStringLiteral("RecalcMock"));
        gQuickDraft = false;
        SetupFixture::SetUp();
    }
    void TearDown() override
    {
        // Touches neither the league nor the setup window, so it also works when the base SetUp
        // skipped the test.
        Settings().DeleteSetting(app, QStringLiteral("Settings"));
        Settings().DeleteSetting(app, QStringLiteral("RecalcMock"));
        gQuickDraft = false;
    }
};

TEST_F(SettingsDialogTest, OkWritesTheSevenShownValuesAndLeavesIncludeReserves)
{
    SettingsDialogPresenter dialog;
    using P = ProgramSettingsPage;
    // With nothing stored, these five options start on and the two below start off.
    for (P::Option option : {P::PopupCost, P::Tooltips, P::ColorCheatSheets, P::ColorProjections, P::RecalcMock})
        EXPECT_EQ(dialog.page.value(option), 1) << option;
    EXPECT_EQ(dialog.page.value(P::Reserves), 0);
    EXPECT_EQ(dialog.page.value(P::QuickDraft), 0);
    // The dialog does not carry this option, so OK must leave its key unwritten.
    EXPECT_FALSE(dialog.page.Has(P::IncludeReserves));

    dialog.page.setValue(P::Tooltips, 0);
    dialog.cmdOk_Click();
    EXPECT_EQ(stored("Settings", "Reserves"), QStringLiteral("0"));
    EXPECT_EQ(stored("Settings", "Tooltips"), QStringLiteral("0"));
    // OK writes untouched options too: only Tooltips was changed, yet this default is now stored.
    EXPECT_EQ(stored("Settings", "PopupCost"), QStringLiteral("1"));
    EXPECT_EQ(stored("RecalcMock", "RecalcMock"), QStringLiteral("1"));
    EXPECT_EQ(stored("Settings", "IncludeReserves"), QStringLiteral("<absent>"));
    EXPECT_FALSE(gShowTooltips);
}

TEST_F(SettingsDialogTest, F2SwitchesAtOnceAndTheSetupPageFollowsWithoutAChange)
{
    SettingsDialogPresenter dialog;
    dialog.KeyDown(false);
    EXPECT_EQ(dialog.page.value(ProgramSettingsPage::QuickDraft), 0);
    dialog.KeyDown(true);
    // The switch needs no OK: page, flag and store have all changed while the dialog is still
    // open.
    EXPECT_EQ(dialog.page.value(ProgramSettingsPage::QuickDraft), 1);
    EXPECT_TRUE(gQuickDraft);
    EXPECT_EQ(stored("Settings", "QuickDraft"), QStringLiteral("1"));
    EXPECT_EQ(league.messages.prompts().last(), QStringLiteral("Quick Draft Mode enabled, which means the computer will "
                                                               "select opponent team and positions during the draft"));

    // OK (or a Cancel after the switch) and the setup page shows what is stored; its own
    // IncludeReserves edit stays and is the only change, which clicked back leaves none.
    const int16_t reserves = setup->settings.value(ProgramSettingsPage::IncludeReserves);
    // Using 1 - reserves makes this a real edit whichever value was loaded, so the setup window
    // has a pending change before the dialog saves.
    setup->ProgramOptionClicked(ProgramSettingsPage::IncludeReserves, int16_t(1 - reserves));
    dialog.page.setValue(ProgramSettingsPage::PopupCost, 0);
    dialog.cmdOk_Click();
    setup->ProgramSettingsChanged();
    EXPECT_EQ(setup->settings.value(ProgramSettingsPage::QuickDraft), 1);
    EXPECT_EQ(setup->settings.value(ProgramSettingsPage::PopupCost), 0);
    EXPECT_EQ(setup->settings.value(ProgramSettingsPage::IncludeReserves), 1 - reserves);
    EXPECT_TRUE(setup->Dirty());
    // Undoing the one edit is enough only if the values taken over from the dialog became the
    // page's new starting point; otherwise QuickDraft and PopupCost would still count as changes.
    setup->ProgramOptionClicked(ProgramSettingsPage::IncludeReserves, reserves);
    EXPECT_FALSE(setup->Dirty());
}

TEST_F(SettingsDialogTest, TheOpenMockDraftWindowsRecalculateBoxFollowsEverySave)
{
    MockDraftPresenter mockDraft;
    const auto shown = [&] { return mockDraft.controls().checks.at(MockDraftPresenter::recalc); };
    // Going 1, 0, 1 makes the box follow in both directions, with a new dialog for each save.
    for (int16_t value : {1, 0, 1}) {
        SettingsDialogPresenter dialog;
        dialog.page.setValue(ProgramSettingsPage::RecalcMock, value);
        dialog.cmdOk_Click();
        EXPECT_EQ(shown(), value) << "dialog";
        EXPECT_EQ(gRecalcMock, value == 1);
    }
    // The last dialog left the box at 1, so a 0 can come only from the setup window's save. The
    // value is set directly on the page, hence the change is flagged by hand.
    setup->settings.setValue(ProgramSettingsPage::RecalcMock, 0);
    setup->SetDirty(true);
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_EQ(shown(), 0) << "setup";
}

}  // namespace
