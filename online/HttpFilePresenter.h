#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class FileTransfer;
class ProcessStarter;
class HttpFileWindow;

// The logic of the web update window: the boxes it keeps as settings, the proxy it gives the
// transfer, the status text and progress, and Cancel, which cancels a running download after
// asking. The check button runs the database update and then the program update; in team-upload
// mode the upload button sends the user's team.
class HttpFilePresenter {
public:
    struct Boxes {
        QString userName;
        QString password;
        bool useProxy = false;
        QString proxyServer;
        QString proxyPort;
        QString proxyUserName;
        QString proxyPassword;
    };

    // Heights of the window in twips with and without the proxy frame.
    static constexpr int ProxyFrameTop = 3120;
    static constexpr int ProxyFrameHeight = 1815;
    static constexpr int CheckButtonTop = 2475;
    static constexpr int CheckButtonHeight = 615;

    HttpFilePresenter(FileTransfer& transfer, ProcessStarter& processes, HttpFileWindow& window, QString dataFolder,
                      QString programFolder);

    void Form_Load();
    // The check: force (Ctrl or Alt held) downloads the program even when it is up to date,
    // alternative (Alt) takes it from the alternative folder.
    void cmdReadURL_Click(bool force, bool alternative);
    void cmdCancel_Click();
    // Switches to team-upload mode; a silent window uploads at once (the caller keeps it hidden).
    void StartUploadMode();
    void cmdUploadMyTeam_Click();
    void chkUseProxy_Click(bool checked);
    void OnProgress(int64_t fileSize, int64_t bytesCopied, int percent);
    // The title bar's close: during a download it asks first; true when the window may close.
    bool CloseRequested();

    // Gives the transfer the proxy of the boxes when Use Proxy is checked and both server and port
    // are filled in; false after a message when the port is not a number from 1 to 65535.
    bool ApplyProxy();
    // Writes the account and proxy boxes to the settings, as typed.
    void SaveAccountSettings();
    // Readies the transfer for a request to the maker's site with the account's credentials (the
    // full URL names the host); false when the proxy port is refused.
    bool PrepareTransfer();
    // Readies the transfer for a download from the data-file host: no credentials, no proxy.
    void PrepareDataFileTransfer(int32_t timeout);
    // Reads the settings the window keeps into the boxes.
    void LoadAccountSettings();
    // The report of a failure that the check could not deal with itself.
    void ConnectionFailureReport(const QString& cause);

    void setStatus(const QString& text);
    void setCheckEnabled(bool enabled);
    void setCancelEnabled(bool enabled);
    void setUploadEnabled(bool enabled);
    void setUploadResult(bool success, int16_t webTeamNo);
    void setProgress(double value, bool visible);
    void Close();

    Boxes& boxes() { return boxes_; }
    const QString& status() const { return status_; }
    bool checkEnabled() const { return checkEnabled_; }
    bool cancelEnabled() const { return cancelEnabled_; }
    double progressValue() const { return progressValue_; }
    bool progressVisible() const { return progressVisible_; }
    bool proxyFrameVisible() const { return proxyFrameVisible_; }
    bool downloading() const { return downloading_; }
    int windowHeight() const { return windowHeight_; }
    bool Success() const { return success_; }
    int16_t WebTeamNo() const { return webTeamNo_; }
    bool SlientMode() const { return silentMode_; }
    void SetSlientMode(bool silent) { silentMode_ = silent; }
    bool uploadMode() const { return uploadMode_; }
    bool uploadEnabled() const { return uploadEnabled_; }

    FileTransfer& transfer() { return transfer_; }
    ProcessStarter& processes() { return processes_; }
    const QString& dataFolder() const { return dataFolder_; }
    const QString& programFolder() const { return programFolder_; }

    // The main window's delayed end, run when the updater takes over.
    std::function<void()> InvokeDelayedEnd;
    // Reopens the databases after a new base database was put in place (before the league's
    // update time is stamped) and then rebuilds the program's data with a full recalculation.
    std::function<bool()> ReopenDatabases;
    std::function<void()> RebuildProgramData;

private:
    bool confirmCancel();
    void reloadAfterUpdate();

    FileTransfer& transfer_;
    ProcessStarter& processes_;
    HttpFileWindow& window_;
    QString dataFolder_;
    QString programFolder_;
    Boxes boxes_;
    QString status_;
    bool checkEnabled_ = true;
    bool cancelEnabled_ = true;
    double progressValue_ = 0;
    bool progressVisible_ = true;
    bool proxyFrameVisible_ = false;
    bool downloading_ = false;
    bool success_ = false;
    int16_t webTeamNo_ = 0;
    bool silentMode_ = false;
    bool uploadMode_ = false;
    bool uploadEnabled_ = true;
    bool closePending_ = false;
    int windowHeight_ = CheckButtonHeight + CheckButtonTop + 450;
};
