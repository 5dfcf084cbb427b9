/*
 * Hands the launch to QProcess and returns whether the process started.
 */
#include "shell/QtProcessStarter.h"

#include <QProcess>

bool QtProcessStarter::StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}
