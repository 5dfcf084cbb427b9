/*
 * Runs one HTTP download at a time and turns its outcome into a result code and a stored error
 * text. GetFile and GetResource each build a URL and hand it to download, which hashes and writes
 * the body as it arrives while a local event loop runs. That loop delivers window events, so
 * Cancel or a second download can be called while the first is still on the stack; running_ and
 * cancelRequested_ carry this between them.
 */
#include "platform/net/HttpFileTransfer.h"

#include "platform/runtime/Sha256.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {

// Qt's error texts carry the request URL; the query and the account in it must not reach a
// message or the error log.
QString withoutSecrets(QString text, const QUrl& url)
{
    // The text may hold the URL encoded or decoded, so both forms are replaced by one without the
    // account, query and fragment.
    const QString safe = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
    for (QUrl::FormattingOptions form : {QUrl::FormattingOptions(QUrl::FullyEncoded), QUrl::FormattingOptions(QUrl::PrettyDecoded)})
        text.replace(url.toString(form), safe);
    return text;
}

// Rounds down, so 999 of 1000 bytes give 99; an unknown (-1) or zero total gives 0 instead of a
// division by zero.
int percentOf(int64_t received, int64_t total)
{
    return total > 0 ? int(received * 100 / total) : 0;
}

}  // namespace

HttpFileTransfer::HttpFileTransfer() : manager_(std::make_unique<QNetworkAccessManager>())
{
    // Redirects are followed only to the same scheme, host and port, so the Authorization header
    // set in download does not travel to another host.
    manager_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

HttpFileTransfer::~HttpFileTransfer()
{
    Cancel();
}

void HttpFileTransfer::Reset()
{
    resetProperties();
}

void HttpFileTransfer::applyProxy()
{
    if (!ProxyServer.isEmpty() && ProxyPort > 0 && ProxyPort <= 65535)
        manager_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, ProxyServer, quint16(ProxyPort), ProxyUser, ProxyPassword));
    else
        manager_->setProxy(QNetworkProxy::NoProxy);  // no proxy of the environment either
}

// Each request opens its connection when none is open. A connection opened ahead of it would
// hold one of the manager's channels without a request until the transfer timeout.
int32_t HttpFileTransfer::Connect()
{
    return ServerName.isEmpty() && QUrl(URL).host().isEmpty() ? HostNotFound : Success;
}

void HttpFileTransfer::Disconnect()
{
    manager_->clearConnectionCache();
}

QUrl HttpFileTransfer::requestUrl(const QString& remoteFile) const
{
    if (remoteFile.isEmpty())
        return QUrl(URL);
    if (remoteFile.contains(QLatin1String("://")))
        return QUrl(remoteFile);
    // Secure changes the scheme alone; the port stays ServerPort, 80 unless the caller sets it. A
    // path a/b.zip becomes /a/b.zip, as a path after a host has to begin with a slash.
    QUrl url;
    url.setScheme(Secure ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(ServerName);
    url.setPort(ServerPort);
    url.setPath(remoteFile.startsWith(u'/') ? remoteFile : u'/' + remoteFile);
    return url;
}

int32_t HttpFileTransfer::GetFile(const QString& localFile, const QString& remoteFile, int64_t expectedSize,
                                  const QByteArray& expectedSha256)
{
    return download(requestUrl(remoteFile), localFile, expectedSize, expectedSha256);
}

int32_t HttpFileTransfer::GetResource(const QString& localFile, const QString& resource)
{
    return download(requestUrl(resource), localFile, -1, {});
}

void HttpFileTransfer::Cancel()
{
    // Without a running transfer nothing is noted, so an early Cancel does not end the next one.
    // The flag lets download tell this abort from a timeout, which ends the reply with the same
    // error.
    if (running_) {
        cancelRequested_ = true;
        // Aborted from its own event loop, not from within one of the reply's signals.
        QMetaObject::invokeMethod(running_, &QNetworkReply::abort, Qt::QueuedConnection);
    }
}

QString HttpFileTransfer::LastErrorString() const
{
    return lastError_;
}

int32_t HttpFileTransfer::fail(int32_t code, const QString& text)
{
    lastError_ = text;
    return code;
}

int32_t HttpFileTransfer::download(const QUrl& url, const QString& localFile, int64_t expectedSize,
                                   const QByteArray& expectedSha256)
{
    lastError_.clear();
    if (!url.isValid() || url.host().isEmpty())
        return fail(HostNotFound, QStringLiteral("No host to download from"));
    // The event loop below can let a window start another download; it is refused before it
    // overwrites running_ and cancelRequested_ of the first.
    if (running_)
        return fail(TransferFailed, QStringLiteral("Another transfer is running"));

    // A return without a successful commit discards the temporary file and leaves the local file
    // as it was.
    QSaveFile out(localFile);
    if (!out.open(QIODevice::WriteOnly))
        return fail(LocalFileError, QStringLiteral("Cannot write ") + localFile + QStringLiteral(": ") + out.errorString());

    QNetworkRequest request(url);
    // In milliseconds, and at least one second, because 0 would switch the limit off in Qt.
    request.setTransferTimeout(std::max(Timeout, 1) * 1000);
    if (!UserName.isEmpty() || !Password.isEmpty())
        request.setRawHeader("Authorization", "Basic " + (UserName + u':' + Password).toUtf8().toBase64());
    applyProxy();

    Sha256 hash;
    int64_t received = 0;
    bool writeFailed = false;
    const QString fileName = QFileInfo(url.path()).fileName();

    cancelRequested_ = false;
    QNetworkReply* reply = manager_->get(request);
    running_ = reply;
    // Progress is reported from the arriving data itself: Qt's own progress signal is held back
    // for a while after a request starts, so a transfer that stalls early would show none.
    int lastPercent = -1;
    // The body passes through one buffer that is reused: a fresh block per arrival costs more
    // than the copy into it.
    QByteArray buffer(qsizetype(1) << 20, Qt::Uninitialized);
    // Drains what the reply has buffered into the hash and the file, on readyRead and once more
    // after the loop for bytes not yet taken. An aborted reply is closed, so that last call leaves
    // it alone.
    auto takeBody = [&] {
        if (!reply->isOpen() || writeFailed)
            return;
        const int64_t before = received;
        while (!writeFailed) {
            const qint64 count = reply->read(buffer.data(), buffer.size());
            if (count <= 0)
                break;
            received += count;
            hash.addData(buffer.constData(), count);
            if (out.write(buffer.constData(), count) != count) {
                writeFailed = true;
                reply->abort();
            }
        }
        if (received == before || writeFailed)
            return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const int64_t total = length.isValid() ? length.toLongLong() : -1;
        const int percent = percentOf(received, total);
        // A known size is reported only when the percentage changes: of 2000 bytes, 500 give 25,
        // 510 give no report and 520 give 26. The start value -1 lets a first 0 through.
        if (OnProgress && (percent != lastPercent || total < 0)) {
            lastPercent = percent;
            OnProgress(fileName, total, received, percent);
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, takeBody);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that had already finished would send no further signal, and the loop would not end.
    if (!reply->isFinished())
        loop.exec();
    takeBody();
    running_ = nullptr;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = withoutSecrets(reply->errorString(), url);
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    QObject::disconnect(reply, nullptr, nullptr, nullptr);  // the handlers refer to this frame
    reply->deleteLater();

    // The order matters: Cancel and a failed write both abort the reply and would otherwise pass
    // for a timeout in the switch below.
    if (cancelRequested_)
        return fail(Cancelled, QStringLiteral("The transfer was cancelled"));
    if (writeFailed)
        return fail(LocalFileError, QStringLiteral("Cannot write ") + localFile + QStringLiteral(": ") + out.errorString());
    // Tested before the switch because Qt sets an error for such a status too; 404 is returned as
    // 404, not as TransferFailed.
    if (status >= 400)
        return fail(status, QStringLiteral("The server answered %1 %2").arg(status).arg(reason).trimmed());
    switch (error) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::ConnectionRefusedError:
        return fail(ConnectionRefused, errorText);
    case QNetworkReply::HostNotFoundError:
        return fail(HostNotFound, errorText);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:  // the transfer timeout aborts the reply
        return fail(TimedOut, QStringLiteral("The transfer timed out"));
    default:
        return fail(TransferFailed, errorText);
    }
    // A success status other than 200, such as 204 or 206, is refused; 0 means the reply carried
    // no HTTP status.
    if (status != 0 && status != 200)
        return fail(TransferFailed, QStringLiteral("The server answered %1 %2").arg(status).arg(reason).trimmed());
    if (announced.isValid() && announced.toLongLong() != received)
        return fail(TransferFailed, QStringLiteral("The transfer ended before the whole file arrived"));
    // An expected size of 0 is checked too and demands an empty body; a negative one skips the
    // test.
    if ((expectedSize >= 0 && received != expectedSize) ||
        (!expectedSha256.isEmpty() && hash.hexResult() != expectedSha256.trimmed().toLower()))
        return fail(Damaged, QStringLiteral("The downloaded file is damaged"));
    if (!out.commit())
        return fail(LocalFileError, QStringLiteral("Cannot write ") + localFile + QStringLiteral(": ") + out.errorString());
    return Success;
}
