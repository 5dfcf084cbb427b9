/*
 * Checks shipped data files instead of program logic: two roto lookup grids and the range grids
 * that football league templates name. Each file is loaded into a fresh GridModel, and its cells
 * are read back as text and turned into numbers where order or ranges matter. The second test
 * takes its file names from the league database, so the database and the grid files must agree.
 */
#include "platform/database/Database.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

QString binFile(const QString& name)
{
    return QDir(QStringLiteral(TOLVERN_BIN_DIR)).filePath(name);
}

double number(const grid::GridModel& grid, int row, int col)
{
    return rt::CDbl(rt::Variant(grid.TextMatrix(row, col)));
}

// What the valuation looks up in every pitcher and hitter row, and which way each column runs.
TEST(ShippedGrids, RotoLookupTablesHoldEveryCategorySortedBestFirst)
{
    // A required key must exist as a column. A lowerIsBetter key is only consulted for columns the
    // grid has, so one that is absent there has no effect.
    const struct {
        const char* file;
        QStringList lowerIsBetter;
        QStringList required;
    } tables[] = {
        {"pitchers.fg",
         {"ERA", "WHIP", "L", "BB", "ER", "HA", "BS", "TotalBases", "BB/9", "OAVG", "OOBP", "OSLG", "HR/9", "Hits/IP"},
         {"ERA", "WHIP", "Wins", "Saves", "K", "IP", "L", "W-L", "BB", "ER", "HA", "K/9", "K/IP", "G", "GS", "GF", "K/BB",
          "K-BB", "W/L", "(2xS)+Holds-BS", "Saves+Holds-BS", "QS"}},
        {"batters.fg", {"SO", "ERR", "DP", "K/PA", "K/AB"}, {"HR", "SB", "AVG", "RBI", "R", "OBP", "SB%", "EYE"}},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.file);
        grid::GridModel grid;
        grid.LoadGrid(binFile(QString::fromUtf8(table.file)));
        ASSERT_EQ(grid.ColIndex(QStringLiteral("POINTS")), 0);
        // Row 0 holds the headings. With fewer than two data rows the loop below would compare
        // nothing and still pass.
        ASSERT_GT(grid.Rows(), 2);
        for (const QString& key : table.required)
            EXPECT_GE(grid.ColIndex(key), 0) << key.toStdString();
        for (int col = 0; col < grid.Cols(); ++col) {
            const QString key = grid.ColKey(col);
            EXPECT_EQ(grid.TextMatrix(0, col), key);
            // POINTS and the higher-is-better columns fall from row to row, the others rise.
            const bool rising = table.lowerIsBetter.contains(key);
            // Row 1 has no data row above it, so comparing starts at row 2. Equal neighbours give
            // a step of 0 and pass in both directions.
            for (int row = 2; row < grid.Rows(); ++row) {
                const double step = number(grid, row, col) - number(grid, row - 1, col);
                EXPECT_TRUE(rising ? step >= 0 : step <= 0) << key.toStdString() << " row " << row;
            }
        }
    }
}

// Every grid file a football template names loads, and each rule's ranges run from 0 to 9999.
TEST(ShippedGrids, TemplateRangeGridsExistAndCoverEveryValue)
{
    db::DatabaseRef league = db::Database::Open(binFile(QStringLiteral("customfdb.mdb")), false, true);
    int files = 0;
    for (db::Recordset rs = league->OpenRecordset(QStringLiteral(
             "select * from LeagueTemplates where parameterName in ('Passing_QB', 'Rushing_QB', 'Rushing_RB', "
             "'Rushing_WR', 'Rushing_TE', 'Receiving_RB', 'Receiving_WR', 'Receiving_TE', 'TeamDefense')"));
         !rs.Eof(); rs.MoveNext()) {
        for (const char* templateName : {"Fantasy Points Generic", "Yahoo Standard", "ESPN Standard", "PPR Standard"}) {
            const QString file = rs[QString::fromUtf8(templateName)].stringValue();
            SCOPED_TRACE(file.toStdString());
            grid::GridModel grid;
            grid.LoadGrid(binFile(file));
            // A failed ASSERT ends the whole test, so the remaining files go unchecked after a
            // grid of the wrong shape.
            ASSERT_EQ(grid.Cols(), 7);
            ASSERT_GT(grid.Rows(), 1);
            EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("Category"));
            for (int row = 1; row < grid.Rows(); ++row) {
                // Only neighbouring rows are compared, so the rows of one category must stand
                // together.
                const bool first = row == 1 || grid.TextMatrix(row - 1, 0) != grid.TextMatrix(row, 0);
                const bool last = row + 1 == grid.Rows() || grid.TextMatrix(row + 1, 0) != grid.TextMatrix(row, 0);
                // A range starts one above the end of the range before it: after 0 to 99 the next
                // row must start at 100. A gap or an overlap fails here.
                const double expectedFrom = first ? 0 : number(grid, row - 1, 2) + 1;
                EXPECT_EQ(number(grid, row, 1), expectedFrom);
                if (last) {
                    EXPECT_EQ(number(grid, row, 2), 9999);
                }
            }
            ++files;
        }
    }
    // Nine parameters times four templates make 36 files. Without this count a parameter missing
    // from the table would go unnoticed, because the loop would just run less often.
    EXPECT_EQ(files, 9 * 4);
}

}  // namespace
