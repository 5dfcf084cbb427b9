#include "platform/net/HttpFileTransfer.h"

#include "support/CoreApplication.h"
#include "support/FakeSite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kBody = QByteArray(200000, 'x') + "end";

QByteArray sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class HttpFileTransferTest : public ::testing::Test {
protected:
    // Before the members: the network manager needs the application object.
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        site.serve(QStringLiteral("/datafiles/file.bin"), kBody);
        target = dir.filePath(QStringLiteral("file.bin"));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        transfer.ServerName = QStringLiteral("127.0.0.1");
        transfer.ServerPort = site.port();
        transfer.Timeout = 2;
    }

    // No file other than the target is left in the folder.
    QStringList leftovers() const
    {
        QStringList names = QDir(dir.path()).entryList(QDir::Files);
        names.removeAll(QStringLiteral("file.bin"));
        return names;
    }

    QTemporaryDir dir;
    FakeSite site;
    HttpFileTransfer transfer;
    QString target;
};

TEST_F(HttpFileTransferTest, CompleteBodyReplacesTheTargetAndReportsProgressToTheEnd)
{
    int lastPercent = -1;
    int64_t lastBytes = 0;
    transfer.OnProgress = [&](const QString& name, int64_t size, int64_t bytes, int percent) {
        EXPECT_EQ(name, QStringLiteral("file.bin"));
        EXPECT_EQ(size, kBody.size());
        lastPercent = percent;
        lastBytes = bytes;
    };
    EXPECT_EQ(transfer.GetFile(target, QStringLiteral("/datafiles/file.bin"), kBody.size(), sha256Hex(kBody)), 0);
    EXPECT_EQ(readAll(target), kBody);
    EXPECT_EQ(lastPercent, 100);
    EXPECT_EQ(lastBytes, kBody.size());
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(HttpFileTransferTest, FullUrlAndCredentialsAsPreemptiveBasicHeader)
{
    transfer.ServerName.clear();
    transfer.UserName = QStringLiteral("user");
    transfer.Password = QStringLiteral("pass");
    EXPECT_EQ(transfer.GetResource(target, site.url() + QStringLiteral("/datafiles/file.bin?user=a")), 0);
    ASSERT_EQ(site.requests().size(), 1u);
    EXPECT_EQ(site.requests()[0].headers.value(QStringLiteral("authorization")), QStringLiteral("Basic dXNlcjpwYXNz"));
    EXPECT_EQ(site.requests()[0].query, QStringLiteral("user=a"));
}

TEST_F(HttpFileTransferTest, FailedTransfersKeepTheOldFileAndNameTheirCause)
{
    struct Case {
        const char* name;
        FakeSite::Fault fault;
        int status;
        bool checked;
        int32_t code;
    };
    const Case cases[] = {
        {"cut short", FakeSite::Fault::CutShort, 0, false, FileTransfer::TransferFailed},
        {"cut short, checked", FakeSite::Fault::CutShort, 0, true, FileTransfer::TransferFailed},
        {"wrong bytes, checked", FakeSite::Fault::WrongBytes, 0, true, FileTransfer::Damaged},
        {"error status", FakeSite::Fault::Status, 503, false, 503},
        {"stall", FakeSite::Fault::Stall, 0, false, FileTransfer::TimedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        site.setFault(QStringLiteral("/datafiles/file.bin"), c.fault, c.status);
        const int32_t code = c.checked ? transfer.GetFile(target, QStringLiteral("/datafiles/file.bin"), kBody.size(), sha256Hex(kBody))
                                       : transfer.GetFile(target, QStringLiteral("/datafiles/file.bin"));
        EXPECT_EQ(code, c.code);
        EXPECT_FALSE(transfer.LastErrorString().isEmpty());
        EXPECT_EQ(readAll(target), QByteArray("old"));
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    }
    EXPECT_TRUE(transfer.LastErrorString().contains(QLatin1String("timed out")));
}

TEST_F(HttpFileTransferTest, MissingPathGivesItsStatus)
{
    EXPECT_EQ(transfer.GetFile(target, QStringLiteral("/datafiles/none.bin")), 404);
    EXPECT_TRUE(transfer.LastErrorString().contains(QLatin1String("404")));
    EXPECT_EQ(readAll(target), QByteArray("old"));
}

TEST_F(HttpFileTransferTest, SizeOrHashThatDiffersIsRefused)
{
    EXPECT_EQ(transfer.GetFile(target, QStringLiteral("/datafiles/file.bin"), kBody.size() + 1), FileTransfer::Damaged);
    EXPECT_EQ(transfer.LastErrorString(), QStringLiteral("The downloaded file is damaged"));
    EXPECT_EQ(transfer.GetFile(target, QStringLiteral("/datafiles/file.bin"), -1, sha256Hex("other")), FileTransfer::Damaged);
    EXPECT_EQ(readAll(target), QByteArray("old"));
}

TEST_F(HttpFileTransferTest, CancelDuringTheTransferReturnsCancelled)
{
    site.setFault(QStringLiteral("/datafiles/file.bin"), FakeSite::Fault::Stall);
    transfer.Timeout = 30;
    transfer.OnProgress = [&](const QString&, int64_t, int64_t bytes, int) {
        if (bytes > 0)
            transfer.Cancel();
    };
    EXPECT_EQ(transfer.GetFile(target, QStringLiteral("/datafiles/file.bin")), FileTransfer::Cancelled);
    EXPECT_EQ(readAll(target), QByteArray("old"));
    EXPECT_TRUE(leftovers().isEmpty());

    // The next transfers go on at once, a stalled one too.
    transfer.Timeout = 1;
    site.serve(QStringLiteral("/datafiles/next.bin"), kBody);
    site.setFault(QStringLiteral("/datafiles/next.bin"), FakeSite::Fault::Stall);
    int reports = 0;
    transfer.OnProgress = [&](const QString&, int64_t, int64_t, int) { ++reports; };
    EXPECT_EQ(transfer.GetFile(dir.filePath("other.bin"), QStringLiteral("/datafiles/other.bin")), 404);
    EXPECT_EQ(transfer.GetFile(dir.filePath("next.bin"), QStringLiteral("/datafiles/next.bin")), FileTransfer::TimedOut);
    EXPECT_GT(reports, 0);
}

TEST_F(HttpFileTransferTest, RefusedConnectionHidesAccountAndQueryOfTheUrl)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const QString url = QStringLiteral("http://someone:secret@127.0.0.1:%1/datafiles/file.bin?password=hidden").arg(port);
    EXPECT_EQ(transfer.GetResource(target, url), FileTransfer::ConnectionRefused);
    EXPECT_FALSE(transfer.LastErrorString().contains(QLatin1String("secret")));
    EXPECT_FALSE(transfer.LastErrorString().contains(QLatin1String("hidden")));
    EXPECT_EQ(readAll(target), QByteArray("old"));
}

}  // namespace
