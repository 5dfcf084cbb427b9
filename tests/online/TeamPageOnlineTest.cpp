/*
 * Checks the menu command that uploads the user's team and then opens the team's page on the site.
 * The command receives a callable that does the upload; the fixture supplies one that runs a real
 * presenter and transfer against a local fake site and returns the team number, or nothing if the
 * upload failed. A recording opener catches the page addresses in place of a browser. The recorded
 * silent flags tell whether the command chose the hidden run or the shown window.
 */
#include "online/TeamPageOnline.h"

#include "common/MemorySettingsStore.h"
#include "league/EditionFixture.h"
#include "league/LeagueFixture.h"
#include "league/LeagueInfo.h"
#include "online/HttpFilePresenter.h"
#include "platform/net/HttpFileTransfer.h"
#include "platform/xlsx/DocumentOpener.h"
#include "RecordingWindow.h"
#include "support/CoreApplication.h"
#include "support/FakeSite.h"
#include "support/RecordingProcessStarter.h"

#include <gtest/gtest.h>

namespace {

const QString kUploadPage = QStringLiteral("/fbsite/uploadteam.php");
const QString kNoUpload =
    QStringLiteral("There was an error uploading your team, try using the menu option Online->Upload My Team");

// Installs itself as the global document opener for as long as it lives. As a fixture member it is
// in place before SetUp and gone again after TearDown. It reports success so that the command goes
// on as if the page had opened.
class RecordingOpener : public DocumentOpener {
public:
    RecordingOpener() { SetDocumentOpener(this); }
    ~RecordingOpener() override { SetDocumentOpener(nullptr); }
    bool OpenDocument(const QString& path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

class TeamPageOnlineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        SetSettingsStore(&settings);
        league.positions({{"QB", 1, "QB", 0}});
        league.teams({200, 200}, 2);
        // One pick on team 2 is all that lets the upload go ahead; a later test deletes it to get
        // a team without players.
        league.db().Execute(QStringLiteral("insert into FBRosters values (205, 2, 3, 1, 'QB', 2)"));
        League().reload();
        ASSERT_TRUE(site.start());
        settings.SaveSetting("Quorvantel", "Program", "SiteAddress", site.url());
    }

    void TearDown() override { SetSettingsStore(nullptr); }

    // The web update window of one run; a shown one is uploaded from when the user clicks.
    TeamPageOnline::TeamUploader uploader(bool userClicks)
    {
        // Window, transfer and presenter are built anew for each run, so no result carries over
        // from the run before. Silent mode is set before StartUploadMode, because a silent run
        // uploads there without a click, while a shown one waits for the button.
        return [this, userClicks](bool silent) -> std::optional<int16_t> {
            silentRuns.push_back(silent);
            RecordingWindow window;
            HttpFileTransfer transfer;
            HttpFilePresenter presenter(transfer, starter, window, gDataFolder, gDataFolder);
            presenter.boxes().userName = "user";
            presenter.boxes().password = "pass";
            presenter.SetSlientMode(silent);
            presenter.StartUploadMode();
            if (!silent && userClicks)
                presenter.cmdUploadMyTeam_Click();
            if (!presenter.Success())
                return std::nullopt;
            return presenter.WebTeamNo();
        };
    }

    LeagueFixture league{"FB"};
    MemorySettingsStore settings;
    FakeSite site;
    RecordingProcessStarter starter;
    RecordingOpener opener;
    std::vector<bool> silentRuns;
};

TEST_F(TeamPageOnlineTest, TheUploadedTeamsPageOpensAndEveryOtherEndIsReported)
{
    // A stored "True" makes the command upload silently; "False" or no value shows the window. The
    // number before the semicolon becomes the page's parameter, so "123;Saved" opens
    // changeFTeam=123.
    const struct {
        const char* connectedOnce;  // nullptr: never stored
        bool userClicks;
        const char* reply;
        bool silent;
        const char* page;  // nullptr: nothing opens
    } cases[] = {
        {nullptr, true, "123;Saved", false, "/fbsite/home.php?changeFTeam=123"},
        {"True", false, "7;Saved", true, "/fbsite/home.php?changeFTeam=7"},
        {"False", true, "Not saved", false, nullptr},
        // The user closes the window without uploading.
        {"False", false, "8;Saved", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // A successful upload writes this setting itself. Without the delete, the value of an
        // earlier case would decide whether the next run is silent.
        settings.DeleteSetting("QuorvantelFB2016", "Settings", "connectedOnce");
        if (c.connectedOnce)
            settings.SaveSetting("QuorvantelFB2016", "Settings", "connectedOnce", c.connectedOnce);
        site.serve(kUploadPage, c.reply);
        league.messages.shown.clear();
        opener.opened.clear();
        silentRuns.clear();
        TeamPageOnline::mnuUpload(uploader(c.userClicks));
        EXPECT_EQ(silentRuns, std::vector<bool>{c.silent});
        if (c.page) {
            EXPECT_EQ(opener.opened, QStringList{site.url() + QLatin1String(c.page)});
            EXPECT_FALSE(league.messages.prompts().contains(kNoUpload));
        } else {
            EXPECT_TRUE(opener.opened.isEmpty());
            // last() needs a list with something in it, so an empty one has to stop the test here.
            // The presenter may have shown its own message before the command's final one.
            ASSERT_FALSE(league.messages.prompts().isEmpty());
            EXPECT_EQ(league.messages.prompts().last(), kNoUpload);
        }
    }
}

// The command checks the roster before it calls the uploader: no run is recorded, no request is
// made and no page opens.
TEST_F(TeamPageOnlineTest, ATeamWithoutPlayersContactsNobody)
{
    league.db().Execute(QStringLiteral("delete from FBRosters"));
    TeamPageOnline::mnuUpload(uploader(true));
    EXPECT_EQ(league.messages.prompts(), QStringList{"You haven't added any players to your team yet"});
    EXPECT_TRUE(silentRuns.empty());
    EXPECT_TRUE(site.requests().empty());
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(TeamPageOnlineTest, EachEditionHasItsOwnTeamPage)
{
    const struct {
        const char* sport;
        const char* page;
    } cases[] = {{"FB", "/fbsite/home.php?changeFTeam=42"}, {"BB", "/bbsite/home.php?changeFTeam=42"}};
    for (const auto& c : cases) {
        // The edition decides the folder of the address, fbsite for FB and bbsite for BB. The
        // scope lasts for one pass of the loop.
        EditionScope edition(c.sport);
        EXPECT_EQ(TeamPageOnline::TeamPageAddress(42), site.url() + QLatin1String(c.page)) << c.sport;
    }
}

}  // namespace
