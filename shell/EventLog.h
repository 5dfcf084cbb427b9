#pragma once

#include <QString>

class FileTransfer;

// The report of a program event to the maker's site: one message with the sport, the season and
// the user's account name, to the site's event-log page; the reply is kept in the data folder.
namespace EventLog {

// Letters and digits unchanged, a blank "+", every other character's UTF-8 bytes as "%XX".
QString URLEncode(const QString& text);

// "/account/eventlog.php?sport=…&year=…&platform=pc&accountName=…&msg=…" on the site address,
// the reply into "quor-evtlog.txt". On failure msg becomes the connection-error text; nothing is
// shown or logged. The account goes as the request's authorization only over https.
void Send(QString& msg, FileTransfer& transfer, int timeoutSeconds = 10);

// The request's address for the message and account name.
QString RequestAddress(const QString& siteAddress, const QString& accountName, const QString& msg);

}  // namespace EventLog
