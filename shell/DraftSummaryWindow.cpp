/*
 * Defines the program's single draft summary pointer, null at start.
 */
#include "shell/DraftSummaryWindow.h"

DraftSummaryWindow* gDraftSummary = nullptr;
