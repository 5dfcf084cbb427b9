/*
 * Turns the rows of PdfFiles and Videos into menu items and opens a chosen report. ReportItems and
 * VideoItems give each row a command id and keep in parameter what the action needs later: for a
 * report its name, with which OpenPdfReport finds the row again. OpenPdfReport then copies the
 * stored bytes to a file in the data folder through CreateFileFromField and shows that file. The
 * video player is a single shared function that SetVideoPlayer replaces.
 */
#include "shell/StoredReports.h"

#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/ProgramGlobals.h"
#include "common/Shared.h"
#include "gridui/ShowDocument.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace StoredReports {

namespace {

constexpr int32_t notLongBinary = -2147221503;
constexpr int32_t emptyField = -2147221501;
constexpr qsizetype chunkSize = 32768;

// The index counts from 0 and runs on into the extra range without a gap: index 8 gives 217, index
// 9 gives plain 218 and so 6000 + (218 - 217 - 1) = 6000.
int reportId(int index)
{
    const int plain = FirstReportId + index;
    return plain <= LastReportId ? plain : FirstExtraReportId + (plain - LastReportId - 1);
}

// The number is the row's id, counted from 1, and the extra range adds it whole: 3 gives 254,
// while 4 gives plain 255 and so 7004.
int videoId(int number)
{
    const int plain = FirstVideoId - 1 + number;
    return plain <= LastVideoId ? plain : FirstExtraVideoId + number;
}

QString reportCaption(const db::DatabaseRef& database, const QString& name)
{
    const rt::Variant published =
        GenericDb::QueryValue(database, QStringLiteral("select publishDate from PdfFiles where reportName = ?"), {name});
    if (!rt::IsDate(published)) {
        Calculations::WriteErrorLog(QStringLiteral("Stored report '") + name + QStringLiteral("' has no publish date: ") +
                                    published.debugText());
        return name;
    }
    return name + QStringLiteral(" from ") + rt::Format(rt::Variant(rt::CDate(published)), u"mm/dd/yyyy");
}

VideoPlayer& installedPlayer()
{
    // A local static is built on first use, so the player can be set or read whatever the order in
    // which other globals are initialised.
    static VideoPlayer player;
    return player;
}

}  // namespace

std::vector<MenuItem> ReportItems(const db::DatabaseRef& database)
{
    std::vector<MenuItem> items;
    const rt::Collection names = GenericDb::QueryCollection(database, QStringLiteral("select reportName from PdfFiles"));
    // The collection is indexed from 1 to Count, while the ids made from items.size() start at
    // index 0.
    for (int32_t i = 1; i <= names.Count(); ++i) {
        const QString name = rt::CStr(names.Item(i));
        items.push_back({reportId(int(items.size())), reportCaption(database, name), name});
    }
    return items;
}

std::vector<MenuItem> VideoItems(const db::DatabaseRef& database)
{
    std::vector<MenuItem> items;
    const rt::Variant highest = GenericDb::QueryValueOrEmpty(database, QStringLiteral("select max(id) from Videos"));
    if (!rt::IsNumeric(highest) || rt::CStr(highest).isEmpty() || rt::CDbl(highest) <= 0)
        return items;
    db::Recordset rows =
        GenericDb::Opened(database).OpenRecordset(QStringLiteral("select id, video, title from Videos order by id"));
    for (; !rows.Eof(); rows.MoveNext()) {
        const rt::Variant video = rows[QStringLiteral("video")];
        // An id of 0 would become command 251, just below the video range, so ids under 1 are left
        // out along with rows that have no video.
        if (video.isNull() || rt::CStr(video).isEmpty() || rt::CDbl(rows[QStringLiteral("id")]) < 1)
            continue;
        // The command id follows the row's id, not its position, so a skipped row does not shift
        // the ids of later videos.
        items.push_back({videoId(rt::CLng(rows[QStringLiteral("id")])), rt::CStr(rows[QStringLiteral("title")]),
                         rt::CStr(video)});
    }
    return items;
}

bool CreateFileFromField(const BinaryField& field, const QString& path)
{
    // Both checks below raise this same text; only the error number tells them apart.
    const QString notBinary = QStringLiteral("Field '") + field.name + QStringLiteral("' is not Long Binary");
    if (!field.longBinary)
        rt::Raise(notLongBinary, notBinary);
    if (field.data.isEmpty())
        rt::Raise(emptyField, notBinary);
    // The former file stays until the whole new one is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        rt::Raise(75, QStringLiteral("Path/File access error: ") + path + QStringLiteral(": ") + file.errorString());
    for (qsizetype offset = 0; offset < field.data.size(); offset += chunkSize) {
        // mid() returns what is left when less than a chunk remains: 70000 bytes go out as 32768,
        // 32768 and 4464.
        const QByteArray chunk = field.data.mid(offset, chunkSize);
        if (file.write(chunk) != chunk.size())
            rt::Raise(75, QStringLiteral("Path/File access error: ") + path + QStringLiteral(": ") + file.errorString());
    }
    // Only commit puts the new file in place. An error raised earlier destroys the QSaveFile
    // uncommitted, which discards the temporary file.
    if (!file.commit())
        rt::Raise(75, QStringLiteral("Path/File access error: ") + path + QStringLiteral(": ") + file.errorString());
    return true;
}

// Backslashes become slashes first, so a Windows path is split on every platform:
// C:\out\Closer.v2.doc gives Closer.v2.pdf.
QString ReportFilePath(const QString& clientFileName)
{
    // The stored name is the database's: only its base name, and always a PDF.
    QString base = QFileInfo(QString(clientFileName).replace(u'\\', u'/')).completeBaseName();
    // A name that is empty, ends in a slash or is only an extension, such as .pdf, leaves no base
    // name.
    if (base.isEmpty())
        base = QStringLiteral("report");
    return gDataFolder + u'/' + base + QStringLiteral(".pdf");
}

void OpenPdfReport(const db::DatabaseRef& database, const QString& reportName)
{
    db::Recordset row = GenericDb::Opened(database).OpenRecordset(
        QStringLiteral("select typeof(pdffile) as kind, pdffile, clientFileName from PdfFiles where reportName = ?"),
        {reportName});
    if (row.Eof())
        return;
    BinaryField field;
    field.name = QStringLiteral("pdffile");
    // typeof gives the storage class of this row's value, so a null or text value leaves the flag
    // false and CreateFileFromField raises before it opens the file.
    field.longBinary = rt::CStr(row[QStringLiteral("kind")]) == QLatin1String("blob");
    if (field.longBinary)
        field.data = rt::CStr(row[QStringLiteral("pdffile")]).toLatin1();
    const QString target = ReportFilePath(rt::CStr(row[QStringLiteral("clientFileName")]));
    // Closed here so that the query is not held open while the file is written and a message or
    // the viewer appears.
    row.Close();
    try {
        CreateFileFromField(field, target);
    } catch (const rt::Error& error) {
        // The user sees one message for every rt::Error; the log keeps the actual error.
        Calculations::WriteErrorLog(QStringLiteral("OpenPdfReport ") + target, error);
        Shared::ShowMessage(QStringLiteral("There is already a ") + reportName +
                            QStringLiteral(" PDF report open, please close it first"));
        return;
    }
    // "Closer Report" names itself a report already.
    const bool namedReport = reportName.endsWith(QLatin1String(" report"), Qt::CaseInsensitive);
    GuiUtility::ShowDocument(target, QStringLiteral("The ") + reportName + (namedReport ? QString() : QStringLiteral(" report")));
}

void SetVideoPlayer(VideoPlayer player)
{
    installedPlayer() = std::move(player);
}

const VideoPlayer& Player()
{
    return installedPlayer();
}

}  // namespace StoredReports
