-- Comm database of the league link ("commfdb.mdb"): written by the companion program, read by
-- the program. vendorPlayerId and yahooId are the host's ids as text.
CREATE TABLE CommLeague (
    leagueId TEXT COLLATE NOCASE,
    name TEXT COLLATE NOCASE,
    teamCount INTEGER,
    isAuction INTEGER,
    commLeagueSeq DATETIME,
    draftStart TEXT,
    draftStatus TEXT COLLATE NOCASE
);

CREATE TABLE CommTeams (
    teamId INTEGER PRIMARY KEY,
    draftOrder REAL,
    name TEXT COLLATE NOCASE,
    myTeam INTEGER,
    budget REAL
);

CREATE TABLE CommPositions (
    positionName TEXT COLLATE NOCASE,
    positionCount INTEGER
);

CREATE TABLE CommDraftResults (
    pick INTEGER PRIMARY KEY,
    round INTEGER,
    team INTEGER,
    cost REAL,
    vendorPlayerId TEXT COLLATE NOCASE
);

-- Duplicates are the companion's to avoid; the program keeps the first.
CREATE TABLE CommPlayerMap (
    yahooId TEXT COLLATE NOCASE,
    playerId INTEGER
);
CREATE INDEX CommPlayerMap_playerId ON CommPlayerMap (playerId);

CREATE TABLE CommScoringParams (
    parameterName TEXT COLLATE NOCASE,
    parameterValue TEXT COLLATE NOCASE
);

CREATE TABLE Version (
    version TEXT COLLATE NOCASE
);
