#pragma once

#include "common/SettingsStore.h"

// The per-user settings store of the desktop: one QSettings file per application name under the
// user's configuration folder ("~/.config/Quorvantel/<application>.conf"). The password keys go
// to the secret store instead.
class UserSettingsStore : public SettingsStore {
public:
    QString GetSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& defaultValue = {}) override;
    void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) override;
    void DeleteSetting(const QString& appName, const QString& section = {}, const QString& key = {}) override;
};
