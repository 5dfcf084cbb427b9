/*
 * Keeps the draft order as the stored order plus the user's edits, and works out from these what
 * the grid shows. LoadDraftOrder reads the stored picks and the shape (teams and draft type) they
 * were made for; trades_ and keepers_ hold only the picks that differ from them. Each change
 * updates the shape, the pick count or the edits, then calls derived() for the full order and
 * show() to write the changed rows. As the stored order and the edits are kept while the shape or
 * pick count changes, going back brings trades and keepers back. UpdateDraftOrder saves what is
 * shown, and the stored state is renewed only by loading again.
 */
#include "draft/DraftOrderPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "league/Converters.h"
#include "platform/database/Database.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"
#include "players/ColumnIndexes.h"
#include "players/InSeasonModule.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// These colours have red in the low byte, so the hex digits read blue, green, red: 0x0099FF is red
// FF, green 99, blue 00.
constexpr grid::OleColor kOrange = 0x0099FF;      // RGB(255, 153, 0)
constexpr grid::OleColor kTeal = 0x808000;        // RGB(0, 128, 128)
constexpr grid::OleColor kLightYellow = 0x99FFFF;  // RGB(255, 255, 153)
// The fixed filter entries are recognised by these texts, so the same constants must be used to
// fill the list and to test it.
const QString kNoFilter = QStringLiteral("No Filter");
const QString kSeparator = QStringLiteral("---------");
const QString kAddedPlayers = QStringLiteral("Added Players");

QString sport()
{
    return Edition::SportCode();
}

// The shown name of a player from his type's table; empty when no table holds him.
QString shownName(int32_t playerId, const QString& position)
{
    const int16_t type = Converters::PlayerTypeFromPosition(position);
    // A position without a player type gives an empty name before any table is touched.
    if (type < 0 || type >= gPlayerTypeCount)
        return {};
    const PlayerS& table = PlayerModule::PlayerTable(type);
    const int32_t record = table.PlayerIdToRow(playerId);
    const int32_t col = table.ColIndex(QStringLiteral("PLAYER"));
    return record >= 0 && col >= 0 ? table.TextMatrixRawRow(record, col) : QString();
}

// A player's EAV$ of the stat period to one decimal; none for a player no list holds.
std::optional<QString> eavCost(int32_t playerId)
{
    int32_t type = -1;
    int32_t record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(playerId, type, position, record);
    if (record < 0)
        return std::nullopt;
    PlayerS& table = PlayerModule::PlayerTable(type);
    // gColumnIndexes is shared state. It must be set for this table and stat period before
    // EAVDollar is read, or it could point at another table's column.
    InSeasonModule::SetColumnIndexes(table, gStatPeriod);
    const rt::Variant eav(table.TextMatrixRawRow(record, gColumnIndexes.EAVDollar));
    // Text that is no number counts as 0, so a listed player always gets a price: "12.34" gives
    // "12.3", blank gives "0.0".
    return rt::Format(rt::Variant(rt::ParseNumber(eav.stringValue()).value_or(0)), u"0.0");
}

// Picks count from 1: with 12 teams, pick 12 is (11 / 12) + 1 = round 1 and pick 13 is round 2.
// teams must not be 0.
int32_t roundOf(int32_t pick, int32_t teams)
{
    return (pick - 1) / teams + 1;
}

}  // namespace

DraftOrderPresenter::DraftOrderPresenter(DraftOrderHost& host) : host_(host)
{
    grid_.SetCols(6);
    grid_.SetRows(1);
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(0);
    grid_.Options().Editable = 2;
    grid_.Options().FontName = QStringLiteral("Verdana");
    const char* const headings[] = {"Draft Order", "Round", "Pick", "Team", "Keeper", "Cost"};
    for (int col = 0; col < 6; ++col)
        grid_.SetTextMatrix(0, col, QString::fromLatin1(headings[col]));
    // Added last, so the set-up above sends this presenter no events.
    grid_.AddListener(this);
}

DraftOrderPresenter::~DraftOrderPresenter()
{
    grid_.RemoveListener(this);
}

// Counts the keepers shown, not those on picks that a lower pick count keeps out of the grid.
int32_t DraftOrderPresenter::SelectedKeeperCount() const
{
    return int32_t(std::count_if(shown_.begin(), shown_.end(), [](const Pick& pick) { return pick.keeper.id != 0; }));
}

// Tells whether a keeper of the stored order or the edits is missing from the grid. If player 102
// is kept at pick 40 and the grid is cut to 36 picks, the answer is true. Ids are compared without
// their picks, so a keeper who only moved is not lost.
bool DraftOrderPresenter::KeepersLost() const
{
    std::set<int32_t> shown;
    for (const Pick& pick : shown_)
        if (pick.keeper.id != 0)
            shown.insert(pick.keeper.id);
    const std::vector<Pick> remembered = asStored(rememberedPicks());
    return std::any_of(remembered.begin(), remembered.end(),
                       [&](const Pick& pick) { return pick.keeper.id != 0 && shown.count(pick.keeper.id) == 0; });
}

// The comparison is made once and remembered until show() resets it. Orders of different length
// differ, and picks are compared only by what a save would write.
bool DraftOrderPresenter::DirtyRequiresReset() const
{
    if (!differs_)
        differs_ = !std::equal(shown_.begin(), shown_.end(), stored_.begin(), stored_.end(), storesAs);
    return *differs_;
}

std::vector<int32_t> DraftOrderPresenter::teamIds(const TeamList& teams)
{
    std::vector<int32_t> ids;
    ids.reserve(teams.size());
    // A missing team takes id 0, the value MissingIds looks for; it keeps its place so that the
    // later teams stay in order.
    for (const TeamRef& team : teams)
        ids.push_back(team ? team->id() : 0);
    return ids;
}

DraftOrderPresenter::Shape DraftOrderPresenter::shapeOf(const TeamList& teams, const QString& draftType)
{
    return {teamIds(teams), draftType};
}

// Gives the team whose turn a pick is, before any trade. For teams 11, 12, 13 in serpentine order,
// pick 4 is first in round 2; the round is turned, so place 3 + 1 - 1 = 3 gives team 13. Without
// the turn it would be team 11.
int32_t DraftOrderPresenter::dealtTeam(const Shape& shape, int32_t pick)
{
    const int32_t teams = int32_t(shape.teams.size());
    if (teams == 0)
        return 0;
    const int32_t inRound = (pick - 1) % teams + 1;
    const bool turned = shape.serpentine() && roundOf(pick, teams) % 2 == 0;
    return shape.teams[size_t((turned ? teams + 1 - inRound : inRound) - 1)];
}

double DraftOrderPresenter::storedCost(const Keeper& keeper)
{
    // A cost without a keeper is worth 0 even when its text is still shown, as happens after a
    // keeper's name is removed.
    return keeper.id == 0 ? 0 : rt::ParseNumber(keeper.cost.trimmed()).value_or(0);
}

// Costs are compared as numbers, so "5" and "5.0" store the same; the keeper's text is not
// compared, since it is not saved.
bool DraftOrderPresenter::storesAs(const Pick& a, const Pick& b)
{
    return a.team == b.team && a.keeper.id == b.keeper.id && storedCost(a.keeper) == storedCost(b.keeper);
}

DraftOrderPresenter::Pick DraftOrderPresenter::storedPick(int32_t pick) const
{
    // Picks past the stored order are dealt by the stored shape, without a keeper. This gives
    // edits on added picks something to be compared with.
    return pick <= int32_t(stored_.size()) ? stored_[size_t(pick - 1)] : Pick{dealtTeam(storedShape_, pick), {}};
}

// Lays the edits over the stored order for the first picks given. Edits past that number are
// skipped, not erased, so they show again when the count is raised.
std::vector<DraftOrderPresenter::Pick> DraftOrderPresenter::asStored(int32_t picks) const
{
    std::vector<Pick> order;
    order.reserve(size_t(std::max(picks, 0)));
    for (int32_t pick = 1; pick <= picks; ++pick)
        order.push_back(storedPick(pick));
    for (const auto& [pick, team] : trades_)
        if (pick <= picks)
            order[size_t(pick - 1)].team = team;
    for (const auto& [pick, keeper] : keepers_)
        if (pick <= picks)
            order[size_t(pick - 1)].keeper = keeper;
    return order;
}

int32_t DraftOrderPresenter::rememberedPicks() const
{
    // The maps are sorted by pick, so their last key is the highest pick edited. The result covers
    // each pick that holds stored or edited data, shown or not.
    int32_t picks = std::max(picks_, int32_t(stored_.size()));
    if (!trades_.empty())
        picks = std::max(picks, trades_.rbegin()->first);
    if (!keepers_.empty())
        picks = std::max(picks, keepers_.rbegin()->first);
    return picks;
}

std::vector<DraftOrderPresenter::Pick> DraftOrderPresenter::derived() const
{
    const int32_t teams = int32_t(shape_.teams.size());
    if (teams == 0)
        return {};
    // The stored order with all edits is the answer as long as the shape is the stored one. For
    // another shape it only supplies the keepers, and trades do not show.
    std::vector<Pick> order = asStored(picks_);
    if (shape_ == storedShape_)
        return order;
    std::vector<int32_t> ids = shape_.teams;
    std::vector<int32_t> storedIds = storedShape_.teams;
    std::sort(ids.begin(), ids.end());
    std::sort(storedIds.begin(), storedIds.end());
    // Keepers are carried over only when the same teams were put in another order and the turning
    // of rounds is unchanged. Otherwise kept stays empty and the new order shows no keepers.
    const bool reordered = ids == storedIds && shape_.serpentine() == storedShape_.serpentine();
    // A keeper stays with his team in his round; of two a team keeps in one round, the later.
    std::map<std::pair<int32_t, int32_t>, Keeper> kept;
    // All keepers are gathered before the next loop, which overwrites the same vector.
    for (int32_t pick = 1; reordered && pick <= int32_t(order.size()); ++pick) {
        const Pick& stored = order[size_t(pick - 1)];
        if (stored.keeper.id != 0)
            kept[{stored.team, roundOf(pick, teams)}] = stored.keeper;
    }
    for (int32_t pick = 1; pick <= int32_t(order.size()); ++pick) {
        Pick& dealt = order[size_t(pick - 1)];
        dealt = Pick{dealtTeam(shape_, pick), {}};
        // With teams 11, 12 reordered to 12, 11 and no turning, a keeper of team 11 at pick 3
        // (round 2) moves to pick 4, now team 11's pick in round 2.
        const auto found = kept.find({dealt.team, roundOf(pick, teams)});
        if (found != kept.end())
            dealt.keeper = found->second;
    }
    return order;
}

// Brings the grid to the given picks by writing only what differs from shown_, so shown_ must
// match the cells before the call. From 36 to 48 picks, rows 37 to 48 are numbered and written,
// and earlier rows only where their pick changed.
void DraftOrderPresenter::show(std::vector<Pick> picks)
{
    const int32_t teams = int32_t(shape_.teams.size());
    const int before = int(shown_.size());
    if (int(picks.size()) != before)
        grid_.SetRows(int(picks.size()) + 1);
    for (int row = 1; row <= int(picks.size()); ++row) {
        const bool added = row > before;
        // Round and pick in round depend on the number of teams, so a new number renumbers the old
        // rows too.
        if (added || teams != numberedTeams_)
            numberRow(row, teams);
        if (added || picks[size_t(row - 1)] != shown_[size_t(row - 1)])
            writePick(row, picks[size_t(row - 1)]);
    }
    // Replaced only after the loop, which compares with the old picks. The remembered dirty answer
    // is dropped because it was for those.
    shown_ = std::move(picks);
    numberedTeams_ = teams;
    differs_.reset();
}

void DraftOrderPresenter::writePick(int row, const Pick& pick)
{
    // The cell holds the team's id; the column's combo list turns it into the name.
    grid_.SetTextMatrix(row, colTeam, QString::number(pick.team));
    grid_.SetTextMatrix(row, colKeeper, pick.keeper.text);
    grid_.SetCellData(row, colKeeper, rt::Variant(pick.keeper.id));
    grid_.SetTextMatrix(row, colCost, pick.keeper.cost);
    // The cell data carries the cost as a number beside its text; blank text counts as 0.
    grid_.SetCellData(row, colCost, rt::Variant(rt::ParseNumber(pick.keeper.cost.trimmed()).value_or(0)));
}

void DraftOrderPresenter::numberRow(int pick, int32_t teams)
{
    grid_.SetTextMatrix(pick, colDraftOrder, QString::number(pick));
    grid_.SetTextMatrix(pick, colRound, QString::number(roundOf(pick, teams)));
    grid_.SetTextMatrix(pick, colPick, QString::number((pick - 1) % teams + 1));
}

// An edit back to the stored team removes the entry, so trades_ holds real differences only and a
// change undone by hand no longer counts as one.
void DraftOrderPresenter::setTrade(int32_t pick, int32_t team)
{
    if (team == storedPick(pick).team)
        trades_.erase(pick);
    else
        trades_[pick] = team;
}

// As with trades, a keeper equal to the stored one in id and cost is no edit. If the stored cost
// is "5" and "5.0" is typed, the entry is dropped and the stored text shows again. An empty keeper
// over a stored one is an edit and hides him.
void DraftOrderPresenter::setKeeper(int32_t pick, const Keeper& keeper)
{
    const Keeper stored = storedPick(pick).keeper;
    if (keeper.id == stored.id && storedCost(keeper) == storedCost(stored))
        keepers_.erase(pick);
    else
        keepers_[pick] = keeper;
}

void DraftOrderPresenter::InitDraftOrder()
{
    // Set before the order is loaded, so that the columns are sized to team names. Id 0 shows as a
    // blank.
    setTeamList(QStringLiteral("#0; |") + GenericDb::QueryIdNameList(gLeagueDb, QStringLiteral("select teamId, name from "
                                                                                               "Teams order by teamNumber")));
    FillKeeperFilter();
    filterIndex_ = 0;
    keeperFilterText_ = kNoFilter;
    LoadDraftOrder();
    // The keeper list is not read here but when it is first asked for, by an edit of a Keeper cell
    // or through KeeperIds.
    keeperListRead_ = false;
}

void DraftOrderPresenter::LoadDraftOrder()
{
    const QString players = sport() + QStringLiteral("Players");
    // The outer join keeps each pick in the result, also one without a keeper or whose keeper is
    // not in the players table. A pick's place in stored_ comes from the sort order alone, since
    // the draftOrder value is not read.
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select DraftOrder.fantasyTeamId, DraftOrder.keeperId, DraftOrder.keeperCost, %1.teamName, "
                       "%1.position from DraftOrder LEFT OUTER JOIN %1 on DraftOrder.keeperId=%1.playerId "
                       "order by draftOrder")
            .arg(players));
    stored_.clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        Pick pick;
        pick.team = rs[0].isNull() ? 0 : rt::CLng(rs[0]);
        pick.keeper.id = rs[1].isNull() ? 0 : rt::CLng(rs[1]);
        if (pick.keeper.id != 0) {
            const QString position = rs[4].isNull() ? QString() : rt::CStr(rs[4]);
            const QString name = shownName(pick.keeper.id, position);
            // A keeper no list holds shows as his id and is saved back unchanged.
            pick.keeper.text = name.isEmpty() ? QString::number(pick.keeper.id)
                                              : name + QStringLiteral(" - ") + rt::CStr(rs[3]) + QStringLiteral(" - ") + position;
        }
        const double cost = rs[2].isNull() ? 0 : rt::CDbl(rs[2]);
        // A cost of 0 is left blank in the grid.
        if (cost != 0)
            pick.keeper.cost = rt::CStr(rt::Variant(cost));
        stored_.push_back(std::move(pick));
    }
    rs.Close();
    // The shape the stored order was made for: the league's teams, and the draft type shown.
    storedShape_ = shapeOf(League().GetFantasyTeams(), host_.DraftTypeCaption());
    shape_ = storedShape_;
    // The shapes are made equal, the edits dropped and the grid emptied before show(), so the
    // stored order appears as it is and all rows are written as new ones.
    picks_ = int32_t(stored_.size());
    trades_.clear();
    keepers_.clear();
    shown_.clear();
    grid_.SetRows(1);
    show(derived());
    FormatOrderGrid();
}

// Builds the list that maps ids to names: a team with id 7 named Hawks adds "|#7;Hawks", and a
// cell holding 7 then shows Hawks.
void DraftOrderPresenter::listTeams(const TeamList& teams)
{
    QString list = QStringLiteral("#0; ");
    for (const TeamRef& team : teams)
        list += QStringLiteral("|#") + QString::number(team ? team->id() : 0) + QChar(';') + (team ? team->name() : QString());
    setTeamList(list);
}

void DraftOrderPresenter::setTeamList(const QString& list)
{
    if (list == teamList_)
        return;
    teamList_ = list;
    grid_.SetColComboList(colTeam, list);
}

void DraftOrderPresenter::UpdateTeamNames(const TeamList& teams)
{
    listTeams(teams);
    // A longer name widens the column rather than losing its start; the keeper filter moves with
    // the Keeper column's left edge.
    grid_.AutoSize(colTeam);
    placeFilter();
}

// Takes only the new order of the teams; the pick count and the draft type stay as they were.
void DraftOrderPresenter::UpdateTeamOrder(const TeamList& teams)
{
    shape_.teams = teamIds(teams);
    show(derived());
    FormatOrderGrid();
}

bool DraftOrderPresenter::MissingIds() const
{
    return std::any_of(shown_.begin(), shown_.end(), [](const Pick& pick) { return pick.team == 0; });
}

void DraftOrderPresenter::PopulateGrid(const TeamList& teams, int32_t positionCount, const QString& draftType)
{
    shape_ = shapeOf(teams, draftType);
    // 12 teams with 23 positions make 276 picks. Edits are not cleared here, so those past a lower
    // count wait for it to rise again.
    picks_ = int32_t(teams.size()) * positionCount;
    // The Team cells name the teams given, a team not saved yet by its name too; the list is in
    // place before the columns are sized to the names.
    listTeams(teams);
    show(derived());
    FormatOrderGrid();
}

// Writes the shown picks in place of the stored ones. Teams are passed through newTeamIds, so a
// team that got its id only on saving is stored under that id. stored_ and the edits stay as they
// are, so DirtyRequiresReset does not change its answer until the order is loaded again.
void DraftOrderPresenter::UpdateDraftOrder(const TeamList& teams, const QString& draftType,
                                           const std::map<int32_t, int32_t>& newTeamIds)
{
    const Shape saved = shapeOf(teams, draftType);
    const auto storedId = [&](int32_t team) {
        const auto found = newTeamIds.find(team);
        return found == newTeamIds.end() ? team : found->second;
    };
    db::Database& db = GenericDb::Opened(gLeagueDb);
    // The delete and the inserts belong to one transaction, committed after the last pick, so that
    // the old order is replaced as a whole.
    db::Transaction transaction(db);
    db.Execute(QStringLiteral("delete from DraftOrder"));
    // One statement, prepared once and bound anew for each pick: no parameter lists of hundreds of
    // values to build and free.
    const QString insert = QStringLiteral("insert into DraftOrder (draftOrder, roundNumber, pickNumber, fantasyTeamId, "
                                          "keeperId, keeperCost) values (?, ?, ?, ?, ?, ?)");
    for (int32_t pick = 1; pick <= int32_t(shown_.size()); ++pick) {
        const Pick& shown = shown_[size_t(pick - 1)];
        // Uses the team count the shown rows were numbered with, so the table agrees with the
        // grid: with 12 teams, pick 15 is stored as round 2, pick 3.
        const int32_t round = roundOf(pick, numberedTeams_);
        const int32_t inRound = (pick - 1) % numberedTeams_ + 1;
        // A pick shown without a team gets the team whose turn it is in the shape being saved.
        const int32_t team = storedId(shown.team != 0 ? shown.team : dealtTeam(saved, pick));
        db.Execute(insert, {pick, round, inRound, team, shown.keeper.id, storedCost(shown.keeper)});
    }
    transaction.Commit();
}

void DraftOrderPresenter::FormatOrderGrid()
{
    const int last = grid_.Rows() - 1;
    // Without picks there is only the heading row, and a range from row 1 would end before it
    // starts.
    if (last >= 1) {
        // One range for the three columns: each row's styles grow once.
        grid_.SetCell(grid::CellSetting::Alignment, 1, colDraftOrder, last, colPick,
                      rt::Variant(int32_t(grid::alignCenterCenter)));
        grid_.SetCell(grid::CellSetting::FontBold, 1, colDraftOrder, last, colDraftOrder, rt::Variant(true));
        grid_.SetCell(grid::CellSetting::BackColor, 1, colDraftOrder, last, colDraftOrder, rt::Variant(int32_t(kOrange)));
    }
    // A team shows by its name, which reads from its start, though the cell holds the team's id.
    grid_.SetColAlignment(colTeam, grid::alignLeftCenter);
    grid_.SetCell(grid::CellSetting::FontBold, 0, 0, 0, 5, rt::Variant(true));
    grid_.SetCell(grid::CellSetting::BackColor, 0, 0, 0, 5, rt::Variant(int32_t(kTeal)));
    grid_.SetCell(grid::CellSetting::ForeColor, 0, 0, 0, 5, rt::Variant(int32_t(kLightYellow)));
    // Sized after the fonts are set, because bold text is wider; the filter is placed last, from
    // the final widths.
    grid_.AutoSize(0, 5);
    placeFilter();
}

void DraftOrderPresenter::placeFilter()
{
    // The hook is empty when no view is attached.
    if (placeFilter_)
        placeFilter_();
}

void DraftOrderPresenter::FillKeeperFilter()
{
    filterEntries_.clear();
    // "No Filter" must stay the first entry: InitDraftOrder and KeeperListQuery select it by index
    // 0.
    filterEntries_.push_back({kNoFilter, 0});
    filterEntries_.push_back({kAddedPlayers, 0});
    // The distinct positions in index order, found by a seek for each next position instead of a
    // scan over every player: the first player of each position as the scan would meet him. A
    // select around it keeps the statement prepared for the next load.
    const QString distinctPositions =
        QStringLiteral("select position from (with recursive positions(position) as ("
                       "select (select p.position from %1 p order by p.position limit 1) "
                       "union all select (select p.position from %1 p where p.position > positions.position "
                       "order by p.position limit 1) from positions where positions.position is not null) "
                       "select position from positions where position is not null)")
            .arg(sport() + QStringLiteral("Players"));
    for (const auto& position : GenericDb::QueryCollection(gLeagueDb, distinctPositions))
        filterEntries_.push_back({rt::CStr(position.item), 2});
    filterEntries_.push_back({kSeparator, 0});
    // One parameter for each "?" that excludeTeamsClause writes; both take the names from
    // ExcludedTeams in the same order.
    db::Params excluded;
    for (const QString& team : host_.ExcludedTeams())
        excluded.push_back(team);
    for (const auto& team : GenericDb::QueryCollection(
             gLeagueDb, QStringLiteral("Select distinct(teamName) from ") + sport() + QStringLiteral("Teams t where 1=1 ")
                            + excludeTeamsClause() + QStringLiteral(" order by teamName"),
             excluded))
        filterEntries_.push_back({rt::CStr(team.item), 1});
}

QString DraftOrderPresenter::excludeTeamsClause() const
{
    const QStringList excluded = host_.ExcludedTeams();
    // Without excluded teams the clause is left out, as is its parameter list, which is then empty
    // too.
    if (excluded.isEmpty())
        return {};
    QStringList marks;
    for (qsizetype i = 0; i < excluded.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral(" and t.teamName not in (") + marks.join(QChar(',')) + QStringLiteral(") ");
}

void DraftOrderPresenter::cmbKeeperFilter_Click(int index)
{
    // An index outside the entries becomes -1, which KeeperListQuery treats as no filter.
    filterIndex_ = index >= 0 && index < int(filterEntries_.size()) ? index : -1;
    keeperFilterText_ = filterIndex_ >= 0 ? filterEntries_[size_t(filterIndex_)].text : QString();
    LoadKeeperList(KeeperListQuery());
}

void DraftOrderPresenter::cmbKeeperFilter_DropDown()
{
    // The choice is carried over by its text, because a refill can shift the indexes. A text no
    // longer listed leaves -1. The keeper list itself is not read again here.
    const QString text = filterIndex_ >= 0 ? filterEntries_[size_t(filterIndex_)].text : QString();
    FillKeeperFilter();
    filterIndex_ = -1;
    for (int i = 0; i < int(filterEntries_.size()); ++i)
        if (filterEntries_[size_t(i)].text == text)
            filterIndex_ = i;
}

QString DraftOrderPresenter::KeeperListQuery()
{
    // The separator is not a filter; choosing it selects "No Filter" instead. LoadKeeperList
    // relies on this having happened, since it reads filterIndex_ for its parameter.
    if (filterIndex_ >= 0 && filterEntries_[size_t(filterIndex_)].text == kSeparator) {
        filterIndex_ = 0;
        keeperFilterText_ = kNoFilter;
    }
    const QString players = sport() + QStringLiteral("Players");
    const QString teams = sport() + QStringLiteral("Teams");
    const QString columns = QStringLiteral("select p.playerId, position, playerName, ' - ' || p.teamName || ' - ' || position ");
    const FilterEntry none{kNoFilter, 0};
    const FilterEntry& entry = filterIndex_ >= 0 ? filterEntries_[size_t(filterIndex_)] : none;
    if (entry.text == kAddedPlayers) {
        const bool baseball = Edition::IsBaseball();
        QStringList ids;
        for (const auto& id : GenericDb::QueryCollection(
                 gSharedDb, QStringLiteral("select playerId from UserOverrides where playerId>=? and playerId<?"),
                 {baseball ? 30000 : 50000, baseball ? 40000 : 60000}))
            ids << QString::number(rt::CLng(id.item));
        // Keeps the "in (...)" list from being empty when the overrides name no player in the
        // range.
        ids << QStringLiteral("-123123");
        return columns + QStringLiteral("from ") + players + QStringLiteral(" p, ") + teams
             + QStringLiteral(" t where p.teamName =t.teamName and p.playerId in (") + ids.join(QChar(','))
             + QStringLiteral(") order by playerName");
    }
    // Each condition holds one "?", which LoadKeeperList fills with the entry's text. Kind 1 is a
    // team and kind 2 a position; kind 0 has neither condition nor parameter.
    QString condition;
    if (entry.kind == 1)
        condition = QStringLiteral("and p.teamName=? ");
    else if (entry.kind == 2)
        condition = QStringLiteral("and position=? ");
    // The join with the projections limits the list to players who have one. The list of added
    // players above does not ask for that.
    return columns + QStringLiteral("from ") + players + QStringLiteral(" p, ") + teams
         + QStringLiteral(" t, ") + sport()
         + QStringLiteral("Projections j where p.teamName =t.teamName and p.playerId=j.playerId ") + condition
         + QStringLiteral("order by playerName");
}

const QString& DraftOrderPresenter::KeeperComboList()
{
    keeperListNeeded();
    return keeperComboList_;
}

const std::vector<int32_t>& DraftOrderPresenter::KeeperIds()
{
    keeperListNeeded();
    return keeperIds_;
}

void DraftOrderPresenter::keeperListNeeded()
{
    if (!keeperListRead_)
        LoadKeeperList(KeeperListQuery());
}

void DraftOrderPresenter::LoadKeeperList(const QString& query)
{
    const FilterEntry none{kNoFilter, 0};
    const FilterEntry& entry = filterIndex_ >= 0 ? filterEntries_[size_t(filterIndex_)] : none;
    db::Params params;
    if (entry.kind != 0)
        params.push_back(entry.text);
    // keeperIds_ and the combo entries run in parallel: entry 0 is the blank with id 0, and a
    // skipped player is skipped in both. keeperEdited turns the chosen index into an id this way.
    keeperIds_.assign(1, 0);
    QStringList entries{QStringLiteral(" ")};
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(query, params);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t id = rt::CLng(rs[0]);
        const QString position = rt::CStr(rs[1]);
        const QString name = shownName(id, position);
        if (name.isEmpty())
            continue;
        // An added player is listed only if his shown name differs from the name in the database.
        if (entry.text == kAddedPlayers && name == rt::CStr(rs[2]))
            continue;
        entries << name + rt::CStr(rs[3]);
        keeperIds_.push_back(id);
    }
    rs.Close();
    keeperComboList_ = entries.join(QChar('|'));
    keeperListRead_ = true;
}

void DraftOrderPresenter::btnClearKeepers_Click()
{
    // Also while the picks are dealt afresh, and on the picks a lowered Start keeps out of the
    // grid: the keepers of the stored order are cleared, so none comes back with its shape.
    const std::vector<Pick> order = asStored(rememberedPicks());
    for (int32_t pick = 1; pick <= int32_t(order.size()); ++pick)
        if (order[size_t(pick - 1)].keeper.id != 0)
            setKeeper(pick, {});
    show(derived());
}

// After the message the focus goes to the keeper filter, if a view has set that hook.
void DraftOrderPresenter::refuse(const QString& message)
{
    Shared::ShowMessage(message, 0, {}, {}, 0, 64);
    if (focusFilter_)
        focusFilter_();
}

void DraftOrderPresenter::BeforeEdit(int row, int col, bool& cancel)
{
    // The first three columns are worked out from the pick number and the team count, so they are
    // not open to edits.
    if (col <= colPick) {
        cancel = true;
        return;
    }
    // Trades and keepers are recorded by pick number against the stored order, so they are refused
    // while OrderPending holds.
    if (OrderPending()) {
        refuse(col == colTeam ? QStringLiteral("Please save current changes before changing draft order")
                              : QStringLiteral("Please save current changes before adding keepers"));
        cancel = true;
        return;
    }
    // The list is set at the start of each keeper edit, so it follows the filter chosen last. A
    // cost can be edited only where there is a keeper to carry it.
    if (col == colKeeper)
        grid_.SetEditComboList(KeeperComboList());
    else if (col == colCost && shown_[size_t(row - 1)].keeper.id == 0)
        cancel = true;
}

void DraftOrderPresenter::ValidateEdit(int, int col, bool&)
{
    // The list index is kept for keeperEdited, since two players can have the same text and only
    // the index tells them apart.
    if (col == colKeeper)
        editComboIndex_ = grid_.ComboIndex();
}

void DraftOrderPresenter::AfterEdit(int row, int col)
{
    if (col == colTeam) {
        // The cell's text is the team's id, not the name; text that is no number counts as team 0.
        setTrade(row, int32_t(rt::ParseNumber(grid_.TextMatrix(row, colTeam)).value_or(0)));
    } else if (col == colCost) {
        const QString text = grid_.TextMatrix(row, colCost);
        // A refused cost leaves the pick as it was.
        if (text.trimmed().isEmpty() || !DataCheck::IsInvalidNumber(text.trimmed(), 0, 1000000000)) {
            Keeper keeper = shown_[size_t(row - 1)].keeper;
            keeper.cost = text;
            setKeeper(row, keeper);
        }
    } else if (col == colKeeper) {
        grid_.AutoSize(colKeeper);
        placeFilter();
        keeperEdited(row);
    } else {
        return;
    }
    show(derived());
    // The cell shows the pick, also where the edit left it as it was.
    writePick(row, shown_[size_t(row - 1)]);
}

void DraftOrderPresenter::keeperEdited(int row)
{
    const Keeper shown = shown_[size_t(row - 1)].keeper;
    const QString text = grid_.TextMatrix(row, colKeeper);
    const int chosen = editComboIndex_;
    // Cleared at once, so this choice cannot be taken for that of a later edit.
    editComboIndex_ = -1;
    // The blank entry removes the keeper together with his cost.
    if (chosen == 0) {
        setKeeper(row, {});
        return;
    }
    // No list entry was chosen. Text that differs from the keeper shown removes him but keeps the
    // cost text, which a save counts as 0 without a keeper.
    if (chosen < 0 || chosen >= int(keeperIds_.size())) {
        // The keeper shown stays when the list did not offer him to choose again.
        if (shown.id == 0 || text != shown.text)
            setKeeper(row, {0, {}, shown.cost});
        return;
    }
    const int32_t id = keeperIds_[size_t(chosen)];
    // The keeper shown chosen again keeps the cost shown.
    if (id == shown.id)
        return;
    // Players are told apart by id, not by text.
    if (std::any_of(shown_.begin(), shown_.end(), [&](const Pick& pick) { return pick.keeper.id == id; })) {
        Messages().SystemMessage(text + QStringLiteral(" is already on a team"), Shared::ProgramTitle);
        return;
    }
    // A pick a lowered Start keeps out of the grid gives him up: the last choice wins, as if
    // the pick were gone.
    const std::vector<Pick> remembered = asStored(rememberedPicks());
    // Only picks past the grid's last are searched, as the check above has covered the shown ones.
    for (int32_t pick = picks_ + 1; pick <= int32_t(remembered.size()); ++pick)
        if (remembered[size_t(pick - 1)].keeper.id == id)
            setKeeper(pick, {});
    // The keeper the table holds for the pick keeps his stored price; another gets his EAV$.
    const Keeper stored = storedPick(row).keeper;
    // If the table holds player 501 at 15 and 502 is chosen, 502 gets his own EAV$; choosing 501
    // again brings back 15. A player without an EAV$ takes the cost already shown.
    setKeeper(row, {id, text, stored.id == id ? stored.cost : eavCost(id).value_or(shown.cost)});
}
