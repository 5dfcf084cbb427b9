#include "platform/xlsx/QtDocumentOpener.h"

#include "support/CoreApplication.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The desktop's opener replaced by a script that notes what it was given, then stays until the
// test lets it go (the desktop's own may take seconds to find no program) and ends with the exit
// status it gives then ("no method available").
class QtDocumentOpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureCoreApplication();
        ASSERT_TRUE(folder.isValid());
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nhere=\"$(dirname \"$0\")\"\nprintf '%s' \"$1\" > \"$here/given\"\n"
                     "n=0\nwhile [ ! -e \"$here/release\" ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n+1)); done\n"
                     "touch \"$here/done\"\nexit 3\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path = qgetenv("PATH");
        qputenv("PATH", folder.path().toLocal8Bit() + ':' + path);
    }
    void TearDown() override { qputenv("PATH", path); }

    QString given() const
    {
        QFile file(folder.filePath(QStringLiteral("given")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder;
    QByteArray path;
};

// The opener is started and left to itself: the call returns while it still runs, whatever it
// finds in the end.
TEST_F(QtDocumentOpenerTest, TheOpenerIsStartedWithoutWaitingOnIt)
{
    QtDocumentOpener opener;
    const struct {
        const char* document;
        const char* opened;
    } cases[] = {
        {"/home/user/Quorvantel/Roster Report.xlsx", "/home/user/Quorvantel/Roster Report.xlsx"},
        {"file:///home/user/guide.htm", "/home/user/guide.htm"},
        {"http://www.example.com/help/faq.htm", "http://www.example.com/help/faq.htm"},
    };
    for (const char* file : {"given", "release", "done"})
        QFile::remove(folder.filePath(QLatin1String(file)));
    for (const auto& c : cases) {
        EXPECT_TRUE(Documents().OpenDocument(QString::fromUtf8(c.document))) << c.document;
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("done")))) << "still running: " << c.document;
        ASSERT_TRUE(WaitFor([&] { return given() == QString::fromUtf8(c.opened); })) << c.document;
        QFile release(folder.filePath(QStringLiteral("release")));
        ASSERT_TRUE(release.open(QIODevice::WriteOnly));
        release.close();
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(folder.filePath(QStringLiteral("done"))); }));
        for (const char* file : {"given", "release", "done"})
            QFile::remove(folder.filePath(QLatin1String(file)));
    }
}

}  // namespace
