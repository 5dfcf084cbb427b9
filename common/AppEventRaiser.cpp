/*
 * Holds the one raiser that AppEvents hands out, starting with the dropping default, so callers
 * get a usable object without testing for null.
 */
#include "common/AppEventRaiser.h"

namespace {

class DroppingRaiser : public AppEventRaiser {
public:
    void BroadcastAppEvent(const void*, const QString&, AppEventClass&) override {}
};

DroppingRaiser droppingRaiser;
AppEventRaiser* installedRaiser = &droppingRaiser;

}  // namespace

AppEventRaiser& AppEvents()
{
    return *installedRaiser;
}

void SetAppEventRaiser(AppEventRaiser* raiser)
{
    installedRaiser = raiser ? raiser : &droppingRaiser;
}
