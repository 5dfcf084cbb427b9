/*
 * Edits scoring rules as grid rows, one row per value range, with a rule's ranges on consecutive
 * rows of the same Category. Load fills the grid from a rule list and Read turns the rows back
 * into ranges. Between them, the buttons split and merge ranges, and the edit events keep
 * neighbouring bounds joined. BeforeEdit stores a cell's old text in its cell data, which
 * AfterEdit needs to judge and undo an edit.
 */
#include "setup/RangeGrid.h"

#include "platform/runtime/Convert.h"
#include "players/advScoringParameter.h"
#include "players/advScoringParameterList.h"

#include <algorithm>
#include <cmath>

namespace {

// A From of 0 and a To of 9999 are the outer ends of the scale, and the edit events keep them
// fixed.
constexpr double firstFrom = 0;
constexpr double lastTo = 9999;
constexpr int maxRangesAdded = 10;
constexpr grid::Twips categoryWidth = 1440;

std::optional<double> numberOf(const QString& text)
{
    // A text with a dollar sign counts as no number, whatever the parser would make of it.
    if (text.contains(u'$'))
        return std::nullopt;
    return rt::ParseNumber(text);
}

}  // namespace

RangeGrid::RangeGrid(QString ruleGroup, std::function<void()> changed)
    : ruleGroup_(std::move(ruleGroup)), changed_(std::move(changed))
{
    grid_.SetCols(7);
    grid_.SetRows(1);
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(0);
    grid_.Options().Editable = 2;
    const char* const headings[] = {"Category", "From", "To", "Points", "Then for every", "Unit", "Points thereafter"};
    const grid::Twips widths[] = {categoryWidth, 630, 690, 960, 1200, 510, 1440};
    for (int col = 0; col < 7; ++col) {
        grid_.SetTextMatrix(0, col, QString::fromLatin1(headings[col]));
        grid_.SetColWidth(col, widths[col]);
    }
    grid_.SetColDataType(colCheck, grid::DataType::Boolean);
    grid_.AddListener(this);
    // The extra columns start hidden; Load shows them if a range uses a unit.
    setAdvancedShown(false);
}

RangeGrid::~RangeGrid()
{
    grid_.RemoveListener(this);
}

// Empty or unreadable text counts as 0, which is how a blank Unit reaches Read.
double RangeGrid::number(int row, int col) const
{
    return numberOf(grid_.TextMatrix(row, col)).value_or(0);
}

void RangeGrid::setAdvancedShown(bool shown)
{
    advancedShown_ = shown;
    for (int col = colCheck; col <= colThereafter; ++col)
        grid_.SetColHidden(col, !shown);
}

// Replaces all rows below the heading. A unit above 0 ticks the check box; otherwise Unit and
// Points thereafter stay blank, and Read gives them back as 0.
void RangeGrid::Load(advScoringParameterList& rules)
{
    rules.resetList(ruleGroup_);
    grid_.SetRows(1);
    bool anyUnit = false;
    while (advScoringParameter* rule = rules.nextInList()) {
        for (int16_t k = 0; k < rule->rangeCount(); ++k) {
            const int row = grid_.Rows();
            grid_.SetRows(row + 1);
            grid_.SetTextMatrix(row, colCategory, rule->parameter());
            grid_.SetTextMatrix(row, colFrom, rt::NumberText(rule->fromValue(k)));
            grid_.SetTextMatrix(row, colTo, rt::NumberText(rule->toValue(k)));
            grid_.SetTextMatrix(row, colPoints, rt::NumberText(rule->basePoints(k)));
            if (rule->additionalUnit(k) > 0) {
                grid_.SetTextMatrix(row, colCheck, QStringLiteral("-1"));
                grid_.SetTextMatrix(row, colUnit, rt::NumberText(rule->additionalUnit(k)));
                grid_.SetTextMatrix(row, colThereafter, rt::NumberText(rule->pointThereAfter(k)));
                anyUnit = true;
            } else {
                grid_.SetTextMatrix(row, colCheck, QStringLiteral("0"));
                grid_.SetTextMatrix(row, colUnit, QString());
                grid_.SetTextMatrix(row, colThereafter, QString());
            }
        }
    }
    // A category's name longer than the column ("Pass Incompletions") widens it.
    grid::Twips width = categoryWidth;
    // Starts from the standard width on each load, so a column widened for an earlier list shrinks
    // again.
    for (int row = 1; row < grid_.Rows(); ++row)
        width = std::max(width, grid_.TextWidth(grid_.TextMatrix(row, colCategory), false));
    grid_.SetColWidth(colCategory, width);
    setAdvancedShown(anyUnit);
}

void RangeGrid::Read(advScoringParameterList& rules, const QString& ruleGroup) const
{
    advScoringParameter* rule = nullptr;
    for (int row = 1; row < grid_.Rows(); ++row) {
        const QString category = grid_.TextMatrix(row, colCategory);
        // A new rule is looked up when the Category differs from the row above; rows that follow
        // with the same Category add their ranges to it. A rule's rows must therefore stay
        // together and in order.
        if (!rule || category != grid_.TextMatrix(row - 1, colCategory))
            rule = &rules.lookup(ruleGroup, category);
        rule->addRange(number(row, colFrom), number(row, colTo), number(row, colPoints), number(row, colUnit),
                       number(row, colThereafter));
    }
}

void RangeGrid::cmdAdvanced_Click()
{
    setAdvancedShown(!advancedShown_);
    changed_();
}

// Opens a gap by copying from the bottom up, so each row is read before it is overwritten. Rows
// from and from + 1 end up identical, cell data included.
void RangeGrid::moveRowDown(int from)
{
    grid_.SetRows(grid_.Rows() + 1);
    for (int row = grid_.Rows() - 1; row > from; --row)
        for (int col = 0; col < grid_.Cols(); ++col) {
            grid_.SetTextMatrix(row, col, grid_.TextMatrix(row - 1, col));
            grid_.SetCellData(row, col, grid_.CellData(row - 1, col));
        }
}

void RangeGrid::cmdAdd_Click()
{
    const int r = grid_.Row();
    if (r < 1 || r >= grid_.Rows())
        return;
    const QString category = grid_.TextMatrix(r, colCategory);
    int count = 0;
    // Counts the ranges of this Category alone; at ten or more, no further split is made.
    for (int row = 1; row < grid_.Rows(); ++row)
        count += grid_.TextMatrix(row, colCategory) == category ? 1 : 0;
    if (count >= maxRangesAdded)
        return;
    moveRowDown(r);
    const double from = number(r, colFrom);
    // Splits the range in two, both halves keeping the points and unit copied by moveRowDown. With
    // half to even, 0 to 9999 gives 4999.5, rounded to 5000, so the rows become 0-5000 and
    // 5001-9999; 10 to 15 gives 2.5, rounded to 2, so 10-12 and 13-15.
    const double half = rt::RoundHalfEven((number(r, colTo) - from) / 2);
    grid_.SetTextMatrix(r, colTo, rt::NumberText(from + half));
    grid_.SetTextMatrix(r + 1, colFrom, rt::NumberText(from + half + 1));
    changed_();
}

void RangeGrid::cmdRemove_Click()
{
    const int r = grid_.Row();
    if (r < 1 || r >= grid_.Rows())
        return;
    // The neighbours of the rule are told by the Category: a stored rule need not start at 0 nor
    // end at 9999, and the heading row or another rule never takes the range.
    const QString category = grid_.TextMatrix(r, colCategory);
    // The range above takes over the removed values if there is one, else the range below. With
    // 0-10, 11-20 and 21-9999, removing the middle leaves 0-20 and 21-9999; removing the first
    // instead leaves 0-20 and 21-9999 too, with the second row's points. A rule's sole range is
    // not removed.
    const bool rangeAbove = r > 1 && grid_.TextMatrix(r - 1, colCategory) == category;
    const bool rangeBelow = r + 1 < grid_.Rows() && grid_.TextMatrix(r + 1, colCategory) == category;
    if (rangeAbove)
        grid_.SetTextMatrix(r - 1, colTo, grid_.TextMatrix(r, colTo));
    else if (rangeBelow)
        grid_.SetTextMatrix(r + 1, colFrom, grid_.TextMatrix(r, colFrom));
    else
        return;
    grid_.RemoveItem(r);
    changed_();
}

void RangeGrid::BeforeEdit(int row, int col, bool& cancel)
{
    if (row < 1) {
        cancel = true;
        return;
    }
    // Kept before the edit starts, because AfterEdit sees just the new text.
    grid_.SetCellData(row, col, rt::Variant(grid_.TextMatrix(row, col)));
    const QString text = grid_.TextMatrix(row, col);
    // Bounds in reverse order, the fixed ends 0 and 9999 and the Category cannot be edited. A
    // blank Unit or Points thereafter is opened by ticking the check box, not by typing.
    if ((col == colFrom || col == colTo) && number(row, colTo) < number(row, colFrom))
        cancel = true;
    else if (col == colFrom && number(row, col) == firstFrom)
        cancel = true;
    else if (col == colTo && number(row, col) == lastTo)
        cancel = true;
    else if (col == colCategory)
        cancel = true;
    else if ((col == colUnit || col == colThereafter) && text.isEmpty())
        cancel = true;
}

void RangeGrid::restore(int row, int col)
{
    grid_.SetTextMatrix(row, col, rt::CStr(grid_.CellData(row, col)));
}

void RangeGrid::AfterEdit(int row, int col)
{
    // Unreadable text is put back and nothing else happens: the neighbours stay and changed_ is
    // not called.
    if (col != colCheck && col != colCategory && !numberOf(grid_.TextMatrix(row, col))) {
        restore(row, col);
        return;
    }
    // The old value tells whether the cell was a fixed end, since the grid already holds the new
    // one.
    const auto before = numberOf(rt::CStr(grid_.CellData(row, col)));
    const int last = grid_.Rows() - 1;
    if ((col == colFrom || col == colTo) && number(row, colTo) < number(row, colFrom))
        restore(row, col);
    // A From must stay above the From of the row before, and below, a To must stay under the To of
    // the next row, so that an edit cannot swallow a whole neighbour.
    if (col == colFrom && before != firstFrom && row > 1 && !(number(row - 1, colFrom) < number(row, colFrom)))
        restore(row, col);
    if (col == colTo && before != lastTo && row < last && !(number(row + 1, colTo) > number(row, colTo)))
        restore(row, col);
    if ((col == colFrom && before == firstFrom) || (col == colTo && before == lastTo))
        restore(row, col);
    // Uses the cell as it stands after a possible restore. With 0-10 and 11-9999, a first To of 20
    // makes the second From 21.
    if (col == colTo && row < last)
        grid_.SetTextMatrix(row + 1, colFrom, rt::NumberText(number(row, colTo) + 1));
    // The same in the other direction: a From of 15 sets the To above to 14. The result is rounded
    // and held at 0 or more, so 12.5 gives 11.5, rounded to 12.
    if (col == colFrom && row > 1)
        grid_.SetTextMatrix(row - 1, colTo, rt::NumberText(std::max(0.0, rt::RoundHalfEven(number(row, colFrom) - 1))));
    if (col == colCheck) {
        if (!grid_.CellChecked(row, colCheck)) {
            // Unticking moves both texts into the cell data and blanks the cells, so Read sees a
            // unit of 0. Ticking brings the texts back, or puts 1 where none was kept, so that the
            // unit is not left blank.
            for (int c : {colUnit, colThereafter}) {
                grid_.SetCellData(row, c, rt::Variant(grid_.TextMatrix(row, c)));
                grid_.SetTextMatrix(row, c, QString());
            }
        } else {
            for (int c : {colUnit, colThereafter}) {
                const QString aside = rt::CStr(grid_.CellData(row, c));
                grid_.SetTextMatrix(row, c, aside.isEmpty() ? QStringLiteral("1") : aside);
            }
        }
    }
    changed_();
}
