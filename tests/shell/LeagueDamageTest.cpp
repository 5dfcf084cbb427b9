#include "FakeMainFormView.h"
#include "FakeProjectionsWindow.h"
#include "FakeSetupForm.h"
#include "SilentCountdown.h"
#include "StartupFixture.h"

#include "common/ProcessingModule.h"
#include "draft/RosterBoardWindow.h"
#include "platform/database/Database.h"
#include "shell/MainFormPresenter.h"
#include "shell/SetupForm.h"
#include "shell/ShellWindowFactory.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A league file that is not whole, as the opening of a league meets it: the statements that
// damage a copy of the demo league (%1 stands for the sport code; empty: the file is no
// database), and a piece of the one message that names the fault.
struct Damage {
    const char* name;
    const char* statements;
    const char* fault;
};

const std::vector<Damage> damages = {
    {"an in-season table without a row", "delete from InSeason", "the table InSeason holds no row"},
    {"position parameters without rows", "delete from %1PositionParameters", "the table %1PositionParameters holds no position"},
    {"no formatting table", "drop table Formatting", "it has no table Formatting"},
    {"no VAM-group table", "drop table %1VamGroup", "it has no table %1VamGroup"},
    {"no grid-columns table", "drop table %1GridColumns", "it has no table %1GridColumns"},
    {"no scoring-parameters table", "drop table %1ScoringParameters", "it has no table %1ScoringParameters"},
    {"a video table without its titles", "alter table Videos drop column title", "the table Videos has no column title"},
    {"a text in a scoring value",
     "update %1ScoringParameters set score='lots' where scoringParameterId=(select min(scoringParameterId) from "
     "%1ScoringParameters)",
     "has the score \"lots\", which is no number"},
    {"a player type without its player ids", "delete from %1GridColumns where colKey='playerId' and positionCategoryId=1",
     "the player columns of the player type 1 do not read the field playerId"},
    {"a grid column whose value overflows when the players load",
     "update %1GridColumns set databaseName='ABS(%1Projections.playerId * 0 - 9223372036854775807 - 1)' where "
     "colKey=(select min(colKey) from %1GridColumns where viewName='Preseason' and positionCategoryId=0) and "
     "positionCategoryId=0",
     "its player tables cannot be read (integer overflow)"},
    {"a file that is no database", nullptr, "file is not a database"},
};

// What only the main window's load reads or writes at start-up: its menus, and the rosters it
// clears for a league without a board file.
const std::vector<Damage> windowDamages = {
    {"a video without its title", "update Videos set title=NULL where id=(select min(id) from Videos)",
     "its windows cannot be read (Invalid use of Null)"},
    {"positions that refuse their drafted counts",
     "create trigger locked before update on %1PositionParameters begin select raise(abort, 'the positions are locked'); "
     "end",
     "its windows cannot be read (the positions are locked)"},
};

const Damage& damageNamed(const char* name)
{
    for (const auto* table : {&damages, &windowDamages})
        for (const Damage& d : *table)
            if (QByteArray(d.name) == name)
                return d;
    throw std::invalid_argument(name);
}

struct EditionFiles {
    const char* sport;
    const char* program;
    const char* folder;
    const char* league;
};

const EditionFiles editions[] = {
    {"FB", "TolvernFootball", "Quorvantel/TolvernFootball 2016", "customfdb.mdb"},
    {"BB", "TolvernBaseball", "Quorvantel/TolvernBaseball 2016", "custombdb.mdb"},
};

// The setup and projections windows the start creates; a discarded main window takes them along,
// and the next are new ones.
class FakeWindows : public ShellWindowFactory {
public:
    ProjectionsWindow* CreateProjections() override
    {
        ++created;
        projections = std::make_unique<FakeProjectionsWindow>();
        return projections.get();
    }
    SetupForm* CreateSetupForm() override
    {
        setup = std::make_unique<FakeSetupForm>();
        setup->dirty = false;
        return setup.get();
    }
    DraftSummaryWindow* CreateDraftSummary() override { return nullptr; }
    WebUpdateWindow* CreateWebUpdate() override { return nullptr; }
    void Discard()
    {
        projections.reset();
        setup.reset();
    }

    std::unique_ptr<FakeProjectionsWindow> projections;
    std::unique_ptr<FakeSetupForm> setup;
    int created = 0;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray hashOf(const QString& path)
{
    return QCryptographicHash::hash(contents(path), QCryptographicHash::Sha256);
}

// Every damage, in both editions, at start-up and on a switch: one message that names the file
// and the fault, also in the error log; the start then ends (status 1) or the league that was
// open stays open and working. A damage the check finds leaves the file as it was.
class LeagueDamageTest : public StartupFixture {
protected:
    void TearDown() override
    {
        mainForm.reset();
        RosterBoard::Unload();
        gSetupForm = nullptr;
        gProjections = nullptr;
        ProcessingModule::SetProjections(nullptr);
        windows.Discard();
        StartupFixture::TearDown();
    }
    // The start builds and loads the main window (over a fake view) as the program's.
    void useMainWindow()
    {
        services.windows = &windows;
        services.createMainForm = [this] {
            mainForm = std::make_unique<MainFormPresenter>(view, timer, sounds);
            view.presenter = mainForm.get();
        };
        services.showMainForm = [this] { mainForm->Load(); };
        services.discardMainForm = [this] {
            mainForm.reset();
            windows.Discard();
        };
    }
    void useEdition(const EditionFiles& files)
    {
        Edition::Set(files.sport, 2016);
        edition = &files;
        services.programFile = QStringLiteral(TOLVERN_BIN_DIR "/") + QLatin1String(files.program);
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(MainModule::InitDataArea(services.programFolder));
    }
    QString folder() const { return home.filePath(QLatin1String(edition->folder)); }
    QString file(const QString& name) const { return folder() + u'/' + name; }
    QString sql(const char* text) const { return QString::fromLatin1(text).replace("%1", QLatin1String(edition->sport)); }

    void damage(const QString& path, const Damage& d)
    {
        if (!d.statements) {
            QFile junk(path);
            ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
            junk.write(QByteArray(8192, 'j'));
            return;
        }
        db::DatabaseRef league = db::Database::Open(path);
        league->Execute(sql(d.statements));
        league->Execute("pragma journal_mode=delete");
        league->Close();
    }
    // Whether the check refuses the damage before anything of the file is opened.
    static bool checked(const Damage& d) { return !QByteArray(d.fault).startsWith("its "); }

    void expectOneMessage(const QString& path, const Damage& d)
    {
        ASSERT_EQ(messages.shown.size(), 1u) << messages.prompts().join(" | ").toStdString();
        const QString& prompt = messages.shown[0].prompt;
        EXPECT_TRUE(prompt.startsWith("The league file " + path + " ")) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(sql(d.fault))) << prompt.toStdString();
        EXPECT_TRUE(contents(file("err.txt")).contains(prompt.toUtf8())) << prompt.toStdString();
    }

    const EditionFiles* edition = nullptr;
    FakeProjectionsWindow projections;
    FakeWindows windows;
    FakeView view;
    NoTimer timer;
    NoSounds sounds;
    std::unique_ptr<MainFormPresenter> mainForm;
};

TEST_F(LeagueDamageTest, AtStartUpTheMessageNamesFileAndFaultAndTheProgramEndsWithStatusOne)
{
    for (const EditionFiles& files : editions)
        for (const auto* table : {&damages, &windowDamages})
            for (const Damage& d : *table) {
                SCOPED_TRACE(std::string(files.sport) + ": " + d.name);
                useEdition(files);
                useMainWindow();
                const QString league = file(QLatin1String(files.league));
                damage(league, d);
                const QByteArray before = hashOf(league);
                messages.shown.clear();
                ProgramEnd::SetHandler([this] { ++endCalls; });
                endCalls = 0;
                EXPECT_FALSE(start());
                expectOneMessage(league, d);
                EXPECT_EQ(endCalls, 1);
                EXPECT_EQ(ProgramEnd::ExitStatus(), 1);
                EXPECT_FALSE(gLeagueDb);
                // A main window whose load failed is gone with its board and windows, and
                // nothing names them.
                EXPECT_FALSE(gMainForm);
                EXPECT_FALSE(mainForm);
                EXPECT_FALSE(RosterBoard::Exists());
                EXPECT_EQ(gProjections, windows.projections.get());
                EXPECT_EQ(gSetupForm, windows.setup.get());
                if (checked(d)) {
                    EXPECT_EQ(hashOf(league), before) << "the file is left as it was";
                    EXPECT_FALSE(QFile::exists(league + "-wal"));
                }
                MainModule::RunEnded();
            }
}

// Refused by the check, failed in the opening, failed in the main window's menus, failed in the
// main window's rosters: the chooser comes back with nothing of the failed league open, and the
// league chosen then opens with a main window built and loaded anew.
TEST_F(LeagueDamageTest, AtStartUpTheChooserComesBackWhenThereAreOtherLeagues)
{
    for (const char* name : {"an in-season table without a row", "a grid column whose value overflows when the players load",
                             "a video without its title", "positions that refuse their drafted counts"}) {
        SCOPED_TRACE(name);
        const Damage& d = damageNamed(name);
        useEdition(editions[0]);
        useMainWindow();
        const QString other = file("Other-f.mdb");
        ASSERT_TRUE(QFile::copy(file("customfdb.mdb"), other));
        damage(file("customfdb.mdb"), d);
        QStringList chosen;
        services.chooseLeague = [&] {
            // First the default league (damaged), then the other one.
            chosen << AppDefaults().CustomDbName();
            if (chosen.size() == 2) {
                // The chooser's loop runs over nothing of the failed league.
                EXPECT_FALSE(gLeagueDb);
                EXPECT_FALSE(gMainForm);
                EXPECT_FALSE(RosterBoard::Exists());
                AppDefaults().setCustomDbName(other);
                AppDefaults().setLeagueName("Other");
            }
            return true;
        };
        const int windowsBefore = windows.created;
        messages.shown.clear();
        EXPECT_TRUE(start());
        EXPECT_EQ(chosen, QStringList({file("customfdb.mdb"), file("customfdb.mdb")}));
        expectOneMessage(file("customfdb.mdb"), d);
        EXPECT_EQ(AppDefaults().CustomDbName(), other);
        ASSERT_TRUE(gLeagueDb);
        EXPECT_EQ(gLeagueDb->Name(), other);
        EXPECT_GT(gPlayerTables[0]->rows(), 0);
        EXPECT_EQ(endCalls, 0);
        EXPECT_EQ(ProgramEnd::ExitStatus(), 0);
        EXPECT_FALSE(ProcessingModule::IsProcessing());
        // The main window of the chosen league, over the windows made for it.
        ASSERT_TRUE(gMainForm);
        EXPECT_EQ(gMainForm, mainForm.get());
        EXPECT_TRUE(gMainForm->loaded());
        EXPECT_TRUE(view.caption.endsWith(": Other")) << view.caption.toStdString();
        EXPECT_TRUE(RosterBoard::Exists());
        ASSERT_TRUE(windows.projections);
        EXPECT_EQ(gProjections, windows.projections.get());
        EXPECT_EQ(gSetupForm, windows.setup.get());
        EXPECT_TRUE(windows.projections->calls.contains("Show"));
        EXPECT_EQ(windows.created - windowsBefore, QByteArray(d.fault).startsWith("its windows") ? 2 : 1);
        TearDown();
        SetUp();
    }

    // Closing the chooser after a failure ends the program after the error.
    useEdition(editions[0]);
    useMainWindow();
    damage(file("customfdb.mdb"), damageNamed("a video without its title"));
    ASSERT_TRUE(QFile::copy(file("customfdb.mdb"), file("Other-f.mdb")));
    int shown = 0;
    services.chooseLeague = [&] { return ++shown == 1; };
    EXPECT_FALSE(start());
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(ProgramEnd::ExitStatus(), 1);
    EXPECT_FALSE(gMainForm);
}

// Picks the league loads as they stand open without a message: the current pick of a team the
// league does not have, a keeper at two picks, a keeper id below 0. The error log names each.
TEST_F(LeagueDamageTest, ALeagueWithOddPicksOpensAndItsOddRowsAreLogged)
{
    for (const EditionFiles& files : editions) {
        SCOPED_TRACE(files.sport);
        useEdition(files);
        useMainWindow();
        const QString league = file(QLatin1String(files.league));
        damage(league, {"odd picks",
                        "update DraftOrder set fantasyTeamId=99 where draftOrder=1;"
                        "update DraftOrder set keeperId=(select min(playerId) from %1Players), keeperCost=3 "
                        "where draftOrder in (4, 9);"
                        "update DraftOrder set keeperId=-7 where draftOrder=12",
                        ""});
        messages.shown.clear();
        ASSERT_TRUE(start());
        EXPECT_EQ(messages.prompts(), QStringList());
        EXPECT_EQ(endCalls, 0);
        ASSERT_TRUE(gMainForm);
        EXPECT_TRUE(gMainForm->loaded());
        EXPECT_TRUE(RosterBoard::Exists());
        const QString log = QString::fromUtf8(contents(file("err.txt")));
        const QString opens = "The league file " + league + " opens, but ";
        EXPECT_TRUE(log.contains(opens + "the pick 1 of the draft order belongs to the team 99, which is no team of the league"));
        EXPECT_TRUE(log.contains(opens + "the pick 12 of the draft order has the keeper -7, which is no player id"));
        EXPECT_TRUE(log.contains(QRegularExpression(QRegularExpression::escape(opens) + "the player \\d+ is kept at two picks")))
            << log.toStdString();
        TearDown();
        SetUp();
    }
}

TEST_F(LeagueDamageTest, OnASwitchTheMessageNamesFileAndFaultAndTheOpenLeagueStaysOpenAndWorking)
{
    for (const EditionFiles& files : editions)
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(files.sport) + ": " + d.name);
            useEdition(files);
            const QString open = file(QLatin1String(files.league));
            const QString other = file("Other-f.mdb");
            ASSERT_TRUE(QFile::copy(open, other));
            ASSERT_TRUE(start());
            // The values are the projections window's to compute.
            gProjections = &projections;
            ProcessingModule::SetProjections(&projections);
            RosterBoard::CreateHidden();
            damage(other, d);
            const QByteArray before = hashOf(other);
            const int32_t rows = gPlayerTables[0]->rows();
            messages.shown.clear();

            MainModule::SwitchLeague(other, "Other", false);

            expectOneMessage(other, d);
            if (!checked(d)) {
                EXPECT_TRUE(messages.shown[0].prompt.endsWith(" The league Quorvantel stays open."))
                    << messages.shown[0].prompt.toStdString();
            }
            EXPECT_EQ(endCalls, 0);
            EXPECT_EQ(AppDefaults().CustomDbName(), open);
            EXPECT_EQ(AppDefaults().leagueName(), "Quorvantel");
            ASSERT_TRUE(gLeagueDb);
            EXPECT_EQ(gLeagueDb->Name(), open);
            EXPECT_EQ(gPlayerTables[0]->rows(), rows);
            EXPECT_TRUE(RosterBoard::Exists());
            EXPECT_FALSE(gSwitchingLeague);
            EXPECT_FALSE(ProcessingModule::IsProcessing());
            if (checked(d)) {
                EXPECT_EQ(hashOf(other), before) << "the file is left as it was";
            }
            RosterBoard::Unload();
            ProcessingModule::SetProjections(nullptr);
            gProjections = nullptr;
            TearDown();
            SetUp();
        }
}

}  // namespace
