#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 standing in for the maker's site and its data-file host:
// it answers GET requests from a table of paths and then from a folder, records every request, and
// can spoil the answer of a path. It runs in the caller's thread; the transfer's own event loop
// serves it while a blocking call waits.
class FakeSite : public QObject {
    Q_OBJECT
public:
    enum class Fault {
        None,
        CutShort,    // announces the whole body, sends half of it, closes the connection
        Stall,       // sends the head and half of the body, then nothing more
        WrongBytes,  // the whole length, with the first byte changed
        Status,      // answers the fault's status with a short text
    };

    struct Request {
        QString method;
        QString path;
        QString query;
        QMap<QString, QString> headers;  // names in lower case
    };

    explicit FakeSite(QObject* parent = nullptr);
    ~FakeSite() override;

    // Listens on a free port (or the one given); false when it cannot.
    bool start(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:<port>"
    QString url() const;

    void serve(const QString& path, const QByteArray& body);
    // The path's body made for each request (an API that answers by its query); before the table.
    void respond(const QString& path, std::function<QByteArray(const Request&)> responder);
    // Paths not in the table are looked up below this folder.
    void serveFolder(const QString& folder);
    void setFault(const QString& path, Fault fault, int status = 500);
    void clearFaults();

    const std::vector<Request>& requests() const { return requests_; }
    QStringList requestedPaths() const;

private:
    void onReadable(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    bool bodyOf(const QString& path, QByteArray& body) const;

    QTcpServer* server_;
    QHash<QString, QByteArray> table_;
    QHash<QString, std::function<QByteArray(const Request&)>> responders_;
    QHash<QString, std::pair<Fault, int>> faults_;
    QString folder_;
    std::vector<Request> requests_;
    QHash<QTcpSocket*, QByteArray> pending_;
};
