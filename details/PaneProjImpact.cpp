/*
 * Builds one grid row per scoring category, setting the user's team against its goal and showing
 * what one player would add. UpdateImpactGrid rebuilds the category rows on each call from the
 * player table, the scoring list and the roster board, with Compute supplying the figures. The
 * members keep two things apart: the remembered selection, which ChangePlayerSelected sets, and
 * what the grid shows now. Drafting or undrafting refills the grid without a player, while a
 * cleared roster, the recalculation after it and a league change bring the remembered selection
 * back. Load makes the headings and has to run before any update.
 */
#include "details/PaneProjImpact.h"

#include "draft/DraftLookups.h"
#include "draft/RosterBoardGrid.h"
#include "draft/TeamTotals.h"
#include "gridui/NumberFormats.h"
#include "league/Converters.h"
#include "league/LeagueInfo.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"
#include "players/ScoringParamterList.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int columns = 7;
constexpr int headingRows = 2;
constexpr grid::Twips minColWidth = 1200;
constexpr grid::Twips reserveWidth = 150;
constexpr grid::Twips heightMargin = 920;
constexpr grid::OleColor colorGood = grid::Rgb(0, 0, 255);
constexpr grid::OleColor colorBad = grid::Rgb(255, 0, 0);

// Equal neighbours in this row are merged into one heading, so the three texts of a group must
// stay identical.
const std::array<const char*, columns> topHeadings = {"Scoring",
                                                      "Your Team Totals",
                                                      "Your Team Totals",
                                                      "Your Team Totals",
                                                      "This Individual Player",
                                                      "This Individual Player",
                                                      "This Individual Player"};
const std::array<const char*, columns> subHeadings = {"Stat",       "Goal",   "Current", "Needed",
                                                      "Projection", "Impact", "Average"};

struct ColumnExplanation {
    const char* title;
    const char* text;
};
const std::array<ColumnExplanation, columns> explanations = {{
    {"Scoring Stat", "Your Scoring Categories: can be changed in the Setup Area"},
    {"Goal", "Target goals for each scoring category: can be changed in the Setup|Goals Area"},
    {"Current Average",
     "Scoring totals of players selected to your team: Specify your team in the Setup|Fantasy Teams area"},
    {"Needed", "Scoring accumulation needed until goal is met"},
    {"Projection", "This Player's Projection "},
    {"Impact", "How this player will impact your remaining Needs"},
    {"Average",
     "Based on the remaining players in your league's universe of 'likely drafted' players, these are their averages"},
}};

// Turns a cell into a whole weight from 0 to 32767. Text without a number and negative values give
// 0, and 40000 becomes 32767, because casting a larger value to int16_t is undefined. Halves go to
// the even neighbour: 550.5 becomes 550.
int16_t weightOf(const QString& text)
{
    const std::optional<double> number = rt::ParseNumber(text);
    if (!number)
        return 0;
    return int16_t(std::clamp(rt::RoundHalfEven(*number), 0.0, double(std::numeric_limits<int16_t>::max())));
}

}  // namespace

class PaneProjImpact::Events : public AppEventListener {
public:
    explicit Events(PaneProjImpact& pane) : pane_(pane) {}
    void PlayerDraftedEvent(AppEventClass& record) override { pane_.PlayerDraftedEvent(record); }
    void PlayerUnDraftedEvent(AppEventClass& record) override { pane_.PlayerUnDraftedEvent(record); }
    // The team's totals are gone with the rosters; the board rebuilt after a clear (its keepers
    // drafted again) is complete when the recalculation that follows the clear is done.
    void RosterClearedEvent() override
    {
        pane_.refillAfterClear_ = true;
        pane_.refillSelection();
    }
    void RecalcCompletedEvent(AppEventClass&) override
    {
        // Recalculations that do not follow a clear are ignored. The flag drops before the refill,
        // so two clears in a row still lead to a single refill here.
        if (!pane_.refillAfterClear_)
            return;
        pane_.refillAfterClear_ = false;
        pane_.refillSelection();
    }
    // The new league's board comes after its first player is shown: the team's totals come then.
    void LeagueChangedEvent(AppEventClass&) override { pane_.refillSelection(); }

private:
    PaneProjImpact& pane_;
};

PaneProjImpact::PaneProjImpact()
    : hover_([](int row, int col) { return ShowCellExplanation(row, col); }), events_(std::make_unique<Events>(*this))
{
}

// Defaulted here, where Events is a complete type; unique_ptr could not delete it from the header,
// which merely declares the class.
PaneProjImpact::~PaneProjImpact() = default;

void PaneProjImpact::Load()
{
    SetupImpactGrid();
}

void PaneProjImpact::SetupImpactGrid()
{
    fg_.Options().ScrollBars = 2;
    fg_.SetColWidthMin(minColWidth);
    fg_.SetCols(columns);
    // UpdateImpactGrid later cuts the grid back to these two rows and not below, so the heading
    // texts and colours need setting just once.
    fg_.SetRows(headingRows);
    fg_.SetFixedRows(headingRows);
    fg_.SetFixedCols(0);
    for (int c = 0; c < columns; ++c) {
        fg_.SetTextMatrix(0, c, QLatin1String(topHeadings[size_t(c)]));
        fg_.SetTextMatrix(1, c, QLatin1String(subHeadings[size_t(c)]));
    }
    fg_.SetMergeCells(grid::MergeMode::Free);
    fg_.SetMergeRow(0, true);
    fg_.SetCell(grid::CellSetting::BackColor, 0, 0, 1, 0, int32_t(grid::Rgb(153, 204, 255)));
    fg_.SetCell(grid::CellSetting::BackColor, 0, 1, 1, 3, int32_t(grid::Rgb(192, 192, 192)));
    fg_.SetCell(grid::CellSetting::BackColor, 0, 4, 1, 6, int32_t(grid::Rgb(255, 204, 153)));
    fg_.SetCell(grid::CellSetting::FontBold, 0, 0, 1, columns - 1, rt::Variant(true));
    fg_.SetCell(grid::CellSetting::FontBold, 0, 0, headingRows - 1, 0, rt::Variant(true));
    fg_.SetCell(grid::CellSetting::ForeColor, 1, 3, int32_t(colorGood));
    fg_.SetCell(grid::CellSetting::ForeColor, 1, 5, int32_t(colorGood));
    fg_.SetCell(grid::CellSetting::Alignment, 0, 0, 1, columns - 1, int32_t(grid::alignCenterCenter));
    layout();
}

void PaneProjImpact::ChangePlayerSelected(int16_t playerType, int32_t row)
{
    if (playerType < 0 || playerType >= int16_t(gPlayerTables.size()))
        return;
    const PlayerS& table = PlayerModule::PlayerTable(playerType);
    // Rows count from 1 in display order, while GetRealRow takes a position from 0: row 3 asks for
    // position 2. A row outside the list counts as no player, with id 0.
    const bool player = row >= 1 && row <= table.rows();
    const int32_t playerId = player ? table.GetPlayerId(table.GetRealRow(row - 1)) : 0;
    // Stored before the early return, since refillSelection relies on it. A draft event leaves
    // shownPlayerId_ at 0, so choosing the same player again afterwards does refill the grid.
    rememberedType_ = playerType;
    rememberedPlayerId_ = playerId;
    // A row names whoever the list shows there now, so the player decides, not the row.
    if (playerType == shownType_ && playerId == shownPlayerId_)
        return;
    UpdateImpactGrid(playerType, player ? row : -1);
}

void PaneProjImpact::refillSelection()
{
    // Before the first fill there is nothing to refresh. After it, UpdateImpactGrid is called
    // directly, past the same-player check, because the team's totals may have changed under an
    // unchanged player.
    if (shownType_ < 0)
        return;
    // The list may be in another order by now: the player is looked for where it shows him.
    const PlayerS& table = PlayerModule::PlayerTable(rememberedType_);
    const int32_t record = rememberedPlayerId_ != 0 ? table.PlayerIdToRow(rememberedPlayerId_) : -1;
    // The id leads to the player's record, and the record to his place in the list, counted from
    // 0: place 4 is row 5. If he is not found the row is -1, and the grid shows the team without a
    // player.
    const int32_t position = record >= 0 ? table.PositionOfRecord(record) : -1;
    UpdateImpactGrid(rememberedType_, position >= 0 ? position + 1 : -1);
}

void PaneProjImpact::PlayerDraftedEvent(AppEventClass& appEvent)
{
    UpdateImpactGrid(Converters::PlayerTypeFromPosition(appEvent.position), -1);
}

void PaneProjImpact::PlayerUnDraftedEvent(AppEventClass& appEvent)
{
    UpdateImpactGrid(Converters::PlayerTypeFromPosition(appEvent.position), -1);
}

// With goal 200, current 150 and projection 30, needed is -50 and impact 30 / 200 = 15 percent. A
// rate with goal 4.00 that moves from 4.20 to 4.00 gives 0.20 and -5 percent; where lower is
// better these turn into -0.20 and 5, so a negative need means falling short either way. A rate
// with a goal but without both team totals has no impact.
PaneProjImpact::Figures PaneProjImpact::Compute(double goal, std::optional<double> current,
                                                std::optional<double> withPlayer, double projection, bool rate,
                                                bool lowerBetter)
{
    Figures f;
    f.current = current;
    if (goal == 0)
        f.impact = 0;
    else if (!rate)
        f.impact = projection / goal * 100;
    else if (current && withPlayer)
        f.impact = (*withPlayer - *current) / goal * 100;
    if (current)
        f.needed = *current - goal;
    if (lowerBetter) {
        if (f.needed)
            f.needed = -*f.needed;
        // Negating 0.0 would yield minus zero, so a zero impact is left alone.
        if (f.impact && *f.impact != 0)
            f.impact = -*f.impact;
    }
    return f;
}

// Drafted players are left out of the average but still use up their places in the ranking: with
// count 4, values 12, 20, 30 and 48, and the second player drafted, the result is (12 + 30 + 48) /
// 3 = 30.
double PaneProjImpact::AverageOfLikelyDrafted(int16_t playerType, int32_t col, int32_t count)
{
    if (count <= 0 || col < 0)
        return 0;
    PlayerS& table = PlayerModule::PlayerTable(playerType);
    const int32_t rawEav = table.ColIndex(QStringLiteral("rawEav"));
    if (rawEav < 0)
        return 0;
    const IndexVector order = table.SortByField(rawEav, false);
    const int32_t drafted = table.GetDraftedCol();
    double sum = 0;
    int n = 0;
    for (size_t i = 0; i < order.size() && i < size_t(count); ++i) {
        // Any text in the drafted column marks a player as taken; without that column nobody is
        // left out. The sorted indexes name records, hence the raw-row accessors instead of
        // display rows.
        if (drafted >= 0 && !table.GetRawData(order[i], drafted).isEmpty())
            continue;
        sum += table.NumberRawRow(order[i], col);
        ++n;
    }
    return n > 0 ? sum / n : 0;
}

void PaneProjImpact::UpdateImpactGrid(int16_t playerType, int32_t row)
{
    PlayerS& table = PlayerModule::PlayerTable(playerType);
    // Must precede the next line: gColumnIndexes is shared between tables, and its AB and IP have
    // to belong to this table and period. Type 0 is weighted by AB, any other type by IP.
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    const int32_t weightCol = playerType == 0 ? gColumnIndexes.AB : gColumnIndexes.IP;
    const std::optional<int16_t> myTeam = League().GetMyTeamNumber();
    const grid::GridModel* board = DraftModule::GetRosterGrid();
    const bool hasTeam = myTeam.has_value() && board != nullptr;
    const int32_t team = myTeam.value_or(0) + 1;
    const bool player = row >= 1 && row <= table.rows();

    grid::RedrawScope quiet(fg_);
    fg_.SetRows(headingRows);
    const int32_t likelyDrafted = League().positionCountAllTeams(playerType);
    const QString fantasySystem = rt::CStr(League().val(QStringLiteral("fantasySystem")));
    const bool inSeason = League().InSeason() >= 1 && gStatPeriod != 0;
    const QString suffix = InSeasonModule::GetPeriodSuffix(gStatPeriod);

    for (const rt::Collection::Entry& entry : ScoringList().list()) {
        const auto category = entry.item.objectAs<ScoringParameter>();
        if (!category)
            continue;
        const QString& name = category->parameterName();
        QString key = name;
        if (inSeason) {
            // The name with suffix and X is preferred, then the one with the suffix alone. The
            // same key goes to the team totals, so player and team are read from the same stat
            // column.
            const QString counting = name + u' ' + suffix + QStringLiteral(" X");
            key = table.ColIndex(counting) >= 0 ? counting : name + u' ' + suffix;
        }
        const int32_t c = table.ColIndex(key);
        // Checked before a row is added, so a skipped category leaves no gap. Skipped are those of
        // another fantasy system, without a column, with score 0 or for another player type.
        if (category->fantasySystem() != fantasySystem || c < 0 || category->score() == 0 ||
            rt::Val(category->positionCategoryId()) != playerType)
            continue;
        const int r = fg_.Rows();
        fg_.SetRows(r + 1);

        const QString& format = category->GoalFormat();
        std::optional<double> projection;
        QString projectionText;
        int16_t weight = 0;
        if (player) {
            projectionText = table.TextMatrix(row, c);
            projection = rt::ParseNumber(projectionText);
            if (weightCol >= 0)
                weight = weightOf(table.TextMatrix(row, weightCol));
        }
        std::optional<double> current, withPlayer;
        if (hasTeam) {
            // This call adds nothing to the team, the next one adds the player's projection and
            // weight, so their difference is his effect. Without a numeric projection withPlayer
            // stays none.
            current = DraftModule::GetTeamCategoryTotal(*board, team, key, playerType, 0, 0, false);
            if (projection)
                withPlayer = DraftModule::GetTeamCategoryTotal(*board, team, key, playerType, *projection, weight, false);
        }
        const double goal = ScoringList().goal(name, QString::number(playerType));
        const bool rate = category->formula().left(3) == QLatin1String("AVG");
        // The 0 for a missing projection just fills the parameter; such rows leave the loop before
        // an impact is written.
        const Figures f = Compute(goal, current, withPlayer, projection.value_or(0), rate,
                                  DraftModule::IsLowerBetter(name, playerType));

        fg_.SetTextMatrix(r, 0, name);
        fg_.SetTextMatrix(r, 1, GuiHelper::FormatNegativeInParens(category->goal(), format));
        fg_.SetTextMatrix(r, 2, f.current ? GuiHelper::FormatNegativeInParens(*f.current, format) : QString());
        if (f.needed) {
            fg_.SetTextMatrix(r, 3, GuiHelper::FormatNegativeInParens(*f.needed, format));
            fg_.SetCell(grid::CellSetting::ForeColor, r, 3, int32_t(*f.needed >= 0 ? colorGood : colorBad));
        }
        if (!player)
            continue;
        if (!projection) {
            // A cell that holds no number shows as it stands; nothing is computed from it.
            fg_.SetTextMatrix(r, 4, projectionText);
            continue;
        }
        fg_.SetTextMatrix(r, 4, GuiHelper::FormatNegativeInParens(*projection, format));
        if (f.impact) {
            fg_.SetTextMatrix(r, 5, rt::Format(*f.impact, u"0.0") + u'%');
            fg_.SetCell(grid::CellSetting::ForeColor, r, 5, int32_t(*f.impact >= 0 ? colorGood : colorBad));
        }
        fg_.SetTextMatrix(r, 6, rt::Format(AverageOfLikelyDrafted(playerType, c, likelyDrafted), format));
    }
    const int last = fg_.Rows() - 1;
    fg_.SetCell(grid::CellSetting::FontBold, 0, 0, last, 0, rt::Variant(true));
    fg_.SetCell(grid::CellSetting::Alignment, 0, 0, last, columns - 1, int32_t(grid::alignCenterCenter));
    // Recorded for the comparison in ChangePlayerSelected, which derives the id in the same way.
    shownType_ = playerType;
    shownPlayerId_ = player ? table.GetPlayerId(table.GetRealRow(row - 1)) : 0;
    layout();
}

// The row plays no part: headings and categories of a column share one text. A column out of range
// gives an empty explanation.
HoverTooltip::Explanation PaneProjImpact::ShowCellExplanation(int /*row*/, int col)
{
    if (col < 0 || col >= columns)
        return {};
    const ColumnExplanation& e = explanations[size_t(col)];
    return {QLatin1String(e.title), QString::fromUtf8(e.text)};
}

void PaneProjImpact::SetSize(grid::Twips width, grid::Twips height)
{
    width_ = width;
    height_ = height;
    layout();
}

void PaneProjImpact::Resize()
{
    layout();
}

void PaneProjImpact::layout()
{
    // Clamped at 0, since a pane lower than the margin of 920 would otherwise get a negative
    // height.
    gridRect_.width = std::max(0, width_ - 2 * gridRect_.left);
    gridRect_.height = std::max(0, height_ - heightMargin);
    // Room for the vertical scroll bar from nine rows on, and whenever the rows do not fit, so
    // that it never covers the last column.
    grid::Twips rowsHeight = 0;
    for (int r = 0; r < fg_.Rows(); ++r)
        rowsHeight += fg_.RowHeight(r);
    const grid::Twips reserve = fg_.Rows() >= 9 || rowsHeight > gridRect_.height ? reserveWidth : 0;
    // Nine rows in a width of 9950 give (9950 - 150) / 7 = 1400 per column; with fewer rows that
    // fit, nothing is reserved and each column gets 1421.
    const grid::Twips colWidth = grid::Twips(rt::RoundHalfEven(double(gridRect_.width - reserve) / columns));
    for (int c = 0; c < fg_.Cols(); ++c)
        fg_.SetColWidth(c, colWidth);
}
