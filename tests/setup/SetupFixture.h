#pragma once

#include "common/AppDefaultsClass.h"
#include "draft/DemoDraftLeague.h"
#include "draft/RosterBoardFile.h"
#include "setup/ScoringBoxes.h"
#include "setup/SetupMessage.h"
#include "setup/SetupPresenter.h"

#include <QDir>
#include <QFile>

#include <memory>

// The demo football league open, a setup window's logic loaded on it and activated; every message
// recorded. Tests count rows of the league database through count() and text().
class SetupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!league.present())
            GTEST_SKIP() << "shipped demo league missing";
        SetupServices services;
        services.programFolder = QStringLiteral(TOLVERN_BIN_DIR);
        services.loadPlayers = [this] { ++loads; };
        services.recalculate = [this] { ++recalcs; };
        setup = std::make_unique<SetupPresenter>(services);
        setup->Load();
        setup->Activate();
    }

    int32_t count(const QString& sql) { return league.count(sql); }
    // The league's roster board file, which a save asks about before it resets the draft.
    QString boardFile() const { return DraftModule::GetRosterFileName(AppDefaults().leagueName()); }
    void writeBoardFile()
    {
        QFile board(boardFile());
        ASSERT_TRUE(board.exists() || board.open(QIODevice::WriteOnly));
    }
    QString text(const QString& sql)
    {
        db::Recordset rs = gLeagueDb->OpenRecordset(sql);
        return rs.Eof() ? QStringLiteral("<none>") : rt::CStr(rs[0]);
    }
    int box(const char* field) const
    {
        for (int i = 0; i < ScoringBoxCount; ++i)
            if (setup->txtParameter[size_t(i)].tag.endsWith(QLatin1Char('|') + QLatin1String(field)))
                return i;
        return -1;
    }
    int slot(const char* position) const
    {
        for (int i = 0; i < setup->PositionCount(); ++i)
            if (setup->positions[size_t(i)].start.tag == QLatin1String(position))
                return i;
        return -1;
    }

    DemoDraftLeague league;
    std::unique_ptr<SetupPresenter> setup;
    int loads = 0;
    int recalcs = 0;
};
