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

QString FBAuctionPage::ratioOf(const QString& dollars) const
{
    const double starters = League().TotalFBStartersCount();
    double allowed = dollarsAllowedOfLeague();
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
    if (starters == 0 || !value)
        return ratio.isEmpty() ? QString() : QString::number(numberOr0(ratio), 'f', 2);
    return QString::number(dollarsAllowedOfLeague() * (*value * (9 / starters)), 'f', 2);
}

void FBAuctionPage::RefreshMaxPlayerDollars(bool format)
{
    const double starters = League().TotalFBStartersCount();
    const double dollars = dollarsAllowedOfLeague();
    for (int g = 0; g < GroupCount; ++g) {
        SetupBox& ratio = setup_.txtParameter[size_t(setup_.ratioBox_[size_t(g)])];
        const auto value = numberOf(ratio.text);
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
    const double t2 = rt::RoundHalfEven(t1) + p(3) + p(4);
    const double t3 = rt::RoundHalfEven(t2) + p(5) + p(6);
    const QString text = rt::NumberText(t3);
    setup_.allocTotalRed = text != QLatin1String("100");
    setup_.lblAllocTotal = text + QLatin1Char('%');
}

QString FBAuctionPage::DefaultAutoFillColumn() const
{
    for (int i = 0; i < setup_.positionCount_; ++i)
        for (const char* t : SetupPresenter::idpRows)
            if (setup_.positions[size_t(i)].start.tag == QLatin1String(t) && numberOr0(setup_.positions[size_t(i)].start.text) > 0)
                return QStringLiteral("idpLeagueAutoFill");
    return QStringLiteral("nonIdpLeagueAutoFill");
}

const QHash<QString, QString>& FBAuctionPage::autoFill(const QString& column)
{
    auto found = fills_.find(column);
    if (found == fills_.end())
        found = fills_.emplace(column, LeagueTemplates::Read(gLeagueDb, column, groupSettings("alloc") + groupSettings("ratio")))
                    .first;
    return found->second;
}

bool FBAuctionPage::typedCounts(const UserEdits<QString, bool>::Edits& typed, bool manual)
{
    return !typed.empty() && (manual || typed.back().state);
}

QString FBAuctionPage::dollarsShownFor(int group, const QString& ratio) const
{
    // The ratio as loaded shows the dollars as loaded: converted again, it would pass through the
    // two-decimal display once more.
    return ratio == setup_.txtParameter[size_t(setup_.ratioBox_[size_t(group)])].loaded
               ? setup_.dollarFields[size_t(group)].loaded
               : dollarsOf(ratio);
}

QString FBAuctionPage::splitBase(int group, bool manual, const QString& column)
{
    const SetupBox& box = setup_.txtParameter[size_t(setup_.allocBox_[size_t(group)])];
    if (template_ && (manual || template_->column == column))
        return template_->split[size_t(group)];
    if (manual || (!manualBudgetLoaded_ && column == columnLoaded_))
        return box.loaded;
    return autoFill(column).value(QLatin1String(SetupPresenter::groupTags[group]) + QStringLiteral("alloc"));
}

QString FBAuctionPage::ratioBase(int group, bool manual, const QString& column)
{
    const SetupBox& box = setup_.txtParameter[size_t(setup_.ratioBox_[size_t(group)])];
    // A ratio not as loaded shows through the two-decimal dollars, as a fill shows.
    if (template_ && (manual || template_->column == column))
        return ratioOf(dollarsOf(template_->ratio[size_t(group)]));
    if (manual || (!manualDollarLoaded_ && column == columnLoaded_))
        return box.loaded;
    return ratioOf(dollarsOf(autoFill(column).value(QLatin1String(SetupPresenter::groupTags[group]) + QStringLiteral("ratio"))));
}

void FBAuctionPage::Derive()
{
    const QString column = DefaultAutoFillColumn();
    const bool manualSplit = setup_.manualBudgetAllocation;
    const bool manualDollars = setup_.manualDollarAllocation;
    // Manual mode keeps the split autocalc showed once the user stepped it there; else the split
    // as loaded.
    const bool steppedInAutocalc = std::any_of(autocalcSteps_.begin(), autocalcSteps_.end(), [](int s) { return s != 0; });
    for (int g = 0; g < GroupCount; ++g) {
        SetupBox& split = setup_.txtParameter[size_t(setup_.allocBox_[size_t(g)])];
        const QString base = splitBase(g, manualSplit && !steppedInAutocalc, column);
        const int steps = autocalcSteps_[size_t(g)] + (manualSplit ? manualSteps_[size_t(g)] : 0);
        split.text = split.accepted =
            steps == 0 ? base : rt::NumberText(std::clamp(numberOr0(base) + steps, 0.0, 100.0));

        SetupBox& ratio = setup_.txtParameter[size_t(setup_.ratioBox_[size_t(g)])];
        SetupBox& dollars = setup_.dollarFields[size_t(g)];
        const UserEdits<QString, bool>::Edits& typed = dollarsTyped_[size_t(g)].All();
        if (typedCounts(typed, manualDollars)) {
            ratio.text = ratio.accepted = ratioOf(typed.back().value);
            dollars.text = dollars.accepted = typed.back().value;
        } else {
            ratio.text = ratio.accepted = ratioBase(g, manualDollars, column);
            dollars.text = dollars.accepted = dollarsShownFor(g, ratio.text);
        }
    }
    UpdateAllocationTotal();
}

void FBAuctionPage::dollarField_Change(int group, const QString& text)
{
    SetupBox& dollars = setup_.dollarFields[size_t(group)];
    if (!SetupNumbers::TakeText(dollars, text, 0, SetupPresenter::MaxDollarsAllowed)) {
        setup_.notify();
        return;
    }
    const bool autocalc = !setup_.manualDollarAllocation;
    // What the box shows with a list of the group's edits, to tell a value typed back.
    const auto shown = [this, group, autocalc](const UserEdits<QString, bool>::Edits& edits) {
        if (typedCounts(edits, !autocalc))
            return edits.back().value;
        return dollarsShownFor(group, ratioBase(group, !autocalc, DefaultAutoFillColumn()));
    };
    dollarsTyped_[size_t(group)].Give(text, autocalc, shown, sameNumber);
    Derive();
    // The text as typed stays while it is the value shown ("65.0" while typing "65.05").
    if (sameNumber(dollars.accepted, text))
        dollars.text = dollars.accepted = text;
    setup_.dirty_ = true;
    setup_.notify();
}

void FBAuctionPage::btnAlloc_Click(const QString& tag, bool up)
{
    for (int g = 0; g < GroupCount; ++g) {
        if (tag != QLatin1String(SetupPresenter::groupTags[g]))
            continue;
        const double p = numberOr0(setup_.txtParameter[size_t(setup_.allocBox_[size_t(g)])].text);
        if (up ? p >= 100 : p <= 0)
            continue;
        (setup_.manualBudgetAllocation ? manualSteps_ : autocalcSteps_)[size_t(g)] += up ? 1 : -1;
        setup_.dirty_ = true;
    }
    Derive();
    setup_.notify();
}

void FBAuctionPage::frameBudgetAllocation_Check(bool manual)
{
    setup_.manualBudgetAllocation = manual;
    Derive();
    setup_.dirty_ = true;
    setup_.notify();
}

void FBAuctionPage::frameDollarAllocation_Check(bool manual)
{
    setup_.manualDollarAllocation = manual;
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
    taken.column = DefaultAutoFillColumn();
    template_ = taken;
    manualSteps_ = {};
    autocalcSteps_ = {};
    for (auto& typed : dollarsTyped_)
        typed.Clear();
    setup_.manualBudgetAllocation = setup_.manualDollarAllocation = false;
    Derive();
}

void FBAuctionPage::LoadAllocations(bool manualDollars, bool manualBudget)
{
    // The boxes show the values as stored, in either mode.
    setup_.manualDollarAllocation = manualDollars;
    setup_.manualBudgetAllocation = manualBudget;
}

void FBAuctionPage::TakeLoaded()
{
    manualBudgetLoaded_ = setup_.manualBudgetAllocation;
    manualDollarLoaded_ = setup_.manualDollarAllocation;
    columnLoaded_ = DefaultAutoFillColumn();
    manualSteps_ = {};
    autocalcSteps_ = {};
    for (auto& typed : dollarsTyped_)
        typed.Clear();
    template_.reset();
    fills_.clear();
}
