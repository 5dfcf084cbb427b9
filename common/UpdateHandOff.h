#pragma once

#include <QString>

class ProcessStarter;

// The names and the start-up rule that the web update, the program's start-up and the updater
// share. The waiting files are spelled in lower case on every side.
namespace UpdateHandOff {

// In the data folder: the downloaded build "fb.exe" ("bb.exe") and jar "fb.jar" ("bb.jar"),
// whatever the case of the sport code.
QString WaitingBuildName(const QString& sportCode);
QString WaitingJarName(const QString& sportCode);
// The updater in the program folder: programFolder + "/QuorvantelUpdater".
QString UpdaterPath(const QString& programFolder);

// The start-up's step: when a build waits in the data folder, starts the updater with the sport
// code, the season and the version of "swver.txt" and answers true (the program then ends). An
// empty version or an updater that will not start is logged, and the start goes on. When no build
// waits, a "swver.txt" naming another version than the running program's (a failed install leaves
// the new one recorded) is rewritten with the running version. With the command line "11" it
// shows the waiting file's name and whether it exists, then "upgrading to " before and after the
// version is read.
bool AtStartup(const QString& dataFolder, const QString& programFolder, ProcessStarter& processes);

}  // namespace UpdateHandOff
