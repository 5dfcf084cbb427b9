/*
 * Downloads one generated file from a FakeSite in two ways, with a bare network manager read and
 * with HttpFileTransfer, and prints the best time of each and their ratio. The transfer also gets
 * the expected size and SHA-256 and writes to a temporary folder, so the ratio shows what this
 * adds to the plain read. A short read or a failed transfer ends the program with exit code 1
 * before any figure is printed.
 */
#include "platform/net/HttpFileTransfer.h"
#include "platform/runtime/Sha256.h"
#include "support/FakeSite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The same URL read with nothing but the network manager: the body is taken and dropped.
int64_t bareRead(QNetworkAccessManager& manager, const QUrl& url)
{
    int64_t bytes = 0;
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    // Drains each chunk as it arrives, so the reply does not pile up the whole body.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] { bytes += reply->readAll().size(); });
    QEventLoop loop;
    // Connected before the loop starts; the reply's signals are delivered from the event loop, so
    // the end cannot be missed.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Picks up what is still buffered after the last readyRead, so the count can be compared with
    // the full size.
    bytes += reply->readAll().size();
    reply->deleteLater();
    return bytes;
}

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.3f %s\n", name, value, unit);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    int megabytes = 64;
    const QStringList args = app.arguments();
    // An option in last place has no value and is ignored. Text that is not a number converts to
    // 0, which is then raised to 1.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--megabytes"))
            megabytes = std::max(1, args[++i].toInt());
    }

    // Widened before the shift, so sizes from 2048 MiB up do not overflow an int; 64 gives
    // 67,108,864 bytes.
    QByteArray body(qsizetype(megabytes) << 20, '\0');
    // The bytes run 0, 131, 11 and so on, repeating after 251, so the content is the same on every
    // run.
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = char(i * 131 % 251);
    Sha256 digest;
    digest.addData(body);
    const QByteArray sha = digest.hexResult();
    FakeSite site;
    if (!site.start()) {
        std::fprintf(stderr, "the fake site cannot listen\n");
        return 1;
    }
    site.serve(QStringLiteral("/datafiles/2016/big.bin"), body);
    const QUrl url(site.url() + QStringLiteral("/datafiles/2016/big.bin"));
    QTemporaryDir dir;

    HttpFileTransfer transfer;
    int reports = 0;
    // Counts over all runs; the printed figure divides it by their number.
    transfer.OnProgress = [&](const QString&, int64_t, int64_t, int) { ++reports; };
    QNetworkAccessManager manager;
    // Keeps a proxy set on the machine out of the bare read.
    manager.setProxy(QNetworkProxy::NoProxy);

    // The two take turns, and each keeps its best time.
    double transferMs = 1e300;
    // Higher than any real time, so the first run replaces it.
    double bareMs = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (bareRead(manager, url) != body.size()) {
            std::fprintf(stderr, "the bare read came short\n");
            return 1;
        }
        bareMs = std::min(bareMs, double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        if (transfer.GetFile(dir.filePath(QStringLiteral("big.bin")), url.toString(), body.size(), sha) != FileTransfer::Success) {
            std::fprintf(stderr, "the transfer failed: %s\n", qPrintable(transfer.LastErrorString()));
            return 1;
        }
        transferMs = std::min(transferMs, double(timer.nsecsElapsed()) / 1e6);
    }

    print("size", double(megabytes), "MiB");
    print("progress_reports_per_download", double(reports) / runs, "");
    print("bare_read", bareMs, "ms");
    print("file_transfer", transferMs, "ms");
    // A value of 1.2 means the transfer took a fifth longer than the bare read.
    print("transfer_to_bare_ratio", transferMs / bareMs, "x");
    return 0;
}
