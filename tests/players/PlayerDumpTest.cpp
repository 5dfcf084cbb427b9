/*
 * Checks two outputs of a PlayerS table: the tab-separated text that DumpToFile writes, and the
 * compact candidate table that SetupDummyArray and AddPlayerByValue build up. The dump tests write
 * into a temporary folder and read the result back for comparison. The failure test also depends
 * on the global gDataFolder, which has to point at that folder before the dump runs, because
 * err.txt is looked for there.
 */
#include "players/PlayerS.h"

#include "PlayerTableFixture.h"
#include "common/ProgramGlobals.h"
#include "ScoringDatabase.h"
#include "support/ScriptedMessageService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as an empty string, so a dump that was never written fails
// the comparison instead of stopping the test.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(PlayerDumpTest, DumpWritesVisibleColumnsInDisplayOrderWithFormattedNumbers)
{
    auto table = MakePlayerTable("0", {{"playerId", nullptr, "0"}, {"PLAYER", nullptr, ""}, {"FP", nullptr, "#.##"},
                                       {"Bye", nullptr, ""}, {"Hidden", nullptr, "0"}},
                                 {{101, "Able", 181.25, "B7", 1}, {102, "Baker", 0.0, "B9", 2}, {103, "Cole", "", "B4", 3}});
    table->colInfo(4).setVisible(false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qb.txt"));
    table->DumpToFile(path);
    // The "#.##" column shows both Baker's 0.0 and Cole's empty text as 0, while 181.25 keeps its
    // two digits. Each line, the last included, ends in CR LF.
    EXPECT_EQ(readAll(path), QStringLiteral("playerId\tPLAYER\tFP\tBye\r\n"
                                            "101\tAble\t181.25\tB7\r\n"
                                            "102\tBaker\t0\tB9\r\n"
                                            "103\tCole\t0\tB4\r\n"));
    // Ascending by FP puts Able's 181.25 last. The second dump goes to the same path, so it must
    // replace the first text.
    table->SortBy(2, true);
    table->DumpToFile(path);
    EXPECT_TRUE(readAll(path).endsWith(QStringLiteral("101\tAble\t181.25\tB7\r\n")));
}

TEST(PlayerDumpTest, DumpFailureIsLoggedAndShown)
{
    QTemporaryDir dir;
    gDataFolder = dir.path();
    ScriptedMessageService messages;
    auto table = MakePlayerTable("0", {{"playerId", nullptr, "0"}}, {{101}});
    // The temporary folder has no "missing/folder" below it, so the dump has nowhere to write.
    table->DumpToFile(dir.filePath(QStringLiteral("missing/folder/qb.txt")));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("err.txt"))).contains(QStringLiteral("DumpToFile '")));
    gDataFolder.clear();
}

TEST(PlayerDumpTest, CompactCandidateTableHoldsCandidatesInTheOrderAdded)
{
    // The two records and two columns loaded here must be gone after SetupDummyArray, which leaves
    // 0 rows and 11 columns.
    auto table = MakePlayerTable("1", {{"playerId", nullptr, "0"}, {"PLAYER", nullptr, ""}}, {{7, "Old"}, {8, "Older"}});
    table->SetupDummyArray();
    EXPECT_EQ(table->rows(), 0);
    EXPECT_EQ(table->cols(), 11);
    EXPECT_EQ(table->GetPlayerIdCol(), 0);
    // Index 11 lies one past the counted columns 0 to 10, so the row reference is kept outside
    // what cols() reports.
    EXPECT_EQ(table->GetRowInFullPlayerArrCol(), 11);
    table->AddPlayerByValue(11, 1, QStringLiteral("A"), QStringLiteral("RB"), 5, 4, 100, 20, 30.5, 0.5, {}, 40);
    table->AddPlayerByValue(12, 2, QStringLiteral("B"), QStringLiteral("WR"), 9, 8, 150, 25, 12, 0.9, QStringLiteral("3"), 41);
    table->AddPlayerByValue(13, 1, QStringLiteral("C"), QStringLiteral("RB"), 7, 6, 120, 22, 20, 0.7, {}, 42);
    ASSERT_EQ(table->rows(), 3);
    EXPECT_EQ(table->GetRealRow(2), 2);
    // The last argument of the third call, 42, is what record 2 holds in column 11.
    EXPECT_EQ(rt::CLng(table->getPlayerArray().Value(2, 11)), 42);
    EXPECT_EQ(table->TextMatrixRawRow(1, table->GetDraftedCol()), QStringLiteral("3"));
    // The result lists record indexes, best first: B, C, A become 1, 2, 0, although the records
    // themselves stay in the order added.
    EXPECT_EQ(table->SortByField(table->GetVAMCol(), false, QStringLiteral("-draftintel")), (IndexVector{1, 2, 0}));
}

}  // namespace
