#pragma once

#include <QString>
#include <QStringList>

// The two scripts that the link start leaves in the data folder, with which a user (or support)
// runs the companion program by hand and sees what it prints: "runyahoo.bat" runs it with java
// and the link's arguments, "startyahoo.bat" runs that in the background with its output going
// to "output.txt". The names are the ones support asks for; the content is for this platform's
// shell. The program runs neither.
namespace CompanionScripts {

// Writes both, replacing those of an earlier start; a script that cannot be written is logged.
void Write(const QString& dataFolder, const QString& java, const QStringList& arguments);

}  // namespace CompanionScripts
