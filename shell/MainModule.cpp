#include "shell/MainModule.h"

#include "common/AppDefaultsClass.h"
#include "common/Calculations.h"
#include "common/Edition.h"
#include "common/FileSystemWrapper.h"
#include "common/MessageService.h"
#include "common/MyDocuments.h"
#include "common/ProgramEnd.h"
#include "common/ProgramGlobals.h"
#include "common/Shared.h"
#include "platform/runtime/Error.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstring>

QString gLastYearFolder;

namespace MainModule {

namespace {

// A trace box of the data-area set-up, shown when the command line is the word "setup".
void setupTrace(const QString& text)
{
    if (gDebugWord == QLatin1String("setup"))
        Messages().SystemMessage(text, Shared::ProgramTitle);
}

void debugTrace(const QString& text)
{
    if (gDebugBoxes)
        Messages().SystemMessage(text, Shared::ProgramTitle);
}

QString editionFolder(const QString& productFolder, int season)
{
    const QString edition = Edition::IsBaseball() ? QStringLiteral("/TolvernBaseball ") : QStringLiteral("/TolvernFootball ");
    return productFolder + edition + QString::number(season);
}

void setUpDataArea(const QString& programFolder)
{
    const QString documents = MyDocuments::GetMyDocumentsFolder();
    if (documents.isEmpty())
        rt::Raise(rt::errFileNotFound, QStringLiteral("neither the documents folder nor the home folder can be used"),
                  QStringLiteral("InitDataArea"));
    const QString productFolder = documents + QStringLiteral("/Quorvantel");
    gDataFolder = editionFolder(productFolder, Edition::Season());
    gLeaguesFolder = gDataFolder;
    // Both editions keep last season under the user's own folder: there is no all-users data
    // folder that a user may write.
    gLastYearFolder = editionFolder(productFolder, Edition::Season() - 1);

    setupTrace(QStringLiteral("InitVistaSetup"));
    setupTrace(QStringLiteral("Vista/Win7"));
    debugTrace(QStringLiteral("Datapath is: ") + gDataFolder);
    debugTrace(QStringLiteral("Apppath is: ") + programFolder);

    gNewDataFolder = !gFileSystem.FolderExists(gDataFolder);
    gFileSystem.CreateSubDir(productFolder);
    gFileSystem.CreateSubDir(gDataFolder);
    const int createError = errno;
    if (QDir(gDataFolder).exists())
        setupTrace(QStringLiteral("Created ") + gDataFolder);
    else
        setupTrace(QStringLiteral("Could not create ") + gDataFolder + u'\n' + QString::fromLocal8Bit(std::strerror(createError)));

    AppDefaultsClass& defaults = AppDefaults();
    defaults.SetDataPath(gDataFolder, gLeaguesFolder);

    const QString shipped[] = {
        defaults.baseDbName(),
        defaults.baseCustomDbName(),
        QStringLiteral("dbversion.txt"),
        defaults.BaseSharedDBFileName(),
        QStringLiteral("swver.txt"),
        FileSystemWrapper::GetFileName(defaults.commDbName()),
    };
    for (const QString& name : shipped) {
        const QString target = gDataFolder + u'/' + name;
        const QString source = programFolder + u'/' + name;
        if (gFileSystem.FileExists(target))
            continue;
        // A shipped file missing from the program folder is reported later, by the opening of the
        // databases; a copy that fails while the file is there is a failure of the set-up.
        if (gFileSystem.FileExists(source) && gFileSystem.CopyFile(source, target) == 0)
            rt::Raise(rt::errFileNotFound, QStringLiteral("cannot copy ") + source + QStringLiteral(" to ") + target,
                      QStringLiteral("InitDataArea"));
    }

    Calculations::WriteErrorLog(QStringLiteral("Previous years data path is: ") + gLastYearFolder);
}

}  // namespace

void InitDataArea()
{
    InitDataArea(QCoreApplication::applicationDirPath());
}

void InitDataArea(const QString& programFolder)
{
    try {
        setUpDataArea(programFolder);
    } catch (const rt::Error& error) {
        Shared::ShowMessage(QStringLiteral("Error setting up data area: ") + error.description());
        ProgramEnd::EndProgram();
    }
}

}  // namespace MainModule
