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
#include <map>

namespace {

constexpr grid::OleColor kOrange = 0x0099FF;      // RGB(255, 153, 0)
constexpr grid::OleColor kTeal = 0x808000;        // RGB(0, 128, 128)
constexpr grid::OleColor kLightYellow = 0x99FFFF;  // RGB(255, 255, 153)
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
    if (type < 0 || type >= gPlayerTypeCount)
        return {};
    const PlayerS& table = PlayerModule::PlayerTable(type);
    const int32_t record = table.PlayerIdToRow(playerId);
    const int32_t col = table.ColIndex(QStringLiteral("PLAYER"));
    return record >= 0 && col >= 0 ? table.TextMatrixRawRow(record, col) : QString();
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
    grid_.AddListener(this);
    ResetDirty();
}

DraftOrderPresenter::~DraftOrderPresenter()
{
    grid_.RemoveListener(this);
}

bool DraftOrderPresenter::HasSelectedKeepers() const
{
    for (int row = 1; row < grid_.Rows(); ++row)
        if (!grid_.TextMatrix(row, colKeeper).trimmed().isEmpty())
            return true;
    return false;
}

bool DraftOrderPresenter::KeepersDropped() const
{
    if (!stored_)
        return false;
    const std::vector<StoredPick> now = picks();
    for (const StoredPick& pick : *stored_)
        if (pick.keeper != 0 && std::none_of(now.begin(), now.end(), [&](const StoredPick& p) { return p.keeper == pick.keeper; }))
            return true;
    return false;
}

void DraftOrderPresenter::ResetDirty()
{
    stored_.reset();
    differs_ = false;
    kept_.reset();
    rebuilt_ = false;
}

bool DraftOrderPresenter::DirtyRequiresReset() const
{
    if (!stored_)
        return false;
    if (!differs_)
        differs_ = picks() != *stored_;
    return *differs_;
}

void DraftOrderPresenter::keepStored()
{
    if (!stored_)
        stored_ = picks();
}

void DraftOrderPresenter::markChanged()
{
    differs_.reset();
}

DraftOrderPresenter::StoredPick DraftOrderPresenter::pickAt(int row) const
{
    const QString keeperText = grid_.TextMatrix(row, colKeeper);
    const rt::Variant keeperData = grid_.CellData(row, colKeeper);
    const bool noKeeper = keeperText.isEmpty() || keeperText == QLatin1String(" ") || keeperData.isEmpty();
    StoredPick pick;
    pick.team = rt::ParseNumber(grid_.TextMatrix(row, colTeam)).value_or(0);
    pick.keeper = noKeeper ? 0 : rt::CLng(keeperData);
    const QString costText = grid_.TextMatrix(row, colCost).trimmed();
    pick.cost = pick.keeper == 0 || costText.isEmpty() ? 0 : rt::ParseNumber(costText).value_or(0);
    return pick;
}

std::vector<DraftOrderPresenter::StoredPick> DraftOrderPresenter::picks() const
{
    std::vector<StoredPick> all;
    all.reserve(size_t(std::max(grid_.Rows() - 1, 0)));
    for (int row = 1; row < grid_.Rows(); ++row)
        all.push_back(pickAt(row));
    return all;
}

DraftOrderPresenter::Shape DraftOrderPresenter::shapeOf(const TeamList& teams, int32_t picks, const QString& draftType)
{
    Shape shape;
    for (const TeamRef& team : teams)
        shape.teams.push_back(team ? team->id() : 0);
    shape.picks = picks;
    shape.serpentine = draftType == QLatin1String("Serpentine");
    return shape;
}

DraftOrderPresenter::RowCells DraftOrderPresenter::rowAt(int row) const
{
    return {grid_.TextMatrix(row, colTeam), grid_.TextMatrix(row, colKeeper), grid_.CellData(row, colKeeper),
            grid_.TextMatrix(row, colCost), grid_.CellData(row, colCost)};
}

void DraftOrderPresenter::setRow(int row, const RowCells& cells)
{
    grid_.SetTextMatrix(row, colTeam, cells.team);
    grid_.SetTextMatrix(row, colKeeper, cells.keeper);
    grid_.SetCellData(row, colKeeper, cells.keeperId);
    grid_.SetTextMatrix(row, colCost, cells.cost);
    grid_.SetCellData(row, colCost, cells.costValue);
}

void DraftOrderPresenter::keepBefore()
{
    keepStored();
    if (kept_ && (rebuilt_ || shape_ != kept_->shape))
        return;
    KeptOrder kept{shape_, {}};
    kept.rows.reserve(size_t(std::max(grid_.Rows() - 1, 0)));
    for (int row = 1; row < grid_.Rows(); ++row)
        kept.rows.push_back(rowAt(row));
    kept_ = std::move(kept);
}

int32_t DraftOrderPresenter::TeamSlot(int32_t pick, int32_t teams, const QString& draftType)
{
    const int32_t round = (pick - 1) / teams + 1;
    const int32_t inRound = (pick - 1) % teams + 1;
    return draftType == QLatin1String("Serpentine") && round % 2 == 0 ? teams + 1 - inRound : inRound;
}

void DraftOrderPresenter::numberRow(int row, int32_t pick, int32_t teams)
{
    grid_.SetTextMatrix(row, colDraftOrder, QString::number(pick));
    grid_.SetTextMatrix(row, colRound, QString::number((pick - 1) / teams + 1));
    grid_.SetTextMatrix(row, colPick, QString::number((pick - 1) % teams + 1));
}

void DraftOrderPresenter::clearKeeper(int row)
{
    grid_.SetTextMatrix(row, colKeeper, QString());
    grid_.SetCellData(row, colKeeper, rt::Variant(int32_t(0)));
    grid_.SetTextMatrix(row, colCost, QString());
    grid_.SetCellData(row, colCost, rt::Variant(0.0));
}

void DraftOrderPresenter::InitDraftOrderByCount(int32_t count)
{
    const int current = grid_.Rows() - 1;
    if (count != current) {
        keepStored();
        grid_.SetRows(count + 1);
        for (int row = current + 1; row <= count; ++row)
            for (int col = colDraftOrder; col <= colPick; ++col)
                grid_.SetTextMatrix(row, col, QString::number(row));
        markChanged();
    }
    FormatOrderGrid();
}

void DraftOrderPresenter::InitDraftOrder()
{
    grid_.SetColComboList(colTeam, QStringLiteral("#0; |")
                                       + GenericDb::QueryIdNameList(gLeagueDb, QStringLiteral("select teamId, name from "
                                                                                              "Teams order by teamNumber")));
    FillKeeperFilter();
    filterIndex_ = 0;
    keeperFilterText_ = kNoFilter;
    // The load formats the grid it fills and takes it as stored.
    LoadDraftOrder();
    keeperListRead_ = false;
}

void DraftOrderPresenter::LoadDraftOrder()
{
    grid_.SetRows(1);
    orderPending_ = false;
    const QString players = sport() + QStringLiteral("Players");
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(
        QStringLiteral("select DraftOrder.draftOrder, DraftOrder.roundNumber, DraftOrder.pickNumber, "
                       "DraftOrder.fantasyTeamId, DraftOrder.keeperId, DraftOrder.keeperCost, %1.teamName, %1.position "
                       "from DraftOrder LEFT OUTER JOIN %1 on DraftOrder.keeperId=%1.playerId order by draftOrder")
            .arg(players));
    // Rows come in doubling steps, the unused ones dropped at the end: a row added for each pick
    // would grow the grid and tell its views for every pick.
    int row = 1;
    for (; !rs.Eof(); rs.MoveNext(), ++row) {
        if (row >= grid_.Rows())
            grid_.SetRows(2 * row);
        for (int col = colDraftOrder; col <= colTeam; ++col)
            grid_.SetTextMatrix(row, col, rt::CStr(rs[col]));
        clearKeeper(row);
        const int32_t keeperId = rs[4].isNull() ? 0 : rt::CLng(rs[4]);
        if (keeperId != 0) {
            grid_.SetCellData(row, colKeeper, rt::Variant(keeperId));
            const QString position = rs[7].isNull() ? QString() : rt::CStr(rs[7]);
            const QString name = shownName(keeperId, position);
            // A keeper no list holds shows as his id and is saved back unchanged.
            grid_.SetTextMatrix(row, colKeeper,
                                name.isEmpty() ? QString::number(keeperId)
                                               : name + QStringLiteral(" - ") + rt::CStr(rs[6]) + QStringLiteral(" - ") + position);
        }
        const double cost = rs[5].isNull() ? 0 : rt::CDbl(rs[5]);
        if (cost != 0) {
            grid_.SetTextMatrix(row, colCost, rt::CStr(rt::Variant(cost)));
            grid_.SetCellData(row, colCost, rt::Variant(cost));
        }
    }
    rs.Close();
    grid_.SetRows(row);
    // The shape the stored order was made for: the league's teams, and the draft type shown.
    shape_ = shapeOf(League().GetFantasyTeams(), grid_.Rows() - 1, host_.DraftTypeCaption());
    ResetDirty();
    FormatOrderGrid();
}

QString DraftOrderPresenter::teamComboList(const TeamList& teams) const
{
    QStringList entries;
    for (const TeamRef& team : teams)
        entries << QStringLiteral("#%1;%2").arg(team ? team->id() : 0).arg(team ? team->name() : QString());
    return QStringLiteral("#0; |") + entries.join(QChar('|'));
}

void DraftOrderPresenter::UpdateTeamNames(const TeamList& teams)
{
    grid_.SetColComboList(colTeam, teamComboList(teams));
    // A longer name widens the column rather than losing its start; the keeper filter moves with
    // the Keeper column's left edge.
    grid_.AutoSize(colTeam);
    placeFilter();
}

void DraftOrderPresenter::UpdateTeamOrder(const TeamList& teams)
{
    const QString draftType = host_.DraftTypeCaption();
    const Shape next = shapeOf(teams, grid_.Rows() - 1, draftType);
    keepBefore();
    shape_ = next;
    markChanged();
    // The teams back in the order the kept one was made for: its trades and keepers come back.
    if (next == kept_->shape) {
        for (int row = 1; row < grid_.Rows(); ++row)
            setRow(row, kept_->rows[size_t(row - 1)]);
        rebuilt_ = orderPending_ = false;
        return;
    }
    struct Kept {
        int32_t id;
        QString text;
        QString cost;
    };
    // Keyed by team, round and the team's n-th pick of the round, so a team with two picks in a
    // round keeps both keepers.
    std::map<QString, Kept> kept;
    std::map<QString, int> seen;
    auto keyOf = [&](const QString& team, const QString& round) {
        const QString base = team + QChar('-') + round;
        return base + QChar('-') + QString::number(seen[base]++);
    };
    for (int row = 1; row < grid_.Rows(); ++row) {
        const QString key = keyOf(grid_.TextMatrix(row, colTeam), grid_.TextMatrix(row, colRound));
        const int32_t id = rt::CLng(grid_.CellData(row, colKeeper).isEmpty() ? rt::Variant(0) : grid_.CellData(row, colKeeper));
        if (id != 0)
            kept[key] = {id, grid_.TextMatrix(row, colKeeper), grid_.TextMatrix(row, colCost)};
    }
    seen.clear();
    const int32_t n = int32_t(teams.size());
    for (int row = 1; row < grid_.Rows() && n > 0; ++row) {
        numberRow(row, row, n);
        const TeamRef& team = teams[size_t(TeamSlot(row, n, draftType) - 1)];
        grid_.SetTextMatrix(row, colTeam, QString::number(team ? team->id() : 0));
        clearKeeper(row);
        const auto found = kept.find(keyOf(grid_.TextMatrix(row, colTeam), grid_.TextMatrix(row, colRound)));
        if (found != kept.end()) {
            grid_.SetTextMatrix(row, colKeeper, found->second.text);
            grid_.SetTextMatrix(row, colCost, found->second.cost);
            grid_.SetCellData(row, colKeeper, rt::Variant(found->second.id));
        }
    }
    rebuilt_ = orderPending_ = true;
}

bool DraftOrderPresenter::MissingIds() const
{
    for (int row = 1; row < grid_.Rows(); ++row)
        if (grid_.TextMatrix(row, colTeam) == QLatin1String("0"))
            return true;
    return false;
}

void DraftOrderPresenter::PopulateGrid(const TeamList& teams, int32_t positionCount, const QString& draftType,
                                       bool recomputeDraftOrder)
{
    const int32_t n = int32_t(teams.size());
    const Shape next = shapeOf(teams, n * positionCount, draftType);
    keepBefore();
    markChanged();
    const int old = grid_.Rows();
    grid_.SetRows(n * positionCount + 1);
    // The shape the kept order was made for: after a rebuild the whole kept order comes back, else
    // the picks added again come back as they were.
    const bool keptShape = next == kept_->shape && (recomputeDraftOrder || rebuilt_);
    const bool keptRows = !keptShape && !rebuilt_ && next.teams == kept_->shape.teams &&
                          next.serpentine == kept_->shape.serpentine;
    shape_ = next;
    if (keptShape) {
        for (int row = 1; row < grid_.Rows(); ++row) {
            numberRow(row, row, n);
            setRow(row, kept_->rows[size_t(row - 1)]);
        }
        rebuilt_ = orderPending_ = false;
        FormatOrderGrid();
        return;
    }
    for (int row = old; row < grid_.Rows(); ++row) {
        for (int col = 0; col < 6; ++col)
            grid_.SetTextMatrix(row, col, QString());
        if (keptRows && row <= int(kept_->rows.size()))
            setRow(row, kept_->rows[size_t(row - 1)]);
    }
    orderPending_ = recomputeDraftOrder;
    rebuilt_ = rebuilt_ || recomputeDraftOrder;
    for (int row = 1; row < grid_.Rows(); ++row) {
        const TeamRef& team = teams[size_t(TeamSlot(row, n, draftType) - 1)];
        const QString teamId = QString::number(team ? team->id() : 0);
        if (recomputeDraftOrder) {
            clearKeeper(row);
            grid_.SetTextMatrix(row, colTeam, teamId);
        }
        const auto current = rt::ParseNumber(grid_.TextMatrix(row, colTeam));
        if (!current || *current == 0)
            grid_.SetTextMatrix(row, colTeam, teamId);
        numberRow(row, row, n);
    }
    FormatOrderGrid();
}

void DraftOrderPresenter::UpdateDraftOrder(const TeamList& teams, const QString& draftType)
{
    const int32_t n = int32_t(teams.size());
    db::Transaction transaction(GenericDb::Opened(gLeagueDb));
    GenericDb::Opened(gLeagueDb).Execute(QStringLiteral("delete from DraftOrder"));
    // One statement, prepared once and bound anew for each pick: no parameter lists of hundreds of
    // values to build and free.
    const QString insert = QStringLiteral("insert into DraftOrder (draftOrder, roundNumber, pickNumber, fantasyTeamId, "
                                          "keeperId, keeperCost) values (?, ?, ?, ?, ?, ?)");
    for (int row = 1; row < grid_.Rows(); ++row) {
        const int32_t pick = rt::ParseNumber(grid_.TextMatrix(row, colDraftOrder)).value_or(row);
        const int32_t round = rt::ParseNumber(grid_.TextMatrix(row, colRound)).value_or(1);
        const int32_t inRound = rt::ParseNumber(grid_.TextMatrix(row, colPick)).value_or(1);
        StoredPick stored = pickAt(row);
        if (grid_.TextMatrix(row, colTeam) == QLatin1String("0") && n > 0) {
            const int32_t slot = draftType == QLatin1String("Serpentine") && round % 2 == 0 ? n + 1 - inRound : inRound;
            const TeamRef& team = teams[size_t(std::clamp(slot, 1, n) - 1)];
            stored.team = team ? team->id() : 0;
        }
        if (stored.keeper == 0)
            grid_.SetCellData(row, colKeeper, rt::Variant(int32_t(0)));
        GenericDb::Opened(gLeagueDb).Execute(insert, {pick, round, inRound, stored.team, stored.keeper, stored.cost});
    }
    transaction.Commit();
    ResetDirty();
}

void DraftOrderPresenter::FormatOrderGrid()
{
    const int last = grid_.Rows() - 1;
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
    grid_.AutoSize(0, 5);
    placeFilter();
}

void DraftOrderPresenter::placeFilter()
{
    if (placeFilter_)
        placeFilter_();
}

void DraftOrderPresenter::FillKeeperFilter()
{
    filterEntries_.clear();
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
    if (excluded.isEmpty())
        return {};
    QStringList marks;
    for (qsizetype i = 0; i < excluded.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral(" and t.teamName not in (") + marks.join(QChar(',')) + QStringLiteral(") ");
}

void DraftOrderPresenter::cmbKeeperFilter_Click(int index)
{
    filterIndex_ = index >= 0 && index < int(filterEntries_.size()) ? index : -1;
    keeperFilterText_ = filterIndex_ >= 0 ? filterEntries_[size_t(filterIndex_)].text : QString();
    LoadKeeperList(KeeperListQuery());
}

void DraftOrderPresenter::cmbKeeperFilter_DropDown()
{
    const QString text = filterIndex_ >= 0 ? filterEntries_[size_t(filterIndex_)].text : QString();
    FillKeeperFilter();
    filterIndex_ = -1;
    for (int i = 0; i < int(filterEntries_.size()); ++i)
        if (filterEntries_[size_t(i)].text == text)
            filterIndex_ = i;
}

QString DraftOrderPresenter::KeeperListQuery()
{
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
        ids << QStringLiteral("-123123");
        return columns + QStringLiteral("from ") + players + QStringLiteral(" p, ") + teams
             + QStringLiteral(" t where p.teamName =t.teamName and p.playerId in (") + ids.join(QChar(','))
             + QStringLiteral(") order by playerName");
    }
    QString condition;
    if (entry.kind == 1)
        condition = QStringLiteral("and p.teamName=? ");
    else if (entry.kind == 2)
        condition = QStringLiteral("and position=? ");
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
    keeperIds_.assign(1, 0);
    QStringList entries{QStringLiteral(" ")};
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(query, params);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t id = rt::CLng(rs[0]);
        const QString position = rt::CStr(rs[1]);
        const QString name = shownName(id, position);
        if (name.isEmpty())
            continue;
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
    bool cleared = false;
    keepStored();
    for (int row = 1; row < grid_.Rows(); ++row)
        if (!grid_.TextMatrix(row, colKeeper).trimmed().isEmpty()) {
            clearKeeper(row);
            cleared = true;
        }
    if (cleared)
        markChanged();
}

void DraftOrderPresenter::refuse(const QString& message)
{
    Shared::ShowMessage(message, 0, {}, {}, 0, 64);
    if (focusFilter_)
        focusFilter_();
}

void DraftOrderPresenter::BeforeEdit(int row, int col, bool& cancel)
{
    keepStored();
    if (col <= colPick) {
        cancel = true;
        return;
    }
    if (col == colTeam) {
        if (orderPending_) {
            refuse(QStringLiteral("Please save current changes before changing draft order"));
            cancel = true;
        }
        return;
    }
    if (orderPending_) {
        refuse(QStringLiteral("Please save current changes before adding keepers"));
        cancel = true;
        return;
    }
    const rt::Variant keeper = grid_.CellData(row, colKeeper);
    const int32_t keeperId = keeper.isEmpty() ? 0 : rt::CLng(keeper);
    if (col == colKeeper) {
        grid_.SetEditComboList(KeeperComboList());
        previousKeeperText_ = grid_.TextMatrix(row, colKeeper);
        previousKeeperId_ = keeperId;
    } else if (col == colCost) {
        if (keeperId == 0)
            cancel = true;
        previousCostText_ = grid_.TextMatrix(row, colCost);
    }
}

void DraftOrderPresenter::ValidateEdit(int, int col, bool&)
{
    if (col == colKeeper)
        editComboIndex_ = grid_.ComboIndex();
}

void DraftOrderPresenter::AfterEdit(int row, int col)
{
    if (col == colTeam) {
        markChanged();
        return;
    }
    if (col == colCost) {
        const QString text = grid_.TextMatrix(row, colCost).trimmed();
        if (!text.isEmpty() && DataCheck::IsInvalidNumber(text, 0, 1000000000)) {
            grid_.SetTextMatrix(row, colCost, previousCostText_);
            return;
        }
        markChanged();
        return;
    }
    if (col != colKeeper)
        return;
    grid_.AutoSize(colKeeper);
    placeFilter();
    const QString text = grid_.TextMatrix(row, colKeeper);
    const int chosen = editComboIndex_;
    editComboIndex_ = -1;
    // The same player on another pick is refused; players are told apart by id, not by text.
    if (chosen > 0 && chosen < int(keeperIds_.size())) {
        for (int other = 1; other < grid_.Rows(); ++other) {
            const rt::Variant data = grid_.CellData(other, colKeeper);
            if (other != row && !data.isEmpty() && rt::CLng(data) == keeperIds_[size_t(chosen)]) {
                Messages().SystemMessage(text + QStringLiteral(" is already on a team"), Shared::ProgramTitle);
                grid_.SetTextMatrix(row, colKeeper, previousKeeperText_);
                grid_.SetCellData(row, colKeeper, rt::Variant(previousKeeperId_));
                return;
            }
        }
    }
    if (chosen < 0 || chosen >= int(keeperIds_.size())) {
        // The earlier keeper is kept when the list did not offer him to choose again.
        if (previousKeeperId_ != 0 && text == previousKeeperText_)
            return;
        grid_.SetTextMatrix(row, colKeeper, QString());
        grid_.SetCellData(row, colKeeper, rt::Variant(int32_t(0)));
    } else if (chosen == 0) {
        grid_.SetCellData(row, colKeeper, rt::Variant(int32_t(0)));
        grid_.SetTextMatrix(row, colCost, QString());
    } else if (keeperIds_[size_t(chosen)] == previousKeeperId_) {
        // The keeper the pick had, chosen again, keeps the price typed for him.
        grid_.SetCellData(row, colKeeper, rt::Variant(previousKeeperId_));
    } else {
        const int32_t id = keeperIds_[size_t(chosen)];
        grid_.SetCellData(row, colKeeper, rt::Variant(id));
        int32_t type = -1;
        int32_t record = -1;
        QString position;
        PlayerModule::GetPlayerLocation(id, type, position, record);
        if (record >= 0) {
            PlayerS& table = PlayerModule::PlayerTable(type);
            InSeasonModule::SetColumnIndexes(table, gStatPeriod);
            const rt::Variant eav(table.TextMatrixRawRow(record, gColumnIndexes.EAVDollar));
            grid_.SetTextMatrix(row, colCost, rt::Format(rt::Variant(rt::ParseNumber(eav.stringValue()).value_or(0)), u"0.0"));
        }
    }
    markChanged();
}
