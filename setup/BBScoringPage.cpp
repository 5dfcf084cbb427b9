/*
 * Keeps the scoring grid of the league setup, its edits and its two sets of goals. Edits live in
 * two maps by parameter id, apart from the stored scores, and scoreShown merges the three into the
 * text of a cell. A cell edit goes from the listener through giveScore or giveTick into the maps
 * and back to the cell; saving, change checks and goals then read the cells. So the maps have to
 * be settled before the grid is filled, and the grid filled before it is read.
 */
#include "setup/BBScoringPage.h"

#include "common/DataCheck.h"
#include "platform/runtime/Convert.h"
#include "players/ScoringParameter.h"
#include "players/ScoringParamterList.h"
#include "setup/BBSetupPresenter.h"
#include "setup/LeagueValues.h"
#include "setup/SetupNumbers.h"

using LeagueValues::leagueText;
using LeagueValues::sportTable;
using SetupNumbers::numberOf;
using SetupNumbers::numberOr0;

// A category name is never edited; a value only beside a category, checked against -100 to 100.
class BBScoringPage::ScoreGridRules : public grid::GridListener {
public:
    explicit ScoreGridRules(BBScoringPage& page) : page_(page) {}
    void BeforeEdit(int row, int col, bool& cancel) override
    {
        const grid::GridModel& fg = page_.fg_;
        // Column 0 is ruled out before the name to the left is read, so col - 1 cannot fall below
        // 0.
        if (row < 1 || col == colBatting || col == colPitching || fg.TextMatrix(row, col - 1).isEmpty())
            cancel = true;
    }
    void ValidateEdit(int row, int col, bool& cancel) override
    {
        grid::GridModel& fg = page_.fg_;
        if (fg.ColDataType(col) == grid::DataType::Boolean)
            return;
        cancel = DataCheck::IsInvalidNumber(fg.EditText(), -100, 100);
        (void)row;
    }
    // The cell shows the score its edits give.
    void AfterEdit(int row, int col) override
    {
        grid::GridModel& fg = page_.fg_;
        const auto parameter = fg.CellData(row, col).objectAs<ScoringParameter>();
        if (!parameter)
            return;
        if (fg.ColDataType(col) == grid::DataType::Boolean)
            page_.giveTick(*parameter, fg.CellChecked(row, col));
        else
            page_.giveScore(*parameter, fg.TextMatrix(row, col));
        // Writes the merged score over the edit, so a category with weight 4 that is unticked
        // shows 0 and shows 4 again once ticked.
        fg.SetTextMatrix(row, col, page_.scoreShown(*parameter));
        page_.setup_.notify();
    }

private:
    BBScoringPage& page_;
};

BBScoringPage::BBScoringPage(BBSetupPresenter& setup) : setup_(setup), rules_(std::make_unique<ScoreGridRules>(*this))
{
    fg_.SetCols(4);
    fg_.SetRows(1);
    fg_.SetFixedRows(1);
    fg_.SetFixedCols(0);
    fg_.Options().Editable = 2;
    const char* const headings[] = {"Batting", "Val", "Pitching", "Val"};
    const grid::Twips widths[] = {1830, 405, 1800, 405};
    for (int col = 0; col < 4; ++col) {
        fg_.SetTextMatrix(0, col, QLatin1String(headings[col]));
        fg_.SetColWidth(col, widths[col]);
    }
    SetScoreColumnType(grid::DataType::Number);
    fg_.AddListener(rules_.get());
}

BBScoringPage::~BBScoringPage()
{
    // rules_ is declared after fg_ and so destroyed first; without this the grid would keep a
    // pointer to a dead listener.
    fg_.RemoveListener(rules_.get());
}

QString BBScoringPage::systemShown() const
{
    return setup_.fantasySelected ? QStringLiteral("fantasy") : QStringLiteral("roto");
}

void BBScoringPage::LoadScoring()
{
    // Cleared before the grid is next filled, as scoreShown would put edits of the earlier state
    // over the new stored scores.
    scoreEdits_.clear();
    tickEdits_.clear();
    // The goals follow the stored league, so a save never writes another league's goals; those
    // typed go.
    goals1_.LoadGoals(0, leagueText("fantasySystem"), ScoringList());
    goals2_.LoadGoals(1, leagueText("fantasySystem"), ScoringList());
}

void BBScoringPage::LoadScoringGrid()
{
    const QString system = systemShown();
    // A refill for another system keeps what was typed and not saved yet, so a switch there and
    // back loses no score.
    fg_.SetRows(1);
    // Sized for the worst case of all categories in one column pair. With 10 batting and 8
    // pitching categories, batting ends at 11 and pitching at 9, so the last SetRows leaves 11
    // rows, heading included.
    fg_.SetRows(1 + ScoringList().list().Count());
    int batting = 1;
    int pitching = 1;
    for (const auto& entry : ScoringList().list()) {
        const auto parameter = entry.item.objectAs<ScoringParameter>();
        if (!parameter || parameter->fantasySystem() != system)
            continue;
        const bool pitcher = numberOr0(parameter->positionCategoryId()) != 0;
        int& row = pitcher ? pitching : batting;
        const int col = pitcher ? colPitching : colBatting;
        // A category without a long name shows its short one, so its value can still be edited.
        const QString name = parameter->longParameterName();
        fg_.SetTextMatrix(row, col, name.isEmpty() ? parameter->parameterName() : name);
        fg_.SetTextMatrix(row, col + 1, scoreShown(*parameter));
        fg_.SetCellData(row, col + 1, entry.item);
        ++row;
    }
    fg_.SetRows(std::max(batting, pitching));
}

bool BBScoringPage::ScoresChanged() const
{
    // Compared as numbers, so 4 typed as 4.0 is no change; cells without a parameter, below the
    // shorter list, are passed over.
    for (int row = 1; row < fg_.Rows(); ++row)
        for (int col : {colBattingValue, colPitchingValue})
            if (const auto parameter = fg_.CellData(row, col).objectAs<ScoringParameter>())
                if (numberOr0(fg_.TextMatrix(row, col)) != parameter->score())
                    return true;
    return false;
}

void BBScoringPage::ResetDirty()
{
    goals1_.ResetDirty();
    goals2_.ResetDirty();
}

void BBScoringPage::InitGoalsFromScreen()
{
    const QString system = systemShown();
    goals1_.InitGoals(0, system, *GetScreenScoringList());
    goals2_.InitGoals(1, system, *GetScreenScoringList());
}

void BBScoringPage::ApplyScoreColumnType()
{
    SetScoreColumnType(setup_.fantasySelected || setup_.chkAdvanced == 1 ? grid::DataType::Number : grid::DataType::Boolean);
}

void BBScoringPage::SetScoreColumnType(grid::DataType type)
{
    for (int col : {colBattingValue, colPitchingValue}) {
        fg_.SetColDataType(col, type);
        fg_.SetColFormat(col, type == grid::DataType::Number ? QStringLiteral("#.#") : QString());
    }
}

void BBScoringPage::chkAdvanced_Click(int16_t value)
{
    setup_.chkAdvanced = value;
    // A cell shows its score either way; a tick box shows whether it counts.
    ApplyScoreColumnType();
    setup_.dirty_ = true;
    setup_.notify();
}

QString BBScoringPage::scoreShown(const ScoringParameter& parameter) const
{
    const int32_t id = parameter.scoringParameterId();
    const auto typed = scoreEdits_.find(id);
    // A typed score stands in for the stored one, then a tick decides: stored -2 ticked stays -2,
    // unticked shows 0, and stored 0 ticked shows 1.
    const QString score = typed != scoreEdits_.end() ? typed->second : rt::NumberText(parameter.score());
    const auto tick = tickEdits_.find(id);
    if (tick == tickEdits_.end())
        return score;
    // A category ticked keeps its weight and sign; one that had none counts once.
    if (!tick->second)
        return QStringLiteral("0");
    return numberOr0(score) != 0 ? score : QStringLiteral("1");
}

void BBScoringPage::giveScore(const ScoringParameter& parameter, const QString& text)
{
    const int32_t id = parameter.scoringParameterId();
    // A score typed replaces an earlier tick of the same category. Typing the stored value back
    // leaves no edit at all, which keeps the maps to real differences.
    tickEdits_.erase(id);
    if (numberOr0(text) == parameter.score())
        scoreEdits_.erase(id);
    else
        scoreEdits_[id] = text;
}

void BBScoringPage::giveTick(const ScoringParameter& parameter, bool ticked)
{
    const int32_t id = parameter.scoringParameterId();
    // The old tick goes first, so scoreShown below gives the score without it. With stored 4,
    // unticking keeps false because 4 counts as ticked; ticking again matches, so no edit is kept
    // and 4 returns.
    tickEdits_.erase(id);
    if ((numberOr0(scoreShown(parameter)) != 0) != ticked)
        tickEdits_[id] = ticked;
}

void BBScoringPage::TakeTemplateScores(const QHash<QString, QString>& values)
{
    tickEdits_.clear();
    for (const auto& entry : ScoringList().list()) {
        const auto parameter = entry.item.objectAs<ScoringParameter>();
        if (!parameter || parameter->fantasySystem() != systemShown())
            continue;
        const QString key = (numberOr0(parameter->positionCategoryId()) != 0 ? QStringLiteral("p-") : QStringLiteral("b-")) +
                            parameter->parameterName().toLower();
        // A batting category named HR looks for b-hr. One that the template lacks, or gives no
        // number for, is set to 0 rather than keeping its former score.
        const QString value = values.value(key);
        giveScore(*parameter, numberOf(value) ? value : QStringLiteral("0"));
    }
}

std::unique_ptr<ScoringParamterList> BBScoringPage::GetScreenScoringList() const
{
    const QString system = systemShown();
    // The system is captured by value, so the list keeps it after the page has switched.
    auto list = std::make_unique<ScoringParamterList>([system] { return system; });
    for (int row = 1; row < fg_.Rows(); ++row)
        for (int col : {colBattingValue, colPitchingValue})
            if (const auto parameter = fg_.CellData(row, col).objectAs<ScoringParameter>()) {
                // Works on a copy, so the shown score does not overwrite the stored one that the
                // change checks compare with.
                ScoringParameterRef copy = parameter->Copy();
                copy->setScore(numberOr0(fg_.TextMatrix(row, col)));
                list->Add(copy);
            }
    return list;
}

void BBScoringPage::SaveScores(db::Database& db) const
{
    for (int row = 1; row < fg_.Rows(); ++row) {
        for (int col : {colBattingValue, colPitchingValue}) {
            const auto parameter = fg_.CellData(row, col).objectAs<ScoringParameter>();
            if (!parameter)
                continue;
            // A tick box shows its score too: a tick left as it was keeps the weight or sign an
            // Advanced league gave it.
            const double value = numberOr0(fg_.TextMatrix(row, col));
            // Only categories now in the grid and differing from the stored score are written; the
            // parameter objects in memory are not updated here.
            if (value != parameter->score())
                db.Execute(QStringLiteral("update ") + sportTable("ScoringParameters") +
                               QStringLiteral(" set score=? where scoringParameterId=?"),
                           {value, int32_t(parameter->scoringParameterId())});
        }
    }
}
