#pragma once

#include <QString>

class ProcessStarter;

// Registers the windows the start-up creates and the commands that open the others, as each
// subsystem offers them; before the start-up runs.
void RegisterProgramWindows(ProcessStarter& processes, const QString& programFile);
