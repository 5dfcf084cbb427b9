#pragma once

#include "data/generator/DemoRandom.h"
#include "data/generator/DemoWriter.h"

#include <QHash>
#include <QString>

#include <vector>

// The baseball edition's delivered player data: professional teams, hitters and pitchers with
// projections, last season's games by position, notes, history and the in-season period tables.
class BaseballDemo {
public:
    explicit BaseballDemo(DemoRandom& random);

    void WriteBase(DemoWriter& writer) const;

    struct Player {
        int32_t id = 0;
        QString listed;
        QString full;
        QString position;
        QString team;
        QString birthday;
        bool rookie = false;
        bool pitcher = false;
        double quality = 0;
        QHash<QString, double> stats;  // BBProjections columns
        QHash<QString, QString> texts;  // BBProjections text columns
        double adp = 0;
    };

private:
    void makePlayers(const QString& position, int count, int32_t& nextId);
    void makeDummies();
    void project(Player& player);
    static void forecast(Player& player);
    void rankAdp();
    void writePlayers(DemoWriter& writer) const;
    void writeHistory(DemoWriter& writer) const;
    void writeInSeason(DemoWriter& writer) const;

    DemoRandom& random_;
    std::vector<Player> players_;
};
