/*
 * Computes the overall, hitting and pitching inflation of an auction and moves the three
 * percentages between the shared inflation object and its database table. CalcInflation fills the
 * object and then saves it, while LoadInflation goes the other way.
 */
#include "valuation/engine/InflationModule.h"

#include "common/AppDefaultsClass.h"
#include "common/GenericDb.h"
#include "common/Edition.h"
#include "league/InflationClass.h"
#include "league/LeagueInfo.h"
#include "valuation/engine/Calculations.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Format.h"

#include <algorithm>

namespace InflationModule {

double CalcInflationPercent(double budget, double spent, double value)
{
    if (budget - value == 0)
        return 0;
    // With a budget of 1000, 400 spent and 500 of value drafted, 600 chases 500 and the result is
    // 20. When little value is left the ratio explodes: 200 spent and 900 drafted gives 700, which
    // is cut to 400.
    const double r = (budget - spent) / (budget - value) * 100 - 100;
    return std::clamp(r, -100.0, 400.0);
}

LabelText InflationLabel(const QString& caption, double percent)
{
    static const Rgb red{255, 0, 0};
    static const Rgb blue{0, 0, 255};
    // The percent format multiplies by 100, hence the division: 12.6 becomes 0.126 and shows as
    // "13%". The colour follows the unrounded percentage.
    return {caption + rt::Format(rt::Variant(percent / 100), u"0%"), percent < -0.5 ? red : blue, 0};
}

void CalcInflation(const DraftedAmounts& drafted)
{
    if (!Calculations::IsAuctionDraft())
        return;
    const double budget = League().GetLeagueBudget();
    // Outside baseball both splits stay 0, so the split budgets are 0 and their inflation is 0 as
    // long as no hitting or pitching value is passed in.
    double hittingSplit = 0;
    double pitchingSplit = 0;
    if (Edition::IsBaseball()) {
        hittingSplit = rt::CDbl(League().val(QStringLiteral("hittingSplit")));
        pitchingSplit = rt::CDbl(League().val(QStringLiteral("pitchingSplit")));
    }
    InflationClass& inflation = Inflation();
    inflation.overall = CalcInflationPercent(budget, drafted.spentAll, drafted.valueAll);
    inflation.hitting = CalcInflationPercent(hittingSplit * budget, drafted.spentHitting, drafted.valueHitting);
    inflation.pitching = CalcInflationPercent(pitchingSplit * budget, drafted.spentPitching, drafted.valuePitching);
    // SaveInflation reads the shared object, so all three fields must be assigned before this
    // call.
    SaveInflation();
}

void LoadInflation()
{
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select * from Inflation"));
    if (!rs.Eof()) {
        InflationClass& inflation = Inflation();
        inflation.overall = rt::CDbl(rs[QStringLiteral("overall")]);
        inflation.hitting = rt::CDbl(rs[QStringLiteral("hitting")]);
        inflation.pitching = rt::CDbl(rs[QStringLiteral("pitching")]);
    }
    rs.Close();
}

void SaveInflation()
{
    const InflationClass& inflation = Inflation();
    // An update alone would change nothing in an empty table. This adds a row of zeros only when
    // none exists, and the update then fills it.
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("insert into Inflation (overall, hitting, pitching) select 0, 0, 0 "
                                                    "where not exists (select 1 from Inflation)"));
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("update Inflation set overall=?, hitting=?, pitching=?"),
                          {inflation.overall, inflation.hitting, inflation.pitching});
}

}  // namespace InflationModule
