#include "shell/CommandRegistry.h"

#include <map>

namespace CommandRegistry {

namespace {

std::map<int, Action>& actions()
{
    static std::map<int, Action> registered;
    return registered;
}

}  // namespace

void Register(int id, Action action)
{
    if (action)
        actions()[id] = std::move(action);
    else
        actions().erase(id);
}

void Unregister(int id)
{
    actions().erase(id);
}

bool IsRegistered(int id)
{
    return actions().contains(id);
}

bool Run(CommandControl& control)
{
    const auto found = actions().find(control.id);
    if (found == actions().end())
        return false;
    // A copy: the action may register or remove actions, its own included.
    const Action action = found->second;
    action(control);
    return true;
}

void Clear()
{
    actions().clear();
}

}  // namespace CommandRegistry
