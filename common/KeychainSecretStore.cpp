#include "common/KeychainSecretStore.h"

#include "common/ErrorLog.h"
#include "common/Shared.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("Quorvantel");

// Runs the job to its end; true when the key store answered without error.
bool run(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        Calculations::WriteErrorLog(QStringLiteral("Key store: ") + job.errorString());
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(std::function<void()> tellNotKept) : tellNotKept_(std::move(tellNotKept))
{
    if (!tellNotKept_)
        tellNotKept_ = [] {
            Shared::ShowMessage(QStringLiteral("Your password cannot be kept safely on this computer (no key store "
                                               "answers). It is remembered until Quorvantel ends."),
                                0, {}, {}, 0, Shared::vbInformation);
        };
    SetSecretStore(this);
}

KeychainSecretStore::~KeychainSecretStore()
{
    SetSecretStore(nullptr);
}

bool KeychainSecretStore::keyStoreReachable() const
{
    // The Secret Service is reached over the session bus; without one a request would only wait.
    return !told_ && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
}

void KeychainSecretStore::fallBack()
{
    if (told_)
        return;
    told_ = true;
    tellNotKept_();
}

QString KeychainSecretStore::Read(const QString& name)
{
    if (session_.contains(name) || !keyStoreReachable())
        return session_.value(name);
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(name);
    if (!run(job))
        return session_.value(name);
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

void KeychainSecretStore::Write(const QString& name, const QString& value)
{
    if (keyStoreReachable()) {
        QKeychain::WritePasswordJob job(kService);
        job.setKey(name);
        job.setTextData(value);
        if (run(job)) {
            session_.remove(name);
            return;
        }
    }
    session_.insert(name, value);
    // An empty password has nothing to keep safe: the user hears of the key store with the first real one.
    if (!value.isEmpty())
        fallBack();
}

void KeychainSecretStore::Remove(const QString& name)
{
    session_.remove(name);
    if (!keyStoreReachable())
        return;
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(name);
    run(job);
}
