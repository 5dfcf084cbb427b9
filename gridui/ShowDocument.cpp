#include "gridui/ShowDocument.h"

#include "common/Shared.h"
#include "platform/xlsx/DocumentOpener.h"

#include <QDir>
#include <QUrl>

namespace GuiUtility {

namespace {

QString notOpenedText(const QString& pathOrAddress, const QString& what)
{
    const bool address = pathOrAddress.contains(QLatin1String("://"));
    const QUrl url(pathOrAddress);
    if (address && !url.isLocalFile())
        return QStringLiteral("No web browser on this computer opened ") + what.toLower() +
               QStringLiteral(". Its address is\n\n") + pathOrAddress;
    return what + QStringLiteral(" is in the file\n\n") +
           QDir::toNativeSeparators(address ? url.toLocalFile() : pathOrAddress) +
           QStringLiteral("\n\nNo program on this computer opened it; open it from there with a program of your choice.");
}

void tell(const QString& text)
{
    Shared::ShowMessage(text, 0, Shared::ProgramTitle, {}, 0, Shared::vbInformation);
}

}  // namespace

bool ShowDocument(const QString& pathOrAddress, const QString& what)
{
    const QString text = notOpenedText(pathOrAddress, what);
    // The desktop's opener may find no program only after it started: the user learns it then.
    if (Documents().OpenDocumentAndWatch(pathOrAddress, [text] { tell(text); }))
        return true;
    tell(text);
    return false;
}

}  // namespace GuiUtility
