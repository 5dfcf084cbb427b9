#include "setup/LeagueList.h"

#include "common/AppDefaultsClass.h"
#include "common/ProgramGlobals.h"

#include <QDir>

namespace LeagueList {

namespace {

const QString suffix = QStringLiteral("-f.mdb");

}  // namespace

QStringList LoadDir()
{
    QStringList leagues{DefaultLeague};
    const QStringList files =
        QDir(gLeaguesFolder).entryList({QStringLiteral("*") + suffix}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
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

}  // namespace LeagueList
