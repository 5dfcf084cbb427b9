/*
 * Turns the league's teams and slot counts into the shape of the roster board and converts between
 * teams, fields and grid columns. LayoutRosterBoard takes the rows from RosterSlotLabels and the
 * columns from GetTeamNames; InitRosterGrid keeps a pointer to a board, which GetRosterGrid hands
 * back until the next InitRosterGrid. The column functions are plain arithmetic on kFieldsPerTeam
 * and need no board. Several slot and position tests depend on the edition, because a text such as
 * "RB" is a slot of its own in football and a reserve in baseball.
 */
#include "draft/RosterBoardGrid.h"

#include "common/Edition.h"
#include "league/Converters.h"
#include "league/DraftRoster.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"

namespace DraftModule {

namespace {

// Not owned: whoever destroys the board must first call InitRosterGrid with nullptr or another
// board, as RosterBoard::TakeOut does, or this pointer dangles.
grid::GridModel* gBoard = nullptr;
kv::FastDicPtr gCategoryTotals;

// The code is the league setting that holds the slot count, the label is the text shown in column
// 0: the count under "UF" makes rows labelled "Flex 1".
struct SlotCode {
    const char* code;
    const char* label;
};

constexpr SlotCode kFootballSlots[] = {
    {"QB", "QB"}, {"RB", "RB"}, {"WR", "WR"},         {"TE", "TE"},         {"K", "K"},
    {"D", "Team D"}, {"DB", "DB"}, {"DL", "DL"},      {"LB", "LB"},         {"UF", "Flex 1"},
    {"UF2", "Flex 2"}, {"UF3", "Flex 3"}, {"RF", "Reserve"},
};

constexpr const char* kBaseballSlots[] = {"C", "1B", "2B", "SS", "3B", "MI", "CN",
                                          "OF", "DH", "U", "P", "RP", "UP", "RZ"};

// Indexed by RosterField, so the order must follow that enum: entry 4 is "EAV$" for fieldEAV and
// entry 13 is "$" for fieldDollar.
constexpr const char* kHeadings[kFieldsPerTeam] = {"RK",  "PLAYER", "POS",  "POS/Elig", "EAV$", "FP",   "VAM",
                                                   "Row", "Id",     "Type", "Bye",      "CDM",  "Cost", "$"};

}  // namespace

QStringList RosterSlotLabels()
{
    const LeagueInfo& league = League();
    QStringList labels;
    auto add = [&](const char* code, const char* label) {
        // A count of 0 adds no row. In football, with QB at 1 and RB at 2, the list starts "QB",
        // "RB", "RB", which become rows 3, 4 and 5.
        const int32_t count = rt::CLng(league.val(QString::fromLatin1(code)));
        for (int32_t i = 0; i < count; ++i)
            labels << QString::fromLatin1(label);
    };
    if (Edition::IsBaseball())
        for (const char* code : kBaseballSlots)
            add(code, code);
    else
        for (const SlotCode& slot : kFootballSlots)
            add(slot.code, slot.label);
    return labels;
}

void LayoutRosterBoard(grid::GridModel& board)
{
    const QStringList teams = GetTeamNames();
    const QStringList labels = RosterSlotLabels();
    board.SetRows(kFirstSlotRow + int(labels.size()));
    board.SetCols(1 + kFieldsPerTeam * int(teams.size()));
    // A board laid out before may still hold names and picks, so rows 0 to 2 are cleared as well;
    // column 0 is left out, which spares the label of row 2.
    for (int row = 0; row < board.Rows(); ++row)
        for (int col = 1; col < board.Cols(); ++col)
            board.SetTextMatrix(row, col, QString());
    for (int32_t team = 1; team <= int32_t(teams.size()); ++team)
        for (int32_t field = 0; field < kFieldsPerTeam; ++field) {
            board.SetTextMatrix(0, GetRosterCol(team, field), teams[team - 1]);
            board.SetTextMatrix(1, GetRosterCol(team, field), QString::fromLatin1(kHeadings[field]));
        }
    for (int i = 0; i < labels.size(); ++i)
        board.SetTextMatrix(kFirstSlotRow + i, 0, labels[i]);
}

void InitRosterGrid(grid::GridModel* board)
{
    gBoard = board;
    gCategoryTotals = kv::FastDicPtr::Create();
    if (Edition::IsBaseball()) {
        gCategoryTotals.SetItem(QStringLiteral("AB"), 0);
        gCategoryTotals.SetItem(QStringLiteral("IP"), 0);
    }
    GetHideDrafted();
}

grid::GridModel* GetRosterGrid()
{
    return gBoard;
}

grid::GridModel* GetDragGrid()
{
    return nullptr;
}

kv::FastDicPtr GetCategoryTotals()
{
    return gCategoryTotals;
}

int32_t GetRosterCol(int32_t teamNumber, int32_t field)
{
    // Team 1 starts at column 1, after the labels. The cost of team 2 is at 14 * 2 + 12 - 13 = 27.
    return kFieldsPerTeam * teamNumber + field - (kFieldsPerTeam - 1);
}

int32_t TeamIndexFromCol(int32_t col)
{
    // Floor division: column 0 (the labels) belongs to no team.
    const int32_t offset = col - 1;
    // C++ division truncates towards zero, so -1 / 14 would give 0 and put the labels in the first
    // team; the shift gives -14 / 14 = -1. Column 27 gives 26 / 14 = 1, the second team.
    return offset >= 0 ? offset / kFieldsPerTeam : (offset - (kFieldsPerTeam - 1)) / kFieldsPerTeam;
}

QString GetRosterFieldCol(int32_t col, int32_t field)
{
    // The + 1 skips the label column: from column 27, fieldId gives 14 * 1 + 8 + 1 = 23.
    return QString::number(kFieldsPerTeam * TeamIndexFromCol(col) + field + 1);
}

QString GetRosterRKCol(int32_t col) { return GetRosterFieldCol(col, fieldRK); }
QString GetRosterPlayerCol(int32_t col) { return GetRosterFieldCol(col, fieldPlayer); }
QString GetRosterPosCol(int32_t col) { return GetRosterFieldCol(col, fieldPos); }
QString GetRosterEligCol(int32_t col) { return GetRosterFieldCol(col, fieldElig); }
QString GetRosterEAVCol(int32_t col) { return GetRosterFieldCol(col, fieldEAV); }
QString GetRosterFPCol(int32_t col) { return GetRosterFieldCol(col, fieldFP); }
QString GetRosterVAMCol(int32_t col) { return GetRosterFieldCol(col, fieldVAM); }
QString GetRosterRowCol(int32_t col) { return GetRosterFieldCol(col, fieldRow); }
QString GetRosterIdCol(int32_t col) { return GetRosterFieldCol(col, fieldId); }
QString GetRosterTypeCol(int32_t col) { return GetRosterFieldCol(col, fieldType); }
QString GetRosterByeCol(int32_t col) { return GetRosterFieldCol(col, fieldBye); }
QString GetRosterCDMCol(int32_t col) { return GetRosterFieldCol(col, fieldCDM); }
QString GetRosterCostCol(int32_t col) { return GetRosterFieldCol(col, fieldCost); }
QString GetRosterDollarCol(int32_t col) { return GetRosterFieldCol(col, fieldDollar); }

QStringList GetTeamNames()
{
    QStringList names;
    for (const TeamRef& team : League().GetFantasyTeams())
        names << team->name();
    return names;
}

bool IsBaseballReserve(const QString& slot)
{
    return Edition::IsBaseball() && (slot == QLatin1String("RB") || slot == QLatin1String("RZ"));
}

bool IsBaseballRZ(const QString& slot)
{
    return Edition::IsBaseball() && slot == QLatin1String("RZ");
}

bool IsDefensePosition(const QString& position)
{
    if (Edition::IsBaseball())
        return Converters::PlayerTypeFromPosition(position) == 1;
    return Converters::IsDefensivePosition(position);
}

bool IsOffensePosition(const QString& position)
{
    if (Edition::IsBaseball())
        return Converters::PlayerTypeFromPosition(position) == 0;
    // In football this is the exact opposite of IsDefensePosition, so a text not known as
    // defensive counts as offense; in baseball a type other than 0 and 1 is neither.
    return !Converters::IsDefensivePosition(position);
}

bool IsFlexCode(const QString& text)
{
    return text.toLower() == QLatin1String("flex");
}

QString SlotRosterCode(const QString& label)
{
    if (!Edition::IsBaseball() && label == QLatin1String("Reserve"))
        return QStringLiteral("RF");
    return Converters::PositionCodeFromLabel(label);
}

void ClearRosterCells(grid::GridModel& board)
{
    for (int row = kFirstSlotRow; row < board.Rows(); ++row)
        for (int col = 1; col < board.Cols(); ++col)
            board.SetTextMatrix(row, col, QString());
}

}  // namespace DraftModule
