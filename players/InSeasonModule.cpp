/*
 * Ties the stat-period codes to their names, column suffixes, cached column indexes and time
 * stamps. A code is a position in the table of periods, which the name, suffix and index functions
 * all read. SetColumnIndexes must run for a table and period before GetColumnIndex is asked,
 * because the fixed names are answered from the shared gColumnIndexes without a look at the table
 * or period passed in. Sets already worked out are kept, so switching back to a table or period is
 * a plain copy.
 */
#include "players/InSeasonModule.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "players/ColumnIndexes.h"
#include "players/PlayerS.h"

#include <iterator>
#include <optional>
#include <span>
#include <vector>

int32_t gStatPeriod = 0;

namespace InSeasonModule {

namespace {

// Suffixes are appended as they stand, with their leading space or underscore. For code 1, "$"
// becomes "$_7" and "VAM" becomes "VAM 7".
struct Period {
    const char* name;
    const char* shortSuffix;
    const char* dollarSuffix;
    const char* periodSuffix;
    const char* countingSuffix;
};

constexpr Period periods[] = {
    {"Preseason", "", "", "", ""},
    {"7 Day", "7", "_7", " 7", " 7 X A"},
    {"30 Day", "30", "_30", " 30", " 30 X A"},
    {"YTD", "YTD", " YTD", " YTD", " YTD X A"},
};

// An unknown code has no name and empty suffixes.
const Period* periodOf(int32_t period)
{
    return period >= 0 && period < int32_t(std::size(periods)) ? &periods[period] : nullptr;
}

// The member pointer picks which text of the period to take, so the check for an unknown code is
// made in one place.
QString suffixOf(const Period* period, const char* Period::*suffix)
{
    return period ? QString::fromLatin1(period->*suffix) : QString();
}

// Names that stand for a cached entry by how they begin.
struct Prefix {
    const char* prefix;
    int32_t ColumnIndexes::*index;
};
// The first match wins, and whatever follows the prefix is ignored: "EAV$ 30" gives the cached
// EAVDollar index, whichever period that was set for.
constexpr Prefix prefixes[] = {
    {"$", &ColumnIndexes::Dollar}, {"VAM", &ColumnIndexes::VAM}, {"EAV", &ColumnIndexes::EAVDollar},
    {"FP", &ColumnIndexes::FP},    {"ADP", &ColumnIndexes::ADP},
};

// Gives the time recorded for an action, or none where the value is Null or an empty text, which
// the date conversion must not be given.
std::optional<rt::Date> stamp(const QString& action)
{
    const rt::Variant value = GenericDb::QueryValue(
        gLeagueDb, QStringLiteral("select lastProcessedTime from UpdateStatus where action=?"), {action});
    if (value.isNull() || (value.isString() && value.stringValue().isEmpty()))
        return std::nullopt;
    return rt::CDate(value);
}

// The entries SetColumnIndexes gave one table for one period and season state, in entry order.
struct CachedIndexes {
    // The version stands for the table's column layout: a set is used again only while the table
    // still reports the same one.
    uint64_t layoutVersion;
    int32_t period;
    bool inSeason;
    std::vector<int32_t> indexes;
};

std::vector<CachedIndexes>& indexCache()
{
    static std::vector<CachedIndexes> cache;
    return cache;
}

void computeColumnIndexes(const PlayerS& table, int32_t period, bool inSeason)
{
    using Group = ColumnIndexes::Group;
    const Period* p = periodOf(period);
    const QString dollar = suffixOf(p, &Period::dollarSuffix);
    const QString periodSuffix = suffixOf(p, &Period::periodSuffix);
    const QString counting = suffixOf(p, &Period::countingSuffix);

    for (const ColumnIndexes::Entry& entry : ColumnIndexes::Entries()) {
        const QString name = QString::fromLatin1(entry.name);
        int32_t& index = gColumnIndexes.*entry.index;
        switch (entry.group) {
        // Before the season the plain name is used and the period has no effect. In season with
        // code 2, the suffix is "_30" for entries marked Dollar and " 30" for the others.
        case Group::Season:
            // In season a table without the period's column has no such entry, whatever its
            // preseason columns are.
            index = table.ColIndex(!inSeason ? name
                                             : QString::fromLatin1(entry.inSeasonName) +
                                                   (entry.inSeasonSuffix == ColumnIndexes::Suffix::Dollar
                                                        ? dollar
                                                        : periodSuffix));
            break;
        // These take the period's suffix whether or not the season is on; for Preseason it is
        // empty, so the plain name is found.
        case Group::Period: index = table.ColIndex(name + periodSuffix); break;
        case Group::Counting: index = table.ColIndex(name + counting); break;
        case Group::Plain: index = table.ColIndex(name); break;
        }
    }
}

}  // namespace

void SetColumnIndexes(const PlayerS& table, int32_t period)
{
    const bool inSeason = League().InSeason() != 0;
    const std::span<const ColumnIndexes::Entry> entries = ColumnIndexes::Entries();
    std::vector<CachedIndexes>& cache = indexCache();
    // A match needs the same layout, period and season state. The indexes are stored by position,
    // so this copy and the one that fills the set must walk the entries in the same order.
    for (const CachedIndexes& cached : cache) {
        if (cached.layoutVersion != table.layoutVersion() || cached.period != period || cached.inSeason != inSeason)
            continue;
        for (size_t i = 0; i < entries.size(); ++i)
            gColumnIndexes.*entries[i].index = cached.indexes[i];
        return;
    }
    // The result goes straight into gColumnIndexes and is then read back from there to be kept for
    // later calls.
    computeColumnIndexes(table, period, inSeason);
    CachedIndexes computed{table.layoutVersion(), period, inSeason, {}};
    for (const ColumnIndexes::Entry& entry : entries)
        computed.indexes.push_back(gColumnIndexes.*entry.index);
    // The tables of a league and their periods; older layouts are dropped.
    if (cache.size() >= 64)
        cache.clear();
    cache.push_back(std::move(computed));
}

// Tries the prefixes first, then "INN", which shares the IP entry, then entries that may be asked
// for by name, and last the table itself. Only this last step uses the table and period: an
// uncached name "N" with code 3 is looked up as "N YTD". A cached -1 is returned without a
// message.
int32_t GetColumnIndex(const PlayerS& table, const QString& name, int32_t period)
{
    for (const Prefix& prefix : prefixes) {
        if (name.startsWith(QLatin1String(prefix.prefix)))
            return gColumnIndexes.*prefix.index;
    }
    if (name == QLatin1String("INN"))
        return gColumnIndexes.IP;
    if (const ColumnIndexes::Entry* entry = ColumnIndexes::Find(name); entry && entry->byName)
        return gColumnIndexes.*entry->index;
    const int32_t index = table.ColIndex(name + suffixOf(periodOf(period), &Period::periodSuffix));
    if (index == -1)
        Messages().SystemMessage(QStringLiteral("Cant find column: '") + name + u'\'', Shared::ProgramTitle);
    return index;
}

QString GetPeriodSuffix(int32_t period)
{
    return suffixOf(periodOf(period), &Period::shortSuffix);
}

QString GetPeriodName(int32_t period)
{
    return suffixOf(periodOf(period), &Period::name);
}

// The reverse of GetPeriodName, and case matters: "7 Day" gives 1, "7 day" gives -1.
int32_t GetPeriodCode(const QString& name)
{
    for (int32_t code = 0; code < int32_t(std::size(periods)); ++code) {
        if (name == QLatin1String(periods[code].name))
            return code;
    }
    return -1;
}

bool NeedsRecalc(int32_t period)
{
    const std::optional<rt::Date> update = stamp(QStringLiteral("dbupdate"));
    if (!update)
        return false;
    // The period's name is also the action its stamp is stored under, so a changed name would no
    // longer find the old stamp.
    const std::optional<rt::Date> computed = stamp(GetPeriodName(period));
    // Equal stamps count as up to date; only a later update asks for a new calculation.
    return !computed || *update > *computed;
}

}  // namespace InSeasonModule
