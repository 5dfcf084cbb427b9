#pragma once

#include "data/generator/DemoRandom.h"
#include "data/generator/DemoWriter.h"

#include <QHash>
#include <QString>

#include <vector>

// The football edition's delivered player data: professional teams, players with projections,
// weekly weights, matchups, notes and four past seasons of history.
class FootballDemo {
public:
    explicit FootballDemo(DemoRandom& random);

    void WriteBase(DemoWriter& writer) const;
    // The RTSports player-id map of the demo players: one "program id<TAB>RTSports id" line each;
    // the team defences take the league host's fixed ids.
    void WriteRtsPlayerMap(const QString& path) const;

    struct Team {
        QString code;
        QString conference;
        QString name;
        int byeWeek = 0;
    };
    struct Player {
        int32_t id = 0;
        QString listed;  // "last, first"
        QString full;
        QString position;
        QString team;
        QString birthday;
        bool rookie = false;
        double quality = 0;  // 0..1 within the position: the spread of the projections
        QHash<QString, double> stats;  // FBProjections columns
        double points = 0;             // season points under standard scoring, for ADP and history
        double adp = 0;                // 0: no average draft position
    };

private:
    void makeTeams();
    void makePlayers(const QString& position, int count, int32_t& nextId);
    void makeDefences();
    void makeDummies();
    void project(Player& player);
    void rankAdp();

    void writeTeamsAndPlayers(DemoWriter& writer) const;
    void writeWeights(DemoWriter& writer) const;
    void writeMatchups(DemoWriter& writer) const;
    void writeHistory(DemoWriter& writer) const;

    DemoRandom& random_;
    std::vector<Team> teams_;
    std::vector<Player> players_;
};
