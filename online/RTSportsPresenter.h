#pragma once

#include "collections/FastDicPtr.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class FileTransfer;

// What the RTSports upload presenter drives of its window.
class RTSportsView {
public:
    virtual ~RTSportsView() = default;
    // Brings every control up to date with the presenter's state.
    virtual void ShowState() = 0;
    virtual void SetBusyPointer(bool busy) = 0;
};

// The logic of the "RTSports Upload" window: the commissioner signs in to the RTSports API, picks
// one of his leagues, whose teams must all carry the names of the open league's fantasy teams, and
// uploads every pick, one add-player request each; the maker's site then gets a notice.
class RTSportsPresenter {
public:
    enum class Page { Login, Leagues, Upload };

    RTSportsPresenter(FileTransfer& api, FileTransfer& site, RTSportsView& view, QString dataFolder, QString programFolder);

    void Form_Load();
    void cmdLogin_Click();
    void lstLeagues_Click(int index);
    void MatchTeams();
    void cmdUpload_Click();
    // The window closes by any means: a running upload stops before its next request.
    void Form_QueryUnload();
    // No command calls these two. The reply files go once read, so both work on what the last
    // replies left in memory: the login reply is read again, and the available players of the
    // last upload are written to "rtsportsplayerids.txt" (rtfs-id, name and nfl-team, one
    // tab-separated line each).
    void ReloadLoginReply();
    void ExportAvailablePlayers();

    QString userName;
    QString password;

    Page page() const { return page_; }
    const QString& lblStatus() const { return lblStatus_; }
    const QString& lblLeagueSel() const { return lblLeagueSel_; }
    const QString& lblResults() const { return lblResults_; }
    const QString& txtResults() const { return txtResults_; }
    const QStringList& leagueNames() const { return leagueNames_; }
    const QStringList& lstTeams() const { return lstTeams_; }
    int selectedLeague() const { return selectedLeague_; }
    bool uploadEnabled() const { return uploadEnabled_; }
    bool closeEnabled() const { return closeEnabled_; }
    bool uploading() const { return uploading_; }
    const QString& sessionId() const { return sessionId_; }

private:
    // One request to the RTSports API into the data folder's reply file; false after the
    // connection message (when asked to report).
    bool hostGet(const QString& pathAndQuery, const QString& replyFile, bool report = true);
    // The login result, the session id and the commissioner's leagues.
    void ReadLoginReply(const QByteArray& reply);
    void notifyMakerSite();
    void readAvailablePlayers();
    // Uploads one pick; false when the upload must end ("Upload Failed").
    bool uploadPick(int32_t playerId, const QString& teamName, const QString& hostTeamId, int& uploaded, int& failed);
    QString replyPath(const char* name) const;
    void show();

    FileTransfer& api_;
    FileTransfer& site_;
    RTSportsView& view_;
    QString dataFolder_;
    QString programFolder_;
    kv::FastDicPtr playerIdMap_;
    Page page_ = Page::Login;
    QString lblStatus_;
    QString lblLeagueSel_;
    QString lblResults_;
    QString txtResults_;
    QString sessionId_;
    QStringList leagueIds_;
    QStringList leagueNames_;
    QStringList hostTeamIds_;
    QStringList hostTeamNames_;
    QStringList lstTeams_;
    // The league's available players, read before an upload; the upload does not consult them.
    struct AvailablePlayer {
        QString rtfsId;
        QString name;
        QString nflTeam;
    };
    std::vector<AvailablePlayer> availablePlayers_;
    QByteArray loginReply_;
    int selectedLeague_ = -1;
    bool uploadEnabled_ = false;
    bool closeEnabled_ = true;
    bool closing_ = false;
    bool uploading_ = false;
    bool connectionReported_ = false;
};
