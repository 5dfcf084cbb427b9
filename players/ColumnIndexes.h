#pragma once

#include <QString>

#include <cstdint>
#include <span>

// The column indexes of the program's fixed column names in one player table for one stat period,
// filled by InSeasonModule::SetColumnIndexes; -1 where the table has no such column, also before the
// first fill, so that no entry points at a real column it was not found as. Members are
// named after the column they hold in preseason ("$" is Dollar, "W/L" WPerL, "TB-HR" TBMinusHR,
// "1B" oneB, "INF$" INFDollar).
struct ColumnIndexes {
    // Entries that follow the league's in-season state.
    int32_t effDollar = -1, Dollar = -1, Simple = -1, effSimple = -1, effTPX = -1, FP = -1, effFP = -1, VAM = -1,
            effVAM = -1, EAVDollar = -1, Percentile = -1, TBMinusHR = -1;
    // Rates, looked up with the period suffix (" 7").
    int32_t WPerL = -1, WHIP = -1, KPerI = -1, Slug = -1, AVG = -1, KPerAB = -1, RMinusHR = -1, OBP = -1, OPS = -1,
            EYE = -1, QSPct = -1, OAVG = -1, OOBP = -1, KPerBB = -1, SBMinusCS = -1, oneB = -1, WMinusL = -1,
            BBPer9 = -1, KPer9 = -1, SPlusH = -1, HPlusW = -1, PA = -1, KPerPA = -1, BBPerPA = -1,
            TwoXSPlusHoldsMinusBS = -1, SavesPlusHoldsMinusBS = -1;
    // Counting statistics, looked up with the counting suffix (" 7 X A").
    int32_t ERA = -1, G = -1, QS = -1, GF = -1, W = -1, L = -1, S = -1, IP = -1, H = -1, HR = -1, BB = -1, K = -1,
            BS = -1, HD = -1, CG = -1, SH = -1, BFP = -1, TB = -1, AB = -1, SB = -1, RBI = -1, twoB = -1,
            threeB = -1, CS = -1, GS = -1, R = -1, SO = -1, HBP = -1, IBB = -1, ERR = -1, DP = -1, RP = -1, DT = -1,
            XB = -1, SAC = -1;
    // Looked up by their name alone.
    int32_t Production = -1, PLAYER = -1, LG = -1, PlayerName = -1, TM = -1, playerId = -1, Frozen = -1,
            Drafted = -1, POS = -1, RK = -1, wishList = -1, injuryRisk = -1, avoid = -1, higherThanConsensus = -1,
            lessThanConsensus = -1, rookie = -1, Mult = -1, Bye = -1, ADP = -1, ADPInput = -1, UserOverrides = -1,
            Birthday = -1, Age = -1, CDM = -1, lastYearC = -1, lastYear1B = -1, lastYear2B = -1, lastYearSS = -1,
            lastYear3B = -1, lastYearOF = -1, lastYearDH = -1, lastYearP = -1, lastYearLF = -1, lastYearCF = -1,
            lastYearRF = -1, List = -1, consistencyFactor = -1, secondHalfProduction = -1,
            ballParkProduction = -1, teamProduction = -1, forecastRisk = -1, eyeArrow = -1, slugArrow = -1,
            kiArrow = -1, oobaArrow = -1, rawEav = -1, TPX = -1, INFDollar = -1, rostered = -1;

    // How an entry is looked up.
    enum class Group { Season, Period, Counting, Plain };
    enum class Suffix { None, Dollar, Period };
    struct Entry {
        const char* name;  // the preseason column name
        int32_t ColumnIndexes::*index;
        Group group;
        // Season entries in season: the column name before the period's suffix.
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
