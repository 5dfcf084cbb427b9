#include "draft/DraftOrderCtlView.h"
#include "draft/frmAskReplaceDrafted.h"

#include "draft/DemoDraftLeague.h"
#include "platform/gridview/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class SerpentineHost : public DraftOrderHost {
public:
    QString DraftTypeCaption() const override { return QStringLiteral("Serpentine"); }
};

class DraftEngineWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "DraftEngineWindowsTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

TEST_F(DraftEngineWindowsTest, DraftOrderControlShowsTheOrderAndSavesATeamEdit)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    SerpentineHost host;
    draftOrderCtl control(host);
    control.InitDraftOrder();
    control.show();
    QApplication::processEvents();
    DraftOrderPresenter& order = control.presenter();
    grid::GridModel& grid = order.fgDraftOrder();
    EXPECT_EQ(grid.TextMatrix(0, 3), "Team");
    EXPECT_EQ(grid.DisplayText(12, 3), "Team 12");
    EXPECT_EQ(grid.DisplayText(13, 3), "Team 12");
    EXPECT_EQ(grid.DisplayText(24, 3), "My Team");
    auto* filter = control.findChild<QComboBox*>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->itemText(0), "No Filter");
    EXPECT_EQ(filter->currentIndex(), 0);

    ASSERT_TRUE(grid.EditCell(2, DraftOrderPresenter::colTeam));
    grid.SetComboIndex(5);
    ASSERT_TRUE(grid.CommitEdit());
    EXPECT_TRUE(order.Dirty());
    order.UpdateDraftOrder(League().GetFantasyTeams(), host.DraftTypeCaption());
    EXPECT_EQ(league.count("select fantasyTeamId from DraftOrder where draftOrder=2"), League().GetFantasyTeams()[4]->id());

    // Clear Keepers through its button.
    grid.SetTextMatrix(3, DraftOrderPresenter::colKeeper, "Someone");
    grid.SetCellData(3, DraftOrderPresenter::colKeeper, rt::Variant(int32_t(5)));
    order.ResetDirty();
    for (QPushButton* button : control.findChildren<QPushButton*>())
        if (button->text() == "Clear Keepers")
            button->click();
    EXPECT_FALSE(order.HasSelectedKeepers());
    EXPECT_TRUE(order.Dirty());
}

TEST_F(DraftEngineWindowsTest, ReplaceDialogListsThePositionsUndraftedPlayers)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    frmAskReplaceDrafted dialog;
    dialog.presenter().SetPositionPlayer("TE", 0);
    dialog.Refresh();
    const QList<QComboBox*> boxes = dialog.findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->currentText(), "TE");
    EXPECT_EQ(boxes[1]->count(), dialog.presenter().PlayerList().ListCount());
    EXPECT_GT(boxes[1]->count(), 0);
    EXPECT_EQ(dialog.windowTitle(), "Undraft/Replace Player");
}

}  // namespace
