/*
 * Gives the start-up tests a program that can be started, ended and started again inside one test
 * process. SetUp points the settings, the end handler, the edition and the start services at
 * members of the fixture; a test may then prepare files or change services before it calls
 * start(). TearDown undoes this, because much of the program's state is global and would reach
 * into the next test. Data file helpers are fixed to the football folder of 2016, so a test for
 * another edition or season builds its own paths.
 */
#pragma once

#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/MemorySettingsStore.h"
#include "common/ProgramEnd.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "draft/DraftLookups.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "shell/MainModule.h"
#include "support/RecordingProcessStarter.h"
#include "support/ScriptedMessageService.h"
#include "TemporaryHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The football edition of 2016 starting in an empty home folder, its shipped files taken from the
// build's program folder; settings in memory, messages scripted, the end of the program recorded.
class StartupFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
        SetSettingsStore(&settings);
        // An end of the program is counted instead of carried out; code after the call goes on
        // running, so tests check the return value of start() as well.
        ProgramEnd::SetHandler([this] { ++endCalls; });
        Edition::Set("FB", 2016);
        gDebugWord.clear();
        gDebugBoxes = false;
        services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
        services.programFile = QStringLiteral(TOLVERN_BIN_DIR "/TolvernFootball");
        services.processes = &processes;
        services.chooseLeague = [this] {
            ++chooserShown;
            return chooserAnswer;
        };
    }

    void TearDown() override
    {
        // Ending the run comes first, while the settings store and the end handler it may need are
        // still installed. Both refer to members of this fixture and are taken away afterwards.
        MainModule::RunEnded();
        AppDefaultsClass& defaults = AppDefaults();
        // The defaults object is shared by the whole process, so a league name changed by one test
        // would otherwise be the next one's starting point.
        defaults.setLeagueName(QStringLiteral("Quorvantel"));
        for (auto& table : gPlayerTables)
            table.reset();
        ProgramEnd::SetHandler({});
        SetSettingsStore(nullptr);
        gDataFolder.clear();
    }

    bool start(const QString& commandLine = {})
    {
        // Set on every start, so a debug word from an earlier start in the same test does not
        // linger.
        services.commandLine = commandLine;
        return MainModule::Main(services);
    }

    QString dataFolder() const { return home.filePath(QStringLiteral("Quorvantel/TolvernFootball 2016")); }
    QString dataFile(const QString& name) const { return dataFolder() + u'/' + name; }
    // The data folder with its first-run files, before the start under test.
    void prepareDataFolder() { ASSERT_TRUE(MainModule::InitDataArea(services.programFolder)); }
    void writeDataFile(const QString& name, const QByteArray& contents)
    {
        QDir().mkpath(dataFolder());
        QFile file(dataFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QString setting(const QString& section, const QString& key)
    {
        return settings.GetSetting(QStringLiteral("Quorvantel"), section, key);
    }
    int countPrompts(const QString& text) const { return int(messages.prompts().count(text)); }
    // The keeper of the open league's pick stands on it: in the rosters table with its team and
    // number, and on the board in that team's block.
    static void expectKeeperOnHisPick(int32_t keeper, int32_t pick)
    {
        const int32_t team = rt::CLng(
            GenericDb::QueryValue(gLeagueDb, QStringLiteral("select fantasyTeamId from DraftOrder where draftOrder = ?"), {pick}));
        // Team and pick are read as one text, so a single comparison covers both: team 4 with pick
        // 17 has to read "4|17".
        EXPECT_EQ(rt::CStr(GenericDb::QueryValueOrEmpty(
                      gLeagueDb, QStringLiteral("select teamId || '|' || draftOrder from FBRosters where playerId = ?"), {keeper})),
                  QString::number(team) + u'|' + QString::number(pick));
        QString slot;
        EXPECT_EQ(DraftModule::FindPlayerOnRoster(QString::number(keeper), slot), League().TeamNumberFromTeamId(int16_t(team)));
    }

    // These members last for the whole test. TearDown followed by SetUp is thus a second start on
    // the same home folder and settings, while messages, recorded processes and counters go on
    // adding up unless a test clears them.
    TemporaryHome home;
    MemorySettingsStore settings;
    ScriptedMessageService messages;
    RecordingProcessStarter processes;
    StartupServices services;
    int endCalls = 0;
    int chooserShown = 0;
    bool chooserAnswer = true;
};
