/*
 * Turns the build's sport and season texts into the arguments of RunProgram, with default options.
 */
#include "apps/tolvern/ProgramRun.h"

#include <QString>

int main(int argc, char* argv[])
{
    return RunProgram(argc, argv, QStringLiteral(SPORT_CODE), QStringLiteral(SEASON).toInt());
}
