-- League database of the baseball edition ("custombdb.mdb", the default league "Quorvantel", and
-- the starting file of every other league): the delivered tables of the base file plus the
-- league's own settings, teams and draft.
.read bdb.sql
.read common-league.sql

-- Exactly one row; every update runs without WHERE. autoInflation is written 1/0 and compared
-- with 1 (0/1); useFP and rotoAdvanced are yes/no (-1/0).
CREATE TABLE BBLeagueParameters (
    rankDisplayOption TEXT COLLATE NOCASE,
    serpentineOrder INTEGER,
    serpentineDirection INTEGER,
    draftOption TEXT COLLATE NOCASE,
    draftType TEXT COLLATE NOCASE NOT NULL,
    draftPosition INTEGER NOT NULL DEFAULT 1,
    autoInflation INTEGER NOT NULL DEFAULT 0,
    inflation REAL NOT NULL DEFAULT 0,
    eavOption INTEGER NOT NULL DEFAULT 2,
    cheatsheetDisplayOption TEXT COLLATE NOCASE,
    dollarsAllowed REAL NOT NULL,
    minBidValue REAL NOT NULL DEFAULT 0,
    teamCount INTEGER NOT NULL,
    fantasySystem TEXT COLLATE NOCASE NOT NULL,
    leagueType TEXT COLLATE NOCASE,
    useFP BOOLEAN NOT NULL DEFAULT -1,
    rotoAdvanced BOOLEAN NOT NULL DEFAULT 0,
    positionEligibility REAL NOT NULL DEFAULT 20,
    hittingSplit REAL NOT NULL,
    pitchingSplit REAL NOT NULL,
    pitcherFactor REAL NOT NULL DEFAULT 1,
    batterFactor REAL NOT NULL DEFAULT 1,
    adpType TEXT COLLATE NOCASE DEFAULT 'Blended'
);

-- positionType 2 is a slot shared half by hitters and half by pitchers; "gui-skip" rows leave
-- a setup slot empty.
CREATE TABLE BBPositionParameters (
    positionParameterId INTEGER PRIMARY KEY,
    positionName TEXT COLLATE NOCASE NOT NULL UNIQUE,
    maxAllowed REAL NOT NULL DEFAULT 0,
    maxAllowedCap REAL NOT NULL DEFAULT 0,
    vamGroup TEXT COLLATE NOCASE NOT NULL,
    draftedCount INTEGER NOT NULL DEFAULT 0,
    draftedAtCount INTEGER NOT NULL DEFAULT 0,
    myDraftedAtCount INTEGER NOT NULL DEFAULT 0,
    myRealDraftedAtCount INTEGER NOT NULL DEFAULT 0,
    positionType INTEGER NOT NULL,
    sortKey REAL NOT NULL,
    screenLabel TEXT COLLATE NOCASE
);

CREATE TABLE BBSetupParameters (
    parameterName TEXT COLLATE NOCASE PRIMARY KEY,
    type TEXT COLLATE NOCASE,
    format TEXT,
    parameterCategory TEXT COLLATE NOCASE,
    stringValue TEXT COLLATE NOCASE,
    doubleValue REAL,
    lowValue REAL,
    highValue REAL
);

CREATE TABLE BBRosters (
    playerId INTEGER NOT NULL UNIQUE,
    teamId INTEGER NOT NULL,
    draftOrder INTEGER,
    cost REAL NOT NULL DEFAULT 0,
    position TEXT COLLATE NOCASE,
    draftRound INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX BBRosters_teamId ON BBRosters (teamId);

-- The baseball category is the player type as a number (0 hitters, 1 pitchers); the queries
-- compare it unquoted. A formula beginning "AVG" marks a rate category.
CREATE TABLE BBScoringParameters (
    scoringParameterId INTEGER NOT NULL PRIMARY KEY,
    screenName TEXT COLLATE NOCASE,
    parameterName TEXT COLLATE NOCASE NOT NULL,
    positionCategoryId INTEGER NOT NULL,
    screenFieldName TEXT COLLATE NOCASE UNIQUE,
    summaryReportTitle TEXT COLLATE NOCASE,
    notes TEXT COLLATE NOCASE,
    temp REAL,
    score REAL NOT NULL,
    fantasySystem TEXT COLLATE NOCASE NOT NULL,
    parameterFormat TEXT,
    summaryFormat TEXT,
    longParameterName TEXT COLLATE NOCASE,
    type TEXT COLLATE NOCASE,
    format TEXT,
    formula TEXT COLLATE NOCASE,
    goal REAL NOT NULL DEFAULT 0,
    goalProgress REAL,
    goalFormat TEXT,
    UNIQUE (parameterName, fantasySystem, positionCategoryId)
);

-- Read by the draft summary only; ships empty.
CREATE TABLE BBAdvScoringParameters (
    advScoringParameterId INTEGER PRIMARY KEY,
    fantasySystem TEXT COLLATE NOCASE NOT NULL,
    position TEXT COLLATE NOCASE NOT NULL,
    parameterName TEXT COLLATE NOCASE NOT NULL,
    fromValue REAL NOT NULL,
    toValue REAL NOT NULL,
    basePoints REAL NOT NULL DEFAULT 0,
    additionalUnit REAL NOT NULL DEFAULT 0,
    pointThereAfter REAL NOT NULL DEFAULT 0
);

-- One column per template, named by the template; every column but the first three is offered.
CREATE TABLE LeagueTemplates (
    id INTEGER PRIMARY KEY,
    parameterName TEXT COLLATE NOCASE NOT NULL UNIQUE,
    playerType REAL,
    "Yahoo 5x5" TEXT COLLATE NOCASE,
    "Points Generic" TEXT COLLATE NOCASE
);
