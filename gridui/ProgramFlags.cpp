/*
 * Defines the display switches with the values they hold until start-up sets them.
 */
#include "gridui/ProgramFlags.h"

bool gColorProjections = true;
bool gShowTooltips = true;
bool gShowReserves = false;
