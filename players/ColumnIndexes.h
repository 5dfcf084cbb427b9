#pragma once

#include <QString>

#include <cstdint>
#include <span>

// The column indexes of the program's fixed column names in one player table for one stat period,
// filled by InSeasonModule::SetColumnIndexes; -1 where the table has no such column. Members are
// named after the column they hold in preseason ("$" is Dollar, "W/L" WPerL, "TB-HR" TBMinusHR,
// "1B" oneB, "INF$" INFDollar).
struct ColumnIndexes {
    // Entries that follow the league's in-season state.
    int32_t effDollar = 0, Dollar = 0, Simple = 0, effSimple = 0, effTPX = 0, FP = 0, effFP = 0, VAM = 0,
            effVAM = 0, EAVDollar = 0, Percentile = 0, TBMinusHR = 0;
    // Rates, looked up with the period suffix (" 7").
    int32_t WPerL = 0, WHIP = 0, KPerI = 0, Slug = 0, AVG = 0, KPerAB = 0, RMinusHR = 0, OBP = 0, OPS = 0,
            EYE = 0, QSPct = 0, OAVG = 0, OOBP = 0, KPerBB = 0, SBMinusCS = 0, oneB = 0, WMinusL = 0,
            BBPer9 = 0, KPer9 = 0, SPlusH = 0, HPlusW = 0, PA = 0, KPerPA = 0, BBPerPA = 0,
            TwoXSPlusHoldsMinusBS = 0, SavesPlusHoldsMinusBS = 0;
    // Counting statistics, looked up with the counting suffix (" 7 X A").
    int32_t ERA = 0, G = 0, QS = 0, GF = 0, W = 0, L = 0, S = 0, IP = 0, H = 0, HR = 0, BB = 0, K = 0,
            BS = 0, HD = 0, CG = 0, SH = 0, BFP = 0, TB = 0, AB = 0, SB = 0, RBI = 0, twoB = 0, threeB = 0,
            CS = 0, GS = 0, R = 0, SO = 0, HBP = 0, IBB = 0, ERR = 0, DP = 0, RP = 0, DT = 0, XB = 0, SAC = 0;
    // Looked up by their name alone.
    int32_t Production = 0, PLAYER = 0, LG = 0, PlayerName = 0, TM = 0, playerId = 0, Frozen = 0,
            Drafted = 0, POS = 0, RK = 0, wishList = 0, injuryRisk = 0, avoid = 0, higherThanConsensus = 0,
            lessThanConsensus = 0, rookie = 0, Mult = 0, Bye = 0, ADP = 0, ADPInput = 0, UserOverrides = 0,
            Birthday = 0, Age = 0, CDM = 0, lastYearC = 0, lastYear1B = 0, lastYear2B = 0, lastYearSS = 0,
            lastYear3B = 0, lastYearOF = 0, lastYearDH = 0, lastYearP = 0, lastYearLF = 0, lastYearCF = 0,
            lastYearRF = 0, List = 0, consistencyFactor = 0, secondHalfProduction = 0,
            ballParkProduction = 0, teamProduction = 0, forecastRisk = 0, eyeArrow = 0, slugArrow = 0,
            kiArrow = 0, oobaArrow = 0, rawEav = 0, TPX = 0, INFDollar = 0, rostered = 0;

    // How an entry is looked up.
    enum class Group { Season, Period, Counting, Plain };
    enum class Suffix { None, Dollar, Period };
    struct Entry {
        const char* name;  // the preseason column name
        int32_t ColumnIndexes::*index;
        Group group;
        // Season entries in season: the column name before the period's suffix, none when the
        // entry is not refreshed in season.
        const char* inSeasonName;
        Suffix inSeasonSuffix;
        // GetColumnIndex answers the entry for its exact name.
        bool byName;
    };
    static std::span<const Entry> Entries();
    // The entry of that preseason name, or none.
    static const Entry* Find(const QString& name);
};

// The cache of the table most recently prepared, for the period then given.
extern ColumnIndexes gColumnIndexes;
