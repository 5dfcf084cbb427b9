/*
 * Defines the shared projections window pointer, null until one is assigned.
 */
#include "shell/ProjectionsWindow.h"

ProjectionsWindow* gProjections = nullptr;
