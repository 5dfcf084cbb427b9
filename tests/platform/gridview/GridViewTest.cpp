#include "platform/gridview/GridView.h"

#include "platform/grid/GridListener.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/ReportModel.h"
#include "platform/gridview/GridPrinter.h"
#include "platform/gridview/GridQtModel.h"
#include "platform/gridview/ReportPrinter.h"
#include "platform/gridview/ReportView.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace grid {
namespace {

// Torn down by the test environment before exit: a static application outlives the platform.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[13] = "GridViewTest";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

struct SortListener : GridListener {
    QStringList events;
    GridModel* grid = nullptr;
    QString refused;  // the edit text ValidateEdit refuses
    void ValidateEdit(int, int, bool& cancel) override { cancel = !refused.isEmpty() && grid->EditText() == refused; }
    void BeforeSort(int c, int& order) override { events << QStringLiteral("BeforeSort %1 %2").arg(c).arg(order); }
    void AfterSort(int c, int order) override { events << QStringLiteral("AfterSort %1 %2").arg(c).arg(order); }
    void AfterEdit(int r, int c) override { events << QStringLiteral("AfterEdit %1 %2").arg(r).arg(c); }
};

class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.SetRows(4);
        g.SetCols(4);
        g.SetTextMatrix(0, 1, "Name");
        g.SetTextMatrix(0, 2, "FP");
        for (const auto& [r, name, fp] : {std::tuple{1, "b", "12.6"}, {2, "c", "3"}, {3, "a", "0"}}) {
            g.SetTextMatrix(r, 1, name);
            g.SetTextMatrix(r, 2, fp);
        }
        g.SetColFormat(2, "#");
        g.SetColDataType(3, DataType::Boolean);
        g.Options().Editable = 2;
        g.Options().ExplorerBar = 5;
        listener.grid = &g;
        g.AddListener(&listener);
    }

    // Double-clicks cell (r, c) of the scrolling body, as a user opens its editor.
    void doubleClick(GridView& view, int r, int c)
    {
        click(view, r, c);
        QWidget* target = view.body()->viewport();
        const QPoint at = view.body()->visualRect(view.body()->model()->index(r, c)).center();
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &twice);
    }

    // The cell editors the view shows.
    static std::vector<QWidget*> openEditors(GridView& view)
    {
        std::vector<QWidget*> open;
        for (QWidget* child : view.findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)) && child->isVisible())
                open.push_back(child);
        return open;
    }

    // Presses and releases the left button over the centre of cell (r, c).
    void click(GridView& view, int r, int c)
    {
        QTableView* body = view.body();
        const QRect cell = body->visualRect(body->model()->index(r, c));
        QWidget* target = body->viewport();
        const QPoint at = cell.center();
        for (QTableView* child : body->findChildren<QTableView*>()) {
            if (child->isVisible() && child->geometry().contains(body->viewport()->mapTo(body, at)))
                target = child->viewport();
        }
        const QPoint local = target->mapFromGlobal(body->viewport()->mapToGlobal(at));
        const QPointF global = target->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    GridModel g;
    SortListener listener;
};

TEST_F(GridViewTest, ItemModelShowsTheGridsCells)
{
    GridQtModel model(g);
    g.SetTextMatrix(1, 3, "True");
    g.SetCell(CellSetting::BackColor, 1, 1, int32_t(0x0000FF));
    EXPECT_EQ(model.data(model.index(1, 2), Qt::DisplayRole).toString(), "13");
    EXPECT_EQ(model.data(model.index(3, 2), Qt::DisplayRole).toString(), "");
    EXPECT_EQ(model.data(model.index(1, 3), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.data(model.index(1, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable) << "fixed cells open only from code";
    EXPECT_FALSE(model.flags(model.index(1, 3)) & Qt::ItemIsEditable) << "check boxes toggle instead";
}

TEST_F(GridViewTest, MergesSpansAndWidths)
{
    g.SetMergeCells(MergeMode::Free);
    g.SetMergeRow(0, true);
    g.SetTextMatrix(0, 2, "Name");
    g.SetColWidth(1, 1440);
    g.SetColHidden(3, true);
    GridView view(g);
    view.resize(400, 200);
    view.show();
    EXPECT_EQ(view.body()->columnSpan(0, 1), 2);
    EXPECT_EQ(view.body()->columnWidth(1), view.logicalDpiX());
    EXPECT_TRUE(view.body()->isColumnHidden(3));
}

TEST_F(GridViewTest, TitleClicksSortAndToggleCheckBoxesStoreMinusOne)
{
    GridView view(g);
    view.resize(400, 200);
    view.show();
    click(view, 0, 1);
    click(view, 0, 1);
    EXPECT_EQ(listener.events, (QStringList{"BeforeSort 1 1", "AfterSort 1 1", "BeforeSort 1 2", "AfterSort 1 2"}));
    EXPECT_EQ(g.TextMatrix(1, 1), "c");

    click(view, 2, 3);
    EXPECT_EQ(g.TextMatrix(2, 3), "-1");
    EXPECT_EQ(listener.events.last(), "AfterEdit 2 3");
}

TEST_F(GridViewTest, TheFrozenRowsStayWhenALowerCellIsClicked)
{
    g.SetRows(60);
    for (int r = 1; r < 60; ++r)
        g.SetTextMatrix(r, 1, QString::number(r));
    GridView view(g);
    view.resize(400, 200);
    view.show();
    view.body()->scrollTo(view.body()->model()->index(40, 1));
    click(view, 40, 2);
    ASSERT_EQ(g.Row(), 40);
    // The top of the grid still shows the heading row, not the clicked one.
    const QPoint top = view.body()->viewport()->mapTo(&view, QPoint(view.body()->columnViewportPosition(2) + 2, 2));
    EXPECT_EQ(view.cellAt(top), QPoint(2, 0));
}

TEST_F(GridViewTest, EditorOpenedFromCodeOnAFixedCellStoresOnEnter)
{
    GridView view(g);
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(g.EditCell(0, 2));
    QLineEdit* editor = view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "FP");
    editor->setText("Points");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    EXPECT_EQ(g.TextMatrix(0, 2), "Points");
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(listener.events.last(), "AfterEdit 0 2");
}

// A cell the user opens by a double-click takes the typed text on Enter or Tab, keeps its text on
// Escape or a refused text, and in every case the one editor closes.
TEST_F(GridViewTest, ADoubleClickedCellStoresOrKeepsItsTextAndClosesItsOneEditor)
{
    listener.refused = "bad";
    struct Case {
        const char* typed;
        Qt::Key key;
        const char* stored;
    };
    for (const Case& each : {Case{"z", Qt::Key_Return, "z"}, Case{"y", Qt::Key_Tab, "y"},
                             Case{"x", Qt::Key_Escape, "b"}, Case{"bad", Qt::Key_Return, "b"}}) {
        g.SetTextMatrix(1, 1, "b");
        GridView view(g);
        view.resize(400, 200);
        view.show();
        doubleClick(view, 1, 1);
        const std::vector<QWidget*> editors = openEditors(view);
        ASSERT_EQ(editors.size(), 1u) << each.typed;
        auto* line = qobject_cast<QLineEdit*>(editors.front());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(), "b");
        line->setText(each.typed);
        QKeyEvent key(QEvent::KeyPress, each.key, Qt::NoModifier);
        QApplication::sendEvent(line, &key);
        EXPECT_EQ(g.TextMatrix(1, 1), each.stored) << each.typed;
        EXPECT_FALSE(g.IsEditing()) << each.typed;
        QApplication::processEvents();
        EXPECT_TRUE(openEditors(view).empty()) << each.typed;
    }
}

// A choice in a cell's opened drop-down list is stored when it is made, and the list closes; a key
// that steps through the closed list leaves the edit open.
TEST_F(GridViewTest, AChoiceInACellsOpenedListIsStoredAtOnce)
{
    g.SetColComboList(1, "Halick, Flint|Marwick, Garrick");
    GridView view(g);
    view.resize(400, 200);
    view.show();
    doubleClick(view, 2, 1);
    const std::vector<QWidget*> editors = openEditors(view);
    ASSERT_EQ(editors.size(), 1u);
    auto* combo = qobject_cast<QComboBox*>(editors.front());
    ASSERT_NE(combo, nullptr);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
    QApplication::sendEvent(combo, &letter);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(g.IsEditing());

    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(0, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(combo->view(), &enter);
    EXPECT_EQ(g.TextMatrix(2, 1), "Halick, Flint");
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(listener.events.last(), "AfterEdit 2 1");
    QApplication::processEvents();
    EXPECT_TRUE(openEditors(view).empty());
}

TEST_F(GridViewTest, GridAndReportPrintToPdf)
{
    QTemporaryDir dir;
    const QString gridPdf = dir.filePath("board.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(gridPdf);
    EXPECT_TRUE(GridPrinter::PrintGrid(g, printer, "Roster Board", false, 2, 50, 300));
    EXPECT_EQ(printer.docName(), "Roster Board");
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    ReportModel report;
    report.AddColumn(0, "Team", 200, true);
    report.AddRecord().AddItem(rt::Variant("Sharks"));
    report.GroupOrder().push_back(0);
    report.Populate();
    ReportView view(report);
    EXPECT_EQ(view.model()->rowCount(), 1);
    EXPECT_EQ(view.model()->index(0, 0).data().toString(), "Team: Sharks");
    const QString reportPdf = dir.filePath("report.pdf");
    printer.setOutputFileName(reportPdf);
    ReportPrinter::Print(report, printer);

    for (const QString& pdf : {gridPdf, reportPdf}) {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
        EXPECT_TRUE(file.read(4) == "%PDF");
    }
}

// A merged block prints its text once, in its first shown column, whichever of its columns are hidden.
TEST(GridPrinterTest, AMergedBlockPrintsOnceWhateverColumnIsHidden)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh)";
    for (const int hidden : {-1, 1, 2}) {
        GridModel g;
        g.SetCols(5);
        g.SetRows(2);
        for (int c = 1; c <= 3; ++c)
            g.SetTextMatrix(1, c, "Sharks");
        g.SetTextMatrix(1, 4, "end");
        g.SetMergeCells(MergeMode::Free);
        g.SetMergeRow(1, true);
        if (hidden >= 0)
            g.SetColHidden(hidden, true);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("merge.pdf"));
        ASSERT_TRUE(GridPrinter::PrintGrid(g, printer, "Merge", false, 2, 50, 300));

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_EQ(printed.count(QStringLiteral("Sharks")), 1) << "hidden " << hidden << ": " << printed.toStdString();
    }
}

}  // namespace
}  // namespace grid
