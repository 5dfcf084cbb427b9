/*
 * Checks the error log and the constants that depend on the edition. Records are compared both as
 * text built by ErrorLogRecord and as the content of err.txt after WriteErrorLog, including when
 * the file cannot be written. The edition test reads global strings that SetEditionConstants fills
 * from the current Edition, so Edition::Set has to come first.
 */
#include "common/EditionSite.h"
#include "common/ErrorLog.h"

#include "CommonFixture.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"

#include <QDate>

namespace {

class CalculationsTest : public CommonFixture {};

rt::Date at(int hour, int minute, int second)
{
    // Day and time are both serial numbers, so their sum is one moment.
    return rt::Date{rt::DateSerial(2016, 8, 1).serial + rt::TimeSerial(hour, minute, second).serial};
}

TEST_F(CalculationsTest, RecordHasEightLinesInTheLogLayout)
{
    rt::Error error(3343, "Unrecognized database format.", "fdb.mdb", 2);
    // Times use a 12-hour clock: hour 0 prints as 12:15:00 AM here, and hour 15 as 03:04:05 PM
    // below. The error may be null, as the last check does.
    EXPECT_EQ(Calculations::ErrorLogRecord("Opening failed", &error, at(0, 15, 0)),
              "Log date/time: 08/01/2016 12:15:00 AM\r\n"
              "Version: 1.8.23\r\n"
              "Msg: Opening failed\r\n"
              "Err.Description: Unrecognized database format.\r\n"
              "Err.LastDllError: 2\r\n"
              "Err.Source: fdb.mdb\r\n"
              "Err.Number: 3343\r\n" +
                  QString(84, '-') + "\r\n");
    EXPECT_TRUE(Calculations::ErrorLogRecord("x", nullptr, at(15, 4, 5)).startsWith("Log date/time: 08/01/2016 03:04:05 PM\r\n"));
}

TEST_F(CalculationsTest, RecordsAppendInCallOrderAndTakeTheErrorBeingHandled)
{
    Calculations::WriteErrorLog("System startup");
    try {
        throw rt::Error(13, "Type mismatch", "LeagueInfo");
    } catch (const rt::Error&) {
        // No error is passed in. The record takes its details from the exception being handled,
        // while the call made outside a handler logs an empty description and zeros. The line
        // break in the message is kept, so records are counted by their closing dashes and not by
        // lines.
        Calculations::WriteErrorLog("first line\r\nsecond line");
    }
    QString log = errorLog();
    EXPECT_EQ(logRecords(), 2);
    EXPECT_LT(log.indexOf("Msg: System startup"), log.indexOf("Msg: first line\r\nsecond line\r\n"));
    EXPECT_TRUE(log.contains("Msg: System startup\r\nErr.Description: \r\nErr.LastDllError: 0\r\nErr.Source: \r\n"
                             "Err.Number: 0\r\n"));
    EXPECT_TRUE(log.contains("Err.Description: Type mismatch\r\nErr.LastDllError: 0\r\nErr.Source: LeagueInfo\r\n"
                             "Err.Number: 13\r\n"));
}

TEST_F(CalculationsTest, AnUnwritableLogDoesNotThrow)
{
    // A folder that does not exist and an empty folder name are both tried. Callers log from
    // within catch blocks, where a new exception would hide the first.
    gDataFolder = path("missing");
    EXPECT_NO_THROW(Calculations::WriteErrorLog("lost"));
    gDataFolder.clear();
    EXPECT_NO_THROW(Calculations::WriteErrorLog("lost"));
}

// A record the full disk refuses goes to standard error and into the log, whole and in its order,
// with the next record the log takes.
TEST_F(CalculationsTest, ARecordTheFullDiskRefusedIsWrittenWithTheNext)
{
    Calculations::WriteErrorLog("System startup");
    // The existing log is set aside, not deleted, so that the order of the old, the refused and
    // the later record can be checked in one file.
    ASSERT_TRUE(QFile::rename(path("err.txt"), path("err.kept")));
    // Every write to the log answers as the full device does.
    ASSERT_TRUE(QFile::link("/dev/full", path("err.txt")));
    Calculations::WriteErrorLog("The league settings could not be saved: database or disk is full");
    // Removes only the link, making room for the real log to return under its name.
    ASSERT_TRUE(QFile::remove(path("err.txt")));
    ASSERT_TRUE(QFile::rename(path("err.kept"), path("err.txt")));
    Calculations::WriteErrorLog("Start completed");

    const QString log = errorLog();
    // Three records means that the refused one was written once, neither lost nor repeated.
    EXPECT_EQ(logRecords(), 3);
    EXPECT_LT(log.indexOf("Msg: System startup"), log.indexOf("Msg: The league settings could not be saved"));
    EXPECT_LT(log.indexOf("Msg: The league settings could not be saved"), log.indexOf("Msg: Start completed"));
}

TEST_F(CalculationsTest, EditionConstantsFollowTheSportCode)
{
    Edition::Set("FB", 2016);
    const QString year = QStringLiteral("2016");
    Calculations::SetEditionConstants("ignored");
    EXPECT_TRUE(gSitePath.endsWith("/fbsite/"));
    EXPECT_EQ(gEditionCaption, "TolvernFootball.com Quorvantel " + year);
    Edition::Set("BB", 2016);
    // The argument names football while the edition is baseball, and baseball wins, so the
    // argument does not decide the result.
    Calculations::SetEditionConstants("FB");
    EXPECT_TRUE(gSitePath.endsWith("/bbsite/"));
    EXPECT_EQ(gSiteName, "tolvernbaseball.com");
    EXPECT_EQ(gEditionCaption, "TolvernBaseball.com Quorvantel " + year);
}

}  // namespace
