/*
 * Each call first asks Secrets::IsSecretKey where the value lives, then works on either the secret
 * store or a QSettings file opened for that call alone, so no state is kept between calls.
 * Deleting a whole section has to touch both places, and for that the helper lists the section
 * names from the settings file while its groups still exist.
 */
#include "common/UserSettingsStore.h"

#include "common/SecretStore.h"

#include <QSettings>
#include <QStringList>

#include <functional>

namespace {

const QString kOrganization = QStringLiteral("Quorvantel");

// Sections may name a path ("QuorvantelBB\Setting"); QSettings groups nest with "/".
QString groupKey(const QString& section, const QString& key)
{
    QString path = section;
    path.replace(u'\\', u'/');
    return key.isEmpty() ? path : path + u'/' + key;
}

// The sections at and below the one given (every section for an empty one), as the program names
// them: the settings file's groups, and the sections a password may be kept in alone.
QStringList sectionsUnder(QSettings& settings, const QString& section)
{
    // A child's name is built as the full path from the root, so each group is closed again before
    // the recursion opens the next one. For a section "A" holding a group "B" the list is "A",
    // "A\rtsports", "A\B", "A\B\rtsports".
    QStringList sections;
    const std::function<void(const QString&)> collect = [&](const QString& name) {
        QStringList children;
        if (name.isEmpty()) {
            children = settings.childGroups();
        } else {
            sections << name << name + QStringLiteral("\\rtsports");
            settings.beginGroup(groupKey(name, {}));
            children = settings.childGroups();
            settings.endGroup();
        }
        for (const QString& child : children)
            collect(name.isEmpty() ? child : name + u'\\' + child);
    };
    collect(section);
    if (section.isEmpty())
        sections << QStringLiteral("Settings") << QStringLiteral("rtsports");
    sections.removeDuplicates();
    return sections;
}

}  // namespace

QString UserSettingsStore::GetSetting(const QString& appName, const QString& section, const QString& key,
                                      const QString& defaultValue)
{
    if (Secrets::IsSecretKey(section, key)) {
        // An empty secret counts as not set and gives the default, whereas an empty string saved
        // in the settings file comes back as it is.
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
    // This must run before the removal below, because the groups are the list of sections whose
    // passwords have to go.
    if (key.isEmpty()) {
        // The passwords of the removed sections go with them.
        for (const QString& name : sectionsUnder(settings, section))
            for (const QString& secret : {QStringLiteral("password"), QStringLiteral("proxyPassword")})
                if (Secrets::IsSecretKey(name, secret))
                    SecretStorage().Remove(Secrets::Name(appName, name, secret));
    }
    if (section.isEmpty())
        settings.clear();
    else
        settings.remove(groupKey(section, key));
}
