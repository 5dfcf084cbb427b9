#pragma once

#include <QString>

// The per-user settings store: text values by application name, section and key. The program's
// application name is "Quorvantel"; a few keys live under "Quorvantel" followed by the sport code.
// The application installs UserSettingsStore; until then, and in tests, an in-memory store serves.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString GetSetting(const QString& appName, const QString& section, const QString& key,
                               const QString& defaultValue = {}) = 0;
    virtual void SaveSetting(const QString& appName, const QString& section, const QString& key,
                             const QString& value) = 0;
    // An empty key removes the whole section; an empty section the whole application.
    virtual void DeleteSetting(const QString& appName, const QString& section = {}, const QString& key = {}) = 0;
};

SettingsStore& Settings();
// Installs a store (not owned); nullptr restores the in-memory default.
void SetSettingsStore(SettingsStore* store);
