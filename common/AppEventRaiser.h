#pragma once

#include "common/AppEventClass.h"

#include <QString>

// The seam through which models announce changes that several windows follow: the shell's main
// window raises the named application event on every loaded window; tests record it. Until the
// shell installs its raiser, events are dropped, as they are before the main window exists.
class AppEventRaiser {
public:
    virtual ~AppEventRaiser() = default;

    // Delivers the event synchronously; the record comes back as the handlers left it.
    virtual void BroadcastAppEvent(const void* sender, const QString& eventName, AppEventClass& record) = 0;

    // An event without sender and with a new, empty record.
    void RaiseEvent(const QString& eventName)
    {
        AppEventClass record;
        BroadcastAppEvent(nullptr, eventName, record);
    }
};

// The installed raiser; a default that drops every event until one is set.
AppEventRaiser& AppEvents();
// Installs a raiser (not owned); nullptr restores the default.
void SetAppEventRaiser(AppEventRaiser* raiser);
