#pragma once

#include "tools/maintenance/ProgramInstall.h"

#include <QString>
#include <QStringList>

class ProcessStarter;

// The logic of the updater's window: it reads the command line (sport code, season, new version),
// waits until the main program has ended, installs the waiting companion jar and program build
// from the data folder into the program folder and starts the new program.
class UpdaterPresenter {
public:
    static constexpr int DefaultWaitLimitMs = 30000;

    // The program folder is the updater's own; the data folder lies below the documents folder.
    UpdaterPresenter(QString programFolder, QString documentsFolder, ProcessStarter& processes,
                     int waitLimitMs = DefaultWaitLimitMs, ProgramInstall install = {});

    // The arguments joined by blanks, trimmed, upper-cased and split at every blank; false after
    // "Incorrect arguments" unless there are exactly three pieces (the program then ends).
    bool ParseCommandLine(const QStringList& arguments);
    void SetPaths();
    // Timer tick: the installation, any run-time error shown by its description. The program
    // ends afterwards whatever happened.
    void Timer1_Timer();
    void Install();

    QString UpdatingText() const;
    const QString& commandLine() const { return commandLine_; }
    const QString& sportCode() const { return sportCode_; }
    const QString& season() const { return season_; }
    const QString& version() const { return version_; }
    const QString& programFolder() const { return programFolder_; }
    const QString& dataFolder() const { return dataFolder_; }

    static const QString Caption;

private:
    bool waitForProgramEnd() const;
    void start(const QString& program) const;

    QString programFolder_;
    QString documentsFolder_;
    ProcessStarter& processes_;
    int waitLimitMs_;
    ProgramInstall install_;
    QString commandLine_;
    QString sportCode_;
    QString season_;
    QString version_;
    QString dataFolder_;
};
