#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What the player tables' read takes from the league that a setup save can change: the fantasy
// system (which columns), the season state (which views), the picks (the Drafted marks with their
// team numbers), and in baseball the pro teams' leagues and, where they filter out players, the
// league type, the excluded teams and the keepers. A save whose writes leave all of it as it was
// values the players already in memory instead of reading them again.
class PlayerReadInputs {
public:
    // The inputs as the league database and the league settings in memory hold them now.
    static PlayerReadInputs Read();

    // Whether the player tables must be read again after the writes since this was read: a table
    // is missing or holds edits not stored, or what the read takes has changed.
    bool ReadAgainNeeded() const;

private:
    bool filtersPlayers() const;
    bool sameRead(const PlayerReadInputs& now) const;

    QString fantasySystem_;
    int16_t inSeason_ = 0;
    QStringList picks_;
    QStringList proTeamLeagues_;
    QString leagueType_;
    QStringList excludedTeams_;
    QStringList keepers_;
};
