/*
 * Sends event-log messages to a fake site and checks the request, the file left on disk and the
 * text handed back. Send finds the site address in the settings and stores the reply in the
 * temporary data folder. It takes its message by reference: after success the text is unchanged,
 * after a failure it holds the connection error, and that is how the tests tell the two apart.
 */
#include "shell/EventLog.h"

#include "common/Edition.h"
#include "common/MemorySettingsStore.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "platform/net/HttpFileTransfer.h"
#include "support/CoreApplication.h"
#include "support/FakeSite.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kPath = QStringLiteral("/account/eventlog.php");
// Compared as a prefix only; the tests leave open what follows it.
const QString kFailure = QStringLiteral("There was an error connecting to quorvantel: ");

TEST(URLEncodeTest, LettersAndDigitsStayBlanksBecomePlusEverythingElseItsUtf8Bytes)
{
    // The hyphen and the full stop are escaped too, though common percent-encoding leaves them
    // alone. The accented letter is two bytes in UTF-8, C3 A9, and so becomes two escapes.
    const std::pair<QString, QString> cases[] = {
        {"a b", "a+b"}, {"-", "%2D"}, {":", "%3A"}, {"abc123", "abc123"}, {"", ""},
        {QString::fromUtf8("\xC3\xA9"), "%C3%A9"}, {"\n", "%0A"}, {"A.z", "A%2Ez"},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(EventLog::URLEncode(text), encoded) << text.toStdString();
}

// The event log against the fake site, settings in memory.
class EventLogTest : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        site.serve(kPath, "logged");
        SetSettingsStore(&settings);
        // Supplies the sport=FB and year=2016 that the expected query contains.
        Edition::Set("FB", 2016);
        gDataFolder = folder.path();
        setSite(site.url());
        settings.SaveSetting("Quorvantel", "Settings", "username", "Jo Fan");
        // With a password stored, the check for a missing authorization header has something to
        // prove.
        settings.SaveSetting("Quorvantel", "Settings", "password", "secret");
    }
    void TearDown() override
    {
        SetSettingsStore(nullptr);
        gDataFolder.clear();
    }

    void setSite(const QString& address) { settings.SaveSetting("Quorvantel", "Program", "SiteAddress", address); }
    // Works on a copy of the message, which Send may overwrite, and returns what became of it.
    QString send(QString msg, int timeout = 10)
    {
        EventLog::Send(msg, transfer, timeout);
        return msg;
    }
    QByteArray reply() const
    {
        QFile file(folder.filePath("quor-evtlog.txt"));
        // Tells a reply that was not written from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir folder;
    FakeSite site;
    MemorySettingsStore settings;
    HttpFileTransfer transfer;
};

TEST_F(EventLogTest, TheRequestCarriesTheEncodedQueryAndTheReplyIsKept)
{
    const QString msg = "Duplicate keepers found (and repaired) league: Quorvantel";
    EXPECT_EQ(send(msg), msg);
    ASSERT_EQ(site.requests().size(), 1u);
    const FakeSite::Request& request = site.requests().front();
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.query, "sport=FB&year=2016&platform=pc&accountName=Jo+Fan&msg=Duplicate+keepers+found+%28and+"
                             "repaired%29+league%3A+Quorvantel");
    // Plain http: the account stays home.
    EXPECT_FALSE(request.headers.contains("authorization"));
    EXPECT_EQ(reply(), "logged");
}

TEST_F(EventLogTest, AnEmptyAccountNameStillSendsItsKey)
{
    settings.SaveSetting("Quorvantel", "Settings", "username", "");
    send("x");
    ASSERT_EQ(site.requests().size(), 1u);
    EXPECT_TRUE(site.requests().front().query.contains("&platform=pc&accountName=&msg=x"));
}

TEST_F(EventLogTest, FailuresComeBackAsTheConnectionTextOnly)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Listening and closing again yields a port on which nothing answers, so the connection is
    // refused.
    const quint16 port = closed.serverPort();
    closed.close();
    setSite(QStringLiteral("http://127.0.0.1:%1").arg(port));
    EXPECT_TRUE(send("refused").startsWith(kFailure));

    setSite(site.url());
    site.setFault(kPath, FakeSite::Fault::Stall);
    // A timeout of 1 instead of the usual 10 keeps the stalled request short.
    EXPECT_TRUE(send("stalled", 1).startsWith(kFailure));

    setSite("no site at all");
    EXPECT_TRUE(send("malformed").startsWith(kFailure));
    // The folder is new for this test, so this covers the three failures together.
    EXPECT_EQ(reply(), "<missing>");
}

}  // namespace
