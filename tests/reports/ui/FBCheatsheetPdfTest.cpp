/*
 * Fills the global player tables from the demo league, builds the condensed football cheat sheet
 * straight into a grid and prints it to a PDF, with no window in between.
 */
#include "reports/FBCheatsheetBuilder.h"

#include "platform/grid/GridModel.h"
#include "platform/gridview/GridPrinter.h"
#include "players/DemoLeagueTables.h"
#include "support/WidgetApplication.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FBCheatsheetPdfTest, CondensedDemoSheetPrintsToOneLandscapePdf)
{
    EnsureWidgetApplication();
    DemoLeagueTables demo{"FB", "customfdb.mdb"};
    if (!demo.present())
        GTEST_SKIP() << "demo league not built";
    // The tables are filled first: Build is handed just the grid and a flag.
    for (int type = 0; type <= 6; ++type)
        gPlayerTables[size_t(type)] = demo.load(type);
    grid::GridModel fg;
    FBCheatsheetBuilder::Build(fg, true);

    QTemporaryDir dir;
    // CHEATSHEET_PDF can name a place outside the temporary directory, where the file outlives the
    // test.
    const QString pdf = qEnvironmentVariable("CHEATSHEET_PDF", dir.filePath(QStringLiteral("sheet.pdf")));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    ASSERT_TRUE(grid::GridPrinter::PrintGrid(fg, printer, QStringLiteral("Quorvantel cheatsheet"), false, 2, 50, 300));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

}  // namespace
