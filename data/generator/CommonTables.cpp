/*
 * Fills the tables whose layout is the same whatever the sport, with rows that are fixed or
 * computed and not drawn by chance, so equal arguments give equal rows. The sport string does
 * three jobs: it prefixes a table name, fills a column and chooses the list of stored reports.
 * Rows go through DemoWriter::Table, except for the PDF reports, which need an SQL text of their
 * own. Nothing here commits; that stays with the owner of the writer.
 */
#include "data/generator/CommonTables.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace CommonTables {

namespace {

constexpr const char* kDataDate = "2016-08-15";

// A one-page PDF that any reader opens: the stored-report menu needs something real to show.
QByteArray demoPdf(const QString& title)
{
    // The title lands unescaped between the parentheses of a PDF string, so it must hold no
    // backslash or unpaired parenthesis, and no character outside Latin-1.
    const QByteArray text = "BT /F1 24 Tf 72 720 Td (" + title.toLatin1() + ") Tj ET";
    // Position in this list is the object's number: entry 0 becomes "1 0 obj". The references such
    // as "2 0 R" and the trailer's "/Root 1 0 R" rely on that, so an entry put in the middle means
    // renumbering them.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is the byte position where "n 0 obj" begins.
        // The first one is 9, the length of the header line.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table counts one entry more than there are objects, because entry 0 is the head of the
    // free list: five objects give "0 6". Every entry must be exactly 20 bytes long, hence the
    // zero padding to ten digits and the space before the line feed.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

void writePdfFiles(DemoWriter& writer, const QString& sport)
{
    struct Report {
        const char* name;
        const char* date;
        const char* file;
    };
    const Report football[] = {
        {"Draft Day Primer", "2016-08-01", "DraftDayPrimer.pdf"},
        {"Sleepers and Busts", "2016-08-10", "SleepersAndBusts.pdf"},
    };
    const Report baseball[] = {
        {"Draft Day Primer", "2016-03-01", "DraftDayPrimer.pdf"},
        {"Closer Report", "2016-03-10", "CloserReport.pdf"},
    };
    // Only "BB" selects the baseball list; any other sport string gets the football one.
    for (const Report& report : sport == QLatin1String("BB") ? baseball : football) {
        // The blob goes in as a hex literal: the database layer binds no binary values.
        writer.database().Execute(
            QStringLiteral("INSERT INTO PdfFiles (reportName, publishDate, pdffile, clientFileName) "
                           "VALUES (?, ?, X'%1', ?)")
                .arg(QString::fromLatin1(demoPdf(QString::fromUtf8(report.name)).toHex())),
            {report.name, report.date, report.file});
    }
}

void writeEavMultipliers(DemoWriter& writer)
{
    // Stars go above their dollar value, fringe players below it; one range per percent.
    DemoWriter::Table rows =
        writer.Into(QStringLiteral("EAVMultiplier"), {"fromValue", "toValue", "aggressive", "typical", "conservative"});
    // Makes 101 rows. At 0 percent typical is 0.55, at 50 percent about 0.80 and at 100 percent
    // 1.30; it passes 1 between 72 and 73 percent. The last row would reach to 1.01, so its upper
    // end is cut to 1.0 and it covers the single value 1.0.
    for (int percent = 0; percent <= 100; ++percent) {
        const double from = percent / 100.0;
        const double typical = 0.55 + 0.75 * std::pow(from, 1.6);
        rows.Row({from, std::min(1.0, from + 0.01), typical * 1.1, typical, typical * 0.9});
    }
}

}  // namespace

void WriteDelivered(DemoWriter& writer, const QString& sport)
{
    writer.Into(QStringLiteral("DatabaseVersion"), {"asOfDate"}).Row({kDataDate});
    writer.Into(QStringLiteral("InSeason"), {"dayNo"}).Row({int32_t(0)});

    DemoWriter::Table titles = writer.Into(QStringLiteral("HistoricalRowTitles"), {"rowTitle", "sport", "sortOrder"});
    const char* rowTitles[] = {"2016 P", "2015", "2014", "2013", "2012"};
    for (int i = 0; i < 5; ++i)
        titles.Row({rowTitles[i], sport, double(i + 1)});

    writePdfFiles(writer, sport);

    DemoWriter::Table videos = writer.Into(QStringLiteral("Videos"), {"id", "video", "title"});
    videos.Row({int32_t(1), "qv-getting-started", "Getting started with your draft"});
    videos.Row({int32_t(2), "qv-league-setup", "Setting up your league"});
    videos.Row({int32_t(3), "qv-live-draft", "Running a live draft"});

    writeEavMultipliers(writer);
}

// The sport and "Weightings" together form the table name, which the schema must contain. Each
// player type gets 96 rows: two systems, 24 pool sizes and two anchors.
void WriteWeightings(DemoWriter& writer, const QString& sport, int playerTypes)
{
    // The low anchor sits just past the league's starters, the high anchor at the best player.
    const int pools[] = {0, 1, 2, 4, 6, 8, 10, 12, 14, 16, 20, 24, 30, 36, 48, 60, 72, 84, 96, 120, 144, 180, 240, 300};
    DemoWriter::Table rows = writer.Into(sport + QStringLiteral("Weightings"),
                                         {"system", "valueType", "positionCategoryId", "N", "sampleSize", "sampleStart"});
    for (const char* system : {"fantasy", "roto"}) {
        for (int type = 0; type < playerTypes; ++type) {
            for (int n : pools) {
                // Integer division makes the low sample a sixth larger than the pool once the pool
                // reaches 6: 12 gives 14, while 4 stays 4. The lower limit of 1 keeps the sample
                // of pool 0 from being empty.
                rows.Row({system, "min", int32_t(type), int32_t(n), int32_t(std::max(1, n + n / 6)), int32_t(0)});
                // The high sample is the best quarter of the pool: 12 gives 3, and pools below 8
                // give 1.
                rows.Row({system, "max", int32_t(type), int32_t(n), int32_t(std::max(1, n / 4)), int32_t(0)});
            }
        }
    }
}

void WriteLeague(DemoWriter& writer, const LeagueShape& shape)
{
    // Periods older than the data update: the first start recalculates every value.
    DemoWriter::Table status = writer.Into(QStringLiteral("UpdateStatus"), {"action", "lastProcessedTime"});
    status.Row({"dbupdate", kDataDate});
    for (const char* period : {"Preseason", "7 Day", "30 Day", "YTD"})
        status.Row({period, "1990-01-01"});

    writer.Into(QStringLiteral("LastAccessed"), {"lastAccessed"}).Row({"Preseason"});

    DemoWriter::Table formats = writer.Into(QStringLiteral("Formatting"), {"fieldName", "formatDigits"});
    formats.Row({"cheatsheetDollarPlaces", int32_t(0)});
    formats.Row({"projectionsDollarPlaces", int32_t(1)});
    formats.Row({"reportsDollarPlaces", int32_t(0)});

    writer.Into(QStringLiteral("Inflation"), {"overall", "hitting", "pitching"}).Row({0.0, 0.0, 0.0});

    writer
        .Into(QStringLiteral("VendorConfig"),
              {"leagueId", "leagueName", "commLeagueSeq", "commTeamsSeq", "commDraftResultsSeq", "commLinked"})
        .Row({"", "", kDataDate, kDataDate, kDataDate, int32_t(0)});

    DemoWriter::Table teams = writer.Into(QStringLiteral("Teams"), {"teamId", "teamNumber", "name", "myTeam", "budget"});
    // Ids equal team numbers, which lets the draft order below use a computed number as
    // fantasyTeamId. Team 1 is the one row flagged as the user's own.
    for (int team = 1; team <= shape.teams; ++team) {
        const QString name = team == 1 ? QStringLiteral("My Team") : QStringLiteral("Team %1").arg(team);
        teams.Row({int32_t(team), int32_t(team), name, team == 1, shape.budget});
    }

    DemoWriter::Table order = writer.Into(
        QStringLiteral("DraftOrder"),
        {"draftOrder", "roundNumber", "pickNumber", "fantasyTeamId", "keeperId", "keeperCost"});
    for (int round = 1; round <= shape.rounds; ++round) {
        for (int pick = 1; pick <= shape.teams; ++pick) {
            // Even rounds run backwards. With 12 teams, pick 12 of round 1 and pick 1 of round 2
            // (overall 12 and 13) both go to team 12; team 1 then has overall picks 24 and 25.
            const int team = round % 2 == 1 ? pick : shape.teams + 1 - pick;
            order.Row({int32_t((round - 1) * shape.teams + pick), int32_t(round), int32_t(pick), int32_t(team),
                       int32_t(0), 0.0});
        }
    }
}

}  // namespace CommonTables
