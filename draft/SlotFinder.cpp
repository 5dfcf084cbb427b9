/*
 * Decides where on a team's roster a player can go, from the open board, the league's settings and
 * last season's games. FindOpenRosterRow tries the open rows in up to three passes: the slot named
 * like the position, then a baseball batter's other qualified positions, then flex, combined and
 * reserve slots. Its passes and HasOpenSlot share firstOpenRowTaken, which walks the board from
 * top to bottom, so the upper row wins between equal fits. The board is not changed here: the
 * caller gets a row and a slot code to use.
 */
#include "draft/SlotFinder.h"

#include "common/Edition.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "link/Comm.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <utility>

namespace DraftModule {

namespace {

struct FlexSlot {
    const char* label;
    const char* code;
    const char* definition;
};

constexpr FlexSlot kFlexSlots[] = {
    {"Flex 1", "UF", "flexDefinition"},
    {"Flex 2", "UF2", "flexDefinition2"},
    {"Flex 3", "UF3", "flexDefinition3"},
};

bool flexAdmits(const FlexSlot& slot, const QString& position)
{
    const LeagueInfo& league = League();
    if (rt::CDbl(league.val(QString::fromLatin1(slot.code))) <= 0)
        return false;
    const QString definition = rt::CStr(league.val(QString::fromLatin1(slot.definition)));
    // A plain substring test, which is why the callers turn "D" away first: it would also be found
    // inside "DB" or "DL".
    return definition == QLatin1String("All Positions") || definition.contains(position);
}

int32_t firstSlotRow(const grid::GridModel& board)
{
    const QString label = board.Rows() > 2 ? board.TextMatrix(2, 0) : QString();
    const bool subtotal = label == QLatin1String("None") || label == QLatin1String("Sum") || label == QLatin1String("Average");
    // The slots start at row 3 when row 2 carries a subtotal label; on a board without one, row 2
    // is taken as the first slot.
    return subtotal ? kFirstSlotRow : 2;
}

// Calls takes(row, slotLabel) on each open row of the team's block, in order, with the row's slot
// label, which it may change; the first row it takes, or -1, also when the board holds no such team.
template <class Takes>
int16_t firstOpenRowTaken(int32_t teamNumber, Takes&& takes)
{
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return -1;
    const int32_t playerCol = GetRosterCol(teamNumber, fieldPlayer);
    // Team 0 would give column 14 * 0 + 1 - 13 = -12, so the range is checked before any cell is
    // read.
    if (teamNumber < 1 || playerCol >= board->Cols())
        return -1;
    for (int32_t row = firstSlotRow(*board); row < board->Rows(); ++row) {
        if (!board->TextMatrix(row, playerCol).isEmpty())
            continue;
        QString label = board->TextMatrix(row, 0);
        if (takes(row, label))
            return int16_t(row);
    }
    return -1;
}

// The batters' positions a season's games can qualify for.
constexpr const char* kGamesPositions[] = {"C", "1B", "2B", "SS", "3B", "OF", "DH"};

// Last season's games of the batter's record at the position reach the league's eligibility.
bool enoughGames(const PlayerS& batters, int32_t record, const QString& slotPosition, int32_t needed)
{
    // The column name is built from the slot, "lastYearSS" for "SS"; a negative record or a
    // missing column counts as not qualified.
    const int32_t col = batters.ColIndex(QStringLiteral("lastYear") + slotPosition);
    if (record < 0 || col < 0)
        return false;
    const rt::Variant games(batters.TextMatrixRawRow(record, col));
    // A blank cell does not qualify even when the league needs 0 games. With 20 needed, "20"
    // qualifies and "19" does not.
    return rt::IsNumeric(games) && !games.stringValue().isEmpty() && rt::CLng(games) >= needed;
}

int32_t gamesNeeded()
{
    return rt::CLng(League().val(QStringLiteral("positionEligibility")));
}

}  // namespace

bool HasOpenSlot(int32_t teamNumber, const QString& slotLabel)
{
    return firstOpenRowTaken(teamNumber, [&](int32_t, const QString& label) { return label == slotLabel; }) >= 0;
}

bool IsFlexEligible(const QString& position)
{
    if (Edition::IsBaseball() || position == QLatin1String("D"))
        return false;
    for (const FlexSlot& slot : kFlexSlots)
        if (flexAdmits(slot, position))
            return true;
    return false;
}

bool FitsFlexSlot(const QString& position, const QString& slotLabel)
{
    if (Edition::IsBaseball() || position == QLatin1String("D"))
        return false;
    for (const FlexSlot& slot : kFlexSlots)
        if (slotLabel == QLatin1String(slot.label))
            return flexAdmits(slot, position);
    return false;
}

bool QualifiesAtPosition(int32_t playerId, int32_t playerType, const QString&, const QString& slotPosition)
{
    if (!Edition::IsBaseball() || playerType != 0)
        return false;
    // Slots that no games are kept for, such as "MI" or "U", match no code and give false;
    // FindOpenRosterRow handles them in its last pass.
    for (const char* code : kGamesPositions) {
        if (slotPosition != QLatin1String(code))
            continue;
        const PlayerS& batters = PlayerModule::PlayerTable(0);
        return enoughGames(batters, batters.PlayerIdToRow(playerId), slotPosition, gamesNeeded());
    }
    return false;
}

QString QualifyingPositions(int32_t playerId)
{
    QString positions;
    if (!Edition::IsBaseball())
        return positions;
    const PlayerS& batters = PlayerModule::PlayerTable(0);
    const int32_t record = batters.PlayerIdToRow(playerId);
    const int32_t needed = gamesNeeded();
    // The codes come in the order of kGamesPositions with a space after each, the last included:
    // "2B SS ".
    for (const char* code : kGamesPositions)
        if (enoughGames(batters, record, QString::fromLatin1(code), needed))
            positions += QLatin1String(code) + u' ';
    return positions;
}

int32_t CountTeamPosition(const QString& position, int16_t teamNumber)
{
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return 0;
    const int32_t col = GetRosterCol(teamNumber, fieldPos);
    int32_t count = 0;
    // Compares the position stored with the pick, not the row's label, so picks in flex and
    // reserve rows count too.
    for (int32_t row = kFirstSlotRow; row < board->Rows(); ++row)
        if (board->TextMatrix(row, col) == position)
            ++count;
    return count;
}

// On success lastOpenRow is the row returned; otherwise it is the last open row looked at, or the
// caller's own value when the team has none. usedFlex is set to true for a flex slot and is not
// reset here, so the caller must pass it in as false.
int16_t FindOpenRosterRow(int32_t playerId, int32_t teamNumber, const QString& position, QString& slotCode,
                          bool favourStarters, int32_t& lastOpenRow, bool& usedFlex)
{
    slotCode.clear();
    const bool baseball = Edition::IsBaseball();
    const int16_t type = Converters::PlayerTypeFromPosition(position);

    // Calls takes on each open row in order; a true answer takes the row, with the slot code it left.
    auto pass = [&](auto&& takes) -> int16_t {
        return firstOpenRowTaken(teamNumber, [&](int32_t row, QString& label) {
            lastOpenRow = row;
            slotCode = std::move(label);
            return takes(row, slotCode);
        });
    };

    // Football's "D" finds no row here, as its slot is labelled "Team D"; the last pass takes it.
    int16_t found = pass([&](int32_t, const QString& label) { return label == position; });
    if (found >= 0)
        return found;
    if (baseball) {
        found = pass([&](int32_t, const QString& label) { return QualifiesAtPosition(playerId, type, position, label); });
        if (found >= 0)
            return found;
    }

    bool starterSeen = false;
    bool stop = false;
    found = pass([&](int32_t, QString& label) {
        const bool reserve = IsReserveSlot(label);
        if (!reserve)
            starterSeen = true;
        if (!baseball) {
            if (position == QLatin1String("D") && label == QLatin1String("Team D")) {
                label = QStringLiteral("D");
                return true;
            }
            if (IsFlexEligible(position) && label.startsWith(QLatin1String("Flex"))) {
                if (!FitsFlexSlot(position, label))
                    return false;
                usedFlex = true;
                return true;
            }
            // With favourStarters a reserve row is refused once an open starter row stands above
            // it, even one this player does not fit.
            if (reserve && !(favourStarters && starterSeen)) {
                // Limits how many players of one defensive position a team takes while gLinkUsed
                // is off: with LB set to 2, a team holding 3 still gets the reserve row and one
                // holding 4 does not. Returning true with stop set ends the pass at once, and the
                // row is then rejected below.
                if (Converters::IsDefensivePosition(position) && !gLinkUsed
                    && CountTeamPosition(position, int16_t(teamNumber)) >= 2 * rt::CDbl(League().val(position))) {
                    stop = true;
                    return true;
                }
                label = QStringLiteral("RF");
                return true;
            }
            return false;
        }
        auto qualifies = [&](const char* code) {
            return position == QLatin1String(code) || QualifiesAtPosition(playerId, type, position, QString::fromLatin1(code));
        };
        // A batter listed at OF still gets "MI" with enough games last season at SS or 2B.
        if (label == QLatin1String("MI"))
            return qualifies("SS") || qualifies("2B");
        if (label == QLatin1String("CN"))
            return qualifies("3B") || qualifies("1B");
        if (label == QLatin1String("U"))
            return type == 0;
        if (label == QLatin1String("UP"))
            return type == 1;
        if (label == QLatin1String("RB") || label == QLatin1String("RZ"))
            return !(favourStarters && starterSeen);
        return false;
    });
    if (found >= 0 && !stop)
        return found;
    // The passes leave the last label they tried in slotCode, so it is emptied to go with the -1.
    slotCode.clear();
    return -1;
}

}  // namespace DraftModule
