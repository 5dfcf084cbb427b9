/*
 * Takes the place of the application's event raiser while an instance lives, so a test can see
 * which events were broadcast and have the registered listeners react to them. A broadcast is
 * recorded first and then handed to the handler that matches its name; other names are recorded
 * but reach no handler.
 */
#pragma once

#include "common/AppEventRaiser.h"
#include "shell/AppEventListener.h"

#include <QStringList>

// Delivers the application events to the registered windows by name, as the main window does,
// and records them.
class DispatchedAppEvents : public AppEventRaiser {
public:
    DispatchedAppEvents() { SetAppEventRaiser(this); }
    ~DispatchedAppEvents() override { SetAppEventRaiser(nullptr); }
    void BroadcastAppEvent(const void*, const QString& name, AppEventClass& record) override
    {
        names << name;
        for (AppEventListener* listener : AppEventListener::Registered()) {
            // A handler called earlier in this loop may have unregistered this listener, so it is
            // checked again before the pointer is used.
            if (!AppEventListener::IsRegistered(listener))
                continue;
            if (name == QLatin1String("PlayerDrafted"))
                listener->PlayerDraftedEvent(record);
            else if (name == QLatin1String("PlayerUnDrafted"))
                listener->PlayerUnDraftedEvent(record);
            else if (name == QLatin1String("RosterChange"))
                listener->RosterChangeEvent(record);
            else if (name == QLatin1String("RosterCleared"))
                listener->RosterClearedEvent();
        }
    }
    QStringList names;
};
