#include "setup/FBAuctionPage.h"

#include "common/AppDefaultsClass.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "setup/LeagueTemplates.h"
#include "setup/LeagueValues.h"
#include "setup/SetupNumbers.h"
#include "setup/SetupPresenter.h"

using LeagueValues::leagueNumber;
using SetupNumbers::numberOf;
using SetupNumbers::numberOr0;

namespace {

const QString auction = QStringLiteral("Auction");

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

void FBAuctionPage::RefreshMaxPlayerDollars(bool format)
{
    const double starters = League().TotalFBStartersCount();
    const double dollars = dollarsAllowedOfLeague();
    for (int g = 0; g < SetupPresenter::GroupCount; ++g) {
        const auto ratio = numberOf(setup_.txtParameter[size_t(setup_.ratioBox_[size_t(g)])].text);
        if (starters == 0 || !ratio)
            continue;
        const QString text = rt::NumberText(dollars * (*ratio * (9 / starters)));
        if (text != setup_.dollarFields[size_t(g)].text)
            setDollarField(g, text, starters);
    }
    if (!format)
        return;
    for (int g = 0; g < SetupPresenter::GroupCount; ++g) {
        const auto value = numberOf(setup_.dollarFields[size_t(g)].text);
        if (!value)
            continue;
        const QString text = QString::number(*value, 'f', 2);
        if (text != setup_.dollarFields[size_t(g)].text)
            setDollarField(g, text, starters);
    }
}

void FBAuctionPage::dollarField_Change(int group, const QString& text)
{
    setDollarField(group, text, League().TotalFBStartersCount());
}

void FBAuctionPage::setDollarField(int group, const QString& text, double starters)
{
    setup_.dollarFields[size_t(group)].text = text;
    double dollars = dollarsAllowedOfLeague();
    const int ratioIndex = setup_.ratioBox_[size_t(group)];
    if (const auto value = numberOf(text)) {
        if (dollars == 0) {
            League().SetValue(QStringLiteral("DollarsAllowed"), rt::Variant(1.0));
            dollars = 1;
        }
        setup_.writeBox(ratioIndex, rt::NumberText(starters == 0 ? 0 : *value * starters / (9 * dollars)));
    } else if (starters != 0) {
        const double ratio = numberOr0(setup_.txtParameter[size_t(ratioIndex)].text);
        setup_.dollarFields[size_t(group)].text = rt::NumberText(dollars * (ratio * (9 / starters)));
    }
    setup_.notify();
}

void FBAuctionPage::btnAlloc_Click(const QString& tag, bool up)
{
    for (int g = 0; g < SetupPresenter::GroupCount; ++g) {
        if (tag != QLatin1String(SetupPresenter::groupTags[g]))
            continue;
        const int index = setup_.allocBox_[size_t(g)];
        const double p = numberOr0(setup_.txtParameter[size_t(index)].text);
        if (up && p < 100)
            setup_.writeBox(index, rt::NumberText(p + 1));
        else if (!up && p > 0)
            setup_.writeBox(index, rt::NumberText(p - 1));
    }
    UpdateAllocationTotal();
    setup_.notify();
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

void FBAuctionPage::AutoFillBudgetAllocation(QString& column)
{
    if (column.isEmpty())
        column = DefaultAutoFillColumn();
    fillBudgetAllocation(LeagueTemplates::Read(gLeagueDb, column, groupSettings("alloc")));
}

void FBAuctionPage::AutoFillMaxPlayerDollars(QString& column)
{
    if (column.isEmpty())
        column = DefaultAutoFillColumn();
    fillMaxPlayerDollars(LeagueTemplates::Read(gLeagueDb, column, groupSettings("ratio")));
}

void FBAuctionPage::fillBudgetAllocation(const QHash<QString, QString>& values)
{
    for (int g = 0; g < SetupPresenter::GroupCount; ++g)
        setup_.writeBox(setup_.allocBox_[size_t(g)], values.value(QLatin1String(SetupPresenter::groupTags[g]) + QStringLiteral("alloc")));
    UpdateAllocationTotal();
}

void FBAuctionPage::fillMaxPlayerDollars(const QHash<QString, QString>& values)
{
    for (int g = 0; g < SetupPresenter::GroupCount; ++g)
        setup_.writeBox(setup_.ratioBox_[size_t(g)], values.value(QLatin1String(SetupPresenter::groupTags[g]) + QStringLiteral("ratio")));
    RefreshMaxPlayerDollars(true);
}

void FBAuctionPage::LoadAllocations(bool manualDollars, bool manualBudget)
{
    // One read of the templates fills both automatic frames.
    QStringList settings;
    if (!manualDollars)
        settings << groupSettings("ratio");
    if (!manualBudget)
        settings << groupSettings("alloc");
    const QHash<QString, QString> values =
        settings.isEmpty() ? QHash<QString, QString>() : LeagueTemplates::Read(gLeagueDb, DefaultAutoFillColumn(), settings);
    setup_.manualDollarAllocation = manualDollars;
    if (!manualDollars)
        fillMaxPlayerDollars(values);
    setup_.manualBudgetAllocation = manualBudget;
    if (!manualBudget)
        fillBudgetAllocation(values);
    setup_.dirty_ = true;
    setup_.notify();
}

FBAuctionPage::ManualValues FBAuctionPage::manualValues(const std::array<int, 7>& boxes) const
{
    ManualValues values;
    for (int g = 0; g < SetupPresenter::GroupCount; ++g) {
        values.boxes[size_t(g)] = setup_.txtParameter[size_t(boxes[size_t(g)])].text;
        values.dollars[size_t(g)] = setup_.dollarFields[size_t(g)].text;
    }
    return values;
}

void FBAuctionPage::putBack(const ManualValues& values, const std::array<int, 7>& boxes, bool withDollars)
{
    for (int g = 0; g < SetupPresenter::GroupCount; ++g) {
        setup_.writeBox(boxes[size_t(g)], values.boxes[size_t(g)]);
        // The dollars as they were shown: converted again, the ratios would pass through their
        // two-decimal display once more.
        if (withDollars)
            setup_.dollarFields[size_t(g)].text = values.dollars[size_t(g)];
    }
}

void FBAuctionPage::frameBudgetAllocation_Check(bool manual)
{
    if (manual && !setup_.manualBudgetAllocation && manualSplit_) {
        putBack(*manualSplit_, setup_.allocBox_, false);
        manualSplit_.reset();
        UpdateAllocationTotal();
    } else if (!manual && setup_.manualBudgetAllocation) {
        manualSplit_ = manualValues(setup_.allocBox_);
    }
    setup_.manualBudgetAllocation = manual;
    if (!manual) {
        QString column;
        AutoFillBudgetAllocation(column);
    }
    setup_.dirty_ = true;
    setup_.notify();
}

void FBAuctionPage::frameDollarAllocation_Check(bool manual)
{
    if (manual && !setup_.manualDollarAllocation && manualRatios_) {
        putBack(*manualRatios_, setup_.ratioBox_, true);
        manualRatios_.reset();
    } else if (!manual && setup_.manualDollarAllocation) {
        manualRatios_ = manualValues(setup_.ratioBox_);
    }
    setup_.manualDollarAllocation = manual;
    if (!manual) {
        QString column;
        AutoFillMaxPlayerDollars(column);
    }
    setup_.dirty_ = true;
    setup_.notify();
}

void FBAuctionPage::ForgetManualValues()
{
    manualSplit_.reset();
    manualRatios_.reset();
}

void FBAuctionPage::RefreshAuctionFields()
{
    if (setup_.btnDraftType != auction) {
        if (setup_.txtDollarsAllowed.text != QLatin1String("260"))
            setup_.txtDollarsAllowed_Change(QStringLiteral("260"));
        setup_.teams_.SetBudgetColVisible(false);
        setup_.teams_.SetTeamBudget(260);
    } else {
        setup_.teams_.SetBudgetColVisible(true);
    }
    RefreshMaxPlayerDollars(true);
}

