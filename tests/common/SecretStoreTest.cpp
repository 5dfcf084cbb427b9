/*
 * Checks that passwords saved through the settings store end up in the secret store and not in the
 * settings file, and that deleting settings removes them there too. UserSettingsStore routes
 * certain pairs of section and key to whichever secret store is registered, so a secret store has
 * to be registered before settings are saved. The tests use either a recording map or the keychain
 * store with no key service to reach.
 */
#include "common/SecretStore.h"

#include "common/KeychainSecretStore.h"
#include "common/UserSettingsStore.h"
#include "OwnSettingsFile.h"

#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Registers itself for its lifetime and clears the registration when destroyed, so a test only has
// to keep one in scope. The map is public so that a test can look at it without going through the
// settings.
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
    const QString app = OwnSettingsApplication(QStringLiteral("QuorvantelSecretStoreTest"));
    RecordingSecrets secrets;
    UserSettingsStore store;
    store.DeleteSetting(app);
    const std::pair<const char*, const char*> secretKeys[] = {
        {"Settings", "password"}, {"rtsports", "password"}, {"Quorvantel\\rtsports", "password"}, {"Settings", "proxyPassword"}};
    for (const auto& [section, key] : secretKeys) {
        store.SaveSetting(app, section, key, "pw");
        // Checks the value twice: in the secret store under its derived name, then through the
        // settings, which must fetch it from there.
        EXPECT_EQ(secrets.values.value(Secrets::Name(app, section, key)), "pw") << section << key;
        EXPECT_EQ(store.GetSetting(app, section, key), "pw");
    }
    store.SaveSetting(app, "Settings", "username", "fan");
    // The key name alone does not make a secret. "Other" is not one of the password sections, so
    // this value goes to the file as plain text.
    store.SaveSetting(app, "Other", "password", "plain");

    // Opens the same settings directly, past the store, to see what was really written.
    QSettings file(QStringLiteral("Quorvantel"), app);
    EXPECT_FALSE(file.contains("Settings/password"));
    EXPECT_FALSE(file.contains("Settings/proxyPassword"));
    EXPECT_EQ(file.value("Settings/username").toString(), "fan");
    EXPECT_EQ(file.value("Other/password").toString(), "plain");

    store.DeleteSetting(app, "Settings", "password");
    EXPECT_EQ(store.GetSetting(app, "Settings", "password", "none"), "none");
    store.DeleteSetting(app);
    RemoveOwnSettingsFile(app);
    QStandardPaths::setTestModeEnabled(false);
}

TEST(SecretStoreTest, WithoutAKeyStoreAValueLastsForTheRunAndTheUserIsToldOnce)
{
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // On Linux the key service is reached over the session bus, so without this address there is
    // none to use.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    int told = 0;
    {
        KeychainSecretStore store([&] { ++told; });
        EXPECT_EQ(&SecretStorage(), &store);
        // No password given yet (empty boxes): nothing to tell.
        store.Write("Quorvantel/Settings/password", "");
        EXPECT_EQ(told, 0);
        store.Write("Quorvantel/Settings/password", "pw");
        // A second password that cannot be kept must not tell the user again; the count is still 1
        // after the block.
        store.Write("Quorvantel/rtsports/password", "other");
        EXPECT_EQ(store.Read("Quorvantel/Settings/password"), "pw");
        store.Remove("Quorvantel/Settings/password");
        EXPECT_EQ(store.Read("Quorvantel/Settings/password"), "");
    }
    EXPECT_EQ(told, 1);
    // The store has gone out of scope, so the global one must now be of another type and not a
    // dangling reference to it.
    EXPECT_EQ(dynamic_cast<KeychainSecretStore*>(&SecretStorage()), nullptr);
    // An empty value means there was nothing to restore, and the variable stays unset.
    if (!bus.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

TEST(SecretStoreTest, ARemovedSectionTakesItsPasswordsFromTheKeyStore)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString app = OwnSettingsApplication(QStringLiteral("QuorvantelSecretStoreTest"));
    const std::pair<const char*, const char*> secrets[] = {{"Settings", "password"},
                                                           {"Settings", "proxyPassword"},
                                                           {"rtsports", "password"},
                                                           {"Quorvantel\\rtsports", "password"},
                                                           {"Proxy", "proxyPassword"}};
    // Removing "Quorvantel" takes the section nested below it as well, but leaves the top-level
    // "rtsports" alone, and removing "rtsports" does not touch the nested one.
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
        // A new map for each case, so passwords left by the case before cannot count as kept.
        RecordingSecrets store;
        UserSettingsStore settings;
        settings.DeleteSetting(app);
        for (const auto& [section, key] : secrets)
            settings.SaveSetting(app, section, key, "pw");
        // Beside the passwords, as the program keeps them.
        settings.SaveSetting(app, "Proxy", "proxyHost", "host");
        settings.SaveSetting(app, "Quorvantel\\rtsports", "userid", "fan");

        settings.DeleteSetting(app, c.section);

        for (const auto& [section, key] : secrets) {
            // Compares the text, since comparing the char pointers would only compare addresses.
            const bool gone = std::find_if(c.gone.begin(), c.gone.end(), [&](const char* s) {
                                  return QLatin1String(s) == QLatin1String(section);
                              }) != c.gone.end();
            // Checks both directions: the passwords of removed sections are gone and the others
            // are still there.
            EXPECT_EQ(store.values.contains(Secrets::Name(app, section, key)), !gone) << section << key;
        }
        settings.DeleteSetting(app);
    }
    RemoveOwnSettingsFile(app);
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
