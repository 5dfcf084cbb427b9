/*
 * Holds the draft's shared rules and state: which slots are starters or reserves, the roster
 * cache, the "hide drafted" setting, the next open pick, and the money and value totals of a team.
 * The roster cache and the setting are read on first need and then kept in globals, so code that
 * changes the rosters table must reset the cache count, and the setting must be changed through
 * SetHideDrafted. The team totals are not cached; they walk the board's rows at each call, with
 * gIncludeReserves as it stands then.
 */
#include "draft/DraftModule.h"

#include "common/Edition.h"
#include "common/AppDefaultsClass.h"
#include "common/ProgramGlobals.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <optional>

std::vector<RosterListEntry> gRosterList;
// Starts at 0, which makes the first GetRosterList call read the table.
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

// Empty until the setting is first read or saved; after that the settings store is not asked
// again.
std::optional<bool> gHideDrafted;

// Field columns of the board: a block of 14 per team after the label column.
constexpr int32_t fieldsPerTeam = 14;
constexpr int16_t eavField = 4;
constexpr int16_t typeField = 9;
constexpr int16_t costField = 12;
constexpr int32_t firstSlotRow = 3;

// Team 1's field 0 is column 1, just after the labels. Team 2's Cost field is 14 * 2 + 12 - 13 =
// column 27.
int32_t rosterCol(int32_t teamNumber, int32_t field)
{
    return fieldsPerTeam * teamNumber + field - (fieldsPerTeam - 1);
}

}  // namespace

bool IsReserveSlot(const QString& slot)
{
    return Edition::IsBaseball() ? isOneOf(slot, {"RB", "RZ"}) : isOneOf(slot, {"RF", "Reserve"});
}

bool IsStarterSlot(const QString& slot)
{
    // Baseball starters are listed by name, so an unknown label is neither starter nor reserve.
    // Otherwise any label that is not a reserve counts as a starter.
    if (Edition::IsBaseball())
        return isOneOf(slot, {"RP", "P", "OF", "DH", "C", "3B", "SS", "2B", "1B"});
    return !IsReserveSlot(slot);
}

QString LeagueNameFromDbName(const QString& dbName)
{
    QString lower = rt::LCase(dbName);
    if (lower == QLatin1String("customfdb.mdb") || lower == QLatin1String("custombdb.mdb"))
        return QStringLiteral("Quorvantel");
    // InStr counts from 1, so in "Foo-f.mdb" the suffix is found at 4 and the 3 characters before
    // it are the league name. A name without the suffix comes back whole.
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
    // The last entry is always a blank one to fill. Each row fills it and appends a new blank, so
    // three rows leave four entries and a count of 3.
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
        // Appending may move the vector's storage, so the entry reference must not be used after
        // this line.
        gRosterList.emplace_back();
        ++gRosterListCount;
    }
    rs.Close();
}

QString GetDollarFormat(const QString& digit, const QString& key)
{
    int16_t places = rt::CInt(League().formattingDict().Item(key));
    // A key of 2 places gives "$0.00" for the digit "0" and "$#.##" for "#"; with 0 places only
    // "$" and the digit remain.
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
    // Saved before the cached value changes, so a save that throws leaves GetHideDrafted answering
    // as before.
    Settings().SaveSetting(QStringLiteral("QuorvantelBB"), QStringLiteral("Setting"), QStringLiteral("hideDrafted"),
                        value ? QStringLiteral("True") : QStringLiteral("False"));
    gHideDrafted = value;
}

bool IsAuctionDraft()
{
    const rt::Variant type = League().val(QStringLiteral("draftType"));
    return type.isString() && type.stringValue() == QLatin1String("Auction");
}

int16_t GetNextOpenPick(int16_t startIndex, bool skipMine)
{
    const LeagueInfo& league = League();
    const std::vector<DraftPickRef> picks = league.GetDraftOrder();
    const int16_t last = int16_t(picks.size()) - 1;
    std::optional<int32_t> myTeamId;
    // When the user's team is not known, myTeamId stays empty and skipMine has no effect. The
    // number is raised by one for the look-up by team number.
    if (skipMine)
        if (const std::optional<int16_t> mine = league.GetMyTeamNumber())
            if (const TeamRef team = league.TeamFromTeamNumber(int16_t(*mine + 1)))
                myTeamId = team->id();
    // With a keeper on index 1 and the user's pick on index 2, a search from 1 with skipMine gives
    // 3. A negative start searches from 0.
    for (int16_t i = std::max<int16_t>(startIndex, 0); i <= last; ++i) {
        const DraftOrderClass& pick = *picks[size_t(i)];
        if (pick.KeeperId == 0 && !(myTeamId && pick.teamId == *myTeamId))
            return i;
    }
    // This last index may itself hold a keeper or be the user's pick, so the result alone does not
    // prove that the pick is open.
    return last;
}

double RosterSpentByCol(const grid::GridModel& board, int32_t teamNumber, int16_t playerType, int16_t field,
                        bool includeReserves)
{
    try {
        const int32_t col = rosterCol(teamNumber, field);
        const int32_t typeCol = rosterCol(teamNumber, typeField);
        const QString typeText = QString::number(playerType);
        double sum = 0;
        for (int32_t row = firstSlotRow; row < board.Rows(); ++row) {
            const QString label = board.TextMatrix(row, 0);
            const rt::Variant cell(board.TextMatrix(row, col));
            bool counts;
            // A reserve row's label tells nothing of the player's type, so his own Type field is
            // compared; a starter row is judged by its label.
            if (label == QLatin1String("Reserve") || label == QLatin1String("RZ"))
                counts = includeReserves && (playerType == -1 || board.TextMatrix(row, typeCol) == typeText);
            else
                counts = playerType == -1 || Converters::PlayerTypeFromPosition(label) == playerType;
            // Blank and non-numeric cells add nothing, so open slots need no test of their own.
            if (counts && rt::IsNumeric(cell))
                sum += rt::CDbl(cell);
        }
        return sum;
    } catch (const rt::Error& e) {
        Shared::ShowMessage(QStringLiteral("Error RosterSpentByCol:") + e.description(), 0, Shared::ProgramTitle, {},
                            0, 32);
        return 0;
    }
}

double GetTeamSpent(const grid::GridModel& board, int32_t teamNumber, int16_t playerType)
{
    return RosterSpentByCol(board, teamNumber, playerType, costField, gIncludeReserves);
}

double GetTeamEAV(const grid::GridModel& board, int32_t teamNumber, int16_t playerType)
{
    return RosterSpentByCol(board, teamNumber, playerType, eavField, gIncludeReserves);
}

}  // namespace DraftModule
