#pragma once

#include "setup/SetupServices.h"

// What both editions' setup windows reach in the running program.
SetupServices ProgramSetupServices();
