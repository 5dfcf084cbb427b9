/*
 * Keeps the weekly weights by player id and answers a look-up with the stored set or an evenly
 * spread default. load() empties the map, reads the sport's table row by row, checks each sum and
 * gathers the mismatches for a single report at the end. ScoringWeights() hands out the shared
 * instance.
 */
#include "players/AdvScoringWeights.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"

#include <cmath>

namespace {

// Leaves room for rounding in the stored weights: a sum of 1.00005 passes, 1.0002 is reported.
constexpr double kSumTolerance = 0.0001;

}  // namespace

AdvScoringWeights::AdvScoringWeights()
{
    // Made at once rather than by the first load, so that a look-up before it is still sound.
    defaultWeights_.setPlayerId(-1);
    // The other sixteen weeks get 1 / 16 = 0.0625 each, so the default adds up to 1 as load()
    // expects of a row.
    defaultWeights_.setWeight(0, 0);
    for (int16_t week = 1; week < AdvScoringWeight::numberWeeks(); ++week)
        defaultWeights_.setWeight(week, 1.0 / (AdvScoringWeight::numberWeeks() - 1));
}

const AdvScoringWeight& AdvScoringWeights::lookup(int32_t playerId) const
{
    const auto it = weightsByPlayer_.find(playerId);
    return it == weightsByPlayer_.end() ? defaultWeights_ : it->second;
}

void AdvScoringWeights::clearWeights()
{
    weightsByPlayer_.clear();
}

QString AdvScoringWeights::WeightSumMessage(int32_t playerId, double sum)
{
    return QStringLiteral("ERROR:  weights for advanced scoring parameter does not add up to 1.0 ")
         + QStringLiteral(" for player Id: ") + QString::number(playerId)
         + QStringLiteral(".  Total Weight adds up to ") + rt::Format(sum, u"##.######");
}

void AdvScoringWeights::load()
{
    // Emptied before the database test, so a load without a database leaves look-ups on the
    // default set, not on old weights.
    clearWeights();
    if (!gLeagueDb)
        rt::Raise(91);
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select * from ") + Edition::SportCode()
                                                + QStringLiteral("AdvScoringWeights order by playerId"));
    QStringList mismatches;
    for (; !rs.Eof(); rs.MoveNext()) {
        AdvScoringWeight set;
        set.setPlayerId(rt::CLng(rs[QStringLiteral("playerId")]));
        double sum = 0;
        for (int16_t week = 0; week < AdvScoringWeight::numberWeeks(); ++week) {
            // Columns count from 1 and indexes from 0: index 0 reads Week1, index 16 reads Week17.
            const double weight = rt::CDbl(rs[QStringLiteral("Week%1").arg(week + 1)]);
            set.setWeight(week, weight);
            sum += weight;
        }
        if (std::abs(sum - 1) > kSumTolerance)
            mismatches << WeightSumMessage(set.playerId(), sum);
        weightsByPlayer_.insert_or_assign(set.playerId(), set);
    }
    rs.Close();
    // One report for all, rather than a box per player during start-up.
    if (!mismatches.isEmpty()) {
        const QString message = mismatches.join(u'\r');
        Calculations::WriteErrorLog(message);
        Messages().SystemMessage(message, Shared::ProgramTitle);
    }
}

AdvScoringWeights& ScoringWeights()
{
    static AdvScoringWeights weights;
    return weights;
}
