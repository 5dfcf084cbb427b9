#include "common/SecretStore.h"

#include "common/KeychainSecretStore.h"
#include "common/UserSettingsStore.h"

#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class RecordingSecrets : public SecretStore {
public:
    RecordingSecrets() { SetSecretStore(this); }
    ~RecordingSecrets() override { SetSecretStore(nullptr); }
    QString Read(const QString& name) override { return values.value(name); }
    void Write(const QString& name, const QString& value) override { values.insert(name, value); }
    void Remove(const QString& name) override { values.remove(name); }
    QHash<QString, QString> values;
};

TEST(SecretStoreTest, ThePasswordKeysGoToTheSecretStoreAndNeverIntoTheSettingsFile)
{
    QStandardPaths::setTestModeEnabled(true);
    RecordingSecrets secrets;
    UserSettingsStore store;
    store.DeleteSetting("QuorvantelTest");
    const std::pair<const char*, const char*> secretKeys[] = {
        {"Settings", "password"}, {"rtsports", "password"}, {"Quorvantel\\rtsports", "password"}, {"Settings", "proxyPassword"}};
    for (const auto& [section, key] : secretKeys) {
        store.SaveSetting("QuorvantelTest", section, key, "pw");
        EXPECT_EQ(secrets.values.value(Secrets::Name("QuorvantelTest", section, key)), "pw") << section << key;
        EXPECT_EQ(store.GetSetting("QuorvantelTest", section, key), "pw");
    }
    store.SaveSetting("QuorvantelTest", "Settings", "username", "fan");
    store.SaveSetting("QuorvantelTest", "Other", "password", "plain");

    QSettings file("Quorvantel", "QuorvantelTest");
    EXPECT_FALSE(file.contains("Settings/password"));
    EXPECT_FALSE(file.contains("Settings/proxyPassword"));
    EXPECT_EQ(file.value("Settings/username").toString(), "fan");
    EXPECT_EQ(file.value("Other/password").toString(), "plain");

    store.DeleteSetting("QuorvantelTest", "Settings", "password");
    EXPECT_EQ(store.GetSetting("QuorvantelTest", "Settings", "password", "none"), "none");
    store.DeleteSetting("QuorvantelTest");
    QStandardPaths::setTestModeEnabled(false);
}

TEST(SecretStoreTest, WithoutAKeyStoreAValueLastsForTheRunAndTheUserIsToldOnce)
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    int told = 0;
    {
        KeychainSecretStore store([&] { ++told; });
        EXPECT_EQ(&SecretStorage(), &store);
        // No password given yet (empty boxes): nothing to tell.
        store.Write("Quorvantel/Settings/password", "");
        EXPECT_EQ(told, 0);
        store.Write("Quorvantel/Settings/password", "pw");
        store.Write("Quorvantel/rtsports/password", "other");
        EXPECT_EQ(store.Read("Quorvantel/Settings/password"), "pw");
        store.Remove("Quorvantel/Settings/password");
        EXPECT_EQ(store.Read("Quorvantel/Settings/password"), "");
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(dynamic_cast<KeychainSecretStore*>(&SecretStorage()), nullptr);
    if (!bus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

TEST(SecretStoreTest, ARemovedSectionTakesItsPasswordsFromTheKeyStore)
{
    QStandardPaths::setTestModeEnabled(true);
    const std::pair<const char*, const char*> secrets[] = {{"Settings", "password"},
                                                           {"Settings", "proxyPassword"},
                                                           {"rtsports", "password"},
                                                           {"Quorvantel\\rtsports", "password"},
                                                           {"Proxy", "proxyPassword"}};
    const struct {
        const char* section;  // removed; empty: the whole application
        std::vector<const char*> gone;
    } cases[] = {
        {"Settings", {"Settings"}},
        {"Quorvantel", {"Quorvantel\\rtsports"}},
        {"rtsports", {"rtsports"}},
        {"Proxy", {"Proxy"}},
        {"", {"Settings", "rtsports", "Quorvantel\\rtsports", "Proxy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        RecordingSecrets store;
        UserSettingsStore settings;
        settings.DeleteSetting("QuorvantelTest");
        for (const auto& [section, key] : secrets)
            settings.SaveSetting("QuorvantelTest", section, key, "pw");
        // Beside the passwords, as the program keeps them.
        settings.SaveSetting("QuorvantelTest", "Proxy", "proxyHost", "host");
        settings.SaveSetting("QuorvantelTest", "Quorvantel\\rtsports", "userid", "fan");

        settings.DeleteSetting("QuorvantelTest", c.section);

        for (const auto& [section, key] : secrets) {
            const bool gone = std::find_if(c.gone.begin(), c.gone.end(), [&](const char* s) {
                                  return QLatin1String(s) == QLatin1String(section);
                              }) != c.gone.end();
            EXPECT_EQ(store.values.contains(Secrets::Name("QuorvantelTest", section, key)), !gone) << section << key;
        }
        settings.DeleteSetting("QuorvantelTest");
    }
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
