#pragma once

#include <QString>

// Opens a document (a path, or an address with its scheme) with the desktop's program for its
// type. The application installs the Qt form; until then, and in tests, nothing opens.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;

    // Starts the opening and returns at once; false when nothing could be started to open it.
    virtual bool OpenDocument(const QString& path) = 0;
};

DocumentOpener& Documents();
// Installs an opener (not owned); nullptr restores the default.
void SetDocumentOpener(DocumentOpener* opener);
