#include "league/LeagueModule.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/FileSystemWrapper.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/database/Database.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

#include <filesystem>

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

// Replaces the league file with the one just built, in one step. No connection to the old file
// is open any more; a log it left from a crash must not be replayed into the new one.
bool swapIn(const QString& built, const QString& target)
{
    for (const char* log : {"-wal", "-shm"})
        gFileSystem.DeleteFile(target + QLatin1String(log));
    std::error_code error;
    std::filesystem::rename(built.toStdString(), target.toStdString(), error);
    return !error;
}

// Builds one league from last season's file beside this season's and swaps it in on success.
bool importLeague(const ImportFolders& folders, const QString& fileName)
{
    const QString target = gLeaguesFolder + QChar('/') + fileName;
    const QString building = target + QStringLiteral(".import");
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
    if (!swapIn(building, target)) {
        gFileSystem.DeleteFile(building);
        systemMessage(QStringLiteral("There was an error importing your data: ") + target
                      + QStringLiteral(" could not be replaced"));
        return false;
    }
    const QString board = DraftModule::GetRosterFileName(DraftModule::LeagueNameFromDbName(fileName));
    if (gFileSystem.FileExists(board))
        gFileSystem.DeleteFile(board);
    return true;
}

QString importReport(int imported, int failed)
{
    const QString restart = kCrLf + kCrLf + QStringLiteral("The program will now restart");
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
    const QString key = importSettingKey();
    if (rt::CBool(rt::Variant(Settings().GetSetting(Shared::ProgramTitle, key, key, QStringLiteral("False"))))) {
        int16_t answer = Shared::ShowMessage(
            QStringLiteral("You already imported data from last year, would you like to import it again?  "
                           "This will clear any rosters or keepers you may have setup"),
            3, QStringLiteral("Import Data"), {}, 0, 32);
        if (answer != 6)
            return false;
    }
    if (beforeReplacing && !beforeReplacing())
        return false;
    // Every connection to a league file that may be replaced is closed first: a file renamed over
    // one still open would find the old one's log beside it. The shared database stays open.
    AppDefaultsClass::CloseDatabase(gBaseDb);
    AppDefaultsClass::CloseDatabase(gLeagueDb);

    QStringList leagues = QStringList{defaultDb} + ListFiles(folders.lastSeason, QStringLiteral("*-f.mdb"));
    int imported = 0;
    int failed = 0;
    for (const QString& fileName : leagues)
        ++(importLeague(folders, fileName) ? imported : failed);
    if (imported > 0)
        Settings().SaveSetting(Shared::ProgramTitle, key, key, QStringLiteral("True"));
    Shared::ShowMessage(importReport(imported, failed), 0, {}, {}, 0, 64);
    return true;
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
