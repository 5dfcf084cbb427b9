/*
 * Holds the opened league in memory: parameters, slots, drafted counters, teams, picks and
 * keepers. reload fills all of this from the league database, and most other methods answer from
 * memory, so it has to run first and again for another league. Parameters and the slots of each
 * position share one keyed collection, read through val, on which the slot totals and weightings
 * are built. Changes to drafted counters go through applyCounterChanges, which commits them to the
 * database before memory follows. The baseball weightings are worked out on demand while dirty_ is
 * set, which reload does at its end.
 */
#include "league/LeagueInfo.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "common/Shared.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "league/EAVMultiplier.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <functional>

// Set by reload to the table name without the sport code.
QString gGridColumnsTable;

namespace {

const QString& sport()
{
    return Edition::SportCode();
}

// Raises an rt::Error when no league database is set, so that a caller fails in a way that
// reload's steps can catch and log.
db::Database& leagueDb()
{
    if (!gLeagueDb)
        rt::Raise(91);
    return GenericDb::Opened(gLeagueDb);
}

// The reserve slot "RF" is left out and added by TotalFBStartersAndReservesCount. Each code listed
// must be among the loaded positions, otherwise val reports it as unknown whenever a total is
// taken.
const std::initializer_list<const char*> kFBStarters = {"QB", "RB", "WR", "TE", "K", "D",
                                                        "LB", "DB", "DL", "UF", "UF2", "UF3"};
// The baseball counterpart, without the reserve slot "RZ".
const std::initializer_list<const char*> kBBStarters = {"1B", "2B", "SS", "3B", "OF", "C", "P",
                                                        "RP", "CN", "MI", "UP", "U", "DH"};
// Together with kBBPitcherSlots this covers kBBStarters, each slot once. A slot added to
// kBBStarters alone would count in the totals but not in a weighting.
const std::initializer_list<const char*> kBBBatterSlots = {"CN", "MI", "U",  "C",  "1B",
                                                           "2B", "SS", "3B", "OF", "DH"};
const std::initializer_list<const char*> kBBPitcherSlots = {"P", "RP", "UP"};

// Parameter keys in the order they are stored, each with its column of the parameter table.
struct ParameterKey {
    // The name under which val finds the value. It can differ from the column, as "NumberTeams"
    // does from teamCount.
    const char* key;
    const char* column;  // nullptr: a fixed 16-bit zero
};

// Loaded in both editions. A column named here or in an edition's list must also stand in
// parameterQuery, since the values are fetched from its result by name.
constexpr ParameterKey kCommonKeys[] = {
    {"draftOption", "draftOption"},
    {"MinBidValue", "minBidValue"},
    {"DollarsAllowed", "dollarsAllowed"},
    {"NumberTeams", "teamCount"},
    {"fantasySystem", "fantasySystem"},
    {"leagueType", "leagueType"},
    {"useFP", "useFP"},
    {"rotoAdvanced", "rotoAdvanced"},
    {"cheatsheetDisplayOption", "cheatsheetDisplayOption"},
    {"eavOption", "eavOption"},
    {"draftType", "draftType"},
    {"serpentineOrder", "serpentineOrder"},
    {"serpentineDirection", "serpentineDirection"},
    {"draftPosition", "draftPosition"},
    {"autoInflation", "autoInflation"},
    {"rankDisplayOption", "rankDisplayOption"},
    {"draftedStarters", nullptr},
    {"draftedReserves", nullptr},
    {"neededStarters", nullptr},
    {"neededReserves", nullptr},
    {"adpType", "adpType"},
};

// Loaded in the football edition only; asking val for one of these keys in baseball ends in its
// "unknown" message and 0.
constexpr ParameterKey kFootballKeys[] = {
    {"copyRushingSettings", "copyRushingSettings"},
    {"copyReceivingSettings", "copyReceivingSettings"},
    {"fbUsesDollars", "fbUsesDollars"},
    {"flexDefinition", "flexDefinition"},
    {"flexDefinition2", "flexDefinition2"},
    {"flexDefinition3", "flexDefinition3"},
    {"manualBudgetAllocation", "manualBudgetAllocation"},
    {"manualDollarAllocation", "manualDollarAllocation"},
    {"usesSpecialTeams", "usesSpecialTeams"},
    {"usesCombinations", "usesCombinations"},
    {"excludeWeek17", "excludeWeek17"},
};

constexpr ParameterKey kBaseballKeys[] = {
    {"batterFactor", "batterFactor"},
    {"pitcherFactor", "pitcherFactor"},
    {"hittingSplit", "hittingSplit"},
    {"pitchingSplit", "pitchingSplit"},
    {"positionEligibility", "positionEligibility"},
};

// Each column once: a column named twice would come back under a qualified name.
QString parameterQuery()
{
    // adpType is read in both editions but sits in the edition's part, so it must not be repeated
    // in the common part below.
    QString editionColumns = Edition::IsBaseball()
        ? QStringLiteral("positionEligibility, hittingSplit, pitchingSplit, pitcherFactor, batterFactor, "
                         "adpType, ")
        : QStringLiteral("manualDollarAllocation, manualBudgetAllocation, copyRushingSettings, "
                         "copyReceivingSettings, fbUsesDollars, flexDefinition, flexDefinition2, "
                         "flexDefinition3, usesSpecialTeams, usesCombinations, excludeWeek17, adpType, ");
    return QStringLiteral("select rankDisplayOption, serpentineOrder, serpentineDirection, draftType, "
                          "draftPosition, autoInflation, ")
         + editionColumns
         + QStringLiteral("eavOption, cheatsheetDisplayOption, dollarsAllowed, minBidValue, teamCount, "
                          "draftOption, fantasySystem, leagueType, useFP, rotoAdvanced from ")
         + sport() + QStringLiteral("LeagueParameters");
}

// The numbered trace boxes of a run with the command-line word "debug".
void trace(const char* text)
{
    if (gDebugBoxes)
        Messages().SystemMessage(QString::fromLatin1(text), Shared::ProgramTitle);
}

// An empty variant counts as 0. Anything else goes through rt::CDbl, which may raise.
double numberOrZero(const rt::Variant& value)
{
    return value.isEmpty() ? 0 : rt::CDbl(value);
}

// New value of a counter in 16-bit arithmetic; overflow is an error.
int16_t addToCounter(double current, int16_t delta)
{
    // Added in 32 bits so that an overflow can be seen: 32767 plus 1 gives 32768, which is above
    // INT16_MAX and raises, where a 16-bit sum could not hold it.
    int32_t sum = int32_t(rt::CInt(current)) + delta;
    if (sum < INT16_MIN || sum > INT16_MAX)
        rt::Raise(rt::errOverflow);
    return int16_t(sum);
}

}  // namespace

// Every dictionary starts out created and empty, so methods called before the first reload have
// one to work on.
LeagueInfo::LeagueInfo()
    : excludeTeams_(kv::FastDicPtr::Create()),
      vamGroupFactor_(kv::FastDicPtr::Create()),
      additionalPosAllowedDict_(kv::FastDicPtr::Create()),
      draftedPosCountsDict_(kv::FastDicPtr::Create()),
      draftedAtPosCountsDict_(kv::FastDicPtr::Create()),
      myDraftedAtPosCountsDict_(kv::FastDicPtr::Create()),
      maxAllowedDict_(kv::FastDicPtr::Create()),
      maxAllowedCapDict_(kv::FastDicPtr::Create()),
      myRealDraftedAtPosCountsDict_(kv::FastDicPtr::Create()),
      keepersDict_(kv::FastDicPtr::Create()),
      formattingDict_(kv::FastDicPtr::Create())
{
}

LeagueInfo::~LeagueInfo() = default;

// One instance for the whole program, built on the first call. Code that keeps the reference sees
// the new contents after a reload, since the object is refilled and not replaced.
LeagueInfo& League()
{
    static LeagueInfo league;
    return league;
}

// ---- parameters and loading

QString LeagueInfo::keyEntry(const QString& key) const
{
    // The form in which val lists valid choices: for the key QB, the text of varName_ followed by
    // ("QB").
    return varName_ + QStringLiteral("(\"") + key + QStringLiteral("\")");
}

// Looks up a parameter or the slots of a position. An unknown key is logged and shown to the user,
// then answered with 0, so that sums over several keys carry on.
rt::Variant LeagueInfo::val(const QString& key) const
{
    if (leagueParams_.Contains(key))
        return leagueParams_.Item(key);
    // validKeys_ is gathered by reload: two parameter names, then the code of each position that
    // was read.
    QString message = QStringLiteral("Unknown category type: ") + keyEntry(key)
                    + QStringLiteral(".   Valid choices are: ") + QChar('\r') + validKeys_;
    Calculations::WriteErrorLog(message);
    Messages().SystemMessage(message, Shared::ProgramTitle);
    return rt::Variant(int16_t(0));
}

// Replaces an entry in memory only. Whoever calls it has to write the database as well if the
// value is to last beyond the next reload, as ResetDraftOptions does.
void LeagueInfo::SetValue(const QString& key, rt::Variant value)
{
    leagueParams_.Remove(key);
    leagueParams_.Add(std::move(value), key);
}

void LeagueInfo::LoadFormatting()
{
    // Replaces the whole dictionary, so no formats of an earlier league stay behind.
    formattingDict_ = GenericDb::QueryDictionary(gLeagueDb, QStringLiteral("select fieldName, formatDigits from Formatting"));
}

// Empties the list in memory and leaves the table ExcludeTeams alone, so the next reload reads the
// teams in again.
void LeagueInfo::ResetExcludeTeams()
{
    excludeTeams_ = kv::FastDicPtr::Create();
}

void LeagueInfo::LoadBBExtraParameters()
{
    // A league without a row must not inherit the weights of the league loaded before it.
    alNlBatterExtraWeight_ = 0;
    alNlPitcherExtraWeight_ = 0;
    trace("we 1");
    db::Recordset rs = leagueDb().OpenRecordset(QStringLiteral("select * from BBExtraLeagueParameters"));
    trace("we 2");
    // Only the first row is used.
    if (!rs.Eof()) {
        alNlBatterExtraWeight_ = rt::CDbl(rs[QStringLiteral("alNlBatterExtraWeight")]);
        alNlPitcherExtraWeight_ = rt::CDbl(rs[QStringLiteral("alNlPitcherExtraWeight")]);
    }
    trace("we 2.3");
    rs.Close();
}

// Rebuilds the whole state for the current league database. The order counts: parameters come
// first, then the positions, which join the same collection, then the reserve slots, which need
// the finished starter totals, and last the teams and picks. Early failures go to the caller; once
// the first position row is entered they are logged and passed over.
void LeagueInfo::reload()
{
    trace("reload 1");
    // All containers are started afresh, because the loops below only add to them; positions and
    // counts of the league before would otherwise mix with the new ones.
    vamGroupName_ = rt::Collection();
    vamGroup_ = rt::Collection();
    pos2VamGroup_ = rt::Collection();
    vamGroupFactor_ = kv::FastDicPtr::Create();
    additionalPosAllowedDict_ = kv::FastDicPtr::Create();
    draftedPosCountsDict_ = kv::FastDicPtr::Create();
    draftedAtPosCountsDict_ = kv::FastDicPtr::Create();
    myDraftedAtPosCountsDict_ = kv::FastDicPtr::Create();
    myRealDraftedAtPosCountsDict_ = kv::FastDicPtr::Create();
    maxAllowedDict_ = kv::FastDicPtr::Create();
    maxAllowedCapDict_ = kv::FastDicPtr::Create();

    if (Edition::IsBaseball())
        LoadBBExtraParameters();
    trace("reload 2");

    // Player types count from 0, so the highest type plus one is their number: with 6 as the
    // highest there are 7.
    playerTypeCount_ = int16_t(rt::CInt(GenericDb::QueryValue(
                                   gLeagueDb, QStringLiteral("select max(positionType) from ") + sport()
                                                   + QStringLiteral("PositionParameters")))
                               + 1);
    // Allocates one entry more than there are types. The max keeps a negative count from turning
    // into a huge size_t.
    positionCountByType_.assign(size_t(std::max<int>(playerTypeCount_ + 1, 0)), 0.0);

    trace("reload 3");
    // Cleared before the query, so a failure there does not leave the day of the league loaded
    // before.
    inSeasonDay_ = 0;
    gGridColumnsTable = QStringLiteral("GridColumns");
    inSeasonDay_ = rt::CInt(GenericDb::QueryValue(gLeagueDb, QStringLiteral("select dayNo from InSeason where 1=1")));

    trace("reload 4");
    LoadFormatting();
    trace("reload 5");
    excludeTeams_ = kv::FastDicPtr::Create();
    // Starts the list of valid choices that val shows; each position row below adds its own code.
    validKeys_ = keyEntry(QStringLiteral("DollarsAllowed")) + QChar(' ') + keyEntry(QStringLiteral("NumberTeams"));

    leagueParams_ = rt::Collection();
    {
        db::Recordset rs = leagueDb().OpenRecordset(parameterQuery());
        // Adds one entry per key in the order of the list. Keys without a column get a 16-bit 0
        // and read nothing from the row.
        auto addKeys = [&](const auto& keys) {
            for (const ParameterKey& k : keys)
                leagueParams_.Add(k.column ? rs[QLatin1String(k.column)] : rt::Variant(int16_t(0)),
                                  QString::fromLatin1(k.key));
        };
        for (; !rs.Eof(); rs.MoveNext()) {
            addKeys(kCommonKeys);
            if (Edition::IsBaseball())
                addKeys(kBaseballKeys);
            else
                addKeys(kFootballKeys);
        }
        rs.Close();
    }

    trace("reload 6");

    // Up to the first position row's own entries a failure goes to the caller; from there on a
    // failing step is logged and skipped, so that a league with one bad row still loads.
    bool tolerant = false;
    // Runs a piece of work under the rule now in force. tolerant is captured by reference, so
    // setting it further down changes how all later steps behave. Only rt::Error is caught; other
    // exceptions leave reload.
    auto step = [&tolerant](const std::function<void()>& work) {
        if (!tolerant) {
            work();
            return;
        }
        try {
            work();
        } catch (const rt::Error& e) {
            Calculations::WriteErrorLog(QStringLiteral("LeagueInfo.reload"), e);
        }
    };

    double reserves = 0;
    // Gives the entry to be changed, or raises for a player type outside the vector. The
    // surrounding step then logs it, and that row's slots are left out of the count.
    auto slotsOfType = [this](int type) -> double& {
        if (type < 0 || size_t(type) >= positionCountByType_.size())
            rt::Raise(rt::errSubscript);
        return positionCountByType_[size_t(type)];
    };
    {
        // A position appears only if its group has a row in the VamGroup table. The order by id
        // also sets the order in which groups and valid keys are collected.
        db::Recordset rs = leagueDb().OpenRecordset(
            QStringLiteral("select positionParameterId, positionName, maxAllowed, maxAllowedCap, t1.vamGroup, "
                           "factor, draftedCount, draftedAtCount, myDraftedAtCount, myRealDraftedAtCount, "
                           "positionType from ")
            + sport() + QStringLiteral("PositionParameters t1, ") + sport()
            + QStringLiteral("VamGroup t2 where t1.vamGroup=t2.vamGroup order by t1.positionParameterId"));
        try {
            for (; !rs.Eof(); rs.MoveNext()) {
                // Read outside the steps: an error here reaches the catch behind the loop and ends
                // the reading, whereas an error inside a step costs only that step.
                QString position = rt::CStr(rs[QStringLiteral("positionName")]);
                QString group = rt::CStr(rs[QStringLiteral("vamGroup")]);
                rt::Variant maxAllowed = rs[QStringLiteral("maxAllowed")];
                // Makes the slots of a position a parameter under its code, which is how
                // sumOfValues and the weightings find them through val.
                step([&] { leagueParams_.Add(maxAllowed, position); });
                step([&] { pos2VamGroup_.Add(group, position); });
                step([&] {
                    if (!additionalPosAllowedDict_.Exists(position))
                        additionalPosAllowedDict_.Add(position, rt::Variant(int16_t(0)));
                });
                // All six values share one step, so once tolerant is set, a value that cannot be
                // converted skips those after it for this position and keeps those before it.
                step([&] {
                    draftedPosCountsDict_.Add(position, rt::CLng(rs[QStringLiteral("draftedCount")]));
                    draftedAtPosCountsDict_.Add(position, rt::CLng(rs[QStringLiteral("draftedAtCount")]));
                    myDraftedAtPosCountsDict_.Add(position, rt::CLng(rs[QStringLiteral("myDraftedAtCount")]));
                    myRealDraftedAtPosCountsDict_.Add(position, rt::CLng(rs[QStringLiteral("myRealDraftedAtCount")]));
                    maxAllowedDict_.Add(position, rt::CLng(maxAllowed));
                    maxAllowedCapDict_.Add(position, rt::CLng(rs[QStringLiteral("maxAllowedCap")]));
                });
                // Several positions can share a group, so its factor is entered with the first of
                // them.
                step([&] {
                    if (!vamGroupFactor_.Exists(group))
                        vamGroupFactor_.Add(group, rs[QStringLiteral("factor")]);
                });
                // Set inside the loop, so only the steps above, and only for the first row, can
                // still fail the whole load.
                tolerant = true;
                step([&] {
                    int16_t type = rt::CInt(rs[QStringLiteral("positionType")]);
                    AddToVamGroup(maxAllowed, group);
                    double perTeam = rt::CDbl(maxAllowed);
                    if (Edition::IsBaseball() && type == 2) {
                        // A slot of either kind: half to the batters, the rest to the pitchers.
                        double half = rt::RoundHalfEven(perTeam / 2);
                        // Rounding is to the even neighbour: of 5 slots, 2.5 becomes 2 for the
                        // batters and leaves 3 for the pitchers; of 7, 3.5 becomes 4 and leaves 3.
                        // Subtracting the half keeps the sum equal to the slots.
                        slotsOfType(0) += half;
                        slotsOfType(1) += perTeam - half;
                    } else if (DraftModule::IsReserveSlot(position)) {
                        // Held back here, because it can be spread only when the slots of all
                        // starters are known.
                        reserves = perTeam;
                    } else {
                        slotsOfType(type) += perTeam;
                    }
                });
                // A position whose group bears its own name has already been counted under that
                // name; without this test its slots would count twice.
                step([&] {
                    if (group != position)
                        AddToVamGroup(maxAllowed, position);
                });
                validKeys_ += QChar(' ') + keyEntry(position);
            }
        } catch (const rt::Error& e) {
            // Before the first row has got as far as its steps, nothing useful is loaded, so the
            // error is passed on.
            if (!tolerant)
                throw;
            // A row that cannot be read ends the loop; the rows before it stay.
            Calculations::WriteErrorLog(QStringLiteral("LeagueInfo.reload"), e);
        }
        rs.Close();
    }
    validKeys_ = rt::LTrim(validKeys_);
    tolerant = true;
    trace("reload 7");

    if (!Edition::IsBaseball() && reserves > 0) {
        step([&] {
            // The reserve slots are spread over the player types in proportion to their starters.
            double starters = TotalFBStartersCount();
            // Raised on purpose: the step logs it and leaves the counts as they are, where a
            // floating-point division by 0 would have filled them with NaN.
            if (starters == 0)
                rt::Raise(rt::errDivisionByZero);
            // With 9 starters and 6 reserves, a type with 3 slots gets 6 * 3 / 9 = 2 more and ends
            // at 5. The entries may be changed in place, since each share depends only on its own
            // entry and on the starter total taken beforehand.
            for (size_t t = 0; t <= 6 && t < positionCountByType_.size(); ++t)
                positionCountByType_[t] += reserves * positionCountByType_[t] / starters;
        });
    }

    trace("reload 8");
    step([&] {
        db::Recordset rs = leagueDb().OpenRecordset(QStringLiteral("select teamName from ExcludeTeams"));
        for (; !rs.Eof(); rs.MoveNext()) {
            // Stored in upper case, so a lookup in this list has to use the upper-case name.
            QString name = rt::UCase(rt::CStr(rs[QStringLiteral("teamName")]));
            excludeTeams_.Add(name, name);
        }
        rs.Close();
    });

    // The multipliers belong to the league, so every league reads its own.
    step([&] {
        // The object is created once and refilled on every reload, so anyone sharing it sees the
        // multipliers of the current league.
        if (!eavMultiplier_)
            eavMultiplier_ = std::make_shared<EAVMultiplier>();
        eavMultiplier_->load();
    });

    trace("reload 9");
    // Teams and picks are separate steps, so a failure among the teams does not keep the draft
    // order from loading.
    step([&] { ReloadFantasyTeams(); });
    step([&] { ReloadDraftOrder(); });

    step([&] {
        const QString key = QStringLiteral("MinBidValue");
        bool raise = !leagueParams_.Contains(key);
        // A minimum bid that is missing, 0 or negative becomes 0.01 in memory, while the table
        // keeps its value. A bid of 1 stays as it is, and a null is left alone.
        if (!raise) {
            const rt::Variant& value = leagueParams_.Item(key);
            raise = !value.isNull() && rt::CDbl(value) <= 0;
        }
        if (raise) {
            if (leagueParams_.Contains(key))
                leagueParams_.Remove(key);
            leagueParams_.Add(rt::Variant(0.01), key);
        }
    });

    // Slots, teams and extra weights may all have changed, so weightings computed earlier no
    // longer hold.
    dirty_ = true;
    trace("reload 10");
}

// ---- slot totals and weighting

int32_t LeagueInfo::maxAllowedCap(const QString& position) const
{
    // The message does not end the call; the lookup below still runs for the unknown position.
    if (!maxAllowedCapDict_.Exists(position))
        Messages().SystemMessage(QStringLiteral("Unknown position ") + position + QStringLiteral(" in MaxAllowedCap"),
                                 Shared::ProgramTitle);
    return int32_t(numberOrZero(maxAllowedCapDict_.Item(position)));
}

// Adds up the slots of the listed positions through val, so a position that was not loaded
// triggers its message and adds 0. The sum is brought back to 16 bits after each key.
int16_t LeagueInfo::sumOfValues(std::initializer_list<const char*> keys) const
{
    int16_t total = 0;
    for (const char* key : keys)
        total = rt::CInt(total + rt::CDbl(val(QLatin1String(key))));
    return total;
}

// Goes over the positions actually loaded, not over a fixed list, and counts starter slots only.
int16_t LeagueInfo::TotalMaxAllowedCap() const
{
    int16_t total = 0;
    for (const rt::Variant& key : maxAllowedCapDict_.Keys()) {
        QString position = rt::CStr(key);
        if (DraftModule::IsStarterSlot(position))
            total = rt::CInt(total + numberOrZero(maxAllowedCapDict_.Item(position)));
    }
    return total;
}

int16_t LeagueInfo::TotalMaxAllowed(bool includeReserves) const
{
    int16_t total = 0;
    for (const rt::Variant& key : maxAllowedDict_.Keys()) {
        QString position = rt::CStr(key);
        if (!DraftModule::IsReserveSlot(position) || includeReserves)
            total = rt::CInt(total + numberOrZero(maxAllowedDict_.Item(position)));
    }
    return total;
}

// Picks the edition's list, since the slot codes of one sport are unknown to val in the other.
int16_t LeagueInfo::TotalStartersCount() const
{
    return Edition::IsBaseball() ? TotalBBStartersCount() : TotalFBStartersCount();
}

int16_t LeagueInfo::TotalStartersAndReservesCount() const
{
    return Edition::IsBaseball() ? TotalBBStartersAndReservesCount() : TotalFBStartersAndReservesCount();
}

int16_t LeagueInfo::TotalFBStartersCount() const
{
    return sumOfValues(kFBStarters);
}

int16_t LeagueInfo::TotalBBStartersCount() const
{
    return sumOfValues(kBBStarters);
}

int16_t LeagueInfo::TotalFBStartersAndReservesCount() const
{
    // "RF" holds the reserve slots in football; "RZ" does so in baseball.
    return rt::CInt(TotalFBStartersCount() + rt::CDbl(val(QStringLiteral("RF"))));
}

int16_t LeagueInfo::TotalBBStartersAndReservesCount() const
{
    return rt::CInt(TotalBBStartersCount() + rt::CDbl(val(QStringLiteral("RZ"))));
}

// Multiplies by the league's NumberTeams parameter, not by the teams loaded. In football the count
// per team can be a fraction once reserves are spread, so the conversion to a whole number comes
// after the product: 12 teams with 2.5 slots each give 30.
int16_t LeagueInfo::positionCountAllTeams(int16_t playerType) const
{
    if (playerType < 0 || size_t(playerType) >= positionCountByType_.size())
        rt::Raise(rt::errSubscript);
    return rt::CInt(rt::CDbl(val(QStringLiteral("NumberTeams"))) * positionCountByType_[size_t(playerType)]);
}

// Collects slots per group, and the group names once each in the order first met. Adding 2 and
// then 3 to one group leaves a single entry of 5; the entry is removed and added again to change
// its value.
void LeagueInfo::AddToVamGroup(const rt::Variant& count, const QString& group)
{
    if (vamGroup_.Contains(group)) {
        double total = rt::CDbl(vamGroup_.Item(group)) + rt::CDbl(count);
        vamGroup_.Remove(group);
        vamGroup_.Add(total, group);
    } else {
        vamGroup_.Add(count, group);
        vamGroupName_.Add(group);
    }
}

QString LeagueInfo::DebugAdditionalPosAllowedString() const
{
    QString text;
    for (const rt::Variant& key : additionalPosAllowedDict_.Keys())
        text += rt::CStr(key) + QChar('=') + rt::CStr(additionalPosAllowedDict_.Item(key)) + QStringLiteral("  ");
    return text;
}

// Sets the extra slots of one player type to 0, or those of all types when it is -1. A new
// dictionary is filled with every key and swapped in at the end, so the one being walked is not
// changed during the loop.
void LeagueInfo::ResetAdditionalPosAllowed(int16_t playerType)
{
    kv::FastDicPtr reset = kv::FastDicPtr::Create();
    for (const rt::Variant& key : additionalPosAllowedDict_.Keys()) {
        QString position = rt::CStr(key);
        if (playerType == -1 || Converters::PlayerTypeFromPosition(position) == playerType)
            reset.Add(key, rt::Variant(int16_t(0)));
        else
            reset.Add(key, additionalPosAllowedDict_.Item(key));
    }
    additionalPosAllowedDict_ = std::move(reset);
}

// Creates the entry or replaces it. ComputeFBWeighting adds these values on top of the slots of
// all teams.
void LeagueInfo::setAdditionalPosAllowed(const QString& position, double value)
{
    if (additionalPosAllowedDict_.Exists(position))
        additionalPosAllowedDict_.Remove(position);
    additionalPosAllowedDict_.Add(position, value);
}

double LeagueInfo::AdditionalPosAllowed(const QString& position) const
{
    return numberOrZero(additionalPosAllowedDict_.Item(position));
}

// Takes the player type as text holding a number. Football uses it as an index into weightings_;
// baseball knows only 0 for batters and 1 for pitchers, and anything else is logged, shown and
// answered with 0.
double LeagueInfo::Weighting(const QString& playerType)
{
    if (!Edition::IsBaseball()) {
        // Computes only the type asked for and leaves dirty_ set, so the entries of other types
        // are worked out when their turn comes. Clearing the mark here would let those be read
        // before they are filled.
        if (dirty_)
            ComputeFBWeighting(playerType);
        int32_t index = rt::CLng(rt::Variant(playerType));
        if (index < 0 || size_t(index) >= weightings_.size())
            rt::Raise(rt::errSubscript);
        return weightings_[size_t(index)];
    }
    double type = rt::CDbl(rt::Variant(playerType));
    if (type == 0)
        return BatterWeighting();
    if (type == 1)
        return PitcherWeighting();
    const QString message = QStringLiteral("Weighting: invalid playerType");
    Calculations::WriteErrorLog(message);
    Messages().SystemMessage(message, Shared::ProgramTitle);
    return 0;
}

double LeagueInfo::BatterWeighting()
{
    // Works out both baseball weightings at once, so a following call for the pitchers finds
    // theirs ready.
    if (dirty_)
        ComputeBBWeightings();
    return weightings_[0];
}

double LeagueInfo::PitcherWeighting()
{
    if (dirty_)
        ComputeBBWeightings();
    return weightings_[1];
}

// The mark covers both values, so it is cleared only after both are computed; if either raises,
// the next call tries again.
void LeagueInfo::ComputeBBWeightings()
{
    ComputeBatterWeighting();
    ComputePitcherWeighting();
    dirty_ = false;
}

// Slots per team times loaded teams, plus the additional slots of the position: 2 slots, 12 teams
// and 3 additional give 27. The result is also stored for Weighting.
double LeagueInfo::ComputeFBWeighting(const QString& playerType)
{
    double teams = GetNumberFantasyTeams();
    int32_t type = rt::CLng(rt::Variant(playerType));
    double weighting;
    if (type != 6) {
        QString position = Converters::PositionFromPlayerType(int16_t(type));
        weighting = rt::CDbl(val(position)) * teams + AdditionalPosAllowed(position);
    } else {
        // Type 6 combines the three defensive positions: with 1 DL, 2 LB and 1 DB, 12 teams need
        // 48, and the additional slots of all three are added to that.
        weighting = (rt::CDbl(val(QStringLiteral("DL"))) + rt::CDbl(val(QStringLiteral("LB")))
                     + rt::CDbl(val(QStringLiteral("DB"))))
                        * teams
                    + AdditionalPosAllowed(QStringLiteral("DL")) + AdditionalPosAllowed(QStringLiteral("LB"))
                    + AdditionalPosAllowed(QStringLiteral("DB"));
    }
    // Checked before the store, so a type beyond the array raises and overwrites nothing.
    if (type < 0 || size_t(type) >= weightings_.size())
        rt::Raise(rt::errSubscript);
    weightings_[size_t(type)] = weighting;
    return weighting;
}

namespace {

// The league type must be text that matches exactly, case included; a value of another type counts
// as no.
bool isAlNlLeague(const rt::Variant& leagueType)
{
    return leagueType.isString() && leagueType.stringValue() == QLatin1String("AL/NL");
}

}  // namespace

// Slots per team x loaded teams, times the extra weight in an "AL/NL" league.
double LeagueInfo::baseballWeighting(std::initializer_list<const char*> keys, double alNlExtraWeight) const
{
    // With 10 slots, 12 teams and an extra weight of 1.5, an "AL/NL" league gets 180 and others
    // 120.
    double factor = isAlNlLeague(val(QStringLiteral("leagueType"))) ? alNlExtraWeight : 1;
    double perTeam = 0;
    for (const char* key : keys)
        perTeam += rt::CDbl(val(QLatin1String(key)));
    return perTeam * (GetNumberFantasyTeams() * factor);
}

// Entry 0 is the batters' and entry 1 the pitchers', matching the player types that Weighting
// takes.
double LeagueInfo::ComputeBatterWeighting()
{
    weightings_[0] = baseballWeighting(kBBBatterSlots, alNlBatterExtraWeight_);
    return weightings_[0];
}

double LeagueInfo::ComputePitcherWeighting()
{
    weightings_[1] = baseballWeighting(kBBPitcherSlots, alNlPitcherExtraWeight_);
    return weightings_[1];
}

// ---- drafted counters

double LeagueInfo::DraftedPosCounts(const QString& position) const
{
    return numberOrZero(draftedPosCountsDict_.Item(position));
}

// Counted by the slot a player fills, while DraftedPosCounts goes by his own position. The two
// differ as soon as someone is drafted into a slot of another code.
double LeagueInfo::DraftedAtPosCounts(const QString& position) const
{
    return numberOrZero(draftedAtPosCountsDict_.Item(position));
}

double LeagueInfo::MyDraftedAtPosCounts(const QString& position) const
{
    return numberOrZero(myDraftedAtPosCountsDict_.Item(position));
}

// Goes by the player's own position, MyDraftedAtPosCounts by the slot; both cover only the user's
// team.
double LeagueInfo::MyRealDraftedAtPosCounts(const QString& position) const
{
    return numberOrZero(myRealDraftedAtPosCountsDict_.Item(position));
}

// The one route by which single counters change, so that table and memory stay in step. Each
// change names a dictionary, its key, the amount and the matching column.
void LeagueInfo::applyCounterChanges(const std::vector<CounterChange>& changes)
{
    // The new values first (an overflow stops everything before the table is touched), then the
    // statements in one transaction, and memory only once they are committed.
    std::vector<int16_t> values;
    for (size_t i = 0; i < changes.size(); ++i) {
        double current = numberOrZero(changes[i].dict->Item(changes[i].position));
        // Two changes may hit one counter, as when a player moves between equal slots within the
        // user's team. From 4, the changes -1 and +1 must give 3 and then 4. Without this search
        // the second would start from 4 again and leave 5 in memory, while the table holds 4.
        for (size_t j = 0; j < i; ++j)
            if (changes[j].dict == changes[i].dict && changes[j].position == changes[i].position)
                current = values[j];
        values.push_back(addToCounter(current, changes[i].delta));
    }
    {
        // An error in any statement leaves this block before Commit, and the loop over the
        // dictionaries is not reached.
        db::Transaction transaction(leagueDb());
        for (const CounterChange& change : changes) {
            QString column = QLatin1String(change.column);
            // A column name cannot be a bound parameter, so it is put into the text; it comes from
            // the literals in this file. Amount and position are bound. The update adds to the
            // stored value and does not write the one from memory.
            leagueDb().Execute(QStringLiteral("update ") + sport() + QStringLiteral("PositionParameters set ") + column
                                   + QStringLiteral(" = ") + column + QStringLiteral(" + (?) WHERE positionName= ?"),
                               {rt::Variant(change.delta), rt::Variant(change.position)});
        }
        transaction.Commit();
    }
    // For a counter changed twice the later value is stored last, and it already includes the
    // earlier change.
    for (size_t i = 0; i < changes.size(); ++i) {
        kv::FastDicPtr& dict = *changes[i].dict;
        if (dict.Exists(changes[i].position))
            dict.Remove(changes[i].position);
        dict.Add(changes[i].position, double(values[i]));
    }
}

// Counts a pick under the player's position and under the slot it fills, and in the user's own
// counters too if the team is the user's. The caller's slot label is replaced by its code. A
// negative n takes picks back.
void LeagueInfo::AddDraftedCount(const QString& position, QString& slot, int16_t n, int16_t teamNumber)
{
    slot = Converters::PositionCodeFromLabel(slot);
    std::vector<CounterChange> changes = {
        {&draftedPosCountsDict_, position, n, "draftedCount"},
        {&draftedAtPosCountsDict_, slot, n, "draftedAtCount"},
    };
    std::optional<int16_t> mine = GetMyTeamNumber();
    // GetMyTeamNumber gives a place in the list counted from 0, so the third team has 2 and
    // matches team number 3.
    if (mine && *mine == teamNumber - 1) {
        changes.push_back({&myDraftedAtPosCountsDict_, slot, n, "myDraftedAtCount"});
        changes.push_back({&myRealDraftedAtPosCountsDict_, position, n, "myRealDraftedAtCount"});
    }
    applyCounterChanges(changes);
}

// Changes only the counters by position; the slot stays filled, so the slot counters are left as
// they are.
void LeagueInfo::ReplacePlayer(const QString& oldPosition, const QString& newPosition)
{
    if (oldPosition == newPosition)
        return;
    applyCounterChanges({
        {&draftedPosCountsDict_, oldPosition, -1, "draftedCount"},
        {&draftedPosCountsDict_, newPosition, 1, "draftedCount"},
    });
}

// Moves a player between slots, teams or both. The league-wide slot counters change only if the
// slot does; the user's change for each end that lies in the user's team. Moving a player from the
// user's QB slot to another team's QB slot therefore takes 1 from the user's QB count and nothing
// else. Both labels come back to the caller as codes.
void LeagueInfo::MovePlayer(QString& fromSlot, int16_t fromTeamId, QString& toSlot, int16_t toTeamId)
{
    // An unknown team id gives the number 0. Less 1 that is -1, which no place in the list equals,
    // so such an end touches none of the user's counters.
    int16_t fromTeam = TeamNumberFromTeamId(fromTeamId);
    int16_t toTeam = TeamNumberFromTeamId(toTeamId);
    fromSlot = Converters::PositionCodeFromLabel(fromSlot);
    toSlot = Converters::PositionCodeFromLabel(toSlot);
    std::vector<CounterChange> changes;
    if (fromSlot != toSlot) {
        changes.push_back({&draftedAtPosCountsDict_, fromSlot, -1, "draftedAtCount"});
        changes.push_back({&draftedAtPosCountsDict_, toSlot, 1, "draftedAtCount"});
    }
    std::optional<int16_t> mine = GetMyTeamNumber();
    if (mine && *mine == fromTeam - 1)
        changes.push_back({&myDraftedAtPosCountsDict_, fromSlot, -1, "myDraftedAtCount"});
    if (mine && *mine == toTeam - 1)
        changes.push_back({&myDraftedAtPosCountsDict_, toSlot, 1, "myDraftedAtCount"});
    applyCounterChanges(changes);
}

namespace {

// Keeps every key and sets its value to 0, so the positions stay known after a reset.
kv::FastDicPtr zeroedLike(const kv::FastDicPtr& counts)
{
    kv::FastDicPtr zeroed = kv::FastDicPtr::Create();
    for (const rt::Variant& key : counts.Keys())
        zeroed.Add(key, rt::Variant(int16_t(0)));
    return zeroed;
}

// Without a where clause, so the counters of all positions are cleared.
QString resetCountersSql()
{
    return QStringLiteral("update ") + sport()
         + QStringLiteral("PositionParameters  set draftedCount=0, draftedAtCount=0, myDraftedAtCount=0, "
                          "myRealDraftedAtCount=0");
}

}  // namespace

void LeagueInfo::zeroCountersInMemory()
{
    draftedPosCountsDict_ = zeroedLike(draftedPosCountsDict_);
    draftedAtPosCountsDict_ = zeroedLike(draftedAtPosCountsDict_);
    myDraftedAtPosCountsDict_ = zeroedLike(myDraftedAtPosCountsDict_);
    myRealDraftedAtPosCountsDict_ = zeroedLike(myRealDraftedAtPosCountsDict_);
}

// The table is cleared first; if that raises, the counters in memory keep their values.
void LeagueInfo::ResetDraftedPosCounts()
{
    GenericDb::ExecuteSql(gLeagueDb, resetCountersSql());
    zeroCountersInMemory();
}

void LeagueInfo::ResetDraftOptions()
{
    const QString key = QStringLiteral("draftPosition");
    // Tested before anything is written, so a missing parameter cannot leave the table reset and
    // memory unchanged.
    if (!leagueParams_.Contains(key))
        rt::Raise(rt::errInvalidCall);
    {
        // Counters and current pick are reset together or not at all; a draft back at pick 1 with
        // old counts would contradict itself.
        db::Transaction transaction(leagueDb());
        GenericDb::ExecuteSql(gLeagueDb, resetCountersSql());
        GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update ") + sport()
                                              + QStringLiteral("LeagueParameters set draftPosition=1"));
        transaction.Commit();
    }
    zeroCountersInMemory();
    SetValue(key, rt::Variant(int16_t(1)));
}

QStringList LeagueInfo::GetPositions(const QString& position) const
{
    int16_t type = Converters::PlayerTypeFromPosition(position);
    QStringList positions;
    for (const rt::Variant& key : maxAllowedDict_.Keys()) {
        QString p = rt::CStr(key);
        // Takes the loaded positions of the same player type that have at least one slot. "RZ"
        // goes in whatever the type, since a reserve slot can take any player.
        if ((Converters::PlayerTypeFromPosition(p) == type || p == QLatin1String("RZ"))
            && numberOrZero(maxAllowedDict_.Item(key)) > 0)
            positions << p;
    }
    return positions;
}

// ---- teams, picks and keepers

void LeagueInfo::ReloadFantasyTeams()
{
    // The list holds exactly the teams read: a row that fails ends the load without leaving an
    // empty entry behind.
    fantasyTeams_.clear();
    // Sorted by team number, because GetMyTeamNumber returns the place in this list and its
    // callers compare that with a team number less 1. That holds when the numbers run from 1
    // without gaps.
    db::Recordset rs = leagueDb().OpenRecordset(QStringLiteral("select * from Teams order by teamNumber"));
    for (; !rs.Eof(); rs.MoveNext()) {
        // Each load makes new objects, so a TeamRef kept from before still points to the old team
        // and does not follow the reload.
        auto team = std::make_shared<TeamClass>();
        team->setId(rt::CInt(rs[QStringLiteral("teamId")]));
        team->setNumber(rt::CInt(rs[QStringLiteral("teamNumber")]));
        team->setName(rt::CStr(rs[QStringLiteral("name")]));
        team->setMyTeam(rt::CBool(rs[QStringLiteral("myTeam")]));
        team->setBudget(rt::CDbl(rs[QStringLiteral("budget")]));
        fantasyTeams_.push_back(std::move(team));
    }
    rs.Close();
}

void LeagueInfo::ReloadDraftOrder()
{
    draftPicks_.clear();
    keepersDict_ = kv::FastDicPtr::Create();
    db::Recordset rs = leagueDb().OpenRecordset(QStringLiteral("select * from DraftOrder order by draftOrder"));
    for (; !rs.Eof(); rs.MoveNext()) {
        auto pick = std::make_shared<DraftOrderClass>();
        pick->draftOrder = rt::CInt(rs[QStringLiteral("draftOrder")]);
        pick->RoundNumber = rt::CInt(rs[QStringLiteral("roundNumber")]);
        pick->PickNumber = rt::CLng(rs[QStringLiteral("pickNumber")]);
        pick->teamId = rt::CLng(rs[QStringLiteral("fantasyTeamId")]);
        pick->KeeperId = rt::CLng(rs[QStringLiteral("keeperId")]);
        pick->KeeperCost = rt::CDbl(rs[QStringLiteral("keeperCost")]);
        // The size before push_back is the place this pick is about to get: a keeper in the third
        // row is stored with 2. The line must therefore stay ahead of the push.
        if (pick->KeeperId != 0)
            keepersDict_.Add(rt::Variant(pick->KeeperId), rt::Variant(int16_t(draftPicks_.size())));
        draftPicks_.push_back(std::move(pick));
    }
    rs.Close();
}

int32_t LeagueInfo::GetCountKeepers() const
{
    return keepersDict_.Count();
}

bool LeagueInfo::isKeeper(int32_t playerId) const
{
    // The key has to be a variant of the same 32-bit type that ReloadDraftOrder stores.
    return keepersDict_.Exists(rt::Variant(playerId));
}

DraftPickRef LeagueInfo::GetDraftOrderForKeeperId(int32_t playerId) const
{
    if (!isKeeper(playerId))
        return nullptr;
    int32_t index = rt::CLng(keepersDict_.Item(rt::Variant(playerId)));
    // The list can have been shortened by SetNewDraftOrderSize since the places were stored, so
    // the place is tested, and null is returned if it is gone.
    return index >= 0 && size_t(index) < draftPicks_.size() ? draftPicks_[size_t(index)] : nullptr;
}

std::optional<int16_t> LeagueInfo::GetMyTeamNumber() const
{
    // Returns the place in the list, from 0, not the team's own number. Entries can be null after
    // SetNewNumberTeams has made the list longer, hence the test.
    for (size_t i = 0; i < fantasyTeams_.size(); ++i)
        if (fantasyTeams_[i] && fantasyTeams_[i]->myTeam())
            return int16_t(i);
    return std::nullopt;
}

QString LeagueInfo::GetMyTeamName() const
{
    for (const TeamRef& team : fantasyTeams_)
        if (team && team->myTeam())
            return team->name();
    return QString();
}

// The sum is brought to a whole number after each team and not just at the end, so fractions of a
// budget are not carried along.
int32_t LeagueInfo::GetLeagueBudget() const
{
    int32_t total = 0;
    for (const TeamRef& team : fantasyTeams_)
        if (team)
            total = rt::CLng(total + team->budget());
    return total;
}

// Adds the cost of each pick without asking for a keeper, so picks that keep no one must have the
// cost 0.
int32_t LeagueInfo::GetAmountSpentOnKeepers() const
{
    int32_t total = 0;
    for (const DraftPickRef& pick : draftPicks_)
        if (pick)
            total = rt::CLng(total + pick->KeeperCost);
    return total;
}

void LeagueInfo::SetNewNumberTeams(int32_t count)
{
    // Growing the list adds null entries that the caller has to fill, shrinking drops teams from
    // the end, and a negative count empties it. The database is not changed.
    fantasyTeams_.resize(size_t(std::max(count, 0)));
}

// Replaces a pick in the list only. isKeeper goes by keepersDict_, which ReloadDraftOrder builds,
// so a new KeeperId here does not change its answer.
void LeagueInfo::SetNewRow(int32_t index, DraftPickRef pick)
{
    if (index < 0 || size_t(index) >= draftPicks_.size())
        rt::Raise(rt::errSubscript);
    draftPicks_[size_t(index)] = std::move(pick);
}

// Walks back from draftPosition - 3 over picks that hold keepers. At draftPosition 8 it starts at
// index 5; if 5 and 4 are keepers, the result is 3. Index 0 ends the walk without being examined,
// and the positions 1 and 2 give -2 and -1, which the caller must expect.
int32_t LeagueInfo::GetPreviousDraftOrderForUndo() const
{
    int32_t i = rt::CLng(rt::CDbl(val(QStringLiteral("draftPosition"))) - 3);
    auto keeperAt = [this](int32_t index) {
        if (size_t(index) >= draftPicks_.size())
            rt::Raise(rt::errSubscript);
        const DraftPickRef& pick = draftPicks_[size_t(index)];
        return pick && pick->KeeperId > 0;
    };
    // The test for i above 0 comes first, so keeperAt never gets a negative index.
    while (i > 0 && keeperAt(i))
        --i;
    return i;
}

void LeagueInfo::SetNewDraftOrderSize(int32_t count)
{
    // Taken before the resize, so that only the added picks are filled in and existing ones keep
    // their data.
    size_t before = draftPicks_.size();
    draftPicks_.resize(size_t(std::max(count, 0)));
    for (size_t i = before; i < draftPicks_.size(); ++i) {
        auto pick = std::make_shared<DraftOrderClass>();
        pick->draftOrder = int32_t(i);
        pick->RoundNumber = int32_t(i) + 1;
        pick->PickNumber = rt::CLng(val(QStringLiteral("dollarsAllowed")));
        draftPicks_[i] = std::move(pick);
    }
}

// If several teams share the number the last one wins; 0 means that there is none.
int16_t LeagueInfo::TeamIdFromTeamNumber(int16_t teamNumber) const
{
    TeamRef found;
    for (const TeamRef& team : fantasyTeams_)
        if (team && team->Number() == teamNumber)
            found = team;
    return found ? found->id() : 0;
}

// Stops at the first match. The 0 for an unknown id is what MovePlayer relies on.
int16_t LeagueInfo::TeamNumberFromTeamId(int16_t teamId) const
{
    for (const TeamRef& team : fantasyTeams_)
        if (team && team->id() == teamId)
            return team->Number();
    return 0;
}

// Gives the last team with this id, or null, so callers must test the result.
TeamRef LeagueInfo::TeamFromTeamId(int16_t teamId) const
{
    TeamRef found;
    for (const TeamRef& team : fantasyTeams_)
        if (team && team->id() == teamId)
            found = team;
    return found;
}

// The name has to match exactly, case included.
TeamRef LeagueInfo::TeamFromTeamName(const QString& name) const
{
    TeamRef found;
    for (const TeamRef& team : fantasyTeams_)
        if (team && team->name() == name)
            found = team;
    return found;
}

// Returns the first match, while TeamIdFromTeamNumber takes the last; with unique team numbers
// both find the same team.
TeamRef LeagueInfo::TeamFromTeamNumber(int16_t teamNumber) const
{
    for (const TeamRef& team : fantasyTeams_)
        if (team && team->Number() == teamNumber)
            return team;
    return nullptr;
}
