/*
 * Runs the report commands against demo league data in a real main window, then checks the windows
 * that open, what they print and how they go away. Workspace supplies the MDI area and the
 * registered commands; PdfPrinter supplies a printer that writes to a temporary file, which the
 * PDF tools read back. The demo tables have to be loaded before a command runs, and deferred
 * deletions flushed before a closed window can be seen to be gone. The last test does without a
 * workspace and hands a stub child straight to the export functions.
 */
#include "reports/QtReportWindows.h"
#include "reports/frmCheatsheet.h"
#include "reports/frmFBCheatsheet.h"
#include "reports/frmPlayerWeeklyPoints.h"
#include "reports/frmSos.h"
#include "reports/frmWeeklyPointsFantasyTeams.h"

#include "../DemoFootballLeague.h"
#include "common/MemorySettingsStore.h"
#include "common/ProgramOptions.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "platform/gridview/GridView.h"
#include "platform/gridview/ReportView.h"
#include "shell/CommandRegistry.h"
#include "shell/Exports.h"
#include "shell/MdiChild.h"
#include "shell/QtFormBackColor.h"
#include "platform/gridview/GridPrinter.h"
#include "reports/SheetPrintJob.h"
#include "support/PdfLayout.h"
#include "support/ScriptedMessageService.h"
#include "support/WidgetApplication.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace {

// The main window's workspace the windows open in, and their commands.
class Workspace {
public:
    Workspace()
    {
        // The main window takes ownership of the area, so the raw pointer needs no delete.
        main_.setCentralWidget(area_ = new QMdiArea);
        area_->setViewMode(QMdiArea::TabbedView);
        main_.resize(1400, 900);
        main_.show();
        QtReportWindows::Register();
    }
    // The body runs before the members are destroyed, so the commands are gone before the area
    // their windows open in. The next Workspace then registers its own.
    ~Workspace() { CommandRegistry::Clear(); }

    // A failed assertion returns from this method but not from the calling test, so callers still
    // have to check what active() gives them.
    void run(int id)
    {
        CommandControl control;
        control.id = id;
        ASSERT_TRUE(CommandRegistry::Run(control)) << id;
        QApplication::processEvents();
    }
    // Null means either that no window is active or that the active one is of another type. The
    // dynamic_cast also allows a cross-cast from the widget to an interface such as MdiChild.
    template <class Window>
    Window* active() const
    {
        QMdiSubWindow* sub = area_->activeSubWindow();
        return sub ? dynamic_cast<Window*>(sub->widget()) : nullptr;
    }
    int windows() const { return int(area_->subWindowList().size()); }
    // A picture of the main window for looking at by hand (REPORT_SHOTS names a folder).
    void shot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("REPORT_SHOTS");
        if (!folder.isEmpty())
            main_.grab().save(folder + u'/' + name + QStringLiteral(".png"));
    }

private:
    // Has to stay above main_: members are initialized in the order of declaration, and a
    // QMainWindow can't be constructed before the application exists. The comma expression makes
    // the call serve as a bool initializer.
    bool application_ = (EnsureWidgetApplication(), true);
    QMainWindow main_;
    QMdiArea* area_ = nullptr;
};

struct PdfText {
    QString info, text;
};

PdfText readPdf(const QString& path)
{
    // A generous wait on a busy machine; text cut short by it would pass for missing text.
    const auto run = [](const QString& program, const QStringList& args) {
        QProcess process;
        process.start(program, args);
        // This is also false when the program could not be started, so a missing tool fails the
        // expectation instead of passing as an empty PDF.
        const bool finished = process.waitForFinished(120000);
        EXPECT_TRUE(finished) << program.toStdString() << " did not finish";
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    // The final "-" makes pdftotext write to standard output, where the lambda reads it, instead
    // of to a file beside the PDF.
    return {run(QStringLiteral("pdfinfo"), {path}), run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})};
}

class PdfPrinter {
public:
    PdfPrinter() : printer_(QPrinter::HighResolution)
    {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setPageSize(QPageSize(QPageSize::Letter));
        printer_.setOutputFileName(path());
    }
    QPrinter& printer() { return printer_; }
    QString path() const { return dir_.filePath(QStringLiteral("print.pdf")); }

private:
    // Declared before printer_, so the directory exists when the constructor asks for path() and
    // is removed after the printer is destroyed. The printed file lasts as long as this object, so
    // it must be read before then.
    QTemporaryDir dir_;
    QPrinter printer_;
};

TEST(ReportWindowsTest, FootballCheatsheetsOpenPrintToOnePageAndClose)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    demo.recalculate();
    Workspace workspace;
    struct Case {
        int command;
        const char* orientation;
        std::function<void(FBCheatsheetPresenter&)> closingEvent;
    };
    // The second case's lambda holds this by reference, so it has to outlive the cases.
    AppEventClass record;
    // Each command is paired with its own way of closing: the landscape sheet by a cleared roster,
    // the portrait one by a changed league.
    const Case cases[] = {{241, "landscape", [](FBCheatsheetPresenter& p) { p.RosterClearedEvent(); }},
                          {150, "portrait", [&](FBCheatsheetPresenter& p) { p.LeagueChangedEvent(record); }}};
    for (const Case& c : cases) {
        workspace.run(c.command);
        // A QPointer turns null when its window is deleted, which the check after the closing
        // event depends on; a raw pointer would dangle there.
        QPointer<frmFBCheatsheet> sheet = workspace.active<frmFBCheatsheet>();
        ASSERT_TRUE(sheet) << c.command;
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Cheatsheet"));
        workspace.shot(QStringLiteral("cheatsheet-%1").arg(c.command));
        // A bar is narrow beside the data columns.
        EXPECT_LT(sheet->presenter().fg().ColWidth(6), sheet->presenter().fg().ColWidth(2) / 4);

        PdfPrinter pdf;
        // The sheet gets a pointer to a local printer. The closing event further down takes the
        // sheet away before pdf leaves scope.
        sheet->SetPrinter(&pdf.printer());
        ASSERT_TRUE(sheet->PrintIt(true));
        const PdfText out = readPdf(pdf.path());
        // The newline in the pattern ends the number, so a count of 12 pages doesn't match as 1.
        EXPECT_TRUE(out.info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << out.info.toStdString();
        // Either the orientation word or the page size is enough. Letter is 8.5 by 11 inches, at
        // 72 points an inch 612 x 792, and landscape swaps the two.
        EXPECT_TRUE(out.info.contains(QString::fromLatin1(c.orientation)) ||
                    out.info.contains(c.command == 241 ? QStringLiteral("792 x 612") : QStringLiteral("612 x 792")))
            << out.info.toStdString();
        EXPECT_TRUE(out.info.contains(QStringLiteral("cheatsheet, database date:")));
        // Some of the expected texts are taken from the sheet's own grid, so they follow the demo
        // data instead of being fixed here.
        const grid::GridModel& fg = sheet->presenter().fg();
        for (const QString& text : {QStringLiteral("Quarterbacks"), QStringLiteral("Defenses"), QStringLiteral("Kickers"),
                                    QStringLiteral("Overall Draft Rank"), QStringLiteral("VAM"), fg.TextMatrix(0, 5),
                                    fg.TextMatrix(1, 2), fg.TextMatrix(1, 26)})
            EXPECT_TRUE(out.text.contains(text)) << text.toStdString();

        c.closingEvent(sheet->presenter());
        // No event loop is running that would carry out a deleteLater, so the posted deletions are
        // sent by hand; without this the sheet would still be alive at the next check.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(sheet) << c.command;
        // Its tab goes with it.
        EXPECT_EQ(workspace.windows(), 0) << c.command;
    }
}

// A cheat sheet still open when the program ends is not closed by the user: it keeps its place all
// the same.
TEST(ReportWindowsTest, ACheatsheetOpenAtTheEndKeepsItsPlace)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    demo.recalculate();
    // Starts empty, so a placement found later was written during this test.
    MemorySettingsStore settings;
    SetSettingsStore(&settings);
    Workspace workspace;
    workspace.run(241);
    QPointer<frmFBCheatsheet> sheet = workspace.active<frmFBCheatsheet>();
    ASSERT_TRUE(sheet);
    const QString section = sheet->PlacementName();
    const QString none = QStringLiteral("none");
    // Getting the default back shows that opening the window stored nothing, so the values found
    // after the loop were saved on the way out.
    ASSERT_EQ(Settings().GetSetting(Shared::ProgramTitle, section, QStringLiteral("state"), none), none);
    // The program's end: its event loop returns.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The zero timer fires once this loop is running; a quit() called before exec() would have no
    // effect.
    QApplication::exec();
    // The window still exists here, so its placement was saved without the window having been
    // destroyed.
    ASSERT_TRUE(sheet);
    EXPECT_NE(Settings().GetSetting(Shared::ProgramTitle, section, QStringLiteral("state"), none), none);
    EXPECT_NE(Settings().GetSetting(Shared::ProgramTitle, section, QStringLiteral("width"), none), none);
    SetSettingsStore(nullptr);
}

// The size in points that a grid's font prints at in a PDF file: a word's box height, measured
// against a word of the same font printed at 10 points, unscaled.
double CalibrationHeight(const QString& fontName)
{
    grid::GridModel one;
    one.SetRows(1);
    one.SetCols(1);
    one.SetFixedRows(0);
    one.SetFixedCols(0);
    one.Options().FontName = fontName;
    one.Options().FontSize = 10;
    one.SetColWidth(0, 3000);
    one.SetTextMatrix(0, 0, QStringLiteral("Calibration"));
    PdfPrinter pdf;
    grid::GridPrinter::PrintGrid(one, pdf.printer(), QStringLiteral("Calibration"), false, 1, 0, 0);
    const PdfLayout layout = ReadPdfLayout(pdf.path());
    // Zero stands for a file without words. The caller asserts a height above zero, since
    // PrintedFontSize divides by it.
    return layout.words.empty() ? 0 : layout.words[0].yMax - layout.words[0].yMin;
}

// The font size the words of the file print at: the median of their sizes.
double PrintedFontSize(const QString& pdf, double calibration)
{
    // For one font the box height grows in proportion to the size. With a calibration height of
    // 12, a word 6.9 high gives 10 * 6.9 / 12 = 5.75 points.
    std::vector<double> sizes;
    for (const PdfWord& w : ReadPdfLayout(pdf).words)
        sizes.push_back(10 * (w.yMax - w.yMin) / calibration);
    if (sizes.empty())
        return 0;
    // Puts just the middle element in its place, without a full sort; of four sizes it is the
    // third smallest. A median keeps a few words in another size, such as headings, from shifting
    // the result.
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    return sizes[sizes.size() / 2];
}

// The cheat sheets print at the sizes of their layouts (football condensed 5.75 points, expanded
// 4.75; baseball condensed in portrait 4.75, else 6.5), within the page's margins, under the
// print title; what each measured is printed for the record.
TEST(ReportWindowsTest, CheatsheetsPrintAtTheirLayoutsFontSizes)
{
    if (!PdfToolsAtHand())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/setup.sh)";
    // Needed here because the calibration print comes before the first Workspace, which would
    // otherwise set up the application.
    EnsureWidgetApplication();
    // The sheets are measured against Arial, so the computed sizes hold as long as they print in
    // that font.
    const double calibration = CalibrationHeight(QStringLiteral("Arial"));
    ASSERT_GT(calibration, 0);
    struct Case {
        const char* name;
        const char* sport;
        int command;
        int answer;  // to the baseball print question
        double points;
    };
    // Answer 6 gives the portrait sheet and 7 the landscape one; 0 marks the football cases, for
    // which no answer is queued.
    const Case cases[] = {{"football condensed", "FB", 241, 0, 5.75},
                          {"football expanded", "FB", 150, 0, 4.75},
                          {"baseball portrait", "BB", 241, 6, 4.75},
                          {"baseball landscape", "BB", 241, 7, 6.5}};
    for (const Case& c : cases) {
        // One of the two is filled in each round, and demo points at it. Both are declared above
        // the workspace, so the league outlives the windows that show it.
        std::optional<DemoFootballLeague> football;
        std::optional<DemoLeagueTables> baseball;
        DemoLeagueTables* demo = nullptr;
        if (QLatin1String(c.sport) == QLatin1String("FB")) {
            demo = &football.emplace();
            football->recalculate();
        } else {
            demo = &baseball.emplace("BB", "custombdb.mdb");
            gPlayerTables[0] = demo->load(0);
            gPlayerTables[1] = demo->load(1);
        }
        ASSERT_TRUE(demo->present());
        Workspace workspace;
        workspace.run(c.command);
        // Asked for by the shared base, as the command opens a different window class for each
        // sport.
        MdiChild* sheet = workspace.active<MdiChild>();
        ASSERT_NE(sheet, nullptr) << c.name;
        PdfPrinter pdf;
        if (auto* football = dynamic_cast<frmFBCheatsheet*>(sheet))
            football->SetPrinter(&pdf.printer());
        else if (auto* baseball = dynamic_cast<frmCheatsheet*>(sheet))
            baseball->SetPrinter(&pdf.printer());
        // The answer has to be queued before PrintIt, which puts the question while it runs.
        if (c.answer)
            demo->messages.answer(c.answer);
        ASSERT_TRUE(sheet->PrintIt(true)) << c.name;
        const double measured = PrintedFontSize(pdf.path(), calibration);
        std::printf("%s cheatsheet prints at %.2f points (its layout: %.2f)\n", c.name, measured, c.points);
        // The closest two layout sizes are 0.75 points apart, so a tolerance of 0.1 can't mistake
        // one for another.
        EXPECT_NEAR(measured, c.points, 0.1) << c.name;
        const PdfMargins margins = ReadPdfMargins(ReadPdfLayout(pdf.path()));
        // The narrowest of the four margins stands for them all.
        EXPECT_GE(std::min({margins.left, margins.right, margins.top, margins.bottom}), 9.5) << c.name;
        EXPECT_EQ(PdfTitle(pdf.path()), CheatsheetPrintTitle()) << c.name;
        // Casts across from MdiChild to the widget behind it. Deletions posted by the close are
        // then carried out while the printer, the workspace and the league still exist.
        dynamic_cast<QWidget*>(sheet)->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ReportWindowsTest, ScheduleWindowsOpenOnceRefreshAndPrint)
{
    DemoFootballLeague demo;
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    demo.recalculate();
    // Two picks, so that the fantasy teams have players.
    for (int32_t record = 0; record < 2; ++record)
        demo.league().Execute(QStringLiteral("insert into FBRosters (playerId, teamId) select ?, teamId from Teams "
                                             "where teamNumber = ?"),
                              {gPlayerTables[record]->GetPlayerId(0), record + 1});
    // Opened after the picks are in the database, so the windows find teams with players.
    Workspace workspace;

    workspace.run(232);
    frmSos* sos = workspace.active<frmSos>();
    ASSERT_NE(sos, nullptr);
    EXPECT_EQ(sos->tabs()->count(), 5);
    workspace.shot(QStringLiteral("sos"));
    // A second run has to come back to the window already open, so the count stays at one.
    workspace.run(232);
    EXPECT_EQ(workspace.windows(), 1);
    AppEventClass event;
    // The same event closes a football cheat sheet; this window has to stay open and still show
    // rows.
    sos->presenter().LeagueChangedEvent(event);
    EXPECT_GT(sos->view(0)->model()->rowCount(), 0);

    workspace.run(233);
    frmPlayerWeeklyPoints* weekly = workspace.active<frmPlayerWeeklyPoints>();
    ASSERT_NE(weekly, nullptr);
    EXPECT_FALSE(weekly->tabs()->isTabVisible(8));
    EXPECT_TRUE(weekly->tabs()->isTabVisible(5));
    EXPECT_GT(weekly->view(0)->model()->rowCount(), 0);
    workspace.shot(QStringLiteral("weekly"));
    // A click on "Sum" turns the order round; the ranks stay with their players.
    const grid::ReportModel& qb = weekly->presenter().Report(0);
    // Rows() holds the display order, while record identifies the player whatever the row.
    // Remembering the record lets the checks below follow one player through the sorting.
    const int topRecord = qb.Rows().front().record;
    // Emitting the header's signal stands in for a mouse click. The top player then moves to the
    // last row and still shows rank 1 there: with 30 rows, row 29 reads "1".
    emit weekly->view(0)->header()->sectionClicked(PlayerWeeklyPointsPresenter::sumColumn);
    EXPECT_EQ(qb.Rows().back().record, topRecord);
    EXPECT_EQ(weekly->view(0)->model()->index(weekly->view(0)->model()->rowCount() - 1, 0).data().toString(),
              QStringLiteral("1"));
    // The second click turns the order round again and brings the same player back to the top.
    emit weekly->view(0)->header()->sectionClicked(PlayerWeeklyPointsPresenter::sumColumn);
    EXPECT_EQ(qb.Rows().front().record, topRecord);
    PdfPrinter pdf;
    weekly->SetPrinter(&pdf.printer());
    ASSERT_TRUE(weekly->PrintIt(true));
    const PdfText out = readPdf(pdf.path());
    EXPECT_TRUE(out.text.contains(QStringLiteral("Sum")));
    // The fourth item of the first row, in the form shown on screen, has to turn up in the printed
    // text.
    EXPECT_TRUE(out.text.contains(weekly->presenter().Report(0).Record(weekly->presenter().Report(0).Rows()[0].record).items[3].DisplayText()));

    workspace.run(234);
    QPointer<frmWeeklyPointsFantasyTeams> teams = workspace.active<frmWeeklyPointsFantasyTeams>();
    ASSERT_TRUE(teams);
    teams->presenter().RosterClearedEvent();
    workspace.shot(QStringLiteral("teams"));
    EXPECT_EQ(workspace.windows(), 3);
    // The three windows stand on the program's form colour; their reports keep their own.
    for (QWidget* window : std::initializer_list<QWidget*>{sos, weekly, teams.data()}) {
        EXPECT_EQ(window->palette().color(window->backgroundRole()), gFormBackColor) << window->windowTitle().toStdString();
        for (const grid::ReportView* view : window->findChildren<grid::ReportView*>())
            EXPECT_NE(view->viewport()->palette().color(view->viewport()->backgroundRole()), gFormBackColor)
                << window->windowTitle().toStdString();
    }

    // Watches the window through the unloading, after which the raw pointer weekly must not be
    // used.
    QPointer<frmPlayerWeeklyPoints> weeklyAlive = weekly;
    QtReportWindows::UnloadWeeklyWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(weeklyAlive);
    EXPECT_FALSE(teams);
    // The unloading takes both weekly windows but leaves the schedule window as the current
    // instance.
    EXPECT_EQ(frmSos::Instance(), sos);
    // After the unloading the command has to create a new window, not hold on to the deleted one.
    workspace.run(233);
    EXPECT_NE(frmPlayerWeeklyPoints::Instance(), nullptr);
}

TEST(ReportWindowsTest, BaseballCheatsheetPrintsItsNineBlocks)
{
    DemoLeagueTables demo{"BB", "custombdb.mdb"};
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    // The player tables are in place before the command opens the sheet; all nine blocks are
    // printed from these two.
    gPlayerTables[0] = demo.load(0);
    gPlayerTables[1] = demo.load(1);
    Workspace workspace;
    workspace.run(241);
    frmCheatsheet* sheet = workspace.active<frmCheatsheet>();
    ASSERT_NE(sheet, nullptr);
    workspace.shot(QStringLiteral("bb-cheatsheet"));
    PdfPrinter pdf;
    sheet->SetPrinter(&pdf.printer());
    demo.messages.answer(7);  // No: landscape
    ASSERT_TRUE(sheet->PrintIt(true));
    const PdfText out = readPdf(pdf.path());
    for (const char* title : {"Catcher", "1st Basemen", "2nd Basemen", "Shortstop", "3rd Basemen", "Outfielders",
                              "Designated Hitters", "Pitchers", "Relief Pitchers"})
        EXPECT_TRUE(out.text.contains(QString::fromLatin1(title))) << title;
    // Letter on its side, in points: the result of the queued answer.
    EXPECT_TRUE(out.info.contains(QStringLiteral("792 x 612"))) << out.info.toStdString();
}

// Stands in for a report window: DisplayInExcel gives a fixed result and counts how often it was
// asked, so a test can tell a refused export from one that never reached the window.
class ExportChild : public MdiChild {
public:
    ExportChild(QString caption, bool exports) : caption_(std::move(caption)), exports_(exports) {}
    QString Caption() const override { return caption_; }
    bool DisplayInExcel() override
    {
        ++calls;
        return exports_;
    }
    int calls = 0;

private:
    QString caption_;
    bool exports_;
};

TEST(ReportWindowsTest, SpreadsheetCommandsReachTheActiveWindow)
{
    ScriptedMessageService messages;
    struct Case {
        const char* caption;
        bool exports;
        int generalMessages, cheatsheetCalls;
    };
    // The first and third cases differ just in the result: a refused export brings one message
    // from the general command and none from the cheat sheet command. In the second the caption
    // isn't "Cheatsheet", so the cheat sheet command doesn't call the child at all.
    const Case cases[] = {{"Cheatsheet", true, 0, 1}, {"Rosters", false, 1, 0}, {"Cheatsheet", false, 1, 1}};
    for (const Case& c : cases) {
        messages.shown.clear();
        ExportChild child(QString::fromLatin1(c.caption), c.exports);
        Exports::ExportActiveFormToExcel(&child);
        EXPECT_EQ(int(messages.shown.size()), c.generalMessages) << c.caption;
        if (c.generalMessages) {
            EXPECT_EQ(messages.shown.front().prompt, QStringLiteral("This screen can't be exported to Excel"));
        }
        messages.shown.clear();
        // The general export may already have asked the child, so the count starts afresh for the
        // cheat sheet command.
        child.calls = 0;
        Exports::ExportCheatsheetToExcel(&child);
        EXPECT_EQ(child.calls, c.cheatsheetCalls) << c.caption;
        EXPECT_TRUE(messages.shown.empty());
    }
    // With no active window the general command gives its one message too. The list was emptied in
    // the last round, so the count is exactly one.
    Exports::ExportActiveFormToExcel(nullptr);
    EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
