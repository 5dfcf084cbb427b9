/*
 * Checks the documents folder lookup by pointing HOME and XDG_CONFIG_HOME at temporary places.
 * Both variables belong to the whole process, so the old values are put back at the end.
 */
#include "common/MyDocuments.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The documents folder as XDG names it; the home folder without one; never the root.
TEST(MyDocumentsTest, DocumentsThenHomeThenNothing)
{
    QTemporaryDir home;
    QByteArray oldHome = qgetenv("HOME");
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    QDir(home.path()).mkpath("config");

    qputenv("HOME", QFile::encodeName(home.path()));
    EXPECT_EQ(MyDocuments::GetMyDocumentsFolder(), QDir(home.path()).canonicalPath());
    QDir(home.path()).mkdir("Documents");
    EXPECT_EQ(MyDocuments::GetMyDocumentsFolder(), QDir(home.filePath("Documents")).absolutePath());

    qputenv("XDG_CONFIG_HOME", "/nonexistent");
    qputenv("HOME", "/");
    EXPECT_EQ(MyDocuments::GetMyDocumentsFolder(), "");

    qputenv("HOME", oldHome);
    // A null value means the variable was not set at all, so it is removed again rather than left
    // behind as an empty one.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

}  // namespace
