/*
 * Formats numbers and money for the draft code and finds players by id, in the per-type player
 * tables and on the roster board. The board searches build on one another: FindPlayerOnTeam scans
 * one team's block, FindPlayerOnRoster tries the teams in turn, and GetRosterTeamName reads the
 * heading over the block found. GetDraftedTeamNumber asks the player table and the keeper picks
 * instead of the board. Results are not cached here, so an answer holds only for the tables and
 * board at the time of the call.
 */
#include "draft/DraftLookups.h"

#include "common/Edition.h"
#include "draft/GuiHelper.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "draft/SlotFinder.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <cmath>

namespace DraftModule {

namespace {

// An exact, case-sensitive match: "era" does not match "ERA".
bool isOneOf(const QString& text, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (text == QLatin1String(name))
            return true;
    return false;
}

int16_t placesOf(const QString& key)
{
    return int16_t(rt::CInt(League().formattingDict().Item(key)));
}

}  // namespace

QString FormatPlaces(const rt::Variant& value, int16_t places, const QString& fallback, const QString& digit)
{
    // An empty Variant is tested for by itself, so it gives the fallback whatever the numeric test
    // says of it.
    if (!rt::IsNumeric(value) || value.isEmpty())
        return fallback;
    QString pattern = digit;
    // With 2 places and the digit "0" the pattern becomes "0.00", so 12.5 reads "12.50"; with 0
    // places it stays "0" and no decimal point is shown.
    if (places > 0)
        pattern += QChar('.') + digit.repeated(places);
    return rt::Format(rt::Variant(rt::CDbl(value)), pattern);
}

QString FormatDollars(double amount, const QString& key)
{
    const int16_t places = placesOf(key);
    // The parentheses carry the sign, so the digits are made from the absolute amount; a minus
    // would otherwise appear inside them.
    const QString digits = FormatPlaces(rt::Variant(std::abs(amount)), places, QString(), QStringLiteral("0"));
    return amount >= 0 ? QStringLiteral("$") + digits : QStringLiteral("($") + digits + QChar(')');
}

QString AppendParenthesized(const QString& a, const QString& b)
{
    return a + QStringLiteral(" (") + b + QChar(')');
}

int32_t PlayerDataRowFromId(int16_t playerType, int32_t playerId)
{
    return PlayerModule::PlayerTable(playerType).PlayerIdToRow(playerId);
}

int32_t PlayerGridRowFromId(int16_t playerType, int32_t playerId)
{
    const grid::GridModel* grid = PlayerModule::PlayerTable(playerType).getFG();
    if (!grid)
        return 0;
    // A search result of 0 or less is folded into 0, the same answer as for a type without a grid.
    const int32_t row = GuiHelper::FindPlayerRow(*grid, playerId);
    return row > 0 ? row : 0;
}

int32_t GetDraftedTeamNumber(const QString& playerId, const QString& position)
{
    try {
        // Ids are plain numbers; anything else goes the way of CLng.
        bool plain = false;
        const int32_t plainId = playerId.toInt(&plain);
        const int32_t id = plain ? plainId : rt::CLng(rt::Variant(playerId));
        // Without a position the type comes from the player's id; with one, the position alone
        // decides which table is searched.
        const int32_t type = position.isEmpty() ? PlayerModule::GetPlayerTypeIndex(id)
                                                : Converters::PlayerTypeFromPosition(position);
        if (type < 0 || type > 9)
            return -1;
        const PlayerS& table = PlayerModule::PlayerTable(type);
        const int32_t record = table.PlayerIdToRow(id);
        const int32_t draftedCol = table.GetDraftedCol();
        // The Drafted cell outranks the keeper pick. The keepers are asked only when the player or
        // the column is missing, or the cell is blank or not a number.
        if (record >= 0 && draftedCol >= 0) {
            const rt::Variant drafted(table.TextMatrixRawRow(record, draftedCol));
            if (rt::IsNumeric(drafted) && !drafted.stringValue().isEmpty())
                return rt::CLng(drafted);
        }
        if (const DraftPickRef keeper = League().GetDraftOrderForKeeperId(id))
            return League().TeamNumberFromTeamId(int16_t(keeper->teamId));
    } catch (const rt::Error&) {
    }
    // A runtime error caught above ends here too, so a caller cannot tell it from a player nobody
    // holds.
    return -1;
}

int32_t FindPlayerOnTeam(const QString& playerId, QString& slotLabel, int16_t teamNumber)
{
    const grid::GridModel* board = RosterBoard::Grid();
    if (!board)
        return -1;
    const int32_t col = GetRosterCol(teamNumber, fieldId);
    // A team whose block lies beyond the board's columns holds nobody; the check keeps the scan
    // inside the grid.
    if (col >= board->Cols())
        return -1;
    // Ids are compared as text, so playerId must be written just as the board's cell holds it.
    for (int32_t row = kFirstSlotRow; row < board->Rows(); ++row)
        if (board->TextMatrix(row, col) == playerId) {
            slotLabel = board->TextMatrix(row, 0);
            return teamNumber;
        }
    return -1;
}

int32_t FindPlayerOnRoster(const QString& playerId, QString& slotLabel)
{
    const int32_t teams = League().GetNumberFantasyTeams();
    // Teams are numbered from 1 and the lowest number wins if a player stands in two blocks.
    for (int16_t team = 1; team <= teams; ++team)
        if (FindPlayerOnTeam(playerId, slotLabel, team) == team)
            return team;
    return -1;
}

QString GetRosterTeamName(const QString& playerId)
{
    QString slot;
    const int32_t team = FindPlayerOnRoster(playerId, slot);
    if (team < 0)
        return QStringLiteral("Unknown Team");
    // A team was found, so the board exists; its name stands in row 0 over the block's id column.
    return RosterBoard::Grid()->TextMatrix(0, GetRosterCol(team, fieldId));
}

void StripeTeamColumns(grid::GridModel& board, int16_t blockWidth, int32_t firstRow, int32_t firstCol, uint32_t colour)
{
    {
        // The inner braces end the redraw scope before Refresh is called.
        grid::RedrawScope redraw(board);
        const int32_t lastRow = board.Rows() - 1;
        bool coloured = true;
        // Only whole blocks are coloured. With firstCol 1, blockWidth 14 and 29 columns, the
        // blocks 1-14 and 15-28 are done, and a block from 29 would need column 42, so the loop
        // stops.
        for (int32_t col = firstCol; col + blockWidth - 1 <= board.Cols() - 1; col += blockWidth) {
            board.SetCell(grid::CellSetting::BackColor, firstRow, col, lastRow, col + blockWidth - 1,
                          rt::Variant(int32_t(coloured ? colour : 0xFFFFFFu)));
            coloured = !coloured;
        }
    }
    board.Refresh();
}

QString GetEligibilityText(int32_t playerId, int32_t playerType, const QString& slotPosition)
{
    QString text = slotPosition;
    if (!Edition::IsBaseball())
        return text;
    // The further positions follow in this fixed order: a "2B" who also qualifies at SS and OF
    // reads "2B/SS/OF".
    for (const char* code : {"1B", "2B", "SS", "3B", "OF", "C", "DH"}) {
        const QString position = QString::fromLatin1(code);
        if (position != slotPosition && QualifiesAtPosition(playerId, playerType, slotPosition, position))
            text += QChar('/') + position;
    }
    return text;
}

bool IsLowerBetter(const QString& name, int16_t playerType)
{
    if (!Edition::IsBaseball())
        return isOneOf(name, {"M FG", "D Yrds", "D Pts", "M PAT", "QB Int", "Fumb"});
    // The same name can differ by type: "HR" is lower-is-better for pitchers only, "SO" for
    // batters only.
    if (playerType == 0)
        return isOneOf(name, {"ERR", "LG", "ADP", "BO", "POS", "TM", "Player Name", "PLAYER", "SO", "K/AB", "K", "DP",
                              "HBP", "CS", "Errors"});
    return isOneOf(name, {"OSLG", "BB/9", "W/9", "L", "Total Bases allowed", "OOBP", "OAVG", "HR/9", "Hits/IP", "HA",
                          "BlownSaves", "ER", "BS", "WHIP", "ERA", "HR", "LG", "ADP", "POS", "TM", "Player Name",
                          "PLAYER"});
}

bool IsRatioCategory(const QString& name)
{
    return isOneOf(name, {"WHIP", "ERA", "OAVG", "HR/9", "OOBP", "OSLG", "Hits/IP", "EYE", "W/L", "K/BB", "K/9",
                          "K/IP", "AVG", "Slug", "OBP", "OPS", "K/AB", "SB%", "BB/9"});
}

}  // namespace DraftModule
