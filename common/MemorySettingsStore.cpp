/*
 * Keeps settings in a map keyed by the lower-cased application, section and key, so that saving,
 * reading and deleting meet on the same entry whatever case the names are given in. Values keep
 * their own case.
 */
#include "common/MemorySettingsStore.h"

MemorySettingsStore::Key MemorySettingsStore::folded(const QString& appName, const QString& section, const QString& key)
{
    return {appName.toLower(), section.toLower(), key.toLower()};
}

QString MemorySettingsStore::GetSetting(const QString& appName, const QString& section, const QString& key,
                                        const QString& defaultValue)
{
    auto it = values_.find(folded(appName, section, key));
    return it == values_.end() ? defaultValue : it->second;
}

void MemorySettingsStore::SaveSetting(const QString& appName, const QString& section, const QString& key,
                                      const QString& value)
{
    values_[folded(appName, section, key)] = value;
}

void MemorySettingsStore::DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    Key probe = folded(appName, section, key);
    std::erase_if(values_, [&](const auto& entry) {
        const auto& [app, sec, k] = entry.first;
        // An empty section or key matches everything at its level: with both empty the application
        // loses all its entries, while an empty section with a key drops that key from every
        // section.
        return app == std::get<0>(probe) && (section.isEmpty() || sec == std::get<1>(probe)) &&
               (key.isEmpty() || k == std::get<2>(probe));
    });
}
