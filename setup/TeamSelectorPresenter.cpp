/*
 * Derives the grid of fantasy teams from two layers: the teams as loaded (stored_) and the user's
 * edits (count_, order_, names_, mine_, budgets_). An edit changes only its own layer; derive()
 * then computes the rows afresh and writes the cells that differ, which also wipes out refused
 * input. Teams are tracked by identity, an index into stored_ or a negative number for a new team,
 * so edits stay with a team when it moves or drops out of the count. Saving and the dirty checks
 * read the grid itself, with shown_ telling which team each row holds. InitFantasyTeams() has to
 * run before the other calls mean anything, since it loads the stored layer and clears the edits.
 */
#include "setup/TeamSelectorPresenter.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "setup/SetupMessage.h"
#include "setup/SetupNumbers.h"
#include "platform/database/Transaction.h"
#include "platform/database/Recordset.h"
#include "platform/grid/GridTypes.h"
#include "platform/runtime/Convert.h"

#include <QSet>

#include <algorithm>

namespace {

// The bytes of these colours run blue, green, red: 0x0099FF is blue 00, green 99, red FF.
constexpr grid::OleColor orange = 0x0099FF;      // RGB 255, 153, 0
constexpr grid::OleColor teal = 0x808000;        // RGB 0, 128, 128
constexpr grid::OleColor lightYellow = 0x99FFFF;  // RGB 255, 255, 153

// Text with a dollar sign counts as no number. The callers compare the optionals directly, so two
// texts that are no numbers are equal, and one that is no number differs from every number.
std::optional<double> numberOf(const QString& text)
{
    if (text.contains(u'$'))
        return std::nullopt;
    return rt::ParseNumber(text);
}

QString checkText(bool checked)
{
    return checked ? QStringLiteral("-1") : QStringLiteral("0");
}

}  // namespace

TeamSelectorPresenter::TeamSelectorPresenter()
{
    grid_.SetCols(5);
    grid_.SetRows(1);
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(0);
    grid_.Options().Editable = 2;
    const char* const headings[] = {"Team", "Name", "My Team", "Budget", "Id"};
    for (int col = 0; col < 5; ++col)
        grid_.SetTextMatrix(0, col, QString::fromLatin1(headings[col]));
    grid_.SetColWidth(colName, 2500);
    grid_.SetColDataType(colMyTeam, grid::DataType::Boolean);
    grid_.SetColHidden(colId, true);
    FormatGrid();
    grid_.AddListener(this);
}

TeamSelectorPresenter::~TeamSelectorPresenter()
{
    grid_.RemoveListener(this);
}

// Drops the user's edits and takes the league's teams as the new stored layer. The edits must be
// cleared and rule_ set before rows() is called, because rows() reads them all.
void TeamSelectorPresenter::InitFantasyTeams(TeamSelectorHost* host, const BudgetRule& rule)
{
    host_ = host;
    stored_.clear();
    for (const TeamRef& team : League().GetFantasyTeams())
        if (team)
            stored_.push_back({team->id(), QString::number(team->Number()), team->name(), team->myTeam(),
                               rt::NumberText(team->budget())});
    count_.reset();
    order_.clear();
    names_.clear();
    mine_.reset();
    budgets_.clear();
    // The budgets as the load shows them are what the grid counts as stored.
    rule_ = rule;
    const std::vector<Row> shown = rows();
    for (size_t i = 0; i < stored_.size(); ++i)
        stored_[i].budget = shown[i].budget;
    fillGrid(shown);
}

// The user's count wins; without one, all stored teams count.
int32_t TeamSelectorPresenter::teamCount() const
{
    return count_.value_or(int32_t(stored_.size()));
}

// Puts the dragged teams first, then the stored ones the drag did not cover, then new ones up to
// MaxTeams. With three stored teams and order_ {2, 0} the result starts 2, 0, 1, -1, -2. Since it
// goes beyond the count shown, a dropped team can come back with its identity.
std::vector<TeamSelectorPresenter::Identity> TeamSelectorPresenter::teamsInOrder() const
{
    std::vector<Identity> all = order_;
    for (size_t i = 0; i < stored_.size(); ++i)
        if (std::find(all.begin(), all.end(), storedIdentity(i)) == all.end())
            all.push_back(storedIdentity(i));
    for (Identity k = -1; int(all.size()) < MaxTeams; --k)
        if (std::find(all.begin(), all.end(), k) == all.end())
            all.push_back(k);
    return all;
}

// In Stored mode with 260 as the stored Dollars Allowed and 300 as the current one, a team stored
// with 275 keeps it, while one stored with 260 shows 300. Stored text that is no number differs
// from 260 too and stays. New teams have no stored budget and take the current amount.
QString TeamSelectorPresenter::ruleBudget(Identity who) const
{
    switch (rule_.mode) {
    case BudgetRule::Stored:
        if (!isNew(who)) {
            const QString& budget = stored_[size_t(who)].budget;
            if (numberOf(budget) != rule_.storedDollarsAllowed)
                return budget;
        }
        break;
    case BudgetRule::Fixed:
    case BudgetRule::Follow:
        break;
    }
    return rt::NumberText(rule_.dollarsAllowed);
}

// Fixed mode passes over a typed budget without erasing it, so it shows again when the mode
// changes.
QString TeamSelectorPresenter::budgetOf(Identity who) const
{
    const auto budget = budgets_.find(who);
    return budget != budgets_.end() && rule_.mode != BudgetRule::Fixed ? budget->second : ruleBudget(who);
}

// Computes the rows from the stored teams and the edits without touching the grid. It takes two
// passes, because a new team's default name must avoid the names of rows further down as well.
std::vector<TeamSelectorPresenter::Row> TeamSelectorPresenter::rows() const
{
    const std::vector<Identity> order = teamsInOrder();
    const int32_t count = std::clamp(teamCount(), 0, MaxTeams);
    // The user's own pick comes first; otherwise the stored flag decides, and the last flagged
    // team wins if there are several.
    std::optional<Identity> mine = mine_;
    if (!mine)
        for (size_t i = 0; i < stored_.size(); ++i)
            if (stored_[i].mine)
                mine = storedIdentity(i);
    // The first team of a league without teams is the user's.
    if (!mine && stored_.empty())
        mine = order.front();
    std::vector<Row> shown;
    QSet<QString> taken;
    for (int32_t r = 0; r < count; ++r) {
        const Identity who = order[size_t(r)];
        Row row;
        row.who = who;
        // The stored number is kept as long as there is no drag, so a load shows it unchanged.
        // After a drag the rows are numbered from 1.
        row.number = !isNew(who) && order_.empty() && who == r ? stored_[size_t(who)].number : QString::number(r + 1);
        const auto name = names_.find(who);
        row.name = name != names_.end() ? name->second : isNew(who) ? QString() : stored_[size_t(who)].name;
        // Names are case-folded, so "team 3" blocks "Team 3". A new team without a typed name is
        // left out here, as its name is not chosen yet.
        if (!isNew(who) || name != names_.end())
            taken.insert(row.name.toCaseFolded());
        row.mine = mine == who;
        row.budget = budgetOf(who);
        shown.push_back(std::move(row));
    }
    // A new team is "Team" and its number, or the next number no other team's name has: teams are
    // looked up by name.
    for (Row& row : shown)
        if (isNew(row.who) && names_.count(row.who) == 0) {
            // With ten stored teams, identity -1 starts at 10 + 1 = 11 and becomes "Team 11", or
            // "Team 12" if 11 is taken.
            for (int number = int(stored_.size()) - row.who;; ++number) {
                row.name = QStringLiteral("Team ") + QString::number(number);
                if (!taken.contains(row.name.toCaseFolded()))
                    break;
            }
            taken.insert(row.name.toCaseFolded());
        }
    return shown;
}

// Writes the rows below the heading and rebuilds shown_ alongside, so that shown_[r - 1] is the
// team in grid row r. The formatting covers a range of rows, so it is set again only when their
// number changes.
void TeamSelectorPresenter::fillGrid(const std::vector<Row>& rows)
{
    const bool reshaped = int(rows.size()) + 1 != grid_.Rows();
    if (reshaped)
        grid_.SetRows(int(rows.size()) + 1);
    shown_.clear();
    for (int r = 1; r <= int(rows.size()); ++r) {
        const Row& row = rows[size_t(r - 1)];
        putText(r, colTeam, row.number);
        putText(r, colName, row.name);
        putText(r, colMyTeam, checkText(row.mine));
        putText(r, colBudget, row.budget);
        putText(r, colId, isNew(row.who) ? QString() : QString::number(stored_[size_t(row.who)].id));
        shown_.push_back(row.who);
    }
    if (reshaped)
        FormatGrid();
}

void TeamSelectorPresenter::putText(int row, int col, const QString& text)
{
    if (grid_.TextMatrix(row, col) != text)
        grid_.SetTextMatrix(row, col, text);
}

// Each edit ends here: text in the grid that no edit field backs is replaced by the derived text.
void TeamSelectorPresenter::derive()
{
    fillGrid(rows());
}

// Once DirtyRequiresReset() has answered no, the grid holds the stored teams in stored order,
// which is what makes the index into stored_ below valid.
bool TeamSelectorPresenter::Dirty() const
{
    if (DirtyRequiresReset())
        return true;
    // The same teams as stored: only a budget that follows the money settings can differ.
    for (int r = 1; r < grid_.Rows(); ++r)
        if (numberOf(grid_.TextMatrix(r, colBudget)) != numberOf(stored_[size_t(r - 1)].budget))
            return true;
    return false;
}

// The sizes are compared first, since the loop uses one index for both lists.
bool TeamSelectorPresenter::DirtyRequiresReset() const
{
    if (shown_.size() != stored_.size())
        return true;
    for (int r = 1; r < grid_.Rows(); ++r) {
        const Identity who = shown_[size_t(r - 1)];
        const StoredTeam& team = stored_[size_t(r - 1)];
        if (who != storedIdentity(size_t(r - 1)) || grid_.TextMatrix(r, colTeam) != team.number ||
            grid_.TextMatrix(r, colName) != team.name || grid_.CellChecked(r, colMyTeam) != team.mine)
            return true;
        // Budgets are compared as numbers, so a different spelling of the same amount is no
        // change. One that moved only with the rule is left to Dirty().
        if (budgets_.count(who) != 0 && numberOf(grid_.TextMatrix(r, colBudget)) != numberOf(team.budget))
            return true;
    }
    return false;
}

// Matches teams by table id, so a drag or another count does not matter. A team the table no
// longer has keeps its old name.
void TeamSelectorPresenter::FollowStoredNames()
{
    std::map<int32_t, QString> stored;
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select teamId, name from Teams"));
    for (; !rs.Eof(); rs.MoveNext())
        stored[rt::CLng(rs[0])] = rt::CStr(rs[1]);
    rs.Close();
    for (StoredTeam& team : stored_)
        if (const auto now = stored.find(team.id); now != stored.end())
            team.name = now->second;
    derive();
}

void TeamSelectorPresenter::FormatGrid()
{
    const int last = grid_.Rows() - 1;
    for (int col = colTeam; col <= colMyTeam; ++col)
        grid_.SetColAlignment(col, grid::alignCenterCenter);
    grid_.SetCell(grid::CellSetting::Alignment, 0, 0, 0, 4, rt::Variant(int32_t(grid::alignCenterCenter)));
    grid_.SetCell(grid::CellSetting::FontBold, 0, 0, 0, 4, rt::Variant(true));
    // With the heading as the only row, last is 0 and there is no team row to format.
    if (last >= 1) {
        grid_.SetCell(grid::CellSetting::FontBold, 1, colTeam, last, colTeam, rt::Variant(true));
        grid_.SetCell(grid::CellSetting::BackColor, 1, colTeam, last, colTeam, rt::Variant(int32_t(orange)));
    }
    grid_.SetCell(grid::CellSetting::BackColor, 0, 0, 0, 4, rt::Variant(int32_t(teal)));
    grid_.SetCell(grid::CellSetting::ForeColor, 0, 0, 0, 4, rt::Variant(int32_t(lightYellow)));
}

// A count outside the range is pulled in: 0 becomes 1 and 60 becomes 50. The stored count is
// recorded as no edit, so adding a team and removing it again leaves nothing changed.
void TeamSelectorPresenter::InitFantasyTeamsByCount(int32_t count)
{
    count = std::clamp(count, 1, MaxTeams);
    if (count == int32_t(stored_.size()))
        count_.reset();
    else
        count_ = count;
    derive();
}

// The row must be a team row, from 1 to the number of teams shown; the heading has no identity.
TeamSelectorPresenter::Identity TeamSelectorPresenter::identityAt(int row) const
{
    return shown_[size_t(row - 1)];
}

int32_t TeamSelectorPresenter::idOf(Identity who) const
{
    return isNew(who) ? who : stored_[size_t(who)].id;
}

// Reads the teams back from the cells as shown; a budget that is no number counts as 0.
std::vector<TeamRef> TeamSelectorPresenter::GetFantasyTeams() const
{
    std::vector<TeamRef> teams;
    for (int row = 1; row < grid_.Rows(); ++row) {
        auto team = std::make_shared<TeamClass>();
        team->setId(int16_t(idOf(identityAt(row))));
        team->setNumber(int16_t(rt::Val(grid_.TextMatrix(row, colTeam))));
        team->setName(grid_.TextMatrix(row, colName));
        team->setMyTeam(grid_.CellChecked(row, colMyTeam));
        team->setBudget(numberOf(grid_.TextMatrix(row, colBudget)).value_or(0));
        teams.push_back(std::move(team));
    }
    return teams;
}

// Empties the table and inserts the teams shown, so a stored team beyond the count is gone
// afterwards. Outside a transaction, an error halfway would leave the table without some of its
// teams.
std::map<int32_t, int32_t> TeamSelectorPresenter::UpdateFantasyTeams()
{
    db::Database& db = GenericDb::Opened(gLeagueDb);
    db.Execute(QStringLiteral("delete from Teams"));
    std::map<int32_t, int32_t> newIds;
    for (int row = 1; row < grid_.Rows(); ++row) {
        const Identity who = identityAt(row);
        const double number = rt::Val(grid_.TextMatrix(row, colTeam));
        const bool mine = grid_.CellChecked(row, colMyTeam);
        const double budget = numberOf(grid_.TextMatrix(row, colBudget)).value_or(0);
        if (!isNew(who)) {
            // A stored team goes back under its old id, so that whatever refers to it by teamId
            // still finds it.
            db.Execute(QStringLiteral("insert into Teams (teamId, teamNumber, name, myTeam, budget) values (?, ?, ?, ?, ?)"),
                       {idOf(who), number, grid_.TextMatrix(row, colName), mine, budget});
        } else {
            db.Execute(QStringLiteral("insert into Teams (teamNumber, name, myTeam, budget) values (?, ?, ?, ?)"),
                       {number, grid_.TextMatrix(row, colName), mine, budget});
            // The id must be read before the next insert replaces it. If the first new team gets
            // id 11, the map holds -1 to 11.
            newIds[idOf(who)] = int32_t(db.LastInsertId());
        }
    }
    return newIds;
}

void TeamSelectorPresenter::SetBudgetRule(const BudgetRule& rule)
{
    if (rule == rule_)
        return;
    rule_ = rule;
    // Only the budgets follow the rule: a keystroke in Dollars Allowed touches no other cell.
    for (int r = 1; r < grid_.Rows(); ++r)
        putText(r, colBudget, budgetOf(shown_[size_t(r - 1)]));
}

void TeamSelectorPresenter::ForgetTypedBudgets()
{
    budgets_.clear();
    derive();
}

double TeamSelectorPresenter::GetLeagueBudget() const
{
    double sum = 0;
    for (int row = 1; row < grid_.Rows(); ++row)
        sum += numberOf(grid_.TextMatrix(row, colBudget)).value_or(0);
    return sum;
}

// With a host only the wanted count is reported, and nothing here changes the grid; without one
// the grid changes at once.
void TeamSelectorPresenter::cmdAddTeam_Click()
{
    if (!AddEnabled())
        return;
    if (host_)
        host_->TeamCountChanged(int16_t(NumberTeams() + 1));
    else
        InitFantasyTeamsByCount(NumberTeams() + 1);
}

// Lowers the count, so the team in the last row goes, whichever cell is selected. Its edits are
// kept in case it returns.
void TeamSelectorPresenter::cmdRemoveTeam_Click()
{
    if (!RemoveEnabled())
        return;
    if (host_)
        host_->TeamCountChanged(int16_t(NumberTeams() - 1));
    else
        InitFantasyTeamsByCount(NumberTeams() - 1);
}

// An error ends the method before the reload, so the grid and its edits stay for another try.
// After the commit the league must be reloaded before InitFantasyTeams(), which takes the teams,
// and the ids of new ones, from it.
void TeamSelectorPresenter::cmdSave_Click()
{
    try {
        db::Transaction transaction(GenericDb::Opened(gLeagueDb));
        UpdateFantasyTeams();
        transaction.Commit();
    } catch (const std::exception& error) {
        SetupMessage::Show(QStringLiteral("The teams could not be saved: ") + QString::fromUtf8(error.what()),
                           SetupMessage::OkOnly, SetupMessage::Critical);
        return;
    }
    League().reload();
    InitFantasyTeams(host_);
}

void TeamSelectorPresenter::cmdCancel_Click()
{
    InitFantasyTeams(host_);
}

// The heading row gives the drag tip in whichever column; the budget cells below it have no tip.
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

// The place is changed by dragging and the id is hidden, so neither can be typed. The old text is
// kept for AfterEdit(), which needs it to tell a real budget change and to name the budget that
// stays.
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

// The grid already holds the new text when this is called. Accepted input is recorded as an edit;
// refused input is simply not recorded, and derive() at the end puts the old text back.
void TeamSelectorPresenter::AfterEdit(int row, int col)
{
    const Identity who = identityAt(row);
    if (col == colMyTeam) {
        // Exactly one team is the user's: unticking it ticks it again.
        mine_ = who;
        // Picking the team that is stored as the user's is no edit.
        if (who >= 0 && stored_[size_t(who)].mine)
            mine_.reset();
    } else if (col == colBudget) {
        // A refused budget is named with its range and the budget it keeps, as every number box
        // of the setup refuses: a budget put back without a word looked taken. 0 and budgets
        // above the edition's Dollars Allowed limit are refused too, since no draft can spend them.
        const QString typed = grid_.TextMatrix(row, colBudget);
        if (!SetupNumbers::IsNumberIn(typed, 1, maxBudget_)) {
            SetupNumbers::SayRefused(QStringLiteral("Budget"), 1, maxBudget_, textBeforeEdit_);
        } else if (numberOf(typed) != numberOf(textBeforeEdit_)) {
            // If the rule gives 260, typing 300 records an edit and typing 260 afterwards removes
            // it, so the budget follows the rule again.
            budgets_.erase(who);
            // A budget typed back to the one the team has without it is no edit.
            if (numberOf(typed) != numberOf(ruleBudget(who)))
                budgets_[who] = typed;
        }
    } else if (col == colName) {
        const QString name = grid_.TextMatrix(row, colName);
        bool taken = false;
        for (int r = 1; r < grid_.Rows(); ++r)
            taken = taken || (r != row && grid_.TextMatrix(r, colName).compare(name, Qt::CaseInsensitive) == 0);
        // A team without a name could be told apart nowhere else: the blank goes back, as a
        // budget that is no number does; so does a name another team has, and only that name.
        if (taken)
            SetupMessage::Show(QStringLiteral("There is already a team named '") + name + QLatin1Char('\''),
                               SetupMessage::OkOnly, SetupMessage::Exclamation);
        if (!taken && !name.trimmed().isEmpty()) {
            // The old edit must go before rows() is asked, so that it answers with the name the
            // team has without one. Typing that name, such as a new team's default, then records
            // nothing.
            names_.erase(who);
            if (name != rows()[size_t(row - 1)].name)
                names_[who] = name;
        }
    }
    derive();
    if (col == colName && host_)
        host_->UpdateTeamNames();
}

// Moves the team in row to position, both counted from 1. With teams 0, 1, 2, 3 shown, moving row
// 1 to position 3 gives 1, 2, 0, 3.
void TeamSelectorPresenter::AfterMoveRow(int row, int position)
{
    // The order of the teams is the user's from now on; the order as stored is no edit.
    std::vector<Identity> dragged = shown_;
    const Identity moved = dragged[size_t(row - 1)];
    dragged.erase(dragged.begin() + (row - 1));
    dragged.insert(dragged.begin() + (position - 1), moved);
    // teamsInOrder() reads order_, so it is emptied to get the order without a drag, then set to
    // compare. Dragging a team back to its place thus clears the edit and brings the stored
    // numbers back.
    order_.clear();
    const std::vector<Identity> natural = teamsInOrder();
    order_ = dragged;
    if (teamsInOrder() == natural)
        order_.clear();
    derive();
    if (host_)
        host_->UpdateTeamOrder();
}

// A drag starts only with button 1 on the place cell of a team row; any other press sets -1, which
// MouseUp() ignores.
void TeamSelectorPresenter::MouseDown(int button, int, double, double)
{
    const bool onTeamCell = grid_.MouseRow() >= 1 && grid_.MouseCol() == colTeam;
    dragRow_ = button == 1 && onTeamCell ? grid_.MouseRow() : -1;
}

// The start row is cleared before the checks, so a release that moves nothing ends the drag too.
// The checks keep both rows within the team rows, as AfterMoveRow() needs for its indexing; the
// column of the release does not matter.
void TeamSelectorPresenter::MouseUp(int, int, double, double)
{
    const int from = dragRow_;
    const int to = grid_.MouseRow();
    dragRow_ = -1;
    if (from < 1 || to < 1 || to >= grid_.Rows() || to == from)
        return;
    AfterMoveRow(from, to);
}
