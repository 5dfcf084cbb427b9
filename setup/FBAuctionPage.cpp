/*
 * Turns the league's loaded values, a chosen template and the user's gestures into the split,
 * ratio and dollar boxes of the seven position groups. Clicks, typing and mode switches change the
 * runs of stretches in split_ and dollars_, and Derive then rewrites the boxes from the last
 * stretch of each, so a box's text is a result and not the state. Until TakeLoaded or TakeTemplate
 * has run, both runs are empty and Derive does nothing. TakeLoaded copies the boxes' loaded texts
 * and the two mode flags, so these must be in place before it is called.
 */
#include "setup/FBAuctionPage.h"

#include "common/AppDefaultsClass.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "setup/LeagueTemplates.h"
#include "setup/LeagueValues.h"
#include "setup/SetupNumbers.h"
#include "setup/SetupPresenter.h"

#include <algorithm>

using LeagueValues::leagueNumber;
using SetupNumbers::numberOf;
using SetupNumbers::numberOr0;
using SetupNumbers::sameNumber;

namespace {

// Indexed by the same group number as SetupPresenter::groupTags, so the two orders must agree.
const char* const groupCaptions[] = {"QB", "RB", "WR", "TE", "K", "D", "IDP"};

}  // namespace

QString FBAuctionPage::BudgetFrameCaption() const
{
    return setup_.manualBudgetAllocation ? QStringLiteral("Budget Allocation Split (manual)")
                                  : QStringLiteral("Budget Allocation Split (autocalc)");
}

QString FBAuctionPage::DollarFrameCaption() const
{
    return setup_.manualDollarAllocation ? QStringLiteral("Max Player $ Value (manual)")
                                  : QStringLiteral("Max Player $ Value (autocalc)");
}

QString FBAuctionPage::DollarCaption(int group)
{
    return QLatin1String(groupCaptions[group]) + QStringLiteral(" Max $");
}

QStringList FBAuctionPage::groupSettings(const char* suffix)
{
    QStringList names;
    for (const char* tag : SetupPresenter::groupTags)
        names << QLatin1String(tag) + QLatin1String(suffix);
    return names;
}

double FBAuctionPage::dollarsAllowedOfLeague() const
{
    return leagueNumber("DollarsAllowed");
}

// The inverse of dollarsOf. With 18 starters and 260 dollars allowed, 65 dollars give 65 * 18 / (9
// * 260) = 0.5, and dollarsOf turns 0.5 back into 260 * (0.5 * (9 / 18)) = 65.00.
QString FBAuctionPage::ratioOf(const QString& dollars) const
{
    const double starters = League().TotalFBStartersCount();
    double allowed = dollarsAllowedOfLeague();
    // A zero would be a divisor below. The 1 goes into the league object and not just the local,
    // so this const method can change the league held in memory.
    if (allowed == 0) {
        League().SetValue(QStringLiteral("DollarsAllowed"), rt::Variant(1.0));
        allowed = 1;
    }
    return rt::NumberText(starters == 0 ? 0 : numberOr0(dollars) * starters / (9 * allowed));
}

QString FBAuctionPage::dollarsOf(const QString& ratio) const
{
    const double starters = League().TotalFBStartersCount();
    const auto value = numberOf(ratio);
    // Without starters or a numeric ratio there is nothing to convert: an empty text stays empty,
    // and another is shown as its own number with two decimals.
    if (starters == 0 || !value)
        return ratio.isEmpty() ? QString() : QString::number(numberOr0(ratio), 'f', 2);
    return QString::number(dollarsAllowedOfLeague() * (*value * (9 / starters)), 'f', 2);
}

// Works from the ratio boxes to the dollar boxes, the other way round from Derive. With format the
// ratio is rewritten too: for 9 starters and 100 dollars allowed, 0.12346 gives 12.346, shown as
// 12.35, and the ratio becomes 0.1235.
void FBAuctionPage::RefreshMaxPlayerDollars(bool format)
{
    const double starters = League().TotalFBStartersCount();
    const double dollars = dollarsAllowedOfLeague();
    for (int g = 0; g < GroupCount; ++g) {
        SetupBox& ratio = setup_.txtParameter[size_t(setup_.ratioBox_[size_t(g)])];
        const auto value = numberOf(ratio.text);
        // A group that cannot be converted keeps the dollars it has, and the others still refresh.
        if (starters == 0 || !value)
            continue;
        QString& shown = setup_.dollarFields[size_t(g)].text;
        shown = rt::NumberText(dollars * (*value * (9 / starters)));
        if (!format)
            continue;
        // The ratio is the one the two-decimal dollars give back, as after every formatted refresh.
        shown = QString::number(numberOr0(shown), 'f', 2);
        ratio.text = ratio.accepted = ratioOf(shown);
    }
    for (SetupBox& box : setup_.dollarFields)
        box.accepted = box.text;
}

void FBAuctionPage::UpdateAllocationTotal()
{
    auto p = [&](int g) { return numberOr0(setup_.txtParameter[size_t(setup_.allocBox_[size_t(g)])].text); };
    // Three rounding points, as the shipped split values need them.
    const double t1 = rt::RoundHalfEven(p(0)) + p(1) + p(2);
    // A half rounds to the even number: 14.5 counts as 14, and with 35.5 and 30 the first sum is
    // 79.5, which counts as 80 here. The last sum is not rounded, so a fraction in the last two
    // groups stays in the total.
    const double t2 = rt::RoundHalfEven(t1) + p(3) + p(4);
    const double t3 = rt::RoundHalfEven(t2) + p(5) + p(6);
    const QString text = rt::NumberText(t3);
    // The comparison is by text, so 99.5 is red just as 90 is.
    setup_.allocTotalRed = text != QLatin1String("100");
    setup_.lblAllocTotal = text + QLatin1Char('%');
}

// One defensive row with a Start above 0 is enough for the idp column. The rows on screen are
// read, not the stored league, so the answer can change with a Start edit that is not yet saved.
QString FBAuctionPage::DefaultAutoFillColumn() const
{
    for (int i = 0; i < setup_.positionCount_; ++i)
        for (const char* t : SetupPresenter::idpRows)
            if (setup_.positions[size_t(i)].start.tag == QLatin1String(t) && numberOr0(setup_.positions[size_t(i)].start.text) > 0)
                return QStringLiteral("idpLeagueAutoFill");
    return QStringLiteral("nonIdpLeagueAutoFill");
}

// A column is read from the database once and kept until TakeLoaded clears fills_. The map's nodes
// do not move, so a returned reference outlives the adding of another column but not that clear.
const QHash<QString, QString>& FBAuctionPage::autoFill(const QString& column)
{
    auto found = fills_.find(column);
    if (found == fills_.end())
        found = fills_.emplace(column, LeagueTemplates::Read(gLeagueDb, column, groupSettings("alloc") + groupSettings("ratio")))
                    .first;
    return found->second;
}

QString FBAuctionPage::autoSplit(int group, const QString& column)
{
    // The template's values hold for the column it was taken under. Once a Start moves the league
    // to the other column, the lookup falls through to that column's own fill, and it finds the
    // template again when the Start is changed back.
    if (template_ && template_->column == column)
        return template_->split[size_t(group)];
    // A split stored in manual was set by hand and cannot stand for the fill, so the loaded texts
    // count here for a league stored in autocalc alone.
    if (!manualBudgetLoaded_ && column == columnLoaded_)
        return setup_.txtParameter[size_t(setup_.allocBox_[size_t(group)])].loaded;
    return autoFill(column).value(QLatin1String(SetupPresenter::groupTags[group]) + QStringLiteral("alloc"));
}

QString FBAuctionPage::autoDollars(int group, const QString& column)
{
    if (template_ && template_->column == column)
        return dollarsOf(template_->ratio[size_t(group)]);
    if (!manualDollarLoaded_ && column == columnLoaded_)
        return setup_.dollarFields[size_t(group)].loaded;
    return dollarsOf(autoFill(column).value(QLatin1String(SetupPresenter::groupTags[group]) + QStringLiteral("ratio")));
}

QString FBAuctionPage::splitShown(const Stretch& stretch, int group, const QString& column)
{
    const QString base = stretch.manual ? stretch.base[size_t(group)] : autoSplit(group, column);
    const int steps = stretch.steps[size_t(group)];
    // Steps are added when shown, not stored into the base, because an autocalc base can change
    // beneath them: 3 steps up on 98 show 100, and on 40 they show 43. With no steps the base text
    // passes through unparsed.
    return steps == 0 ? base : rt::NumberText(std::clamp(numberOr0(base) + steps, 0.0, 100.0));
}

QString FBAuctionPage::dollarsShown(const Stretch& stretch, int group, const UserEdits<QString, bool>::Edits& typed)
{
    return typed.empty() ? stretch.base[size_t(group)] : typed.back().value;
}

QString FBAuctionPage::ratioFor(int group, const QString& dollars) const
{
    // The dollars as loaded keep the ratio as loaded: converted again, it would pass through the
    // two-decimal display once more.
    const SetupBox& loaded = setup_.dollarFields[size_t(group)];
    return sameNumber(dollars, loaded.loaded) ? setup_.txtParameter[size_t(setup_.ratioBox_[size_t(group)])].loaded
                                              : ratioOf(dollars);
}

FBAuctionPage::Values FBAuctionPage::splitValues(const Stretch& stretch, const QString& column)
{
    Values values;
    for (int g = 0; g < GroupCount; ++g)
        values[size_t(g)] = splitShown(stretch, g, column);
    return values;
}

FBAuctionPage::Values FBAuctionPage::dollarValues(const Stretch& stretch)
{
    Values values;
    for (int g = 0; g < GroupCount; ++g)
        values[size_t(g)] = dollarsShown(stretch, g, stretch.typed[size_t(g)].All());
    return values;
}

void FBAuctionPage::Derive()
{
    if (split_.empty() || dollars_.empty())
        return;
    const QString column = DefaultAutoFillColumn();
    const Stretch& split = split_.back();
    const Stretch& dollars = dollars_.back();
    for (int g = 0; g < GroupCount; ++g) {
        SetupBox& alloc = setup_.txtParameter[size_t(setup_.allocBox_[size_t(g)])];
        alloc.text = alloc.accepted = splitShown(split, g, column);
        SetupBox& box = setup_.dollarFields[size_t(g)];
        // Settled and unsettled typings are kept apart here: the text shows the latest, while
        // accepted holds the value a refusal returns to. The ratio below follows the text.
        const UserEdits<QString, bool>& typed = dollars.typed[size_t(g)];
        box.text = dollarsShown(dollars, g, typed.All());
        // A typing refused gives way to what the box showed before it.
        box.accepted = dollarsShown(dollars, g, typed.Settled());
        SetupBox& ratio = setup_.txtParameter[size_t(setup_.ratioBox_[size_t(g)])];
        ratio.text = ratio.accepted = ratioFor(g, box.text);
    }
    setup_.manualBudgetAllocation = split.manual;
    setup_.manualDollarAllocation = dollars.manual;
    UpdateAllocationTotal();
}

double FBAuctionPage::DollarsHigh(int group) const
{
    // No player is worth more than a team may spend; a fill that gives more stays as it is.
    return std::max(dollarsAllowedOfLeague(), numberOr0(setup_.dollarFields[size_t(group)].accepted));
}

void FBAuctionPage::dollarField_Change(int group, const QString& text)
{
    SetupBox& box = setup_.dollarFields[size_t(group)];
    // A text that is not taken adds no edit, so the stretch keeps its last good value. The same
    // way out serves a change that arrives before the league is loaded.
    if (!SetupNumbers::TakeText(box, text, 0, DollarsHigh(group)) || dollars_.empty()) {
        setup_.notify();
        return;
    }
    // The reference stays valid through the call because Type works inside this same stretch and
    // nothing here adds to or removes from dollars_.
    const Stretch& stretch = dollars_.back();
    dollars_.back().typed[size_t(group)].Type(
        text, false, [&stretch, group](const UserEdits<QString, bool>::Edits& edits) { return dollarsShown(stretch, group, edits); },
        sameNumber);
    Derive();
    // The text as typed stays while it is the value shown ("65.0" while typing "65.05").
    if (sameNumber(box.text, text))
        box.text = text;
    setup_.notify();
}

void FBAuctionPage::dollarField_Left(int group)
{
    if (!dollars_.empty())
        dollars_.back().typed[size_t(group)].EndTyping();
}

void FBAuctionPage::UndoDollarsTyping(int group)
{
    if (dollars_.empty())
        return;
    // The boxes are rewritten but no notify is sent, so the caller has to send it.
    dollars_.back().typed[size_t(group)].UndoTyping();
    Derive();
}

void FBAuctionPage::btnAlloc_Click(const QString& tag, bool up)
{
    for (int g = 0; g < GroupCount; ++g) {
        if (tag != QLatin1String(SetupPresenter::groupTags[g]) || split_.empty())
            continue;
        // The limit is tested on the value shown and not on the count of steps, so clicks at the
        // edge do not pile up: 99.5 stepped up shows 100, a further click up is ignored, and one
        // click down shows 99.5 again.
        const double p = numberOr0(setup_.txtParameter[size_t(setup_.allocBox_[size_t(g)])].text);
        if (up ? p >= 100 : p <= 0)
            continue;
        split_.back().steps[size_t(g)] += up ? 1 : -1;
        setup_.dirty_ = true;
    }
    Derive();
    setup_.notify();
}

// Decides between going back and starting anew by comparing what the stretches show, so edits that
// cancel out count as no change.
void FBAuctionPage::switchFrame(Stretches& frame, bool manual, bool split)
{
    if (frame.empty() || frame.back().manual == manual)
        return;
    // Ends the typing first, so a keystroke after a later return to this stretch starts a new edit
    // and does not extend the old one.
    for (UserEdits<QString, bool>& typed : frame.back().typed)
        typed.EndTyping();
    const QString column = DefaultAutoFillColumn();
    const auto valuesOf = [&](const Stretch& stretch) { return split ? splitValues(stretch, column) : dollarValues(stretch); };
    const Values shown = valuesOf(frame.back());
    // A Start changed since the stretch before was left refills it in autocalc: that is no way back.
    if (frame.size() > 1 && shown == frame.back().entry && valuesOf(frame[frame.size() - 2]) == frame.back().before) {
        // Going back restores the older stretch with its steps and typings, which a new stretch
        // would have flattened or refilled. An autocalc split stepped up by 2, switched to manual
        // and straight back, still has its 2 steps and still follows the template column.
        frame.pop_back();
        return;
    }
    Stretch next;
    next.manual = manual;
    next.before = shown;
    // Manual keeps what the frame shows; autocalc fills it.
    if (manual)
        next.base = shown;
    else if (!split)
        for (int g = 0; g < GroupCount; ++g)
            next.base[size_t(g)] = autoDollars(g, column);
    // Comes after the base is filled, since the dollars shown are read from it. An autocalc split
    // leaves its base empty, because splitShown asks autoSplit instead.
    next.entry = split ? splitValues(next, column) : dollarValues(next);
    frame.push_back(std::move(next));
}

void FBAuctionPage::frameBudgetAllocation_Check(bool manual)
{
    switchFrame(split_, manual, true);
    Derive();
    setup_.dirty_ = true;
    setup_.notify();
}

void FBAuctionPage::frameDollarAllocation_Check(bool manual)
{
    switchFrame(dollars_, manual, false);
    Derive();
    setup_.dirty_ = true;
    setup_.notify();
}

void FBAuctionPage::TakeTemplate(const QHash<QString, QString>& values)
{
    TemplateValues taken;
    for (int g = 0; g < GroupCount; ++g) {
        taken.split[size_t(g)] = values.value(QLatin1String(SetupPresenter::groupTags[g]) + QStringLiteral("alloc"));
        taken.ratio[size_t(g)] = values.value(QLatin1String(SetupPresenter::groupTags[g]) + QStringLiteral("ratio"));
    }
    // Ties the values to the Starts on screen now, so Starts that belong to the template must be
    // set before this call.
    taken.column = DefaultAutoFillColumn();
    // Must be set before the stretches are built: splitValues and autoDollars look here first and
    // would otherwise give the earlier fill.
    template_ = taken;
    Stretch split;
    split.entry = splitValues(split, taken.column);
    Stretch dollars;
    for (int g = 0; g < GroupCount; ++g)
        dollars.base[size_t(g)] = autoDollars(g, taken.column);
    dollars.entry = dollars.base;
    // Replaces the whole run, so no later switch can return to a stretch from before the template.
    split_.assign(1, split);
    dollars_.assign(1, dollars);
    Derive();
}

void FBAuctionPage::LoadAllocations(bool manualDollars, bool manualBudget)
{
    // The boxes show the values as stored, in either mode.
    setup_.manualDollarAllocation = manualDollars;
    setup_.manualBudgetAllocation = manualBudget;
}

// Makes the loaded state the point that later edits and fills are measured from. Clearing the
// template and the cached columns means the next fill is read from the database again.
void FBAuctionPage::TakeLoaded()
{
    manualBudgetLoaded_ = setup_.manualBudgetAllocation;
    manualDollarLoaded_ = setup_.manualDollarAllocation;
    columnLoaded_ = DefaultAutoFillColumn();
    template_.reset();
    fills_.clear();
    Stretch split;
    split.manual = manualBudgetLoaded_;
    Stretch dollars;
    dollars.manual = manualDollarLoaded_;
    for (int g = 0; g < GroupCount; ++g) {
        // The base matters at once for a manual split. For an autocalc one, autoSplit gives the
        // same loaded text as long as the column stays the loaded one.
        split.base[size_t(g)] = setup_.txtParameter[size_t(setup_.allocBox_[size_t(g)])].loaded;
        dollars.base[size_t(g)] = setup_.dollarFields[size_t(g)].loaded;
    }
    split.entry = split.base;
    dollars.entry = dollars.base;
    split_.assign(1, split);
    dollars_.assign(1, dollars);
}
