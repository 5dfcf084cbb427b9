-- Base database of the baseball edition ("bdb.mdb"): the delivered player data. Every table here
-- also exists, column for column, in the league file (custombdb.sql reads this file).
.read common-base.sql

-- Ids 1-29999 real players, 30000-39999 placeholders for added players. lastYear* are last
-- season's games per position, which decide eligibility.
CREATE TABLE BBPlayers (
    playerId INTEGER PRIMARY KEY CHECK (playerId BETWEEN 0 AND 70000),
    playerName TEXT COLLATE NOCASE NOT NULL,
    longPlayerName TEXT COLLATE NOCASE NOT NULL,
    position TEXT COLLATE NOCASE NOT NULL,
    teamName TEXT COLLATE NOCASE NOT NULL,
    birthday DATETIME,
    rookie INTEGER NOT NULL DEFAULT 0,
    injuryRisk INTEGER NOT NULL DEFAULT 0,
    notes TEXT COLLATE NOCASE,
    lastYearC INTEGER NOT NULL DEFAULT 0, lastYear1B INTEGER NOT NULL DEFAULT 0,
    lastYear2B INTEGER NOT NULL DEFAULT 0, lastYearSS INTEGER NOT NULL DEFAULT 0,
    lastYear3B INTEGER NOT NULL DEFAULT 0, lastYearOF INTEGER NOT NULL DEFAULT 0,
    lastYearLF INTEGER NOT NULL DEFAULT 0, lastYearCF INTEGER NOT NULL DEFAULT 0,
    lastYearRF INTEGER NOT NULL DEFAULT 0, lastYearDH INTEGER NOT NULL DEFAULT 0,
    lastYearP INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX BBPlayers_position ON BBPlayers (position);
CREATE INDEX BBPlayers_teamName ON BBPlayers (teamName);

-- Season projections, one row per player: hitting columns for hitters, p* columns for pitchers.
-- calc4 is a spare calculated column; the forecaster columns feed the detail panes.
CREATE TABLE BBProjections (
    playerId INTEGER PRIMARY KEY,
    g REAL, ab REAL, h REAL, doubles REAL, triples REAL, hr REAL, r REAL, rbi REAL, bb REAL,
    so REAL, sb REAL, cs REAL, sac REAL, hbp REAL, ibb REAL, err REAL, dp REAL,
    pG REAL, pGS REAL, pQS REAL, pGF REAL, pW REAL, pL REAL, pS REAL, pBS REAL, pHD REAL,
    pCG REAL, pSH REAL, pIP REAL, pH REAL, pHR REAL, pBB REAL, pK REAL, pER REAL, pBFP REAL,
    pTB REAL,
    calc4 REAL,
    tpx REAL,
    consistencyFactor REAL, secondHalfProduction REAL, ballParkProduction REAL,
    teamProduction REAL, forecastRisk REAL, eyeArrow REAL, slugArrow REAL, kiArrow REAL,
    oobaArrow REAL,
    consistencyFactor3Yr REAL, splitsNumerator REAL, splitsDenominator REAL, splitsNumerator3y REAL,
    splitsDenominator3y REAL, slugNumerator REAL, slugDenominator REAL, slugNumerator3y REAL,
    slugDenominator3y REAL, dominance REAL, discipline REAL, supportBallPark REAL, supportTeam REAL,
    fantasyIndicator REAL, fantasyIndicator3Yr REAL, injuryFactor REAL, injuryFactor3Yr REAL,
    playTime REAL, playTimeRotation REAL,
    dominanceArrow TEXT, disciplineArrow TEXT, projectionForecast TEXT, riskForecast TEXT,
    adpInput REAL, adpInputYahoo REAL, adpInputCBS REAL, adpInputESPN REAL, adpInputNFFC REAL,
    adpInputMFL REAL, adpInputMFLPPR REAL
);

CREATE TABLE BBPositions (
    position TEXT COLLATE NOCASE PRIMARY KEY,
    positionCategoryId INTEGER NOT NULL,
    positionId INTEGER NOT NULL
);

-- Professional teams; 'D/A' and 'N/A' hold players without a club, their league set by setup.
CREATE TABLE BBTeams (
    teamName TEXT COLLATE NOCASE PRIMARY KEY,
    league TEXT COLLATE NOCASE NOT NULL,
    longTeamName TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE BBPlayerNotes (
    playerId INTEGER NOT NULL,
    image TEXT COLLATE NOCASE NOT NULL,
    notes TEXT COLLATE NOCASE
);
CREATE INDEX BBPlayerNotes_playerId ON BBPlayerNotes (playerId);

CREATE TABLE BBWeightings (
    system TEXT COLLATE NOCASE NOT NULL,
    valueType TEXT COLLATE NOCASE NOT NULL,
    positionCategoryId INTEGER NOT NULL,
    N INTEGER NOT NULL,
    sampleSize INTEGER NOT NULL CHECK (sampleSize > 0),
    sampleStart INTEGER NOT NULL,
    UNIQUE (system, valueType, positionCategoryId, N)
);

CREATE TABLE BBVamGroup (
    vamGroup TEXT COLLATE NOCASE PRIMARY KEY,
    factor REAL NOT NULL
);

CREATE TABLE BBGridColumns (
    colId INTEGER PRIMARY KEY,
    colKey TEXT COLLATE NOCASE NOT NULL,
    colName TEXT NOT NULL,
    databaseName TEXT NOT NULL,
    viewName TEXT COLLATE NOCASE NOT NULL,
    editable BOOLEAN NOT NULL DEFAULT 0,
    saveAfterCalc BOOLEAN NOT NULL DEFAULT 0,
    system BOOLEAN NOT NULL DEFAULT 0,
    visible BOOLEAN NOT NULL DEFAULT -1,
    defaultColWidth INTEGER,
    toolTip TEXT,
    colFormat TEXT,
    colType TEXT,
    positionCategoryId INTEGER NOT NULL,
    fantasySystem TEXT COLLATE NOCASE NOT NULL,
    sortOrder REAL NOT NULL,
    UNIQUE (positionCategoryId, fantasySystem, colKey)
);

CREATE TABLE BBAdvScoringMapping (
    summaryReportTitle TEXT COLLATE NOCASE,
    fantasySystem TEXT COLLATE NOCASE NOT NULL,
    position TEXT COLLATE NOCASE NOT NULL,
    parameterName TEXT COLLATE NOCASE NOT NULL
);

-- One row: the extra weight that deepens the valuation sample of a mixed ("AL/NL") league.
CREATE TABLE BBExtraLeagueParameters (
    alNlBatterExtraWeight REAL NOT NULL,
    alNlPitcherExtraWeight REAL NOT NULL
);

-- Season history; playerId -1 is the average of the season. SO and AB are REAL so that the
-- history pane's SO/AB never divides as integers.
CREATE TABLE BatterPerformanceHistory (
    playerId INTEGER NOT NULL, year INTEGER NOT NULL, Dollars REAL, G REAL, VAM REAL, TPX REAL,
    "AB" REAL, "AVG" REAL, "R" REAL, "HR" REAL, "RBI" REAL, "SB" REAL, "SO" REAL,
    PRIMARY KEY (playerId, year)
);

CREATE TABLE PitcherPerformanceHistory (
    playerId INTEGER NOT NULL, year INTEGER NOT NULL, Dollars REAL, G REAL, VAM REAL, TPX REAL,
    "IP" REAL, "WHIP" REAL, "ERA" REAL, "W" REAL, "K" REAL, "S" REAL,
    PRIMARY KEY (playerId, year)
);

-- In-season statistics of the last 7 days, 30 days and the season to date: the projections'
-- statistics, one row per player.
CREATE TABLE InSeasonBatter7 (
    playerId INTEGER PRIMARY KEY,
    g REAL, ab REAL, h REAL, doubles REAL, triples REAL, hr REAL, r REAL, rbi REAL, bb REAL,
    so REAL, sb REAL, cs REAL, sac REAL, hbp REAL, ibb REAL, err REAL, dp REAL
);
CREATE TABLE InSeasonBatter30 (
    playerId INTEGER PRIMARY KEY,
    g REAL, ab REAL, h REAL, doubles REAL, triples REAL, hr REAL, r REAL, rbi REAL, bb REAL,
    so REAL, sb REAL, cs REAL, sac REAL, hbp REAL, ibb REAL, err REAL, dp REAL
);
CREATE TABLE InSeasonBatterYTD (
    playerId INTEGER PRIMARY KEY,
    g REAL, ab REAL, h REAL, doubles REAL, triples REAL, hr REAL, r REAL, rbi REAL, bb REAL,
    so REAL, sb REAL, cs REAL, sac REAL, hbp REAL, ibb REAL, err REAL, dp REAL
);
CREATE TABLE InSeasonPitcher7 (
    playerId INTEGER PRIMARY KEY,
    g REAL, gs REAL, qs REAL, gf REAL, w REAL, l REAL, s REAL, bs REAL, hd REAL, cg REAL, sh REAL,
    ip REAL, h REAL, hr REAL, bb REAL, k REAL, er REAL, bfp REAL, tb REAL
);
CREATE TABLE InSeasonPitcher30 (
    playerId INTEGER PRIMARY KEY,
    g REAL, gs REAL, qs REAL, gf REAL, w REAL, l REAL, s REAL, bs REAL, hd REAL, cg REAL, sh REAL,
    ip REAL, h REAL, hr REAL, bb REAL, k REAL, er REAL, bfp REAL, tb REAL
);
CREATE TABLE InSeasonPitcherYTD (
    playerId INTEGER PRIMARY KEY,
    g REAL, gs REAL, qs REAL, gf REAL, w REAL, l REAL, s REAL, bs REAL, hd REAL, cg REAL, sh REAL,
    ip REAL, h REAL, hr REAL, bb REAL, k REAL, er REAL, bfp REAL, tb REAL
);
