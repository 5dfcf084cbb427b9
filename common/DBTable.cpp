/*
 * Holds the setup parameters in a vector in loading order, with a hash from parameter name to
 * vector position for look-ups. load fills both and keeps the database for Save, so it has to run
 * first. In between, controls can change an entry's number or text, and Save sends one update for
 * each loaded parameter.
 */
#include "common/DBTable.h"

#include "common/Edition.h"
#include "common/GenericDb.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/Strings.h"

namespace {

const QString numericType = QStringLiteral("numeric");

QString text(const rt::Variant& v)
{
    return v.isNull() ? QString() : rt::CStr(v);
}

// A value that was not set and a stored null both come out as an empty string.
QString text(const std::optional<rt::Variant>& v)
{
    return v ? text(*v) : QString();
}

}  // namespace

QString DBTable::tableName() const
{
    return Edition::SportCode() + QStringLiteral("SetupParameters");
}

// The pointer leads into parameters_, so it holds only until entry adds a parameter or load runs
// again.
const DBTable::Parameter* DBTable::find(const QString& parameter) const
{
    auto it = index_.constFind(MakeKey(parameter));
    return it == index_.constEnd() ? nullptr : &parameters_[*it];
}

DBTable::Parameter& DBTable::entry(const QString& key)
{
    auto it = index_.constFind(key);
    if (it != index_.constEnd())
        return parameters_[*it];
    // The size before the append is the new entry's position: with 3 entries present, the new one
    // gets 3.
    index_.insert(key, int(parameters_.size()));
    return parameters_.emplace_back();
}

void DBTable::load(db::DatabaseRef db)
{
    db_ = std::move(db);
    parameters_.clear();
    index_.clear();
    db::Recordset rs = db_->OpenRecordset(QStringLiteral("select * from ") + tableName() + QLatin1Char(' '));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString name = text(rs[QStringLiteral("parameterName")]);
        // A name that comes twice reuses its entry, so the later row's type and format replace the
        // earlier ones.
        Parameter& p = entry(MakeKey(name));
        p.loaded = true;
        p.type = text(rs[QStringLiteral("type")]);
        if (p.type == numericType)
            p.number = rs[QStringLiteral("doubleValue")];
        else
            p.text = rs[QStringLiteral("stringValue")];
        p.format = text(rs[QStringLiteral("format")]);
        p.name = name;
    }
}

QString DBTable::GetDoubleVal(const QString& parameter) const
{
    const Parameter* p = find(parameter);
    return p ? text(p->number) : QString();
}

QString DBTable::GetStringVal(const QString& parameter) const
{
    const Parameter* p = find(parameter);
    return p ? text(p->text) : QString();
}

QString DBTable::GetFormat(const QString& parameter) const
{
    const Parameter* p = find(parameter);
    return p ? p->format : QString();
}

QString DBTable::GetType(const QString& parameter) const
{
    const Parameter* p = find(parameter);
    return p ? p->type : QString();
}

void DBTable::Save()
{
    for (const Parameter& p : parameters_) {
        // An entry made only by a control has no name or type to build an update from.
        if (!p.loaded)
            continue;
        const bool numeric = rt::LCase(p.type) == numericType;
        const rt::Variant value = numeric ? rt::Variant(rt::CDbl(p.number.value_or(rt::Variant()))) : text(p.text);
        GenericDb::ExecuteSql(db_,
                              QStringLiteral("update ") + tableName() +
                                  (numeric ? QStringLiteral(" set doubleValue=?") : QStringLiteral(" set stringValue=?")) +
                                  QStringLiteral(" where parameterName=?"),
                              {value, p.name});
    }
}

QString DBTable::GetParameterNameFromControl(const Control& control)
{
    if (!control.IsTextBox())
        return {};
    // The tag "x|Rate" gives "Rate"; "Rate" and "x|y|Rate" do not split into two parts and give an
    // empty name.
    const QStringList parts = rt::Split(control.Tag(), QStringLiteral("|"));
    return parts.size() == 2 ? parts[1] : QString();
}

void DBTable::SetValueFromControl(const Control& control)
{
    const QString name = GetParameterNameFromControl(control);
    if (name.isEmpty())
        return;
    const QString value = control.Text();
    // A name that was not loaded gets a new entry here: look-ups find it, but Save passes it over.
    Parameter& p = entry(MakeKey(name));
    if (rt::IsNumeric(rt::Variant(value)))
        p.number = value;
    else
        p.text = value;
}

void DBTable::SetValueFromObject(Control& control) const
{
    const QString name = GetParameterNameFromControl(control);
    // Without a name or a matching parameter the control keeps the text it has.
    const Parameter* p = name.isEmpty() ? nullptr : find(name);
    if (p)
        control.SetText(rt::LCase(p->type) == numericType ? text(p->number) : text(p->text));
}
