/*
 * Exercises the upload presenter itself: the request it sends, the way it takes the site's reply
 * apart, and the state it leaves after a refusal, a failure or a cancel. SetUp starts the fake
 * site, stores its address, fills in the account and puts the presenter in upload mode. Each test
 * then prepares a reply or a fault, clicks upload and reads the message, the success flag, the
 * team number and the stored connectedOnce setting.
 */
#include "online/TeamUpload.h"

#include "common/MemorySettingsStore.h"
#include "common/Shared.h"
#include "league/LeagueFixture.h"
#include "league/LeagueInfo.h"
#include "online/HttpFilePresenter.h"
#include "platform/net/HttpFileTransfer.h"
#include "RecordingWindow.h"
#include "support/CoreApplication.h"
#include "support/FakeSite.h"
#include "support/RecordingProcessStarter.h"
#include "support/TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kUploadPage = QStringLiteral("/fbsite/uploadteam.php");

class TeamUploadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        SetSettingsStore(&settings);
        league.positions({{"QB", 1, "QB", 0}});
        league.teams({200, 200}, 2);
        // The later pick is inserted first, so the expected "101;205" shows that the players are
        // not simply sent in the order of their insertion.
        league.db().Execute(QStringLiteral("insert into FBRosters values (205, 2, 3, 1, 'QB', 2);"
                                           "insert into FBRosters values (101, 2, 1, 1, 'QB', 1)"));
        League().reload();
        // The apostrophe, the blanks and the ampersand all have to be encoded in the query.
        AppDefaults().setLeagueName(QStringLiteral("O'Neil & Sons"));
        ASSERT_TRUE(site.start());
        settings.SaveSetting("Quorvantel", "Program", "SiteAddress", site.url());
        // The blanks at the edges tell two uses of the account apart: the query keeps the name's
        // blank as %20, while the credentials are trimmed to "a&b:pass".
        presenter.boxes().userName = "a&b ";
        presenter.boxes().password = " pass";
        presenter.StartUploadMode();
    }

    void TearDown() override { SetSettingsStore(nullptr); }

    // Reads "True" after an accepted upload, "False" after a reply that was no success, and stays
    // empty as long as no reply has been handled.
    QString connectedOnce() { return settings.GetSetting("QuorvantelFB2016", "Settings", "connectedOnce"); }

    LeagueFixture league{"FB"};
    MemorySettingsStore settings;
    FakeSite site;
    RecordingProcessStarter starter;
    RecordingWindow window;
    HttpFileTransfer transfer;
    HttpFilePresenter presenter{transfer, starter, window, gDataFolder, gDataFolder};
};

TEST_F(TeamUploadTest, RepliesOfTheSite)
{
    // The order of the cases matters, because a failed upload keeps the team number of the last
    // success: 123 stays after "Not saved", and 77 after the last three. In "12;Team: saved" the
    // cut at the colon takes the number away as well, which leaves " saved" and no success. 70000
    // does not fit the 16-bit team number, so that reply is shown whole like any other text.
    const struct {
        const char* reply;
        const char* message;
        int icon;
        bool success;
        int16_t teamNumber;
    } cases[] = {
        {"123;Saved", "Saved", Shared::vbInformation, true, 123},
        {"Not saved", "Not saved", Shared::vbExclamation, false, 123},
        // The cut at the comma comes first, then the one at the first colon.
        {"77;Saved, see you", "Saved", Shared::vbInformation, true, 77},
        {"12;Team: saved", " saved", Shared::vbExclamation, false, 77},
        {"team;saved", "team;saved", Shared::vbExclamation, false, 77},
        {"70000;saved", "70000;saved", Shared::vbExclamation, false, 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        league.messages.shown.clear();
        site.serve(kUploadPage, c.reply);
        presenter.cmdUploadMyTeam_Click();
        // The checks below index the first message, so there must be exactly one.
        ASSERT_EQ(league.messages.shown.size(), 1u);
        EXPECT_EQ(league.messages.shown[0].prompt, c.message);
        EXPECT_EQ(league.messages.shown[0].icon, c.icon);
        EXPECT_EQ(presenter.Success(), c.success);
        EXPECT_EQ(presenter.WebTeamNo(), c.teamNumber);
        EXPECT_EQ(connectedOnce(), c.success ? "True" : "False");
        EXPECT_TRUE(presenter.uploadEnabled());
        EXPECT_TRUE(QFile::exists(gDataFolder + "/uplresults.txt"));
    }
    // The values are encoded, the account goes trimmed as the request's credentials.
    const FakeSite::Request& request = site.requests().back();
    EXPECT_EQ(request.path, kUploadPage);
    EXPECT_EQ(request.query, "user=a%26b%20&team=O%27Neil%20%26%20Sons&players=101;205");
    EXPECT_EQ(request.headers.value("authorization"), "Basic " + QByteArray("a&b:pass").toBase64());
}

TEST_F(TeamUploadTest, NothingIsSentWithoutAccountOrPlayers)
{
    presenter.boxes().password.clear();
    presenter.cmdUploadMyTeam_Click();
    EXPECT_EQ(league.messages.prompts(), QStringList{"Please enter a valid userid and password"});

    league.messages.shown.clear();
    // With the password back in place, the missing players are the only reason left to refuse.
    presenter.boxes().password = "pass";
    league.db().Execute(QStringLiteral("delete from FBRosters"));
    presenter.cmdUploadMyTeam_Click();
    EXPECT_EQ(league.messages.prompts(), QStringList{"You haven't added any players to your team yet"});
    EXPECT_TRUE(site.requests().empty());
    EXPECT_TRUE(presenter.uploadEnabled());
    EXPECT_FALSE(presenter.Success());
    // Neither "True" nor "False" was stored, since no reply came.
    EXPECT_EQ(connectedOnce(), "");
}

TEST_F(TeamUploadTest, AFailedRequestIsReportedAndChangesNoResult)
{
    // A request that fails is not the same as a site that says no: the setting stays empty here,
    // where a refusing reply would have stored "False".
    site.setFault(kUploadPage, FakeSite::Fault::Status, 503);
    presenter.cmdUploadMyTeam_Click();
    ASSERT_EQ(league.messages.shown.size(), 1u);
    EXPECT_TRUE(league.messages.shown[0].prompt.startsWith("There was an error connecting to quorvantel: "));
    EXPECT_TRUE(league.messages.shown[0].prompt.endsWith("allow for internet access."));
    // The error text carries no query.
    EXPECT_FALSE(league.messages.shown[0].prompt.contains("players="));
    EXPECT_FALSE(presenter.Success());
    EXPECT_EQ(connectedOnce(), "");
    EXPECT_TRUE(presenter.uploadEnabled());
}

// Cancel confirmed while the reply arrives: the upload can be tried again at once, as can the check.
TEST_F(TeamUploadTest, ACancelledUploadEnablesItsButtonAgain)
{
    site.serve(kUploadPage, "123;Saved, and a reply long enough to come in pieces");
    site.setFault(kUploadPage, FakeSite::Fault::Stall);
    bool cancelled = false;
    // The callback runs while cmdUploadMyTeam_Click is still busy with the transfer, so the cancel
    // lands in the middle of the upload. Each report is passed on to the presenter first, to keep
    // its own state current.
    transfer.OnProgress = [&](const QString&, int64_t size, int64_t bytes, int percent) {
        presenter.OnProgress(size, bytes, percent);
        // Later progress reports must not click Cancel a second time, and a click before the
        // presenter counts as downloading would not test the running upload.
        if (cancelled || !presenter.downloading())
            return;
        cancelled = true;
        // The answer is queued before the click because the question is asked inside it.
        league.messages.answer(Shared::vbYes);
        presenter.cmdCancel_Click();
        EXPECT_TRUE(presenter.uploadEnabled());
        EXPECT_TRUE(presenter.checkEnabled());
        EXPECT_FALSE(presenter.cancelEnabled());
    };
    presenter.cmdUploadMyTeam_Click();
    // Without this the test could pass although no progress report ever came and the checks in the
    // callback never ran.
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(league.messages.prompts().first(), "Are you sure you want to cancel downloading?");
    EXPECT_FALSE(presenter.Success());
}

}  // namespace

