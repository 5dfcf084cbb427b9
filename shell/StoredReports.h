#pragma once

#include "platform/database/Database.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The finished PDF reports and the instructional videos that the player database carries
// ("PdfFiles", "Videos" of the league database) as menu items, the writing of a stored report
// into the data folder and its opening.
namespace StoredReports {

// The first nine reports take 209 to 217, the first three videos 252 to 254; the rest take ids
// from ranges no other command uses, and work the same way.
constexpr int FirstReportId = 209;
constexpr int LastReportId = 217;
constexpr int FirstExtraReportId = 6000;
constexpr int FirstVideoId = 252;
constexpr int LastVideoId = 254;
constexpr int FirstExtraVideoId = 7000;

struct MenuItem {
    int id = 0;
    QString caption;
    QString parameter;  // the report's name; the video's id at the video host
};

// One per non-Null report name in query order: "<name> from mm/dd/yyyy". A date that is not a
// date gives the name alone (logged).
std::vector<MenuItem> ReportItems(const db::DatabaseRef& database);
// Empty when the highest video id is missing or not above 0 (no "&Videos" submenu); otherwise
// one per row with a video value, by id.
std::vector<MenuItem> VideoItems(const db::DatabaseRef& database);

// A long-binary field as read from a query.
struct BinaryField {
    QString name;
    bool longBinary = false;
    QByteArray data;
};

// Writes the field to the path in chunks of 32 KiB, through a temporary file beside it, so that a
// failure keeps the former file. Raises -2147221503 for a field that is not long binary and
// -2147221501 for an empty one ("Field '<name>' is not Long Binary"), and rt::Error for a file that
// cannot be written or replaced.
bool CreateFileFromField(const BinaryField& field, const QString& path);

// The file a report is written to: the base name of the stored client file name with ".pdf"
// forced, in the data folder.
QString ReportFilePath(const QString& clientFileName);

// Writes the named report into the data folder and opens it in the desktop's viewer. A name the
// table no longer has does nothing; a report that cannot be written shows "There is already a
// <name> PDF report open, please close it first".
void OpenPdfReport(const db::DatabaseRef& database, const QString& reportName);

// Plays a video: the title and the video's id at the host. The video window installs it; until
// then the video items show but have no action.
using VideoPlayer = std::function<void(const QString& title, const QString& video)>;
void SetVideoPlayer(VideoPlayer player);
const VideoPlayer& Player();

}  // namespace StoredReports
