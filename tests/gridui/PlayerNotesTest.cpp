/*
 * Checks the text built from a player's notes and its way into a grid tooltip. The tests install a
 * small table as gPlayerTables[0] and map player ids to index 0, which leads PlayerNotesText from
 * an id to its table. The tooltip test adds the step from a grid row to the id in its playerId
 * column. The table is global and is dropped after each test.
 */
#include "gridui/PlayerNotes.h"

#include "gridui/BalloonTooltips.h"
#include "gridui/ToolTipWindows.h"
#include "gridui/ToolTips.h"
#include "platform/grid/GridModel.h"
#include "players/PlayerModule.h"
#include "players/PlayerTableFixture.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

const QString separator = "\r\n" + QString(45, '-') + "\r\n";

class PlayerNotesTest : public ::testing::Test {
protected:
    void TearDown() override { gPlayerTables[0].reset(); }

    void install(std::unique_ptr<PlayerS> table)
    {
        // The map is created first and then filled. All four ids are mapped, even when the table
        // holds only two of them.
        PlayerModule::CreatePlayerTypeMap();
        for (int32_t id : {11, 12, 13, 14})
            PlayerModule::SetPlayerTypeIndex(id, 0);
        gPlayerTables[0] = std::move(table);
    }

    void withMyNotes()
    {
        install(MakePlayerTable("0", {{"playerId"}, {"POS"}, {"Notes"}, {"My Notes"}},
                                {{11, "RB", "<b>Fast</b> &amp; strong", "watch him"},
                                 {12, "RB", "0", ""},
                                 {13, "RB", QString(80, 'x') + " tail", ""},
                                 {14, "RB", "", "mine"}}));
    }
};

TEST_F(PlayerNotesTest, ShippedAndOwnNotesJoinedBySeparator)
{
    withMyNotes();
    // In plain form tags go, entities are decoded, a lone "0" counts as no note, and an empty part
    // brings no separator. The 80 characters of id 13 push the line break to the space after them.
    // The HTML form keeps the "0" and writes the separator even when the shipped note is empty.
    struct Case {
        int32_t id;
        bool plain;
        QString expected;
    } cases[] = {
        {11, true, "Fast & strong" + separator + "watch him"},
        {12, true, ""},
        {14, true, "mine"},
        {13, true, QString(80, 'x') + "\r\ntail"},
        {12, false, "<font face='Verdana' size='2'>0</font>"},
        {14, false, "<font face='Verdana' size='2'></font><br>" + separator + "<br>mine"},
        {99, true, ""},  // no table holds him
        {0, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuiHelper::PlayerNotesText(c.id, c.plain), c.expected) << c.id << c.plain;
}

TEST_F(PlayerNotesTest, NotesOneAndTwoWithoutMyNotes)
{
    install(MakePlayerTable("0", {{"playerId"}, {"POS"}, {"Notes"}, {"Notes 1"}, {"Notes 2"}},
                            {{11, "WR", "", "", "second only"}, {12, "WR", "shipped", "one", "two"}}));
    EXPECT_EQ(GuiHelper::PlayerNotesText(11, true), "second only");
    EXPECT_EQ(GuiHelper::PlayerNotesText(12, true), "shipped" + separator + "one" + separator + "two");
}

struct NoWindows : ToolTipWindows {
    int32_t CreateToolTipWindow(ToolTip&) override { return ++last; }
    void DestroyToolTipWindow(int32_t) override {}
    int32_t last = 0;
};

TEST_F(PlayerNotesTest, GridTooltipShowsTheRowsPlayer)
{
    withMyNotes();
    grid::GridModel grid;
    grid.SetRows(3);
    grid.SetCols(2);
    grid.SetColKey(1, "playerId");
    grid.SetTextMatrix(1, 1, "14");
    grid.SetTextMatrix(2, 1, "77");
    QObject view;
    view.setObjectName("PlayerGrid");
    NoWindows windows;
    ToolTips tips(windows);
    GuiHelper::ShowPlayerNotesTooltip(tips, grid, &view, 1);
    EXPECT_EQ(tips.Item(&view).Text(), "mine");
    // Id 77 is in no table, so this empties the text. The call with tooltips off must then leave
    // it empty, where a working one would write "mine" again.
    GuiHelper::ShowPlayerNotesTooltip(tips, grid, &view, 2);
    EXPECT_EQ(tips.Item(&view).Text(), "");
    gShowTooltips = false;
    GuiHelper::ShowPlayerNotesTooltip(tips, grid, &view, 1);
    EXPECT_EQ(tips.Item(&view).Text(), "");
    gShowTooltips = true;
}

}  // namespace
