/*
 * Checks reading, looking up, writing and comparing the version file, whose first line holds the
 * version and whose later lines hold a name, a size and a hash. One test goes the whole way round:
 * it measures a file, writes its line, finds the line again and matches it against the file on
 * disk.
 */
#include "common/VersionFile.h"

#include "CommonFixture.h"
#include "platform/runtime/Error.h"
#include "support/TestFiles.h"

namespace {

using VersionFileTest = CommonFixture;

TEST_F(VersionFileTest, ReadsTheFirstFieldAfterItsColon)
{
    // Quotes are dropped, a label before the colon is skipped and a comma ends the field, so
    // 1.9,12,ab reads as 1.9.
    const struct {
        QByteArray content;
        const char* version;
    } cases[] = {
        {"\"1.8.23\"\r\n", "1.8.23"},
        {"\"Version:1.8.24\"\r\nalt/TolvernFootball.exe,3,abc\r\n", "1.8.24"},
        {"1.9,12,ab\n", "1.9"},
    };
    for (const auto& c : cases) {
        WriteTestFile(path("swver.txt"), c.content);
        EXPECT_EQ(VersionFile::ReadVersion(path("swver.txt")), c.version) << c.content.constData();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(VersionFileTest, MissingOrEmptyFileIsShownAndLogged)
{
    EXPECT_EQ(VersionFile::ReadVersion(path("none.txt")), "");
    WriteTestFile(path("empty.txt"), "");
    EXPECT_EQ(VersionFile::ReadVersion(path("empty.txt")), "");
    // An empty file is reported in the same words as a missing one.
    EXPECT_EQ(messages.prompts(), (QStringList{"Missing file: " + path("none.txt"), "Missing file: " + path("empty.txt")}));
    EXPECT_TRUE(ReadTestFile(path("err.txt")).contains("ReadVersion: Missing file: "));
}

TEST_F(VersionFileTest, FileLinesAreFoundByExactNameAndMustBeWellFormed)
{
    // A SHA-256 in hex is 64 characters long.
    const QByteArray sha(64, 'a');
    WriteTestFile(path("swver.txt"), "\"1.9\"\r\nalt/TolvernFootball.exe,10," + sha + "\r\nMorvessaFB.jar,x," + sha +
                                         "\r\ncommfdb.mdb,5,abc\r\nTolvernFootball.exe,20," + sha.toUpper() + "\r\n");
    auto alt = VersionFile::FindEntry(path("swver.txt"), "alt/TolvernFootball.exe");
    ASSERT_TRUE(alt);
    EXPECT_EQ(alt->size, 10);
    // The lookup must not stop at the earlier alt/ line, which ends in the same name. The hash was
    // written in upper case and comes back in lower case.
    auto plain = VersionFile::FindEntry(path("swver.txt"), "TolvernFootball.exe");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->sha256, sha);
    EXPECT_FALSE(VersionFile::FindEntry(path("swver.txt"), "MorvessaFB.jar"));  // size not a number
    EXPECT_FALSE(VersionFile::FindEntry(path("swver.txt"), "commfdb.mdb"));     // hash too short
    EXPECT_FALSE(VersionFile::FindEntry(path("swver.txt"), "tolvernfootball.exe"));
}

TEST_F(VersionFileTest, WrittenLinesMatchTheMeasuredFiles)
{
    WriteTestFile(path("fb.exe"), "program");
    auto measured = VersionFile::Measure(path("fb.exe"), "fb.exe");
    ASSERT_TRUE(measured);
    ASSERT_TRUE(VersionFile::Write(path("swver.txt"), "1.9", {*measured}));
    EXPECT_EQ(VersionFile::ReadVersion(path("swver.txt")), "1.9");
    auto entry = VersionFile::FindEntry(path("swver.txt"), "fb.exe");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(VersionFile::Matches(path("fb.exe"), *entry));
    // Nine bytes instead of seven, so size and hash both stop matching.
    WriteTestFile(path("fb.exe"), "programme");
    EXPECT_FALSE(VersionFile::Matches(path("fb.exe"), *entry));
    EXPECT_FALSE(VersionFile::Matches(path("none"), *entry));
}

TEST(VersionCompareTest, DottedPartsAsWholeNumbersElseDecimalNumbers)
{
    // With three parts, each is compared as a whole number, so 1.8.9 is below 1.8.10, and a
    // missing part counts as 0. With at most two parts on both sides the text is one decimal
    // number, so 1.10 equals 1.1 and 2 exceeds 1.95.
    const struct {
        const char* local;
        const char* remote;
        int result;
    } cases[] = {
        {"1.8.23", "1.9", -1},  {"1.9", "1.8.23", 1},   {"1.8.23", "1.8.23", 0}, {"1.8.9", "1.8.10", -1},
        {"1.8", "1.8.0", 0},    {"1.10", "1.1", 0},     {"1.1", "1.2", -1},      {"2", "1.95", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionFile::CompareVersions(c.local, c.remote), c.result) << c.local << " " << c.remote;
    for (const char* bad : {"", "1.x", "1.8.x", "beta"})
        EXPECT_THROW(VersionFile::CompareVersions("1.8.23", bad), rt::Error) << bad;
}

}  // namespace
