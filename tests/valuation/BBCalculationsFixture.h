/*
 * Prepares what the baseball valuation code reads, much of it through globals: the league
 * database, the scoring list, the column indexes and a grid with one player. makeRow has to come
 * before set, setText, num and text, because these find their cell by column key. useSystem has to
 * come before weigh, because a weight is stored under the current system. Changes to the league
 * and the scoring list are global and are not undone here after a test.
 */
#pragma once

#include "collections/DicComponent.h"
#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GridLookupTable.h"
#include "common/ProgramGlobals.h"
#include "platform/database/Database.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/ScoringParamterList.h"
#include "players/ScoringParamterModule.h"
#include "support/ScriptedMessageService.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// One baseball player row in a grid of the given column keys, the column-index cache set from it
// as in preseason, and the league's scoring system, weights and roto lookup tables set per test.
class BBCalculationsFixture : public ::testing::Test {
protected:
    // The demo baseball league, loaded once: its parameters and scoring categories.
    static void SetUpTestSuite()
    {
        kv::DicComponent::SetFolder(QStringLiteral(TOLVERN_BIN_DIR));
        Edition::Set(QStringLiteral("BB"), 2016);
        // Static, so that the folder outlives this function; a plain local would delete the
        // database file on return while gLeagueDb still has it open.
        static QTemporaryDir data;
        gDataFolder = data.path();
        const QString copy = data.filePath(QStringLiteral("custombdb.mdb"));
        // The tests work on a copy, which leaves the shipped database unchanged.
        QFile::copy(QStringLiteral(TOLVERN_BIN_DIR "/custombdb.mdb"), copy);
        gLeagueDb = db::Database::Open(copy);
        // The reloads come after gLeagueDb has been set, as the league's parameters and scoring
        // categories are stored in that database.
        League().reload();
        ScoringList().reload();
    }

    void makeRow(const QStringList& keys)
    {
        grid.SetCols(int(keys.size()));
        // Row 0 holds the headings and row 1 the player. Cells start as "0", so a column that a
        // test leaves alone reads as the number zero.
        grid.SetRows(2);
        for (int c = 0; c < keys.size(); ++c) {
            grid.SetColKey(c, keys[c]);
            grid.SetTextMatrix(0, c, keys[c]);
            grid.SetTextMatrix(1, c, QStringLiteral("0"));
        }
        // Goes through all known entries and writes each index via its member pointer, so no index
        // from an earlier row with other columns survives.
        for (const ColumnIndexes::Entry& e : ColumnIndexes::Entries())
            gColumnIndexes.*(e.index) = grid.ColIndex(QString::fromUtf8(e.name));
    }

    void set(const QString& key, double value) { grid.SetTextMatrix(1, grid.ColIndex(key), rt::NumberText(value)); }
    void setText(const QString& key, const QString& text) { grid.SetTextMatrix(1, grid.ColIndex(key), text); }
    double num(const QString& key) const { return rt::CDbl(rt::Variant(grid.TextMatrix(1, grid.ColIndex(key)))); }
    QString text(const QString& key) const { return grid.TextMatrix(1, grid.ColIndex(key)); }

    static void useSystem(const QString& system, int32_t teams = 12)
    {
        League().SetValue(QStringLiteral("fantasySystem"), system);
        League().SetNewNumberTeams(teams);
    }

    // The weight of a category in the current system; a test sets every weight it relies on.
    static void weigh(const QString& name, const QString& category, double score)
    {
        // The key joins the parameter name, the current fantasy system and the category, so the
        // same name can have a different weight in each system.
        const QString key = ScoringParamterModule::MakeScoringKey(
            name, rt::CStr(League().val(QStringLiteral("fantasySystem"))), category);
        const rt::Collection& list = ScoringList().list();
        // A weight that already exists is changed in place, which avoids a second entry under the
        // same key; only an unknown one is added.
        if (list.Contains(key)) {
            list.Item(key).objectAs<ScoringParameter>()->setScore(score);
            return;
        }
        auto p = std::make_shared<ScoringParameter>();
        p->setParameterName(name);
        p->setFantasySystem(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
        p->setPositionCategoryId(category);
        p->setScore(score);
        ScoringList().Add(p);
    }
    static void weighAll(const QStringList& names, const QString& category, double score)
    {
        for (const QString& name : names)
            weigh(name, category, score);
    }

    // A roto lookup table with the POINTS column and one column per entry.
    void loadLookup(GridLookupTable& table, grid::GridModel& holder, const std::vector<double>& points,
                    const std::map<QString, std::vector<double>>& columns)
    {
        // The table is written to a file and read back through load, so tests use the normal
        // loading path. Three points and two columns give a grid of 3 columns and 4 rows, the
        // first row being the heading. No column may have more values than there are points, as
        // the rows are sized by the points.
        grid::GridModel file;
        file.SetCols(int(columns.size()) + 1);
        file.SetRows(int(points.size()) + 1);
        file.SetColKey(0, QStringLiteral("POINTS"));
        int c = 0;
        for (size_t r = 0; r < points.size(); ++r)
            file.SetTextMatrix(int(r) + 1, 0, rt::NumberText(points[r]));
        // The map hands out its columns sorted by key. The counter is raised before use, so they
        // start at column 1, next to POINTS.
        for (const auto& [key, values] : columns) {
            file.SetColKey(++c, key);
            for (size_t r = 0; r < values.size(); ++r)
                file.SetTextMatrix(int(r) + 1, c, rt::NumberText(values[r]));
        }
        // The counter gives each call its own file, lookup1, lookup2 and so on, so a batter and a
        // pitcher table in one test do not overwrite each other.
        const QString name = QStringLiteral("lookup%1").arg(++lookupFiles);
        file.SaveGrid(dir.filePath(name + QStringLiteral(".fg")));
        table.load(holder, name, dir.path());
        table.ResetReported();
    }

    grid::GridModel grid;
    grid::GridModel batterLookupGrid, pitcherLookupGrid;
    QTemporaryDir dir;
    int lookupFiles = 0;
    ScriptedMessageService messages;
};
