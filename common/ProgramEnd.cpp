#include "common/ProgramEnd.h"

#include <cstdlib>

namespace ProgramEnd {

namespace {
std::function<void()> handler;
}

void EndProgram()
{
    if (handler)
        handler();
    else
        std::exit(EXIT_FAILURE);
}

void SetHandler(std::function<void()> h)
{
    handler = std::move(h);
}

}  // namespace ProgramEnd
