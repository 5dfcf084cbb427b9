#include "platform/xlsx/QtDocumentOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {

// An address with its scheme (a web page, a "file://" address) opens as it stands.
QUrl urlOf(const QString& path)
{
    return path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path);
}

}  // namespace

QtDocumentOpener::QtDocumentOpener()
{
    SetDocumentOpener(this);
}

QtDocumentOpener::~QtDocumentOpener()
{
    SetDocumentOpener(nullptr);
    // An opener still waiting on the program it started ends with this program; the started
    // program runs on.
    for (const std::unique_ptr<QProcess>& process : running_)
        process->disconnect();
}

bool QtDocumentOpener::OpenDocument(const QString& path)
{
    return QDesktopServices::openUrl(urlOf(path));
}

bool QtDocumentOpener::OpenDocumentAndWatch(const QString& path, std::function<void()> notOpened)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !notOpened)
        return OpenDocument(path);
    const QUrl url = urlOf(path);
    auto owned = std::make_unique<QProcess>();
    QProcess* process = owned.get();
    process->setProgram(opener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    // What the opener says goes where it went when Qt started it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto done = [this, process, notOpened](bool opened) {
        // Once only: a start failure is followed by no finish, a crash by both signals.
        process->disconnect();
        if (!opened)
            notOpened();
        const auto it = std::find_if(running_.begin(), running_.end(),
                                     [process](const std::unique_ptr<QProcess>& p) { return p.get() == process; });
        if (it != running_.end()) {
            it->release()->deleteLater();
            running_.erase(it);
        }
    };
    QObject::connect(process, &QProcess::finished, [done](int exitCode, QProcess::ExitStatus status) {
        done(status == QProcess::NormalExit && exitCode == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, [done](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            done(false);
    });
    running_.push_back(std::move(owned));
    process->start();
    return true;
}
