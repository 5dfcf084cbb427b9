/*
 * Ties each fixed column name to the ColumnIndexes member that holds its position, so code can go
 * from a name to a member without a branch per column. A row carries a pointer to member rather
 * than an index, and so works on any ColumnIndexes object, gColumnIndexes included. Entries()
 * gives the rows in table order for code that walks them all, and Find() reaches one row by its
 * preseason name through a hash built once from the same table. Neither reads or changes an index;
 * they only tell where it is kept and how its column is named.
 */
#include "players/ColumnIndexes.h"

#include <QHash>

// One object serves the whole program, so its indexes fit a single table and period at a time.
// Code that turns to another table must have it filled again first, or it would read that table at
// the positions of the previous one.
ColumnIndexes gColumnIndexes;

namespace {

using C = ColumnIndexes;
using G = ColumnIndexes::Group;
using X = ColumnIndexes::Suffix;

// The values are positional: preseason name, member, group, in-season name, its suffix, byName.
// Only Season rows have an in-season name; the others hold nullptr there, so the group must be
// tested before that name is used. For example, "effFP" is the preseason column of effFP, while in
// season the name starts from "FP" with the period suffix, the same as for the FP row, so both
// members then lead to one column. G alone is the Group alias, but C::G is a member. A new member
// needs a row here, or neither Entries() nor Find() will reach it.
const ColumnIndexes::Entry entries[] = {
    {"eff$", &C::effDollar, G::Season, "$", X::Dollar, true},
    {"$", &C::Dollar, G::Season, "$", X::Dollar, false},
    {"Simple", &C::Simple, G::Season, "Simple", X::Period, true},
    {"effSimple", &C::effSimple, G::Season, "Simple", X::Period, true},
    {"effTPX", &C::effTPX, G::Season, "TPX", X::Period, true},
    {"FP", &C::FP, G::Season, "FP", X::Period, false},
    {"effFP", &C::effFP, G::Season, "FP", X::Period, false},
    {"VAM", &C::VAM, G::Season, "VAM", X::Period, false},
    {"effVAM", &C::effVAM, G::Season, "VAM", X::Period, false},
    {"EAV$", &C::EAVDollar, G::Season, "EAV$", X::Period, false},
    {"Percentile", &C::Percentile, G::Season, "Percentile", X::Period, true},
    {"TB-HR", &C::TBMinusHR, G::Season, "TB-HR", X::Period, false},
    {"W/L", &C::WPerL, G::Period, nullptr, X::None, true},
    {"WHIP", &C::WHIP, G::Period, nullptr, X::None, true},
    {"K/I", &C::KPerI, G::Period, nullptr, X::None, true},
    {"Slug", &C::Slug, G::Period, nullptr, X::None, true},
    {"AVG", &C::AVG, G::Period, nullptr, X::None, true},
    {"K/AB", &C::KPerAB, G::Period, nullptr, X::None, true},
    {"R-HR", &C::RMinusHR, G::Period, nullptr, X::None, true},
    {"OBP", &C::OBP, G::Period, nullptr, X::None, true},
    {"OPS", &C::OPS, G::Period, nullptr, X::None, true},
    {"EYE", &C::EYE, G::Period, nullptr, X::None, true},
    {"QS%", &C::QSPct, G::Period, nullptr, X::None, true},
    {"OAVG", &C::OAVG, G::Period, nullptr, X::None, true},
    {"OOBP", &C::OOBP, G::Period, nullptr, X::None, true},
    {"K/BB", &C::KPerBB, G::Period, nullptr, X::None, true},
    {"SB-CS", &C::SBMinusCS, G::Period, nullptr, X::None, true},
    {"1B", &C::oneB, G::Period, nullptr, X::None, true},
    {"W-L", &C::WMinusL, G::Period, nullptr, X::None, true},
    {"BB/9", &C::BBPer9, G::Period, nullptr, X::None, true},
    {"K/9", &C::KPer9, G::Period, nullptr, X::None, true},
    {"S+H", &C::SPlusH, G::Period, nullptr, X::None, true},
    {"H+W", &C::HPlusW, G::Period, nullptr, X::None, true},
    {"PA", &C::PA, G::Period, nullptr, X::None, false},
    {"K/PA", &C::KPerPA, G::Period, nullptr, X::None, false},
    {"BB/PA", &C::BBPerPA, G::Period, nullptr, X::None, false},
    {"(2xS)+Holds-BS", &C::TwoXSPlusHoldsMinusBS, G::Period, nullptr, X::None, false},
    {"Saves+Holds-BS", &C::SavesPlusHoldsMinusBS, G::Period, nullptr, X::None, false},
    {"ERA", &C::ERA, G::Counting, nullptr, X::None, true},
    {"G", &C::G, G::Counting, nullptr, X::None, true},
    {"QS", &C::QS, G::Counting, nullptr, X::None, true},
    {"GF", &C::GF, G::Counting, nullptr, X::None, true},
    {"W", &C::W, G::Counting, nullptr, X::None, true},
    {"L", &C::L, G::Counting, nullptr, X::None, true},
    {"S", &C::S, G::Counting, nullptr, X::None, true},
    {"IP", &C::IP, G::Counting, nullptr, X::None, true},
    {"H", &C::H, G::Counting, nullptr, X::None, true},
    {"HR", &C::HR, G::Counting, nullptr, X::None, true},
    {"BB", &C::BB, G::Counting, nullptr, X::None, true},
    {"K", &C::K, G::Counting, nullptr, X::None, true},
    {"BS", &C::BS, G::Counting, nullptr, X::None, true},
    {"HD", &C::HD, G::Counting, nullptr, X::None, true},
    {"CG", &C::CG, G::Counting, nullptr, X::None, true},
    {"SH", &C::SH, G::Counting, nullptr, X::None, true},
    {"BFP", &C::BFP, G::Counting, nullptr, X::None, true},
    {"TB", &C::TB, G::Counting, nullptr, X::None, true},
    {"AB", &C::AB, G::Counting, nullptr, X::None, true},
    {"SB", &C::SB, G::Counting, nullptr, X::None, true},
    {"RBI", &C::RBI, G::Counting, nullptr, X::None, true},
    {"2B", &C::twoB, G::Counting, nullptr, X::None, true},
    {"3B", &C::threeB, G::Counting, nullptr, X::None, true},
    {"CS", &C::CS, G::Counting, nullptr, X::None, true},
    {"GS", &C::GS, G::Counting, nullptr, X::None, true},
    {"R", &C::R, G::Counting, nullptr, X::None, true},
    {"SO", &C::SO, G::Counting, nullptr, X::None, true},
    {"HBP", &C::HBP, G::Counting, nullptr, X::None, true},
    {"IBB", &C::IBB, G::Counting, nullptr, X::None, true},
    {"ERR", &C::ERR, G::Counting, nullptr, X::None, true},
    {"DP", &C::DP, G::Counting, nullptr, X::None, true},
    {"RP", &C::RP, G::Counting, nullptr, X::None, false},
    {"DT", &C::DT, G::Counting, nullptr, X::None, true},
    {"XB", &C::XB, G::Counting, nullptr, X::None, true},
    {"SAC", &C::SAC, G::Counting, nullptr, X::None, true},
    {"Production", &C::Production, G::Plain, nullptr, X::None, false},
    {"PLAYER", &C::PLAYER, G::Plain, nullptr, X::None, false},
    {"LG", &C::LG, G::Plain, nullptr, X::None, false},
    {"Player Name", &C::PlayerName, G::Plain, nullptr, X::None, false},
    {"TM", &C::TM, G::Plain, nullptr, X::None, false},
    {"playerId", &C::playerId, G::Plain, nullptr, X::None, false},
    {"Frozen", &C::Frozen, G::Plain, nullptr, X::None, false},
    {"Drafted", &C::Drafted, G::Plain, nullptr, X::None, false},
    {"POS", &C::POS, G::Plain, nullptr, X::None, false},
    {"RK", &C::RK, G::Plain, nullptr, X::None, false},
    {"wishList", &C::wishList, G::Plain, nullptr, X::None, false},
    {"injuryRisk", &C::injuryRisk, G::Plain, nullptr, X::None, false},
    {"avoid", &C::avoid, G::Plain, nullptr, X::None, false},
    {"higherThanConsensus", &C::higherThanConsensus, G::Plain, nullptr, X::None, false},
    {"lessThanConsensus", &C::lessThanConsensus, G::Plain, nullptr, X::None, false},
    {"rookie", &C::rookie, G::Plain, nullptr, X::None, false},
    {"Mult", &C::Mult, G::Plain, nullptr, X::None, false},
    {"Bye", &C::Bye, G::Plain, nullptr, X::None, false},
    {"ADP", &C::ADP, G::Plain, nullptr, X::None, false},
    {"ADPInput", &C::ADPInput, G::Plain, nullptr, X::None, false},
    {"UserOverrides", &C::UserOverrides, G::Plain, nullptr, X::None, false},
    {"Birthday", &C::Birthday, G::Plain, nullptr, X::None, false},
    {"Age", &C::Age, G::Plain, nullptr, X::None, false},
    {"CDM", &C::CDM, G::Plain, nullptr, X::None, true},
    {"lastYearC", &C::lastYearC, G::Plain, nullptr, X::None, false},
    {"lastYear1B", &C::lastYear1B, G::Plain, nullptr, X::None, false},
    {"lastYear2B", &C::lastYear2B, G::Plain, nullptr, X::None, false},
    {"lastYearSS", &C::lastYearSS, G::Plain, nullptr, X::None, false},
    {"lastYear3B", &C::lastYear3B, G::Plain, nullptr, X::None, false},
    {"lastYearOF", &C::lastYearOF, G::Plain, nullptr, X::None, false},
    {"lastYearDH", &C::lastYearDH, G::Plain, nullptr, X::None, false},
    {"lastYearP", &C::lastYearP, G::Plain, nullptr, X::None, false},
    {"lastYearLF", &C::lastYearLF, G::Plain, nullptr, X::None, false},
    {"lastYearCF", &C::lastYearCF, G::Plain, nullptr, X::None, false},
    {"lastYearRF", &C::lastYearRF, G::Plain, nullptr, X::None, false},
    {"List", &C::List, G::Plain, nullptr, X::None, false},
    {"consistencyFactor", &C::consistencyFactor, G::Plain, nullptr, X::None, false},
    {"secondHalfProduction", &C::secondHalfProduction, G::Plain, nullptr, X::None, false},
    {"ballParkProduction", &C::ballParkProduction, G::Plain, nullptr, X::None, false},
    {"teamProduction", &C::teamProduction, G::Plain, nullptr, X::None, false},
    {"forecastRisk", &C::forecastRisk, G::Plain, nullptr, X::None, false},
    {"eyeArrow", &C::eyeArrow, G::Plain, nullptr, X::None, false},
    {"slugArrow", &C::slugArrow, G::Plain, nullptr, X::None, false},
    {"kiArrow", &C::kiArrow, G::Plain, nullptr, X::None, false},
    {"oobaArrow", &C::oobaArrow, G::Plain, nullptr, X::None, false},
    {"rawEav", &C::rawEav, G::Plain, nullptr, X::None, true},
    {"TPX", &C::TPX, G::Plain, nullptr, X::None, false},
    {"INF$", &C::INFDollar, G::Plain, nullptr, X::None, false},
    {"rostered", &C::rostered, G::Plain, nullptr, X::None, false},
};

}  // namespace

// The span views the static table without copying it, so it and pointers to its rows stay valid
// for the whole run. To reach the index a row stands for, apply its member pointer to an object,
// as in gColumnIndexes.*entry.index.
std::span<const ColumnIndexes::Entry> ColumnIndexes::Entries()
{
    return entries;
}

// The match is exact and case-sensitive: "Frozen" finds its row, "frozen" gives null, and so does
// a name with a period suffix such as "AVG 7". The byName flag is not looked at here, so "FP" is
// found although its flag is false; a caller that cares must test the flag itself.
const ColumnIndexes::Entry* ColumnIndexes::Find(const QString& name)
{
    // Built on the first call and kept, so later calls cost one hash look-up instead of a walk
    // through the table. The language makes this initialisation run once even if several threads
    // arrive together, and the hash is not changed afterwards.
    static const QHash<QString, const Entry*> byName = [] {
        // Preseason names must stay unique in the table: insert replaces the value of an equal
        // key, so a repeated name would hide the earlier row from Find() while Entries() still
        // listed both.
        QHash<QString, const Entry*> all;
        for (const Entry& entry : entries)
            all.insert(QString::fromLatin1(entry.name), &entry);
        return all;
    }();
    // An unknown name gives null, which callers must test before using the row.
    return byName.value(name, nullptr);
}
