#include "draft/DraftModule.h"

#include "common/Edition.h"
#include "common/AppDefaultsClass.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Strings.h"

#include <optional>

std::vector<RosterListEntry> gRosterList;
int32_t gRosterListCount = 0;

namespace DraftModule {

namespace {

bool isOneOf(const QString& text, std::initializer_list<const char*> choices)
{
    for (const char* choice : choices)
        if (text == QLatin1String(choice))
            return true;
    return false;
}

std::optional<bool> gHideDrafted;

}  // namespace

bool IsReserveSlot(const QString& slot)
{
    return Edition::IsBaseball() ? isOneOf(slot, {"RB", "RZ"}) : isOneOf(slot, {"RF", "Reserve"});
}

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
    int at = rt::InStr(dbName, QStringLiteral("-f.mdb"));
    return at > 0 ? rt::Left(dbName, at - 1) : dbName;
}

QString GetRosterFileName(const QString& leagueName)
{
    return gLeaguesFolder + QChar('/') + leagueName + QChar('-') + Edition::SportCode() + QStringLiteral("dr.fg");
}

void GetRosterList()
{
    if (gRosterListCount > 1)
        return;
    const QString sport = Edition::SportCode();
    // Named columns: a select * over the join would name the two teamId columns apart.
    db::Recordset rs = gLeagueDb->OpenRecordset(
        QStringLiteral("select a.playerId, a.teamId, a.draftOrder, a.position, b.name, b.teamNumber, a.cost, "
                       "a.draftRound from ")
        + sport + QStringLiteral("Rosters a, Teams b where a.teamId=b.teamId order by draftOrder"));
    gRosterList.assign(1, RosterListEntry());
    gRosterListCount = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        RosterListEntry& entry = gRosterList.back();
        entry.playerId = rt::CLng(rs[0]);
        entry.teamId = rt::CLng(rs[1]);
        entry.draftOrder = rt::CLng(rs[2]);
        entry.position = rt::CStr(rs[3]);
        entry.teamName = rt::CStr(rs[4]);
        entry.teamNumber = rt::CLng(rs[5]);
        entry.cost = rt::CDbl(rs[6]);
        entry.draftRound = rt::CLng(rs[7]);
        entry.playerType = Converters::PlayerTypeFromPosition(entry.position);
        gRosterList.emplace_back();
        ++gRosterListCount;
    }
    rs.Close();
}

QString GetDollarFormat(const QString& digit, const QString& key)
{
    int16_t places = rt::CInt(League().formattingDict().Item(key));
    QString format = QStringLiteral("$") + digit;
    if (places > 0)
        format += QChar('.') + digit.repeated(places);
    return format;
}

bool GetHideDrafted()
{
    if (!gHideDrafted)
        gHideDrafted = rt::CBool(rt::Variant(Settings().GetSetting(QStringLiteral("QuorvantelBB"), QStringLiteral("Setting"),
                                                                    QStringLiteral("hideDrafted"), QStringLiteral("True"))));
    return *gHideDrafted;
}

void SetHideDrafted(bool value)
{
    Settings().SaveSetting(QStringLiteral("QuorvantelBB"), QStringLiteral("Setting"), QStringLiteral("hideDrafted"),
                        value ? QStringLiteral("True") : QStringLiteral("False"));
    gHideDrafted = value;
}

}  // namespace DraftModule
