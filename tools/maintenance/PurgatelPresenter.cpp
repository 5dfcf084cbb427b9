/*
 * Deletes the data folder on request, behind three gates in a fixed order: the user's
 * confirmation, the check that the folder is usable, and the check that the main program does not
 * hold its lock. If the deletion raises an error, the files still present are listed from the file
 * system's record and from a look into the folder. The result of the click decides whether the
 * window closes.
 */
#include "tools/maintenance/PurgatelPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/FileSystemWrapper.h"
#include "common/Shared.h"
#include "platform/runtime/Error.h"

#include <QDir>
#include <QFileInfo>

const QString PurgatelPresenter::Caption = QStringLiteral("Purgatel");

namespace {

void tell(const QString& text, int32_t icon)
{
    Shared::ShowMessage(text, 0, PurgatelPresenter::Caption, {}, 0, icon);
}

}  // namespace

PurgatelPresenter::PurgatelPresenter(QString documentsFolder) : documentsFolder_(std::move(documentsFolder))
{
}

QString PurgatelPresenter::FrameCaption() const
{
    return (Edition::IsBaseball() ? QStringLiteral("Baseball ") : QStringLiteral("Football ")) + Edition::SeasonText();
}

QString PurgatelPresenter::DataFolder() const
{
    return documentsFolder_ + QStringLiteral("/Quorvantel/") + Edition::DataFolderName();
}

// The folder must be the edition's own below a real documents folder, reached without a symbolic
// link, so that the deletion cannot land anywhere else.
bool PurgatelPresenter::folderUsable() const
{
    // The empty path is ruled out first because QDir takes it as the current directory.
    if (documentsFolder_.isEmpty() || QDir(documentsFolder_).isRoot() || !QFileInfo(documentsFolder_).isDir())
        return false;
    const QString product = documentsFolder_ + QStringLiteral("/Quorvantel");
    // Both levels below the documents folder are tested, since a link at either one would lead the
    // deletion elsewhere.
    if (QFileInfo(product).isSymLink() || QFileInfo(DataFolder()).isSymLink())
        return false;
    if (!QFileInfo::exists(DataFolder()))
        return true;  // nothing to delete; the removal reports the missing folder
    // Both paths are resolved, so a link above the documents folder does not cause a refusal.
    // canonicalFilePath gives an empty text for a path that does not exist.
    const QString documents = QFileInfo(documentsFolder_).canonicalFilePath();
    const QString data = QFileInfo(DataFolder()).canonicalFilePath();
    // The added slash keeps a sibling out: /home/Docs2/x starts with /home/Docs but not with
    // /home/Docs/.
    return !documents.isEmpty() && data.startsWith(documents + u'/');
}

// The recorded files that survived, then every other entry left in the folder.
QString PurgatelPresenter::remainingFiles(int& count) const
{
    int16_t recorded = 0;
    QStringList list;
    const QString survivors = gFileSystem.CheckDeletedFiles(recorded);
    // Splitting an empty text would give one empty entry, which would then be counted as a
    // surviving file.
    if (recorded > 0)
        list = survivors.split(QStringLiteral("\r\n"));
    const QDir folder(DataFolder());
    // Hidden and system entries are asked for explicitly, as they would otherwise be missing from
    // the list. Only the top level is read, so a surviving subfolder adds one entry, whatever it
    // holds.
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = folder.filePath(name);
        // Skips a path that the record already supplied, so that it is not counted twice.
        if (!list.contains(path))
            list << path;
    }
    count = int(list.size());
    return list.join(QStringLiteral("\r\n"));
}

bool PurgatelPresenter::cmdDelete_Click()
{
    if (Shared::ShowMessage(QStringLiteral("Are you sure?"), Shared::vbYesNo, Caption, {}, 0, Shared::vbQuestion) != Shared::vbYes)
        return false;
    const QString folder = DataFolder();
    if (!folderUsable()) {
        tell(QStringLiteral("The data folder ") + folder + QStringLiteral(" cannot be used; nothing was deleted."), Shared::vbExclamation);
        return true;
    }
    // Returns false to keep the window open, so the user can close the main program and click
    // again.
    if (AppDefaultsClass::InstanceLockHeld(folder)) {
        tell(QStringLiteral("Please be sure to exit the quorvantel software prior to deleting."), Shared::vbExclamation);
        return false;
    }
    try {
        // Must come before the deletion, because remainingFiles reads this record after a failure.
        gFileSystem.ResetDeletedFileCount();
        gFileSystem.DeleteQuorvanteFiles(folder, true);
    } catch (const rt::Error& error) {
        int count = 0;
        // With the folder gone there is nothing to list; the count stays 0 and the error's own
        // description is shown instead.
        const QString list = QFileInfo(folder).isDir() ? remainingFiles(count) : QString();
        if (count == 0) {
            tell(QStringLiteral("There was an error deleting you previous leagues: ") + error.description(), Shared::vbExclamation);
            return true;
        }
        tell(QString::number(count) +
                 QStringLiteral(" files were not deleted due to permissions, please try running this program again as administrator. \r\n"
                                "If that doesn't work then you can use explorer to manually delete them.  Here are the files:\r\n\r\n") +
                 list,
             Shared::vbQuestion);
        return true;
    }
    tell(QStringLiteral("All leagues were successfully deleted"), Shared::vbInformation);
    return true;
}
