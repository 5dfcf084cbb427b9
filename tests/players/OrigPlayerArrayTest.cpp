/*
 * Checks that a player table keeps its cells as read apart from their current values. Edits,
 * stores and copies change the current cells alone, StoreReadValue and StoreReadRow reach both
 * sides, and SetOrigRawRow reaches only the cells as read. The tests write by each of these ways
 * and compare getOrigPlayerArray with TextMatrixRawRow. BeginLoad starts both sides over, and a
 * table filled as a candidate list shows empty cells as read.
 */
#include "PlayerTableFixture.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// playerId, PLAYER, Player Name, FP (editable), ADP
std::unique_ptr<PlayerS> threePlayers()
{
    // FP alone is marked editable. PLAYER and Player Name hold the same text, as the case of the
    // mirrored name edit expects, and ADP stands right after FP, which a row read further down
    // needs. Baker's ADP is empty, so the comparisons include a cell without a number.
    return MakePlayerTable("2",
                           {{"playerId", "id", "#"}, {"PLAYER"}, {"Player Name"}, {"FP", "FP", "#.#", true}, {"ADP"}},
                           {{int32_t(101), "Able", "Able", 12.5, 30.0},
                            {int32_t(102), "Baker", "Baker", 30.0, QString()},
                            {int32_t(103), "Cole", "Cole", 20.0, 4.0}});
}

// Every cell of the table as the as-read cells give it, by text and number.
QStringList asRead(const PlayerS& table)
{
    // Seventeen significant digits tell any two different finite doubles apart, so even a change
    // in the last bit shows. Text and number are both taken, because either could change without
    // the other.
    QStringList cells;
    for (int32_t r = 0; r < table.rows(); ++r)
        for (int32_t c = 0; c < table.cols(); ++c)
            cells << table.getOrigPlayerArray().Text(r, c) + u'|' +
                         QString::number(table.getOrigPlayerArray().Number(r, c), 'g', 17);
    return cells;
}

TEST(OrigPlayerArray, EveryChangeOfACellLeavesTheCellsAsRead)
{
    struct Case {
        const char* name;
        std::function<void(PlayerS&, int32_t fp, int32_t adp)> change;
    } cases[] = {
        {"an edit from the grid", [](PlayerS& t, int32_t fp, int32_t) { t.SetTextMatrix(2, fp, QStringLiteral("99")); }},
        {"a name edit, mirrored", [](PlayerS& t, int32_t, int32_t) { t.SetTextMatrix(1, 1, QStringLiteral("Zed")); }},
        {"a text stored", [](PlayerS& t, int32_t, int32_t adp) { t.SetTextMatrixRawRow(2, adp, QStringLiteral("x")); }},
        {"a number stored", [](PlayerS& t, int32_t fp, int32_t) { t.SetNumberRawRow(0, fp, 1.0 / 3.0); }},
        {"a column copied", [](PlayerS& t, int32_t fp, int32_t adp) { t.CopyRawRow(1, fp, adp); }},
        {"a number stored, then read", [](PlayerS& t, int32_t fp, int32_t) {
             // The stored number goes through a read before it is stored again in the next record,
             // so the case covers a cell that has been read as well as one just written.
             t.SetNumberRawRow(0, fp, 2.0 / 3.0);
             t.SetNumberRawRow(1, fp, t.NumberRawRow(0, fp));
         }},
    };
    for (const Case& c : cases) {
        auto table = threePlayers();
        const int32_t fp = table->GetFPCol();
        const int32_t adp = table->GetADPCol();
        // A read of the cells before the change (a number's reading is kept beside it).
        const QStringList before = asRead(*table);
        // The texts are listed row after row, so the cell of row r and column col is entry r *
        // cols + col. With five columns, row 2 and column 3 give entry 13.
        QStringList current;
        for (int32_t r = 0; r < table->rows(); ++r)
            for (int32_t col = 0; col < table->cols(); ++col)
                current << table->TextMatrixRawRow(r, col);
        c.change(*table, fp, adp);
        EXPECT_EQ(asRead(*table), before) << c.name;
        int32_t changed = 0;
        for (int32_t r = 0; r < table->rows(); ++r)
            for (int32_t col = 0; col < table->cols(); ++col)
                changed += table->TextMatrixRawRow(r, col) != current[r * table->cols() + col];
        // At least one current cell must differ, or a change that did nothing would pass the
        // comparison above. No exact count is asked, since a mirrored name edit may change two
        // cells.
        EXPECT_GT(changed, 0) << c.name;
    }
}

TEST(OrigPlayerArray, ReadsAndSavesReachTheCellsAsReadOfChangedAndUnchangedColumns)
{
    auto table = threePlayers();
    const int32_t fp = table->GetFPCol();
    const int32_t adp = table->GetADPCol();
    // From here FP is a changed column and ADP an unchanged one, so the reads below meet both
    // kinds.
    table->SetNumberRawRow(0, fp, 40.0);
    // A value read into a changed column reaches both.
    table->StoreReadValue(1, fp, rt::Variant(31.5));
    EXPECT_EQ(table->getOrigPlayerArray().Text(1, fp), QStringLiteral("31.5"));
    EXPECT_EQ(table->TextMatrixRawRow(1, fp), QStringLiteral("31.5"));
    // Record 0 keeps 12.5 as read beside its current 40: the value read into record 1 must not
    // reset the rest of the column.
    EXPECT_EQ(table->getOrigPlayerArray().Text(0, fp), QStringLiteral("12.5"));
    // So does a row read over changed and unchanged columns.
    const std::vector<rt::Variant> read = {rt::Variant(22.0), rt::Variant(6.5)};
    // StoreReadRow fills a run of neighbouring columns, so the two must adjoin.
    ASSERT_EQ(adp, fp + 1);
    // The callback supplies value k for column fp + k: 22 goes to FP and 6.5 to ADP.
    table->StoreReadRow(1, fp, read.size(), [&](size_t k, rt::Variant& value) { value = read[k]; });
    for (const int32_t c : {fp, adp}) {
        EXPECT_EQ(table->getOrigPlayerArray().Text(1, c), table->TextMatrixRawRow(1, c)) << c;
        EXPECT_EQ(table->TextMatrixRawRow(1, c), rt::CStr(read[size_t(c - fp)])) << c;
    }
    EXPECT_EQ(table->getOrigPlayerArray().Text(0, fp), QStringLiteral("12.5"));
    // A value saved into an unchanged column changes the cells as read alone, that record alone.
    table->SetOrigRawRow(2, adp, rt::Variant(5.0));
    EXPECT_EQ(table->getOrigPlayerArray().Text(2, adp), QStringLiteral("5"));
    EXPECT_EQ(table->TextMatrixRawRow(2, adp), QStringLiteral("4"));
    EXPECT_EQ(table->getOrigPlayerArray().Text(0, adp), QStringLiteral("30"));
    // A new load starts from the new reading in every column.
    table->BeginLoad(QStringLiteral("2"));
    // The columns are added anew after BeginLoad, then the record, and only then its values.
    for (const char* field : {"playerId", "PLAYER", "Player Name", "FP", "ADP"})
        table->AddColumn(MakeColumn({field}));
    const int32_t record = table->AddRecord(101);
    const std::vector<rt::Variant> row = {rt::Variant(101), rt::Variant("Able"), rt::Variant("Able"), rt::Variant(8.0), rt::Variant(9.0)};
    table->StoreReadRow(record, 0, row.size(), [&](size_t k, rt::Variant& value) { value = row[k]; });
    // FP was a changed column in the load before; anything left of that would show here as a
    // difference between the two sides.
    for (int32_t c = 0; c < table->cols(); ++c)
        EXPECT_EQ(table->getOrigPlayerArray().Text(record, c), table->TextMatrixRawRow(record, c)) << c;
}

TEST(OrigPlayerArray, ACandidateTableHasNoCellsAsReadAndKeepsTheirSlots)
{
    kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    PlayerS table;
    table.SetupDummyArray();
    // Two records more than there are slots are added, so the record numbered recordSlots exists
    // in the table but is the first one without a slot for its cells as read.
    for (int32_t k = 0; k < PlayerArray::recordSlots + 2; ++k)
        table.AddPlayerByValue(k + 1, 2, QStringLiteral("P"), QStringLiteral("WR"), 10, 9, 8, 7, 6, 5, QString(), k);
    EXPECT_EQ(table.TextMatrixRawRow(3, 1), QStringLiteral("P"));
    // Within the slots such a read gives an empty text and raises nothing, even though the table's
    // own cell holds "P".
    EXPECT_EQ(table.getOrigPlayerArray().Text(3, 1), QString());
    EXPECT_TRUE(table.getOrigPlayerArray().Value(3, 2).isEmpty());
    EXPECT_EQ(table.TextMatrixRawRow(PlayerArray::recordSlots, 1), QStringLiteral("P"));
    // The failure line is reached only if the read raised nothing. The error's number is checked
    // as well, so that some other rt::Error does not pass for the subscript error.
    try {
        table.getOrigPlayerArray().Text(PlayerArray::recordSlots, 1);
        ADD_FAILURE() << "a record past the slots was read";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::errSubscript);
    }
}

}  // namespace
