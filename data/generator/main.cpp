// Writes the shipped databases, saved grids and version files of both editions:
//   demodata <schema folder> <output folder> <program version>
#include "data/generator/BaseballDemo.h"
#include "data/generator/BaseballLeague.h"
#include "data/generator/CommonTables.h"
#include "data/generator/DemoWriter.h"
#include "data/generator/FootballDemo.h"
#include "data/generator/FootballLeague.h"
#include "data/generator/GridColumns.h"

#include "platform/runtime/Error.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Every build ships the same data.
constexpr uint32_t kFootballSeed = 2016;
// Each edition has its own seed and generator, so a change in the football draws leaves the
// baseball data as it was.
constexpr uint32_t kBaseballSeed = 2017;
// The versions of the delivered tables; a web update raises them to copy the tables into leagues.
constexpr int kTableVersion = 1;
// Goes into dbversion.txt; the program version in swver.txt comes from the command line instead.
constexpr const char* kDataVersion = "20160815";

// schemaFile adds the .sql extension itself, while outFile expects the complete file name.
struct Paths {
    QDir schema;
    QDir out;
    QString schemaFile(const char* name) const { return schema.filePath(QString::fromUtf8(name) + ".sql"); }
    QString outFile(const char* name) const { return out.filePath(QString::fromUtf8(name)); }
};

// Writes the base database first and then the league database, which starts as a copy of the base
// tables and gets the default league's own tables on top.
void writeFootball(const Paths& paths)
{
    // One generator feeds one FootballDemo object, and both the player map and the base tables are
    // written from that object.
    DemoRandom random(kFootballSeed);
    const FootballDemo football(random);
    football.WriteRtsPlayerMap(paths.outFile("rtsplayermap.txt"));
    {
        // The block ends the base writer's life after its commit, before the league writer below
        // copies from the same file.
        DemoWriter base(paths.outFile("fdb.mdb"), paths.schemaFile("fdb"));
        CommonTables::WriteDelivered(base, QStringLiteral("FB"));
        football.WriteBase(base);
        FootballLeague::WriteReference(base);
        // The 7 equals the number of player types, 0 to 6, that GridColumns::WriteFootball writes;
        // baseball passes 2 for its two types.
        CommonTables::WriteWeightings(base, QStringLiteral("FB"), 7);
        GridColumns::WriteFootball(base);
        base.ListUpgradeTables(kTableVersion);
        base.Commit();
    }
    DemoWriter league(paths.outFile("customfdb.mdb"), paths.schemaFile("customfdb"));
    league.CopyTablesFrom(paths.outFile("fdb.mdb"));
    CommonTables::WriteLeague(league, FootballLeague::Shape());
    FootballLeague::WriteLeague(league);
    league.Commit();
    FootballLeague::WriteTemplateGrids(paths.out.path());
}

// Follows the same order as writeFootball, including the closed base file before the copy, but
// writes no player map and ends with the roto grids.
void writeBaseball(const Paths& paths)
{
    DemoRandom random(kBaseballSeed);
    const BaseballDemo baseball(random);
    {
        DemoWriter base(paths.outFile("bdb.mdb"), paths.schemaFile("bdb"));
        CommonTables::WriteDelivered(base, QStringLiteral("BB"));
        baseball.WriteBase(base);
        BaseballLeague::WriteReference(base);
        CommonTables::WriteWeightings(base, QStringLiteral("BB"), 2);
        GridColumns::WriteBaseball(base);
        base.ListUpgradeTables(kTableVersion);
        base.Commit();
    }
    DemoWriter league(paths.outFile("custombdb.mdb"), paths.schemaFile("custombdb"));
    league.CopyTablesFrom(paths.outFile("bdb.mdb"));
    CommonTables::WriteLeague(league, BaseballLeague::Shape());
    BaseballLeague::WriteLeague(league);
    league.Commit();
    BaseballLeague::WriteRotoGrids(paths.out.path());
}

void writeSharedAndComm(const Paths& paths)
{
    // Nothing is added to this database here; it is committed with just what its schema file
    // creates.
    DemoWriter shared(paths.outFile("shareddb.mdb"), paths.schemaFile("shareddb"));
    shared.Commit();
    // Each name stands for both the schema file and the database: commfdb.sql produces
    // commfdb.mdb.
    for (const char* name : {"commfdb", "commbdb"}) {
        DemoWriter comm(paths.outFile((QByteArray(name) + ".mdb").constData()), paths.schemaFile(name));
        // The program resets the league row with an update, so the row must exist.
        comm.Into(QStringLiteral("CommLeague"), {"leagueId", "name", "teamCount", "isAuction", "draftStart", "draftStatus"})
            .Row({"", "", int32_t(0), int32_t(0), "", ""});
        comm.Into(QStringLiteral("Version"), {"version"}).Row({"1"});
        comm.Commit();
    }
}

// One quoted value and CR LF, the form the program reads back.
void writeVersionFile(const QString& path, const QString& version)
{
    // Opened without the Text flag, so that the CR LF below is written unchanged on Windows too
    // and does not become CR CR LF.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        rt::Raise(rt::errFileNotFound, QStringLiteral("Cannot write ") + path, QStringLiteral("demodata"));
    file.write("\"" + version.toUtf8() + "\"\r\n");
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 when a step raises rt::Error and 0 on success.
// After an error the remaining steps are skipped, but files finished before it stay in the output
// folder.
int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: demodata <schema folder> <output folder> <program version>\n");
        return 2;
    }
    try {
        const Paths paths{QDir(QString::fromLocal8Bit(argv[1])), QDir(QString::fromLocal8Bit(argv[2]))};
        // Comes before the writers, which create their files in this folder.
        paths.out.mkpath(QStringLiteral("."));
        writeFootball(paths);
        writeBaseball(paths);
        writeSharedAndComm(paths);
        writeVersionFile(paths.outFile("dbversion.txt"), QString::fromUtf8(kDataVersion));
        writeVersionFile(paths.outFile("swver.txt"), QString::fromLocal8Bit(argv[3]));
    } catch (const rt::Error& error) {
        std::fprintf(stderr, "demodata: %s (%d) in %s\n", qPrintable(error.description()), int(error.number()),
                     qPrintable(error.source()));
        return 1;
    }
    return 0;
}
