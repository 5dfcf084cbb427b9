#pragma once

#include "common/SecretStore.h"

#include <QHash>

#include <functional>

// The passwords in the desktop's key store (the Secret Service, through QtKeychain). Where no key
// store answers, a value lasts in memory until the program ends, and the user is told once that
// it will not be kept. Installs itself for its lifetime.
class KeychainSecretStore : public SecretStore {
public:
    // The notice is shown through the message box unless another is given (tests).
    explicit KeychainSecretStore(std::function<void()> tellNotKept = {});
    ~KeychainSecretStore() override;
    KeychainSecretStore(const KeychainSecretStore&) = delete;
    KeychainSecretStore& operator=(const KeychainSecretStore&) = delete;

    QString Read(const QString& name) override;
    void Write(const QString& name, const QString& value) override;
    void Remove(const QString& name) override;

private:
    bool keyStoreReachable() const;
    void fallBack();

    std::function<void()> tellNotKept_;
    QHash<QString, QString> session_;
    bool told_ = false;
};
