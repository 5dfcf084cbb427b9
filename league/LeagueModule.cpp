#include "league/LeagueModule.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/FileSystemWrapper.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProgramOptions.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "common/StagedFiles.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/FilePlacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace LeagueModule {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString defaultLeagueDbName()
{
    return Edition::IsBaseball() ? QStringLiteral("custombdb.mdb") : QStringLiteral("customfdb.mdb");
}

QString importSettingKey()
{
    return QStringLiteral("alreadyImported1 ") + Edition::SportCode() + QChar(' ') + Edition::SeasonText();
}

void systemMessage(const QString& text)
{
    Messages().SystemMessage(text, Shared::ProgramTitle);
}

// Runs the statements in order; the first failure is shown and ends the step.
bool runUpgrade(db::Database& database, std::initializer_list<const char*> statements, const QString& failureText)
{
    try {
        for (const char* sql : statements)
            database.Execute(QString::fromLatin1(sql));
        return true;
    } catch (const rt::Error& e) {
        systemMessage(failureText + e.description() + kCrLf + kCrLf);
        return false;
    }
}

const QString kConvertFailure = QStringLiteral("Error converting database: ");

void renameBaseballSaveCategory(db::Database& database)
{
    runUpgrade(database,
               {"update BBScoringParameters set longParametername ='(2 x S) + Holds - BS', "
                "parameterName='(2xS)+Holds-BS', summaryReportTitle='(2xS)+Holds-BS' where parameterName='(2xS)+Holds-S'"},
               kConvertFailure);
}

// The upgrade steps of a build season, in the order the import runs them.
struct SeasonUpgrade {
    const char* sport;
    int season;
    void (*run)(db::Database&);
};
const SeasonUpgrade kSeasonUpgrades[] = {
    {"FB", 2013, UpgradeFB2013},
    {"BB", 2015, renameBaseballSaveCategory},
    {"FB", 2015, UpgradeFB2015},
    {"BB", 2016, UpgradeBB2016},
};

bool isInsideFolder(const QString& name)
{
    return !name.contains(QChar('/')) && !name.contains(QChar('\\')) && !name.contains(QChar(0));
}

// The marks of an import in the data folder. "import.pending" is there from the first league
// built to the end of the import: found at a start without the other, the import never became
// whole and is offered again. "import.done" comes into place with the imported leagues, in the
// same step, and holds the counts of the closing message.
QString importPendingFile()
{
    return gDataFolder + QStringLiteral("/import.pending");
}

QString importDoneFile()
{
    return gDataFolder + QStringLiteral("/import.done");
}

void removeBuiltLeagues()
{
    for (const QString& name : ListFiles(gLeaguesFolder, QStringLiteral("*.import")))
        gFileSystem.DeleteFile(gLeaguesFolder + QChar('/') + name);
}

// Builds one league from last season's file beside this season's, in building.
bool buildLeague(const ImportFolders& folders, const QString& fileName, const QString& building)
{
    gFileSystem.DeleteFile(building);
    if (!gFileSystem.CopyFile(folders.program + QChar('/') + defaultLeagueDbName(), building)) {
        systemMessage(QStringLiteral("There was an error importing your data: the league template could not be copied to ")
                      + building);
        return false;
    }
    if (!ImportLeagueTables(folders.lastSeason + QChar('/') + fileName, building)) {
        gFileSystem.DeleteFile(building);
        return false;
    }
    return true;
}

// This season's league file and its board, replaced by the league built: the board goes with the
// old file, so the new one never meets last season's picks. The old file's log must not be
// replayed into the new one.
std::vector<StagedFiles::Placement> leagueReplacement(const QString& fileName, const QString& building)
{
    const QString target = gLeaguesFolder + QChar('/') + fileName;
    const QString board = DraftModule::GetRosterFileName(DraftModule::LeagueNameFromDbName(fileName));
    return {{building, target, {target + QStringLiteral("-wal"), target + QStringLiteral("-shm")}}, {QString(), board, {}}};
}

QString importReport(int imported, int failed, bool restarting)
{
    const QString restart = restarting ? kCrLf + kCrLf + QStringLiteral("The program will now restart") : QString();
    if (imported == 0)
        return QStringLiteral("Your data could not be imported; your leagues were left as they were.") + restart;
    QString text;
    if (imported == 1 && failed == 0)
        text = QStringLiteral("Your data was successfully imported.  ");
    else
        text = QStringLiteral("There were ") + QString::number(imported)
             + QStringLiteral(" leagues imported from last years setup.  ");
    if (failed > 0)
        text += QString::number(failed)
              + (failed == 1 ? QStringLiteral(" league could not be imported and was left as it was.  ")
                             : QStringLiteral(" leagues could not be imported and were left as they were.  "));
    if (imported > 1 || failed > 0)
        text += QStringLiteral("These leagues may be accessed under the menu option League->Switch Leagues");
    return text + restart;
}

// The end of an import whose leagues are in place: the setting, the one message, the marks and the
// leagues built gone.
void completeImport(bool restarting)
{
    QFile done(importDoneFile());
    const QStringList counts = done.open(QIODevice::ReadOnly) ? QString::fromLatin1(done.readAll()).split(QChar('\n'))
                                                              : QStringList();
    done.close();
    const QString key = importSettingKey();
    Settings().SaveSetting(Shared::ProgramTitle, key, key, QStringLiteral("True"));
    Shared::ShowMessage(importReport(counts.value(0).toInt(), counts.value(1).toInt(), restarting), 0, {}, {}, 0, 64);
    // The record goes last: a stop before it completes the import again at the next start.
    gFileSystem.DeleteFile(importPendingFile());
    removeBuiltLeagues();
    gFileSystem.DeleteFile(importDoneFile());
}

}  // namespace

bool DeleteLeague(const QString& name)
{
    if (!isInsideFolder(name))
        return false;
    gFileSystem.DeleteFile(gLeaguesFolder + QChar('/') + name + QStringLiteral("-f.mdb"));
    const QString board = DraftModule::GetRosterFileName(name);
    if (gFileSystem.FileExists(board))
        gFileSystem.DeleteFile(board);
    return true;
}

ImportFolders DefaultImportFolders()
{
    // The data folder's name ends in the season; last season's sits beside it.
    QString lastSeason = gDataFolder;
    if (lastSeason.endsWith(Edition::SeasonText()))
        lastSeason.chop(Edition::SeasonText().length());
    lastSeason += QString::number(Edition::Season() - 1);
    return {lastSeason, QCoreApplication::applicationDirPath()};
}

bool ImportLastYearsLeagues(const ImportFolders& folders, const std::function<bool()>& beforeReplacing)
{
    const QString defaultDb = defaultLeagueDbName();
    if (ListFiles(folders.lastSeason, defaultDb).isEmpty()) {
        Shared::ShowMessage(QStringLiteral("Could not find last years data area"), 0, {}, {}, 0, 64);
        return false;
    }
    // Another program on the data folder would go on working on a league file replaced under it.
    if (AppDefaults().OtherInstanceRunning()) {
        systemMessage(QStringLiteral("Please exit all other instances of Quorvantel software before importing last years "
                                     "leagues"));
        return false;
    }
    const QString key = importSettingKey();
    if (ProgramOptions::ReadOtherFlag(key, key, false)) {
        int16_t answer = Shared::ShowMessage(
            QStringLiteral("You already imported data from last year, would you like to import it again?  "
                           "This will clear any rosters or keepers you may have setup"),
            3, QStringLiteral("Import Data"), {}, 0, 32);
        if (answer != 6)
            return false;
    }
    if (beforeReplacing && !beforeReplacing())
        return false;
    try {
        rt::WriteFileWhole(importPendingFile(), {}, rt::DiskWait::Wait);
    } catch (const rt::Error& error) {
        systemMessage(QStringLiteral("There was an error importing your data: ") + error.description());
        return false;
    }
    // Every connection to a league file that may be replaced is closed first: a file renamed over
    // one still open would find the old one's log beside it. The shared database stays open.
    AppDefaultsClass::CloseDatabase(gBaseDb);
    AppDefaultsClass::CloseDatabase(gLeagueDb);

    // Every league is built first; then all of them replace this season's files in one step, so
    // that a stop leaves this season's leagues or last season's, never some of each.
    removeBuiltLeagues();
    StagedFiles staged(gDataFolder);
    const QStringList leagues = QStringList{defaultDb} + ListFiles(folders.lastSeason, QStringLiteral("*-f.mdb"));
    int imported = 0;
    for (const QString& fileName : leagues) {
        const QString building = gLeaguesFolder + QChar('/') + fileName + QStringLiteral(".import");
        if (buildLeague(folders, fileName, building) && staged.Stage(leagueReplacement(fileName, building)))
            ++imported;
    }
    const int failed = int(leagues.size()) - imported;
    const QByteArray counts = QByteArray::number(imported) + '\n' + QByteArray::number(failed) + '\n';
    if (imported == 0 || !staged.StageContents(importDoneFile(), counts)) {
        gFileSystem.DeleteFile(importPendingFile());
        removeBuiltLeagues();
        Shared::ShowMessage(importReport(0, int(leagues.size()), true), 0, {}, {}, 0, 64);
        return true;
    }
    try {
        staged.PutInPlace();
    } catch (const rt::Error& error) {
        // What is staged is put in place at the next start, which also gives the closing message.
        Calculations::WriteErrorLog(QStringLiteral("Import of last years leagues"), error);
        systemMessage(QStringLiteral("The imported leagues could not all be put in place yet: ") + error.description()
                      + kCrLf + kCrLf + QStringLiteral("The program will now restart and finish the import"));
        return true;
    }
    completeImport(true);
    return true;
}

bool FinishInterruptedImport()
{
    if (QFile::exists(importDoneFile())) {
        completeImport(false);
        return false;
    }
    const bool interrupted = QFile::exists(importPendingFile());
    gFileSystem.DeleteFile(importPendingFile());
    removeBuiltLeagues();
    return interrupted;
}

bool ImportLeagueTables(const QString& oldPath, const QString& newPath)
{
    int step = 0;
    QString statement;
    try {
        db::DatabaseRef oldDb = AppDefaults().OpenDatabase(oldPath);
        if (!oldDb)
            rt::Raise(rt::errFileNotFound, QStringLiteral("Missing file ") + oldPath);
        step = 1;
        db::DatabaseRef newDb = AppDefaults().OpenDatabase(newPath);
        if (!newDb)
            rt::Raise(rt::errFileNotFound, QStringLiteral("Missing file ") + newPath);
        step = 2;
        const QString sport = Edition::SportCode();
        const QStringList first = Edition::IsBaseball()
            ? QStringList{QStringLiteral("BBLeagueParameters")}
            : QStringList{QStringLiteral("FBLeagueParameters"), QStringLiteral("FBAdvScoringParameters")};
        const QStringList rest = Edition::IsBaseball()
            ? QStringList{QStringLiteral("BBPositionParameters"), QStringLiteral("BBScoringParameters")}
            : QStringList{QStringLiteral("FBPositionParameters"), QStringLiteral("FBScoringParameters"),
                          QStringLiteral("FBSetupParameters")};
        for (const QString& table : first)
            CopyTableFromFile(*newDb, oldPath, table);
        step = 3;
        for (const QString& table : rest + QStringList{QStringLiteral("DraftOrder"), QStringLiteral("Teams")})
            CopyTableFromFile(*newDb, oldPath, table);
        step = 7;

        auto run = [&](const QString& sql) {
            statement = sql;
            newDb->Execute(sql);
        };
        run(QStringLiteral("update ") + sport
            + QStringLiteral("PositionParameters set draftedCount=0, draftedAtCount=0, myDraftedAtCount=0"));
        run(QStringLiteral("Delete from ") + sport + QStringLiteral("Rosters"));
        gRosterListCount = -1;
        run(QStringLiteral("update ") + sport + QStringLiteral("LeagueParameters set draftPosition=1"));
        step = 8;
        run(QStringLiteral("update DraftOrder set keeperId=0, keeperCost=0"));

        for (const SeasonUpgrade& upgrade : kSeasonUpgrades)
            if (sport == QLatin1String(upgrade.sport) && Edition::Season() == upgrade.season)
                upgrade.run(*newDb);

        AppDefaultsClass::CloseDatabase(newDb);
        AppDefaultsClass::CloseDatabase(oldDb);
        return true;
    } catch (const rt::Error& e) {
        systemMessage(QStringLiteral("There was an error importing your data (") + QString::number(step)
                      + QStringLiteral("): ") + e.description() + QStringLiteral(", other info: ") + statement);
        return false;
    }
}

void UpgradeBB2016(db::Database& database)
{
    if (runUpgrade(database,
                   {"alter table BBLeagueParameters add column adpType varchar(50);",
                    "update BBLeagueParameters set adpType='Blended';"},
                   kConvertFailure))
        renameBaseballSaveCategory(database);
}

void UpgradeFB2015(db::Database& database)
{
    if (runUpgrade(database,
                   {"alter table FBLeagueParameters add column excludeWeek17 integer;",
                    "update FBLeagueParameters set excludeWeek17=0;",
                    "alter table FBLeagueParameters add column adpType varchar(50);",
                    "update FBLeagueParameters set adpType='Blended';"},
                   kConvertFailure))
        SetPositionScreenLabels(database);
}

void UpgradeFB2013(db::Database& database)
{
    runUpgrade(
        database,
        {"alter table FBLeagueParameters add column usesSpecialTeams integer;",
         "update FBLeagueParameters set usesSpecialTeams=0;",
         "insert into FBAdvScoringParameters (fantasySystem, position, parameterName, fromValue, toValue, basePoints, "
         "additionalUnit, pointThereAfter) Values ('fantasy', 'SpecialTeams', 'Punt Return Attempts', 0, 9999, 0, 1, 1);",
         "insert into FBAdvScoringParameters (fantasySystem, position, parameterName, fromValue, toValue, basePoints, "
         "additionalUnit, pointThereAfter) Values ('fantasy', 'SpecialTeams', 'Punt Return Yards', 0, 9999, 0, 10, 1);",
         "insert into FBAdvScoringParameters (fantasySystem, position, parameterName, fromValue, toValue, basePoints, "
         "additionalUnit, pointThereAfter) Values ('fantasy', 'SpecialTeams', 'Kickoff Return Attempts', 0, 9999, 0, 1, 1);",
         "insert into FBAdvScoringParameters (fantasySystem, position, parameterName, fromValue, toValue, basePoints, "
         "additionalUnit, pointThereAfter) Values ('fantasy', 'SpecialTeams', 'Kickoff Return Yards', 0, 9999, 0, 10, 1);",
         "INSERT INTO [FBScoringParameters] ([scoringParameterId], [screenName], [parameterName], [positionCategoryId], "
         "[screenFieldName], [summaryReportTitle], [notes], [temp], [score], [fantasySystem], [parameterFormat], "
         "[summaryFormat], [longParameterName], [type], [format], [formula], [goal], [goalProgress], [goalFormat]) VALUES "
         "(288, 'SpecialTeams', 'S-1', 'Individual', 'pointsPerPuntReturnTD', 'PR TDs', NULL, 0, 0, 'fantasy', NULL, "
         "NULL, NULL, 'numeric', '#', NULL, 100, 0, '0');",
         "INSERT INTO [FBScoringParameters] ([scoringParameterId], [screenName], [parameterName], [positionCategoryId], "
         "[screenFieldName], [summaryReportTitle], [notes], [temp], [score], [fantasySystem], [parameterFormat], "
         "[summaryFormat], [longParameterName], [type], [format], [formula], [goal], [goalProgress], [goalFormat]) VALUES "
         "(289, 'SpecialTeams', 'S-2', 'Individual', 'pointsPerKickoffReturnTD', 'KR TDs', NULL, 0, 0, 'fantasy', NULL, "
         "NULL, NULL, 'numeric', '#', NULL, 100, 0, '0')",
         "Update FBRosters set cost=0, draftRound=0"},
        kConvertFailure);
}

void SetPositionScreenLabels(db::Database& database)
{
    runUpgrade(database,
               {"update FBPositionParameters set screenLabel=positionName",
                "update FBPositionParameters set screenLabel='Team D' where positionName='D'",
                "update FBPositionParameters set screenLabel='Flex' where positionName='UF'",
                "update FBPositionParameters set screenLabel='Reserves' where positionName='RF'",
                "update FBPositionParameters set screenLabel='Flex' where positionName='UF2'",
                "update FBPositionParameters set screenLabel='Flex' where positionName='UF3'"},
               QStringLiteral("Error converting database 2*: "));
}

QStringList ListLeagueFiles()
{
    return ListFiles(gLeaguesFolder, QStringLiteral("*-f.mdb"));
}

QStringList ListFiles(const QString& folder, const QString& pattern)
{
    // Name patterns match without regard to case, as the original platform's search did.
    return QDir(folder).entryList(QStringList{pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void CopyTableFromFile(db::Database& target, const QString& sourcePath, const QString& table)
{
    target.CopyTableFrom(sourcePath, table, db::Database::CopyMode::Recreate);
}

QString BuildTeamUploadQuery(const QString& user)
{
    std::optional<int16_t> mine = League().GetMyTeamNumber();
    if (!mine)
        return QString();
    const int32_t team = *mine + 1;
    // The rosters table itself: the roster cache belongs to the draft engine, above this layer.
    QStringList ids;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select a.playerId from ") + Edition::SportCode()
                                                    + QStringLiteral("Rosters a, Teams b where a.teamId=b.teamId "
                                                                     "and b.teamNumber=? order by draftOrder"),
                                                {team});
    for (; !rs.Eof(); rs.MoveNext())
        ids << QString::number(rt::CLng(rs[0]));
    rs.Close();
    if (ids.isEmpty())
        return QString();
    // Names are encoded so that a "&" or "=" in them cannot add fields to the request.
    return QStringLiteral("user=") + QString::fromLatin1(QUrl::toPercentEncoding(user)) + QStringLiteral("&team=")
         + QString::fromLatin1(QUrl::toPercentEncoding(AppDefaults().leagueName()))
         + QStringLiteral("&players=") + ids.join(QChar(';'));
}

}  // namespace LeagueModule
