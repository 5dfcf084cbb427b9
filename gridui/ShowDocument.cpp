/*
 * Starts the desktop's opener for a document or address, then tells the user where to find it, in
 * words that depend on whether the opener started.
 */
#include "gridui/ShowDocument.h"

#include "common/Shared.h"
#include "platform/xlsx/DocumentOpener.h"

#include <QDir>
#include <QUrl>

namespace GuiUtility {

namespace {

// Where the document is, and whether the opener could be started to open it.
QString placeText(const QString& pathOrAddress, const QString& what, bool started)
{
    const QUrl url(pathOrAddress);
    if (pathOrAddress.contains(QLatin1String("://")) && !url.isLocalFile()) {
        if (started)
            return what + QStringLiteral(" is being opened in the web browser. If none opens it, its address is\n\n") +
                   pathOrAddress;
        // Here the name stands in mid-sentence, so "The workbook" becomes "the workbook".
        return QStringLiteral("No web browser on this computer opened ") + what.toLower() +
               QStringLiteral(". Its address is\n\n") + pathOrAddress;
    }
    const QString file = QDir::toNativeSeparators(url.isLocalFile() ? url.toLocalFile() : pathOrAddress);
    return what + QStringLiteral(" is in the file\n\n") + file +
           (started ? QStringLiteral("\n\nIt is being opened with this computer's program for it.\nIf none opens it, open it "
                                     "from there with a program of your choice.")
                    : QStringLiteral("\n\nNo program on this computer opened it; open it from there with a program "
                                     "of your choice."));
}

}  // namespace

bool ShowDocument(const QString& pathOrAddress, const QString& what)
{
    const bool started = Documents().OpenDocument(pathOrAddress);
    Shared::ShowMessage(placeText(pathOrAddress, what, started), 0, Shared::ProgramTitle, {}, 0, Shared::vbInformation);
    return started;
}

}  // namespace GuiUtility
