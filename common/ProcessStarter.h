#pragma once

#include <QString>
#include <QStringList>

// Starts other programs (the updater, the new build) for the programs' logic, so that tests can
// see what would start without starting it.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;

    // Starts the program detached from this one, with the arguments as a list (nothing is parsed
    // by a shell) in the working folder; false when it could not be started.
    virtual bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) = 0;
};
