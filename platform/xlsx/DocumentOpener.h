#pragma once

#include <QString>

#include <functional>

// Opens a document (a path, or an address with its scheme) with the desktop's program for its
// type. The application installs the Qt form; until then, and in tests, nothing opens.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;

    // False when no program took the document.
    virtual bool OpenDocument(const QString& path) = 0;
    // As OpenDocument; when the program that took the document says later that it opened nothing
    // (the desktop's opener finding no program for the type), notOpened runs then, from the event
    // loop.
    virtual bool OpenDocumentAndWatch(const QString& path, std::function<void()> notOpened)
    {
        static_cast<void>(notOpened);
        return OpenDocument(path);
    }
};

DocumentOpener& Documents();
// Installs an opener (not owned); nullptr restores the default.
void SetDocumentOpener(DocumentOpener* opener);
