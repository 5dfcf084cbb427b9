/*
 * Drives the presenter of the RTSports roster upload through login, league choice and upload, and
 * checks the texts, pages and requests that come of it. One local fake site plays both the host's
 * API and the maker's own page, because both address settings point at it. The tests click in the
 * order a user would: login, then a league, then upload, since each step works on what the one
 * before left in the presenter. The last test leaves the presenter aside and checks the player id
 * map in which the upload looks up its picks.
 */
#include "online/RTSportsPresenter.h"

#include "common/MemorySettingsStore.h"
#include "league/LeagueFixture.h"
#include "league/LeagueInfo.h"
#include "online/RTSModule.h"
#include "platform/net/HttpFileTransfer.h"
#include "platform/runtime/Convert.h"
#include "support/CoreApplication.h"
#include "support/FakeSite.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QSet>
#include <QUrlQuery>

#include <utility>

#include <gtest/gtest.h>

namespace {

const QString kApi = QStringLiteral("/football/api-football");
const QString kLogin = QStringLiteral("/football/api-authentication");

// The tests read the presenter's state directly, so the view has nothing to show.
class NoView : public RTSportsView {
public:
    void ShowState() override {}
    void SetBusyPointer(bool) override {}
};

class RTSportsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        // Settings are read through a global pointer to this member. It is set before anything
        // else is prepared, and TearDown clears it while the member still exists.
        SetSettingsStore(&settings);
        league.positions({{"QB", 1, "QB", 0}});
        league.teams({200, 200}, 1);
        League().reload();
        ASSERT_TRUE(site.start());
        // Both addresses lead to the same fake site, so the calls to the host and the notice to
        // the maker end up in one request list whose order can be checked.
        settings.SaveSetting("Quorvantel", "Program", "RTSportsAddress", site.url());
        settings.SaveSetting("Quorvantel", "Program", "SiteAddress", site.url());
        // Each row holds a player id, a tab and the host's id, so player 101 is 5001 at the host.
        // Two players share the host id 44, which the map has to accept.
        WriteTestFile(gDataFolder + "/rtsplayermap.txt", "101\t5001\n102\t5002\n60005\t44\n9005\t44\n");
        // League 8 carries the commissioner mark but no league-name, and the login test expects it
        // to be left out of the list. The session id of eleven characters makes the upload read
        // the available players first.
        site.serve(kLogin, "<rts><session-id>ABCDEFGHIJK</session-id>"
                           "<league id=\"7\" league-name=\"Office\"><commissioner/></league>"
                           "<league id=\"8\"><commissioner/></league></rts>");
        site.serve("/fbsite/rtsports.php", "ok");
        // The handler looks at the standings member at the time of each request, so a test can
        // change the teams between two clicks by assigning to it. Whatever is neither standings
        // nor available-players is answered as an add-player call.
        site.respond(kApi, [this](const FakeSite::Request& request) {
            const QUrlQuery query(request.query);
            const QString action = query.queryItemValue("ACTION");
            if (action == "standings")
                return standings;
            // One complete player, one without an id and one with nothing but an id: the export
            // test expects the second to be skipped and the third to be written with empty
            // columns.
            if (action == "available-players")
                return QByteArray("<available-players><player rtfs-id=\"5001\" name=\"Al Pha\" nfl-team=\"DAL\"/>"
                                  "<player name=\"No Id\"/><player rtfs-id=\"5003\"/></available-players>");
            // 5002 is the host id of player 102 in the map above, so a pick of 102 is the one that
            // the host refuses.
            if (query.queryItemValue("PID") == "5002")
                return QByteArray("<rts><add-player status=\"fail\" reason=\"already rostered\"/></rts>");
            return QByteArray("<rts><add-player status=\"ok\"/></rts>");
        });
        // The account fields are filled after Form_Load, so nothing it does can replace them. The
        // ampersand in the password is there to show whether the login query is encoded.
        presenter.Form_Load();
        presenter.userName = "comm";
        presenter.password = "p&ss";
    }

    void TearDown() override { SetSettingsStore(nullptr); }

    // Puts a pick straight into the roster table. The values are given by position, so the
    // statement depends on the table's column order: player, team, draft order and then three
    // fixed values.
    void pick(int32_t playerId, int teamId, int order)
    {
        league.db().Execute(QStringLiteral("insert into FBRosters values (?, ?, ?, 1, 'QB', 1)"), {playerId, teamId, order});
    }

    // Lists the API actions in the order they arrived. Login and the maker's notice use other
    // paths and so do not appear.
    QStringList actions() const
    {
        QStringList seen;
        for (const FakeSite::Request& request : site.requests())
            if (request.path == kApi)
                seen << QUrlQuery(request.query).queryItemValue("ACTION");
        return seen;
    }

    LeagueFixture league{"FB"};
    MemorySettingsStore settings;
    FakeSite site;
    // The first two names equal those of the fixture's teams. The third team has no id and is
    // expected to be missing from the team list.
    QByteArray standings = "<standings><team id=\"31\" name=\"Team 1\"/><team id=\"32\" name=\"Team 2\"/><team name=\"no id\"/></standings>";
    NoView view;
    HttpFileTransfer api;
    HttpFileTransfer makerSite;
    // The presenter is handed the transfers and the view declared above. Standing last, it is
    // built after them and destroyed before them.
    RTSportsPresenter presenter{api, makerSite, view, gDataFolder, gDataFolder};
};

TEST_F(RTSportsTest, LoginListsTheCommissionersLeagues)
{
    presenter.cmdLogin_Click();
    EXPECT_EQ(presenter.page(), RTSportsPresenter::Page::Leagues);
    EXPECT_EQ(presenter.sessionId(), "ABCDEFGHIJK");
    EXPECT_EQ(presenter.leagueNames(), QStringList{"Office"});
    // A bare ampersand would end the password and begin another parameter, so it has to arrive as
    // %26.
    EXPECT_EQ(site.requests().back().query, "USER=comm&PASSWD=p%26ss");
    EXPECT_EQ(settings.GetSetting("Quorvantel", "Quorvantel\\rtsports", "userid"), "comm");

    // The status text reaches the label although a session id stands beside it in the reply.
    site.serve(kLogin, "<rts><status>Bad password</status><session-id>X</session-id></rts>");
    presenter.cmdLogin_Click();
    EXPECT_EQ(presenter.lblStatus(), "Bad password");

    // Empty fields are refused before the network, as the web update refuses them.
    const auto requests = site.requests().size();
    // An empty name, an empty password and a name made of blanks are all turned down with the same
    // prompt; the blanks count as no name.
    for (const auto& [user, password] : {std::pair("", "p&ss"), std::pair("comm", ""), std::pair("  ", "x")}) {
        presenter.userName = QString::fromLatin1(user);
        presenter.password = QString::fromLatin1(password);
        league.messages.shown.clear();
        presenter.cmdLogin_Click();
        EXPECT_EQ(league.messages.prompts(), QStringList{"Please enter a valid userid and password"}) << user;
        EXPECT_EQ(presenter.lblStatus(), "Invalid userid and password");
    }
    // The request count taken before the loop has not moved, and the stored user id is still the
    // one from the successful login.
    EXPECT_EQ(site.requests().size(), requests);
    EXPECT_EQ(settings.GetSetting("Quorvantel", "Quorvantel\\rtsports", "userid"), "comm") << "nothing stored";
}

TEST_F(RTSportsTest, TeamsMatchByExactName)
{
    presenter.cmdLogin_Click();
    presenter.lstLeagues_Click(0);
    EXPECT_EQ(presenter.lstTeams(), (QStringList{"Team 1 - matched!", "Team 2 - matched!"}));
    EXPECT_TRUE(presenter.uploadEnabled());
    EXPECT_EQ(presenter.lblLeagueSel(), "All teams matched, ready to upload fantasy teams...");

    // Only the case of one letter differs, "team 2" against "Team 2", and that is enough to leave
    // the team unmatched and the upload disabled. One unmatched team blocks the whole league.
    standings = "<standings><team id=\"31\" name=\"Team 1\"/><team id=\"32\" name=\"team 2\"/></standings>";
    presenter.lstLeagues_Click(0);
    EXPECT_EQ(presenter.lstTeams(), (QStringList{"Team 1 - matched!", "team 2 - NOT matched!"}));
    EXPECT_FALSE(presenter.uploadEnabled());
    EXPECT_EQ(presenter.lblLeagueSel(), "Not all of your team names matched!");

    // A league whose teams cannot be read offers nothing to upload.
    site.setFault(kApi, FakeSite::Fault::Status, 503);
    // The list was filled by the click before, so this shows that a failed read clears it instead
    // of leaving old teams on display.
    presenter.lstLeagues_Click(0);
    EXPECT_TRUE(presenter.lstTeams().isEmpty());
    EXPECT_FALSE(presenter.uploadEnabled());
}

TEST_F(RTSportsTest, UploadCountsThePicksThatFailed)
{
    // Of the three picks, 101 is uploaded, 999 fails on the missing map row and 102 is refused,
    // which gives one uploaded and two failed. Pick 999 never reaches the host, so there are only
    // two add-player requests.
    pick(101, 1, 1);
    pick(999, 1, 2);  // not in the map
    pick(102, 1, 3);  // refused by the host
    presenter.cmdLogin_Click();
    presenter.lstLeagues_Click(0);
    presenter.cmdUpload_Click();
    EXPECT_EQ(presenter.lblResults(), "Upload Complete: Uploaded 1 players.   2 failed to upload");
    EXPECT_TRUE(presenter.txtResults().contains("Unable to load Player: Team: 'Team 1'"));
    EXPECT_TRUE(presenter.txtResults().contains("Quorvantel playerId = 999"));
    EXPECT_TRUE(presenter.txtResults().contains("Team 1 '' already rostered"));
    EXPECT_TRUE(presenter.closeEnabled());
    EXPECT_FALSE(presenter.uploading());
    // The long session id read the available players first; the notice went to the maker's site.
    EXPECT_EQ(actions(), (QStringList{"standings", "available-players", "add-player", "add-player"}));
    EXPECT_EQ(site.requests().back().path, "/fbsite/rtsports.php");
}

TEST_F(RTSportsTest, NoPicksAndAShortSession)
{
    // With the five-character session id the available players are not read, and without picks
    // there is nothing to add. That leaves standings as the only action.
    site.serve(kLogin, "<rts><session-id>SHORT</session-id><league id=\"7\" league-name=\"Office\"><commissioner/></league></rts>");
    presenter.cmdLogin_Click();
    presenter.lstLeagues_Click(0);
    presenter.cmdUpload_Click();
    EXPECT_EQ(presenter.txtResults(), "There are no rosters to upload, draft some players");
    EXPECT_EQ(presenter.lblResults(), "Upload Complete: Uploading...");
    EXPECT_EQ(actions(), QStringList{"standings"});
}

TEST_F(RTSportsTest, ABrokenAddPlayerReplyEndsTheUpload)
{
    pick(101, 1, 1);
    // Everything but the standings is now answered with cut-off XML. Unlike a refusal by the host,
    // which counts as one failed pick, an unreadable reply ends the upload and no notice goes to
    // the maker's site.
    site.respond(kApi, [this](const FakeSite::Request& request) {
        return QUrlQuery(request.query).queryItemValue("ACTION") == "standings" ? standings : QByteArray("<add-player");
    });
    presenter.cmdLogin_Click();
    presenter.lstLeagues_Click(0);
    presenter.cmdUpload_Click();
    EXPECT_EQ(presenter.lblResults(), "Upload Failed");
    EXPECT_TRUE(presenter.closeEnabled());
    EXPECT_FALSE(presenter.uploading());
    EXPECT_NE(site.requests().back().path, "/fbsite/rtsports.php");
}

// The replies carry the session id; none stays in the data folder once read, nor after a reply
// that is not XML.
TEST_F(RTSportsTest, NoReplyFileStaysInTheDataFolder)
{
    // Returns those of the listed names that exist in the data folder, so an empty list means that
    // none of them was left behind.
    const auto replyFiles = [] {
        return QDir(gDataFolder).entryList({"rtsports.txt", "rtsteams.txt", "rtsplayerdb.txt", "rtsplayer.txt", "quor-temp.txt"},
                                           QDir::Files);
    };
    pick(101, 1, 1);
    presenter.cmdLogin_Click();
    presenter.lstLeagues_Click(0);
    presenter.cmdUpload_Click();
    // The three replies must really have been fetched, otherwise the empty file list below would
    // prove nothing.
    ASSERT_EQ(actions(), (QStringList{"standings", "available-players", "add-player"}));
    EXPECT_EQ(replyFiles(), QStringList());

    league.messages.shown.clear();
    // The closing rts tag is missing, so the reply cannot be parsed. The user gets one message,
    // and the file is removed on this path as well.
    site.serve(kLogin, "<rts><session-id>ABCDEFGHIJK</session-id>");
    presenter.cmdLogin_Click();
    EXPECT_EQ(league.messages.shown.size(), 1u);
    EXPECT_EQ(replyFiles(), QStringList());
}

// The two routines no command calls work on the last replies, whose files are gone.
TEST_F(RTSportsTest, TheLastRepliesAreReadAgainAndExportedWithoutANewRequest)
{
    pick(101, 1, 1);
    presenter.cmdLogin_Click();
    presenter.lstLeagues_Click(0);
    presenter.cmdUpload_Click();
    // The count is taken after the upload and compared at the end, which shows that both routines
    // work from the replies kept by the presenter.
    const auto requests = site.requests().size();

    presenter.ExportAvailablePlayers();
    QFile exported(gDataFolder + "/rtsportsplayerids.txt");
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    // One line for each player with an id: id, name and team parted by tabs and ended by CR LF.
    // Missing attributes leave their column empty, so 5003 still has both tabs.
    EXPECT_EQ(exported.readAll(), QByteArray("5001\tAl Pha\tDAL\r\n5003\t\t\r\n"));

    presenter.ReloadLoginReply();
    EXPECT_EQ(presenter.page(), RTSportsPresenter::Page::Leagues);
    EXPECT_EQ(presenter.sessionId(), "ABCDEFGHIJK");
    EXPECT_EQ(presenter.leagueNames(), QStringList{"Office"});
    EXPECT_EQ(site.requests().size(), requests);
    EXPECT_FALSE(QFile::exists(gDataFolder + "/rtsports.txt"));
}

TEST_F(RTSportsTest, PlayerIdMapFromTheFileBesideTheProgram)
{
    kv::FastDicPtr map = RTSModule::BuildPlayerIdMap(gDataFolder);
    EXPECT_EQ(map.Count(), 4);
    EXPECT_EQ(rt::CStr(map.Item(rt::Variant(QStringLiteral("60005")))), "44");
    EXPECT_EQ(rt::CStr(map.Item(rt::Variant(QStringLiteral("9005")))), "44");
    EXPECT_FALSE(map.Exists(rt::Variant(QStringLiteral("12"))));

    // A repeated player id, a blank in place of the tab and a key that is no number. Each one
    // empties the whole map with one message, even where the first row was good.
    for (const QByteArray& broken : {QByteArray("101\t5001\n101\t5002\n"), QByteArray("101 5001\n"), QByteArray("x\t1\n")}) {
        SCOPED_TRACE(broken.constData());
        league.messages.shown.clear();
        WriteTestFile(gDataFolder + "/rtsplayermap.txt", broken);
        EXPECT_EQ(RTSModule::BuildPlayerIdMap(gDataFolder).Count(), 0);
        EXPECT_EQ(league.messages.shown.size(), 1u);
    }
    league.messages.shown.clear();
    // A folder without the map file ends the same way as a damaged file: an empty map and one
    // message.
    EXPECT_EQ(RTSModule::BuildPlayerIdMap(gDataFolder + "/none").Count(), 0);
    EXPECT_EQ(league.messages.shown.size(), 1u);

    // The map shipped beside the program: the season's known rows, the defences and the demo
    // players' own; one host id, 44, stands for two players.
    league.messages.shown.clear();
    kv::FastDicPtr shipped = RTSModule::BuildPlayerIdMap(QStringLiteral(TOLVERN_BIN_DIR));
    EXPECT_GT(shipped.Count(), 38);
    EXPECT_TRUE(league.messages.shown.empty());
    const std::pair<const char*, const char*> rows[] = {
        {"3", "12607"}, {"194", "12586"}, {"204", "11497"}, {"244", "10441"}, {"254", "12778"},
        {"9005", "44"}, {"15486", "14585"}, {"60005", "44"}, {"60016", "194"}, {"60000", "144"}, {"60030", "109"},
    };
    for (const auto& [playerId, hostId] : rows)
        EXPECT_EQ(rt::CStr(shipped.Item(rt::Variant(QString::fromLatin1(playerId)))).toStdString(), hostId) << playerId;
    QSet<QString> hostIds;
    for (const rt::Variant& hostId : shipped.Values())
        hostIds.insert(rt::CStr(hostId));
    // Exactly one host id may occur twice, so the set is one smaller than the map. Another
    // repeated id in the shipped file would make the difference larger and fail here.
    EXPECT_EQ(hostIds.size(), shipped.Count() - 1);
}

}  // namespace
