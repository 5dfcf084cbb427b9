#pragma once

#include "platform/xlsx/DocumentOpener.h"

#include <memory>
#include <vector>

class QProcess;

// Opens documents through the desktop services; installs itself for its lifetime. Where the
// desktop's opener "xdg-open" is found, it runs it and reads its exit status: Qt reports only that
// the opener started, not that it found a program.
class QtDocumentOpener : public DocumentOpener {
public:
    QtDocumentOpener();
    ~QtDocumentOpener() override;
    QtDocumentOpener(const QtDocumentOpener&) = delete;
    QtDocumentOpener& operator=(const QtDocumentOpener&) = delete;

    bool OpenDocument(const QString& path) override;
    bool OpenDocumentAndWatch(const QString& path, std::function<void()> notOpened) override;

private:
    // The openers still running; an opener may run as long as the program it started.
    std::vector<std::unique_ptr<QProcess>> running_;
};
