/*
 * Checks the deletion of one season's data folder: the question asked first, what is removed, and
 * the cases in which nothing may be touched. Each test starts from a temporary documents folder
 * with seven files in the season folder. The answer to the question has to be queued before
 * cmdDelete_Click, because the click asks and acts in one call. The outcome is read from the last
 * message and from what is left on disk.
 */
#include "tools/maintenance/PurgatelPresenter.h"
#include "common/Shared.h"

#include "common/Edition.h"
#include "support/ScriptedMessageService.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <functional>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class PurgatelPresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The edition is global and one test switches it to baseball, so it is set again for each
        // test. FB and 2016 lead to the folder name TolvernFootball 2016 below.
        Edition::Set(QStringLiteral("FB"), 2016);
        documents = root.filePath(QStringLiteral("docs"));
        dataFolder = documents + QStringLiteral("/Quorvantel/TolvernFootball 2016");
        // Seven files, the number that the tests which delete nothing count afterwards. The file
        // lic.dat also serves as the lock file in the running program test.
        for (const char* name : {"fdb.mdb", "Quorvantel-f.mdb", "Quorvantel-FBdr.fg", "swver.txt", "err.txt", "lic.dat", "runyahoo.bat"})
            WriteTestFile(dataFolder + u'/' + QLatin1String(name), "x");
    }

    // Without a message this gives an empty string, so a check on the text fails instead of
    // reading from an empty list.
    QString lastPrompt() const { return messages.shown.empty() ? QString() : messages.shown.back().prompt; }

    QTemporaryDir root;
    QString documents;
    QString dataFolder;
    ScriptedMessageService messages;
};

TEST_F(PurgatelPresenterTest, FrameNamesSportAndSeason)
{
    EXPECT_EQ(PurgatelPresenter(documents).FrameCaption(), "Football 2016");
    Edition::Set(QStringLiteral("BB"), 2016);
    EXPECT_EQ(PurgatelPresenter(documents).FrameCaption(), "Baseball 2016");
}

TEST_F(PurgatelPresenterTest, NoDeletesNothingAndKeepsTheWindow)
{
    messages.answer(Shared::vbNo);
    // False keeps the window open. Only the question has been shown at this point, hence exactly
    // one message.
    EXPECT_FALSE(PurgatelPresenter(documents).cmdDelete_Click());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, "Are you sure?");
    EXPECT_EQ(messages.shown[0].title, "Purgatel");
    EXPECT_EQ(QDir(dataFolder).entryList(QDir::Files).size(), 7);
}

TEST_F(PurgatelPresenterTest, FolderOfListedKindsIsEmptiedAndRemoved)
{
    messages.answer(Shared::vbYes);
    EXPECT_TRUE(PurgatelPresenter(documents).cmdDelete_Click());
    EXPECT_EQ(lastPrompt(), "All leagues were successfully deleted");
    EXPECT_EQ(messages.shown.back().title, "Purgatel");
    EXPECT_FALSE(QFileInfo::exists(dataFolder));
    // Only the season folder is removed; the product folder above it stays, even when nothing is
    // left in it.
    EXPECT_TRUE(QFileInfo(documents + "/Quorvantel").isDir());
}

TEST_F(PurgatelPresenterTest, FileOfAnotherKindIsListedAndStays)
{
    WriteTestFile(dataFolder + "/notes.doc", "mine");
    messages.answer(Shared::vbYes);
    // The click still returns true when a file was left behind; the user learns of it from the
    // message, which gives the count first and the full paths at the end.
    EXPECT_TRUE(PurgatelPresenter(documents).cmdDelete_Click());
    EXPECT_TRUE(lastPrompt().startsWith("1 files were not deleted due to permissions")) << lastPrompt().toStdString();
    EXPECT_TRUE(lastPrompt().endsWith("Here are the files:\r\n\r\n" + dataFolder + "/notes.doc")) << lastPrompt().toStdString();
    EXPECT_EQ(QDir(dataFolder).entryList(QDir::Files), QStringList{"notes.doc"});
}

TEST_F(PurgatelPresenterTest, MissingFolderIsAnError)
{
    QDir(dataFolder).removeRecursively();
    messages.answer(Shared::vbYes);
    // A failed deletion also returns true, so the return value alone does not tell success from
    // failure.
    EXPECT_TRUE(PurgatelPresenter(documents).cmdDelete_Click());
    EXPECT_TRUE(lastPrompt().startsWith("There was an error deleting you previous leagues: ")) << lastPrompt().toStdString();
}

TEST_F(PurgatelPresenterTest, FolderOutsideTheDocumentsDeletesNothing)
{
    struct Case {
        const char* name;
        std::function<QString()> prepare;  // gives the documents folder to use
    };
    const QString elsewhere = root.filePath("elsewhere");
    const Case cases[] = {
        {"data folder is a link",
         [&] {
             QDir().rename(dataFolder, elsewhere);
             QFile::link(elsewhere, dataFolder);
             return documents;
         }},
        {"product folder is a link",
         [&] {
             // Here the link is one level higher: the season folder is a real folder, but the path
             // to it leads out of the documents folder.
             QDir().rename(documents + "/Quorvantel", elsewhere);
             QFile::link(elsewhere, documents + "/Quorvantel");
             return documents;
         }},
        {"empty documents path", [&] { return QString(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, so the loop calls it again to rebuild the files
        // that the previous case moved and removed.
        SetUp();
        const QString documentsUsed = c.prepare();
        // Counted after the preparation: seven files for the first link, one folder for the
        // second, and zero for the empty path, where elsewhere does not exist.
        const int before = int(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
        messages.answer(Shared::vbYes);
        PurgatelPresenter(documentsUsed).cmdDelete_Click();
        EXPECT_TRUE(lastPrompt().startsWith("The data folder ")) << lastPrompt().toStdString();
        EXPECT_TRUE(lastPrompt().endsWith(" cannot be used; nothing was deleted."));
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), before);
        // The links are removed by themselves first. Where the path is a real folder this call
        // fails without effect, and the recursive removal below clears it. The folder elsewhere
        // must go as well, or the next rename would find its target taken.
        QFile::remove(dataFolder);
        QFile::remove(documents + "/Quorvantel");
        QDir(elsewhere).removeRecursively();
        QDir(documents).removeRecursively();
    }
}

TEST_F(PurgatelPresenterTest, RunningMainProgramDeletesNothing)
{
    // A lock taken with flock belongs to the open file description, so the presenter's own open of
    // lic.dat conflicts with this one although both are in the same process. The descriptor stays
    // open until after the click, as closing it releases the lock.
    const int lock = ::open((dataFolder + "/lic.dat").toLocal8Bit().constData(), O_RDONLY);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_SH), 0);
    messages.answer(Shared::vbYes);
    EXPECT_FALSE(PurgatelPresenter(documents).cmdDelete_Click());
    ::close(lock);
    EXPECT_EQ(lastPrompt(), "Please be sure to exit the quorvantel software prior to deleting.");
    EXPECT_EQ(QDir(dataFolder).entryList(QDir::Files).size(), 7);
}

}  // namespace
