/*
 * Runs the column chooser on a copy of the demo football league and follows one hidden column,
 * Age, until it is shown. The player table and the projections grid are prepared first, then Init
 * shows the form on them. A click on its add button must reach three places: the form's own grids,
 * the redraw callback and the league database. The test is skipped when the demo league is not
 * there.
 */
#include "gridui/frmChooseColumns.h"

#include "gridui/ChooserProjections.h"
#include "platform/runtime/Convert.h"
#include "players/DemoLeagueTables.h"
#include "players/InSeasonModule.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Stands in for the views behind the chooser and counts redraw requests, so the test can tell that
// one click asks for exactly one redraw.
struct CountingProjections : ChooserProjections {
    void RedrawViews(int16_t) override { ++redraws; }
    int redraws = 0;
};

class frmChooseColumnsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "frmChooseColumnsTest";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

TEST_F(frmChooseColumnsTest, MovesAColumnAndStoresIt)
{
    DemoLeagueTables demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the demo league is not built";
    gStatPeriod = 0;
    // The table goes into a global that outlives this test, so it is released at the end while the
    // demo league still exists.
    gPlayerTables[2] = demo.load(2);
    grid::GridModel projections;
    projections.SetCols(gPlayerTables[2]->cols());
    // Age has to start hidden, otherwise it would not be offered in the list of available columns.
    projections.SetColHidden(gPlayerTables[2]->ColIndex("Age"), true);

    QWidget main;
    main.resize(1200, 800);
    CountingProjections redraw;
    // The chooser is a stack object with a parent. It is declared after main, so it is destroyed
    // first and leaves the parent's child list before main deletes its children.
    frmChooseColumns chooser(redraw, &main);
    chooser.Init(2, projections);
    ASSERT_TRUE(chooser.isVisible());
    const int width = chooser.width();
    // The width is fixed and the height is free: asking for 80 more pixels of width changes
    // nothing, while the height of 500 is taken.
    chooser.resize(width + 80, 500);
    EXPECT_EQ(chooser.width(), width);
    EXPECT_EQ(chooser.height(), 500);
    chooser.grab().save(QStringLiteral(TOLVERN_BIN_DIR "/../chooser.png"));

    grid::GridModel& avail = chooser.presenter().fgAvail();
    int age = -1;
    // The row is looked up by its text, so the test does not depend on the column order. The same
    // row number serves for both grids later, because they list the columns in parallel and differ
    // in which rows are hidden.
    for (int r = 0; r < avail.Rows(); ++r)
        if (avail.TextMatrix(r, 0) == "Age")
            age = r;
    ASSERT_GE(age, 0);
    EXPECT_FALSE(avail.RowHidden(age));
    avail.Select(age, 0);
    QPushButton* add = nullptr;
    for (QPushButton* button : chooser.findChildren<QPushButton*>())
        if (button->text() == ">")
            add = button;
    ASSERT_NE(add, nullptr);
    add->click();
    EXPECT_EQ(redraw.redraws, 1);
    EXPECT_FALSE(chooser.presenter().fgVisible().RowHidden(age));
    EXPECT_EQ(rt::CStr(demo.league().OpenRecordset(
                  "select visible from FBGridColumns where colKey = 'Age' and positionCategoryId = 2")[0]),
              "True");

    QCloseEvent close;
    // An event sent this way is not spontaneous in Qt's terms, unlike a close that comes from the
    // window system.
    QApplication::sendEvent(&chooser, &close);  // the program's own close goes ahead
    EXPECT_TRUE(close.isAccepted());
    gPlayerTables[2].reset();
}

}  // namespace
