/*
 * Checks the file operations of FileSystemWrapper on real files in the fixture's temporary folder.
 * The ways to report failure differ: copy and move answer with a value, while writing a text file
 * throws rt::Error. The delete methods also record each path they remove, and CheckDeletedFiles
 * later looks for recorded paths that exist on disk; that record lives in the object until
 * ResetDeletedFileCount.
 */
#include "common/FileSystemWrapper.h"

#include "CommonFixture.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFileInfo>

namespace {

class FileSystemWrapperTest : public CommonFixture {
protected:
    void touch(const QString& name) { writeFile(name, "x"); }
    bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }

    FileSystemWrapper files;
};

TEST_F(FileSystemWrapperTest, FileExistsForEveryRegularFileOnly)
{
    touch(".hidden");
    touch("plain.mdb");
    QDir(dir.path()).mkdir("folder");
    EXPECT_TRUE(files.FileExists(path(".hidden")));
    EXPECT_TRUE(files.FileExists(path("plain.mdb")));
    EXPECT_FALSE(files.FileExists(path("folder")));
    EXPECT_FALSE(files.FileExists(path("none")));
}

TEST_F(FileSystemWrapperTest, GetFileNameIsThePartAfterTheLastSeparator)
{
    // Both kinds of slash separate, whatever the platform, and a name without one is returned
    // whole.
    EXPECT_EQ(FileSystemWrapper::GetFileName("/home/u/data/fdb.mdb"), "fdb.mdb");
    EXPECT_EQ(FileSystemWrapper::GetFileName("C:\\data\\fdb.mdb"), "fdb.mdb");
    EXPECT_EQ(FileSystemWrapper::GetFileName("fdb.mdb"), "fdb.mdb");
}

TEST_F(FileSystemWrapperTest, CopyOverwritesWholeOrNotAtAll)
{
    writeFile("new.mdb", "new contents");
    writeFile("fdb.mdb", "old");
    // Nonzero means success and 0 means failure, the reverse of a usual error code.
    EXPECT_NE(files.CopyFile(path("new.mdb"), path("fdb.mdb")), 0);
    QFile copy(path("fdb.mdb"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "new contents");
    // The source is missing, so the copy fails, and the target from the first copy must still be
    // there.
    EXPECT_EQ(files.CopyFile(path("none.mdb"), path("fdb.mdb")), 0);
    EXPECT_TRUE(exists("fdb.mdb"));
    // The two are new.mdb and fdb.mdb; a forgotten temporary file would make it three.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary left behind
}

TEST_F(FileSystemWrapperTest, RosterAndLeagueDeletesFollowTheEditionAndRecordEachPath)
{
    for (const char* name : {"Quorvantel-FBdr.fg", "Bowl-FBdr.fg", "Bowl-BBdr.fg", "Bowl-f.mdb", "Cup-f.mdb"})
        touch(name);
    // The two FBdr.fg files go and the BBdr.fg file stays, since it belongs to the other edition.
    files.DeleteRosterFiles(dir.path());
    EXPECT_FALSE(exists("Quorvantel-FBdr.fg"));
    EXPECT_FALSE(exists("Bowl-FBdr.fg"));
    EXPECT_TRUE(exists("Bowl-BBdr.fg"));

    files.DeleteLeagueFiles(dir.path());
    EXPECT_FALSE(exists("Bowl-f.mdb"));
    // A file that is there again after its deletion counts as a survivor.
    touch("Cup-f.mdb");
    // Starts at -1 so that the test can tell a count that was written from one left untouched.
    int16_t count = -1;
    // Four paths have been recorded by now, and only Cup-f.mdb exists again, so it is the one
    // returned and the count is 1.
    EXPECT_EQ(files.CheckDeletedFiles(count), path("Cup-f.mdb"));
    EXPECT_EQ(count, 1);
    // Cup-f.mdb is still on disk. The next check finds nothing only because the record of deleted
    // paths is now empty.
    files.ResetDeletedFileCount();
    EXPECT_EQ(files.CheckDeletedFiles(count), "");
    EXPECT_EQ(count, 0);
}

TEST_F(FileSystemWrapperTest, DeletingHundredsOfFilesRecordsThemAll)
{
    for (int i = 0; i < 600; ++i)
        touch(QString("L%1-f.mdb").arg(i));
    files.DeleteLeagueFiles(dir.path());
    EXPECT_TRUE(QDir(dir.path()).entryList({"*-f.mdb"}, QDir::Files).isEmpty());
    // Every path was recorded: a survivor among them would be reported.
    writeFile("L599-f.mdb", "back");
    int16_t count = 0;
    EXPECT_EQ(files.CheckDeletedFiles(count), path("L599-f.mdb"));
}

TEST_F(FileSystemWrapperTest, DeleteQuorvanteFilesKeepsDatabasesUnlessAsked)
{
    QString folder = path("data");
    QDir().mkpath(folder);
    for (const char* name : {"fdb.mdb", "shareddb.mdb", "Bowl-f.mdb", "Bowl-FBdr.fg", "err.txt", "lic.dat", "x.bat"})
        writeFile(QString("data/") + name, "x");
    // The call throws, but it has deleted five of the seven files by then. Only the two program
    // databases are kept; Bowl-f.mdb goes although it is an .mdb file too. With true, the
    // databases and the folder itself go as well and nothing is thrown.
    EXPECT_THROW(files.DeleteQuorvanteFiles(folder, false), rt::Error);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"fdb.mdb", "shareddb.mdb"}));
    files.DeleteQuorvanteFiles(folder, true);
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(FileSystemWrapperTest, FolderExistsMeansWritable)
{
    EXPECT_FALSE(files.FolderExists(path("missing")));
    // Asking about a missing folder must not create it.
    EXPECT_FALSE(exists("missing"));
    EXPECT_TRUE(files.FolderExists(dir.path()));
    // The check for writing leaves no test.txt behind in the folder.
    EXPECT_FALSE(exists("test.txt"));
}

TEST_F(FileSystemWrapperTest, CreateFileWithStringWritesTheLineAndFailsLoudly)
{
    files.CreateFileWithString(path("swver.txt"), "1.8.23");
    QFile file(path("swver.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line ends in CR LF on every platform.
    EXPECT_EQ(file.readAll(), "1.8.23\r\n");
    EXPECT_THROW(files.CreateFileWithString(path("missing/x.txt"), "x"), rt::Error);
}

TEST_F(FileSystemWrapperTest, MoveAndReadWrite)
{
    touch("a.exe");
    // Write permission is taken away first, so that the next call has something to restore.
    QFile::setPermissions(path("a.exe"), QFileDevice::ReadOwner);
    files.SetFileReadWrite(path("a.exe"));
    EXPECT_TRUE(QFileInfo(path("a.exe")).isWritable());
    EXPECT_TRUE(files.MoveFile(path("a.exe"), path("b.exe")));
    // The first move took a.exe away, so the second has no source; it answers false and does not
    // throw.
    EXPECT_FALSE(files.MoveFile(path("a.exe"), path("c.exe")));
    // Neither p nor p/q exists, so the missing parent is created as well.
    files.CreateSubDir(path("p/q"));
    EXPECT_TRUE(QFileInfo(path("p/q")).isDir());
}

}  // namespace
