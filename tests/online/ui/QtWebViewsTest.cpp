/*
 * Opens the updates page and the instructional videos through the command registry and the stored
 * video player, with a real web engine fetching pages from a local fake site. The tests judge a
 * view by the requests the site has recorded and by the state of its window in the workspace.
 * Settings carry the site's address to the views, and the league database carries the date that
 * the updates page sends. Settings store, database, commands and video player are global, so the
 * fixture sets them up for each test and clears them afterwards.
 */
#include "online/QtWebViews.h"

#include "common/AppDefaultsClass.h"
#include "common/MemorySettingsStore.h"
#include "league/EditionFixture.h"
#include "online/QtWebBrowser.h"
#include "online/frmViewUpdates.h"
#include "online/frmYouTube.h"
#include "platform/database/Database.h"
#include "platform/runtime/Error.h"
#include "shell/CommandRegistry.h"
#include "shell/StoredReports.h"
#include "support/FakeSite.h"
#include "support/WidgetApplication.h"

#include <QDeadlineTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The views load their pages from the fake site in a real web view, within the workspace of a
// stand-in main window.
class QtWebViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt's web engine wants its setup made before the application object exists, so this call
        // stays ahead of EnsureWidgetApplication.
        QtWebViews::PrepareEngine();
        EnsureWidgetApplication();
        QtWebBrowser::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    }

    void SetUp() override
    {
        SetSettingsStore(&settings);
        ASSERT_TRUE(site.start());
        // The address is taken from the site after it has started. Both services share one server,
        // and the path of a request tells them apart.
        settings.SaveSetting("Quorvantel", "Program", "SiteAddress", site.url());
        settings.SaveSetting("Quorvantel", "Program", "VideoServiceAddress", site.url());
        site.serve("/fbsite/dbupdates/updates.php", "<html><body>Updates</body></html>");
        site.serve("/embed/first", "<html><body>first</body></html>");
        site.serve("/embed/second", "<html><body>second</body></html>");
        gLeagueDb = db::Database::Create(dir.filePath("league.mdb"));
        // The updates page sends this date without its dashes: 2016-05-25 arrives as
        // updatedate=20160525.
        gLeagueDb->Execute("create table DatabaseVersion (asOfDate datetime);"
                           "insert into DatabaseVersion values ('2016-05-25')");
        // The views open as sub windows of this area, which maximisedInWorkspace relies on. The
        // main window takes ownership of it.
        main.setCentralWidget(new QMdiArea);
        main.show();
        QtWebViews::Register();
    }

    void TearDown() override
    {
        if (frmViewUpdates* updates = frmViewUpdates::Instance())
            updates->close();
        if (frmYouTube* video = frmYouTube::Instance())
            video->close();
        // No event loop runs between tests, so deletions that closing has put off are delivered
        // here, while the settings and the database are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CommandRegistry::Clear();
        StoredReports::SetVideoPlayer({});
        gLeagueDb = nullptr;
        SetSettingsStore(nullptr);
    }

    // The requests of the path that have arrived once the condition holds (or a minute passed).
    std::vector<FakeSite::Request> requestsOf(const QString& path, size_t count)
    {
        // Pumps events in slices of up to 50 ms, because the page loads only while events run. The
        // list is rebuilt on each pass from the site's full record, so a request is not counted
        // twice. The count is the total since the fixture started, not the new arrivals. On a
        // timeout the shorter list is returned, so callers check the size themselves.
        std::vector<FakeSite::Request> found;
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            found.clear();
            for (const FakeSite::Request& request : site.requests())
                if (request.path == path)
                    found.push_back(request);
            if (found.size() >= count)
                break;
        }
        return found;
    }

    static void runCommand(int id)
    {
        CommandControl control;
        control.id = id;
        // A fatal failure here leaves only this helper; the calling test goes on and meets the
        // missing window in its own checks.
        ASSERT_TRUE(CommandRegistry::Run(control));
    }

    static bool maximisedInWorkspace(QWidget* view)
    {
        // Within an MDI area the parent of a view is its QMdiSubWindow. A view without such a
        // frame gives a null cast and counts as not maximised.
        auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget());
        return frame && frame->isMaximized() && frame->mdiArea()->activeSubWindow() == frame;
    }

    // Members are destroyed in reverse order: the main window goes first, with the views still in
    // it, while the site and the settings are alive.
    EditionScope edition{"FB"};
    MemorySettingsStore settings;
    FakeSite site;
    QTemporaryDir dir;
    QMainWindow main;
};

// First in the file: the browser library is not loaded yet when the whole suite runs in one process.
TEST_F(QtWebViewsTest, WithoutTheBrowserLibraryTheCommandFailsAndAPageOpensOnceItIsFound)
{
    QTemporaryDir empty;
    // An empty folder makes the load fail inside the command, and the error has to reach the
    // caller without leaving a view behind.
    QtWebBrowser::SetFolder(empty.path());
    CommandControl control;
    control.id = 250;
    try {
        CommandRegistry::Run(control);
        ADD_FAILURE() << "the page opened without the browser library";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.number(), 429);
        EXPECT_TRUE(error.description().startsWith("The web browser cannot be loaded: "));
    }
    EXPECT_FALSE(frmViewUpdates::Instance());

    // The same command succeeds in the same process once the folder is right, so a failed load
    // must not be remembered.
    QtWebBrowser::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
    runCommand(250);
    EXPECT_TRUE(frmViewUpdates::Instance());
    EXPECT_EQ(requestsOf("/fbsite/dbupdates/updates.php", 1).size(), 1u);
}

TEST_F(QtWebViewsTest, UpdatesPageWithTheAccountInOneWindowAtMost)
{
    const struct {
        const char* user;
        const char* password;
        const char* authorization;
    } accounts[] = {
        {"", "", "Basic Oi4="},
        {"user", "pass", "Basic dXNlcjpwYXNzLg=="},
    };
    frmViewUpdates* first = nullptr;
    size_t loads = 0;
    for (const auto& account : accounts) {
        SCOPED_TRACE(account.user);
        settings.SaveSetting("Quorvantel", "Settings", "username", account.user);
        settings.SaveSetting("Quorvantel", "Settings", "password", account.password);
        runCommand(250);
        // The site keeps the requests of earlier passes, so the second pass waits for two in all
        // and the newest is the last one.
        const std::vector<FakeSite::Request> pages = requestsOf("/fbsite/dbupdates/updates.php", ++loads);
        ASSERT_EQ(pages.size(), loads);
        EXPECT_EQ(pages.back().query, "updatedate=20160525");
        EXPECT_EQ(pages.back().headers.value("authorization"), account.authorization);

        ASSERT_TRUE(frmViewUpdates::Instance());
        if (!first)
            first = frmViewUpdates::Instance();
        // The second command has to reload the window that is already open, not add another.
        EXPECT_EQ(frmViewUpdates::Instance(), first);
        EXPECT_EQ(first->windowTitle(), "View Updates");
        EXPECT_TRUE(maximisedInWorkspace(first));
        // The browser must fill the window but for a margin of one pixel on each side.
        EXPECT_TRUE(first->browser()->geometry().contains(first->rect().adjusted(1, 1, -1, -1)));
    }

    // Closed as the user does, by its frame in the workspace.
    QPointer<frmViewUpdates> closed = first;
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(first->parentWidget())->close());
    // The instance is given up as soon as the window closes, while the object itself lives until
    // the deferred deletion runs; the QPointer turns null only then.
    EXPECT_FALSE(frmViewUpdates::Instance());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closed);
    runCommand(250);
    EXPECT_TRUE(frmViewUpdates::Instance());
    // Two loads came from the accounts above, and the reopened window makes the third.
    EXPECT_EQ(requestsOf("/fbsite/dbupdates/updates.php", 3).size(), 3u);
}

TEST_F(QtWebViewsTest, VideoPlaysUnderItsTitleInTheOneVideoWindow)
{
    {
        // Before a video is chosen the window has a general title. The block destroys this window
        // before the player opens its own.
        frmYouTube fresh;
        EXPECT_EQ(fresh.windowTitle(), "Instructional Video");
    }
    const struct {
        const char* title;
        const char* video;
    } videos[] = {{"Drafting 101", "first"}, {"Keeper Leagues", "second"}};
    frmYouTube* window = nullptr;
    for (const auto& v : videos) {
        SCOPED_TRACE(v.video);
        ASSERT_TRUE(StoredReports::Player());
        StoredReports::Player()(v.title, v.video);
        // Each video has its own path, so one request is expected in either pass, unlike the
        // growing count of the updates page.
        const std::vector<FakeSite::Request> pages = requestsOf(QStringLiteral("/embed/") + v.video, 1);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].query, "autoplay=1");
        // The account belongs to the updates page and must not go out with a video request.
        EXPECT_FALSE(pages[0].headers.contains("authorization"));
        if (!window)
            window = frmYouTube::Instance();
        EXPECT_EQ(frmYouTube::Instance(), window);
        EXPECT_EQ(window->windowTitle(), v.title);
        EXPECT_TRUE(maximisedInWorkspace(window));
        // Another window in front: the next video brings the video window back.
        runCommand(250);
        // Proves that the updates view really took the front; otherwise the maximised check of the
        // next pass would hold without the player doing anything.
        ASSERT_FALSE(maximisedInWorkspace(window));
    }
}

}  // namespace
