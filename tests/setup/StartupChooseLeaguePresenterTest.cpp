/*
 * Checks how the start-up chooser lists the leagues of a folder, opens one and deletes one. The
 * fixture fills a temporary folder with empty files, points the program-wide league folder and
 * data path at it, and resets the end handler, league name and folder afterwards. Each test calls
 * LoadDir before Click, Select or Delete, since those work on the list it builds. Results are read
 * from the presenter, AppDefaults, the recorded messages and the files left on disk.
 */
#include "setup/StartupChooseLeaguePresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramEnd.h"
#include "common/ProgramGlobals.h"
#include "setup/LeagueList.h"
#include "support/ScriptedMessageService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class StartupChooseLeaguePresenterTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Edition::Set("FB", 2016);
        gLeaguesFolder = folder.path();
        AppDefaults().SetDataPath(folder.path(), folder.path());
        AppDefaults().setLeagueName("Quorvantel");
        ProgramEnd::SetHandler([this] { ++endCalls; });
        // Five files make three leagues: customfdb.mdb is the default one, Spring-f.mdb gives
        // Spring and A-B-f.mdb gives A-B, so a hyphen inside a name has to survive. The other two
        // files add no entry.
        for (const char* file : {"customfdb.mdb", "Spring-f.mdb", "A-B-f.mdb", "Spring-FBdr.fg", "notes.txt"})
            touch(file);
    }
    void TearDown() override
    {
        // The handler captures this fixture, which is destroyed after the test, so it must not
        // stay installed.
        ProgramEnd::SetHandler({});
        AppDefaults().setLeagueName("Quorvantel");
        gLeaguesFolder.clear();
    }
    void touch(const char* name)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Gives -1 for a league that is not listed, which Click takes as nothing selected.
    int indexOf(const QString& league) const { return int(chooser.leagues().indexOf(league)); }

    QTemporaryDir folder;
    ScriptedMessageService messages;
    StartupChooseLeaguePresenter chooser;
    int endCalls = 0;
};

TEST_F(StartupChooseLeaguePresenterTest, TheDefaultLeagueComesFirstAndIsSelected)
{
    chooser.LoadDir();
    ASSERT_EQ(chooser.leagues().size(), 3);
    EXPECT_EQ(chooser.leagues()[0], "Quorvantel");
    EXPECT_TRUE(chooser.leagues().contains("Spring"));
    EXPECT_TRUE(chooser.leagues().contains("A-B"));
    EXPECT_EQ(chooser.selected(), 0);
    EXPECT_FALSE(chooser.deleteEnabled());
    chooser.Click(indexOf("A-B"));
    EXPECT_TRUE(chooser.deleteEnabled());
    chooser.Click(0);
    EXPECT_FALSE(chooser.deleteEnabled());
}

TEST_F(StartupChooseLeaguePresenterTest, SelectingALeagueLeavesItForStartUp)
{
    chooser.LoadDir();
    EXPECT_EQ(chooser.Select(), StartupChooseLeaguePresenter::Outcome::Chosen);
    EXPECT_EQ(AppDefaults().CustomDbName(), folder.filePath("customfdb.mdb"));
    chooser.Click(indexOf("Spring"));
    EXPECT_EQ(chooser.Select(), StartupChooseLeaguePresenter::Outcome::Chosen);
    EXPECT_EQ(AppDefaults().CustomDbName(), folder.filePath("Spring-f.mdb"));
    EXPECT_EQ(AppDefaults().leagueName(), "Spring");
    chooser.Click(-1);
    EXPECT_EQ(chooser.Select(), StartupChooseLeaguePresenter::Outcome::Stay);
}

TEST_F(StartupChooseLeaguePresenterTest, ALeagueWhoseFileVanishedEndsTheProgram)
{
    chooser.LoadDir();
    chooser.Click(indexOf("A-B"));
    // The file goes after LoadDir has listed it, so Select meets an entry with no database behind
    // it.
    ASSERT_TRUE(QFile::remove(folder.filePath("A-B-f.mdb")));
    EXPECT_EQ(chooser.Select(), StartupChooseLeaguePresenter::Outcome::End);
    EXPECT_EQ(messages.prompts(), QStringList({"There is no league called " + folder.filePath("A-B-f.mdb") + ", sorry"}));
    EXPECT_TRUE(messages.shown[0].system);
    EXPECT_EQ(AppDefaults().leagueName(), "Quorvantel");
    // An end after an error, unlike the close box's.
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(ProgramEnd::ExitStatus(), 1);
}

TEST_F(StartupChooseLeaguePresenterTest, DeletingALeagueAsksFirstAndListsAgain)
{
    chooser.LoadDir();
    chooser.Click(indexOf("Spring"));
    // Answer 7 keeps the file and answer 6 deletes it; each is set before Delete, which asks
    // during the call.
    messages.answer(7);
    chooser.Delete();
    EXPECT_TRUE(QFile::exists(folder.filePath("Spring-f.mdb")));
    EXPECT_EQ(messages.prompts(), QStringList({"Are you sure you want to delete Spring?"}));
    messages.answer(6);
    chooser.Delete();
    EXPECT_FALSE(QFile::exists(folder.filePath("Spring-f.mdb")));
    EXPECT_FALSE(QFile::exists(folder.filePath("Spring-FBdr.fg")));
    EXPECT_EQ(chooser.leagues(), QStringList({"Quorvantel", "A-B"}));
    EXPECT_FALSE(chooser.deleteEnabled());
}

}  // namespace

namespace {

// The chooser comes up on the league chosen last at start-up or by a switch; a league since
// deleted leaves the default league selected.
TEST_F(StartupChooseLeaguePresenterTest, TheLeagueUsedLastComesSelected)
{
    chooser.LoadDir();
    chooser.Click(indexOf("Spring"));
    ASSERT_EQ(chooser.Select(), StartupChooseLeaguePresenter::Outcome::Chosen);
    // A second presenter shares no members with the first, so the choice has to reach it through
    // what Select stored.
    StartupChooseLeaguePresenter next;
    next.LoadDir();
    EXPECT_EQ(next.leagues().at(next.selected()), "Spring");
    // The selection LoadDir makes itself leaves Delete off, whereas a Click on a league other than
    // the default turns it on.
    EXPECT_FALSE(next.deleteEnabled());
    LeagueList::RememberLeague("Gone");
    next.LoadDir();
    EXPECT_EQ(next.selected(), 0);
}

}  // namespace
