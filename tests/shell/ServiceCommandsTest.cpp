#include "FakeMainFormView.h"
#include "SilentCountdown.h"
#include "StartupFixture.h"

#include "common/GenericDb.h"
#include "draft/RosterBoardWindow.h"
#include "shell/AboutPresenter.h"
#include "shell/CommandRegistry.h"
#include "shell/MdiChild.h"
#include "shell/TipOfTheDay.h"
#include "support/XlsxParts.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class ExcelChild : public MdiChild {
public:
    explicit ExcelChild(QString caption, bool exports) : caption_(std::move(caption)), exports_(exports) {}
    QString Caption() const override { return caption_; }
    bool DisplayInExcel() override
    {
        ++exports;
        return exports_;
    }
    int exports = 0;

private:
    QString caption_;
    bool exports_;
};

// The service commands of the main window's logic over a fake view, on the started demo league.
class ServiceCommandsTest : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        ASSERT_TRUE(start());
        createPresenter();
    }
    void TearDown() override
    {
        presenter.reset();
        StoredReports::SetVideoPlayer({});
        RosterBoard::Unload();
        StartupFixture::TearDown();
    }
    void createPresenter()
    {
        presenter.reset();
        presenter = std::make_unique<MainFormPresenter>(
            view, timer, sounds, nullptr, ShellProgram{services.programFolder, services.programFile, &processes});
        view.presenter = presenter.get();
        presenter->Load();
        messages.shown.clear();
    }
    void run(int id) { presenter->OnCommandExecute(id); }

    FakeView view;
    NoTimer timer;
    NoSounds sounds;
    RecordingDocumentOpener documents;
    std::unique_ptr<MainFormPresenter> presenter;
};

TEST_F(ServiceCommandsTest, TextExportsAskForTheFileAndWriteNothingOnCancel)
{
    QTemporaryDir folder;
    run(143);
    EXPECT_EQ(view.saveDialogs, QStringList{"Tab Separated Text (*.txt)|batters.txt"});
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    view.saveAnswer = folder.filePath("mine");
    run(144);
    EXPECT_EQ(view.saveDialogs.last(), "Tab Separated Text (*.txt)|pitchers.txt");
    EXPECT_TRUE(QFile::exists(folder.filePath("mine.txt")));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ServiceCommandsTest, SpreadsheetExportsGoToTheActiveWindowOrSayTheyCannot)
{
    const QString cannot = "This screen can't be exported to Excel";
    run(145);
    EXPECT_EQ(messages.prompts(), QStringList{cannot});
    EXPECT_EQ(messages.shown.back().icon, 64);

    ExcelChild rosters("Rosters", false);
    view.child = &rosters;
    run(145);
    EXPECT_EQ(messages.prompts().count(cannot), 2);
    run(204);
    EXPECT_EQ(rosters.exports, 1);

    ExcelChild cheatsheet("Cheatsheet", true);
    view.child = &cheatsheet;
    run(204);
    run(145);
    EXPECT_EQ(cheatsheet.exports, 2);
    EXPECT_EQ(messages.shown.size(), 2u);
    view.child = nullptr;
}

TEST_F(ServiceCommandsTest, HelpFaqAboutAndTipsOpenTheirPagesAndDialogs)
{
    run(164);
    run(165);
    EXPECT_EQ(documents.opened, QStringList({"file://" + services.programFolder + "/programguide.htm",
                                             "https://www.quorvantel.example/help/fbfaq.htm"}));
    run(167);
    run(228);
    EXPECT_EQ(view.aboutShown, 1);
    EXPECT_EQ(view.tipsShown, 1);

    TipOfTheDay tips(services.programFolder);
    ASSERT_GT(tips.count(), 1);
    const QString first = tips.Current();
    for (int i = 0; i < tips.count(); ++i)
        tips.Next();
    EXPECT_EQ(tips.Current(), first);
    EXPECT_EQ(TipOfTheDay(home.path()).Current(), "There are no tips.");
}

TEST_F(ServiceCommandsTest, AboutReadsTheDatabaseDateVersionAndProgramVersionAndCentres)
{
    GenericDb::ExecuteSql(gLeagueDb, "delete from DatabaseVersion");
    gDbVersion = 0;
    const AboutTexts texts = AboutPresenter::Load();
    EXPECT_EQ(texts.database, "Database last updated on: Not set");
    EXPECT_EQ(texts.dbVersion, "Database Version: 0");
    EXPECT_EQ(texts.version, "Version 1.8.23");
    EXPECT_TRUE(texts.who.startsWith("TolvernFootball.com: Quorvantel "));
    EXPECT_EQ(AboutPresenter::CentredLeft(100, 1200, 728), 336);
    EXPECT_EQ(AboutPresenter::CentredLeft(0, 500, 728), -114);
}

TEST_F(ServiceCommandsTest, ImportWithoutLastSeasonSaysSoAndDoesNotRestart)
{
    run(236);
    EXPECT_EQ(messages.prompts(), QStringList{"Could not find last years data area"});
    EXPECT_TRUE(processes.starts.empty());
    EXPECT_FALSE(view.timerRunning);
}

TEST_F(ServiceCommandsTest, StoredItemsAreCommandsAndVideosPlayOnceAPlayerIsThere)
{
    EXPECT_EQ(view.reportItems.size(), 2u);
    EXPECT_EQ(presenter->Control(210).caption, "Sleepers and Busts from 08/10/2016");
    EXPECT_TRUE(CommandRegistry::IsRegistered(209));
    EXPECT_FALSE(CommandRegistry::IsRegistered(252));
    presenter->RefreshCommandStates();
    EXPECT_FALSE(presenter->Control(252).enabled);

    QStringList played;
    StoredReports::SetVideoPlayer([&](const QString& title, const QString& video) { played << title + u'|' + video; });
    createPresenter();
    run(253);
    EXPECT_EQ(played, QStringList{"Setting up your league|qv-league-setup"});
    presenter.reset();
    EXPECT_FALSE(CommandRegistry::IsRegistered(209));
}

TEST_F(ServiceCommandsTest, WhileTheYahooLinkRunsImportAndBackupOnlySayWhy)
{
    writeDataFile("commlock.txt", "");
    run(236);
    run(243);
    EXPECT_EQ(messages.prompts(), QStringList({"Please exit the Yahoo Link before running Import",
                                               "Please exit the Yahoo Link before running Backup"}));
    EXPECT_EQ(messages.shown.back().icon, 32);
    EXPECT_TRUE(view.folderTitles.isEmpty());
    QFile::remove(dataFile("commlock.txt"));
}

TEST_F(ServiceCommandsTest, AnImportThatRanRestartsTheProgramFromTheDelayedEnd)
{
    const QString lastSeason = home.filePath("Quorvantel/TolvernFootball 2015");
    ASSERT_TRUE(QDir().mkpath(lastSeason));
    ASSERT_TRUE(QFile::copy(dataFile("customfdb.mdb"), lastSeason + "/customfdb.mdb"));
    run(236);
    ASSERT_EQ(processes.starts.size(), 1u);
    EXPECT_EQ(processes.starts.front().program, services.programFile);
    EXPECT_TRUE(view.timerRunning);
}

}  // namespace
