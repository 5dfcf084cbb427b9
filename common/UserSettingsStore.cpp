#include "common/UserSettingsStore.h"

#include "common/SecretStore.h"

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
    if (Secrets::IsSecretKey(section, key)) {
        const QString secret = SecretStorage().Read(Secrets::Name(appName, section, key));
        return secret.isEmpty() ? defaultValue : secret;
    }
    QSettings settings(kOrganization, appName);
    return settings.value(groupKey(section, key), defaultValue).toString();
}

void UserSettingsStore::SaveSetting(const QString& appName, const QString& section, const QString& key,
                                    const QString& value)
{
    if (Secrets::IsSecretKey(section, key)) {
        SecretStorage().Write(Secrets::Name(appName, section, key), value);
        return;
    }
    QSettings settings(kOrganization, appName);
    settings.setValue(groupKey(section, key), value);
}

void UserSettingsStore::DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    if (Secrets::IsSecretKey(section, key)) {
        SecretStorage().Remove(Secrets::Name(appName, section, key));
        return;
    }
    QSettings settings(kOrganization, appName);
    if (section.isEmpty())
        settings.clear();
    else
        settings.remove(groupKey(section, key));
}
