/*
 * Holds the shared pointer to the setup window, null at start.
 */
#include "shell/SetupForm.h"

SetupForm* gSetupForm = nullptr;
