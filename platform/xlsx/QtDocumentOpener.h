#pragma once

#include "platform/xlsx/DocumentOpener.h"

// Opens documents through the desktop services; installs itself for its lifetime.
class QtDocumentOpener : public DocumentOpener {
public:
    QtDocumentOpener() { SetDocumentOpener(this); }
    ~QtDocumentOpener() override { SetDocumentOpener(nullptr); }

    bool OpenDocument(const QString& path) override;
};
