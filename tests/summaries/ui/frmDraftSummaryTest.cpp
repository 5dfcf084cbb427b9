/*
 * Opens the draft summary through the command registry inside a real main window, once for
 * football and once for baseball. The test follows one window through its life: opened by the
 * command, sorted and clicked, brought back by a second run, then closed. The global gDraftSummary
 * links the steps: it points at the open window and must be null again after closing.
 */
#include "summaries/frmDraftSummary.h"
#include "summaries/frmFBDraftSummary.h"

#include "common/SettingsStore.h"
#include "league/LeagueInfo.h"
#include "shell/CommandRegistry.h"
#include "shell/DraftSummaryWindow.h"
#include "summaries/QtDraftSummaryCommand.h"
#include "summaries/SummaryLeague.h"
#include "support/WidgetApplication.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The main window's workspace with the summary command registered, on a demo league.
class DraftSummaryWindowTest : public ::testing::TestWithParam<const char*> {
protected:
    // Runs before the first fixture is built. The fixture has widget members, and Qt needs an
    // application object before any widget is constructed.
    static void SetUpTestSuite() { EnsureWidgetApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(league.present());
        // The main window takes ownership of the area here, so the fixture does not delete it.
        main.setCentralWidget(area);
        main.resize(1500, 900);
        main.show();
        QtDraftSummaryCommand::Register();
    }
    void TearDown() override
    {
        // A test that stops at a fatal check leaves its window open; after a full run the pointer
        // is already null. The window goes first, then the pending events, then the commands.
        if (gDraftSummary)
            gDraftSummary->Unload();
        QApplication::processEvents();
        CommandRegistry::Clear();
    }

    // Saves what the window shows when SUMMARY_SHOT names a folder, and answers whether the
    // grab holds more than one colour.
    bool grabShows(QWidget* window, const QString& name)
    {
        const QImage image = window->grab().toImage();
        const QString folder = qEnvironmentVariable("SUMMARY_SHOT");
        if (!folder.isEmpty())
            image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        // Samples every seventh pixel in both directions and compares it with the top left one.
        // The first difference is enough; a grab of one flat colour gives false.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return true;
        return false;
    }

    // The parameter picks the sport, and the league is built before the window members and
    // outlives them.
    SummaryLeague league{GetParam()};
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
};

TEST_P(DraftSummaryWindowTest, TheCommandOpensOneWindowInTheWorkspaceAndBringsItBack)
{
    const bool baseball = QLatin1String(GetParam()) == QLatin1String("BB");
    // The two sports have different positions, so each run drafts players its own board has slots
    // for.
    const int32_t first = league.player(baseball ? "OF" : "QB"), second = league.player(baseball ? "SS" : "RB");
    league.setCell(first, "FP", QStringLiteral("250"));
    league.setCell(second, "FP", QStringLiteral("150"));
    ASSERT_TRUE(league.draft(first, 2, baseball ? "OF" : "QB"));
    ASSERT_TRUE(league.draft(second, 4, baseball ? "SS" : "RB"));
    CommandControl choice;
    choice.id = 161;
    ASSERT_TRUE(CommandRegistry::Run(choice));
    ASSERT_NE(gDraftSummary, nullptr);
    // Fatal, because the next line takes the first entry of the list.
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* sub = area->subWindowList().front();
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Draft Summary"));
    EXPECT_TRUE(gDraftSummary->IsMaximized());
    QApplication::processEvents();

    grid::GridModel* top;
    grid::GridModel* bottom;
    // Each sport has its own form class. The checks in both branches stop the test if the command
    // opened the other sport's form; from here on the grids are handled alike.
    if (auto* fb = dynamic_cast<frmFBDraftSummary*>(gDraftSummary)) {
        ASSERT_FALSE(baseball);
        top = &fb->presenter().fgTop();
        bottom = &fb->presenter().fgBottom();
        // Team 2 holds the player with 250 points and team 4 the one with 150, so team 2 leads.
        EXPECT_EQ(top->TextMatrix(1, 0), League().TeamFromTeamNumber(2)->name()) << "the most fantasy points first";
    } else {
        auto* bb = dynamic_cast<frmDraftSummary*>(gDraftSummary);
        ASSERT_NE(bb, nullptr);
        top = &bb->presenter().fgTop();
        bottom = &bb->presenter().fgBottom();
    }
    EXPECT_EQ(top->Rows(), 13) << "one row per team";
    EXPECT_TRUE(grabShows(sub, QString::fromLatin1(GetParam())));

    // A header click sorts both grids; a team click fills its list.
    top->UserHeaderClick(0);
    for (int row = 1; row < top->Rows(); ++row)
        EXPECT_EQ(bottom->TextMatrix(row, 0), top->TextMatrix(row, 0));
    const QString fourth = League().TeamFromTeamNumber(4)->name();
    // Imitates a press: the cell under the mouse is set first, then the grid's event is raised for
    // its listeners. The row is looked up after the sort, which may have moved the team.
    top->SetMouseCell(rowOf(*top, fourth), 0);
    bool cancel = false;
    top->Raise(&grid::GridListener::BeforeMouseDown, 1, 0, 0.0, 0.0, cancel);
    QWidget* window = sub->widget();
    bool named = false;
    for (QLabel* label : window->findChildren<QLabel*>())
        named = named || label->text().endsWith(fourth);
    EXPECT_TRUE(named);

    DraftSummaryWindow* opened = gDraftSummary;
    ASSERT_TRUE(CommandRegistry::Run(choice));
    // The second run must reuse the open window: same object, and still one window in the area.
    EXPECT_EQ(gDraftSummary, opened);
    EXPECT_EQ(area->subWindowList().size(), 1);

    sub->close();
    // Closing finishes only once the pending events have run; the checks on the pointer and the
    // window list depend on that.
    QApplication::processEvents();
    EXPECT_EQ(gDraftSummary, nullptr);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    // The test never touches the choice, so closing has to leave a value in the settings even when
    // nothing was changed.
    EXPECT_FALSE(Settings().GetSetting("Quorvantel", "Draft Summary", "MoreCategories").isEmpty());
    EXPECT_EQ(Settings().GetSetting("Quorvantel", "Draft Summary", "state"), QStringLiteral("2")) << "the placement by caption";
}

// The sport code serves both as the league's parameter and as the suffix of the test name.
INSTANTIATE_TEST_SUITE_P(Editions, DraftSummaryWindowTest, ::testing::Values("FB", "BB"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
