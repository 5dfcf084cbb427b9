/*
 * Brings a newer program version from the data-file host into the data folder and hands it to the
 * updater. CheckProgramUpdate compares the local swver.txt with the host's, sends the entries of
 * downloads_ through download() to ".download" names, and moves them to their real names once the
 * last one has passed. Exits before OfferInstall go through fail(), which clears the temporary
 * files and enables the check again. download() collects in verified_ what OfferInstall writes to
 * swver.txt, so OfferInstall relies on the downloads having run first.
 */
#include "online/ProgramUpdate.h"

#include "common/Edition.h"
#include "common/FileSystemWrapper.h"
#include "common/MessageService.h"
#include "common/ProcessStarter.h"
#include "common/ProgramSettings.h"
#include "common/Shared.h"
#include "common/UpdateHandOff.h"
#include "online/DownloadedDatabase.h"
#include "online/HttpFilePresenter.h"
#include "platform/net/FileTransfer.h"

#include <QFile>

namespace {

QString seasonFolder()
{
    return QStringLiteral("/datafiles/") + Edition::SeasonText() + u'/';
}

}  // namespace

ProgramUpdate::ProgramUpdate(HttpFilePresenter& window) : window_(window)
{
    const bool baseball = Edition::IsBaseball();
    const QString build = baseball ? QStringLiteral("TolvernBaseball.exe") : QStringLiteral("TolvernFootball.exe");
    const QString jar = baseball ? QStringLiteral("MorvessaBB.jar") : QStringLiteral("MorvessaFB.jar");
    const QString comm = baseball ? QStringLiteral("commbdb.mdb") : QStringLiteral("commfdb.mdb");
    // The order counts: CheckProgramUpdate gives the first entry its own cancel handling, takes
    // the last one as the comm database, and moves the files into place from last to first. The
    // build and the jar get waiting names; the database keeps its host name.
    downloads_ = {
        {build, UpdateHandOff::WaitingBuildName(Edition::SportCode()), QStringLiteral("Error with Catalyst File Transfer (Exe - GetFile): "), true},
        {jar, UpdateHandOff::WaitingJarName(Edition::SportCode()), QStringLiteral("Error with Catalyst File Transfer (jar - GetFile): "), true},
        {comm, comm, QStringLiteral("Error with Catalyst File Transfer (commdb - GetFile): "), false},
    };
}

QString ProgramUpdate::dataPath(const QString& name) const
{
    return window_.dataFolder() + u'/' + name;
}

QString ProgramUpdate::temporaryPath(const QString& name) const
{
    // Next to the final name, so commfdb.mdb arrives as commfdb.mdb.download and the file in use
    // stays untouched until the move.
    return dataPath(name) + QStringLiteral(".download");
}

void ProgramUpdate::removeTemporaries()
{
    // "-wal" and "-shm" are the side files SQLite keeps beside a database in write-ahead mode;
    // they would otherwise be left behind when the temporary database goes.
    for (const Download& file : downloads_)
        for (const char* suffix : {"", "-wal", "-shm"})
            gFileSystem.DeleteFile(temporaryPath(file.localName) + QLatin1String(suffix));
}

// Gives false in each case, so callers can end with it in one statement. An empty message means
// there is nothing more to show, as when the version is up to date.
bool ProgramUpdate::fail(const QString& message)
{
    if (!message.isEmpty())
        Messages().SystemMessage(message, Shared::ProgramTitle);
    removeTemporaries();
    window_.setCheckEnabled(true);
    return false;
}

// One download into its temporary name, checked against its line of the host's version file.
bool ProgramUpdate::download(const Download& file, const QString& hostVersionFile, bool cancelIsItsOwn)
{
    FileTransfer& transfer = window_.transfer();
    // The lookup uses the remote path, so an alternative build needs its own line, with the alt/
    // prefix, in the host's version file. A missing line stops the build and the jar; the comm
    // database is then fetched with size -1 and an empty hash.
    const std::optional<VersionFile::Entry> entry = VersionFile::FindEntry(hostVersionFile, file.remotePath);
    if (!entry && file.needsChecksum)
        return fail(file.errorPrefix + QStringLiteral("no checksum in swver.txt"));
    transfer.Connect();
    const int32_t result = transfer.GetFile(temporaryPath(file.localName), seasonFolder() + file.remotePath,
                                            entry ? entry->size : -1, entry ? entry->sha256 : QByteArray());
    // Cancelling the first file ends quietly with a status text; for a later file a cancel falls
    // through to the error message below.
    if (result == FileTransfer::Cancelled && cancelIsItsOwn) {
        window_.setProgress(0.01, window_.progressVisible());
        window_.setStatus(QStringLiteral("Download cancelled"));
        return fail({});
    }
    if (result != FileTransfer::Success)
        return fail(file.errorPrefix + transfer.LastErrorString());
    if (entry)
        verified_.push_back({file.localName, entry->size, entry->sha256});
    return true;
}

bool ProgramUpdate::CheckProgramUpdate(bool force, bool alternative)
{
    window_.setCheckEnabled(false);
    const QString versionFile = dataPath(QStringLiteral("swver.txt"));
    if (!gFileSystem.FileExists(versionFile))
        return fail(QStringLiteral("Missing program version file: ") + versionFile);
    const QString localVersion = VersionFile::ReadVersion(versionFile);

    FileTransfer& transfer = window_.transfer();
    transfer.Reset();
    if (!window_.ApplyProxy())
        return fail({});
    window_.setStatus(QStringLiteral("Checking Software Updates..."));
    window_.setProgress(0.01, false);
    transfer.Timeout = 60;

    const QString host = ProgramSettings::DataFileHost();
    const QString reply = dataPath(QStringLiteral("ver.txt"));
    const int32_t result = transfer.GetResource(reply, host + seasonFolder() + QStringLiteral("swver.txt"));
    if (result == FileTransfer::HostNotFound) {
        Messages().SystemMessage(QStringLiteral("Make sure you are connected to the internet and try again"), Shared::ProgramTitle);
        window_.setStatus(QStringLiteral("Error connecting to internet"));
        return fail({});
    }
    window_.setStatus(QStringLiteral("Got response"));
    if (result != FileTransfer::Success)
        return fail(QStringLiteral("Error with Catalyst File Transfer (GetResource): ") + transfer.LastErrorString());

    // The host's version file stays until the downloads are checked against its lines.
    const QString hostVersionFile = temporaryPath(QStringLiteral("ver.txt"));
    gFileSystem.DeleteFile(hostVersionFile);
    gFileSystem.MoveFile(reply, hostVersionFile);
    const QString remoteVersion = VersionFile::ReadVersion(hostVersionFile);
    // removeTemporaries knows just the names in downloads_, so this guard takes the host's version
    // file away on each return below, successful or not.
    struct RemoveOnExit {
        QString path;
        ~RemoveOnExit() { gFileSystem.DeleteFile(path); }
    } removeHostFile{hostVersionFile};

    if (VersionFile::CompareVersions(localVersion, remoteVersion) >= 0 && !force) {
        window_.setStatus(QStringLiteral("Up to date"));
        return fail({});
    }

    window_.setStatus(QStringLiteral("Downloading new version"));
    window_.setProgress(window_.progressValue(), true);
    window_.PrepareDataFileTransfer(60);
    window_.setCancelEnabled(true);

    // A second check with the same object would otherwise record the files twice.
    verified_.clear();
    for (size_t i = 0; i < downloads_.size(); ++i) {
        // A copy, so the alt/ prefix does not stay in downloads_ for the next check. The local
        // name is unchanged: both kinds of build wait under the same name.
        Download file = downloads_[i];
        if (alternative && file.needsChecksum)
            file.remotePath = QStringLiteral("alt/") + file.remotePath;
        if (!download(file, hostVersionFile, i == 0))
            return false;
    }
    const Download& comm = downloads_.back();
    if (!DownloadedDatabase::Sound(temporaryPath(comm.localName)))
        return fail(comm.errorPrefix + QStringLiteral("the downloaded comm database is damaged"));

    // Into place together, the build last: its presence is what starts an install.
    for (auto file = downloads_.rbegin(); file != downloads_.rend(); ++file) {
        const QString target = dataPath(file->localName);
        gFileSystem.DeleteFile(target);
        // The moves run comm database, jar, build. If the build's move fails, the jar already
        // placed is deleted again, so no jar waits without its build; a new comm database stays.
        if (!gFileSystem.MoveFile(temporaryPath(file->localName), target)) {
            for (const Download& placed : downloads_)
                if (placed.needsChecksum)
                    gFileSystem.DeleteFile(dataPath(placed.localName));
            return fail(file->errorPrefix + QStringLiteral("cannot put the file in place: ") + target);
        }
    }
    const bool installNow = OfferInstall(remoteVersion);
    window_.setCheckEnabled(true);
    return installNow;
}

bool ProgramUpdate::OfferInstall(const QString& newVersion)
{
    // Written before the question, so the new version counts as the local one at the next check
    // even when the user puts the install off.
    VersionFile::Write(dataPath(QStringLiteral("swver.txt")), newVersion, verified_);
    const QString question = QStringLiteral("A new version was downloaded, would you like to install it now?");
    if (Shared::ShowMessage(question, Shared::vbYesNo, {}, {}, 0, Shared::vbQuestion) == Shared::vbYes) {
        const QString updater = UpdateHandOff::UpdaterPath(window_.programFolder());
        const QStringList arguments{Edition::SportCode().toLower(), Edition::SeasonText(), newVersion};
        // On success the window stays open and the caller gets true; a refusal and a failed start
        // both go on to Close below.
        if (window_.processes().StartDetached(updater, arguments, window_.programFolder()))
            return true;
        Messages().SystemMessage(QStringLiteral("The updater ") + updater +
                                     QStringLiteral(" could not be started. The new version will be installed next time you restart"),
                                 Shared::ProgramTitle);
    } else {
        Shared::ShowMessage(QStringLiteral("The new version will be installed next time you restart"));
    }
    window_.Close();
    return false;
}
