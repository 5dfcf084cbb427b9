/*
 * Keeps the state shown by the update window and runs its check, cancel, close and upload
 * commands. Form_Load fills the boxes from the settings; cmdReadURL_Click then hands this object
 * to DatabaseUpdate and afterwards to ProgramUpdate, while the transfer reports back through
 * OnProgress. State reaches the screen through ShowState, which also lets window events run, so a
 * click can arrive in the middle of a check. The flags downloading_ and closePending_ serve that
 * case: they decide whether Cancel and close ask first, and let a close wait until the running
 * check has returned.
 */
#include "online/HttpFilePresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/EditionSite.h"
#include "common/FileSystemWrapper.h"
#include "common/MessageService.h"
#include "common/ProcessingModule.h"
#include "common/ProgramSettings.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "online/ConnectedOnce.h"
#include "online/DatabaseUpdate.h"
#include "online/HttpFileWindow.h"
#include "online/ProgramUpdate.h"
#include "online/TeamUpload.h"
#include "platform/net/FileTransfer.h"
#include "platform/runtime/Error.h"

#include <QUrl>

namespace {

// Loading and saving both address the settings through this pair, so changing either constant
// loses sight of values already stored.
const QString kApp = QStringLiteral("Quorvantel");
const QString kSection = QStringLiteral("Settings");

QString setting(const char* key)
{
    return Settings().GetSetting(kApp, kSection, QLatin1String(key));
}

}  // namespace

HttpFilePresenter::HttpFilePresenter(FileTransfer& transfer, ProcessStarter& processes, HttpFileWindow& window,
                                     QString dataFolder, QString programFolder)
    : transfer_(transfer),
      processes_(processes),
      window_(window), dataFolder_(std::move(dataFolder)), programFolder_(std::move(programFolder))
{
    // The callback holds a bare this pointer, so the transfer must not report progress once this
    // presenter is gone.
    transfer_.OnProgress = [this](const QString&, int64_t size, int64_t bytes, int percent) { OnProgress(size, bytes, percent); };
}

void HttpFilePresenter::Form_Load()
{
    status_.clear();
    progressValue_ = 0;
    success_ = false;
    downloading_ = false;
    LoadAccountSettings();
    progressValue_ = 0.01;
    window_.ShowState();
    // Without a database file the user is only told about the download; nothing is started here.
    if (!gFileSystem.FileExists(AppDefaults().dbname()))
        Messages().SystemMessage(QStringLiteral("Quorvantel ") + gSiteName +
                                     QStringLiteral(" will now download fantasy data and projections.  \r\n\r\n"
                                                    "You can come back to the Web Update dialog at any time through the Tools menu."),
                                 Shared::ProgramTitle);
}

void HttpFilePresenter::LoadAccountSettings()
{
    boxes_.useProxy = setting("useProxy") == u"1";
    boxes_.proxyServer = setting("proxyHost");
    boxes_.proxyPort = setting("proxyPort");
    boxes_.proxyUserName = setting("proxyUserName");
    boxes_.proxyPassword = setting("proxyPassword");
    // Passing true keeps the proxy boxes just read; passing false would clear them.
    if (boxes_.useProxy)
        chkUseProxy_Click(true);
    boxes_.userName = setting("username");
    boxes_.password = setting("password");
}

void HttpFilePresenter::SaveAccountSettings()
{
    SettingsStore& settings = Settings();
    settings.SaveSetting(kApp, kSection, QStringLiteral("username"), boxes_.userName);
    settings.SaveSetting(kApp, kSection, QStringLiteral("useProxy"), boxes_.useProxy ? QStringLiteral("1") : QStringLiteral("0"));
    const bool proxy = boxes_.useProxy;
    // With the proxy off, empty strings overwrite the stored proxy values, so old ones do not come
    // back at the next load.
    settings.SaveSetting(kApp, kSection, QStringLiteral("proxyHost"), proxy ? boxes_.proxyServer : QString());
    settings.SaveSetting(kApp, kSection, QStringLiteral("proxyPort"), proxy ? boxes_.proxyPort : QString());
    settings.SaveSetting(kApp, kSection, QStringLiteral("proxyUserName"), proxy ? boxes_.proxyUserName : QString());
    // The passwords go to the key store, never into the settings file (the store routes them).
    settings.SaveSetting(kApp, kSection, QStringLiteral("password"), boxes_.password);
    settings.SaveSetting(kApp, kSection, QStringLiteral("proxyPassword"), proxy ? boxes_.proxyPassword : QString());
}

bool HttpFilePresenter::PrepareTransfer()
{
    // The reset has to come before ApplyProxy, which fills in the proxy fields. A refused port
    // returns before the status text or the credentials are touched.
    transfer_.Reset();
    if (!ApplyProxy())
        return false;
    setStatus(QStringLiteral("Checking..."));
    setProgress(0.01, false);
    transfer_.ServerName.clear();
    transfer_.ServerPort = 80;
    transfer_.Timeout = 10;
    transfer_.UserName = boxes_.userName.trimmed();
    transfer_.Password = boxes_.password.trimmed();
    transfer_.Secure = false;
    return true;
}

void HttpFilePresenter::PrepareDataFileTransfer(int32_t timeout)
{
    transfer_.Reset();
    const QUrl host(ProgramSettings::DataFileHost());
    transfer_.ServerName = host.host();
    transfer_.Secure = host.scheme() == u"https";
    // An explicit port in the host setting wins; otherwise the scheme decides, 443 for https and
    // 80 for anything else.
    transfer_.ServerPort = host.port(transfer_.Secure ? 443 : 80);
    transfer_.Timeout = timeout;
}

void HttpFilePresenter::cmdReadURL_Click(bool force, bool alternative)
{
    // The button goes off first because ShowState lets window events run, and a second click could
    // otherwise start a check inside this one.
    setCheckEnabled(false);
    bool databaseUpdated = false;
    bool installNow = false;
    try {
        DatabaseUpdate database(*this);
        const DatabaseUpdate::Result checked = database.Check();
        // A stopped check skips the program update and records no success, but it still has to
        // honour a close requested during the download.
        if (checked == DatabaseUpdate::Result::Stopped) {
            setCheckEnabled(true);
            if (closePending_)
                Close();
            return;
        }
        databaseUpdated = checked == DatabaseUpdate::Result::Updated;
        installNow = ProgramUpdate(*this).CheckProgramUpdate(force, alternative);
        if (installNow) {
            // The program ends without a reload: the update time goes in through a short open.
            if (databaseUpdated)
                DatabaseUpdate::StampUpdateTime(AppDefaults().CustomDbName());
            ProcessingModule::EndProcessing();
            if (InvokeDelayedEnd)
                InvokeDelayedEnd();
        } else if (databaseUpdated) {
            // Cleared before the reload, so that an rt::Error thrown inside it does not lead to a
            // second reload below the catch block.
            databaseUpdated = false;
            reloadAfterUpdate();
        }
        // An error reply is an answer of the site too: the check went on to its end.
        setCheckEnabled(true);
        success_ = true;
        ConnectedOnce::Save(true);
    } catch (const rt::Error& error) {
        ConnectionFailureReport(error.description());
    }
    // A new base database is in place: the program must not go on without it open.
    if (databaseUpdated && !installNow)
        reloadAfterUpdate();
    if (closePending_)
        Close();
}

void HttpFilePresenter::reloadAfterUpdate()
{
    // The stamp is written into the league database just reopened, so it depends on the callback
    // being set and answering true.
    if (ReopenDatabases && ReopenDatabases())
        DatabaseUpdate::StampUpdateTime(gLeagueDb);
    window_.HideWindow();
    if (RebuildProgramData)
        RebuildProgramData();
}

void HttpFilePresenter::ConnectionFailureReport(const QString& cause)
{
    const QString edition = Edition::IsBaseball() ? QStringLiteral("Baseball") : QStringLiteral("Football");
    // The program by the name it has on this platform.
    Messages().SystemMessage(QStringLiteral("There was an error connecting to quorvantel: ") + cause +
                                 QStringLiteral("\r\nMake sure you are connected to the internet or if you are running a "
                                                "firewall you may have to configure it to allow Tolvern") +
                                 edition + QStringLiteral(" for internet access."),
                             Shared::ProgramTitle);
    // Assigned directly because setCheckEnabled refreshes the window next, which shows the text
    // and the enabled button together.
    status_ = QStringLiteral("Error connecting - check internet connection, check firewall settings");
    setCheckEnabled(true);
}

void HttpFilePresenter::cmdCancel_Click()
{
    if (!downloading_) {
        Close();
        return;
    }
    confirmCancel();
}

// Answers true only after the user agreed and the transfer was told to cancel; a "No" changes
// nothing. CloseRequested uses the answer as its pending-close flag.
bool HttpFilePresenter::confirmCancel()
{
    if (Shared::ShowMessage(QStringLiteral("Are you sure you want to cancel downloading?"), Shared::vbYesNo, {}, {}, 0, Shared::vbQuestion) != Shared::vbYes)
        return false;
    transfer_.Cancel();
    cancelEnabled_ = false;
    setCheckEnabled(true);
    setUploadEnabled(true);
    return true;
}

bool HttpFilePresenter::CloseRequested()
{
    if (!downloading_)
        return true;
    // The transfer must not outlive the window: it is cancelled first, and the window closes
    // once the running call has returned.
    closePending_ = confirmCancel();
    // False even after a "Yes": the window stays until cmdReadURL_Click sees closePending_ and
    // closes it.
    return false;
}

void HttpFilePresenter::chkUseProxy_Click(bool checked)
{
    boxes_.useProxy = checked;
    proxyFrameVisible_ = true;
    // Checked gives 1815 + 3120 + 615 + 50 = 5600 twips, unchecked 615 + 2475 + 450 = 3540.
    windowHeight_ = checked ? ProxyFrameHeight + ProxyFrameTop + CheckButtonHeight + 50 : CheckButtonHeight + CheckButtonTop + 450;
    if (!checked) {
        boxes_.proxyServer.clear();
        boxes_.proxyPort.clear();
        boxes_.proxyUserName.clear();
        boxes_.proxyPassword.clear();
    }
    window_.ShowState();
}

void HttpFilePresenter::OnProgress(int64_t fileSize, int64_t bytesCopied, int percent)
{
    progressValue_ = percent;
    status_ = QStringLiteral("Downloaded ") + QString::number(bytesCopied) + QStringLiteral(" of ") + QString::number(fileSize);
    // Only 100 percent ends the downloading state here; from then on Cancel closes the window
    // without asking.
    downloading_ = percent != 100;
    window_.ShowState();
}

bool HttpFilePresenter::ApplyProxy()
{
    // An incomplete proxy entry counts as no proxy and is no error, so the caller goes on without
    // one.
    if (!boxes_.useProxy || boxes_.proxyServer.isEmpty() || boxes_.proxyPort.isEmpty())
        return true;
    bool ok = false;
    // Surrounding spaces are accepted, so " 8080 " gives 8080, while "0", "70000" and "abc" are
    // refused. The transfer's proxy fields are set only after this check has passed.
    const int port = boxes_.proxyPort.trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
        Messages().SystemMessage(QStringLiteral("The proxy port must be a number from 1 to 65535"), Shared::ProgramTitle);
        return false;
    }
    transfer_.ProxyServer = boxes_.proxyServer;
    transfer_.ProxyPassword = boxes_.proxyPassword;
    transfer_.ProxyPort = port;
    transfer_.ProxyUser = boxes_.proxyUserName;
    return true;
}

void HttpFilePresenter::setStatus(const QString& text)
{
    status_ = text;
    window_.ShowState();
}

void HttpFilePresenter::setCheckEnabled(bool enabled)
{
    checkEnabled_ = enabled;
    window_.ShowState();
}

void HttpFilePresenter::setUploadEnabled(bool enabled)
{
    uploadEnabled_ = enabled;
    window_.ShowState();
}

// Stores the outcome for Success() and WebTeamNo() without refreshing the window, unlike the
// setters around it.
void HttpFilePresenter::setUploadResult(bool success, int16_t webTeamNo)
{
    success_ = success;
    webTeamNo_ = webTeamNo;
}

void HttpFilePresenter::StartUploadMode()
{
    uploadMode_ = true;
    window_.ShowState();
    // The silent flag must be set through SetSlientMode before this call, or the upload waits for
    // the button.
    if (silentMode_)
        cmdUploadMyTeam_Click();
}

void HttpFilePresenter::cmdUploadMyTeam_Click()
{
    TeamUpload(*this).cmdUploadMyTeam_Click();
}

void HttpFilePresenter::setCancelEnabled(bool enabled)
{
    cancelEnabled_ = enabled;
    window_.ShowState();
}

void HttpFilePresenter::setProgress(double value, bool visible)
{
    progressValue_ = value;
    progressVisible_ = visible;
    window_.ShowState();
}

void HttpFilePresenter::Close()
{
    window_.CloseWindow();
}
