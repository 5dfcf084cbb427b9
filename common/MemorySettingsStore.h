#pragma once

#include "common/SettingsStore.h"

#include <map>
#include <tuple>

// Settings kept in memory for the life of the object: the default store and the tests' store.
class MemorySettingsStore : public SettingsStore {
public:
    QString GetSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& defaultValue = {}) override;
    void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) override;
    void DeleteSetting(const QString& appName, const QString& section = {}, const QString& key = {}) override;

private:
    // Names compare without case, as the original store did.
    using Key = std::tuple<QString, QString, QString>;
    static Key folded(const QString& appName, const QString& section, const QString& key);
    std::map<Key, QString> values_;
};
