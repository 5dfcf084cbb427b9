/*
 * Records the failure status before it calls the handler, so the handler can already read it;
 * without a handler std::exit ends the process and never returns.
 */
#include "common/ProgramEnd.h"

#include <cstdlib>

namespace ProgramEnd {

namespace {
std::function<void()> handler;
int exitStatus = EXIT_SUCCESS;
}  // namespace

void EndProgram()
{
    exitStatus = EXIT_FAILURE;
    if (handler)
        handler();
    else
        std::exit(EXIT_FAILURE);
}

int ExitStatus()
{
    return exitStatus;
}

void SetHandler(std::function<void()> h)
{
    handler = std::move(h);
    exitStatus = EXIT_SUCCESS;
}

}  // namespace ProgramEnd
