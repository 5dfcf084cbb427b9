#pragma once

#include "common/AppEventClass.h"

#include <vector>

// A window that follows the application events. Each handler is a no-op until a window overrides
// it; the record is the raiser's own, so a handler's changes reach the later handlers and the
// raiser. A listener is registered from its construction to its destruction; a broadcast visits
// the listeners registered when each pass starts, skipping any that left during the pass.
class AppEventListener {
public:
    AppEventListener();
    virtual ~AppEventListener();
    AppEventListener(const AppEventListener&) = delete;
    AppEventListener& operator=(const AppEventListener&) = delete;

    virtual void BeforePlayerDraftedEvent(AppEventClass&) {}
    virtual void PlayerDraftedEvent(AppEventClass&) {}
    virtual void BeforePlayerUnDraftedEvent(AppEventClass&) {}
    virtual void PlayerUnDraftedEvent(AppEventClass&) {}
    virtual void BeforePlayerFrozenEvent(AppEventClass&) {}
    virtual void PlayerFrozenEvent(AppEventClass&) {}
    virtual void BeforePlayerUnFrozenEvent(AppEventClass&) {}
    virtual void PlayerUnFrozenEvent(AppEventClass&) {}
    virtual void RosterChangeEvent(AppEventClass&) {}
    virtual void RosterClearedEvent() {}
    virtual void RecalcCompletedEvent(AppEventClass&) {}
    virtual void FilterChangedEvent() {}
    virtual void SettingsChangedEvent() {}
    virtual void ProjectionsEditedEvent(AppEventClass&) {}
    virtual void PlayerListUpdatedEvent(AppEventClass&) {}
    virtual void LeagueChangedEvent(AppEventClass&) {}
    virtual void TeamRenamedEvent() {}
    virtual void InSeasonChangedEvent(AppEventClass&) {}

    // The listeners registered now, in the order they registered.
    static std::vector<AppEventListener*> Registered();
    static bool IsRegistered(const AppEventListener* listener);
};
