/*
 * Holds the roster cache and the small draft rules that need no open league: which slots are
 * reserves or starters, how database and board file names relate to a league name, and whether
 * drafted players are hidden. The slot rules follow the running edition. The hide flag is read
 * from the settings once and then answered from memory.
 */
#include "league/DraftRoster.h"

#include "common/Edition.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramOptions.h"
#include "common/SettingsStore.h"
#include "platform/runtime/Strings.h"

#include <optional>

std::vector<RosterListEntry> gRosterList;
int32_t gRosterListCount = 0;
bool gIncludeReserves = true;

namespace DraftModule {

namespace {

bool isOneOf(const QString& text, std::initializer_list<const char*> choices)
{
    for (const char* choice : choices)
        if (text == QLatin1String(choice))
            return true;
    return false;
}

// Empty until the first read or write of the setting in this run.
std::optional<bool> gHideDrafted;

}  // namespace

bool IsReserveSlot(const QString& slot)
{
    return Edition::IsBaseball() ? isOneOf(slot, {"RB", "RZ"}) : isOneOf(slot, {"RF", "Reserve"});
}

// In baseball this is not the opposite of IsReserveSlot: "MI" is neither. In football every slot
// that is not a reserve is a starter.
bool IsStarterSlot(const QString& slot)
{
    if (Edition::IsBaseball())
        return isOneOf(slot, {"RP", "P", "OF", "DH", "C", "3B", "SS", "2B", "1B"});
    return !IsReserveSlot(slot);
}

QString LeagueNameFromDbName(const QString& dbName)
{
    QString lower = rt::LCase(dbName);
    if (lower == QLatin1String("customfdb.mdb") || lower == QLatin1String("custombdb.mdb"))
        return QStringLiteral("Quorvantel");
    // "Home-f.mdb" has the suffix at position 5, so the first 4 characters, "Home", remain; a name
    // without it is returned whole.
    int at = rt::InStr(dbName, QStringLiteral("-f.mdb"));
    return at > 0 ? rt::Left(dbName, at - 1) : dbName;
}

QString GetRosterFileName(const QString& leagueName)
{
    return gLeaguesFolder + QChar('/') + leagueName + QChar('-') + Edition::SportCode() + QStringLiteral("dr.fg");
}

bool GetHideDrafted()
{
    // A hand-edited setting must not keep every league from opening: a bad text is the default,
    // logged once, and the value is kept for the run.
    if (!gHideDrafted)
        gHideDrafted = ProgramOptions::ReadOtherFlag(QStringLiteral("QuorvantelBB"), QStringLiteral("Setting"),
                                                     QStringLiteral("hideDrafted"), true);
    return *gHideDrafted;
}

void SetHideDrafted(bool value)
{
    Settings().SaveSetting(QStringLiteral("QuorvantelBB"), QStringLiteral("Setting"), QStringLiteral("hideDrafted"),
                        value ? QStringLiteral("True") : QStringLiteral("False"));
    // Set after the save so that GetHideDrafted gives the new value without reading the settings
    // again.
    gHideDrafted = value;
}

}  // namespace DraftModule
