/*
 * Drives the detail host without any window: which tabs a sport gets, which player the host
 * remembers, and when a pane is filled. ChangePlayer stores the list index and row and fills only
 * the selected tab; switching tabs later fills the new one from what was stored. Picks and clears
 * must not touch that memory. Each test opens its league before creating the host, because the set
 * of tabs depends on the sport.
 */
#include "details/topProjCtl.h"

#include "DetailsFixture.h"

namespace {

class topProjCtlTest : public DetailsFixture {
protected:
    // Lists the captions in tab order. A hidden tab remains in Tabs(), so the indexes of the
    // others do not move; visibleOnly drops it from the list.
    QStringList captions(const topProjCtl& host, bool visibleOnly = false)
    {
        QStringList all;
        for (const topProjCtl::Tab& tab : host.Tabs())
            if (!visibleOnly || tab.visible)
                all << tab.caption;
        return all;
    }
};

TEST_F(topProjCtlTest, FootballHasOnlyTheHistoryTab)
{
    openLeague("FB");
    topProjCtl host;
    EXPECT_EQ(captions(host), QStringList{"Historical"});
    EXPECT_EQ(host.SelectedTab(), 0);
    EXPECT_EQ(host.Tabs()[0].toolTip, QStringLiteral("Draft Impact of Players as they relate to your Team"));
    EXPECT_EQ(host.GetPaintManager().appearance, 3);
    EXPECT_TRUE(host.GetPaintManager().oneNoteColors);
    // The panes that football does not use are never created, so code reaching for them has to
    // test for null first.
    EXPECT_FALSE(host.frmImpact);
    EXPECT_FALSE(host.frmForecaster);
    // The first two name tabs that football lacks, "History" is not the caption "Historical", and
    // the last is empty. A name without a matching tab leaves the selection as it was.
    for (const char* name : {"Impact", "Forecaster", "History", ""})
        host.ChangeTab(QLatin1String(name));
    EXPECT_EQ(host.SelectedTab(), 0);
}

TEST_F(topProjCtlTest, RemembersTheLastPlayerAndShowsItOnATabSwitch)
{
    openLeague("BB");
    topProjCtl host;
    EXPECT_EQ(captions(host), (QStringList{"Historical", "Impact", "Forecaster"}));
    // Index -1 means that no player has been chosen yet; valid list indexes start at 0 and rows at
    // 1.
    EXPECT_EQ(host.rememberedIndex(), -1);
    EXPECT_EQ(host.rememberedRow(), 0);

    // Before the first player no pane is called.
    host.ChangeTab(QStringLiteral("Impact"));
    EXPECT_EQ(host.SelectedTab(), 1);
    // Two rows are the headings alone, which shows that the pane was not filled.
    EXPECT_EQ(host.frmImpact->fg().Rows(), 2);

    host.ChangeTab(QStringLiteral("Historical"));
    host.Setup(1);
    host.ChangePlayer(1, 3);
    EXPECT_EQ(host.rememberedIndex(), 1);
    EXPECT_EQ(host.rememberedRow(), 3);
    // The history pane shows the pitcher of row 3; the impact pane is refilled only once shown.
    EXPECT_EQ(host.frmHistorical->fgAdvanced().TextMatrix(0, 2), QStringLiteral("WHIP"));
    EXPECT_EQ(host.frmImpact->fg().Rows(), 2);
    // Switching by index, as a tab control does, must fill the pane from the remembered player
    // just as ChangeTab by name does.
    host.TabSwitched(1);
    EXPECT_GT(host.frmImpact->fg().Rows(), 2);
    EXPECT_FALSE(host.frmImpact->fg().TextMatrix(2, 4).isEmpty());
    host.ChangeTab(QStringLiteral("Forecaster"));
    EXPECT_EQ(host.frmForecaster->fg().TextMatrix(0, 0), QStringLiteral("Quality Starts"));
}

// Picks and a cleared draft leave the window's player remembered: the tab shown next shows him.
TEST_F(topProjCtlTest, DraftingKeepsTheWindowsPlayerForTheNextTab)
{
    openLeague("BB");
    topProjCtl host;
    host.Setup(1);
    host.ChangePlayer(1, 3);
    AppEventClass drafted;
    drafted.position = QStringLiteral("OF");
    // The pick is an outfielder while the remembered player is a pitcher, so a host that took over
    // the pick's type would show up below.
    host.PlayerDraftedEvent(drafted);
    host.PlayerUnDraftedEvent(drafted);
    host.RosterClearedEvent();
    EXPECT_EQ(host.rememberedIndex(), 1);
    EXPECT_EQ(host.rememberedRow(), 3);
    host.ChangeTab(QStringLiteral("Impact"));
    grid::GridModel& impact = host.frmImpact->fg();
    ASSERT_GT(impact.Rows(), 2);
    EXPECT_FALSE(impact.TextMatrix(2, 4).isEmpty()) << "the pitcher of row 3";
}

TEST_F(topProjCtlTest, DisplayLastPlayerAfterCreationShowsTheFirstRowOfTheFirstList)
{
    openLeague("FB");
    topProjCtl host;
    host.Setup(0);
    // The unusual value is written before anything is displayed, so finding it in the pane proves
    // which row was read.
    setCell(0, 1, "Pass YD", QStringLiteral("4321"));
    // No player was chosen before this call, so the host falls back to list 0, row 1, and
    // remembers that as its player.
    host.DisplayLastPlayer();
    EXPECT_EQ(host.rememberedIndex(), 0);
    EXPECT_EQ(host.rememberedRow(), 1);
    EXPECT_EQ(host.frmHistorical->fgAdvanced().TextMatrix(1, 2), QStringLiteral("4321"));
}

TEST_F(topProjCtlTest, TheForecasterTabShowsInPreseasonOnly)
{
    openLeague("BB");
    topProjCtl host;
    host.ChangeTab(QStringLiteral("Forecaster"));
    // The season state alone changes nothing in the host; ChangePlayer, and Setup further down,
    // look at it again. As the selected tab is the one being hidden, the selection falls back to
    // tab 0.
    setInSeason(3);
    host.ChangePlayer(0, 1);
    EXPECT_EQ(captions(host, true), (QStringList{"Historical", "Impact"}));
    EXPECT_EQ(host.SelectedTab(), 0);
    // A hidden tab cannot be selected by name either.
    host.ChangeTab(QStringLiteral("Forecaster"));
    EXPECT_EQ(host.SelectedTab(), 0);
    setInSeason(0);
    host.Setup(0);
    EXPECT_EQ(captions(host, true), (QStringList{"Historical", "Impact", "Forecaster"}));
}

}  // namespace
