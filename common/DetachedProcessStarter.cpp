/*
 * Starts the program through QProcess independently of this one; false means it did not start.
 */
#include "common/DetachedProcessStarter.h"

#include <QProcess>

bool DetachedProcessStarter::StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}
