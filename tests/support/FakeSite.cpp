/*
 * Answers HTTP requests on the local host with bodies a test has prepared. Bytes from a connection
 * gather in pending_ until the request's head is complete; the request is then parsed, recorded
 * and answered from a responder, the table or the folder, in that order. A fault set for the path
 * changes how a found body is sent. Everything hangs on signals, so the caller's thread has to run
 * an event loop for anything to be served.
 */
#include "support/FakeSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace {

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// The length is passed in apart from the body, so a fault can announce more bytes than it sends.
QByteArray head(int status, qsizetype length)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\nContent-Length: " +
           QByteArray::number(length) + "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
}

}  // namespace

FakeSite::FakeSite(QObject* parent) : QObject(parent), server_(new QTcpServer(this))
{
    connect(server_, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            // The server owns its sockets at first; they move to the site, which also keeps their
            // buffers.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // The buffers are keyed by socket address. A leftover entry would pass its bytes
                // on to a later socket created at the same address.
                pending_.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

FakeSite::~FakeSite() = default;

bool FakeSite::start(quint16 port)
{
    // Port 0 lets the system pick a free port, which port() tells afterwards.
    return server_->listen(QHostAddress::LocalHost, port);
}

quint16 FakeSite::port() const
{
    return server_->serverPort();
}

QString FakeSite::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void FakeSite::serve(const QString& path, const QByteArray& body)
{
    table_.insert(path, body);
}

void FakeSite::serveFolder(const QString& folder)
{
    folder_ = QDir(folder).absolutePath();
}

void FakeSite::setFault(const QString& path, Fault fault, int status)
{
    faults_.insert(path, {fault, status});
}

void FakeSite::clearFaults()
{
    faults_.clear();
}

QStringList FakeSite::requestedPaths() const
{
    QStringList paths;
    for (const Request& request : requests_)
        paths << request.path;
    return paths;
}

void FakeSite::respond(const QString& path, std::function<QByteArray(const Request&)> responder)
{
    responders_.insert(path, std::move(responder));
}

bool FakeSite::bodyOf(const QString& path, QByteArray& body) const
{
    auto found = table_.constFind(path);
    if (found != table_.constEnd()) {
        body = *found;
        return true;
    }
    if (folder_.isEmpty())
        return false;
    // Only files below the folder: a path with ".." in it names nothing.
    const QString clean = QDir::cleanPath(folder_ + path);
    // The slash after the folder matters: with the folder /srv/site, the path /srv/site2/a begins
    // with the same letters but lies outside it.
    if (!clean.startsWith(folder_ + u'/') || path.contains(QLatin1String("..")))
        return false;
    QFile file(clean);
    if (!QFileInfo(clean).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    body = file.readAll();
    return true;
}

void FakeSite::onReadable(QTcpSocket* socket)
{
    QByteArray& buffer = pending_[socket];
    buffer += socket->readAll();
    // A request can arrive in pieces; until the blank line that ends the head is there, the bytes
    // stay in the buffer for the next call.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    // For "GET /a%20b?x=1 HTTP/1.1" the method is GET, the path "/a b" and the query "x=1". The
    // path is decoded because the tables are keyed by plain text.
    const QList<QByteArray> words = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = QString::fromLatin1(words.value(0));
    const QUrl target(QString::fromLatin1(words.value(1)));
    request.path = target.path(QUrl::FullyDecoded);
    request.query = target.query(QUrl::FullyEncoded);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(QString::fromLatin1(line.left(colon)).toLower(), QString::fromLatin1(line.mid(colon + 1).trimmed()));
    }
    // Recorded before the answer is chosen, so requests that end in a 404 or a fault are listed
    // too.
    requests_.push_back(request);
    answer(socket, request);
}

void FakeSite::answer(QTcpSocket* socket, const Request& request)
{
    QByteArray body;
    // A path without a body gets its 404 before the faults are looked at, so a fault takes effect
    // just on a path that has something to serve.
    if (const auto responder = responders_.constFind(request.path); responder != responders_.constEnd()) {
        body = (*responder)(request);
    } else if (!bodyOf(request.path, body)) {
        const QByteArray text = "Not found: " + request.path.toUtf8();
        socket->write(head(404, text.size()) + text);
        socket->disconnectFromHost();
        return;
    }
    const auto fault = faults_.value(request.path, {Fault::None, 0});
    // Head and body go out as two writes: the socket keeps a reference to a body written whole,
    // where one joined block would be a copy of it.
    switch (fault.first) {
    case Fault::None:
        socket->write(head(200, body.size()));
        socket->write(body);
        break;
    case Fault::CutShort:
        socket->write(head(200, body.size()));
        // A body of 5 bytes is announced as 5 and sent as 2, so the receiver can tell from the
        // length that it is incomplete.
        socket->write(body.left(body.size() / 2));
        break;
    case Fault::Stall:
        socket->write(head(200, body.size()));
        socket->write(body.left(body.size() / 2));
        return;  // the connection stays open with nothing more to come
    case Fault::WrongBytes:
        // Exclusive-or with a nonzero value changes the byte whatever it was; an empty body has no
        // byte to change.
        if (!body.isEmpty())
            body[0] = char(body[0] ^ 0x5a);
        socket->write(head(200, body.size()));
        socket->write(body);
        break;
    case Fault::Status: {
        const QByteArray text = reasonOf(fault.second);
        socket->write(head(fault.second, text.size()) + text);
        break;
    }
    }
    // The socket closes after its waiting bytes are written, so the answer is not cut off here.
    socket->disconnectFromHost();
}
