/*
 * Works out what the detail area shows for one player of a list and keeps it in a display record
 * that the window reads. ShowPlayerDetails is the main path: it remembers the list, row and
 * column, picks a column that can be charted, then fills the games, name line, chart, tooltip and
 * notes, and finally tells the owner that the details changed. Its steps run one by one under
 * skippingFailure, so a failing one does not stop the rest. DisplayLastPlayer replays the
 * remembered selection, and Reset must come first on a load to clear it. Clicks in the advanced
 * grid redraw the chart alone.
 */
#include "projections/DetailArea.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/ProgramGlobals.h"
#include "common/ProgramOptions.h"
#include "gridui/PlayerNotes.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "platform/database/Recordset.h"
#include "platform/grid/GridListener.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "projections/DetailPictureKeys.h"
#include "projections/ProjectionsPresenter.h"
#include "projections/ProjectionsView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr int16_t teamDefenceList = 5;

// Entry r fills display_.games[r], which the view labels with its own list of positions, so the
// order here must stay the same as there.
const char* const lastYearFields[DetailArea::gamesRows] = {
    "lastYearC",  "lastYear1B", "lastYear2B", "lastYearSS", "lastYear3B", "lastYearOF",
    "lastYearLF", "lastYearCF", "lastYearRF", "lastYearDH", "lastYearP"};

// Every step of the details after the first ones skips its own failure.
void skippingFailure(const std::function<void()>& step)
{
    // Only rt::Error is swallowed; other exceptions pass through. Whatever the step changed before
    // it failed stays changed.
    try {
        step();
    } catch (const rt::Error&) {
    }
}

QString cell(const grid::GridModel& grid, int row, const char* key)
{
    return grid.TextMatrix(row, grid.ColIndex(QLatin1String(key)));
}

// Empty when the cell holds no number, which callers treat as a row without a player to look up.
std::optional<int32_t> playerIdOf(const grid::GridModel& grid, int row)
{
    const std::optional<double> id = rt::ParseNumber(cell(grid, row, "playerId"));
    if (!id)
        return std::nullopt;
    return int32_t(*id);
}

// A position without a history table has no history field.
bool isHistoryField(const QString& position, const QString& heading)
{
    try {
        return GenericDb::HasPerfHistField(gLeagueDb, position, heading);
    } catch (const rt::Error&) {
        return false;
    }
}

// "FP" in points leagues, else "TPX"; "FP" when the league cannot say.
QString defaultChartKey()
{
    try {
        return rt::CStr(League().val(QStringLiteral("fantasySystem"))) == u"fantasy" ? QStringLiteral("FP")
                                                                                    : QStringLiteral("TPX");
    } catch (const rt::Error&) {
        return QStringLiteral("FP");
    }
}

}  // namespace

// Forwards the advanced grid's events to the owner, which keeps the listener interface out of
// DetailArea's own base classes.
class DetailArea::AdvancedGridEvents : public grid::GridListener {
public:
    explicit AdvancedGridEvents(DetailArea& owner) : owner_(owner) {}
    void Click() override { owner_.AdvancedGridClick(); }
    void AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol) override
    {
        owner_.AdvancedGridRowColChange(oldRow, oldCol, newRow, newCol);
    }

private:
    DetailArea& owner_;
};

DetailArea::DetailArea(ProjectionsPresenter& owner)
    : owner_(owner), advancedEvents_(std::make_unique<AdvancedGridEvents>(*this))
{
    fgAdvanced_.AddListener(advancedEvents_.get());
}

DetailArea::~DetailArea()
{
    // The grid holds a bare pointer to the listener, and advancedEvents_ is destroyed before
    // fgAdvanced_ because it is declared after it, so it has to be taken off the grid here.
    fgAdvanced_.RemoveListener(advancedEvents_.get());
}

void DetailArea::Reset(int defaultCol, const QString& chartHeader)
{
    lastList_ = 0;
    lastRow_ = 1;
    lastCol_ = defaultCol;
    detailReady_ = false;
    controlSetUp_ = false;
    // No cell has these indexes, so the first mouse move after a load counts as a new cell.
    tipRow_ = tipCol_ = -1;
    display_ = {};
    chart_.Setup(chartHeader);
}

QString DetailArea::StripPeriodSuffix(const QString& heading)
{
    if (League().InSeason() <= 0)
        return heading;
    return heading.section(u' ', 0, 0);
}

int DetailArea::Age(const rt::Variant& birthday, QDate today)
{
    if (!rt::IsDate(birthday))
        return 0;
    const QDate born = rt::ToQDateTime(rt::CDate(birthday)).date();
    const double days = double(born.daysTo(today));
    // Rounded half to even, as the age always was.
    return int(std::nearbyint(days / 365.0 - 0.5));
}

int DetailArea::FirstShownRow(const grid::GridModel& grid)
{
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (!grid.RowHidden(row))
            return row;
    return 0;
}

void DetailArea::ShowPlayerDetails(int16_t list, int row, int col)
{
    grid::GridModel& grid = owner_.PlayerGrid(list);
    // With the heading as current row nothing is remembered or shown, and the owner is not
    // notified.
    if (grid.Row() == 0)
        return;
    // Stored before chooseChartColumn may replace col, so lastCol_ keeps the column that was asked
    // for and the choice is made afresh for the next player.
    lastList_ = list;
    lastRow_ = row;
    lastCol_ = col;
    PlayerS& players = PlayerModule::PlayerTable(list);
    skippingFailure([&] { InSeasonModule::SetColumnIndexes(players, gStatPeriod); });
    chooseChartColumn(list, row, col);
    // Without a column to chart the rest still shows this player, so no other player's name stays.
    const bool charted = col >= 0;
    skippingFailure([&] { ShowGamesPanel(list, row); });
    if (row > 0) {
        if (!detailReady_) {
            // Separate from detailReady_, which stays false throughout a load: the control is set
            // up and laid out once, however many times the load shows a player. The flag is set
            // even if a step fails, so the set-up is not tried again until Reset.
            if (!controlSetUp_) {
                skippingFailure([&] { owner_.topProjCtl1().Setup(list); });
                skippingFailure([&] { owner_.LayoutDetailArea(); });
                controlSetUp_ = true;
            }
            // The load's own display shows nobody the details yet: the first showing of the
            // window still opens on the first list.
            detailReady_ = !owner_.Loading();
        }
        // Goes before the chart, which takes its row titles from this same control.
        skippingFailure([&] { owner_.topProjCtl1().ChangePlayer(list, row); });
        skippingFailure([&] { showNameLine(list, row); });
        if (charted)
            skippingFailure([&] { chart_.PlotCellChart(grid, row, col, owner_.topProjCtl1().HistoricalRowTitles()); });
    }
    if (row != 0) {
        if (charted)
            SetCellTooltip(list, row, col);
        skippingFailure([&] { ShowPlayerNotes(list, row); });
    }
    // Reached even when steps above failed, so the window still redraws what did succeed.
    owner_.DetailsChanged();
}

// The clicked column when the position's history has it, else the default column, else the
// advanced grid's first statistic; col -1 when none can be charted (logged).
void DetailArea::chooseChartColumn(int16_t list, int row, int& col) const
{
    const grid::GridModel& grid = owner_.PlayerGrid(list);
    const QString defaultKey = defaultChartKey();
    const int defaultCol = grid.ColIndex(defaultKey);
    QString position, heading;
    skippingFailure([&] { position = cell(grid, row, "POS"); });
    skippingFailure([&] { heading = StripPeriodSuffix(grid.TextMatrix(0, col)); });
    // A hidden column (the id the selection starts on) is not the user's choice.
    bool chartable = false;
    // Three tests must hold: the column is visible, the position has a history field of that
    // heading, and the cell in row 1 is a number. Row 1 stands for the whole column here,
    // whichever player is on show. A failure inside leaves chartable false and moves on to the
    // default column.
    skippingFailure([&] {
        chartable = !grid.ColHidden(col) && isHistoryField(position, heading) && rt::ParseNumber(grid.TextMatrix(1, col));
    });
    if (chartable)
        return;
    QString defaultHeading;
    skippingFailure([&] { defaultHeading = StripPeriodSuffix(grid.TextMatrix(0, defaultCol)); });
    // The default is tested against the history of this player's position too, since positions can
    // have different fields.
    if (isHistoryField(position, defaultHeading)) {
        col = defaultCol;
        return;
    }
    // The size check comes first because the advanced grid may not be filled yet; column 2 is read
    // only when it exists.
    const QString advanced = fgAdvanced_.Cols() > 2 && fgAdvanced_.Rows() > 0 ? fgAdvanced_.TextMatrix(0, 2) : QString();
    if (!advanced.isEmpty() && isHistoryField(position, advanced)) {
        // Only the part before a slash is looked up among the list's keys, so "A/B" is searched as
        // "A"; if the list has no such column, the default one is used.
        const int advancedCol = grid.ColIndex(advanced.section(u'/', 0, 0));
        col = advancedCol >= 0 ? advancedCol : defaultCol;
        return;
    }
    Calculations::WriteErrorLog(position + u'/' + heading + QStringLiteral(", ") + position + u'/' + defaultHeading +
                                QStringLiteral(" and ") + advanced + QStringLiteral(" do not have a charts"));
    // Tells ShowPlayerDetails to leave out the chart and the cell tooltip.
    col = -1;
}

void DetailArea::showNameLine(int16_t list, int row)
{
    const grid::GridModel& grid = owner_.PlayerGrid(list);
    const int age = Age(rt::Variant(cell(grid, row, "Birthday")), QDate::currentDate());
    // Applies to football only, as the same list number in baseball holds players; the line is
    // then the team name without an age.
    if (!Edition::IsBaseball() && list == teamDefenceList) {
        display_.playerName = cell(grid, row, "Team Name");
        return;
    }
    QString text = cell(grid, row, "Player Name");
    if (Edition::IsBaseball())
        text += QStringLiteral(" - ") + cell(grid, row, "TM").trimmed() + QStringLiteral(" - ") +
                cell(grid, row, "LG").trimmed();
    else
        text += QStringLiteral(" - ") + cell(grid, row, "Team Name");
    // Age returns 0 for a missing or unreadable birthday, so the age is left out. A full baseball
    // line reads "Name - TM - LG  - Age: 27".
    if (age != 0)
        text += QStringLiteral("  - Age: ") + QString::number(age);
    display_.playerName = text;
}

void DetailArea::ShowGamesPanel(int16_t list, int row)
{
    // The panel keeps its present state when the list is not the visible one.
    if (!owner_.GridVisible(list))
        return;
    display_.gamesVisible = Edition::IsBaseball();
    if (!display_.gamesVisible)
        return;
    // Emptied before the lookup, so a row without an id, or a player without a record, shows
    // blanks and not the previous player's games.
    display_.games = {};
    const std::optional<int32_t> id = playerIdOf(owner_.PlayerGrid(list), row);
    if (!id)
        return;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select * from BBPlayers where playerId=?"), {*id});
    for (; !rs.Eof(); rs.MoveNext())
        for (int r = 0; r < gamesRows; ++r) {
            const rt::Variant value = rs[QLatin1String(lastYearFields[r])];
            // CDbl is tried only on a value known to be numeric. Zero and null both become an
            // empty text, so 0 shows nothing and 12 shows "12".
            const bool zero = rt::IsNumeric(value) && !value.isEmpty() && !value.isNull() && rt::CDbl(value) == 0;
            display_.games[size_t(r)] = zero || value.isNull() ? QString() : rt::CStr(value);
        }
}

void DetailArea::ShowPlayerNotes(int16_t list, int row)
{
    const grid::GridModel& grid = owner_.PlayerGrid(list);
    QString image;
    if (const std::optional<int32_t> id = playerIdOf(grid, row)) {
        db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
            QStringLiteral("select * from ") + Edition::SportCode() + QStringLiteral("PlayerNotes where playerId=?"),
            {*id});
        // Should there be several note rows, the last one read decides the picture.
        for (; !rs.Eof(); rs.MoveNext()) {
            const rt::Variant value = rs[QStringLiteral("image")];
            image = value.isNull() ? QString() : rt::CStr(value).toLower();
        }
    }
    // Both start empty because the branches below set them only when there is something to show.
    display_.notesImage.clear();
    display_.logoImage.clear();
    if (Edition::IsBaseball()) {
        display_.logoStretched = false;
        const bool batters = list == 0;
        const double playingTime = rt::ParseNumber(cell(grid, row, batters ? "AB" : "IP")).value_or(0);
        // A player without a TPX value gets no grade.
        const std::optional<double> tpx = rt::ParseNumber(cell(grid, row, "TPX"));
        // The limits are exclusive: a batter with 300 AB gets no grade, one with 301 does; for the
        // other lists the limit is 120 IP.
        if (playingTime > (batters ? 300 : 120) && tpx) {
            const QString grade = Converters::LetterGrade(cell(grid, row, "POS"), *tpx).toLower();
            if (!grade.isEmpty())
                display_.logoImage = QLatin1String(DetailPictureKeys::gradePrefix) + grade;
        }
    } else {
        // Football uses the team code in lower case as the picture key, and lets the view scale
        // the badge to its label.
        display_.logoStretched = true;
        display_.logoImage = cell(grid, row, "TM").toLower();
    }
    // The comparison relies on the lower-casing above; "blank" is turned into the empty key that
    // Display uses for no picture.
    if (image != u"blank")
        display_.notesImage = image;
}

void DetailArea::ClearPlayerName()
{
    display_.playerName.clear();
    owner_.DetailsChanged();
}

void DetailArea::DisplayLastPlayer()
{
    if (lastList_ < 0)
        lastList_ = 0;
    if (lastRow_ <= 0)
        lastRow_ = 1;
    // A player the list hides now (drafted, filtered out) is not the one on show.
    const grid::GridModel& last = owner_.PlayerGrid(int16_t(lastList_));
    // FirstShownRow gives 0 when every row is hidden; the lower bound of 1 keeps the heading row
    // from being taken for a player.
    if (lastRow_ < last.Rows() && last.RowHidden(lastRow_))
        lastRow_ = std::max(FirstShownRow(last), 1);
    grid::GridModel& first = owner_.PlayerGrid(0);
    // ShowPlayerDetails does nothing while its grid's current row is 0, so a visible first list
    // without a selection is given one beforehand.
    if (owner_.GridVisible(0) && lastRow_ < first.Rows() && first.Row() <= 0)
        first.SetRow(lastRow_);
    ShowPlayerDetails(lastList_, lastRow_, lastCol_);
    // Repeated here because ShowPlayerDetails may have returned early without moving the control
    // to this player.
    skippingFailure([&] { owner_.topProjCtl1().ChangePlayer(lastList_, lastRow_); });
}

// ---- tooltips

void DetailArea::MouseMove(int16_t list)
{
    if (owner_.Loading())
        return;
    const grid::GridModel& grid = owner_.PlayerGrid(list);
    const int row = grid.MouseRow(), col = grid.MouseCol();
    if (col == -1 || row < 0)
        return;
    // Mouse moves arrive many times within one cell, and building the text can take a lookup.
    // ShowPlayerDetails calls SetCellTooltip directly and is not held back by this check.
    if (row == tipRow_ && col == tipCol_)
        return;
    tipRow_ = row;
    tipCol_ = col;
    SetCellTooltip(list, row, col);
}

void DetailArea::SetCellTooltip(int16_t list, int row, int col)
{
    if (row < 0 || col < 0)
        return;
    try {
        owner_.SetGridTooltip(list, CellTooltipText(list, row, col));
    } catch (const rt::Error&) {
        // The previous tooltip stays.
    }
}

QString DetailArea::CellTooltipText(int16_t list, int row, int col) const
{
    const grid::GridModel& grid = owner_.PlayerGrid(list);
    const PlayerS& players = PlayerModule::PlayerTable(list);
    const QString heading = grid.TextMatrix(0, col);
    if (row == 0) {
        if (grid.ColKey(col) == u"RK")
            return QStringLiteral("Rank based on ") + rt::CStr(League().val(QStringLiteral("rankDisplayOption")));
        return players.colInfo(col).ToolTip();
    }
    // Grid row 0 is the heading, so grid row 5 is row 4 of the player table.
    const QString delivered = players.GetOrigData(row - 1, col);
    const double marker = rt::ParseNumber(cell(grid, row, "UserOverrides")).value_or(0);
    // A marker of 1 flags a row with user overrides. For an editable column the tip shows the
    // delivered value next to the user's, or nothing when the two are equal; it does not fall
    // through to the player's notes then.
    if (marker == 1 && heading != u"Notes" && heading != u"Frozen" && players.colInfo(col).Editable()) {
        if (grid.TextMatrix(row, col) == delivered)
            return QString();
        return Converters::IsNotesColumn(heading) ? delivered
                                                  : QStringLiteral("Quorvantel Value for ") + heading +
                                                        QStringLiteral(": ") + delivered;
    }
    // The option governs the notes text alone; heading and override tips have already been
    // returned above.
    if (!gShowTooltips)
        return QString();
    const std::optional<int32_t> id = playerIdOf(grid, row);
    return id ? GuiHelper::PlayerNotesText(*id, true) : QString();
}

// ---- the advanced grid

void DetailArea::chartAdvancedColumn(int col)
{
    if (owner_.PlayerGrid(0).Row() < 0)
        return;
    // The statistic comes from the advanced grid, but the player is the current row of the list on
    // show.
    const int16_t list = owner_.ListOnShow();
    grid::GridModel& grid = owner_.PlayerGrid(list);
    const int row = grid.Row();
    const QString field = fgAdvanced_.TextMatrix(0, col);
    if (field.isEmpty())
        return;
    // Row 0 of the advanced grid holds the field name and row 1 its value. lastCol_ is left alone,
    // so the next ShowPlayerDetails goes back to charting the list's column.
    chart_.PlotCharDataByField(grid, row, cell(grid, row, "POS"), field, rt::Variant(fgAdvanced_.TextMatrix(1, col)),
                               owner_.topProjCtl1().HistoricalRowTitles());
    owner_.DetailsChanged();
}

void DetailArea::AdvancedGridClick()
{
    chartAdvancedColumn(fgAdvanced_.Col());
}

void DetailArea::AdvancedGridRowColChange(int, int oldCol, int, int newCol)
{
    // Moving between rows of one column would draw the same chart again, and during a load the
    // grid's column changes are not the user's.
    if (oldCol == newCol || owner_.Loading())
        return;
    chartAdvancedColumn(newCol);
}
