#include "setup/MainWindowMembers.h"

#include "shell/CommandRegistry.h"
#include "shell/CommandTable.h"
#include "shell/FakeMainFormView.h"
#include "shell/FakeProjectionsWindow.h"
#include "shell/ProjectionsWindow.h"
#include "shell/SilentCountdown.h"

#include <gtest/gtest.h>

namespace {

// The setup windows' links reach the main window's commands by the member a link names.
class MainWindowMembersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProjections = &projections;
        main = std::make_unique<MainFormPresenter>(view, timer, sounds);
    }
    void TearDown() override
    {
        main.reset();
        gProjections = nullptr;
    }

    FakeProjectionsWindow projections;
    FakeView view;
    NoTimer timer;
    NoSounds sounds;
    std::unique_ptr<MainFormPresenter> main;
};

// A projections window already shown (behind the setup tab, say) comes to the front; the link
// never hides it.
TEST_F(MainWindowMembersTest, TheProjectionsLinkBringsTheWindowToTheFrontWhetherShownOrNot)
{
    for (const bool shown : {true, false, true}) {
        projections.visible = shown;
        main->Control(CommandTable::ProjectionsId).checked = shown;  // as the command states keep it
        projections.calls.clear();
        RunMainWindowMember(QStringLiteral("mnuProjections_Click"));
        EXPECT_TRUE(projections.visible) << shown;
        EXPECT_EQ(projections.calls.last(), "BringToFront") << shown;
    }
}

TEST_F(MainWindowMembersTest, TheDraftIntelLinkRunsTheDraftIntelCommandNotThePlainMockDraft)
{
    QStringList ran;
    for (const int id : {218, int(CommandTable::DraftIntelId)})
        CommandRegistry::Register(id, [&ran, id](CommandControl&) { ran << QString::number(id); });
    RunMainWindowMember(QStringLiteral("mnuDraftIntel_Click"));
    RunMainWindowMember(QStringLiteral("mnuMockDraft"));
    EXPECT_EQ(ran, (QStringList{QString::number(CommandTable::DraftIntelId), "218"}));
    for (const int id : {218, int(CommandTable::DraftIntelId)})
        CommandRegistry::Unregister(id);
}

}  // namespace
