-- Base database of the football edition ("fdb.mdb"): the delivered player data. Every table here
-- also exists, column for column, in the league file (customfdb.sql reads this file).
.read common-base.sql

-- Ids 1-49999 real players, 50000-59999 placeholders for added players, 60000-60031 team defences.
-- position, playerName and longPlayerName exist only here: the program's SQL names them unqualified.
CREATE TABLE FBPlayers (
    playerId INTEGER PRIMARY KEY CHECK (playerId BETWEEN 0 AND 70000),
    playerName TEXT COLLATE NOCASE NOT NULL,
    longPlayerName TEXT COLLATE NOCASE NOT NULL,
    position TEXT COLLATE NOCASE NOT NULL,
    teamName TEXT COLLATE NOCASE NOT NULL,
    birthday DATETIME,
    rookie INTEGER NOT NULL DEFAULT 0,
    injuryRisk INTEGER NOT NULL DEFAULT 0,
    notes TEXT COLLATE NOCASE
);
CREATE INDEX FBPlayers_position ON FBPlayers (position);
CREATE INDEX FBPlayers_teamName ON FBPlayers (teamName);

-- Season projections, one row per player. Touchdown-length columns are shares (0-1) of the
-- player's touchdowns. ADP columns: one per source, NULL when the source has none.
CREATE TABLE FBProjections (
    playerId INTEGER PRIMARY KEY,
    games REAL, passYd REAL, passAtt REAL, passComp REAL, passTd REAL, passInt REAL, games300 REAL,
    rushYd REAL, rushAtt REAL, rushTd REAL, targets REAL, receptions REAL, recYd REAL, recTd REAL,
    totalTd REAL, games100 REAL, redZone REAL, fumbles REAL, twoPts REAL,
    td1to10 REAL, td10to20 REAL, td20to30 REAL, td30to40 REAL, td40to50 REAL, td50plus REAL,
    prAtt REAL, prYds REAL, prTd REAL, krAtt REAL, krYds REAL, krTd REAL,
    fg17to29 REAL, fg30to39 REAL, fg40to49 REAL, fg50plus REAL, fgAtt REAL, pat REAL, patMissed REAL,
    defTd REAL, defInt REAL, defSacks REAL, defFumRec REAL, safeties REAL, stTd REAL,
    ptsAllowed REAL, ydsAllowed REAL,
    tackles REAL, assists REAL, sacks REAL, fumRec REAL, interceptions REAL, idpTd REAL,
    passDef REAL, forcedFumbles REAL, tfl REAL,
    qualityStarts REAL, schedule REAL,
    adpInput REAL, adpInputYahoo REAL, adpInputCBS REAL, adpInputESPN REAL, adpInputNFFC REAL,
    adpInputMFL REAL, adpInputMFLPPR REAL
);

CREATE TABLE FBPositions (
    position TEXT COLLATE NOCASE PRIMARY KEY,
    positionCategoryId INTEGER NOT NULL,
    positionId INTEGER NOT NULL
);

-- Professional teams; "FA" holds the free agents so that the loader's inner join keeps them.
CREATE TABLE FBTeams (
    teamName TEXT COLLATE NOCASE PRIMARY KEY,
    league TEXT COLLATE NOCASE NOT NULL,
    longTeamName TEXT COLLATE NOCASE NOT NULL,
    byeWeek INTEGER
);

CREATE TABLE FBPlayerNotes (
    playerId INTEGER NOT NULL,
    image TEXT COLLATE NOCASE NOT NULL,
    notes TEXT COLLATE NOCASE
);
CREATE INDEX FBPlayerNotes_playerId ON FBPlayerNotes (playerId);

CREATE TABLE FBWeightings (
    system TEXT COLLATE NOCASE NOT NULL,
    valueType TEXT COLLATE NOCASE NOT NULL,
    positionCategoryId INTEGER NOT NULL,
    N INTEGER NOT NULL,
    sampleSize INTEGER NOT NULL CHECK (sampleSize > 0),
    sampleStart INTEGER NOT NULL,
    UNIQUE (system, valueType, positionCategoryId, N)
);

CREATE TABLE FBVamGroup (
    vamGroup TEXT COLLATE NOCASE PRIMARY KEY,
    factor REAL NOT NULL
);

-- One row per grid column of a player type and fantasy system; databaseName is an SQL expression
-- spliced into the player query.
CREATE TABLE FBGridColumns (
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

CREATE TABLE FootballMatchups (
    teamName TEXT COLLATE NOCASE NOT NULL,
    position TEXT COLLATE NOCASE NOT NULL,
    w1 REAL, w2 REAL, w3 REAL, w4 REAL, w5 REAL, w6 REAL, w7 REAL, w8 REAL, w9 REAL,
    w10 REAL, w11 REAL, w12 REAL, w13 REAL, w14 REAL, w15 REAL, w16 REAL, w17 REAL,
    wSum REAL, wAvg REAL,
    PRIMARY KEY (teamName, position)
);

-- The loader reads "Week1".."Week17", the reports "week1".."week17": names compare without case.
CREATE TABLE FBAdvScoringWeights (
    playerId INTEGER PRIMARY KEY,
    Week1 REAL, Week2 REAL, Week3 REAL, Week4 REAL, Week5 REAL, Week6 REAL, Week7 REAL,
    Week8 REAL, Week9 REAL, Week10 REAL, Week11 REAL, Week12 REAL, Week13 REAL, Week14 REAL,
    Week15 REAL, Week16 REAL, Week17 REAL
);

CREATE TABLE FBAdvScoringParametersSortOrder (
    parameterName TEXT COLLATE NOCASE PRIMARY KEY,
    sortOrder REAL NOT NULL
);

CREATE TABLE FBAdvScoringMapping (
    summaryReportTitle TEXT COLLATE NOCASE,
    fantasySystem TEXT COLLATE NOCASE NOT NULL,
    position TEXT COLLATE NOCASE NOT NULL,
    parameterName TEXT COLLATE NOCASE NOT NULL
);

-- Season history by position; playerId -1 is the position's average of the season. Every column
-- past TPX is at once a grid heading, a field here and a player-table key; "FP" reads TPX.
CREATE TABLE QBPerfHist (
    playerId INTEGER NOT NULL, year INTEGER NOT NULL, Dollars REAL, G REAL, VAM REAL, TPX REAL,
    "Pass YD" REAL, "Att" REAL, "QB Int" REAL, "Comp %" REAL, "Rush" REAL, "TDs" REAL,
    "300 yrd" REAL, "QS" REAL, "Sch" REAL,
    PRIMARY KEY (playerId, year)
);

CREATE TABLE RBPerfHist (
    playerId INTEGER NOT NULL, year INTEGER NOT NULL, Dollars REAL, G REAL, VAM REAL, TPX REAL,
    "Rush" REAL, "YPRU" REAL, "Red Zone" REAL, "Red %" REAL, "Rec" REAL, "TDs" REAL,
    "100 yrd" REAL, "QS" REAL, "Sch" REAL,
    PRIMARY KEY (playerId, year)
);

CREATE TABLE WRTEPerfHist (
    playerId INTEGER NOT NULL, year INTEGER NOT NULL, Dollars REAL, G REAL, VAM REAL, TPX REAL,
    "Rec" REAL, "YPRE" REAL, "Target" REAL, "Comp %" REAL, "Rec Comp" REAL, "TDs" REAL,
    "100 yrd" REAL, "QS" REAL, "Sch" REAL,
    PRIMARY KEY (playerId, year)
);

CREATE TABLE KPerfHist (
    playerId INTEGER NOT NULL, year INTEGER NOT NULL, Dollars REAL, G REAL, VAM REAL, TPX REAL,
    "FG17-29" REAL, "FG30-39" REAL, "FG40-49" REAL, "FG50+" REAL, "FG-ATT" REAL, "M FG" REAL,
    "PAT" REAL, "QS" REAL, "Sch" REAL,
    PRIMARY KEY (playerId, year)
);

CREATE TABLE DTeamPerfHist (
    playerId INTEGER NOT NULL, year INTEGER NOT NULL, Dollars REAL, G REAL, VAM REAL, TPX REAL,
    "Points/G" REAL, "Yards/G" REAL, "Int" REAL, "Sacks" REAL, "Yards/Rush" REAL, "D TDs" REAL,
    "Fumb" REAL, "QS" REAL, "Sch" REAL,
    PRIMARY KEY (playerId, year)
);

CREATE TABLE DPlayerPerfHist (
    playerId INTEGER NOT NULL, year INTEGER NOT NULL, Dollars REAL, G REAL, VAM REAL, TPX REAL,
    "Tackle" REAL, "Assist" REAL, "Sacks" REAL, "Fum Rec" REAL, "F Fumb" REAL, "Int" REAL,
    "All TD" REAL, "Pass Def" REAL, "Sch" REAL,
    PRIMARY KEY (playerId, year)
);
