-- League database of the football edition ("customfdb.mdb", the default league "Quorvantel", and
-- the starting file of every other league): the delivered tables of the base file plus the
-- league's own settings, teams and draft.
.read fdb.sql
.read common-league.sql

-- Exactly one row; every update runs without WHERE.
-- usesSpecialTeams, usesCombinations, excludeWeek17, copyRushingSettings, copyReceivingSettings
-- and autoInflation are written 1/0 and compared with 1, so they stay 0/1 (not -1/0 like
-- useFP, rotoAdvanced and the manual*Allocation yes/no flags).
CREATE TABLE FBLeagueParameters (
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
    manualBudgetAllocation BOOLEAN NOT NULL DEFAULT 0,
    manualDollarAllocation BOOLEAN NOT NULL DEFAULT 0,
    copyRushingSettings INTEGER NOT NULL DEFAULT 0,
    copyReceivingSettings INTEGER NOT NULL DEFAULT 0,
    fbUsesDollars INTEGER,
    flexDefinition TEXT COLLATE NOCASE,
    flexDefinition2 TEXT COLLATE NOCASE,
    flexDefinition3 TEXT COLLATE NOCASE,
    excludeWeek17 INTEGER NOT NULL DEFAULT 0,
    adpType TEXT COLLATE NOCASE DEFAULT 'Blended',
    usesSpecialTeams INTEGER NOT NULL DEFAULT 0,
    usesCombinations INTEGER NOT NULL DEFAULT 0
);

-- maxAllowed is REAL: setup accepts one decimal; the league model converts it where it counts.
CREATE TABLE FBPositionParameters (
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

CREATE TABLE FBSetupParameters (
    parameterName TEXT COLLATE NOCASE PRIMARY KEY,
    type TEXT COLLATE NOCASE,
    format TEXT,
    parameterCategory TEXT COLLATE NOCASE,
    stringValue TEXT COLLATE NOCASE,
    doubleValue REAL,
    lowValue REAL,
    highValue REAL
);

CREATE TABLE FBRosters (
    playerId INTEGER NOT NULL UNIQUE,
    teamId INTEGER NOT NULL,
    draftOrder INTEGER,
    cost REAL NOT NULL DEFAULT 0,
    position TEXT COLLATE NOCASE,
    draftRound INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX FBRosters_teamId ON FBRosters (teamId);

-- The football category is text ('QB', 'Team', 'Individual', 'DL', ...); baseball keeps a number.
CREATE TABLE FBScoringParameters (
    scoringParameterId INTEGER NOT NULL PRIMARY KEY,
    screenName TEXT COLLATE NOCASE,
    parameterName TEXT COLLATE NOCASE NOT NULL,
    positionCategoryId TEXT COLLATE NOCASE NOT NULL,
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

-- One row per range of a ranged rule; a rule's ranges run from 0 to 9999 without gaps.
CREATE TABLE FBAdvScoringParameters (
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

-- One column per template, named by the template. The template-copy columns of the baseball
-- admin function are left out: the football menu would offer them as templates.
CREATE TABLE LeagueTemplates (
    id INTEGER PRIMARY KEY,
    parameterName TEXT COLLATE NOCASE NOT NULL UNIQUE,
    playerType REAL,
    parameterDescription TEXT COLLATE NOCASE,
    idpLeagueAutoFill REAL,
    nonIdpLeagueAutoFill REAL,
    "Fantasy Points Generic" TEXT COLLATE NOCASE,
    "Yahoo Standard" TEXT COLLATE NOCASE,
    "ESPN Standard" TEXT COLLATE NOCASE,
    "PPR Standard" TEXT COLLATE NOCASE
);
