/*
 * Drives the real roster board window and its reports on the demo league, from the command that
 * opens them to what ends up on screen, in the database or in a PDF. The fixture fills the player
 * tables, registers the windows and runs the Rosters command, then keeps pointers to the presenter
 * and its window. The tests draft players directly, raise grid events or run report commands, and
 * let Qt handle its events before they look at widgets. The board, the factories, the command
 * registry and the room host are global, so the teardown undoes them after each test.
 */
#include "draftroom/frmDraftSelector.h"

#include "common/GenericDb.h"
#include "draft/DemoDraftLeague.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardGrid.h"
#include "draftroom/DraftRoomHost.h"
#include "draftroom/frmDraftRoundReport.h"
#include "draftroom/frmDraftSelectorReport.h"
#include "draftroom/PlayerPopupPresenter.h"
#include "platform/grid/GridListener.h"
#include "platform/gridview/GridView.h"
#include "platform/runtime/Error.h"
#include "shell/CommandRegistry.h"
#include "valuation/FullRecalculation.h"
#include "support/PdfLayout.h"
#include "valuation/InflationModule.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <QPixmap>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace DraftModule;

// One application for the whole run, left to the process's end: Qt's own statics go first.
void app()
{
    // QApplication keeps references to argc and argv for as long as it lives, so they are static
    // and not locals of this call.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// The board window on the demo league, as the Rosters command opens it.
class frmDraftSelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(league.present());
        recalculation = std::make_unique<FullRecalculation>(league.events, QStringLiteral(TOLVERN_BIN_DIR));
        // Runs before the board is opened, so the board finds player values already computed.
        recalculation->Recalc({});
        // Has to come before the command is run: it makes command 160 known and gives the board
        // its window.
        frmDraftSelector::Register();
        CommandControl rosters;
        rosters.id = 160;
        ASSERT_TRUE(CommandRegistry::Run(rosters));
        // The command returns no window, so the presenter is fetched from the board's global slot
        // and the widget from the presenter. Either cast gives null if something else was opened,
        // and the setup stops there.
        board = dynamic_cast<RosterBoardPresenter*>(RosterBoard::Window());
        ASSERT_NE(board, nullptr);
        window = dynamic_cast<frmDraftSelector*>(board->View());
        ASSERT_NE(window, nullptr);
        window->resize(1500, 900);
        // Lets the resize and the first layout take effect, so the tests start from a window that
        // is 1500 by 900.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The board goes first, while everything it was built with is still in place; the
        // factories, commands and host are cleared after it.
        RosterBoard::Unload();
        RosterBoard::SetFactory({});
        PlayerPopupPresenter::Unload();
        PlayerPopupPresenter::SetViewFactory({});
        CommandRegistry::Clear();
        SetDraftRoomHost(nullptr);
        // A plain global that no unload resets; left on, it would carry over into the next test.
        gPopupCost = false;
    }

    // Declared before the recalculation, which is built on its events. Members are destroyed in
    // reverse order, so the league outlives it.
    DemoDraftLeague league;
    // Binds the player tables to its grids: values on the board as after a recalculation.
    std::unique_ptr<FullRecalculation> recalculation;
    // Neither pointer owns anything; the board belongs to RosterBoard, and both are set anew for
    // each test.
    RosterBoardPresenter* board = nullptr;
    frmDraftSelector* window = nullptr;
};

TEST_F(frmDraftSelectorTest, BoardShowsTwelveBlocksSlotsAndSummary)
{
    const struct {
        int16_t type;
        int32_t record, team, row;
        double cost;
    } picks[] = {{0, 0, 1, 3, 25}, {1, 0, 1, 4, 48}, {1, 1, 2, 4, 44}, {2, 0, 3, 6, 39}, {3, 0, 2, 9, 12}};
    for (const auto& pick : picks) {
        // The slot's name is read from the label column, so it fits the row whatever the league's
        // slots are.
        QString slot = board->fg().TextMatrix(pick.row, 0);
        ASSERT_TRUE(DraftPlayer(nullptr, pick.row, pick.team, slot, PlayerModule::PlayerTable(pick.type).GetPlayerId(pick.record),
                                -1, pick.cost, false, QString()));
    }
    board->ComputeSubTotals();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Rosters");
    EXPECT_EQ(board->fg().Cols(), 169);
    auto* summary = window->findChild<QDockWidget*>("Summary");
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(board->SummaryPane().fg().TextMatrix(1, 0), "Budget");
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull());
    // With this variable set, the picture is also saved to the path it names; the checks are the
    // same either way.
    if (const char* path = std::getenv("DRAFTROOM_SHOT"))
        shot.save(QString::fromLocal8Bit(path));

    // The close box only hides the board.
    window->close();
    EXPECT_TRUE(RosterBoard::Exists());
    EXPECT_FALSE(board->Visible());
}

TEST_F(frmDraftSelectorTest, DropThroughTheModelMovesAPlayer)
{
    QString slot = QStringLiteral("RB");
    const PlayerS& rbs = PlayerModule::PlayerTable(1);
    const int32_t id = rbs.GetPlayerId(0);
    ASSERT_TRUE(DraftPlayer(nullptr, 4, 2, slot, id, -1, 10, false, QString()));
    grid::GridModel& fg = board->fg();
    // The events take their cell from here: row 4 of team 2 is the source now, and row 5 of team 6
    // is made the target further down. The coordinates stay at 100, 100 for both.
    fg.SetMouseCell(4, GetRosterCol(2, fieldPlayer));
    int effect = 3;
    fg.Raise(&grid::GridListener::OLEStartDrag, effect);
    // Drafting the player raised events of its own. They are dropped here so that the final list
    // holds the move alone.
    league.events.names.clear();
    fg.SetMouseCell(5, GetRosterCol(6, fieldPlayer));
    effect = 2;
    fg.Raise(&grid::GridListener::OLEDragOver, effect, 1, 0, 100.0, 100.0, grid::dragEnter);
    EXPECT_EQ(effect, 2);
    auto* label = window->findChild<QLabel*>(QStringLiteral("dragLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    // Out of the board and back: the label goes with the pointer.
    fg.Raise(&grid::GridListener::OLEDragOver, effect, 0, 0, 0.0, 0.0, grid::dragLeave);
    EXPECT_FALSE(label->isVisible());
    fg.Raise(&grid::GridListener::OLEDragOver, effect, 1, 0, 100.0, 100.0, grid::dragOver);
    EXPECT_TRUE(label->isVisible());
    // The drop does the move and the completion ends the drag; the order matters, as the drop
    // still needs the player taken up at the start.
    fg.Raise(&grid::GridListener::OLEDragDrop, effect, 1, 0, 100.0, 100.0);
    fg.Raise(&grid::GridListener::OLECompleteDrag, effect);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(fg.TextMatrix(5, GetRosterCol(6, fieldId)), QString::number(id));
    // A move leaves the source slot empty; a player standing in both cells would be counted for
    // two teams.
    EXPECT_TRUE(fg.TextMatrix(4, GetRosterCol(2, fieldId)).isEmpty());
    EXPECT_EQ(league.events.names, (QStringList{"RosterChange", "PlayerDrafted"}));
    // The table stores a team's id, not its number on the board, so 6 is translated before the
    // comparison.
    EXPECT_EQ(rt::CLng(GenericDb::QueryValue(gLeagueDb, "select teamId from FBRosters where playerId = ?", {id})),
              League().TeamIdFromTeamNumber(6));
}

TEST_F(frmDraftSelectorTest, ReportCommandsOpenTheirWindows)
{
    QString slot = QStringLiteral("QB");
    ASSERT_TRUE(DraftPlayer(nullptr, 3, 2, slot, PlayerModule::PlayerTable(0).GetPlayerId(0), -1, 21, false, QString()));
    // Two of the three commands, 206 and 205, open the same window class, which is why the counts
    // below are 2 and 1.
    for (int id : {206, 205, 249}) {
        CommandControl command;
        command.id = id;
        EXPECT_TRUE(CommandRegistry::Run(command)) << id;
    }
    int rosterReports = 0, roundReports = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        rosterReports += qobject_cast<frmDraftSelectorReport*>(widget) ? 1 : 0;
        roundReports += qobject_cast<frmDraftRoundReport*>(widget) ? 1 : 0;
    }
    EXPECT_EQ(rosterReports, 2);
    EXPECT_EQ(roundReports, 1);
    if (const char* folder = std::getenv("DRAFTROOM_SHOTS"))
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<frmDraftSelectorReport*>(widget) || qobject_cast<frmDraftRoundReport*>(widget))
                widget->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/") + widget->metaObject()->className()
                                    + QString::number(quintptr(widget) % 1000) + QStringLiteral(".png"));
    // The reports are top-level windows of their own and do not close with the board, so they are
    // closed here before the next test counts windows.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<frmDraftSelectorReport*>(widget) || qobject_cast<frmDraftRoundReport*>(widget))
            widget->close();
    QApplication::processEvents();
}

// Printing asks for the orientation; the board prints small and comes back as it was, whether
// the print succeeds or its printer cannot be opened.
TEST_F(frmDraftSelectorTest, PrintAfterNoIsLandscapeAndTheBoardKeepsItsFontSizeAndWidths)
{
    QTemporaryDir folder;
    grid::GridModel& fg = board->fg();
    // A width no default would give by chance, so getting it back shows that the user's widths
    // were restored and not computed afresh.
    fg.SetColWidth(3, 2222);
    const double fontSize = fg.Options().FontSize;
    std::vector<grid::Twips> widths;
    for (int c = 0; c < fg.Cols(); ++c)
        widths.push_back(fg.ColWidth(c));
    const struct {
        const char* what;
        QString file;
        bool opens;
    } cases[] = {
        {"a PDF file", folder.filePath("rosters.pdf"), true},
        {"a printer that cannot be opened", folder.filePath("no folder/rosters.pdf"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(c.file);
        window->SetPrinter(&printer);
        // The answer has to be waiting before PrintIt asks its question. It is the No to portrait
        // mode, which leads to the landscape check below.
        league.messages.answer(7);
        if (c.opens) {
            EXPECT_TRUE(window->PrintIt(true));
            EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
            EXPECT_TRUE(QFileInfo(c.file).size() > 0);
        } else {
            EXPECT_THROW(window->PrintIt(true), rt::Error);
        }
        EXPECT_EQ(league.messages.prompts().last(), "Would you like to print in Portrait Mode?");
        // Checked in both cases, after the print has ended or thrown. Printing shrinks the font,
        // and the column widths go with it, so both have to be compared.
        EXPECT_EQ(fg.Options().FontSize, fontSize);
        for (int col = 0; col < fg.Cols(); ++col)
            ASSERT_EQ(fg.ColWidth(col), widths[size_t(col)]) << col;
        // The printer is local to this pass of the loop, so the window must not keep its address.
        window->SetPrinter(nullptr);
    }
}

// The roster report prints within the page's margins, under its caption, and its words read back
// from the file as their letters ("Buffalo", not a ligature glyph for "ff"), so a search finds them.
TEST_F(frmDraftSelectorTest, TheRosterReportPrintsUnderItsCaption)
{
    if (!PdfToolsAtHand())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/setup.sh)";
    QString slot = QStringLiteral("QB");
    ASSERT_TRUE(DraftPlayer(nullptr, 3, 2, slot, PlayerModule::PlayerTable(0).GetPlayerId(0), -1, 21, false, QString()));
    const int32_t buffalo = 60003;  // the team defence "Buffalo Bills"
    QString defence = QStringLiteral("Team D");
    ASSERT_TRUE(DraftPlayer(nullptr, 3, 3, defence, buffalo, -1, 4, false, QString()));
    CommandControl command;
    command.id = 206;
    ASSERT_TRUE(CommandRegistry::Run(command));
    frmDraftSelectorReport* report = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmDraftSelectorReport*>(widget))
            report = found;
    ASSERT_NE(report, nullptr);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    // The report only borrows the printer, and is told to forget it as soon as the file is
    // written.
    report->SetPrinter(&printer);
    ASSERT_TRUE(report->PrintIt(true));
    report->SetPrinter(nullptr);
    const QString pdf = printer.outputFileName();
    EXPECT_EQ(PdfTitle(pdf), QStringLiteral("Roster Report"));
    const PdfLayout layout = ReadPdfLayout(pdf);
    ASSERT_FALSE(layout.words.empty());
    const PdfMargins margins = ReadPdfMargins(layout);
    // Taking the smallest of the four margins lets one check cover every side of the page.
    EXPECT_GE(std::min({margins.left, margins.right, margins.top, margins.bottom}), 9.5);
    QString printed;
    // The layout gives single words. Joining them with spaces lets a name of two words, such as
    // "Buffalo Bills", be found as one text.
    for (const PdfWord& word : layout.words)
        printed += word.text + u' ';
    EXPECT_TRUE(printed.contains(QStringLiteral("Buffalo Bills"))) << printed.toStdString();
    // U+FB00 to U+FB06 are the Latin ligatures, from "ff" to "st". One of them in the text would
    // mean that a search for the plain letters fails.
    for (const QChar c : printed)
        EXPECT_FALSE(c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06) << printed.toStdString();
    report->close();
    QApplication::processEvents();
}

// Both roster reports fit a window of a 1024 x 700 screen: every shown column inside the window,
// each as wide as its heading and its widest text; a window too narrow for that scrolls instead.
TEST_F(frmDraftSelectorTest, TheRosterReportsFitTheirWindow)
{
    QString slot = QStringLiteral("QB");
    ASSERT_TRUE(DraftPlayer(nullptr, 3, 2, slot, PlayerModule::PlayerTable(0).GetPlayerId(0), -1, 21, false, QString()));
    for (int command : {206, 205}) {
        CommandControl control;
        control.id = command;
        ASSERT_TRUE(CommandRegistry::Run(control));
        frmDraftSelectorReport* report = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmDraftSelectorReport*>(widget); found && found->isVisible())
                report = found;
        ASSERT_NE(report, nullptr);
        auto* view = report->findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        // The report's own window, or the workspace's frame that holds it.
        QWidget* frame = report->parentWidget() ? report->parentWidget() : report;
        frame->showNormal();
        for (int width : {800, 300}) {
            SCOPED_TRACE(testing::Message() << "command " << command << ", width " << width);
            frame->resize(width, 600);
            // The header lays out its sections when the resize is handled, so the events must run
            // before anything is measured.
            QApplication::processEvents();
            const QHeaderView* header = view->header();
            // These two decide the case: right is the edge of the last visible column as laid out,
            // needed the sum of the widths the texts require.
            int right = 0;
            int needed = 0;
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c))
                    continue;
                right = std::max(right, header->sectionViewportPosition(c) + header->sectionSize(c));
                int widest = view->fontMetrics().horizontalAdvance(view->model()->headerData(c, Qt::Horizontal).toString());
                for (int r = 0; r < view->model()->rowCount(); ++r) {
                    const QModelIndex top = view->model()->index(r, 0);
                    // Only rows without children are measured as they stand; for a group row, the
                    // rows below it are measured instead.
                    if (view->model()->rowCount(top) == 0)
                        widest = std::max(widest, view->fontMetrics().horizontalAdvance(view->model()->index(r, c).data().toString()));
                    for (int k = 0; k < view->model()->rowCount(top); ++k)
                        widest = std::max(widest, view->fontMetrics().horizontalAdvance(view->model()->index(k, c, top).data().toString()));
                }
                EXPECT_GE(header->sectionSize(c), widest) << view->model()->headerData(c, Qt::Horizontal).toString().toStdString();
                needed += widest;
            }
            // In a viewport 780 wide, columns that need 700 must end at or before 780, while
            // columns that need 900 must run past it, so the view scrolls and no text is squeezed.
            if (needed < view->viewport()->width())
                EXPECT_LE(right, view->viewport()->width());
            else
                EXPECT_GT(right, view->viewport()->width());
        }
        // Closed before the next command, so that the search for a visible report finds only the
        // new one.
        report->close();
        QApplication::processEvents();
    }
}

}  // namespace
