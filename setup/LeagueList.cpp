/*
 * Maps league names to the database files of the leagues folder and keeps the name opened last in
 * the settings store. LoadDir cuts the suffix off the files it finds and DatabasePath puts it
 * back, so a listed name leads to its file again; the default league goes by a file name of its
 * own.
 */
#include "setup/LeagueList.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"

#include <QDir>

namespace LeagueList {

namespace {

const QString suffix = QStringLiteral("-f.mdb");

// Under the program's name followed by the sport code: each edition has leagues of its own.
QString lastLeagueApp()
{
    return Shared::ProgramTitle + Edition::SportCode();
}

}  // namespace

QStringList LoadDir()
{
    QStringList leagues{DefaultLeague};
    const QStringList files =
        QDir(gLeaguesFolder).entryList({QStringLiteral("*") + suffix}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    // "Alpha-f.mdb" has 11 characters, 6 of them the suffix, so "Alpha" is listed.
    for (const QString& file : files)
        leagues << file.left(file.size() - suffix.size());
    return leagues;
}

QString DatabasePath(const QString& leagueName)
{
    if (leagueName == DefaultLeague)
        return gLeaguesFolder + u'/' + AppDefaults().baseCustomDbName();
    return gLeaguesFolder + u'/' + leagueName + suffix;
}

QString LastLeague()
{
    return Settings().GetSetting(lastLeagueApp(), QStringLiteral("Settings"), QStringLiteral("LastLeague"), QString());
}

void RememberLeague(const QString& leagueName)
{
    Settings().SaveSetting(lastLeagueApp(), QStringLiteral("Settings"), QStringLiteral("LastLeague"), leagueName);
}

}  // namespace LeagueList
