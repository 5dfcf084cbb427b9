#pragma once

#include "shell/CommandControl.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// What the command states depend on, read by the main window before it refreshes its controls.
struct CommandSnapshot {
    bool busy = false;  // a long operation runs (or the projections window is frozen)
    bool projectionsExists = false;
    bool projectionsFrozen = false;
    bool projectionsVisible = false;
    bool rosterBoardExists = false;
    bool hasActiveChild = false;
    QString activeChildCaption;
    bool activeChildSupportsSave = false;
    bool searchPaneShown = false;  // neither hidden nor closed
    bool top100PaneShown = false;
    bool inSeason = false;
    int32_t lastPickId = -1;  // the last pick that is not a keeper; -1 for none
    QString lastPickName;
    bool baseball = false;
    // Whether a command has an action; a command without one shows disabled.
    std::function<bool(int id)> hasAction;
};

// The states one control takes; what is not set stays as the control has it.
struct CommandState {
    bool enabled = true;
    std::optional<bool> checked;
    std::optional<bool> visible;
    std::optional<QString> caption;
    std::optional<QString> parameter;
};

namespace CommandStates {

CommandState StateOf(int id, const CommandSnapshot& snapshot);
void Apply(CommandControl& control, const CommandState& state);

}  // namespace CommandStates
