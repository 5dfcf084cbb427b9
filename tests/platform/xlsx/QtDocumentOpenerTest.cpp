#include "platform/xlsx/QtDocumentOpener.h"

#include "support/CoreApplication.h"
#include "support/WaitFor.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The desktop's opener replaced by a script that notes what it was given and ends with the exit
// status the desktop's own gives when it finds no program ("no method available").
class QtDocumentOpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureCoreApplication();
        ASSERT_TRUE(folder.isValid());
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/given\"\nexit 3\n");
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

TEST_F(QtDocumentOpenerTest, AnOpenerThatFindsNoProgramIsReportedWhenItEnds)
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
    for (const auto& c : cases) {
        QFile::remove(folder.filePath(QStringLiteral("given")));
        int notOpened = 0;
        EXPECT_TRUE(Documents().OpenDocumentAndWatch(QString::fromUtf8(c.document), [&] { ++notOpened; }));
        ASSERT_TRUE(WaitFor([&] { return notOpened > 0; })) << c.document;
        EXPECT_EQ(notOpened, 1);
        EXPECT_EQ(given(), QString::fromUtf8(c.opened));
    }
}

}  // namespace
