/*
 * Sets up a demo league and a recording owner for tests that build the player menu. build() hands
 * the owner to the menu builder, and a test passes the same owner when it runs an entry, so the
 * callbacks end up in lists the test can compare. The static helpers pick a player from the tables
 * and search the built entries, which nest to any depth.
 */
#pragma once

#include "draft/DemoDraftLeague.h"
#include "draft/RosterBoardWindow.h"
#include "league/Converters.h"
#include "platform/runtime/Error.h"
#include "playermenu/PlayerMenuOwner.h"
#include "playermenu/PlayerPopupMenu.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <QStringList>

#include <functional>

// A window that opens the player menu, recording what the menu asks of it.
struct RecordingOwner : PlayerMenuOwner {
    QString Caption() const override { return caption; }
    void Revert(int32_t playerId) override
    {
        // Throwing before the push_back keeps a failed revert out of the recorded list.
        if (failRevert)
            throw rt::Error(3021, "No current record.");
        reverted.push_back(playerId);
    }
    void LocatePlayer(int32_t playerId) override { located.push_back(playerId); }
    void RenameTeam(const QString& column) override { renamed << column; }
    void SetBusyPointer(bool busy) override { busyCalls.push_back(busy); }

    QString caption = QStringLiteral("Top 100");
    bool failRevert = false;
    std::vector<int32_t> reverted, located;
    QStringList renamed;
    std::vector<bool> busyCalls;
};

// The demo league with its board, and look-ups over a built menu.
class PlayerMenuFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp returns here and keeps the test body from running, so no test works on a
        // league that is absent.
        if (!league.present())
            GTEST_SKIP() << "the demo league is not built";
        RosterBoard::CreateHidden().SaveTeams();
    }

    static int32_t firstOf(const char* position)
    {
        const PlayerS& table =
            PlayerModule::PlayerTable(Converters::PlayerTypeFromPosition(QString::fromLatin1(position)));
        for (int32_t record = 0; record < table.rows(); ++record)
            if (table.TextMatrixRawRow(record, table.ColIndex("POS")) == QLatin1String(position))
                return table.GetPlayerId(record);
        return -1;
    }

    static QStringList captions(const PlayerMenu& menu)
    {
        QStringList all;
        for (const PlayerMenuEntry& entry : menu)
            all << entry.caption;
        return all;
    }

    // The first entry, at any depth, whose caption starts so.
    static const PlayerMenuEntry* find(const PlayerMenu& menu, const QString& start)
    {
        // Depth first: an entry is tested before its children, and its children before its next
        // sibling. The result points into the given menu, so that menu must outlive it.
        for (const PlayerMenuEntry& entry : menu) {
            if (entry.caption.startsWith(start))
                return &entry;
            if (const PlayerMenuEntry* inner = find(entry.entries, start))
                return inner;
        }
        return nullptr;
    }

    PlayerMenu build(int32_t playerId, const char* position, int16_t extra = -1, const QString& parameter = {})
    {
        return GuiHelper::BuildPlayerPopupMenu(owner, playerId, QString::fromLatin1(position), extra, parameter);
    }

    DemoDraftLeague league;
    RecordingOwner owner;
};
