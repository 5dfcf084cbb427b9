#pragma once

#include "platform/xlsx/DocumentOpener.h"

// Opens documents through the desktop's opener "xdg-open" where it is found, started detached so
// that the program goes on at once (the opener may take seconds to find a program, or find none),
// else through the desktop services; installs itself for its lifetime.
class QtDocumentOpener : public DocumentOpener {
public:
    QtDocumentOpener();
    ~QtDocumentOpener() override;
    QtDocumentOpener(const QtDocumentOpener&) = delete;
    QtDocumentOpener& operator=(const QtDocumentOpener&) = delete;

    bool OpenDocument(const QString& path) override;
};
