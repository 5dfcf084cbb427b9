#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

// The HTTP file-transfer component the online windows drive: request properties set before a
// call, blocking calls that return a result code when the transfer has ended (window events keep
// running meanwhile, so progress shows and Cancel can be pressed), and the text of the last error.
// Tests replace the implementation or point it at a local fake site.
class FileTransfer {
public:
    // Result codes the callers tell apart; every other non-zero code is an error described by
    // LastErrorString (an HTTP error status is returned as its status number).
    static constexpr int32_t Success = 0;
    static constexpr int32_t Cancelled = 10004;
    static constexpr int32_t ConnectionRefused = 10061;
    static constexpr int32_t HostNotFound = 11001;
    static constexpr int32_t TimedOut = 10060;
    static constexpr int32_t TransferFailed = 10053;
    static constexpr int32_t Damaged = 10013;
    static constexpr int32_t LocalFileError = 10065;

    // A report while a file arrives: file name, size (-1 when unknown), bytes so far, per cent.
    using ProgressHandler = std::function<void(const QString& fileName, int64_t fileSize, int64_t bytesCopied, int percent)>;

    virtual ~FileTransfer() = default;

    // Every request property back to its default (this clears a proxy set before).
    virtual void Reset() = 0;
    // Prepares the requests to ServerName (or to the host of URL); HostNotFound without either.
    virtual int32_t Connect() = 0;
    virtual void Disconnect() = 0;
    // Downloads the remote path (on ServerName) or full URL into the local file; an empty remote
    // file takes URL. Given a size (>= 0) or a SHA-256 (hex), a body that differs is refused as
    // Damaged. The local file is replaced only by a complete, accepted body.
    virtual int32_t GetFile(const QString& localFile, const QString& remoteFile = {}, int64_t expectedSize = -1,
                            const QByteArray& expectedSha256 = {}) = 0;
    // The same for a full URL of a small resource.
    virtual int32_t GetResource(const QString& localFile, const QString& resource) = 0;
    // Ends the running transfer, which then returns Cancelled.
    virtual void Cancel() = 0;
    // The text of the last error, without the query or account of any URL in it.
    virtual QString LastErrorString() const = 0;

    QString ServerName;
    int32_t ServerPort = 80;
    int32_t Timeout = 60;  // seconds without progress before the transfer fails
    QString UserName;
    QString Password;
    bool Secure = false;
    QString URL;
    QString ProxyServer;
    int32_t ProxyPort = 0;
    QString ProxyUser;
    QString ProxyPassword;

    ProgressHandler OnProgress;

protected:
    void resetProperties()
    {
        ServerName.clear();
        ServerPort = 80;
        Timeout = 60;
        UserName.clear();
        Password.clear();
        Secure = false;
        URL.clear();
        ProxyServer.clear();
        ProxyPort = 0;
        ProxyUser.clear();
        ProxyPassword.clear();
    }
};
