/*
 * Loads the league's scoring rows into two collections that share the same objects, one by
 * composed key and one by screen field name. reload() fills both, along with the text of valid
 * keys shown when a look-up misses. The text-box methods go through the second collection, so a
 * score typed into a bound box is at once what the key look-ups return. Save() walks that second
 * collection too and writes back scores alone. hasScreenFieldColumn_, set by reload(), decides
 * whether Add() may bind a category to a box.
 */
#include "players/ScoringParamterList.h"

#include "common/AppDefaultsClass.h"
#include "common/Edition.h"
#include "common/ErrorLog.h"
#include "common/GenericDb.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "players/ScoringParamterModule.h"

namespace {

QString tableName()
{
    return Edition::SportCode() + QStringLiteral("ScoringParameters");
}

// Turns a null column into the empty text, so optional formats and formulas need no null check of
// their own.
QString textOrEmpty(const rt::Variant& value)
{
    return value.isNull() ? QString() : rt::CStr(value);
}

// The reference points into the shared object, so it holds only while some owner keeps that
// object; reload() drops the list's own hold.
ScoringParameter& parameterOf(const rt::Variant& item)
{
    return *item.objectAs<ScoringParameter>();
}

}  // namespace

ScoringParamterList::ScoringParamterList(FantasySystemSource fantasySystem) : fantasySystem_(std::move(fantasySystem))
{
}

// The fantasy system is asked for on each call, not stored, so the same code and position can lead
// to another category once the league changes its system.
QString ScoringParamterList::key(const QString& parameterName, const QString& positionCategoryId) const
{
    return ScoringParamterModule::MakeScoringKey(parameterName, fantasySystem_(), positionCategoryId);
}

bool ScoringParamterList::Exists(const QString& parameterName, const QString& positionCategoryId) const
{
    return parameters_.Contains(key(parameterName, positionCategoryId));
}

const ScoringParameter* ScoringParamterList::find(const QString& parameterName, const QString& positionCategoryId,
                                                  const QString& unknownPrefix) const
{
    // Worked out once, because the test, the fetch and the message must all speak of the same key.
    const QString k = key(parameterName, positionCategoryId);
    if (parameters_.Contains(k))
        return &parameterOf(parameters_.Item(k));
    const QString message = unknownPrefix + k + QStringLiteral("   Valid choices are: ") + u'\r' + validChoices_;
    Calculations::WriteErrorLog(message);
    Messages().SystemMessage(message, Shared::ProgramTitle);
    return nullptr;
}

double ScoringParamterList::score(const QString& parameterName, const QString& positionCategoryId) const
{
    const ScoringParameter* p = find(parameterName, positionCategoryId, QStringLiteral("Unknown ScoringParameter type: "));
    return p ? p->score() : 0;
}

QString ScoringParamterList::GoalFormat(const QString& parameterName, const QString& positionCategoryId) const
{
    const ScoringParameter* p = find(parameterName, positionCategoryId,
                                     QStringLiteral("Unknown ScoringParameter from Goalformat, type: "));
    return p ? p->GoalFormat() : QString();
}

double ScoringParamterList::goal(const QString& parameterName, const QString& positionCategoryId) const
{
    const ScoringParameter* p =
        find(parameterName, positionCategoryId, QStringLiteral("Unknown ScoringParameter from goal, type: "));
    return p ? p->goal() : 0;
}

int16_t ScoringParamterList::scoringParameterId(const QString& parameterName, const QString& positionCategoryId) const
{
    const ScoringParameter* p = find(parameterName, positionCategoryId,
                                     QStringLiteral("Property scoringParameterId - Unknown ScoringParameter type: "));
    return p ? p->scoringParameterId() : int16_t(0);
}

double ScoringParamterList::scoreFromScreenFieldName(const QString& screenFieldName) const
{
    if (byScreenField_.Contains(screenFieldName))
        return parameterOf(byScreenField_.Item(screenFieldName)).score();
    Calculations::WriteErrorLog(QStringLiteral("ScoreFromScreenFieldName: Unknown ScoringParameter type: ")
                                + screenFieldName);
    return 0;
}

void ScoringParamterList::reload()
{
    // A table without this column still loads: the flag keeps the loop from reading a column that
    // is not there, and byScreenField_ then stays empty.
    hasScreenFieldColumn_ = GenericDb::FieldExists(gLeagueDb, tableName(), QStringLiteral("screenFieldName"));
    // Emptied before the query runs, so a query that fails leaves an empty list and not the
    // previous rows.
    validChoices_.clear();
    parameters_ = rt::Collection();
    byScreenField_ = rt::Collection();

    if (!gLeagueDb)
        rt::Raise(91);
    // Rows of every fantasy system are read, with no filter, so that after a change of the
    // league's system its keys are already held.
    db::Recordset rs = GenericDb::Opened(gLeagueDb).OpenRecordset(QStringLiteral("select * from ") + tableName()
                                                + QStringLiteral(" order by positionCategoryId, scoringParameterId"));
    for (; !rs.Eof(); rs.MoveNext()) {
        auto p = std::make_shared<ScoringParameter>();
        p->setScoringParameterId(rt::CInt(rs[QStringLiteral("scoringParameterId")]));
        p->setParameterName(rt::CStr(rs[QStringLiteral("parameterName")]));
        p->setScore(rt::CDbl(rs[QStringLiteral("score")]));
        p->setPositionCategoryId(rt::CStr(rs[QStringLiteral("positionCategoryId")]));
        p->setFantasySystem(rt::CStr(rs[QStringLiteral("fantasySystem")]));
        p->setGoal(rt::CDbl(rs[QStringLiteral("goal")]));
        p->setGoalFormat(textOrEmpty(rs[QStringLiteral("goalFormat")]));
        p->setParameterFormat(textOrEmpty(rs[QStringLiteral("parameterFormat")]));
        p->setLongParameterName(textOrEmpty(rs[QStringLiteral("longParameterName")]));
        p->setSummaryFormat(textOrEmpty(rs[QStringLiteral("summaryFormat")]));
        p->setFormula(textOrEmpty(rs[QStringLiteral("formula")]));
        // The key is built from the row's own name, system and position category, so those three
        // must be set before this point.
        const QString k = p->MakeKey();
        if (hasScreenFieldColumn_) {
            const rt::Variant field = rs[QStringLiteral("screenFieldName")];
            // A null field leaves the category unbound: it is found by key but not through a text
            // box, and Save() passes over it.
            if (!field.isNull()) {
                p->setScreenFieldName(rt::CStr(field));
                byScreenField_.Add(rt::ObjectRef(p), p->ScreenFieldName());
            }
        }
        parameters_.Add(rt::ObjectRef(p), k);
        // Each key gets four blanks in front, so the finished text starts with four too many;
        // LTrim below removes them, turning "    A    B" into "A    B".
        validChoices_ += QStringLiteral("    ") + k;
    }
    rs.Close();
    validChoices_ = rt::LTrim(validChoices_);
}

void ScoringParamterList::Add(ScoringParameterRef parameter)
{
    // The key is fixed at this moment: changing the name, system or position category of the
    // object later does not move its entry.
    const QString k = parameter->MakeKey();
    const QString field = parameter->ScreenFieldName();
    parameters_.Add(rt::ObjectRef(parameter), k);
    // A category without a screen field (a new list's copies) binds to no text box.
    if (hasScreenFieldColumn_ && !field.isEmpty())
        byScreenField_.Add(rt::ObjectRef(std::move(parameter)), field);
}

QString ScoringParamterList::GetParameterNameFromControl(const DBTable::Control& control)
{
    return DBTable::GetParameterNameFromControl(control);
}

// Const for the list, yet the category it returns can be changed, because the collection holds
// shared objects. SetValueFromControl() relies on this to write through to the object that the key
// look-ups read.
ScoringParameter& ScoringParamterList::boundTo(const QString& screenFieldName) const
{
    return parameterOf(byScreenField_.Item(screenFieldName));
}

bool ScoringParamterList::SetValueFromControl(const DBTable::Control& control)
{
    const QString name = GetParameterNameFromControl(control);
    // An unbound control counts as unchanged, so a caller may pass in controls of any kind without
    // sorting them first.
    if (name.isEmpty())
        return false;
    ScoringParameter& p = boundTo(name);
    // The category and the number are both settled before setScore, which is what keeps the old
    // score when either of them fails.
    const double value = rt::CDbl(rt::Variant(control.Text()));
    // Compared before the store, since afterwards the two would be equal. The comparison is exact:
    // "4.0" over a score of 4 is no change, "4.01" is one.
    const bool changed = value != p.score();
    p.setScore(value);
    return changed;
}

void ScoringParamterList::SetValueFromObject(DBTable::Control& control) const
{
    const QString name = GetParameterNameFromControl(control);
    if (!name.isEmpty())
        control.SetText(rt::NumberText(boundTo(name).score()));
}

void ScoringParamterList::Save() const
{
    // The row is matched by its screen field name alone, without key or id, so the name has to be
    // unique in the table for a score to reach only its own row.
    const QString sql = QStringLiteral("update ") + tableName() + QStringLiteral(" set score=? where screenFieldName=?");
    for (const rt::Collection::Entry& entry : byScreenField_) {
        const ScoringParameter& p = parameterOf(entry.item);
        GenericDb::ExecuteSql(gLeagueDb, sql, {p.score(), p.ScreenFieldName()});
    }
}

ScoringParamterList& ScoringList()
{
    // The lambda puts off reading League() until a look-up needs it. Creating the list reads no
    // rows: it stays empty until reload() or Add().
    static ScoringParamterList list([] { return rt::CStr(League().val(QStringLiteral("fantasySystem"))); });
    return list;
}
