/*
 * Feeds data to an OpenSSL digest context, from memory or from a file in pieces of 1 MiB, and
 * returns the digest as hex.
 */
#include "platform/runtime/Sha256.h"

#include <QFile>

#include <openssl/evp.h>

struct Sha256::Context {
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(md); }
};

Sha256::Sha256() : context_(std::make_unique<Context>())
{
    EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr);
}

// Defined here because unique_ptr needs the complete Context to delete it.
Sha256::~Sha256() = default;

void Sha256::addData(const char* data, qsizetype size)
{
    EVP_DigestUpdate(context_->md, data, size_t(size));
}

QByteArray Sha256::hexResult()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->md, digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

QByteArray Sha256::OfFile(const QString& path, qint64* size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Sha256 hash;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    for (qint64 n; (n = file.read(buffer.data(), buffer.size())) > 0; total += n)
        hash.addData(buffer.constData(), n);
    // read() ends the loop both at the end of the file and on failure, so the error state decides.
    // An empty file still gives a full digest, unlike a failure.
    if (file.error() != QFileDevice::NoError)
        return {};
    if (size)
        *size = total;
    return hash.hexResult();
}
