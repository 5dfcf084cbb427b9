/*
 * Keeps one process-wide list of the live listeners: the constructor appends the object, the
 * destructor takes it out, so list order is construction order.
 */
#include "shell/AppEventListener.h"

#include <algorithm>

namespace {

std::vector<AppEventListener*>& listeners()
{
    static std::vector<AppEventListener*> registered;
    return registered;
}

}  // namespace

AppEventListener::AppEventListener()
{
    listeners().push_back(this);
}

AppEventListener::~AppEventListener()
{
    std::erase(listeners(), this);
}

std::vector<AppEventListener*> AppEventListener::Registered()
{
    // Returned by value, so listeners may come or go while the caller walks its copy.
    return listeners();
}

bool AppEventListener::IsRegistered(const AppEventListener* listener)
{
    return std::ranges::find(listeners(), listener) != listeners().end();
}
