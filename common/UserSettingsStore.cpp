#include "common/UserSettingsStore.h"

#include <QSettings>

namespace {

const QString kOrganization = QStringLiteral("Quorvantel");

// Sections may name a path ("QuorvantelBB\Setting"); QSettings groups nest with "/".
QString groupKey(const QString& section, const QString& key)
{
    QString path = section;
    path.replace(u'\\', u'/');
    return key.isEmpty() ? path : path + u'/' + key;
}

}  // namespace

QString UserSettingsStore::GetSetting(const QString& appName, const QString& section, const QString& key,
                                      const QString& defaultValue)
{
    QSettings settings(kOrganization, appName);
    return settings.value(groupKey(section, key), defaultValue).toString();
}

void UserSettingsStore::SaveSetting(const QString& appName, const QString& section, const QString& key,
                                    const QString& value)
{
    QSettings settings(kOrganization, appName);
    settings.setValue(groupKey(section, key), value);
}

void UserSettingsStore::DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings settings(kOrganization, appName);
    if (section.isEmpty())
        settings.clear();
    else
        settings.remove(groupKey(section, key));
}
