#pragma once

#include <QString>

// Last season's data folder, where the import of last season's leagues looks.
extern QString gLastYearFolder;

namespace MainModule {

// Sets up the data area of the running edition: the data folder (and the leagues folder, the
// same) under the documents folder, last season's folder, the file names of AppDefaultsClass,
// and first-run copies of the shipped files that the data folder lacks, taken from the program
// folder. A failure shows "Error setting up data area: ..." and ends the program.
void InitDataArea();
// The same with the folder that holds the shipped files given, in place of the program's own.
void InitDataArea(const QString& programFolder);

}  // namespace MainModule
