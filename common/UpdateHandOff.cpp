/*
 * Checks at program start whether a new build waits in the data folder and, if so, starts the
 * updater with the version read from the version file. A true result means the updater was
 * started; false means this program carries on. With no build waiting, it brings the version file
 * into line with the running program.
 */
#include "common/UpdateHandOff.h"

#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/FileSystemWrapper.h"
#include "common/ProcessStarter.h"
#include "common/VersionFile.h"

namespace UpdateHandOff {

// The code is put in lower case, so "ABC" gives "abc.exe"; a file system that tells case apart
// needs the waiting file named that way.
QString WaitingBuildName(const QString& sportCode)
{
    return sportCode.toLower() + QStringLiteral(".exe");
}

QString WaitingJarName(const QString& sportCode)
{
    return sportCode.toLower() + QStringLiteral(".jar");
}

QString UpdaterPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/QuorvantelUpdater");
}

namespace {

// A trace box of the hand-off, shown when the command line is the word "11".
void handOffTrace(const QString& text)
{
    DataCheck::DebugMessage(QStringLiteral("11"), text);
}

}  // namespace

bool AtStartup(const QString& dataFolder, const QString& programFolder, ProcessStarter& processes)
{
    const QString versionFile = dataFolder + QStringLiteral("/swver.txt");
    const QString build = dataFolder + u'/' + WaitingBuildName(Edition::SportCode());
    const bool waiting = gFileSystem.FileExists(build);
    handOffTrace(build + (waiting ? QStringLiteral(" True") : QStringLiteral(" False")));
    if (waiting) {
        handOffTrace(QStringLiteral("upgrading to "));
        const QString version = VersionFile::ReadVersion(versionFile);
        handOffTrace(QStringLiteral("upgrading to ") + version);
        if (version.isEmpty()) {
            // The updater refuses a command line without a version and leaves the build waiting:
            // handing over would end the program at every start.
            Calculations::WriteErrorLog(QStringLiteral("Update hand-off skipped: no version in ") + versionFile);
            return false;
        }
        // The arguments go in a fixed order: sport code, season, version. If the start fails, the
        // build is left where it is, so the next program start finds it again.
        if (processes.StartDetached(UpdaterPath(programFolder), {Edition::SportCode(), Edition::SeasonText(), version}, programFolder))
            return true;
        Calculations::WriteErrorLog(QStringLiteral("Update hand-off failed: cannot start ") + UpdaterPath(programFolder));
        return false;
    }
    // Reached only when no build waits, since the file's version is otherwise the one handed to
    // the updater. A missing file is not created, and one that already matches is not rewritten.
    if (gFileSystem.FileExists(versionFile) && VersionFile::ReadVersion(versionFile) != Calculations::VersionText() &&
        !VersionFile::Write(versionFile, Calculations::VersionText()))
        Calculations::WriteErrorLog(QStringLiteral("Cannot write ") + versionFile);
    return false;
}

}  // namespace UpdateHandOff
