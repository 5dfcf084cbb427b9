/*
 * Drives the projections window through its real widgets and checks what it shows, exports and
 * prints against the league's own table data. Each test, once past any skip check, calls openForm,
 * which opens the league first and then builds and shows the form on it. From there a test works
 * on two sides of the same list: the grid model reached through the form's presenter, and the
 * views, labels and buttons found by searching the widget tree. Where a check depends on layout or
 * on details following a row, the event loop runs first, because geometry and label texts read
 * earlier would be stale.
 */
#include "projections/frmProjections.h"

#include "projections/DetailArea.h"
#include "projections/ProjectionsFixture.h"
#include "projections/frmAddPlayer.h"
#include "shell/QtEditionPicture.h"
#include "common/Edition.h"
#include "common/ProgramOptions.h"
#include "platform/gridview/GridView.h"
#include "platform/runtime/Error.h"
#include "support/PdfLayout.h"
#include "support/XlsxParts.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QTableView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Holds one form per test on top of the league fixture. The form is empty until openForm runs, so
// the helpers that search it may only be called after that.
class frmProjectionsTest : public ProjectionsFixture {
protected:
    void SetUp() override
    {
        ProjectionsFixture::SetUp();
        // QApplication keeps references to argc and argv for as long as it lives, so both are
        // static and outlast this call. The array ends in a null pointer, as the argv given to
        // main does.
        static int argc = 1;
        static char name[] = "frmProjectionsTest";
        static char* argv[] = {name, nullptr};
        // Qt allows one application object in a process. The first test to get here creates it and
        // later ones find it, so it is kept alive across the tests instead of being deleted in
        // TearDown.
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    void TearDown() override
    {
        // The form is destroyed before the base class's teardown runs, the reverse of the opening
        // order, where the league came before the form.
        form.reset();
        ProjectionsFixture::TearDown();
    }

    // Opens the league, then builds the form on it, in that order. The fixed size of 1600 by 1000
    // makes layout checks repeatable, and the events are processed at the end so that visibility
    // and geometry are settled when the caller looks.
    void openForm(const char* sport)
    {
        openLeague(sport);
        form = std::make_unique<frmProjections>(nullptr, QStringLiteral(TOLVERN_BIN_DIR));
        form->resize(1600, 1000);
        form->Show();
        QApplication::processEvents();
    }

    // Collects the captions of the visible list buttons in the order the widget tree yields them.
    // Being checkable is what sets them apart: a plain push button is left out, so the result can
    // be compared as a whole list or just counted.
    QStringList buttonCaptions() const
    {
        QStringList captions;
        for (QPushButton* button : form->findChildren<QPushButton*>())
            if (button->isVisible() && button->isCheckable())
                captions << button->text();
        return captions;
    }

    // Saved for a look when SCREENSHOT_DIR names a folder.
    void keepScreenshot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
        // An unset variable reads as an empty string, so an ordinary run writes no pictures.
        if (!folder.isEmpty())
            form->grab().save(QDir(folder).filePath(name));
    }

    // Locates a player of the first list (quarterbacks, batters), shown already, down the list and
    // back up, with the window in front and behind another (hidden, as a tab behind another is):
    // each time his row is the list's top row in view, just under the heading row.
    void expectLocatedRowsAtTheTop()
    {
        grid::GridModel& players = form->presenter().PlayerGrid(0);
        grid::GridView* view = nullptr;
        // The window has several grid views, so the right one is recognised by the address of the
        // model it shows. hasGrid comes first because grid() is only asked of a view that has a
        // model.
        for (grid::GridView* each : form->findChildren<grid::GridView*>())
            if (each->hasGrid() && &each->grid() == &players)
                view = each;
        // A fatal assertion leaves this helper only, not the test that called it, so both callers
        // run the helper as their last step.
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible());
        QTableView* body = view->body();
        // The records go down to 30, up to 15, down to 35 and up to 5, so the list has to scroll
        // in both directions. The two middle moves happen while the form is hidden, when the view
        // cannot rely on being laid out on screen.
        for (const auto& [record, behind] : {std::pair{30, false}, {15, true}, {35, true}, {5, false}}) {
            SCOPED_TRACE(record);
            const QString id = cell(0, record, "playerId");
            if (behind)
                form->hide();
            form->LocatePlayer(id);
            // As the workspace brings it to the front.
            form->show();
            QApplication::processEvents();
            // The row is looked up from the player's id instead of being taken as equal to the
            // record number, so the check holds wherever the list has placed him.
            const int row = form->presenter().FindPlayerRow(0, int32_t(id.toInt()));
            EXPECT_EQ(players.TopRow(), row);
            // Row 0 of the view is the heading, so its height is where the scrolled rows begin.
            // With a heading 20 pixels high, the point at 21 must hit the located row.
            const int heading = body->rowHeight(0);
            EXPECT_EQ(body->rowAt(heading + 1), row) << "the first row under the heading";
            // The point check alone would pass for a row partly covered by the heading. The row's
            // top edge must therefore not lie above the heading's lower edge, with one pixel of
            // slack.
            EXPECT_GE(body->visualRect(body->model()->index(row, 1)).top(), heading - 1);
        }
    }

    std::unique_ptr<frmProjections> form;
};

TEST_F(frmProjectionsTest, FootballShowsTheQuarterbacksAndTheNineButtons)
{
    openForm("FB");
    EXPECT_EQ(buttonCaptions(), (QStringList{"QB", "RB", "WR", "TE", "K", "Team Def", "DB", "DL", "LB"}));
    EXPECT_TRUE(form->presenter().GridVisible(0));
    EXPECT_EQ(form->Caption(), QStringLiteral("Projections"));
    keepScreenshot(QStringLiteral("projections-fb.png"));
    // The set-up leaves the focus on the sort frame, not on a list.
    QWidget* sortFrame = nullptr;
    // The frame is reached through its caption: the label's parent widget is the frame itself.
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->text() == QLatin1String("Sort by:"))
            sortFrame = label->parentWidget();
    ASSERT_TRUE(sortFrame);
    EXPECT_EQ(form->focusWidget(), sortFrame);
    // The chart's four value boxes: Verdana 6 on the boxes' orange (&H0077BBFF).
    int chartHeaders = 0;
    // Each label that meets all four conditions adds 1 to the count. The colour in the comment
    // above keeps its bytes as blue, green, red, so 77, BB, FF becomes red 255, green 187, blue
    // 119.
    for (QLabel* label : form->findChildren<QLabel*>())
        chartHeaders += label->font().family() == QLatin1String("Verdana") && label->font().pointSizeF() == 6 &&
                        label->autoFillBackground() && label->palette().color(QPalette::Window) == QColor(255, 187, 119);
    EXPECT_EQ(chartHeaders, 4);

    for (QPushButton* button : form->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Choose Columns"))
            button->click();
    QWidget* chooser = nullptr;
    // The chooser is sought by class name among the application's top-level windows, so the test
    // needs no header for it. The QByteArray makes this a comparison of text; two plain char
    // pointers would be compared by address.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->metaObject()->className() == QByteArray("frmChooseColumns"))
            chooser = widget;
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->isVisible());
    // The edition's picture is the chooser's icon.
    EXPECT_EQ(chooser->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
              EditionPicture(QSize(32, 32), false, false).toImage().convertToFormat(QImage::Format_RGB32));
    // Hiding must not destroy the window, since the next line still asks the same pointer whether
    // it is visible.
    form->HideChooseColumns();
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(frmProjectionsTest, BaseballShowsSixteenButtons)
{
    openForm("BB");
    EXPECT_EQ(buttonCaptions().size(), 16);
    keepScreenshot(QStringLiteral("projections-bb.png"));
    // The buttons of the sort bar and the list row are as wide as their captions need.
    for (const QString& caption : {QStringLiteral("Choose Columns"), QStringLiteral("Hide Details")}) {
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            if (button->text() == caption) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << caption.toStdString();
            }
        }
    }
}

// The name line's text stands whole beside the notes icon and the grade badge, never under them,
// in a wide window and in the one a 1024 by 700 screen leaves beside the Top 100 pane.
TEST_F(frmProjectionsTest, TheBaseballNameLineAndItsPicturesNeverOverlap)
{
    openForm("BB");
    grid::GridModel& batters = form->presenter().PlayerGrid(0);
    for (const QSize size : {QSize(1600, 1000), QSize(735, 520)}) {
        form->resize(size);
        for (int row : {1, 2, 3}) {
            // Changing the model's current row is what makes the details follow. The events are
            // processed before the name is read and the labels are measured, so both belong to
            // this row and this window size.
            batters.SetRow(row);
            QApplication::processEvents();
            const QString name = form->presenter().detailArea().display().playerName;
            QLabel* nameLine = nullptr;
            std::vector<QLabel*> pictures;
            for (QLabel* label : form->findChildren<QLabel*>()) {
                // The name line has no fixed handle here, so it is the visible label whose text
                // equals the name the presenter says is on display.
                if (label->isVisible() && label->text() == name)
                    nameLine = label;
                // A label holding a non-null pixmap counts as a picture; the visibility test
                // leaves out pictures not shown for this player.
                if (label->isVisible() && !label->pixmap().isNull())
                    pictures.push_back(label);
            }
            ASSERT_NE(nameLine, nullptr) << name.toStdString();
            // The size hint is the width the full text asks for, so a label narrower than its hint
            // would cut the name.
            EXPECT_LE(nameLine->sizeHint().width(), nameLine->width()) << name.toStdString();
            // With no picture found, the overlap loop below would compare nothing and still pass.
            EXPECT_FALSE(pictures.empty()) << name.toStdString();
            for (QLabel* picture : pictures)
                EXPECT_FALSE(picture->geometry().intersects(nameLine->geometry()))
                    << name.toStdString() << " at width " << size.width();
        }
    }
}

// The sort bar's captions, its check boxes and Choose Columns stand inside the bar and never cover
// one another, from the window's least width (a 1024 by 700 screen with the side panes open leaves
// less) to a wide window.
void expectSortBarWholeAtEveryWidth(frmProjections& form)
{
    // The text is read as a Qt property, which works for any widget class that has one, so the
    // search does not depend on the check box's type. The widget found also leads to the bar, its
    // parent.
    QWidget* hideDrafted = nullptr;
    for (QWidget* control : form.findChildren<QWidget*>())
        if (control->property("text").toString() == QLatin1String("Hide Drafted"))
            hideDrafted = control;
    ASSERT_NE(hideDrafted, nullptr);
    QWidget* sortBar = hideDrafted->parentWidget();
    // The width grows in steps of 25 pixels while the height stays at 700. Events are processed at
    // each step, as the controls keep their old places until the new layout is applied.
    for (int width = form.minimumWidth(); width <= 1600; width += 25) {
        form.resize(width, 700);
        QApplication::processEvents();
        std::vector<std::pair<QString, QRect>> shown;
        // Only direct children are compared. The inner parts of a compound control, such as the
        // line edit of an editable combo box, lie within their parent and would count as overlaps.
        for (QWidget* control : sortBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible())
                continue;
            const QString caption = control->property("text").toString();
            // Each caption whole; the sort buttons have none.
            if (!caption.isEmpty()) {
                EXPECT_GE(control->width(), control->sizeHint().width()) << caption.toStdString();
            }
            // A child's geometry is given in the bar's own coordinates, the same ones rect() uses,
            // so the two can be compared without mapping.
            EXPECT_TRUE(sortBar->rect().contains(control->geometry())) << "at " << width << ": " << caption.toStdString();
            shown.emplace_back(caption, control->geometry());
        }
        // Starting b after a compares each pair once and no control with itself: four controls
        // give 3 + 2 + 1 = 6 comparisons.
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a].second.intersects(shown[b].second))
                    << "at " << width << ": \"" << shown[a].first.toStdString() << "\" and \""
                    << shown[b].first.toStdString() << "\"";
    }
}

TEST_F(frmProjectionsTest, TheFootballSortBarsControlsNeverOverlapAtAnyWidth)
{
    openForm("FB");
    expectSortBarWholeAtEveryWidth(*form);
}

TEST_F(frmProjectionsTest, TheBaseballSortBarsControlsNeverOverlapAtAnyWidth)
{
    openForm("BB");
    expectSortBarWholeAtEveryWidth(*form);
}

TEST_F(frmProjectionsTest, MovingThroughTheListShowsEachPlayersDetailsAndChart)
{
    openForm("FB");
    grid::GridModel& quarterbacks = form->presenter().PlayerGrid(0);
    // Two different rows in turn show that the details follow the move and are not left over from
    // the first one. The loop ends on row 2, and the chart checks below rely on that.
    for (int row : {3, 2}) {
        quarterbacks.SetRow(row);
        QApplication::processEvents();
        const QString name = form->presenter().detailArea().display().playerName;
        EXPECT_TRUE(name.startsWith(cell(0, row, "Player Name") + QStringLiteral(" - ")));
        bool shown = false;
        // The presenter's text alone would not prove that the user sees it, so a visible label
        // must carry exactly the same name.
        for (QLabel* label : form->findChildren<QLabel*>())
            shown = shown || (label->isVisible() && label->text() == name);
        EXPECT_TRUE(shown) << name.toStdString();
    }
    auto* chart = form->findChild<QChartView*>();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->isVisible());
    const QList<QAbstractSeries*> series = chart->chart()->series();
    // The count is asserted before series[1] is used, because indexing a shorter list would read
    // past its end.
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[1]->name(), cell(0, 2, "PLAYER") + QStringLiteral(" - FPs"));
    EXPECT_EQ(static_cast<QLineSeries*>(series[1])->count(), 4);
    keepScreenshot(QStringLiteral("projections-details-fb.png"));
}

TEST_F(frmProjectionsTest, ALocatedQuarterbackOfTheListOnShowIsTheTopRowInView)
{
    openForm("FB");
    expectLocatedRowsAtTheTop();
}

TEST_F(frmProjectionsTest, ALocatedBatterOfTheListOnShowIsTheTopRowInView)
{
    openForm("BB");
    // The list is switched with number 14, while the helper works on grid 0 and begins by
    // asserting that this grid's view is visible.
    form->presenter().ShowList(14);
    expectLocatedRowsAtTheTop();
}

TEST_F(frmProjectionsTest, HoveringAnEditedCellShowsTheDeliveredValueInABalloon)
{
    openForm("FB");
    ProjectionsPresenter& presenter = form->presenter();
    grid::GridModel& quarterbacks = presenter.PlayerGrid(0);
    const int row = 2, col = quarterbacks.ColIndex(QStringLiteral("Pass YD"));
    // The value is kept before the edit puts 5123 in the cell, since the balloon has to show what
    // was there first.
    const QString delivered = cell(0, row, "Pass YD");
    quarterbacks.SetTextMatrix(row, col, QStringLiteral("5123"));
    // The presenter is told of the edit only after the grid holds the new text, and the mouse cell
    // is set only after that, so the hover finds a cell already marked as edited.
    presenter.AfterEdit(0, row, col);
    quarterbacks.SetMouseCell(row, col);
    presenter.MouseMove(0);

    QTableView* body = nullptr;
    // Of the visible table views the widest is taken as the body of the player list.
    for (QTableView* view : form->findChildren<QTableView*>())
        if (view->isVisible() && (!body || view->width() > body->width()))
            body = view;
    ASSERT_TRUE(body);
    // A tooltip event sent straight to the viewport spares the test the wait for Qt's hover delay.
    // The local and the global position must name the same point, hence the mapping.
    QHelpEvent help(QEvent::ToolTip, QPoint(20, 40), body->viewport()->mapToGlobal(QPoint(20, 40)));
    QApplication::sendEvent(body->viewport(), &help);
    QWidget* balloon = nullptr;
    // The balloon is a top-level window of its own and not part of the form, and only a visible
    // one counts as shown.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->metaObject()->className() == QByteArray("QtBalloon") && widget->isVisible())
            balloon = widget;
    ASSERT_TRUE(balloon);
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!folder.isEmpty())
        balloon->grab().save(QDir(folder).filePath(QStringLiteral("projections-balloon.png")));
    EXPECT_EQ(presenter.detailArea().CellTooltipText(0, row, col), QStringLiteral("Quorvantel Value for Pass YD: ") + delivered);
}

TEST_F(frmProjectionsTest, ExportToExcelOpensAWorkbookWithASheetPerList)
{
    openForm("FB");
    // The recorder is created before the export, so that the path of the workbook the form opens
    // lands in its list.
    RecordingDocumentOpener opener;
    ASSERT_TRUE(form->DisplayInExcel());
    ASSERT_EQ(opener.opened.size(), 1);
    const QString workbook = XlsxPart(opener.opened[0], QStringLiteral("xl/workbook.xml"));
    int at = 0;
    // Each name must be found further on than the one before, so the loop proves the order of the
    // sheets as well as their presence. A missing name gives -1, which is never greater than the
    // last position.
    for (const char* name : {"QB", "RB", "WR", "TE", "K", "D", "IDP"}) {
        // The quotes are part of the search text, so D is matched as a whole name and not inside
        // IDP.
        const int found = workbook.indexOf(QStringLiteral("name=\"%1\"").arg(QLatin1String(name)));
        EXPECT_GT(found, at) << name;
        at = found;
    }
    // The exported workbook is a real file that outlives the form, so the test deletes it.
    QFile::remove(opener.opened[0]);
}

TEST_F(frmProjectionsTest, AddPlayerRenamesAPlaceholderAndStaysOpen)
{
    openForm("FB");
    // The dialog lives on the stack although the form is its parent. It is destroyed when the test
    // body ends, before TearDown resets the form, so the form never tries to delete it.
    frmAddPlayer dialog(form->presenter(), form.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Player to League"));
    EXPECT_EQ(dialog.cmbPosition()->currentText(), QStringLiteral("QB"));
    dialog.cmbPosition()->setCurrentText(QStringLiteral("WR"));
    // The blanks at both ends are deliberate: the message and the list are expected to hold the
    // name without them.
    dialog.txtPlayerName()->setText(QStringLiteral("  Newman, Wide "));
    dialog.show();
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!folder.isEmpty())
        dialog.grab().save(QDir(folder).filePath(QStringLiteral("add-player.png")));
    dialog.btnAddClick();
    // The dialog says who was added and is ready for the next name.
    EXPECT_TRUE(dialog.txtPlayerName()->text().isEmpty());
    auto* added = dialog.findChild<QLabel*>(QStringLiteral("lblAdded"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->text(), QStringLiteral("Newman, Wide was added as WR."));
    EXPECT_TRUE(dialog.isVisible());
    // Grid 2 is the receivers' list, counting QB and RB as 0 and 1. Its current row must be the
    // added player, so he is found there without a search.
    const int row = form->presenter().PlayerGrid(2).Row();
    EXPECT_EQ(cell(2, row, "PLAYER"), QStringLiteral("Newman, Wide"));
    EXPECT_TRUE(form->SupportsSave());
}

TEST_F(frmProjectionsTest, PrintingToAPdfFileGivesTheList)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh)";
    openForm("FB");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    form->SetPrinter(&printer);
    // A column the user widened, and every other, keeps its width on screen after the print.
    grid::GridModel& list = form->presenter().PlayerGrid(0);
    // The column number comes from the table but is used on the grid, which works because both
    // number their columns alike.
    const int vam = table(0).ColIndex(QStringLiteral("VAM"));
    // Twips run 1440 to the inch, so 900 more makes the column 0.625 inch wider. An altered width
    // shows that the print restores the user's own setting and not a default.
    list.SetColWidth(vam, list.ColWidth(vam) + 900);
    std::vector<grid::Twips> widths;
    for (int col = 0; col < list.Cols(); ++col)
        widths.push_back(list.ColWidth(col));
    ASSERT_TRUE(form->PrintIt(true));
    for (int col = 0; col < list.Cols(); ++col)
        EXPECT_EQ(list.ColWidth(col), widths[size_t(col)]) << col;

    QProcess text;
    // The dash makes pdftotext write to its standard output, which is read below. The wait of
    // 120000 milliseconds allows it two minutes.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(120000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    grid::GridModel& quarterbacks = form->presenter().PlayerGrid(0);
    int firstRow = 1;
    // Row 0 is the heading, so the search starts at 1. It stops at the last row at the latest,
    // which keeps the index in range even if the filter hides all the others.
    while (firstRow < quarterbacks.Rows() - 1 && quarterbacks.RowHidden(firstRow))
        ++firstRow;
    EXPECT_TRUE(printed.contains(cell(0, firstRow, "PLAYER"))) << printed.left(400).toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("VAM")));
}

// The row the user clicked stays highlighted after the list is printed.
TEST_F(frmProjectionsTest, PrintingKeepsTheSelectedRowHighlighted)
{
    openForm("FB");
    auto* view = form->findChild<grid::GridView*>(QStringLiteral("PlayerGrid0"));
    ASSERT_TRUE(view);
    QTableView* body = view->body();
    grid::GridModel& quarterbacks = form->presenter().PlayerGrid(0);
    // A hidden row has no place on screen to click, so the rows shown are gathered first. If row 2
    // were hidden, the list would start 1, 3, 4 and the click below would go to row 4.
    std::vector<int> shownRows;
    for (int r = 1; r < quarterbacks.Rows(); ++r)
        if (!quarterbacks.RowHidden(r))
            shownRows.push_back(r);
    ASSERT_GE(shownRows.size(), 3u);
    const int row = shownRows[2];
    const QPoint at = body->visualRect(body->model()->index(row, table(0).ColIndex(QStringLiteral("PLAYER")))).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, body->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(body->viewport(), &press);
    // A release names the left button as the cause but passes no button as still held, which is
    // how Qt reports the end of a click.
    QMouseEvent release(QEvent::MouseButtonRelease, at, body->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(body->viewport(), &release);
    QApplication::processEvents();
    // The selection is asserted before printing, so a click that failed is not mistaken for a
    // highlight lost by the print.
    ASSERT_TRUE(body->selectionModel()->isRowSelected(row, {}));

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("list.pdf")));
    form->SetPrinter(&printer);
    ASSERT_TRUE(form->PrintIt(true));
    // The form was given the address of a local printer, so it is taken back before that printer
    // goes out of scope.
    form->SetPrinter(nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(body->selectionModel()->isRowSelected(row, {}));
    EXPECT_EQ(quarterbacks.Row(), row);
}

// What the list shows is what prints: rows the filter hides stay off the paper, and every
// column is as wide as its widest text, so that names and the Frozen heading print whole and
// apart from their neighbours; inside the page's margins, under the list's document name.
TEST_F(frmProjectionsTest, PrintingGivesTheShownRowsWithTheirTextsWhole)
{
    if (!PdfToolsAtHand())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/setup.sh)";
    openForm("FB");
    // The placeholders pass no yards: a minimum hides them.
    gMinPassing = 4000;
    form->presenter().FilterChangedEvent();
    // The minimum is a global option, so it goes back to 0 at once and later tests do not inherit
    // it. The rows it hid stay hidden, as the filter is not applied again before they are read.
    gMinPassing = 0;
    grid::GridModel& quarterbacks = form->presenter().PlayerGrid(0);
    QStringList shown, hidden;
    for (int r = 1; r < quarterbacks.Rows(); ++r)
        (quarterbacks.RowHidden(r) ? hidden : shown) << cell(0, r, "PLAYER");
    ASSERT_FALSE(shown.isEmpty());
    // If no placeholder were hidden, finding none on the paper would prove nothing.
    ASSERT_TRUE(std::any_of(hidden.begin(), hidden.end(), [](const QString& n) { return n.startsWith(u"Dummy"); }));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    form->SetPrinter(&printer);
    ASSERT_TRUE(form->PrintIt(true));
    form->SetPrinter(nullptr);

    const PdfLayout layout = ReadPdfLayout(pdf);
    QString printed;
    // The words are joined with single blanks so that a name made of several words can be found as
    // one text.
    for (const PdfWord& w : layout.words)
        printed += w.text + u' ';
    for (const QString& name : shown)
        EXPECT_TRUE(printed.contains(name)) << name.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("Dummy"))) << printed.left(300).toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Frozen")));
    // Words of one line never run into each other.
    for (size_t i = 1; i < layout.words.size(); ++i) {
        // Neighbours are compared only when they are on one page, their tops differ by less than
        // 0.5 and the second stands further right. If the first ends at 120.0, the second must
        // begin at 119.9 or later.
        const PdfWord& a = layout.words[i - 1];
        const PdfWord& b = layout.words[i];
        if (a.page == b.page && std::abs(a.yMin - b.yMin) < 0.5 && b.xMin > a.xMin) {
            EXPECT_LE(a.xMax, b.xMin + 0.1) << a.text.toStdString() << " | " << b.text.toStdString();
        }
    }
    const PdfMargins margins = ReadPdfMargins(layout);
    EXPECT_GE(std::min({margins.left, margins.right, margins.top, margins.bottom}), 9.5);
    EXPECT_EQ(PdfTitle(pdf), form->presenter().PrintDocumentName(0));
}

TEST_F(frmProjectionsTest, WithoutAPrinterTheListOpensInAPreviewAndTheWidthsComeBack)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this computer has a printer";
    openForm("FB");
    grid::GridModel& quarterbacks = form->presenter().PlayerGrid(0);
    const int player = table(0).ColIndex(QStringLiteral("PLAYER"));
    const int frozen = table(0).ColIndex(QStringLiteral("Frozen"));
    // The lambda reads the current widths each time it is called, so one call before the print and
    // one after can be compared directly.
    const auto widths = [&] { return std::pair(quarterbacks.ColWidth(player), quarterbacks.ColWidth(frozen)); };
    const auto before = widths();
    // The list scrolled to a player stays there.
    form->resize(1024, 700);
    form->show();
    quarterbacks.SetTopRow(5);
    QApplication::processEvents();
    // Asserted before the print, so that a 5 found afterwards means the position was kept.
    ASSERT_EQ(quarterbacks.TopRow(), 5);

    // The preview is closed as soon as it shows; what it showed is its title.
    QString previewed;
    QTimer closer;
    // PrintIt does not return while the preview is open, so the closing has to come from a timer
    // that fires inside the dialog's own event loop. It must be started before PrintIt, or the
    // test would wait for ever.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(widget); preview && preview->isVisible()) {
                previewed = preview->windowTitle();
                preview->reject();
            }
    });
    closer.start(20);
    ASSERT_TRUE(form->PrintIt(true));
    closer.stop();
    // The title stays empty if no preview was ever visible, so this also proves that one opened.
    EXPECT_EQ(previewed, form->presenter().PrintDocumentName(0));
    EXPECT_EQ(widths(), before);
    QApplication::processEvents();
    EXPECT_EQ(quarterbacks.TopRow(), 5);

    // A printer that cannot be opened: the error reaches the print command, the widths are back.
    QTemporaryDir dir;
    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    // The folder is never created, so the file cannot be opened for writing and the print fails at
    // its start.
    broken.setOutputFileName(dir.filePath(QStringLiteral("no such folder/list.pdf")));
    form->SetPrinter(&broken);
    EXPECT_THROW(form->PrintIt(true), rt::Error);
    EXPECT_EQ(widths(), before);
}

}  // namespace
