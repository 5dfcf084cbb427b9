/*
 * Turns a three-part command line into an installation and a restart. ParseCommandLine must
 * succeed first, because the paths, the file names and the displayed text come from the sport
 * code, season and version it stores. The timer tick then runs Install, which collects the waiting
 * files, waits for the main program's lock to be released, hands the files to ProgramInstall and
 * starts the program. Failures end as messages and do not leave the tick as exceptions of the two
 * caught types.
 */
#include "tools/maintenance/UpdaterPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/FileSystemWrapper.h"
#include "common/MessageService.h"
#include "common/ProcessStarter.h"
#include "common/UpdateHandOff.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

const QString UpdaterPresenter::Caption = QStringLiteral("Quorvantel Updater");

UpdaterPresenter::UpdaterPresenter(QString programFolder, QString documentsFolder, ProcessStarter& processes, int waitLimitMs,
                                   ProgramInstall install)
    : programFolder_(std::move(programFolder)),
      documentsFolder_(std::move(documentsFolder)),
      processes_(processes),
      waitLimitMs_(waitLimitMs),
      install_(std::move(install))
{
}

bool UpdaterPresenter::ParseCommandLine(const QStringList& arguments)
{
    // Kept before the check, so commandLine() returns the text as given even when it is rejected.
    commandLine_ = arguments.join(u' ');
    // Two blanks in a row make an empty piece: "fb 2016  1.2" splits into four pieces and is
    // refused. The upper-casing lets "bb" match the code that Install compares with.
    const QStringList pieces = commandLine_.trimmed().toUpper().split(u' ');
    if (pieces.size() != 3) {
        Messages().SystemMessage(QStringLiteral("Incorrect arguments"), Caption);
        return false;
    }
    sportCode_ = pieces[0];
    season_ = pieces[1];
    version_ = pieces[2];
    return true;
}

QString UpdaterPresenter::UpdatingText() const
{
    return QStringLiteral("Updating to version ") + version_ + QStringLiteral(" ...");
}

void UpdaterPresenter::SetPaths()
{
    // Uses the sport and season of the command line, not those of the running edition.
    dataFolder_ = documentsFolder_ + QStringLiteral("/Quorvantel/") + Edition::DataFolderName(sportCode_, season_);
}

void UpdaterPresenter::Timer1_Timer()
{
    // The tick is called from Qt's event loop, which exceptions must not pass through.
    try {
        Install();
    } catch (const rt::Error& error) {
        Messages().SystemMessage(error.description(), Caption);
    } catch (const std::exception& error) {
        Messages().SystemMessage(QString::fromLocal8Bit(error.what()), Caption);
    }
}

// Polls the lock about every 50 ms. The lock is tested before the time, so a free lock gives true
// even with a limit of 0; with the default of 30000 ms there are at most about 600 polls.
bool UpdaterPresenter::waitForProgramEnd() const
{
    QElapsedTimer waited;
    waited.start();
    while (AppDefaultsClass::InstanceLockHeld(dataFolder_)) {
        if (waited.elapsed() >= waitLimitMs_)
            return false;
        // Keeps the window painting while this loop holds up the event loop.
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return true;
}

void UpdaterPresenter::start(const QString& program) const
{
    if (!processes_.StartDetached(program, {}, programFolder_))
        Messages().SystemMessage(QStringLiteral("The program ") + program + QStringLiteral(" could not be started"), Caption);
}

void UpdaterPresenter::Install()
{
    // Empty until a command line has been accepted, so without one nothing is installed.
    if (sportCode_.isEmpty())
        return;
    SetPaths();
    const bool baseball = sportCode_ == u"BB";
    const QString jarName = UpdateHandOff::WaitingJarName(sportCode_);
    const QString buildName = UpdateHandOff::WaitingBuildName(sportCode_);
    const ProgramInstall::File jar{dataFolder_ + u'/' + jarName,
                                   programFolder_ + (baseball ? QStringLiteral("/MorvessaBB.jar") : QStringLiteral("/MorvessaFB.jar")),
                                   jarName, false};
    const ProgramInstall::File program{dataFolder_ + u'/' + buildName,
                                       programFolder_ + (baseball ? QStringLiteral("/TolvernBaseball") : QStringLiteral("/TolvernFootball")),
                                       buildName, true};
    // The jar goes in before the program; programWaits below relies on that order. Either file may
    // be missing.
    std::vector<ProgramInstall::File> files;
    for (const ProgramInstall::File& file : {jar, program})
        if (gFileSystem.FileExists(file.source))
            files.push_back(file);
    if (files.empty())
        return;
    // The program can only be the last entry. When just the jar waits this is false, and nothing
    // is started after the installation.
    const bool programWaits = files.back().target == program.target;

    QString cause;
    if (!waitForProgramEnd())
        cause = QStringLiteral("the program is still running");
    else
        cause = install_.Run(files, dataFolder_ + QStringLiteral("/swver.txt"), programFolder_);
    if (!cause.isEmpty()) {
        Messages().SystemMessage(QStringLiteral("The update to version ") + version_ + QStringLiteral(" could not be installed: ") + cause,
                                 Caption);
        // Without the waiting files the next start of the program does not hand them over again.
        for (const ProgramInstall::File& file : files)
            gFileSystem.DeleteFile(file.source);
    }
    // Also reached after a failed installation, when the target is the old program put back or
    // left in place. The existence test covers a failed first installation, which leaves no
    // target.
    if (programWaits && gFileSystem.FileExists(program.target))
        start(program.target);
}
