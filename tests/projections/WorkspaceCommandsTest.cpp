/*
 * Exercises two commands of the projections window against a loaded league: writing the lists to a
 * workbook, and adding a player by renaming a placeholder row. The workbook tests first fill a
 * book in memory, then save one and read its cells back, and lastly run the whole command with a
 * recording document opener. The add tests drive the dialog's presenter, which changes the
 * window's tables and grids, so each needs an open window first. Messages to the user are
 * collected in the fixture's message service and compared there.
 */
#include "projections/AddPlayerPresenter.h"
#include "projections/DetailArea.h"
#include "projections/ListsWorkbook.h"

#include "ProjectionsFixture.h"
#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "common/ProgramGlobals.h"
#include "platform/runtime/Convert.h"
#include "platform/xlsx/Workbook.h"
#include "support/ScriptedMessageService.h"
#include "reports/XlsxCells.h"
#include "support/XlsxParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class ListsWorkbookTest : public ProjectionsFixture {
protected:
    QStringList sheetNames(const xlsx::Workbook& book)
    {
        QStringList names;
        for (int i = 1; i <= book.Count(); ++i)
            names << const_cast<xlsx::Workbook&>(book).Item(i).Name();
        return names;
    }
    // Headings are in row 1 and columns count from 1, so a result above 0 means found and -1 means
    // the column was not written.
    int sheetColumn(xlsx::Worksheet& sheet, const QString& heading)
    {
        for (int c = 1; c <= sheet.LastCol(); ++c)
            if (sheet.Text(1, c) == heading)
                return c;
        return -1;
    }
};

// Hidden rows and hidden columns are treated differently: a hidden row is still written, a hidden
// column is left out, and Drafted is written although the list hides it. Grid row 0 becomes sheet
// row 1, so the hidden grid row 2 is looked for in sheet row 3.
TEST_F(ListsWorkbookTest, OneSheetPerListWithEveryRowTheShownColumnsAndDrafted)
{
    open();
    window->Activate();
    const int drafted = table(0).ColIndex(QStringLiteral("Drafted"));
    const int vam = table(0).ColIndex(QStringLiteral("VAM"));
    ASSERT_TRUE(grid(0).ColHidden(drafted));
    grid(0).SetColHidden(vam, true);
    grid(0).SetRowHidden(2, true);

    xlsx::Workbook book;
    ListsWorkbook::Fill(*window, book);
    EXPECT_EQ(sheetNames(book), (QStringList{"QB", "RB", "WR", "TE", "K", "D", "IDP"}));
    EXPECT_EQ(book.ActiveSheet().Name(), QStringLiteral("RB"));
    xlsx::Worksheet& qb = book.Item(QStringLiteral("QB"));
    EXPECT_EQ(qb.LastRow(), grid(0).Rows());
    EXPECT_EQ(sheetColumn(qb, grid(0).TextMatrix(0, vam)), -1);
    const int draftedAt = sheetColumn(qb, grid(0).TextMatrix(0, drafted));
    EXPECT_GT(draftedAt, 0);
    const int player = sheetColumn(qb, QStringLiteral("PLAYER"));
    ASSERT_GT(player, 0);
    EXPECT_EQ(qb.Text(3, player), cell(0, 2, "PLAYER"));
    // Every cell as the list shows it: "$50.0", not the 50.0000312 it holds.
    for (const char* heading : {"$", "EAV$", "FP"}) {
        const int col = table(0).ColIndex(QLatin1String(heading));
        const int at = sheetColumn(qb, grid(0).TextMatrix(0, col));
        ASSERT_GT(at, 0) << heading;
        for (int r = 1; r < 6; ++r)
            EXPECT_EQ(qb.Text(r + 1, at), grid(0).DisplayText(r, col)) << heading << " row " << r;
    }
}

// Saves the book and reads the cells from the file, because the cell type matters here and not
// just the text. The tolerance of 1e-9 tells the full value from the displayed one: 50.0 written
// for 50.0000312 would be off by about 0.00003 and fail.
TEST_F(ListsWorkbookTest, MoneyIsNumbersHoldingTheFullValueAndFrozenIsATruthValue)
{
    open();
    window->Activate();
    const int frozen = table(0).ColIndex(QStringLiteral("Frozen"));
    ASSERT_GE(frozen, 0);
    ASSERT_FALSE(grid(0).ColHidden(frozen));
    grid(0).SetTextMatrix(1, frozen, QStringLiteral("True"));

    xlsx::Workbook book;
    ListsWorkbook::Fill(*window, book);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lists.xlsx"));
    book.SaveAs(path);
    // The QB list is the first sheet.
    const QMap<QString, XlsxCell> cells = XlsxTypedCells(path, 1);
    const auto columnOf = [&](const QString& heading) {
        for (int c = 1; c <= 200; ++c)
            if (cells.value(xlsx::Worksheet::ColumnLetters(c) + u'1').value == heading)
                return xlsx::Worksheet::ColumnLetters(c);
        return QString();
    };
    int moneyColumns = 0;
    for (const char* heading : {"$", "EAV$", "INF$"}) {
        const int col = table(0).ColIndex(QLatin1String(heading));
        // A hidden column has no place on the sheet, so it cannot be compared.
        if (col < 0 || grid(0).ColHidden(col))
            continue;
        ++moneyColumns;
        const QString letters = columnOf(grid(0).TextMatrix(0, col));
        ASSERT_FALSE(letters.isEmpty()) << heading;
        for (int r = 1; r < 6; ++r) {
            const XlsxCell cell = cells.value(letters + QString::number(r + 1));
            EXPECT_TRUE(cell.IsNumber()) << heading << " row " << r << ": " << cell.value.toStdString();
            EXPECT_NEAR(cell.value.toDouble(), *grid(0).Number(r, col), 1e-9) << heading << " row " << r;
        }
    }
    // Keeps the loop above from passing by skipping its columns.
    EXPECT_GE(moneyColumns, 2);
    const QString frozenAt = columnOf(grid(0).TextMatrix(0, frozen));
    ASSERT_FALSE(frozenAt.isEmpty());
    // Grid row 1 was set to True and is sheet row 2. Grid row 2 was left alone and must still be a
    // boolean cell holding 0, not an empty one.
    EXPECT_EQ(cells.value(frozenAt + u'2').type, "b");
    EXPECT_EQ(cells.value(frozenAt + u'2').value, "1");
    EXPECT_EQ(cells.value(frozenAt + u'3').type, "b");
    EXPECT_EQ(cells.value(frozenAt + u'3').value, "0");
}

TEST_F(ListsWorkbookTest, AnEmptyListHasNoSheetAndTheFileIsOpened)
{
    openLeague("FB");
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("delete from FBPlayers where position='D'"));
    // Fresh tables: a reading that finds no rows keeps the rows a table held.
    for (auto& players : gPlayerTables)
        players.reset();
    readTables();
    window = std::make_unique<ProjectionsPresenter>(nullptr, QStringLiteral(TOLVERN_BIN_DIR));
    window->Form_Load();
    ASSERT_EQ(cell(5, 1, "playerId"), QString());

    RecordingDocumentOpener opener;
    // A reference to the live message list, so it must be cleared before each command whose
    // messages are counted.
    std::vector<ScriptedMessageService::Shown>& shown = demo->messages.shown;
    shown.clear();
    window->DisplayInExcel();
    ASSERT_EQ(opener.opened.size(), 1);
    ASSERT_EQ(shown.size(), 1u) << "where the workbook is, at once";
    EXPECT_TRUE(shown[0].prompt.contains(QDir::toNativeSeparators(opener.opened[0])));
    shown.clear();
    // The sheet names are looked up with their quotes, so that D is not found inside IDP.
    const QString workbook = XlsxPart(opener.opened[0], QStringLiteral("xl/workbook.xml"));
    QStringList names;
    for (const char* name : {"QB", "RB", "WR", "TE", "K", "D", "IDP"})
        if (workbook.contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(name))))
            names << QLatin1String(name);
    EXPECT_EQ(names, (QStringList{"QB", "RB", "WR", "TE", "K", "IDP"})) << workbook.toStdString();
    EXPECT_FALSE(workbook.contains(QStringLiteral("Sheet1")));
    QFile::remove(opener.opened[0]);

    // The workbook is kept in the data folder; with no program for it, the user is told where.
    RecordingDocumentOpener refusing(false);
    window->DisplayInExcel();
    ASSERT_EQ(refusing.opened.size(), 1);
    EXPECT_EQ(QFileInfo(refusing.opened[0]).absolutePath(), QFileInfo(gDataFolder).absoluteFilePath());
    EXPECT_TRUE(QFile::exists(refusing.opened[0]));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].prompt.startsWith(QStringLiteral("The workbook is in the file\n\n")));
    EXPECT_TRUE(shown[0].prompt.contains(QDir::toNativeSeparators(refusing.opened[0])));
    EXPECT_FALSE(shown[0].prompt.contains(QStringLiteral("Excel not installed")));
}

// Works on placeholder rows, which have a playerId of 50000 or more and a name starting with
// Dummy. Renaming one takes it out of the count, while its playerId still finds it.
class AddPlayerTest : public ProjectionsFixture {
protected:
    // The placeholder rows of the list.
    std::vector<int> placeholders(int16_t list)
    {
        std::vector<int> rows;
        for (int r = 1; r < grid(list).Rows(); ++r)
            if (cell(list, r, "playerId").toInt() >= 50000 && cell(list, r, "PLAYER").startsWith(u"Dummy"))
                rows.push_back(r);
        return rows;
    }
    std::vector<ScriptedMessageService::Shown>& shown() { return demo->messages.shown; }
};

// The name check ignores case, yet the message repeats the name as typed. Besides the players
// table, a name stored as a My Notes override counts as taken. After the refusals the placeholder
// count is unchanged and there is nothing to save.
TEST_F(AddPlayerTest, RefusalsLeaveTheInputAndAddNothing)
{
    open();
    window->Activate();
    AddPlayerPresenter dialog(*window);
    const QString taken = rt::CStr(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select playerName from FBPlayers where playerId < 50000")));
    GenericDb::ExecuteSql(gSharedDb, QStringLiteral("insert into UserOverrides (playerId, overrideName, overrideValue) values (1, 'My Notes', 'Smith, Note')"));
    const struct {
        QString typed;
        QString message;
    } cases[] = {
        {QStringLiteral("   "), QStringLiteral("Please enter a player name")},
        {taken.toUpper(), QStringLiteral("There is already a player named ") + taken.toUpper() + QStringLiteral(" in the database")},
        {QStringLiteral("smith, note"), QStringLiteral("There is already a player named smith, note in the database")},
    };
    const size_t before = placeholders(0).size();
    for (const auto& c : cases) {
        shown().clear();
        // Add is given a copy because it may rewrite the name, as the trimming in the next test
        // shows.
        QString name = c.typed;
        EXPECT_FALSE(dialog.Add(name, QStringLiteral("QB"))) << c.typed.toStdString();
        ASSERT_EQ(shown().size(), 1u) << c.typed.toStdString();
        EXPECT_EQ(shown()[0].prompt, c.message);
    }
    EXPECT_EQ(placeholders(0).size(), before);
    EXPECT_FALSE(window->SupportsSave());
}

// Follows one window through the order in which Add looks for a row: a placeholder of the same
// position, then one of another position in the same list, then refusal. The steps build on each
// other, since each add uses up a placeholder.
TEST_F(AddPlayerTest, APlaceholderOfThePositionIsRenamedThenAnyPositionThenTheLimit)
{
    open();
    window->Activate();
    AddPlayerPresenter dialog(*window);
    // The outer spaces must go, while the apostrophe and the angle brackets must come through
    // unchanged into the grid, the confirmation and the heading.
    QString name = QStringLiteral("  O'Brien, <b>Sean</b> ");
    ASSERT_TRUE(dialog.Add(name, QStringLiteral("QB")));
    EXPECT_EQ(name, QStringLiteral("O'Brien, <b>Sean</b>"));
    const int row = grid(0).Row();
    EXPECT_EQ(cell(0, row, "PLAYER"), name);
    EXPECT_EQ(cell(0, row, "Player Name"), name);
    EXPECT_EQ(cell(0, row, "POS"), QStringLiteral("QB"));
    EXPECT_TRUE(window->SupportsSave());
    EXPECT_TRUE(window->GridVisible(0));
    // The dialog confirms the add, and the detail heading names the player, not the placeholder.
    EXPECT_EQ(dialog.Confirmation(), name + QStringLiteral(" was added as QB."));
    EXPECT_TRUE(window->detailArea().display().playerName.startsWith(name + QStringLiteral(" - ")))
        << window->detailArea().display().playerName.toStdString();
    // The same name again stands in a list now.
    EXPECT_FALSE(dialog.Add(name, QStringLiteral("QB")));
    EXPECT_TRUE(dialog.Confirmation().isEmpty());

    // Every defence placeholder but one DB is used: an LB goes onto it and takes the position.
    std::vector<int> left = placeholders(6);
    int lastDb = -1;
    for (int r : left)
        if (cell(6, r, "POS") == u"DB")
            lastDb = r;
    // The new names no longer start with Dummy, so these rows stop being placeholders and lastDb
    // is the only one left in list 6.
    for (int r : left)
        if (r != lastDb)
            table(6).SetTextMatrix(r, table(6).ColIndex(QStringLiteral("PLAYER")), QStringLiteral("Taken %1").arg(r));
    // Kept by id because the row number may not hold after the add; the row is looked up again
    // from it, both here and after the reload.
    const int32_t dbId = cell(6, lastDb, "playerId").toInt();
    QString linebacker = QStringLiteral("Linebacker, New");
    shown().clear();
    ASSERT_TRUE(dialog.Add(linebacker, QStringLiteral("LB")));
    const int placed = window->FindPlayerRow(6, dbId);
    EXPECT_EQ(cell(6, placed, "PLAYER"), linebacker);
    EXPECT_EQ(cell(6, placed, "POS"), QStringLiteral("LB"));
    EXPECT_EQ(grid(6).Row(), placed);
    // The linebacker took the last placeholder, so a DL finds none of its own position and none to
    // borrow. The single message also shows that the successful add before it raised none.
    QString another = QStringLiteral("Linebacker, Other");
    EXPECT_FALSE(dialog.Add(another, QStringLiteral("DL")));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].prompt,
              QStringLiteral("You have reached the limit of players which you can add at that position"));

    // Save stores the names; a new reading of the tables keeps them.
    window->Save();
    // Both the tables and the window are rebuilt, so the name found below comes from what Save
    // stored and not from the old grid.
    readTables();
    window = std::make_unique<ProjectionsPresenter>(nullptr, QStringLiteral(TOLVERN_BIN_DIR));
    window->Form_Load();
    EXPECT_GE(window->FindPlayerRow(6, dbId), 1);
    EXPECT_EQ(cell(6, window->FindPlayerRow(6, dbId), "PLAYER"), linebacker);
}

}  // namespace
