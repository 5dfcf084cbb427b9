/*
 * Sets up a projections window without a screen for the tests that derive from it. open loads a
 * demo league through openLeague, which fills the player tables, and then builds and loads the
 * window on them. Much of the state is global: the settings store, the event raiser, the roster
 * count and the period, so SetUp, openLeague and TearDown set it anew around each test.
 */
#pragma once

#include "common/AppEventRaiser.h"
#include "common/MemorySettingsStore.h"
#include "common/SettingsStore.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "players/advScoringParameterList.h"
#include "players/AdvScoringWeights.h"
#include "players/DemoLeagueTables.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"
#include "projections/ProjectionsPresenter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// The application events raised, in order, with their records.
class RecordedEvents : public AppEventRaiser {
public:
    // Registers itself for the whole program as long as it lives; the destructor takes the
    // registration back.
    RecordedEvents() { SetAppEventRaiser(this); }
    ~RecordedEvents() override { SetAppEventRaiser(nullptr); }
    void BroadcastAppEvent(const void*, const QString& eventName, AppEventClass& record) override
    {
        names << eventName;
        // Keeps a copy, since the caller owns the record and may change it after the event.
        records.push_back(record);
    }
    QStringList names;
    std::vector<AppEventClass> records;
};

// The projections window loaded on a copy of a shipped demo league, its settings in memory.
class ProjectionsFixture : public ::testing::Test {
protected:
    void SetUp() override { SetSettingsStore(&settings); }
    void TearDown() override
    {
        // The window goes before the league whose tables it uses, and the store is unregistered
        // before the settings member is destroyed.
        window.reset();
        demo.reset();
        SetSettingsStore(nullptr);
        gRosterListCount = -1;
    }

    // Loads the tables of the edition's demo league and then the window.
    void open(const char* sport = "FB")
    {
        openLeague(sport);
        window = std::make_unique<ProjectionsPresenter>(nullptr, QStringLiteral(TOLVERN_BIN_DIR));
        window->Form_Load();
    }

    // Leaves the window unbuilt, for tests that change data or settings, or pass their own view,
    // before the load.
    void openLeague(const char* sport)
    {
        const bool baseball = QLatin1String(sport) == QLatin1String("BB");
        demo = std::make_unique<DemoLeagueTables>(sport, baseball ? "custombdb.mdb" : "customfdb.mdb");
        ASSERT_TRUE(demo->present()) << "shipped databases not built";
        DraftModule::SetHideDrafted(true);
        gRosterListCount = -1;
        gStatPeriod = 0;
        readTables();
    }

    // The scoring rules are loaded before the players, and the type map is made once the number of
    // tables is known: 2 in baseball, 7 in football.
    void readTables()
    {
        const bool baseball = Edition::IsBaseball();
        ScoringList().reload();
        if (!baseball) {
            AdvScoringList().load(rt::CStr(League().val(QStringLiteral("fantasySystem"))));
            ScoringWeights().load();
        }
        gPlayerTypeCount = baseball ? 2 : 7;
        PlayerModule::CreatePlayerTypeMap();
        for (int16_t t = 0; t < gPlayerTypeCount; ++t)
            PlayerModule::PlayerTable(t).ReadData(QString::number(t), gStatPeriod);
    }

    PlayerS& table(int16_t list) { return PlayerModule::PlayerTable(list); }
    grid::GridModel& grid(int16_t list) { return window->PlayerGrid(list); }
    // Takes a grid row, so 0 reads the heading and players start at 1.
    QString cell(int16_t list, int row, const char* key)
    {
        return table(list).TextMatrix(row, table(list).ColIndex(QLatin1String(key)));
    }
    // Gives the button's position, or -1 for an unknown caption. Several buttons can share one
    // table, so this is not a table number.
    int buttonIndex(const QString& caption)
    {
        const auto& buttons = window->ListButtonStates();
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].button.caption == caption)
                return int(i);
        return -1;
    }
    // Lists the unhidden rows from top to bottom, without the heading.
    std::vector<int> visibleRows(int16_t list)
    {
        std::vector<int> rows;
        for (int r = 1; r < grid(list).Rows(); ++r)
            if (!grid(list).RowHidden(r))
                rows.push_back(r);
        return rows;
    }

    MemorySettingsStore settings;
    RecordedEvents events;
    std::unique_ptr<DemoLeagueTables> demo;
    std::unique_ptr<ProjectionsPresenter> window;
};
