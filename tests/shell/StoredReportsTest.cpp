/*
 * Checks how stored PDF reports and videos become menu items, and how a report's blob is written
 * to a file in the data area and opened. The cases begin on a started league with both catalogue
 * tables emptied, and insert by SQL the rows they need. Results are read from the item lists, the
 * written files, the recorded openings and the recorded message boxes. The start has to come
 * before the SQL, which runs on the league database.
 */
#include "StartupFixture.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "platform/runtime/Error.h"
#include "shell/StoredReports.h"
#include "support/XlsxParts.h"

#include <QDir>
#include <QFile>

namespace {

using StoredReports::MenuItem;

// A file that cannot be opened yields a marker text, so a comparison can tell a missing file from
// an empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The catalogues of the started demo league, rewritten by each case.
class StoredReportsTest : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        // A failed start ends the setup here, and the test framework then skips the test body.
        ASSERT_TRUE(start());
        sql("delete from PdfFiles");
        sql("delete from Videos");
        // Boxes shown during the start would otherwise count in the cases that expect an exact
        // number of messages.
        messages.shown.clear();
    }

    void sql(const QString& statement, const db::Params& params = {}) { GenericDb::ExecuteSql(gLeagueDb, statement, params); }
    void addReport(const QString& name, const QString& date, const QByteArray& pdf, const QString& file)
    {
        // The database layer binds no binary values: the blob goes in as a literal.
        sql(QStringLiteral("insert into PdfFiles (reportName, publishDate, pdffile, clientFileName) values (?, ?, X'%1', ?)")
                .arg(QString::fromLatin1(pdf.toHex())),
            {name, date, file});
    }
    // Joins id and caption, as in "210 Report 02", so one comparison covers both values and the
    // order.
    static QStringList captions(const std::vector<MenuItem>& items)
    {
        QStringList all;
        for (const MenuItem& item : items)
            all << QString::number(item.id) + u' ' + item.caption;
        return all;
    }
    QString alreadyOpen(const QString& name) const
    {
        return "There is already a " + name + " PDF report open, please close it first";
    }

    RecordingDocumentOpener documents;
};

TEST_F(StoredReportsTest, ReportItemsTakeTheirIdsAndDatedCaptionsPastNineFromAFreeRange)
{
    EXPECT_TRUE(StoredReports::ReportItems(gLeagueDb).empty());

    for (int i = 1; i <= 11; ++i)
        addReport(QStringLiteral("Report %1").arg(i, 2, 10, QChar(u'0')), "2016-08-15", "%PDF", "r.pdf");
    // A date that cannot be read leaves the caption as the bare name.
    sql("update PdfFiles set publishDate = 'soon' where reportName = 'Report 02'");
    const std::vector<MenuItem> items = StoredReports::ReportItems(gLeagueDb);
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(captions(items).mid(0, 2), QStringList({"209 Report 01 from 08/15/2016", "210 Report 02"}));
    // The first nine ids count up from 209, so index 8 has 209 + 8 = 217; the tenth item goes on
    // at 6000.
    EXPECT_EQ(items[8].id, 217);
    EXPECT_EQ(captions(items).mid(9), QStringList({"6000 Report 10 from 08/15/2016", "6001 Report 11 from 08/15/2016"}));
    EXPECT_EQ(items[3].parameter, "Report 04");
}

TEST_F(StoredReportsTest, VideoItemsByIdWithoutGapsOrEmptyVideosAndNoneWithoutAPositiveHighestId)
{
    EXPECT_TRUE(StoredReports::VideoItems(gLeagueDb).empty());
    sql("insert into Videos (id, video, title) values (0, 'v0', 'Zero')");
    EXPECT_TRUE(StoredReports::VideoItems(gLeagueDb).empty());

    // Row 1 gives 252 and row 2 gives 253, while row 4 gives 7004. Row 3 has no video and row 0 is
    // still in the table, yet neither appears.
    sql("insert into Videos (id, video, title) values (1, 'v1', 'One'), (2, 'v2', 'Two'), (3, NULL, 'Three'), "
        "(4, 'v4', 'Four')");
    const std::vector<MenuItem> items = StoredReports::VideoItems(gLeagueDb);
    EXPECT_EQ(captions(items), QStringList({"252 One", "253 Two", "7004 Four"}));
    EXPECT_EQ(items[2].parameter, "v4");
}

TEST_F(StoredReportsTest, AReportIsWrittenByteForByteUnderItsBaseNameAndOpened)
{
    // 7 and 256 share no factor, so each run of 256 bytes holds every byte value once, zero
    // included. A write that stopped at a zero byte or translated line ends would show.
    QByteArray pdf(100000, '\0');
    for (int i = 0; i < pdf.size(); ++i)
        pdf[i] = char(i * 7 % 256);
    // Only the base of the stored name counts: the folder part goes and .exe gives way to .pdf,
    // which makes x.pdf.
    addReport("Big", "2016-08-15", pdf, "../x.exe");
    StoredReports::OpenPdfReport(gLeagueDb, "Big");
    const QString target = dataFile("x.pdf");
    EXPECT_EQ(documents.opened, QStringList{target});
    EXPECT_EQ(readAll(target), pdf);
    EXPECT_EQ(StoredReports::ReportFilePath("C:\\reports\\Primer.PDF"), dataFile("Primer.pdf"));

    // A second opening rewrites the file.
    sql("update PdfFiles set pdffile = X'25504446' where reportName = 'Big'");
    StoredReports::OpenPdfReport(gLeagueDb, "Big");
    // Four bytes replace 100000, so equality also shows that no tail of the old content stays.
    EXPECT_EQ(readAll(target), "%PDF");
    ASSERT_EQ(messages.shown.size(), 2u) << "where the report is, at each opening";
    messages.shown.clear();

    // Without a program for PDF files the user learns where the report is.
    RecordingDocumentOpener none(false);
    StoredReports::OpenPdfReport(gLeagueDb, "Big");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.prompts()[0].startsWith("The Big report is in the file")) << messages.prompts()[0].toStdString();
    EXPECT_TRUE(messages.prompts()[0].contains(QDir::toNativeSeparators(target)));

    // A name that says "Report" itself gets no second one.
    messages.shown.clear();
    addReport("Closer Report", "2016-03-10", "%PDF", "CloserReport.pdf");
    StoredReports::OpenPdfReport(gLeagueDb, "Closer Report");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.prompts()[0].startsWith("The Closer Report is in the file")) << messages.prompts()[0].toStdString();
}

TEST_F(StoredReportsTest, AReportThatCannotBeWrittenKeepsTheOldFileAndSaysSo)
{
    writeDataFile("held.pdf", "old");
    addReport("Held", "2016-08-15", "%PDF", "held.pdf");
    sql("update PdfFiles set pdffile = NULL where reportName = 'Held'");
    StoredReports::OpenPdfReport(gLeagueDb, "Held");
    EXPECT_EQ(messages.prompts(), QStringList{alreadyOpen("Held")});
    EXPECT_EQ(readAll(dataFile("held.pdf")), "old");

    // A target that cannot be replaced (here a folder in its place).
    QDir().mkpath(dataFile("blocked.pdf"));
    addReport("Blocked", "2016-08-15", "%PDF", "blocked.pdf");
    StoredReports::OpenPdfReport(gLeagueDb, "Blocked");
    EXPECT_EQ(messages.prompts().last(), alreadyOpen("Blocked"));
    EXPECT_TRUE(documents.opened.isEmpty());

    // A name the table no longer has: nothing at all.
    StoredReports::OpenPdfReport(gLeagueDb, "Gone");
    // Still the two boxes of Held and Blocked.
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(StoredReportsTest, CreateFileFromFieldRaisesItsTwoErrors)
{
    // Turns the outcome into one text. Both errors have the same description, so only the number
    // tells them apart.
    const auto errorOf = [this](const StoredReports::BinaryField& field) {
        try {
            StoredReports::CreateFileFromField(field, dataFile("f.pdf"));
        } catch (const rt::Error& error) {
            return QString::number(error.number()) + u' ' + error.description();
        }
        return QString("none");
    };
    EXPECT_EQ(errorOf({"pdffile", false, "%PDF"}), "-2147221503 Field 'pdffile' is not Long Binary");
    EXPECT_EQ(errorOf({"pdffile", true, {}}), "-2147221501 Field 'pdffile' is not Long Binary");
    EXPECT_EQ(errorOf({"pdffile", true, "%PDF"}), "none");
}

}  // namespace
