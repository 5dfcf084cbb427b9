/*
 * Writes two shell scripts, one that runs Java with quoted arguments and one that starts the first
 * in the background; a failed write is logged and not returned to the caller.
 */
#include "online/CompanionScripts.h"

#include "common/ErrorLog.h"

#include <QFile>
#include <QSaveFile>

namespace CompanionScripts {

namespace {

// One word for the shell whatever it holds: a user name or a path cannot run anything.
QString shellWord(const QString& text)
{
    QString quoted = text;
    // A quote ends the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

void writeScript(const QString& path, const QString& command)
{
    // QSaveFile replaces the old script only at commit(), so a failed write leaves it whole.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write((QStringLiteral("#!/bin/sh\n") + command + u'\n').toLocal8Bit()) >= 0 &&
        file.commit()) {
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        return;
    }
    Calculations::WriteErrorLog(QStringLiteral("Yahoo link: ") + path + QStringLiteral(" could not be written: ") +
                                file.errorString());
}

}  // namespace

void Write(const QString& dataFolder, const QString& java, const QStringList& arguments)
{
    QString run = shellWord(java);
    for (const QString& argument : arguments)
        run += u' ' + shellWord(argument);
    writeScript(dataFolder + QStringLiteral("/runyahoo.bat"), run);
    // The cd makes runyahoo.bat and output.txt resolve beside the script.
    writeScript(dataFolder + QStringLiteral("/startyahoo.bat"),
                QStringLiteral("cd \"$(dirname \"$0\")\" && sh runyahoo.bat > output.txt &"));
}

}  // namespace CompanionScripts
