#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QString>

// A settings file of the running test process's own: the tests of one suite run side by side, and
// so may the suites of two checkouts.
inline QString OwnSettingsApplication(const QString& name)
{
    return name + QStringLiteral("-%1").arg(QCoreApplication::applicationPid());
}

inline void RemoveOwnSettingsFile(const QString& application)
{
    QFile::remove(QSettings(QStringLiteral("Quorvantel"), application).fileName());
}
