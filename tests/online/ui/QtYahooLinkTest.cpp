#include "online/QtYahooLink.h"

#include "common/MemorySettingsStore.h"
#include "draft/DemoDraftLeague.h"
#include "support/RecordingProcessStarter.h"
#include "support/WidgetApplication.h"

#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs events until the timer has fired and its tick has run (its own handler comes first), at
// most a minute.
bool waitForTick(const QTimer& timer)
{
    QEventLoop loop;
    bool ticked = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        ticked = true;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return ticked;
}

// The timer of the link: due a second after the start, then every ten seconds while the
// companion runs; it stops when the companion has ended or the link is undone.
TEST(QtYahooLinkTest, ThePollRunsFromTheStartUntilTheCompanionEndsOrTheLinkIsUndone)
{
    EnsureWidgetApplication();
    DemoDraftLeague league;
    ASSERT_TRUE(league.present());
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/commfdb.mdb"), league.folder() + "/commfdb.mdb"));
    QFile::setPermissions(league.folder() + "/commfdb.mdb", QFile::ReadOwner | QFile::WriteOwner);
    AppDefaults().SetDataPath(league.folder(), league.folder());
    struct InstalledSettings : MemorySettingsStore {
        InstalledSettings() { SetSettingsStore(this); }
        ~InstalledSettings() override { SetSettingsStore(nullptr); }
    } settings;
    QTemporaryDir program, java;
    QFile(program.filePath("MorvessaFB.jar")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir(java.path()).mkpath("jdk/bin"));
    QFile(java.filePath("jdk/bin/java")).open(QIODevice::WriteOnly);
    settings.SaveSetting("Quorvantel", "Program", "JavaFolder", java.path());
    settings.SaveSetting("Quorvantel", "Setup", "JavaIsWorking", "True");
    const QString lockFile = league.folder() + "/commlock.txt";
    RecordingProcessStarter starter;
    QtYahooLink link(starter, program.path());
    const QTimer& timer = link.commTimer();

    link.mnuYahooConnect_Click();
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1000);
    QFile(lockFile).open(QIODevice::WriteOnly);
    ASSERT_TRUE(waitForTick(timer));
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 10000);

    link.mnuYahooDisConnect_Click();  // refused while the companion runs
    EXPECT_TRUE(timer.isActive());
    QFile::remove(lockFile);
    link.mnuYahooDisConnect_Click();
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(league.messages.prompts().last(), "Unlinked from Yahoo");

    link.mnuYahooConnect_Click();
    ASSERT_TRUE(waitForTick(timer));
    EXPECT_FALSE(timer.isActive());  // no companion came up
}

}  // namespace
