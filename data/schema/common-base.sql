-- Delivered tables of both editions. The base file carries them as the source of the versioned
-- table copy and every league file carries the same tables with the same columns in the same
-- order, because the copy is "insert ... select *" and columns match by position.
-- Conventions of every schema file: text is COLLATE NOCASE (the program's SQL relies on
-- case-insensitive comparison); yes/no flags are declared BOOLEAN and hold -1/0, so that the
-- database layer reads them as truth values; flags that the program writes 1/0 and compares with
-- 1 are INTEGER 0/1; dates are declared DATETIME and hold ISO-8601 text; statistics are REAL so
-- that divisions never truncate.

CREATE TABLE UpgradeTables (
    tableName TEXT COLLATE NOCASE NOT NULL UNIQUE,
    version INTEGER NOT NULL
);

CREATE TABLE DatabaseVersion (
    asOfDate DATETIME NOT NULL
);

-- Day of the season; below 1 is preseason. The league loader needs one row.
CREATE TABLE InSeason (
    dayNo INTEGER NOT NULL
);

CREATE TABLE InSeasonRecs (
    playerId INTEGER PRIMARY KEY,
    recommendation TEXT COLLATE NOCASE,
    gamesThisWeek REAL
);

CREATE TABLE HistoricalRowTitles (
    rowTitle TEXT COLLATE NOCASE NOT NULL,
    sport TEXT COLLATE NOCASE NOT NULL,
    sortOrder REAL NOT NULL
);

-- publishDate is shown mm/dd/yyyy; stored as a date like every other stamp.
CREATE TABLE PdfFiles (
    reportName TEXT COLLATE NOCASE PRIMARY KEY,
    publishDate DATETIME,
    pdffile BLOB,
    clientFileName TEXT COLLATE NOCASE
);

CREATE TABLE Videos (
    id INTEGER PRIMARY KEY,
    video TEXT COLLATE NOCASE,
    title TEXT COLLATE NOCASE
);

-- Percentile ranges; the range with fromValue 0 catches every percentile.
CREATE TABLE EAVMultiplier (
    fromValue REAL NOT NULL,
    toValue REAL,
    aggressive REAL NOT NULL,
    typical REAL NOT NULL,
    conservative REAL NOT NULL
);
