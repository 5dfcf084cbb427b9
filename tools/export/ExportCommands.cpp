/*
 * Turns each export command into a run of pieces written to a ScriptFile. Most commands go table
 * by table through ExportTable, which reads the columns once and uses the same list for the
 * definition and for the INSERT statements. The roto grids take their own path and become rows of
 * one lookup table. Nothing here commits the file: the caller does that after a command returns,
 * so an error raised halfway leaves the script uncommitted.
 */
#include "tools/export/ExportCommands.h"

#include "tools/export/RowScript.h"
#include "tools/export/SchemaScript.h"
#include "tools/export/ScriptFile.h"

#include "platform/grid/GridModel.h"
#include "platform/runtime/Error.h"

#include <QRegularExpression>

namespace ExportCommands {

namespace {

constexpr int32_t errTableNotFound = 3078;
constexpr int32_t errNotANumber = 13;

// The projection tables in the order the other edition reads them; "*" stands for the sport code.
const QStringList kProjectionTables{
    QStringLiteral("InSeasonCalcs"),    QStringLiteral("*Teams"),     QStringLiteral("*Players"),
    QStringLiteral("*Projections"),     QStringLiteral("DatabaseVersion"), QStringLiteral("Inflation"),
    QStringLiteral("HistoricalRowTitles"), QStringLiteral("*VamGroup"), QStringLiteral("Teams"),
    QStringLiteral("*Positions"),       QStringLiteral("VendorConfig"),
};
// No entry here holds an asterisk, so withSport leaves them as they stand.
const QStringList kFootballTail{
    QStringLiteral("QBPerfHist"),     QStringLiteral("RBPerfHist"),      QStringLiteral("WRTEPerfHist"),
    QStringLiteral("KPerfHist"),      QStringLiteral("DTeamPerfHist"),   QStringLiteral("DPlayerPerfHist"),
    QStringLiteral("FBAdvScoringWeights"), QStringLiteral("FootballMatchups"),
};
const QStringList kBaseballTail{
    QStringLiteral("BatterPerformanceHistory"),
    QStringLiteral("PitcherPerformanceHistory"),
    QStringLiteral("*ExtraLeagueParameters"),
};
const QStringList kCommTables{
    QStringLiteral("CommDraftResults"), QStringLiteral("CommLeague"), QStringLiteral("CommPlayerMap"),
    QStringLiteral("CommPositions"),    QStringLiteral("CommTeams"),  QStringLiteral("Version"),
};

// Takes the table by value because replace changes the string in place. With sport code "BB",
// "*Teams" becomes "BBTeams", while "Teams" stays as it is, so the list can hold both tables.
QString withSport(QString table, const QString& sportCode)
{
    return table.replace(u'*', sportCode);
}

// A points or value cell as an SQL number: the text as the grid shows it, when it is one. Any other
// text would go into the statement as SQL, so it is refused, naming where it stands.
QString lookupNumber(const LookupGrid& lookup, int row, int col)
{
    // Accepts "12", "12.", ".5", "-3.25" and "1e-3"; refuses an empty cell, "1,200" and "12%".
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString text = lookup.grid.TextMatrix(row, col);
    // Blanks around a number are dropped from the statement, but the error quotes the cell
    // untrimmed.
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        rt::Raise(errNotANumber,
                  QStringLiteral("Error, the cell at row %1, column %2 of %3 is not a number: \"%4\"")
                      .arg(row)
                      .arg(col)
                      .arg(lookup.path, text),
                  QStringLiteral("ConvertFgFiles"));
    return trimmed;
}

// Goes column by column from row 1 and column 1, since row 0 and column 0 hold the headings. A
// grid of 3 rows and 4 columns gives 2 x 3 = 6 statements; one with a single row or column gives
// none.
void writeRotoLookup(const LookupGrid& lookup, int playerType, ScriptFile& file)
{
    const grid::GridModel& cells = lookup.grid;
    for (int c = 1; c < cells.Cols(); ++c) {
        QString category = cells.TextMatrix(0, c);
        // Doubles each quote so that the name stays inside its SQL literal: K's is written as
        // 'K''s'.
        category.replace(u'\'', QStringLiteral("''"));
        for (int r = 1; r < cells.Rows(); ++r)
            file.Write(QStringLiteral("insert into RotoPointLookup (playerType, category, points, value) values (")
                       + QString::number(playerType) + u',' + u'\'' + category + QStringLiteral("',")
                       + lookupNumber(lookup, r, 0) + u',' + lookupNumber(lookup, r, c) + QStringLiteral(");"));
    }
}

}  // namespace

void ExportTable(db::Database& database, const QString& table, ScriptFile& file)
{
    // An empty answer from TableName is taken to mean that the table is missing.
    if (database.TableName(table).isEmpty())
        rt::Raise(errTableNotFound,
                  QStringLiteral("Error, Table %1 does not exist in the database %2").arg(table, database.Name()),
                  QStringLiteral("ExportTable"));
    const std::vector<ExportColumn> columns = ExportColumns(database, table);
    file.Write(SchemaScript::CreateTable(table, columns));
    RowScript::CreateInserts(database, table, columns, file);
}

QStringList ProjectionTables(const QString& sportCode, bool baseball)
{
    QStringList tables;
    // The shared list has 11 entries, so baseball gives 11 + 3 = 14 tables and football 11 + 8 =
    // 19.
    for (const QString& entry : kProjectionTables + (baseball ? kBaseballTail : kFootballTail))
        tables << withSport(entry, sportCode);
    return tables;
}

void ExportProjectionsForMac(db::Database& database, const QString& sportCode, bool baseball, ScriptFile& file)
{
    const QString players = sportCode + QStringLiteral("Players");
    for (const QString& table : ProjectionTables(sportCode, baseball)) {
        ExportTable(database, table, file);
        // Placed after the players' INSERT statements because the UPDATE changes only rows already
        // there. The sport code decides here; the baseball flag has only chosen the tail of the
        // list.
        if (table == players && sportCode == u"BB")
            file.Write(QStringLiteral("UPDATE ") + players + QStringLiteral(" set teamName = UPPER(teamName);"));
    }
    file.Write(SchemaScript::CreateIndexes(database));
}

void ExportComm(db::Database& database, ScriptFile& file)
{
    for (const QString& table : kCommTables)
        ExportTable(database, table, file);
    // Written even when the database has no indexes; the piece is then a bare CR LF.
    file.Write(SchemaScript::CreateIndexes(database));
}

void ExportGridColumns(db::Database& database, ScriptFile& file)
{
    ExportTable(database, QStringLiteral("BBGridColumns"), file);
}

void ConvertFgFiles(const LookupGrid& fgBatters, const LookupGrid& fgPitchers, ScriptFile& file)
{
    // Written once, before both grids, because they share the table and differ only in playerType;
    // a second DELETE would remove the batters.
    file.Write(QStringLiteral("DELETE from RotoPointLookup;"));
    writeRotoLookup(fgBatters, 0, file);
    writeRotoLookup(fgPitchers, 1, file);
}

void ConvertDatabase(db::Database& database, ScriptFile& file)
{
    // Definitions must precede the rows that fill them. The indexes come before the rows too, so a
    // unique index is already in force while the rows are inserted.
    SchemaScript::ReadTables(database, file);
    RowScript::ReadData(database, file);
}

void ExportPlayers(db::Database& database, ScriptFile& file)
{
    if (database.TableName(QStringLiteral("BBPlayers")).isEmpty())
        rt::Raise(errTableNotFound,
                  QStringLiteral("Error, Table BBPlayers does not exist in the database %1").arg(database.Name()),
                  QStringLiteral("ExportPlayers"));
    // Only rows are written, so the target database must already have the table, and rows it holds
    // are not deleted.
    RowScript::CreateInserts(database, QStringLiteral("BBPlayers"), file);
}

}  // namespace ExportCommands
