/*
 * Checks the PlayerS table itself: columns and their roles, lookup by id, sorting, cell access,
 * edit marks and a bound grid. Most tests start from one small table of four players and compare
 * three ways to name a row: the record index, which never moves, the display position, and the
 * grid row, which is the position plus one. Edits through grid rows may mark a record as dirty,
 * and the table is dirty as long as one of its records is.
 */
#include "PlayerTableFixture.h"

#include "league/EditionFixture.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

namespace {

using rt::Variant;

// playerId, PLAYER, Player Name, POS, FP (editable), Notes
std::unique_ptr<PlayerS> fourPlayers()
{
    return MakePlayerTable("2",
                           {{"playerId", "id", "#"},
                            {"PLAYER"},
                            {"Player Name"},
                            {"POS", "pos"},
                            {"FP", "FP", "#.#", true},
                            {"Notes"}},
                           {{int32_t(101), "Able", "Able", "WR", 12.5, ""},
                            {int32_t(102), "Baker", "Baker", "WR", 30.0, ""},
                            {int32_t(50001), "New guy", "New guy", "WR", 1.0, ""},
                            {int32_t(103), "Cole", "Cole", "TE", 20.0, ""}});
}

// Returns 0 when the call succeeds, so a missing failure shows up as a wrong number. Exceptions of
// other types pass through to the test framework.
int32_t errorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

TEST(PlayerS, NewTableHasFiveColumnsNoRecordsAndNoFrozenColumn)
{
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    PlayerS table;
    EXPECT_EQ(table.rows(), 0);
    EXPECT_EQ(table.cols(), 5);
    // A missing Frozen column reads as -1, while the other roles below read 0 before loading. For
    // those, 0 alone does not prove that a column was found.
    EXPECT_EQ(table.GetFrozenCol(), -1);
    EXPECT_EQ(table.GetVAMCol(), 0);
    EXPECT_EQ(table.GetPlayerIdCol(), 0);
    EXPECT_EQ(table.GetDraftedCol(), 0);
    EXPECT_FALSE(table.Dirty());
    EXPECT_EQ(table.getFG(), nullptr);
    // Every column slot reads as a fresh record, also one never touched.
    EXPECT_EQ(table.colInfo(500).fieldName(), QString());
    EXPECT_FALSE(table.colInfo(500).Editable());
}

TEST(PlayerS, LoadedColumnsTakeTheirRolesAndKeys)
{
    auto table = fourPlayers();
    EXPECT_EQ(table->cols(), 6);
    EXPECT_EQ(table->rows(), 4);
    EXPECT_EQ(table->GetPlayerIdCol(), 0);
    EXPECT_EQ(table->GetPlayerNameCol(), 1);
    EXPECT_EQ(table->GetPositionCol(), 3);
    EXPECT_EQ(table->GetFPCol(), 4);
    EXPECT_EQ(table->GetFrozenCol(), -1);  // no "Frozen" column loaded

    struct Case {
        // Lookup accepts both the key and the field name, but with different rules: "ID" finds the
        // key "id", whereas "PLAYERID" does not find the field "playerId".
        const char* name;
        int32_t index;
    } cases[] = {
        {"id", 0},         // by key
        {"ID", 0},         // by key, any letter case
        {"playerId", 0},   // by field name
        {"PLAYERID", -1},  // field names match exactly
        {"Pos", 3},
        {"Player Name", 2},
        {"Notes", 5},
        {"Nobody", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table->ColIndex(QString::fromUtf8(c.name)), c.index) << c.name;
}

TEST(PlayerS, PlayersAreFoundByIdAndANotHeldIdIsMinusOne)
{
    auto table = fourPlayers();
    EXPECT_EQ(table->PlayerIdToRow(102), 1);
    EXPECT_EQ(table->PlayerIdToRow(103), 3);
    EXPECT_EQ(table->PlayerIdToRow(999), -1);
    EXPECT_TRUE(table->PlayerIdToRowMap().Exists(int32_t(101)));
    EXPECT_EQ(table->GetPlayerId(2), 50001);

    // The id is read from the cell as it is now, so text that is a number converts to 1234, and
    // text that is not raises a type mismatch.
    table->SetTextMatrixRawRow(0, 0, QStringLiteral("1234"));
    EXPECT_EQ(table->GetPlayerId(0), 1234);
    table->SetTextMatrixRawRow(0, 0, QStringLiteral("x"));
    EXPECT_EQ(errorNumber([&] { table->GetPlayerId(0); }), rt::errTypeMismatch);
}

TEST(PlayerS, CellsByGridRowAndPositionFollowTheDisplayOrder)
{
    auto table = fourPlayers();
    const int32_t name = table->GetPlayerNameCol();
    EXPECT_EQ(table->TextMatrix(1, name), QStringLiteral("Able"));
    EXPECT_EQ(table->GetData(0, name), QStringLiteral("Able"));

    // Descending by FP, the order of records becomes 1, 3, 0, 2. Position 1 is therefore record 3,
    // Cole, who is also grid row 2.
    table->SortBy(table->GetFPCol(), false);  // 30, 20, 12.5, 1
    EXPECT_EQ(table->TextMatrix(1, name), QStringLiteral("Baker"));
    EXPECT_EQ(table->GetData(1, name), QStringLiteral("Cole"));
    EXPECT_EQ(table->GetRealRow(1), 3);
    // The raw readers ignore the order, so record 0 is still Able after the sort.
    EXPECT_EQ(table->TextMatrixRawRow(0, name), QStringLiteral("Able"));
    EXPECT_EQ(table->GetRawData(0, name), QStringLiteral("Able"));
    // Numbers read as the runtime writes them.
    EXPECT_EQ(table->TextMatrixRawRow(0, table->GetFPCol()), QStringLiteral("12.5"));
    EXPECT_EQ(table->TextMatrix(1, table->GetFPCol()), QStringLiteral("30"));
}

TEST(PlayerS, IndexesOutsideTheSlotsOrTheDisplayOrderFail)
{
    // The slots run from 0 to 500 for columns and from 0 to 2500 for records, both ends included.
    // Display positions are limited by the records held, so position 4 fails with four players.
    // Grid row 0 is the header and has no position.
    auto table = fourPlayers();
    struct Case {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"column -1", [&] { table->TextMatrixRawRow(0, -1); }},
        {"column 501", [&] { table->SetTextMatrixRawRow(0, 501, QString()); }},
        {"record 2501", [&] { table->GetRawData(2501, 0); }},
        {"position past the order", [&] { table->GetData(4, 0); }},
        {"grid row 0", [&] { table->TextMatrix(0, 0); }},
        {"colInfo -1", [&] { table->colInfo(-1); }},
        {"column id of a missing name", [&] { table->GetColId(QStringLiteral("Nobody")); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorNumber(c.call), rt::errSubscript) << c.name;
    // Slots inside the range but beyond the columns in use hold nothing.
    EXPECT_EQ(table->TextMatrixRawRow(2500, 500), QString());
}

TEST(PlayerS, WrittenCellsAreTextAndReadAgainAsNumbers)
{
    auto table = fourPlayers();
    const int32_t fp = table->GetFPCol();
    EXPECT_DOUBLE_EQ(table->NumberRawRow(0, fp), 12.5);
    table->SetTextMatrixRawRow(0, fp, QStringLiteral("7.25"));
    // A written cell holds the text and no longer a number, so NumberRawRow has to convert it at
    // each reading.
    EXPECT_TRUE(table->getPlayerArray().Value(0, fp).isString());
    EXPECT_DOUBLE_EQ(table->NumberRawRow(0, fp), 7.25);

    struct Case {
        const char* text;
        // Empty or unreadable text counts as 0, "True" as -1, and a comma between thousands is
        // skipped.
        double number;
    } cases[] = {{"", 0}, {"abc", 0}, {"True", -1}, {"False", 0}, {"-3", -3}, {"1,250.5", 1250.5}};
    for (const Case& c : cases) {
        table->SetTextMatrixRawRow(1, fp, QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(table->NumberRawRow(1, fp), c.number) << c.text;
    }
    // The original reading stays as it was loaded.
    EXPECT_EQ(table->GetOrigData(0, fp), QStringLiteral("12.5"));
}

TEST(PlayerS, EditsMarkOnlyEditableCellsAndMirrorTheNamesOfAddedPlayers)
{
    // The band of added players depends on the edition, so football must be set for 50001 to count
    // as one.
    EditionScope football("FB");
    auto table = fourPlayers();
    const int32_t player = table->GetPlayerNameCol();
    const int32_t playerName = table->ColIndex(QStringLiteral("Player Name"));

    // Not editable: stored, nothing marked.
    table->SetTextMatrix(1, player, QStringLiteral("Abel"));
    EXPECT_EQ(table->GetRawData(0, player), QStringLiteral("Abel"));
    EXPECT_EQ(table->GetRawData(0, playerName), QStringLiteral("Able"));
    EXPECT_FALSE(table->Dirty());

    // The user-added player's names are editable and stay equal, whichever one is edited.
    table->SetTextMatrix(3, player, QStringLiteral("Newman"));
    EXPECT_EQ(table->GetRawData(2, playerName), QStringLiteral("Newman"));
    table->SetTextMatrix(3, playerName, QStringLiteral("Newton"));
    EXPECT_EQ(table->GetRawData(2, player), QStringLiteral("Newton"));
    EXPECT_TRUE(table->RowDirty(2));
    EXPECT_TRUE(table->Dirty());

    // An editable column marks its record.
    table->SetTextMatrix(2, table->GetFPCol(), QStringLiteral("31"));
    EXPECT_TRUE(table->RowDirty(1));

    // Reverting one keeps the table dirty; reverting both clears it.
    table->SetRowDirty(2, false);
    EXPECT_TRUE(table->Dirty());
    table->SetRowDirty(1, false);
    EXPECT_FALSE(table->Dirty());
}

TEST(PlayerS, AddedPlayerBandsFollowTheEdition)
{
    // The bands are 50000 to 59999 for football and 30000 to 39999 for "BB". PLAYER is not an
    // editable column here, so the dirty flag shows whether the id lies in the band of the edition
    // in force.
    struct Case {
        const char* sport;
        int32_t id;
        bool editable;
    } cases[] = {{"FB", 50000, true}, {"FB", 59999, true}, {"FB", 60000, false}, {"FB", 30000, false},
                 {"BB", 30000, true}, {"BB", 39999, true}, {"BB", 50001, false}};
    for (const Case& c : cases) {
        EditionScope edition(c.sport);
        auto table = MakePlayerTable("0", {{"playerId"}, {"PLAYER"}}, {{c.id, "X"}});
        table->SetTextMatrix(1, 1, QStringLiteral("Y"));
        EXPECT_EQ(table->Dirty(), c.editable) << c.sport << " " << c.id;
    }
}

TEST(PlayerS, ABoundGridReadsAndEditsThroughTheTable)
{
    auto table = fourPlayers();
    grid::GridModel grid;
    table->FormatGrid(grid);
    EXPECT_EQ(grid.Cols(), 7);
    // Binding follows FormatGrid and comes before ConfigGrid. From then on the grid reads its
    // cells from the table.
    grid.SetFlexDataSource(&table->FlexDataSource());
    table->ConfigGrid(grid);

    const grid::DataSource& source = table->FlexDataSource();
    EXPECT_EQ(source.GetFieldCount(), 6);
    EXPECT_EQ(source.GetRecordCount(), 4);
    EXPECT_EQ(source.GetFieldName(3), QStringLiteral("POS"));
    // Four records and the header row make five rows.
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.TextMatrix(0, 3), QStringLiteral("POS"));
    EXPECT_EQ(grid.TextMatrix(4, 1), QStringLiteral("Cole"));

    // The sort is made on the table, and the bound grid shows the new order without being bound
    // again.
    table->SortBy(table->GetFPCol(), true);  // 1, 12.5, 20, 30
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("New guy"));
    // Grid row 4 is now Baker, record 1. The edit has to pass through the display order to reach
    // him, and it marks his record as an edit in the table itself would.
    grid.SetTextMatrix(4, table->GetFPCol(), QStringLiteral("33"));
    EXPECT_EQ(table->GetRawData(1, table->GetFPCol()), QStringLiteral("33"));
    EXPECT_TRUE(table->RowDirty(1));
    EXPECT_EQ(table->getFG(), &grid);
}

TEST(PlayerS, ColumnLookUpsByIdAndDatabaseName)
{
    auto table = fourPlayers();
    // The id 17 differs from the column's index 4, so the two cannot be confused in the checks.
    table->colInfo(4).setColId(int16_t(17));
    table->colInfo(4).setDatabaseName(QStringLiteral("FBProjections.fp"));
    EXPECT_EQ(table->GetColId(QStringLiteral("fp")), 17);
    // Both lookups here ignore letter case: "fp" finds the key "FP", and the database name matches
    // in other capitals.
    EXPECT_EQ(table->ColIndexDatabaseName(QStringLiteral("fbprojections.FP")), 4);
    EXPECT_EQ(table->ColIndexDatabaseName(QStringLiteral("FBProjections.vam")), -1);
}

}  // namespace
