/*
 * Runs the draft order control and the replace dialog as real Qt widgets on the demo league. The
 * tests act through the presenter and its grid model or by clicking a button, then check the
 * model, the database or the widgets' geometry. The control is initialised before it is shown, and
 * events are processed before positions are measured, since Qt delivers part of its layout work
 * through the event loop. One QApplication serves the whole suite.
 */
#include "draft/DraftOrderCtlView.h"
#include "draft/frmAskReplaceDrafted.h"

#include "draft/DemoDraftLeague.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ViewColors.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the control's question for the draft type with a fixed caption. The tests declare it
// before the control, so it is destroyed after it.
class SerpentineHost : public DraftOrderHost {
public:
    QString DraftTypeCaption() const override { return QStringLiteral("Serpentine"); }
};

class DraftEngineWindowsTest : public ::testing::Test {
protected:
    // QApplication keeps references to argc and argv, so they must be static to outlive this
    // function. Qt allows one application object per process, hence the look for an existing one.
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
    // Row n is pick n, below the header row. A serpentine order turns round after each round, so
    // Team 12 has picks 12 and 13 and the first team comes again at 24.
    EXPECT_EQ(grid.DisplayText(12, 3), "Team 12");
    EXPECT_EQ(grid.DisplayText(13, 3), "Team 12");
    EXPECT_EQ(grid.DisplayText(24, 3), "My Team");
    auto* filter = control.findChild<QComboBox*>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->itemText(0), "No Filter");
    EXPECT_EQ(filter->currentIndex(), 0);

    // The edit has to be committed before UpdateDraftOrder can write it. Combo index 5 stands for
    // the fifth team, element 4 of the list, because one entry precedes the teams.
    ASSERT_TRUE(grid.EditCell(2, DraftOrderPresenter::colTeam));
    grid.SetComboIndex(5);
    ASSERT_TRUE(grid.CommitEdit());
    EXPECT_TRUE(order.Dirty());
    order.UpdateDraftOrder(League().GetFantasyTeams(), host.DraftTypeCaption(), {});
    EXPECT_EQ(league.count("select fantasyTeamId from DraftOrder where draftOrder=2"), League().GetFantasyTeams()[4]->id());

    // Clear Keepers through its button.
    league.db().Execute("update DraftOrder set keeperId = 5, keeperCost = 3 where draftOrder = 3");
    // The keeper was written to the database behind the control's back, so the order is loaded
    // again. It must be clean at this point, or the Dirty check at the end would not show that the
    // button caused the change.
    control.InitDraftOrder();
    ASSERT_TRUE(order.HasSelectedKeepers());
    ASSERT_FALSE(order.Dirty());
    for (QPushButton* button : control.findChildren<QPushButton*>())
        if (button->text() == "Clear Keepers")
            button->click();
    EXPECT_FALSE(order.HasSelectedKeepers());
    EXPECT_TRUE(order.Dirty());
}

// The "Keeper Filter:" label ends and its box begins over the Keeper column after every format
// of the grid, whose widths follow its texts.
TEST_F(DraftEngineWindowsTest, TheKeeperFilterFollowsTheKeeperColumn)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    SerpentineHost host;
    draftOrderCtl control(host);
    control.InitDraftOrder();
    control.show();
    QApplication::processEvents();
    DraftOrderPresenter& order = control.presenter();
    const grid::GridModel& orderGrid = order.fgDraftOrder();
    auto* view = control.findChild<grid::GridView*>();
    auto* filter = control.findChild<QComboBox*>();
    QLabel* label = nullptr;
    for (QLabel* each : control.findChildren<QLabel*>())
        if (each->text() == "Keeper Filter:")
            label = each;
    ASSERT_NE(view, nullptr);
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(label, nullptr);
    const std::vector<TeamRef> teams = League().GetFantasyTeams();
    const QString shortName = teams[0]->name();
    // Successive steps must give the columns before Keeper a different total width; otherwise a
    // filter that stayed put would pass too. The comparison with leftBefore enforces this, and its
    // start value of -1 lets the first step through.
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"the league's order", [] {}},
        {"a long team name alone", [&] {
             teams[0]->setName("A fantasy team with a very long name indeed");
             order.UpdateTeamNames(teams);
         }},
        {"the name short again, then the grid populated", [&] {
             teams[0]->setName(shortName);
             order.UpdateTeamNames(teams);
             order.PopulateGrid(teams, 16, "Serpentine");
         }},
        {"a long team name, then fewer roster slots", [&] {
             teams[0]->setName("A fantasy team with a very long name indeed");
             order.UpdateTeamNames(teams);
             order.PopulateGrid(teams, 15, "Serpentine");
         }},
    };
    int leftBefore = -1;
    for (const auto& s : steps) {
        s.act();
        // The expected edge is the grid's left side plus the widths of the columns before Keeper.
        // At 96 dpi a pixel is 15 twips; the columns are converted one by one, since rounding only
        // their sum could be off by a pixel.
        int keeperLeft = view->x();
        for (int col = 0; col < DraftOrderPresenter::colKeeper; ++col)
            keeperLeft += grid::TwipsToPixels(orderGrid.ColWidth(col), 96);
        EXPECT_NE(keeperLeft, leftBefore) << s.step << ": the step moves the Keeper column";
        // QRect::right() is the last pixel inside the rectangle, so the edge itself lies one
        // further.
        EXPECT_EQ(label->geometry().right() + 1, keeperLeft) << s.step;
        EXPECT_EQ(filter->x(), keeperLeft) << s.step;
        leftBefore = keeperLeft;
    }
}

// After a long team name the grid widens with its columns where the control has room, so Keeper
// and Cost stay in view; the help texts move beside it and stay inside the control.
TEST_F(DraftEngineWindowsTest, TheOrderGridWidensWithALongTeamNameWhereThereIsRoom)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    SerpentineHost host;
    draftOrderCtl control(host);
    control.InitDraftOrder();
    control.resize(1000, 500);
    control.show();
    QApplication::processEvents();
    DraftOrderPresenter& order = control.presenter();
    const grid::GridModel& orderGrid = order.fgDraftOrder();
    auto* view = control.findChild<grid::GridView*>();
    ASSERT_NE(view, nullptr);
    // Taken before the name grows, as the measure for both the widening and the return to the old
    // width.
    const int designed = view->width();
    std::vector<TeamRef> teams = League().GetFantasyTeams();
    teams[0]->setName("A fantasy team with a very long name indeed, and longer still");
    order.UpdateTeamNames(teams);
    // Hidden columns keep a width in the model but take no room on screen, so they are left out.
    int columns = 0;
    for (int col = 0; col < orderGrid.Cols(); ++col)
        if (!orderGrid.ColHidden(col))
            columns += grid::TwipsToPixels(orderGrid.ColWidth(col), 96);
    EXPECT_GT(view->width(), designed);
    EXPECT_GE(view->width(), columns);
    // The help texts are recognised by their word wrap, which sets them apart from the other
    // labels.
    for (QLabel* help : control.findChildren<QLabel*>())
        if (help->wordWrap()) {
            EXPECT_GT(help->x(), view->geometry().right());
            EXPECT_LE(help->geometry().right(), control.width());
        }
    // Without room the grid keeps its designed width.
    control.resize(676, 500);
    QApplication::processEvents();
    EXPECT_EQ(view->width(), designed);
}

TEST_F(DraftEngineWindowsTest, ReplaceDialogListsThePositionsUndraftedPlayers)
{
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    frmAskReplaceDrafted dialog;
    // The position and player go to the presenter first; Refresh then carries its state into the
    // boxes.
    dialog.presenter().SetPositionPlayer("TE", 0);
    dialog.Refresh();
    const QList<QComboBox*> boxes = dialog.findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->currentText(), "TE");
    EXPECT_EQ(boxes[1]->count(), dialog.presenter().PlayerList().ListCount());
    // Two empty lists would also agree in length, so the list must hold at least one player.
    EXPECT_GT(boxes[1]->count(), 0);
    EXPECT_EQ(dialog.windowTitle(), "Undraft/Replace Player");
}

}  // namespace
