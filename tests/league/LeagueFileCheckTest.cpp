/*
 * Damages copies of the shipped leagues and checks what LeagueFileCheck says about them. An empty
 * fault means the league may be opened, and any other text is the reason for refusing it. Oddities
 * are a separate list of rows that are strange but still load. Most tests first confirm that the
 * untouched copy has no fault, then run SQL against it and check again, and one overwrites a page
 * of the file itself.
 */
#include "league/LeagueFileCheck.h"

#include "league/EditionFixture.h"
#include "platform/database/Database.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A copy of the shipped demo league of an edition, damaged by the statements of a case.
class DamagedLeague {
public:
    // Members are initialised in the order of their declaration, so dir_ must stay declared before
    // path_, which is built from it.
    DamagedLeague(const char* sport, const char* file) : edition_(sport), path_(dir_.filePath(QLatin1String(file)))
    {
        present_ = QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/") + QLatin1String(file), path_);
        // QFile::copy carries the permissions over, so a copy of a read-only file could not be
        // damaged without this.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    }
    bool present() const { return present_; }
    const QString& path() const { return path_; }
    // The file is opened and closed within the call, so the check that follows opens it anew and
    // sees the damage as stored.
    void damage(const QString& statements)
    {
        db::DatabaseRef league = db::Database::Open(path_);
        league->Execute(statements);
        league->Close();
    }
    // For cases where only a refusal matters: the oddities are collected and dropped.
    QString fault() const
    {
        QStringList oddities;
        return fault(oddities);
    }
    QString fault(QStringList& oddities) const
    {
        db::DatabaseRef league = db::Database::Open(path_, false, true);
        return LeagueFileCheck::Fault(*league, oddities);
    }
    // A fingerprint of the whole file, taken before and after a check to show that checking writes
    // nothing.
    QByteArray hash() const
    {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }

private:
    EditionScope edition_;
    QTemporaryDir dir_;
    QString path_;
    bool present_ = false;
};

struct Case {
    const char* damage;
    const char* fault;
};

// ASSERT_EQ and GTEST_SKIP both return from the function they stand in, which therefore has to
// return void. When the shipped file is absent, the first case ends the loop.
void expectFaults(const char* sport, const char* file, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Each case gets its own copy, so damage does not add up and the fault reported belongs to
        // one statement.
        DamagedLeague league(sport, file);
        if (!league.present())
            GTEST_SKIP() << "the shipped databases are not built";
        // Shows that the fault found later comes from the damage and was not in the file before.
        ASSERT_EQ(league.fault(), QString()) << "the shipped league opens";
        league.damage(QString::fromLatin1(c.damage));
        // Taken after the damage, so that only the check itself could make a difference.
        const QByteArray before = league.hash();
        EXPECT_EQ(league.fault(), QString::fromLatin1(c.fault));
        EXPECT_EQ(league.hash(), before) << "the check only reads";
    }
}

// SQLite stores text even in a numeric column when it cannot be converted, so 'lots' is a possible
// budget and values have to be checked one by one. The current pick may run to 193, one past the
// 192 picks of this league, so 194 is the first value too high and 0 the first too low. The
// message quotes the offending value as the database returns it.
TEST(LeagueFileCheckTest, WhatTheFootballLeagueReliesOnIsChecked)
{
    expectFaults("FB", "customfdb.mdb",
                 {
                     {"update Teams set budget='lots' where teamNumber=3",
                      "the team \"Team 3\" has the budget \"lots\", not a number from 0 to 100000000"},
                     {"update Teams set budget=1e300 where teamNumber=3",
                      "the team \"Team 3\" has the budget \"1E+300\", not a number from 0 to 100000000"},
                     {"alter table Teams drop column budget", "the table Teams has no column budget"},
                     {"drop table DraftOrder", "it has no table DraftOrder"},
                     {"update FBLeagueParameters set teamCount=100000",
                      "the number of teams \"100000\" is not a whole number from 1 to 100"},
                     {"update FBLeagueParameters set teamCount=-5", "the number of teams \"-5\" is not a whole number from 1 to 100"},
                     {"update FBLeagueParameters set draftPosition=194",
                      "the current pick \"194\" is not a whole number from 1 to 193"},
                     {"update FBLeagueParameters set draftPosition=0", "the current pick \"0\" is not a whole number from 1 to 193"},
                     {"update FBLeagueParameters set minBidValue='cheap'",
                      "the minimum bid \"cheap\" is not a number from 0 to 10000"},
                     {"insert into FBLeagueParameters select * from FBLeagueParameters",
                      "the table FBLeagueParameters holds more than one row"},
                     {"delete from FBLeagueParameters", "the table FBLeagueParameters holds no row"},
                     {"update Teams set teamNumber=2 where teamNumber=3", "two teams have the team number 2"},
                     {"delete from Teams", "it has no team"},
                     {"update DraftOrder set fantasyTeamId='x' where draftOrder=5",
                      "the pick 5 of the draft order belongs to the team \"x\""},
                     {"update DraftOrder set keeperId='Smith' where draftOrder=5",
                      "the pick 5 of the draft order has the keeper \"Smith\""},
                     {"update FBPositionParameters set maxAllowed=-1 where positionName='QB'",
                      "the position QB has \"-1\" slots, not a whole number from 0 to 1000"},
                     {"update FBPositionParameters set positionType=9 where positionName='QB'",
                      "the position QB has the player type \"9\""},
                     {"insert into FBRosters (playerId, teamId, draftOrder, cost) values (40, 'x', 1, 5)",
                      "the player 40 on the rosters belongs to the team \"x\""},
                     {"insert into FBRosters (playerId, teamId, draftOrder, cost) values (40, 1, 1, 'free')",
                      "the player 40 on the rosters has the cost \"free\""},
                     {"update InSeason set dayNo='soon'", "the in-season day \"soon\" is not a number from -32768 to 32767"},
                     {"update EAVMultiplier set typical='x' where rowid=1",
                      "the table EAVMultiplier holds the value \"x\", which is no number"},
                     {"update FBAdvScoringParameters set basePoints='x' where rowid=1",
                      "the scoring range of Passing Yards has the basePoints \"x\", which is no number"},
                     {"update FBAdvScoringWeights set Week3='heavy' where playerId=3",
                      "the weekly weights of the player 3 hold \"heavy\" for week 3, which is no number"},
                     {"alter table FBAdvScoringWeights drop column Week17", "the table FBAdvScoringWeights has no column Week17"},
                     {"update FBGridColumns set visible='maybe' where colKey='Age' and positionCategoryId=0",
                      "the player column Age has the visible \"maybe\", which is no yes or no"},
                 });
}

// The limits depend on the edition: player type 3 is a valid football type but is refused here.
// The last case shows that the player columns must also read certain fields, as losing the TM
// column of one type leaves teamName unread.
TEST(LeagueFileCheckTest, WhatTheBaseballLeagueReliesOnIsChecked)
{
    expectFaults("BB", "custombdb.mdb",
                 {
                     {"delete from BBLeagueParameters", "the table BBLeagueParameters holds no row"},
                     {"update BBPositionParameters set maxAllowed=1e12 where positionName='C'",
                      "the position C has \"1000000000000\" slots, not a whole number from 0 to 1000"},
                     {"update BBPositionParameters set positionType=3 where positionName='C'",
                      "the position C has the player type \"3\""},
                     {"update BBLeagueParameters set dollarsAllowed='x'",
                      "the dollars allowed \"x\" are not a number from 0 to 100000000"},
                     {"update BBExtraLeagueParameters set alNlBatterExtraWeight='x'", "the extra weight \"x\" is no number"},
                     {"drop table BBExtraLeagueParameters", "it has no table BBExtraLeagueParameters"},
                     {"delete from BBGridColumns where colKey='TM' and positionCategoryId=1",
                      "the player columns of the player type 1 do not read the field teamName"},
                 });
}

// A number that leads nowhere is accepted where text is refused: the team 77 does not exist, yet
// the file opens, while a team 'x' in the same column is a fault.
TEST(LeagueFileCheckTest, PicksOfPlayersAndTeamsGoneSinceStillOpen)
{
    DamagedLeague league("FB", "customfdb.mdb");
    if (!league.present())
        GTEST_SKIP() << "the shipped databases are not built";
    // A player the update removed and a keeper no longer in the tables: the board passes them.
    league.damage("insert into FBRosters (playerId, teamId, draftOrder, cost) values (1, 1, 1, 5);"
                  "insert into FBRosters (playerId, teamId, draftOrder, cost) values (3, 77, 2, 5);"
                  "update DraftOrder set keeperId=2, keeperCost=4 where draftOrder=7");
    EXPECT_EQ(league.fault(), QString());
}

// What the league loads as it stands, however odd: the file opens, and each odd row is named.
TEST(LeagueFileCheckTest, OddPicksTheLeagueLoadsOpenAndAreNamed)
{
    // The order of the expected lines matters. Picks are named in draft order, with the team
    // before the keeper, and a player kept twice is named after them. In the last case the picks 3
    // and 4 give two lines each, and the shared keeper -7 adds a fifth.
    const struct {
        const char* damage;
        QStringList oddities;
    } cases[] = {
        {"update DraftOrder set fantasyTeamId=99 where draftOrder=5",
         {"the pick 5 of the draft order belongs to the team 99, which is no team of the league"}},
        {"update DraftOrder set keeperId=40, keeperCost=5 where draftOrder in (5, 6)", {"the player 40 is kept at two picks"}},
        {"update DraftOrder set keeperId=-7, keeperCost=5 where draftOrder=9",
         {"the pick 9 of the draft order has the keeper -7, which is no player id"}},
        {"update DraftOrder set fantasyTeamId=-2, keeperId=-7 where draftOrder in (3, 4)",
         {"the pick 3 of the draft order belongs to the team -2, which is no team of the league",
          "the pick 3 of the draft order has the keeper -7, which is no player id",
          "the pick 4 of the draft order belongs to the team -2, which is no team of the league",
          "the pick 4 of the draft order has the keeper -7, which is no player id", "the player -7 is kept at two picks"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        DamagedLeague league("FB", "customfdb.mdb");
        if (!league.present())
            GTEST_SKIP() << "the shipped databases are not built";
        QStringList oddities;
        ASSERT_EQ(league.fault(oddities), QString());
        // The list is empty before the damage, so what it holds after the second check comes from
        // the statement of this case.
        EXPECT_EQ(oddities, QStringList());
        league.damage(QString::fromLatin1(c.damage));
        EXPECT_EQ(league.fault(oddities), QString());
        EXPECT_EQ(oddities, c.oddities);
    }
}

TEST(LeagueFileCheckTest, AFileThatFailsSQLitesOwnCheckSaysSo)
{
    DamagedLeague league("FB", "customfdb.mdb");
    if (!league.present())
        GTEST_SKIP() << "the shipped databases are not built";
    // The first page of the player table overwritten: SQLite's own check finds it.
    int64_t rootPage = 0;
    {
        // The inner block ends the query before the journal mode is changed and the database
        // closed.
        db::DatabaseRef db = db::Database::Open(league.path());
        {
            db::Recordset rs = db->OpenRecordset("select rootpage from sqlite_master where name='FBPlayers'");
            rootPage = rs[0].integerValue();
        }
        // Leaves write-ahead logging if it was on, so the pages are in the main file and no log
        // can supply an intact copy of the one overwritten below.
        db->Execute("pragma journal_mode=delete");
        db->Close();
    }
    {
        QFile file(league.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // SQLite numbers its pages from 1, so page n starts at (n - 1) x 4096 with pages of 4096
        // bytes. Page 3, for example, starts at 8192.
        file.seek((rootPage - 1) * 4096);
        // The block's end closes the file, which flushes the bytes before the check opens it
        // again.
        file.write(QByteArray(4096, '\x7f'));
    }
    const QString fault = league.fault();
    // Only the start is compared, because the rest of the text depends on what SQLite reports.
    EXPECT_TRUE(fault.startsWith("the file fails SQLite's integrity check")) << fault.toStdString();
    // The fault is set into the middle of a sentence, which is why fault texts begin in lower case
    // and carry no full stop.
    EXPECT_EQ(LeagueFileCheck::RefusalText("/x/L-f.mdb", "it has no team"),
              "The league file /x/L-f.mdb cannot be opened: it has no team. Nothing of it was opened.");
}

}  // namespace
