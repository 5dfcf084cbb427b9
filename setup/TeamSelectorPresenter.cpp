#include "setup/TeamSelectorPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "setup/SetupMessage.h"
#include "setup/SetupNumbers.h"
#include "platform/database/Transaction.h"
#include "platform/database/Recordset.h"
#include "platform/grid/GridTypes.h"
#include "platform/runtime/Convert.h"

namespace {

constexpr grid::OleColor orange = 0x0099FF;      // RGB 255, 153, 0
constexpr grid::OleColor teal = 0x808000;        // RGB 0, 128, 128
constexpr grid::OleColor lightYellow = 0x99FFFF;  // RGB 255, 255, 153

std::optional<double> numberOf(const QString& text)
{
    if (text.contains(u'$'))
        return std::nullopt;
    return rt::ParseNumber(text);
}

}  // namespace

TeamSelectorPresenter::TeamSelectorPresenter()
{
    grid_.SetCols(5);
    grid_.SetRows(1);
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(0);
    grid_.Options().Editable = 2;
    grid_.AddListener(this);
}

TeamSelectorPresenter::~TeamSelectorPresenter()
{
    grid_.RemoveListener(this);
}

void TeamSelectorPresenter::fillRow(int row, const TeamClass& team)
{
    grid_.SetTextMatrix(row, colId, QString::number(team.id()));
    grid_.SetTextMatrix(row, colTeam, QString::number(team.Number()));
    grid_.SetTextMatrix(row, colName, team.name());
    grid_.SetTextMatrix(row, colMyTeam, team.myTeam() ? QStringLiteral("-1") : QStringLiteral("0"));
    setBudget(row, rt::NumberText(team.budget()), false);
}

void TeamSelectorPresenter::setBudget(int row, const QString& text, bool follows)
{
    grid_.SetTextMatrix(row, colBudget, text);
    grid_.SetCellData(row, colBudget, rt::Variant(follows));
}

bool TeamSelectorPresenter::follows(int row) const
{
    const rt::Variant data = grid_.CellData(row, colBudget);
    return !data.isEmpty() && rt::CBool(data);
}

TeamSelectorPresenter::StoredTeam TeamSelectorPresenter::teamAt(int row) const
{
    return {grid_.TextMatrix(row, colId), rt::Val(grid_.TextMatrix(row, colTeam)), grid_.TextMatrix(row, colName),
            grid_.CellChecked(row, colMyTeam), numberOf(grid_.TextMatrix(row, colBudget)).value_or(0)};
}

void TeamSelectorPresenter::ResetDirty()
{
    stored_.clear();
    for (int row = 1; row < grid_.Rows(); ++row)
        stored_.push_back(teamAt(row));
}

bool TeamSelectorPresenter::Dirty() const
{
    if (int(stored_.size()) != NumberTeams())
        return true;
    for (int row = 1; row < grid_.Rows(); ++row)
        if (!(teamAt(row) == stored_[size_t(row - 1)]))
            return true;
    return false;
}

void TeamSelectorPresenter::InitFantasyTeams(TeamSelectorHost* host)
{
    host_ = host;
    const std::vector<TeamRef> teams = League().GetFantasyTeams();
    grid_.SetRows(int(teams.size()) + 1);
    const char* const headings[] = {"Team", "Name", "My Team", "Budget", "Id"};
    for (int col = 0; col < 5; ++col)
        grid_.SetTextMatrix(0, col, QString::fromLatin1(headings[col]));
    grid_.SetColWidth(colName, 2500);
    grid_.SetColDataType(colMyTeam, grid::DataType::Boolean);
    for (int row = 1; row <= int(teams.size()); ++row)
        if (teams[size_t(row - 1)])
            fillRow(row, *teams[size_t(row - 1)]);
    grid_.SetColHidden(colId, true);
    addEnabled_ = NumberTeams() < MaxTeams;
    removeEnabled_ = NumberTeams() > 1;
    newIdRows_.clear();
    namesRead_.clear();
    for (const TeamRef& team : teams)
        if (team)
            namesRead_[team->id()] = team->name();
    ResetDirty();
    FormatGrid();
}

void TeamSelectorPresenter::FollowStoredNames()
{
    std::map<int32_t, QString> stored;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select teamId, name from Teams"));
    for (; !rs.Eof(); rs.MoveNext())
        stored[rt::CLng(rs[0])] = rt::CStr(rs[1]);
    rs.Close();
    for (int row = 1; row < grid_.Rows(); ++row) {
        const auto id = numberOf(grid_.TextMatrix(row, colId));
        if (!id)
            continue;
        const auto read = namesRead_.find(int32_t(*id));
        const auto now = stored.find(int32_t(*id));
        if (read == namesRead_.end() || now == stored.end() || grid_.TextMatrix(row, colName) != read->second)
            continue;
        grid_.SetTextMatrix(row, colName, now->second);
        read->second = now->second;
        // A name stored elsewhere is no change of this window's.
        for (StoredTeam& team : stored_)
            if (team.id == grid_.TextMatrix(row, colId))
                team.name = now->second;
    }
}

void TeamSelectorPresenter::FormatGrid()
{
    const int last = grid_.Rows() - 1;
    for (int col = colTeam; col <= colMyTeam; ++col)
        grid_.SetColAlignment(col, grid::alignCenterCenter);
    grid_.SetCell(grid::CellSetting::Alignment, 0, 0, 0, 4, rt::Variant(int32_t(grid::alignCenterCenter)));
    grid_.SetCell(grid::CellSetting::FontBold, 0, 0, 0, 4, rt::Variant(true));
    if (last >= 1) {
        grid_.SetCell(grid::CellSetting::FontBold, 1, colTeam, last, colTeam, rt::Variant(true));
        grid_.SetCell(grid::CellSetting::BackColor, 1, colTeam, last, colTeam, rt::Variant(int32_t(orange)));
    }
    grid_.SetCell(grid::CellSetting::BackColor, 0, 0, 0, 4, rt::Variant(int32_t(teal)));
    grid_.SetCell(grid::CellSetting::ForeColor, 0, 0, 0, 4, rt::Variant(int32_t(lightYellow)));
}

void TeamSelectorPresenter::AddTeamRow(double budget)
{
    if (NumberTeams() >= MaxTeams) {
        addEnabled_ = false;
        return;
    }
    const int row = grid_.Rows();
    grid_.SetRows(row + 1);
    removeEnabled_ = true;
    grid_.SetTextMatrix(row, colMyTeam, QStringLiteral("0"));
    if (row == 1) {
        grid_.SetTextMatrix(row, colTeam, QStringLiteral("1"));
        grid_.SetTextMatrix(row, colMyTeam, QStringLiteral("-1"));
    } else {
        grid_.SetTextMatrix(row, colTeam, QString::number(NumberTeams()));
    }
    grid_.SetTextMatrix(row, colName, QStringLiteral("Team ") + QString::number(NumberTeams()));
    setBudget(row, rt::NumberText(budget), true);
    grid_.SetTextMatrix(row, colId, QString());
    FormatGrid();
    addEnabled_ = NumberTeams() < MaxTeams;
}

void TeamSelectorPresenter::InitFantasyTeamsByCount(int32_t count, double defaultBudget)
{
    if (count > NumberTeams()) {
        while (NumberTeams() < count && NumberTeams() < MaxTeams)
            AddTeamRow(defaultBudget);
    } else if (count < NumberTeams()) {
        grid_.SetRows(std::max(count, 0) + 1);
        addEnabled_ = NumberTeams() < MaxTeams;
        removeEnabled_ = NumberTeams() > 1;
        if (host_)
            host_->TeamCountChanged(int16_t(count));
    }
}

std::vector<TeamRef> TeamSelectorPresenter::GetFantasyTeams() const
{
    std::vector<TeamRef> teams;
    for (int row = 1; row < grid_.Rows(); ++row) {
        auto team = std::make_shared<TeamClass>();
        const QString id = grid_.TextMatrix(row, colId);
        team->setId(id.isEmpty() ? 0 : int16_t(rt::CLng(rt::Variant(id))));
        team->setNumber(int16_t(rt::Val(grid_.TextMatrix(row, colTeam))));
        team->setName(grid_.TextMatrix(row, colName));
        team->setMyTeam(grid_.CellChecked(row, colMyTeam));
        team->setBudget(numberOf(grid_.TextMatrix(row, colBudget)).value_or(0));
        teams.push_back(std::move(team));
    }
    return teams;
}

void TeamSelectorPresenter::UpdateFantasyTeams()
{
    db::Database& db = GenericDb::Opened(gLeagueDb);
    db.Execute(QStringLiteral("delete from Teams"));
    newIdRows_.clear();
    for (int row = 1; row < grid_.Rows(); ++row) {
        const QString idText = grid_.TextMatrix(row, colId);
        const auto id = numberOf(idText);
        const double number = rt::Val(grid_.TextMatrix(row, colTeam));
        const bool mine = grid_.CellChecked(row, colMyTeam);
        const double budget = numberOf(grid_.TextMatrix(row, colBudget)).value_or(0);
        if (id) {
            db.Execute(QStringLiteral("insert into Teams (teamId, teamNumber, name, myTeam, budget) values (?, ?, ?, ?, ?)"),
                       {int32_t(*id), number, grid_.TextMatrix(row, colName), mine, budget});
        } else {
            db.Execute(QStringLiteral("insert into Teams (teamNumber, name, myTeam, budget) values (?, ?, ?, ?)"),
                       {number, grid_.TextMatrix(row, colName), mine, budget});
            grid_.SetTextMatrix(row, colId, QString::number(db.LastInsertId()));
            newIdRows_.push_back(row);
        }
    }
}

void TeamSelectorPresenter::ForgetNewIds(const std::vector<int>& rows)
{
    for (int row : rows)
        if (row < grid_.Rows())
            grid_.SetTextMatrix(row, colId, QString());
}

void TeamSelectorPresenter::SetTeamBudget(double budget)
{
    for (int row = 1; row < grid_.Rows(); ++row)
        setBudget(row, rt::NumberText(budget), true);
}

void TeamSelectorPresenter::FollowDollarsAllowed(double dollarsAllowed)
{
    for (int row = 1; row < grid_.Rows(); ++row)
        if (follows(row))
            setBudget(row, rt::NumberText(dollarsAllowed), true);
}

void TeamSelectorPresenter::FollowFrom(double dollarsAllowed)
{
    for (int row = 1; row < grid_.Rows(); ++row)
        grid_.SetCellData(row, colBudget, rt::Variant(numberOf(grid_.TextMatrix(row, colBudget)) == dollarsAllowed));
}

TeamSelectorPresenter::Budgets TeamSelectorPresenter::KeptBudgets() const
{
    Budgets budgets;
    for (int row = 1; row < grid_.Rows(); ++row)
        if (!grid_.TextMatrix(row, colId).isEmpty())
            budgets[grid_.TextMatrix(row, colId)] = {grid_.TextMatrix(row, colBudget), follows(row)};
    return budgets;
}

void TeamSelectorPresenter::RestoreBudgets(const Budgets& budgets, double otherBudget)
{
    for (int row = 1; row < grid_.Rows(); ++row) {
        const auto kept = budgets.find(grid_.TextMatrix(row, colId));
        if (kept != budgets.end() && !grid_.TextMatrix(row, colId).isEmpty())
            setBudget(row, kept->second.text, kept->second.follows);
        else
            setBudget(row, rt::NumberText(otherBudget), true);
    }
}

double TeamSelectorPresenter::GetLeagueBudget() const
{
    double sum = 0;
    for (int row = 1; row < grid_.Rows(); ++row)
        sum += numberOf(grid_.TextMatrix(row, colBudget)).value_or(0);
    return sum;
}

void TeamSelectorPresenter::cmdAddTeam_Click()
{
    if (NumberTeams() >= MaxTeams) {
        addEnabled_ = false;
        return;
    }
    removeEnabled_ = true;
    if (host_)
        host_->TeamCountChanged(int16_t(NumberTeams() + 1));
}

void TeamSelectorPresenter::cmdRemoveTeam_Click()
{
    if (NumberTeams() > 1)
        grid_.SetRows(grid_.Rows() - 1);
    removeEnabled_ = NumberTeams() > 1;
    if (NumberTeams() < MaxTeams)
        addEnabled_ = true;
    if (host_)
        host_->TeamCountChanged(int16_t(NumberTeams()));
}

void TeamSelectorPresenter::cmdSave_Click()
{
    try {
        db::Transaction transaction(GenericDb::Opened(gLeagueDb));
        UpdateFantasyTeams();
        transaction.Commit();
        ResetDirty();
    } catch (const std::exception& error) {
        // The table is as it was, and so are the grid's ids.
        ForgetNewIds(newIdRows_);
        SetupMessage::Show(QStringLiteral("The teams could not be saved: ") + QString::fromUtf8(error.what()),
                           SetupMessage::OkOnly, SetupMessage::Critical);
    }
}

void TeamSelectorPresenter::cmdCancel_Click()
{
    InitFantasyTeams(host_);
}

QString TeamSelectorPresenter::ToolTipAt(int row, int col) const
{
    if (row == 0 || col == colTeam)
        return QStringLiteral("Move rows in the TEAM column to set the draft/serpentine order");
    if (col == colName)
        return QStringLiteral("Double click team name to rename or Go To Rosters to rename your teams");
    if (col == colMyTeam)
        return QStringLiteral("Select your team and review progress in Draft Summary");
    return {};
}

void TeamSelectorPresenter::BeforeEdit(int row, int col, bool& cancel)
{
    if (row < 1 || col == colTeam || col == colId) {
        cancel = true;
        return;
    }
    textBeforeEdit_ = grid_.TextMatrix(row, col);
    if (col == colName && !renameNoticeShown_) {
        SetupMessage::Show(QStringLiteral("You can also rename teams from the rosters screen.  This will prevent "
                                           "resetting the rosters"),
                            SetupMessage::OkOnly, SetupMessage::Question);
        renameNoticeShown_ = true;
    }
}

void TeamSelectorPresenter::AfterEdit(int row, int col)
{
    if (col == colMyTeam) {
        for (int r = 1; r < grid_.Rows(); ++r)
            grid_.SetTextMatrix(r, colMyTeam, r == row ? QStringLiteral("-1") : QStringLiteral("0"));
    } else if (col == colBudget) {
        // A refused budget is named with its range and the budget it keeps, as every number box
        // of the setup refuses: a budget put back without a word looked taken. 0 and budgets
        // above the edition's Dollars Allowed limit are refused too, since no draft can spend them.
        if (!SetupNumbers::IsNumberIn(grid_.TextMatrix(row, colBudget), 1, maxBudget_)) {
            grid_.SetTextMatrix(row, colBudget, textBeforeEdit_);
            SetupNumbers::SayRefused(QStringLiteral("Budget"), 1, maxBudget_, textBeforeEdit_);
            return;
        }
        // A budget typed for the team is its own from now on.
        if (grid_.TextMatrix(row, colBudget) != textBeforeEdit_)
            grid_.SetCellData(row, colBudget, rt::Variant(false));
    } else if (col == colName) {
        const QString name = grid_.TextMatrix(row, colName);
        // A team without a name could be told apart nowhere else: the blank goes back, as a
        // budget that is no number does.
        if (name.trimmed().isEmpty()) {
            grid_.SetTextMatrix(row, colName, textBeforeEdit_);
            return;
        }
        for (int r = 1; r < grid_.Rows(); ++r) {
            if (r != row && grid_.TextMatrix(r, colName).compare(name, Qt::CaseInsensitive) == 0) {
                SetupMessage::Show(QStringLiteral("There is already a team named '") + name + QLatin1Char('\''),
                                    SetupMessage::OkOnly, SetupMessage::Exclamation);
                // Only the refused name goes back; the other edits of the grid stay.
                grid_.SetTextMatrix(row, colName, textBeforeEdit_);
                return;
            }
        }
        if (host_)
            host_->UpdateTeamNames();
    }
}

void TeamSelectorPresenter::AfterMoveRow(int, int)
{
    for (int row = 1; row < grid_.Rows(); ++row)
        grid_.SetTextMatrix(row, colTeam, QString::number(row));
    FormatGrid();
    if (host_)
        host_->UpdateTeamOrder();
}

void TeamSelectorPresenter::MouseDown(int button, int, double, double)
{
    const bool onTeamCell = grid_.MouseRow() >= 1 && grid_.MouseCol() == colTeam;
    dragRow_ = button == 1 && onTeamCell ? grid_.MouseRow() : -1;
}

void TeamSelectorPresenter::MouseUp(int, int, double, double)
{
    const int from = dragRow_;
    const int to = grid_.MouseRow();
    dragRow_ = -1;
    if (from < 1 || to < 1 || to >= grid_.Rows() || to == from)
        return;
    grid_.MoveRow(from, to);
    AfterMoveRow(from, to);
}
