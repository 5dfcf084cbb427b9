#pragma once

#include "platform/net/FileTransfer.h"

#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// The file transfer over HTTP(S) with Qt's network access: each call runs its request in a local
// event loop, so the caller's windows keep working, and writes through a temporary file that only
// a complete, accepted body replaces the local file with.
class HttpFileTransfer : public FileTransfer {
public:
    HttpFileTransfer();
    ~HttpFileTransfer() override;

    void Reset() override;
    int32_t Connect() override;
    void Disconnect() override;
    int32_t GetFile(const QString& localFile, const QString& remoteFile = {}, int64_t expectedSize = -1,
                    const QByteArray& expectedSha256 = {}) override;
    int32_t GetResource(const QString& localFile, const QString& resource) override;
    void Cancel() override;
    QString LastErrorString() const override;

private:
    QUrl requestUrl(const QString& remoteFile) const;
    int32_t download(const QUrl& url, const QString& localFile, int64_t expectedSize, const QByteArray& expectedSha256);
    int32_t fail(int32_t code, const QString& text);
    void applyProxy();

    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply* running_ = nullptr;
    bool cancelRequested_ = false;
    QString lastError_;
};
