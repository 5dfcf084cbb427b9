#include "gridui/ShowDocument.h"

#include "common/Shared.h"
#include "platform/xlsx/DocumentOpener.h"

#include <QDir>
#include <QUrl>

namespace GuiUtility {

bool ShowDocument(const QString& pathOrAddress, const QString& what)
{
    if (Documents().OpenDocument(pathOrAddress))
        return true;
    const bool address = pathOrAddress.contains(QLatin1String("://"));
    const QUrl url(pathOrAddress);
    QString text;
    if (address && !url.isLocalFile())
        text = QStringLiteral("No web browser on this computer opened ") + what.toLower() +
               QStringLiteral(". Its address is\n\n") + pathOrAddress;
    else
        text = what + QStringLiteral(" is in the file\n\n") +
               QDir::toNativeSeparators(address ? url.toLocalFile() : pathOrAddress) +
               QStringLiteral("\n\nNo program on this computer opened it; open it from there with a program of your choice.");
    Shared::ShowMessage(text, 0, Shared::ProgramTitle, {}, 0, Shared::vbInformation);
    return false;
}

}  // namespace GuiUtility
