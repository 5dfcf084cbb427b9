#pragma once

#include <QString>
#include <QStringList>

// The seam through which the programs start other programs (the updater, the new build), so that
// tests can see what would start without starting it.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // Starts the program detached from this one, with the arguments as a list (nothing is parsed
    // by a shell) in the working folder; false when it could not be started.
    virtual bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) = 0;
};

// The installed starter; until one is set, the platform's detached start.
ProcessStarter& Processes();
// Installs a starter (not owned); nullptr restores the platform's.
void SetProcessStarter(ProcessStarter* starter);
