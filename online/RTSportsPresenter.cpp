/*
 * Logs in to RTSports, lists the leagues that come with a commissioner entry, and uploads the
 * program's drafted rosters to the chosen one. The clicks build on each other: the login fills
 * sessionId_ and the league lists, a league click reads the host's teams and matches them by name,
 * and the upload sends one request per pick. RTSports requests go through hostGet into a reply
 * file in the data folder, which is then parsed as XML. Results are kept in members and show()
 * tells the view to display them. Form_QueryUnload stops a running upload through the flags its
 * loop reads.
 */
#include "online/RTSportsPresenter.h"

#include "common/Edition.h"
#include "common/ProgramSettings.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "draft/RosterList.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "online/OnlineHosts.h"
#include "online/RTSModule.h"
#include "platform/net/FileTransfer.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <QDomDocument>
#include <QFile>
#include <QUrl>

namespace {

// The wait pointer while a league's teams are read; a failure on the way puts it back too.
class BusyPointer {
public:
    explicit BusyPointer(RTSportsView& view) : view_(view) { view_.SetBusyPointer(true); }
    ~BusyPointer() { view_.SetBusyPointer(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    RTSportsView& view_;
};

const QString kApp = QStringLiteral("Quorvantel");
const QString kSection = QStringLiteral("Quorvantel\\rtsports");
const QString kLineBreak = QStringLiteral("\r\n");

QString encoded(const QString& value)
{
    // Keeps a user name or password from breaking the query: a&b goes out as a%26b.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The reply file's content. The file goes once read: replies carry the session id.
QByteArray takeReply(const QString& path)
{
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    file.close();
    file.remove();
    return content;
}

// The reply as a document; nullopt with the parser's position and reason when it is not
// well-formed XML.
std::optional<QDomDocument> parseXml(const QByteArray& content, QString& problem)
{
    QDomDocument document;
    QString reason;
    int line = 0;
    int column = 0;
    if (document.setContent(content, &reason, &line, &column))
        return document;
    problem = QStringLiteral("XML error ") + QString::number(line) + u':' + QString::number(column) + kLineBreak + reason;
    return std::nullopt;
}

std::optional<QDomDocument> readXml(const QString& path, QString& problem)
{
    return parseXml(takeReply(path), problem);
}

// The elements of the tag anywhere in the document, those under a parent of parentTag only when
// one is named.
std::vector<QDomElement> descendants(const QDomDocument& document, const QString& tag, const QString& parentTag = {})
{
    std::vector<QDomElement> found;
    const QDomNodeList nodes = document.elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomElement element = nodes.at(i).toElement();
        if (parentTag.isEmpty() || element.parentNode().toElement().tagName() == parentTag)
            found.push_back(element);
    }
    return found;
}

void connectionMessage(const QString& host, const FileTransfer& transfer)
{
    Shared::ShowMessage(QStringLiteral("There was an error connecting to ") + host + QStringLiteral(": ") + transfer.LastErrorString() +
                        kLineBreak + QStringLiteral("Make sure you are connected to the internet or if you are running a "
                                       "firewall you may have to configure it to allow for internet access."));
}

// Readies the transfer for one plain request of a full URL.
void prepare(FileTransfer& transfer, const QString& url)
{
    transfer.Reset();
    const QUrl address(url);
    transfer.ServerName = address.host();
    transfer.Secure = address.scheme() == u"https";
    // A port in the address wins; without one https gives 443 and http 80.
    transfer.ServerPort = address.port(transfer.Secure ? 443 : 80);
    transfer.Timeout = 10;
    transfer.URL = url;
}

}  // namespace

// The two transfers keep the RTSports requests apart from the closing notice to the program's own
// site. They and the view are held by reference and must outlive the presenter.
RTSportsPresenter::RTSportsPresenter(FileTransfer& api, FileTransfer& site, RTSportsView& view, QString dataFolder,
                                     QString programFolder)
    : api_(api), site_(site), view_(view), dataFolder_(std::move(dataFolder)), programFolder_(std::move(programFolder))
{
}

QString RTSportsPresenter::replyPath(const char* name) const
{
    return dataFolder_ + u'/' + QLatin1String(name);
}

void RTSportsPresenter::show()
{
    view_.ShowState();
}

void RTSportsPresenter::Form_Load()
{
    // Form_QueryUnload leaves closing_ set; if it stayed so, the upload loop would stop before its
    // first pick.
    closing_ = uploading_ = false;
    page_ = Page::Login;
    uploadEnabled_ = false;
    lblStatus_ = QStringLiteral("Enter user name and password");
    lblLeagueSel_ = QStringLiteral("Choose a league and then click the upload button");
    lblResults_ = QStringLiteral("Uploading...");
    userName = Settings().GetSetting(kApp, kSection, QStringLiteral("userid"));
    password = Settings().GetSetting(kApp, kSection, QStringLiteral("password"));
    // An empty map does not block the window: each pick then ends in uploadPick's results as a
    // player that cannot be loaded.
    playerIdMap_ = RTSModule::BuildPlayerIdMap(programFolder_);
    show();
}

// With report off the failure is left to the caller, who can still read the reason from api_, as
// uploadPick does.
bool RTSportsPresenter::hostGet(const QString& pathAndQuery, const QString& replyFile, bool report)
{
    prepare(api_, OnlineHosts::RTSportsAddress() + pathAndQuery);
    int32_t result = api_.Connect();
    if (result == FileTransfer::Success)
        result = api_.GetFile(replyFile);
    if (result == FileTransfer::Success)
        return true;
    if (report)
        connectionMessage(QStringLiteral("RTSports"), api_);
    return false;
}

void RTSportsPresenter::cmdLogin_Click()
{
    // As the web update does: empty fields never reach the network.
    if (userName.trimmed().isEmpty() || password.isEmpty()) {
        Shared::ShowMessage(QStringLiteral("Please enter a valid userid and password"), 0, Shared::ProgramTitle);
        lblStatus_ = QStringLiteral("Invalid userid and password");
        show();
        return;
    }
    Settings().SaveSetting(kApp, kSection, QStringLiteral("userid"), userName);
    Settings().SaveSetting(kApp, kSection, QStringLiteral("password"), password);
    lblStatus_ = QStringLiteral("Logging in");
    // Emptied before the request, so a login that fails leaves no leagues or teams of an earlier
    // one in the lists.
    leagueIds_.clear();
    leagueNames_.clear();
    hostTeamIds_.clear();
    hostTeamNames_.clear();
    lstTeams_.clear();
    show();
    const QString reply = replyPath("rtsports.txt");
    if (!hostGet(QStringLiteral("/football/api-authentication?USER=") + encoded(userName) + QStringLiteral("&PASSWD=") +
                     encoded(password),
                 reply))
        return;
    // The read deletes the file, so the bytes are kept for ReloadLoginReply, which fills the lists
    // again without asking the host.
    loginReply_ = takeReply(reply);
    ReadLoginReply(loginReply_);
}

void RTSportsPresenter::ReloadLoginReply()
{
    ReadLoginReply(loginReply_);
}

void RTSportsPresenter::ReadLoginReply(const QByteArray& reply)
{
    QString problem;
    const std::optional<QDomDocument> document = parseXml(reply, problem);
    if (!document) {
        Shared::ShowMessage(problem);
        return;
    }
    // A status element anywhere in the reply ends the reading here: its text is shown, and the
    // page and session stay as they were.
    if (const std::vector<QDomElement> status = descendants(*document, QStringLiteral("status")); !status.empty()) {
        lblStatus_ = status.front().text();
        show();
        return;
    }
    const std::vector<QDomElement> session = descendants(*document, QStringLiteral("session-id"));
    sessionId_ = session.empty() ? QString() : session.front().text();
    leagueIds_.clear();
    leagueNames_.clear();
    // A league is offered when a commissioner element sits directly under it and it has a name. Id
    // and name are added together, so one index serves both lists.
    for (const QDomElement& commissioner : descendants(*document, QStringLiteral("commissioner"), QStringLiteral("league"))) {
        const QDomElement league = commissioner.parentNode().toElement();
        if (!league.hasAttribute(QStringLiteral("league-name")))
            continue;
        leagueIds_ << league.attribute(QStringLiteral("id"));
        leagueNames_ << league.attribute(QStringLiteral("league-name"));
    }
    page_ = Page::Leagues;
    lblStatus_ = QStringLiteral("Logged in to RTSports");
    show();
}

void RTSportsPresenter::lstLeagues_Click(int index)
{
    if (index < 0 || index >= leagueIds_.size())
        return;
    selectedLeague_ = index;
    const BusyPointer busy(view_);
    // A league whose teams cannot be read offers no upload.
    hostTeamIds_.clear();
    hostTeamNames_.clear();
    lstTeams_.clear();
    uploadEnabled_ = false;
    const QString reply = replyPath("rtsteams.txt");
    if (!hostGet(QStringLiteral("/football/api-football?ACTION=standings&LID=") + encoded(leagueIds_[index]) +
                     QStringLiteral("&SESSIONID=") + encoded(sessionId_),
                 reply)) {
        show();
        return;
    }
    QString problem;
    const std::optional<QDomDocument> document = readXml(reply, problem);
    if (!document) {
        Shared::ShowMessage(problem);
        show();
        return;
    }
    for (const QDomElement& team : descendants(*document, QStringLiteral("team"))) {
        if (!team.hasAttribute(QStringLiteral("id")))
            continue;
        // A team without an id is left out, as the add-player requests need one. Ids and names
        // stay in step by index, which the upload relies on.
        hostTeamIds_ << team.attribute(QStringLiteral("id"));
        hostTeamNames_ << team.attribute(QStringLiteral("name"));
    }
    // A copy, because MatchTeams writes its verdict into the entries, while the upload looks teams
    // up by the plain names in hostTeamNames_.
    lstTeams_ = hostTeamNames_;
    MatchTeams();
    show();
}

// Marks the entries of lstTeams_ in place, so the list must be freshly filled: a second run would
// add further marks to unmatched names. Names must be equal to the letter, case included: with a
// program team "Sharks", the host's "Sharks" becomes "Sharks - matched!" but "sharks" is marked as
// not matched. One such entry is enough to keep the upload off.
void RTSportsPresenter::MatchTeams()
{
    const QString matched = QStringLiteral(" - matched!");
    lblLeagueSel_.clear();
    const std::vector<TeamRef> teams = League().GetFantasyTeams();
    for (QString& entry : lstTeams_)
        for (const TeamRef& team : teams)
            if (team && entry == team->name())
                entry += matched;
    bool all = true;
    for (QString& entry : lstTeams_) {
        if (entry.endsWith(matched))
            continue;
        entry += QStringLiteral(" - NOT matched!");
        all = false;
    }
    uploadEnabled_ = all;
    lblLeagueSel_ = all ? QStringLiteral("All teams matched, ready to upload fantasy teams...")
                        : QStringLiteral("Not all of your team names matched!");
    show();
}

// A failure here does not stop the upload, which does not use this list. The old list is cleared
// after the reply has parsed, so a failed read leaves it as it was.
void RTSportsPresenter::readAvailablePlayers()
{
    lblResults_ = QStringLiteral("Reading RTSports info...");
    show();
    const QString reply = replyPath("rtsplayerdb.txt");
    if (!hostGet(QStringLiteral("/football/api-football?ACTION=available-players&LID=") + encoded(leagueIds_[selectedLeague_]) +
                     QStringLiteral("&SESSIONID=") + encoded(sessionId_),
                 reply))
        return;
    QString problem;
    const std::optional<QDomDocument> document = readXml(reply, problem);
    if (!document) {
        txtResults_ += problem;
        return;
    }
    availablePlayers_.clear();
    for (const QDomElement& player : descendants(*document, QStringLiteral("player"), QStringLiteral("available-players")))
        if (player.hasAttribute(QStringLiteral("rtfs-id")))
            availablePlayers_.push_back({player.attribute(QStringLiteral("rtfs-id")), player.attribute(QStringLiteral("name")),
                                         player.attribute(QStringLiteral("nfl-team"))});
}

// Writes one line per player of the last successful read: id, name and NFL team with tabs between,
// in UTF-8. An existing file is overwritten; if it cannot be opened, nothing is written and no
// message appears.
void RTSportsPresenter::ExportAvailablePlayers()
{
    QFile file(replyPath("rtsportsplayerids.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const AvailablePlayer& player : availablePlayers_)
        file.write((player.rtfsId + u'\t' + player.name + u'\t' + player.nflTeam + kLineBreak).toUtf8());
}

// False comes back just for a reply that is not well-formed XML, and ends the whole upload. Each
// other outcome returns true and adds one to either uploaded or failed, so the two together give
// the number of picks dealt with.
bool RTSportsPresenter::uploadPick(int32_t playerId, const QString& teamName, const QString& hostTeamId, int& uploaded, int& failed)
{
    const QString id = QString::number(playerId);
    int32_t type = -1, record = -1;
    QString slot;
    PlayerModule::GetPlayerLocation(playerId, type, slot, record);
    QString name, position;
    // A player without a location leaves name and position empty. They serve the result texts
    // alone; the request goes by the ids.
    if (type >= 0 && record >= 0) {
        const PlayerS& table = PlayerModule::PlayerTable(type);
        name = table.TextMatrixRawRow(record, table.ColIndex(QStringLiteral("PLAYER")));
        position = table.TextMatrixRawRow(record, table.ColIndex(QStringLiteral("POS")));
    }
    // The map's keys are text, so the number is looked up as text: player 1234 as "1234". Without
    // an entry nothing is sent.
    if (!playerIdMap_.Exists(rt::Variant(id))) {
        txtResults_ += QStringLiteral("Unable to load Player: Team: '") + teamName + QStringLiteral("'    Player: ") + name +
                       QStringLiteral(" POS: ") + position + QStringLiteral(" Quorvantel playerId = ") + id + kLineBreak;
        ++failed;
        return true;
    }
    const QString reply = replyPath("rtsplayer.txt");
    if (!hostGet(QStringLiteral("/football/api-football?ACTION=add-player&LID=") + encoded(leagueIds_[selectedLeague_]) +
                     QStringLiteral("&TID=") + encoded(hostTeamId) + QStringLiteral("&PID=") +
                     encoded(rt::CStr(playerIdMap_.Item(rt::Variant(id)))) + QStringLiteral("&SESSIONID=") + encoded(sessionId_),
                 reply, !connectionReported_)) {
        // One message per upload; the later failures go to the results.
        if (connectionReported_)
            txtResults_ += u'\'' + name + QStringLiteral("' ") + api_.LastErrorString() + kLineBreak;
        // Set after the test above: the first failing pick gets the message box, the ones after it
        // a line in the results.
        connectionReported_ = true;
        ++failed;
        return true;
    }
    QString problem;
    const std::optional<QDomDocument> document = readXml(reply, problem);
    if (!document) {
        txtResults_ += problem;
        return false;
    }
    const std::vector<QDomElement> added = descendants(*document, QStringLiteral("add-player"));
    if (added.empty()) {
        txtResults_ += u'\'' + name + QStringLiteral("' Unknown error") + kLineBreak;
        ++failed;
    } else if (added.front().attribute(QStringLiteral("status")) == u"fail") {
        txtResults_ += teamName + QStringLiteral(" '") + name + QStringLiteral("' ") + added.front().attribute(QStringLiteral("reason")) +
                       kLineBreak;
        ++failed;
    } else {
        // Any status but "fail" counts as uploaded, a missing one included.
        ++uploaded;
    }
    return true;
}

void RTSportsPresenter::cmdUpload_Click()
{
    if (selectedLeague_ < 0)
        return;
    uploading_ = true;
    closeEnabled_ = false;
    page_ = Page::Upload;
    txtResults_.clear();
    connectionReported_ = false;
    show();
    // With -1 set first, a call that fills nothing leaves a count that is treated as no rosters.
    gRosterListCount = -1;
    DraftModule::GetRosterList();
    if (sessionId_.size() > 10)
        readAvailablePlayers();
    if (gRosterList.empty() || gRosterListCount <= 0)
        txtResults_ = QStringLiteral("There are no rosters to upload, draft some players");
    int uploaded = 0, failed = 0;
    for (qsizetype t = 0; t < hostTeamIds_.size(); ++t) {
        const TeamRef team = League().TeamFromTeamName(hostTeamNames_[t]);
        // Both limits are needed, since the count and the list are separate globals. With 12
        // differently named teams and 180 picks the body runs 2160 times, but a pick is sent just
        // for the team whose id it carries, so at most 180 requests go out.
        for (int32_t i = 0; i < gRosterListCount && i < int32_t(gRosterList.size()); ++i) {
            // Form_QueryUnload changes these flags while the loop runs, so they are read again
            // before each pick. The return skips the notice and the closing text.
            if (closing_ || !uploading_)
                return;
            const RosterListEntry pick = gRosterList[size_t(i)];
            if (!team || pick.teamId != team->id())
                continue;
            if (!uploadPick(pick.playerId, pick.teamName, hostTeamIds_[t], uploaded, failed)) {
                lblResults_ = QStringLiteral("Upload Failed");
                // The upload ends here; the window can still be closed.
                closeEnabled_ = true;
                uploading_ = false;
                show();
                return;
            }
            lblResults_ = QStringLiteral("Uploaded ") + QString::number(uploaded) + QStringLiteral(" players.   ") +
                          QString::number(failed) + QStringLiteral(" failed to upload");
            show();
        }
    }
    closeEnabled_ = true;
    uploading_ = false;
    notifyMakerSite();
    // Goes in front of the last running total, as in "Upload Complete: Uploaded 178 players.   2
    // failed to upload".
    lblResults_ = QStringLiteral("Upload Complete: ") + lblResults_;
    show();
}

// Uses the account from the program's general settings, not the RTSports one. A failure shows a
// message but does not change the upload's counts.
void RTSportsPresenter::notifyMakerSite()
{
    prepare(site_, ProgramSettings::SiteAddress() + QStringLiteral("/fbsite/rtsports.php?action=submit"));
    site_.UserName = Settings().GetSetting(kApp, QStringLiteral("Settings"), QStringLiteral("username"));
    site_.Password = Settings().GetSetting(kApp, QStringLiteral("Settings"), QStringLiteral("password"));
    int32_t result = site_.Connect();
    if (result == FileTransfer::Success)
        result = site_.GetFile(replyPath("quor-temp.txt"));
    QFile::remove(replyPath("quor-temp.txt"));  // the notice's reply is not read
    if (result != FileTransfer::Success)
        connectionMessage(QStringLiteral("quorvantel"), site_);
}

void RTSportsPresenter::Form_QueryUnload()
{
    // The flags come before Cancel, so that when the running request returns, the upload loop
    // finds them set and sends no further pick.
    closing_ = true;
    uploading_ = false;
    api_.Cancel();
    api_.Reset();
}
