/*
 * Keeps the ranged rules of one fantasy system in rows by position and turns a player's season
 * value into points. load() empties the list, notes the system and builds the rules through
 * lookup() and addRange(); Save() replaces that system's stored rows with what is held. Scoring by
 * position and stat name also goes through lookup(), and so may add a rule. resetList() and
 * nextInList() share one cursor inside the object, so two walks cannot overlap.
 */
#include "players/advScoringParameterList.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/GenericDb.h"
#include "platform/database/Transaction.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"

namespace {

QString tableName()
{
    return Edition::SportCode() + QStringLiteral("AdvScoringParameters");
}

db::Database& leagueDb()
{
    if (!gLeagueDb)
        rt::Raise(91);
    return GenericDb::Opened(gLeagueDb);
}

}  // namespace

// The weights are kept by reference, so they must outlive the list.
advScoringParameterList::advScoringParameterList(const AdvScoringWeights& weights) : weights_(weights)
{
}

std::unique_ptr<advScoringParameter> advScoringParameterList::NewRule(const QString& position, const QString& parameter)
{
    auto rule = std::make_unique<advScoringParameter>();
    rule->setPosition(position);
    rule->setParameter(parameter);
    return rule;
}

// Destroys the rules, so references from lookup() and pointers from nextInList() end here, and a
// walk needs a new resetList() afterwards.
void advScoringParameterList::clearParameterList()
{
    rules_.clear();
}

advScoringParameter& advScoringParameterList::lookup(const QString& position, const QString& parameter)
{
    for (Row& row : rules_) {
        // A row is only ever created with its first slot filled, so row[0] can be read without a
        // null check.
        if (row[0]->position() != position)
            continue;
        for (std::unique_ptr<advScoringParameter>& slot : row) {
            // Slots fill from left to right, and a further row for the position is opened only
            // when its earlier ones are full. The first empty slot therefore proves that the rule
            // does not exist yet.
            if (!slot) {
                slot = NewRule(position, parameter);
                return *slot;
            }
            if (slot->parameter() == parameter)
                return *slot;
        }
    }
    if (rules_.size() >= size_t(maxRows))
        rt::Raise(rt::errSubscript);
    // Growing the vector moves the owning pointers and not the rules, so references handed out
    // earlier stay good.
    rules_.emplace_back();
    rules_.back()[0] = NewRule(position, parameter);
    return *rules_.back()[0];
}

void advScoringParameterList::resetList(const QString& position)
{
    iterIndex_ = 0;
    // Stays at -1 for a position without a row, which makes nextInList() answer nullptr at once.
    cursor_ = -1;
    for (size_t r = 0; r < rules_.size(); ++r) {
        if (rules_[r][0]->position() == position) {
            cursor_ = int16_t(r);
            break;
        }
    }
}

advScoringParameter* advScoringParameterList::nextInList()
{
    if (cursor_ < 0 || iterIndex_ >= rulesPerRow)
        return nullptr;
    // In a row that is not full the first empty slot gives nullptr, which ends the walk before the
    // fifth slot.
    return rules_[size_t(cursor_)][size_t(iterIndex_++)].get();
}

double advScoringParameterList::calculateWeightedPoints(const QString& position, const QString& parameter,
                                                        int32_t playerId, double annualValue)
{
    return calculateWeightedPoints(lookup(position, parameter), weights_.lookup(playerId), annualValue);
}

double advScoringParameterList::calculateWeightedPoints(const advScoringParameter& rule, const AdvScoringWeight& weights,
                                                        double annualValue)
{
    if (rule.parameter() == QLatin1String("Fumbles"))
        return rule.calculatePoints(annualValue);
    // Most weeks carry the same weight (all but the bye, as a rule), and the same week's value
    // scores the same points: each weight is worked out once, in order, as it comes.
    double total = 0;
    // Zero weights are skipped before the comparison, so the first week that counts always differs
    // from this 0 and gets its points worked out.
    double lastWeight = 0;
    double lastPoints = 0;
    for (int16_t week = 0; week < AdvScoringWeight::numberWeeks(); ++week) {
        const double w = weights.getWeight(week);
        if (w == 0)
            continue;
        if (w != lastWeight) {
            // The ranges are applied to the week's share, not to the season value. With a season
            // value of 160, sixteen weeks at 0.0625 and one at 0, the rule is scored once for 10
            // and those points are added sixteen times.
            lastPoints = rule.calculatePoints(w * annualValue);
            lastWeight = w;
        }
        total += lastPoints;
    }
    return total;
}

void advScoringParameterList::load(const QString& fantasySystem)
{
    clearParameterList();
    // Remembered because Save() deletes and inserts under this system.
    fantasySystem_ = fantasySystem;
    const QString sport = Edition::SportCode();
    // Sorting by position and sort order keeps the rows of one rule together, and fromValue last
    // adds its ranges in the ascending order that calculatePoints() needs.
    db::Recordset rs = leagueDb().OpenRecordset(
        QStringLiteral("select * from %1AdvScoringParameters p, %1AdvScoringParametersSortOrder o "
                       "where fantasySystem = ? and p.parameterName=o.parameterName "
                       "order by position, sortOrder, fromValue")
            .arg(sport),
        {fantasySystem});
    advScoringParameter* current = nullptr;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString position = rt::CStr(rs[QStringLiteral("position")]);
        // Both joined tables have a parameterName column, so the field is asked for with its table
        // alias.
        const QString parameterName = rt::CStr(rs[QStringLiteral("p.parameterName")]);
        // Looks up a rule only when the stat or the position changes; the rows that follow add
        // ranges to the same rule. The id is taken from the first row of the group.
        if (!current || current->parameter() != parameterName || current->position() != position) {
            current = &lookup(position, parameterName);
            current->setAdvScoringParameterId(rt::CInt(rs[QStringLiteral("advScoringParameterId")]));
        }
        current->addRange(rt::CDbl(rs[QStringLiteral("fromValue")]), rt::CDbl(rs[QStringLiteral("toValue")]),
                          rt::CDbl(rs[QStringLiteral("basePoints")]), rt::CDbl(rs[QStringLiteral("additionalUnit")]),
                          rt::CDbl(rs[QStringLiteral("pointThereAfter")]));
    }
    rs.Close();
}

// Called by Save() within its transaction, so the rows are not gone for good until the inserts
// have succeeded as well.
void advScoringParameterList::DeleteSystemRules(const QString& fantasySystem)
{
    GenericDb::ExecuteSql(gLeagueDb, QStringLiteral("delete from ") + tableName() + QStringLiteral(" where fantasySystem = ?"),
                          {fantasySystem});
}

void advScoringParameterList::Save()
{
    // The delete and the inserts stand or fall together, so a failure cannot lose the rules.
    db::Transaction transaction(leagueDb());
    DeleteSystemRules(fantasySystem_);
    const QString sql = QStringLiteral("insert into ") + tableName()
                      + QStringLiteral(" (advScoringParameterId, fantasySystem, position, parameterName, fromValue, "
                                       "toValue, basePoints, additionalUnit, pointThereAfter) "
                                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Counts ranges and not rules, as each range is a row of its own: a rule with three ranges
    // takes ids 1 to 3 and the next rule starts at 4. The rules in memory keep the ids they had.
    int32_t n = 0;
    for (const Row& row : rules_) {
        for (const std::unique_ptr<advScoringParameter>& rule : row) {
            if (!rule)
                continue;
            // A rule without ranges writes no row, so the empty rules that lookup() leaves behind
            // are not stored.
            for (int16_t i = 0; i < rule->rangeCount(); ++i)
                GenericDb::ExecuteSql(gLeagueDb, sql,
                                      {++n, fantasySystem_, rule->position(), rule->parameter(), rule->fromValue(i),
                                       rule->toValue(i), rule->basePoints(i), rule->additionalUnit(i),
                                       rule->pointThereAfter(i)});
        }
    }
    transaction.Commit();
}

advScoringParameterList& AdvScoringList()
{
    // Uses ScoringWeights() through the default argument and starts without rules; load() has to
    // run before stored rules count in the scoring.
    static advScoringParameterList list;
    return list;
}
