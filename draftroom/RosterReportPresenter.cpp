/*
 * Builds the roster report's rows from the board grid and hands them to the view. The constructor
 * adds the columns and fills the records, but the rows reach the view only once ReportByTeam or
 * ReportDraftOrder has set the sorting and called finishView, which populates the model. Refill
 * later replaces the records under the same columns and sorting. A record is filled strictly in
 * column order, and an item often carries two values: the one it sorts by, taken from the board,
 * and the one it shows, taken from the player's table.
 */
#include "draftroom/RosterReportPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "draft/DraftLookups.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardWindow.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "players/NoBaselineVam.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <limits>

using namespace DraftModule;

namespace {

// The text with the places, read back as the item's number.
rt::Variant placesValue(const QString& text, int16_t places)
{
    // The text is formatted first and then parsed, so the sort value is rounded just as the
    // formatter rounds; text that can't be parsed gives 0.
    return rt::ParseNumber(FormatPlaces(rt::Variant(text), places, {}, QStringLiteral("0"))).value_or(0);
}

// The report's "$" and the places: "$12.60", and "$-3.00" below zero.
QString dollarPattern(int16_t places)
{
    // With 2 places the result is "$0.00;$-0.00", with 0 places "$0;$-0". The part after the
    // semicolon formats negative numbers and puts the minus behind the dollar sign.
    const QString digits = places > 0 ? QStringLiteral("0.") + QString(places, u'0') : QStringLiteral("0");
    return QStringLiteral("$") + digits + QStringLiteral(";$-") + digits;
}

// The item shows the number through the pattern, or its fallback text when the text is no number.
void showNumber(grid::ReportItem& item, const QString& text, const QString& pattern, const QString& fallback)
{
    // An empty text is excluded separately, so that a missing player or column leads to the
    // fallback and not to a zero.
    if (rt::IsNumeric(rt::Variant(text)) && !text.isEmpty())
        item.ShowNumber(rt::CDbl(rt::Variant(text)), pattern);
    else
        item.caption = fallback;
}

// The team's name, sorted and grouped by the team's number, so that "Team 2" comes before
// "Team 10".
void teamItem(grid::ReportRecord& record, int32_t teamNumber, const QString& name)
{
    record.AddItem(teamNumber).caption = name;
}

bool numeric(const QString& text)
{
    return rt::ParseNumber(text).has_value();
}

// The league's report decimals; a missing entry counts as none.
int16_t reportPlaces()
{
    const kv::FastDicPtr formats = League().formattingDict();
    if (!formats)
        return 0;
    return int16_t(rt::ParseNumber(rt::CStr(formats.Item(QStringLiteral("reportsDollarPlaces")))).value_or(0));
}

}  // namespace

RosterReportPresenter::RosterReportPresenter(RosterReportView* view) : view_(view)
{
    // The board is widened to one label column plus a block per team before fillRecords reads it;
    // std::max keeps a board that is already wider from losing columns.
    if (grid::GridModel* board = RosterBoard::Grid())
        board->SetCols(std::max(board->Cols(), kFieldsPerTeam * League().GetNumberFantasyTeams() + 1));
    struct Spec {
        const char* caption;
        int width;
        int alignment;
    };
    // The entries stand in the order of the Column enum, because the loop index becomes the
    // column's number.
    const Spec specs[] = {{"Draft Order", 150, 2}, {"Fantasy Team", 200, 0}, {"Position", 200, 0}, {"Player", 400, 0},
                          {"Cost", 150, 2},        {"FP", 150, 2},           {"EAV$", 150, 2},     {"VAM", 150, 2}};
    for (int i = 0; i < 8; ++i) {
        grid::ReportColumn& column = report_.AddColumn(i, QString::fromLatin1(specs[i].caption), specs[i].width, true);
        column.editable = false;
        column.alignment = specs[i].alignment;
    }
    // Hiding affects the column alone: fillRecords still adds an item for it, so the items after
    // it keep their places.
    report_.Column(colEAV)->visible =
        rt::CStr(League().val(QStringLiteral("fantasySystem"))) != QLatin1String("fantasy");
    fillRecords();
}

void RosterReportPresenter::fillRecords()
{
    const int32_t teams = League().GetNumberFantasyTeams();
    // Records per team, indexed from 0 while teams count from 1. A team still at 0 after the board
    // loop gets its name-only record at the end.
    std::vector<int> counts(size_t(std::max(teams, 0)), 0);
    const int16_t places = reportPlaces();
    const QString fantasySystem = rt::CStr(League().val(QStringLiteral("fantasySystem")));
    const bool roto = fantasySystem == QLatin1String("roto");
    // Maps a player's id to his place in the draft order. It is read anew on every fill, so a
    // Refill after a pick sees the new order.
    draftOrderNumbers_ = GenericDb::QueryOrdinalDictionary(
        gLeagueDb, QStringLiteral("select playerId from ") + Edition::SportCode()
                       + QStringLiteral("Rosters order by draftOrder"));
    const grid::GridModel* board = RosterBoard::Grid();
    for (int32_t t = 1; board && t <= teams; ++t) {
        // Stops at the first team whose block reaches past the board's columns. The teams skipped
        // here keep a count of 0 and so still appear by name below.
        if (GetRosterCol(t, fieldDollar) >= board->Cols())
            break;
        const QString teamName = board->TextMatrix(0, GetRosterCol(t, 0));
        for (int row = kFirstSlotRow; row < board->Rows(); ++row) {
            auto field = [&](int f) { return board->TextMatrix(row, GetRosterCol(t, f)); };
            if (field(fieldPlayer).trimmed().isEmpty())
                continue;
            grid::ReportRecord& record = report_.AddRecord();
            // Going through a number turns the cell's text into plain digits, the form in which
            // the key is looked up.
            const QString id = QString::number(rt::CLng(rt::Variant(field(fieldId))));
            const rt::Variant order = draftOrderNumbers_.Item(id);
            // A player without a draft-order number sorts as 0, ahead of the first pick.
            grid::ReportItem& orderItem = record.AddItem(rt::CStr(order).isEmpty() ? 0 : rt::CLng(order));
            orderItem.format = QStringLiteral("%0s ");
            teamItem(record, t, teamName);
            const QString position = Converters::PositionLongName(field(fieldPos));
            record.AddItem(position);
            record.AddItem(field(fieldPlayer));

            // The player's values now, from his table.
            const PlayerS& table = PlayerModule::PlayerTable(Converters::PlayerTypeFromPosition(position));
            const int32_t tableRow = table.PlayerIdToRow(id.toInt());
            // Gives an empty text when the player isn't in the table or the table lacks the
            // column; showNumber then uses its fallback.
            auto current = [&](const char* key) {
                const int32_t col = table.ColIndex(QString::fromLatin1(key));
                return tableRow >= 0 && col >= 0 ? table.TextMatrixRawRow(tableRow, col) : QString();
            };

            // Each value item sorts by the board's number and shows, unrounded in a spreadsheet, the
            // number its caption shows.
            const QString cost = field(fieldCost);
            // The sort value is rounded to the report's places while ShowNumber gets the full
            // cost: at 1 place, 12.34 sorts as 12.3 and is shown through "$0.0" but kept as 12.34.
            // A cost that isn't a number sorts and shows as zero.
            grid::ReportItem& costItem = record.AddItem(numeric(cost) ? placesValue(cost, places) : rt::Variant(0));
            if (numeric(cost))
                costItem.ShowNumber(rt::CDbl(rt::Variant(cost)), dollarPattern(places));
            else
                costItem.ShowNumber(0, dollarPattern(2));

            const QString fp = field(fieldFP);
            // The board's figure decides the sorting and whether anything is shown; the shown
            // figure itself comes from the player's table.
            grid::ReportItem& fpItem = record.AddItem(numeric(fp) ? placesValue(fp, 2) : rt::Variant(0));
            if (numeric(fp))
                showNumber(fpItem, current("FP"), QStringLiteral("0.00"), QString());

            if (roto) {
                const QString eav = field(fieldEAV);
                grid::ReportItem& eavItem = record.AddItem(numeric(eav) ? placesValue(eav, places) : rt::Variant(0));
                if (numeric(eav))
                    showNumber(eavItem, current("EAV$"), dollarPattern(places), QStringLiteral("$"));
                else
                    eavItem.ShowNumber(0, dollarPattern(2));
            } else {
                // An empty item holds the EAV$ place; without it the VAM item would land in the
                // wrong column.
                record.AddItem(QString());
            }

            const QString vam = field(fieldVAM);
            // The marker value is tested before the normal path, since it is numeric and would
            // otherwise be sorted and shown as a real VAM.
            if (numeric(vam) && rt::Val(vam) == NoBaselineVam) {
                // The player's VAM group has no baseline: there is no VAM to show.
                record.AddItem(QString());
            } else {
                grid::ReportItem& vamItem = record.AddItem(numeric(vam) ? placesValue(vam, 2) : rt::Variant(0));
                vamItem.format = QStringLiteral("%#9.7s");
                if (numeric(vam))
                    showNumber(vamItem, current("VAM"), QStringLiteral("0.00"), QString());
            }
            ++counts[size_t(t - 1)];
        }
    }
    const std::vector<TeamRef> fantasyTeams = League().GetFantasyTeams();
    for (int32_t t = 1; t <= teams; ++t) {
        if (counts[size_t(t - 1)] > 0)
            continue;
        grid::ReportRecord& record = report_.AddRecord();
        // The Draft Order cell stays empty, but sorts after every pick: the window and the print then
        // list these teams after the picks, where the workbook's sort puts its empty cells.
        record.AddItem(std::numeric_limits<int32_t>::max()).caption = QString();
        const int col = GetRosterCol(t, 0);
        // The board's name is preferred because the other records use it too; the league's name
        // serves when there is no board or it has no column for this team.
        teamItem(record, t, board && col < board->Cols() ? board->TextMatrix(0, col) : fantasyTeams[size_t(t - 1)]->name());
        // Position, Player, Cost, FP, EAV$ and VAM: six empty items after the two above complete
        // the eight columns.
        for (int i = 0; i < 6; ++i)
            record.AddItem(QString());
    }
}

// Teams form the groups and draft order sorts within them. The entries are appended to the model's
// lists, not substituted, so this expects a presenter on which neither report method has run yet.
void RosterReportPresenter::ReportByTeam()
{
    report_.GroupOrder().push_back(colTeam);
    report_.Column(colTeam)->sortAscending = true;
    report_.SortOrder().push_back(colDraftOrder);
    report_.Column(colDraftOrder)->sortAscending = true;
    // The export keeps the report's order: a sort of the sheet by the names would put "Team 10"
    // before "Team 2".
    sortColumnLetter_.clear();
    exportFileName_ = QStringLiteral("Roster Report by Team");
    finishView();
}

void RosterReportPresenter::ReportDraftOrder()
{
    report_.SortOrder().push_back(colDraftOrder);
    report_.Column(colDraftOrder)->sortAscending = true;
    // Column A of the sheet is the first report column, Draft Order.
    sortColumnLetter_ = QStringLiteral("A");
    exportFileName_ = QStringLiteral("Roster Report in Draft Order");
    finishView();
}

// Comes last in both report methods, because Populate has to see the grouping and sort order they
// set.
void RosterReportPresenter::finishView()
{
    report_.VerticalGridStyle = 4;
    report_.AllowEdit = true;
    report_.FocusSubItems = true;
    report_.AllowColumnRemove = false;
    report_.Populate();
    if (view_)
        view_->ShowRows();
}

void RosterReportPresenter::Refill()
{
    // The old records must go first, since fillRecords only appends and would otherwise list every
    // player twice. Grouping, sort order and export name are left as they were.
    report_.DeleteAllRecords();
    fillRecords();
    report_.Populate();
    if (view_)
        view_->ShowRows();
}
