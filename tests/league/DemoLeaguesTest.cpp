/*
 * Loads the default league of each edition from a temporary copy and compares the loaded figures
 * with known values. DemoLeague sets the edition, opens the copy as the global league database and
 * then reloads the league from it. Both tests finish by requiring that loading showed no message
 * to the user.
 */
#include "league/LeagueInfo.h"

#include "common/AppDefaultsClass.h"
#include "common/ProgramGlobals.h"
#include "league/EAVMultiplier.h"
#include "league/LeagueFixture.h"
#include "platform/runtime/Convert.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The shipped default league of an edition, copied to a temporary folder and loaded whole.
class DemoLeague {
public:
    // The early return leaves the global folder and database as they were, so a test must ask
    // present() before it uses the league. The database has to be open before reload, which loads
    // from it. Working on a copy keeps the shipped file unchanged.
    explicit DemoLeague(const char* sport, const char* file) : edition_(sport)
    {
        const QString shipped = QStringLiteral(TOLVERN_BIN_DIR "/") + QLatin1String(file);
        present_ = QFile::exists(shipped);
        if (!present_)
            return;
        gDataFolder = dir_.path();
        const QString copy = dir_.filePath(QLatin1String(file));
        QFile::copy(shipped, copy);
        gLeagueDb = db::Database::Open(copy);
        league.reload();
    }
    // The destructor body runs before the members are destroyed, so the database is let go before
    // dir_ removes the folder that holds the file.
    ~DemoLeague() { gLeagueDb.reset(); }

    bool present() const { return present_; }

    // Declared before the league, so it exists for the league's whole life.
    ScriptedMessageService messages;
    LeagueInfo league;

private:
    EditionScope edition_;
    QTemporaryDir dir_;
    bool present_ = false;
};

TEST(DemoLeaguesTest, FootballLeagueLoadsWhole)
{
    DemoLeague demo("FB", "customfdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    LeagueInfo& league = demo.league;
    EXPECT_EQ(rt::CInt(league.val("NumberTeams")), 12);
    EXPECT_EQ(league.GetNumberFantasyTeams(), 12);
    // 192 picks for 12 teams make 16 picks per team.
    EXPECT_EQ(league.GetNumberDraftOrder(), 192);
    EXPECT_EQ(league.TotalFBStartersCount(), 10);
    // RB with the flex slot: (2 + 1 + 6 x 3 / 10) x 12 = 57.6.
    EXPECT_EQ(league.positionCountAllTeams(1), 58);
    EXPECT_EQ(league.Weighting("2"), 36);
    EXPECT_GT(league.getEAVMultiplier()->rangeCount(), 0);
    // A missing team ends the test here, before the lookup below is dereferenced.
    for (const TeamRef& team : league.GetFantasyTeams())
        ASSERT_NE(team, nullptr);
    // Team numbers start at 1, so the twelfth team has the number 12 and not 11.
    EXPECT_EQ(league.TeamFromTeamNumber(12)->Number(), 12);
    EXPECT_TRUE(demo.messages.shown.empty()) << demo.messages.prompts().join("\n").toStdString();
}

TEST(DemoLeaguesTest, BaseballLeagueLoadsWhole)
{
    DemoLeague demo("BB", "custombdb.mdb");
    if (!demo.present())
        GTEST_SKIP() << "the shipped databases are not built";
    LeagueInfo& league = demo.league;
    EXPECT_EQ(league.GetNumberFantasyTeams(), 12);
    EXPECT_EQ(rt::CStr(league.val("leagueType")), "AL/NL");
    EXPECT_EQ(league.BatterWeighting(), 210);
    // 9 x 12 x 1.25 is 135, which a double holds exactly, so comparing for equality works.
    EXPECT_EQ(league.PitcherWeighting(), 9 * 12 * 1.25);
    EXPECT_EQ(league.TotalBBStartersAndReservesCount(), 23);
    EXPECT_GT(league.getEAVMultiplier()->rangeCount(), 0);
    EXPECT_TRUE(demo.messages.shown.empty()) << demo.messages.prompts().join("\n").toStdString();
}

}  // namespace
