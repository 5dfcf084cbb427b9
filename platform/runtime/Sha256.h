#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// SHA-256 computed piece by piece, through the system's cryptography library, which uses the
// processor's hash instructions where there are any (several times Qt's own speed).
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void addData(const char* data, qsizetype size);
    void addData(const QByteArray& data) { addData(data.constData(), data.size()); }
    // The digest in lower-case hex; the object is spent afterwards.
    QByteArray hexResult();

    // The hex digest of a whole file; empty when it cannot be read.
    static QByteArray OfFile(const QString& path, qint64* size = nullptr);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};
