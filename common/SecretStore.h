#pragma once

#include <QString>

// Where the passwords among the settings live: the desktop's key store, never the settings file.
// The settings store routes the password keys here; every reader and writer goes through it.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // Empty when there is none.
    virtual QString Read(const QString& name) = 0;
    virtual void Write(const QString& name, const QString& value) = 0;
    virtual void Remove(const QString& name) = 0;
};

namespace Secrets {

// The password keys: "password" of the sections "Settings" and "rtsports" (also below another
// section, "Quorvantel\rtsports"), and "proxyPassword".
bool IsSecretKey(const QString& section, const QString& key);
// The secret's name in the store: application, section and key.
QString Name(const QString& appName, const QString& section, const QString& key);

}  // namespace Secrets

// The installed store; until one is set, values last in memory until the program ends.
SecretStore& SecretStorage();
// Installs a store (not owned); nullptr restores the in-memory one.
void SetSecretStore(SecretStore* store);
