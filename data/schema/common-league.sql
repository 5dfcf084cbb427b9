-- League tables of both editions that the program maintains; never part of the versioned copy.

CREATE TABLE UpdateStatus (
    action TEXT COLLATE NOCASE PRIMARY KEY,
    lastProcessedTime DATETIME NOT NULL
);

-- Stores the user's stat period, so it stays out of UpgradeTables although it ships with the data.
CREATE TABLE LastAccessed (
    lastAccessed TEXT COLLATE NOCASE
);

CREATE TABLE Formatting (
    fieldName TEXT COLLATE NOCASE PRIMARY KEY,
    formatDigits INTEGER NOT NULL
);

CREATE TABLE ExcludeTeams (
    teamName TEXT COLLATE NOCASE NOT NULL
);

-- Exactly one row: the program only ever updates it.
CREATE TABLE Inflation (
    overall REAL NOT NULL DEFAULT 0,
    hitting REAL NOT NULL DEFAULT 0,
    pitching REAL NOT NULL DEFAULT 0
);

-- commLinked is compared with "1" as text; an integer 0/1 reads back as that text.
CREATE TABLE VendorConfig (
    leagueId TEXT COLLATE NOCASE,
    leagueName TEXT COLLATE NOCASE,
    commLeagueSeq DATETIME,
    commTeamsSeq DATETIME,
    commDraftResultsSeq DATETIME,
    commLinked INTEGER
);

-- Fantasy teams; teamId is the auto-number (last_insert_rowid after an insert without id).
CREATE TABLE Teams (
    teamId INTEGER PRIMARY KEY AUTOINCREMENT,
    teamNumber INTEGER NOT NULL,
    name TEXT COLLATE NOCASE NOT NULL,
    myTeam BOOLEAN NOT NULL DEFAULT 0,
    budget REAL NOT NULL
);

CREATE TABLE DraftOrder (
    draftOrder INTEGER PRIMARY KEY,
    roundNumber INTEGER NOT NULL,
    pickNumber INTEGER NOT NULL,
    fantasyTeamId INTEGER NOT NULL,
    keeperId INTEGER NOT NULL DEFAULT 0,
    keeperCost REAL NOT NULL DEFAULT 0
);
CREATE INDEX DraftOrder_fantasyTeamId ON DraftOrder (fantasyTeamId);
CREATE INDEX DraftOrder_keeperId ON DraftOrder (keeperId);

CREATE TABLE TeamUserOverrides (
    playerId INTEGER NOT NULL,
    overrideName TEXT COLLATE NOCASE NOT NULL,
    overrideValue TEXT COLLATE NOCASE
);
CREATE INDEX TeamUserOverrides_playerId ON TeamUserOverrides (playerId);

-- Calculated values kept between runs; rows are made with the id alone.
CREATE TABLE InSeasonCalcs (
    playerId INTEGER PRIMARY KEY,
    dollar REAL, FP REAL, EAV REAL, rawEAV REAL, VAM REAL, percentile REAL, Simple REAL,
    ADP REAL, rank REAL, INF REAL, AAV REAL,
    dollar7 REAL, FP7 REAL, EAV7 REAL, VAM7 REAL, percentile7 REAL, Simple7 REAL,
    dollar30 REAL, FP30 REAL, EAV30 REAL, VAM30 REAL, percentile30 REAL, Simple30 REAL,
    dollarYTD REAL, FPYTD REAL, EAVYTD REAL, VAMYTD REAL, percentileYTD REAL, SimpleYTD REAL
);
