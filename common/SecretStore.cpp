/*
 * Decides which settings count as secrets, builds the names they are stored under and hands out
 * the store, falling back to one in memory.
 */
#include "common/SecretStore.h"

#include <QHash>

namespace {

class MemorySecretStore : public SecretStore {
public:
    QString Read(const QString& name) override { return values_.value(name); }
    void Write(const QString& name, const QString& value) override { values_.insert(name, value); }
    void Remove(const QString& name) override { values_.remove(name); }

private:
    QHash<QString, QString> values_;
};

// Created at the first call, so it does not depend on the order in which static objects are built.
MemorySecretStore& memoryStore()
{
    static MemorySecretStore store;
    return store;
}

SecretStore* installed = nullptr;

}  // namespace

namespace Secrets {

bool IsSecretKey(const QString& section, const QString& key)
{
    if (key.compare(QLatin1String("proxyPassword"), Qt::CaseInsensitive) == 0)
        return true;
    // A plain "password" counts only in these sections. The backslash belongs to the suffix, so
    // "Quorvantel\rtsports" matches and "myrtsports" does not.
    return key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0 &&
           (section.compare(QLatin1String("Settings"), Qt::CaseInsensitive) == 0 ||
            section.compare(QLatin1String("rtsports"), Qt::CaseInsensitive) == 0 ||
            section.endsWith(QLatin1String("\\rtsports"), Qt::CaseInsensitive));
}

QString Name(const QString& appName, const QString& section, const QString& key)
{
    // Joins the parts as given, case included, for example "Quorvantel/Settings/password".
    return appName + u'/' + section + u'/' + key;
}

}  // namespace Secrets

SecretStore& SecretStorage()
{
    return installed ? *installed : memoryStore();
}

void SetSecretStore(SecretStore* store)
{
    installed = store;
}
