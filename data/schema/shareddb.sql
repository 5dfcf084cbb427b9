-- Shared database ("shareddb.mdb"): the user's projection overrides, common to every league of
-- the edition. overrideName is a grid column key, or the marker "UserOverrides".
CREATE TABLE UserOverrides (
    playerId INTEGER NOT NULL,
    overrideName TEXT COLLATE NOCASE NOT NULL,
    overrideValue TEXT COLLATE NOCASE
);
CREATE INDEX UserOverrides_playerId ON UserOverrides (playerId);
