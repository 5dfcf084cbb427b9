/*
 * Routes callers to the installed opener, or to a default that opens nothing, so Documents()
 * always has an object to return.
 */
#include "platform/xlsx/DocumentOpener.h"

namespace {

struct NoOpener : DocumentOpener {
    bool OpenDocument(const QString&) override { return false; }
};

NoOpener noOpener;
DocumentOpener* installed = &noOpener;

}  // namespace

DocumentOpener& Documents()
{
    return *installed;
}

void SetDocumentOpener(DocumentOpener* opener)
{
    installed = opener ? opener : &noOpener;
}
