/*
 * Holds the state of the league setup window and turns its box events into changes of the team
 * grid, the draft order and the money. Most keystrokes just store the text; leaving a box checks
 * its range and puts a refused text back. Dollars Allowed is the exception: its edits are kept,
 * and deriveMoney works out from them both the box and the budget rule of the teams. Before a
 * save, CheckNumberBoxes has to pass; rememberLoaded then makes the shown values the ones later
 * changes are measured against.
 */
#include "setup/LeagueSetupPresenter.h"

#include "gridui/NumberFormats.h"
#include "platform/runtime/Convert.h"
#include "setup/LeagueValues.h"
#include "setup/SetupMessage.h"
#include "setup/SetupNumbers.h"
#include "shell/HourglassScope.h"

using SetupNumbers::numberOf;
using SetupNumbers::numberOr0;
using SetupNumbers::sameNumber;

namespace {

// The range of a position's Start and Max.
constexpr double positionLow = 0;
constexpr double positionHigh = 100;

}  // namespace

LeagueSetupPresenter::LeagueSetupPresenter(SetupServices services, double maxDollarsAllowed)
    : services_(std::move(services)), draftOrder_(*this), maxDollarsAllowed_(maxDollarsAllowed)
{
    teams_.SetMaxBudget(maxDollarsAllowed);
}

LeagueSetupPresenter::~LeagueSetupPresenter() = default;

void LeagueSetupPresenter::notify()
{
    if (changed_)
        changed_();
}

void LeagueSetupPresenter::Activate()
{
    activated_ = true;
    settings.Refresh();
    UnFreeze();
    notify();
}

void LeagueSetupPresenter::Freeze()
{
    // A second Freeze keeps the scope already held and nothing is counted, so one UnFreeze ends
    // the hourglass however often Freeze ran.
    if (!hourglass_)
        hourglass_ = std::make_unique<HourglassScope>();
}

void LeagueSetupPresenter::UnFreeze()
{
    hourglass_.reset();
}

void LeagueSetupPresenter::ProgramSettingsChanged()
{
    settings.LoadDialogOptions();
    programSettingsStored();
    notify();
}

void LeagueSetupPresenter::txtTeamCount_Change(const QString& text)
{
    txtTeamCount.text = text;
}

bool LeagueSetupPresenter::txtTeamCount_Validate()
{
    const bool refused = refuseLeftBox(txtTeamCount);
    if (refused)
        notify();
    return refused;
}

bool LeagueSetupPresenter::txtTeamCount_LostFocus()
{
    if (txtTeamCount_Validate())
        return true;
    // Both texts take the rounded count, so that a later refusal puts back a whole number: "12.5"
    // becomes "12" and "13.5" becomes "14", halves going to the even neighbour.
    txtTeamCount.text = txtTeamCount.accepted = QString::number(int32_t(rt::RoundHalfEven(numberOr0(txtTeamCount.text))));
    followTeamCount();
    return false;
}

void LeagueSetupPresenter::TeamCountChanged(int16_t count)
{
    txtTeamCount.text = txtTeamCount.accepted = QString::number(count);
    followTeamCount();
}

void LeagueSetupPresenter::followTeamCount()
{
    reshapeDraft(QStringLiteral("the number of fantasy teams"),
                 [this] { teams_.InitFantasyTeamsByCount(int32_t(numberOr0(txtTeamCount.text))); });
    notify();
}

void LeagueSetupPresenter::reshapeDraft(const QString& what, const std::function<void()>& change)
{
    // Counted before the change runs, as the change and the rebuilt draft order can both drop
    // keepers. Going from 6 keepers to 4 warns; the same count or a higher one stays silent.
    const int32_t keepers = draftOrder_.SelectedKeeperCount();
    change();
    UpdateDraftOrderControl();
    if (draftOrder_.SelectedKeeperCount() < keepers)
        WarnKeepersLost(what);
}

void LeagueSetupPresenter::txtDollarsAllowed_Change(const QString& text)
{
    // A text that is no budget yet waits for the box to be left; every keystroke asking would
    // stack messages.
    if (SetupNumbers::TakeText(txtDollarsAllowed, text, 1, maxDollarsAllowed_)) {
        // The edit is stored with whether the money was fixed at that moment, which is what
        // dollarsAllowedFor later decides by.
        dollarsEdits_.Type(text, moneyFixed(), [this](const auto& edits) { return dollarsAllowedFor(edits); }, sameNumber);
        deriveMoney();
    }
    notify();
}

void LeagueSetupPresenter::giveDollarsAllowed(const QString& text)
{
    if (SetupNumbers::TakeText(txtDollarsAllowed, text, 1, maxDollarsAllowed_))
        dollarsEdits_.Give(text, moneyFixed(), [this](const auto& edits) { return dollarsAllowedFor(edits); }, sameNumber);
    deriveMoney();
}

QString LeagueSetupPresenter::dollarsAllowedFor(const UserEdits<QString, bool>::Edits& edits) const
{
    // A value typed while the money was fixed is the user's over the fixed one; one typed before
    // gives way to it while the money stays fixed, and is back when it is not. A league whose
    // money was fixed as it was loaded keeps its own; money the user fixed is 260.
    if (moneyFixed()) {
        // With 300 loaded and 280 typed while the money was not fixed, fixing it shows 260; typing
        // 270 then shows 270, which also stays once the money is no longer fixed, being the last
        // edit.
        if (!edits.empty() && edits.back().state)
            return edits.back().value;
        return fixedAsLoaded_ ? txtDollarsAllowed.loaded : QStringLiteral("260");
    }
    return edits.empty() ? txtDollarsAllowed.loaded : edits.back().value;
}

TeamSelectorPresenter::BudgetRule LeagueSetupPresenter::budgetRule() const
{
    using Rule = TeamSelectorPresenter::BudgetRule;
    Rule rule;
    // The budgets stored stay, also in a league stored as no auction, until a template or an
    // auction the league was not stored as gives every team Dollars Allowed.
    const bool auctionNow = DraftTypeCaption() == QLatin1String("Auction");
    const bool everyTeamFollows = everyBudgetFollows_ || (auctionNow && !storedAuction_);
    rule.mode = moneyFixed() ? Rule::Fixed : everyTeamFollows ? Rule::Follow : Rule::Stored;
    rule.dollarsAllowed = numberOr0(dollarsAllowedFor(dollarsEdits_.All()));
    rule.storedDollarsAllowed = numberOr0(txtDollarsAllowed.loaded);
    return rule;
}

void LeagueSetupPresenter::deriveMoney()
{
    const QString shown = dollarsAllowedFor(dollarsEdits_.All());
    // The text as typed stays while it is the value shown ("250.0" while typing "250.05").
    if (!sameNumber(txtDollarsAllowed.text, shown))
        txtDollarsAllowed.text = shown;
    // A typing refused gives way to what the box showed before it.
    txtDollarsAllowed.accepted = dollarsAllowedFor(dollarsEdits_.Settled());
    // The grid's rule comes from the same edits as the box, so whatever changes the edits, the
    // fixed state or the follow flag has to end here, or box and budgets drift apart.
    teams_.SetBudgetRule(budgetRule());
}

void LeagueSetupPresenter::takeStoredMoney(const QString& dollarsAllowed, bool auction)
{
    storedAuction_ = auction;
    // Asked at this moment, so what the edition's moneyFixed reads has to be loaded before this
    // call. The method only sets fields: the team grid learns of the new money when deriveMoney
    // next runs.
    fixedAsLoaded_ = moneyFixed();
    dollarsEdits_.Clear();
    everyBudgetFollows_ = false;
    txtDollarsAllowed.text = txtDollarsAllowed.accepted = txtDollarsAllowed.loaded = dollarsAllowed;
}

void LeagueSetupPresenter::everyBudgetFollows()
{
    // Set before deriveMoney, whose budgetRule reads it; the typed budgets are dropped before it
    // too, so that none of them outlasts the template.
    everyBudgetFollows_ = true;
    teams_.ForgetTypedBudgets();
    deriveMoney();
}

bool LeagueSetupPresenter::txtDollarsAllowed_Validate()
{
    // The refusal undoes the running typing through the box's undoTyping, so it has to come before
    // EndTyping closes that typing.
    const bool refused = refuseLeftBox(txtDollarsAllowed);
    dollarsEdits_.EndTyping();
    if (refused)
        notify();
    return refused;
}

void LeagueSetupPresenter::undoDollarsAllowedTyping()
{
    dollarsEdits_.UndoTyping();
    deriveMoney();
}

void LeagueSetupPresenter::txtMinBidValue_Change(const QString& text)
{
    txtMinBidValue.text = text;
}

bool LeagueSetupPresenter::txtMinBidValue_Validate()
{
    const bool refused = refuseLeftBox(txtMinBidValue);
    if (refused)
        notify();
    return refused;
}

void LeagueSetupPresenter::txtPositionCap_Change(int slot, const QString& text)
{
    positionRows()[size_t(slot)].max.text = text;
}

bool LeagueSetupPresenter::txtPosition_Validate(int slot)
{
    return validatePosition(slot, false);
}

bool LeagueSetupPresenter::txtPositionCap_Validate(int slot)
{
    return validatePosition(slot, true);
}

bool LeagueSetupPresenter::validatePosition(int slot, bool max)
{
    PositionRow& row = positionRows()[size_t(slot)];
    SetupBox& box = max ? row.max : row.start;
    // Not through refuseLeftBox: a Max that is not enabled is no box the save checks, yet a text
    // left in it is refused here, never rewritten.
    const bool refused = SetupNumbers::RefuseOnLeave(box, PositionCaption(row, max), positionLow, positionHigh);
    if (!refused) {
        box.text = box.accepted = GuiHelper::FormatOneDecimal(numberOr0(box.text));
        // The Max the user set is kept apart from the one shown, so maxFollowsStart can bring it
        // back when the Start goes down again.
        if (max)
            row.maxSet = box.text;
    }
    // Whichever box was left, a Max below its Start shows the Start's count; the draft order
    // follows the Start the box keeps.
    maxFollowsStart(row);
    if (refused && !max)
        startShown(slot);
    if (!max)
        UpdateDraftOrderControl();
    notify();
    return refused;
}

void LeagueSetupPresenter::maxFollowsStart(PositionRow& row)
{
    if (!row.max.enabled)
        return;
    const QString own = row.maxSet.value_or(row.max.loaded);
    const auto start = numberOf(row.start.text);
    const auto cap = numberOf(own);
    if (!cap)
        return;
    // With a Max of 2 set, a Start of 3 makes the Max show 3; a Start lowered to 1 brings the 2
    // back, because maxSet is left as it was. A Start that is no number leaves the set Max
    // showing.
    row.max.text = row.max.accepted = start && *start > *cap ? row.start.text : own;
}

QString LeagueSetupPresenter::PositionCaption(const PositionRow& row, bool max)
{
    const QString name = row.label.isEmpty() ? row.start.tag : row.label;
    return name + (max ? QStringLiteral(" Max") : QStringLiteral(" Start"));
}

std::vector<LeagueSetupPresenter::NumberBox> LeagueSetupPresenter::numberBoxes()
{
    const auto page = [this](int n) { return [this, n] { ShowPage(n); }; };
    std::vector<NumberBox> boxes;
    // The team grid holds at most 50 teams, so that is the box's limit too.
    boxes.push_back({&txtTeamCount, QStringLiteral("# Teams"), 1, TeamSelectorPresenter::MaxTeams, page(1)});
    // Taking the first rows needs positionCount_ to be no larger than the edition's span. Rows
    // without a tag are bound to no position and a disabled Max is not saved, so neither gets an
    // entry.
    for (PositionRow& row : positionRows().first(size_t(positionCount_))) {
        if (row.start.tag.isEmpty())
            continue;
        boxes.push_back({&row.start, PositionCaption(row, false), positionLow, positionHigh, page(1)});
        if (row.max.enabled)
            boxes.push_back({&row.max, PositionCaption(row, true), positionLow, positionHigh, page(1)});
    }
    boxes.push_back({&txtDollarsAllowed, QStringLiteral("Dollars Allowed"), 1, maxDollarsAllowed_, page(dollarsAllowedPage()),
                     [this] { undoDollarsAllowedTyping(); }});
    boxes.push_back({&txtMinBidValue, QStringLiteral("Min Bid Value"), 0, 10000, page(4)});
    return boxes;
}

bool LeagueSetupPresenter::refuseLeftBox(SetupBox& box)
{
    // The box is matched by address, so it has to be one of the members themselves, not a copy; a
    // box not listed at the moment counts as accepted.
    for (const NumberBox& number : numberBoxes())
        if (number.box == &box)
            return refuse(number);
    return false;
}

bool LeagueSetupPresenter::refuse(const NumberBox& number)
{
    const bool refused = SetupNumbers::RefuseOnLeave(*number.box, number.caption, number.low, number.high);
    // Leaving "25x" is refused, but its first keystrokes had already given the budgets 2 and then
    // 25; the undo takes those edits back as well.
    if (refused && number.undoTyping)
        number.undoTyping();
    return refused;
}

bool LeagueSetupPresenter::CheckNumberBoxes()
{
    for (const NumberBox& number : numberBoxes()) {
        if (SetupNumbers::IsNumberIn(number.box->text, number.low, number.high))
            continue;
        // The page comes up before the refusal, so that the message appears with its box in view;
        // the boxes after it wait for the next check.
        number.reveal();
        refuse(number);
        notify();
        return false;
    }
    // A Start typed above its Max and saved without leaving the box gets the rule of the leave; a
    // Max typed and not left is the one set.
    for (PositionRow& row : positionRows().first(size_t(positionCount_)))
        if (!row.start.tag.isEmpty()) {
            // Taken over before maxFollowsStart, which would otherwise write the older Max over
            // the text just typed.
            if (row.max.text != row.max.accepted)
                row.maxSet = row.max.text;
            maxFollowsStart(row);
        }
    notify();
    return true;
}

bool LeagueSetupPresenter::boxChanged(const SetupBox& box)
{
    return !sameNumber(box.text, box.loaded);
}

void LeagueSetupPresenter::rememberLoaded()
{
    for (const NumberBox& number : numberBoxes())
        number.box->loaded = number.box->text;
    placesLoaded_ = places;
    draftTypeLoaded_ = DraftTypeCaption();
}

bool LeagueSetupPresenter::draftBasisChanged() const
{
    // Max, Min Bid Value and the places of the formatting are left out: a change in these alone
    // does not ask for a reset.
    return teams_.DirtyRequiresReset() || draftOrder_.DirtyRequiresReset() || startsChanged() ||
           DraftTypeCaption() != draftTypeLoaded_;
}

bool LeagueSetupPresenter::boxesChanged() const
{
    // The list names the boxes; reading it changes nothing.
    for (const NumberBox& number : const_cast<LeagueSetupPresenter*>(this)->numberBoxes())
        if (boxChanged(*number.box))
            return true;
    return false;
}

bool LeagueSetupPresenter::startsChanged() const
{
    for (const PositionRow& row : positionRows().first(size_t(positionCount_)))
        if (!row.start.tag.isEmpty() && boxChanged(row.start))
            return true;
    return false;
}

int32_t LeagueSetupPresenter::GetTotalPositionCount() const
{
    double sum = 0;
    // Rounded after each row, not once at the end, so two Starts of 1.5 give 2 and then 3.5, which
    // rounds to 4. A Start that is no number is skipped.
    for (const PositionRow& row : positionRows().first(size_t(positionCount_)))
        if (const auto value = numberOf(row.start.text))
            sum = rt::RoundHalfEven(sum + *value);
    return int32_t(sum);
}

void LeagueSetupPresenter::WarnKeepersLost(const QString& what)
{
    // Nothing is said before the window is first activated or while the edition holds the warning
    // back. The flag is set only after a message was shown, so a held warning does not use up the
    // one of the visit.
    if (!activated_ || keepersWarningHeld() || keepersWarned_)
        return;
    SetupMessage::Show(QStringLiteral("Changing ") + what +
                           QStringLiteral(" will cause your keepers to be lost.  To prevent losing your keepers exit "
                                          "out of this screen without saving."),
                       SetupMessage::OkOnly, SetupMessage::Exclamation);
    keepersWarned_ = true;
}

void LeagueSetupPresenter::UpdateTeamNames()
{
    draftOrder_.UpdateTeamNames(teams_.GetFantasyTeams());
}

void LeagueSetupPresenter::UpdateTeamOrder()
{
    draftOrder_.UpdateTeamOrder(teams_.GetFantasyTeams());
}

void LeagueSetupPresenter::TeamRenamedEvent()
{
    if (!loaded_)
        return;
    // The teams take the stored names first, since the next line hands those same teams to the
    // draft order.
    teams_.FollowStoredNames();
    draftOrder_.UpdateTeamNames(teams_.GetFantasyTeams());
    notify();
}

const QStringList& LeagueSetupPresenter::LeagueTypes()
{
    static const QStringList types = {QStringLiteral("AL/NL"), QStringLiteral("AL"), QStringLiteral("NL")};
    return types;
}

QString LeagueSetupPresenter::EavLabel() const
{
    return sliderEAV == 1 ? QStringLiteral("Aggressive") : sliderEAV == 2 ? QStringLiteral("Typical")
                                                                          : QStringLiteral("Conservative");
}

void LeagueSetupPresenter::SavePositions(db::Database& db)
{
    const QString table = LeagueValues::sportTable("PositionParameters");
    for (const PositionRow& row : positionRows().first(size_t(positionCount_))) {
        if (row.start.tag.isEmpty())
            continue;
        // An empty Start is written as 0, while a Max without a number leaves maxAllowedCap out of
        // the statement, so the stored cap survives.
        const double start = numberOr0(row.start.text);
        if (const auto max = row.max.enabled ? numberOf(row.max.text) : std::nullopt)
            db.Execute(QStringLiteral("update ") + table +
                           QStringLiteral(" set maxAllowed=?, maxAllowedCap=? where positionName=?"),
                       {start, *max, row.start.tag});
        else
            db.Execute(QStringLiteral("update ") + table + QStringLiteral(" set maxAllowed=? where positionName=?"),
                       {start, row.start.tag});
    }
}
