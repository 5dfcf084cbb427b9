/*
 * Checks how MainModule::InitDataArea sets up a data folder under an empty home folder, by calling
 * it and then looking at the folder, the folder globals, the messages and the count of program
 * ends. The fixture catches the end of the program, so a fatal error shows up as a number instead
 * of stopping the test run. init() passes the build's program folder as the source, and shipped()
 * names files there for comparison. The edition has to be set before init(), since the folder
 * names follow from it.
 */
#include "shell/MainModule.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramEnd.h"
#include "common/ProgramGlobals.h"
#include "support/ScriptedMessageService.h"
#include "TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so two absent files would compare equal; the
    // first-run test therefore asserts that a file is present before it compares the contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An empty home folder with no documents folder, for one edition of 2016.
class DataAreaTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ProgramEnd::SetHandler([this] { ++endCalls; });
        gDebugWord.clear();
        gDebugBoxes = false;
        Edition::Set("FB", 2016);
    }

    void TearDown() override
    {
        ProgramEnd::SetHandler({});
        gDataFolder.clear();
    }

    void init() { MainModule::InitDataArea(QStringLiteral(TOLVERN_BIN_DIR)); }
    QString shipped(const QString& name) const { return QDir(QStringLiteral(TOLVERN_BIN_DIR)).filePath(name); }

    TemporaryHome home;
    ScriptedMessageService messages;
    int endCalls = 0;
};

struct EditionCase {
    const char* sport;
    const char* folder;
    const char* lastYear;
    QStringList files;
};

TEST_F(DataAreaTest, FirstRunCreatesTheDataFolderWithTheSixShippedFiles)
{
    const EditionCase cases[] = {
        {"FB", "Quorvantel/TolvernFootball 2016", "Quorvantel/TolvernFootball 2015",
         {"fdb.mdb", "customfdb.mdb", "dbversion.txt", "shareddb.mdb", "swver.txt", "commfdb.mdb"}},
        {"BB", "Quorvantel/TolvernBaseball 2016", "Quorvantel/TolvernBaseball 2015",
         {"bdb.mdb", "custombdb.mdb", "dbversion.txt", "shareddb.mdb", "swver.txt", "commbdb.mdb"}},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.sport);
        Edition::Set(QString::fromUtf8(c.sport), 2016);
        // Both editions share one home folder but have data folders of their own, so the second
        // pass is a first run as well.
        init();

        const QString folder = home.filePath(QString::fromUtf8(c.folder));
        EXPECT_EQ(gDataFolder, folder);
        EXPECT_EQ(gLeaguesFolder, folder);
        EXPECT_EQ(gLastYearFolder, home.filePath(QString::fromUtf8(c.lastYear)));
        EXPECT_TRUE(gNewDataFolder);
        EXPECT_EQ(AppDefaults().CustomDbName(), folder + u'/' + c.files[1]);
        const QStringList present = QDir(folder).entryList(QDir::Files);
        for (const QString& file : c.files) {
            ASSERT_TRUE(present.contains(file)) << file.toStdString();
            EXPECT_EQ(contents(folder + u'/' + file), contents(shipped(file))) << file.toStdString();
        }
        EXPECT_TRUE(contents(folder + "/err.txt").contains("Previous years data path is: " + gLastYearFolder.toUtf8()));
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(endCalls, 0);
}

TEST_F(DataAreaTest, ASecondRunCopiesOnlyWhatIsMissing)
{
    init();
    const QString folder = gDataFolder;
    const QStringList files{"fdb.mdb", "customfdb.mdb", "dbversion.txt", "shareddb.mdb", "swver.txt", "commfdb.mdb"};
    for (const QString& file : files) {
        QFile own(folder + u'/' + file);
        ASSERT_TRUE(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
        own.write("the user's own");
    }
    // With one file gone and the others holding text that was never shipped, a restored file, a
    // kept file and a wrongly overwritten one can be told apart.
    QFile::remove(folder + "/dbversion.txt");

    init();

    EXPECT_FALSE(gNewDataFolder);
    for (const QString& file : files) {
        const QByteArray expected = file == QLatin1String("dbversion.txt") ? contents(shipped(file)) : "the user's own";
        EXPECT_EQ(contents(folder + u'/' + file), expected) << file.toStdString();
    }
    EXPECT_EQ(endCalls, 0);
}

TEST_F(DataAreaTest, AFolderThatCannotBeMadeEndsTheProgram)
{
    // A plain file under the name of the parent folder makes it impossible to create the data
    // folder below it, whatever rights the test runs with.
    QFile blocker(home.filePath("Quorvantel"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    init();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.prompts().front().startsWith("Error setting up data area: "));
    EXPECT_EQ(endCalls, 1);
}

}  // namespace
