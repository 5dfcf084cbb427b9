/*
 * Runs SQL for the rest of the program and turns the rows into plain values, dictionaries,
 * collections or list entries. Every statement goes through Opened, which raises error 91 for a
 * missing database before any SQL runs. The dictionary routines walk the rows from first to last
 * and compare keys as text, so keys that differ in type but read the same fall together. Another
 * group finds the performance-history table for a sport and position and checks its fields against
 * the column list of an empty result.
 */
#include "common/GenericDb.h"

#include "common/Edition.h"
#include "common/ListControl.h"
#include "common/MessageService.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"

#include <array>

namespace GenericDb {

namespace {

db::Recordset query(const db::DatabaseRef& database, const QString& sql, const db::Params& params)
{
    return Opened(database).OpenRecordset(sql, params);
}

QString quoted(const QString& text)
{
    // O'Neil becomes 'O''Neil', so an apostrophe in the text cannot end the literal early.
    QString doubled = text;
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

// A row with a null position matches whatever position is asked, so it must stay below the named
// positions of its sport: FB with D finds DTeamPerfHist, while FB with LB runs past it to
// DPlayerPerfHist. Moved up, it would hide the rows after it.
struct PerfHistTable {
    const char* sport;
    const char* position;  // nullptr: any other position
    const char* table;
};

// The first match wins.
constexpr std::array<PerfHistTable, 10> kPerfHistTables{{
    {"FB", "QB", "QBPerfHist"},
    {"FB", "RB", "RBPerfHist"},
    {"FB", "K", "KPerfHist"},
    {"FB", "WR", "WRTEPerfHist"},
    {"FB", "TE", "WRTEPerfHist"},
    {"FB", "D", "DTeamPerfHist"},
    {"FB", nullptr, "DPlayerPerfHist"},
    {"BB", "P", "PitcherPerformanceHistory"},
    {"BB", "RP", "PitcherPerformanceHistory"},
    {"BB", nullptr, "BatterPerformanceHistory"},
}};

// Column 0 and 1 as text for every row whose column 0 is not Null.
template <class Visit>
void forEachPair(const db::DatabaseRef& database, const QString& sql, const db::Params& params, Visit visit)
{
    for (db::Recordset rs = query(database, sql, params); !rs.Eof(); rs.MoveNext()) {
        rt::Variant key = rs[0];
        if (!key.isNull())
            visit(rt::CStr(key), rs[1]);
    }
}

}  // namespace

db::Database& Opened(const db::DatabaseRef& database)
{
    if (!database)
        rt::Raise(91, QStringLiteral("Object variable or With block variable not set"), QStringLiteral("Database"));
    return *database;
}

QString SqlDate(rt::Date date)
{
    return u'#' + rt::GeneralDate(date) + u'#';
}

QString SqlValue(const rt::Variant& value, const QString& typeName)
{
    // Every later test works on this text, not on the variant's own type, so a number stored as
    // text is treated as a number when no type name is given.
    const QString text = rt::CStr(value);
    if (typeName == u"price" || typeName == u"string")
        return quoted(text);
    if (typeName == u"date")
        return SqlDate(rt::CDate(rt::Variant(text)));
    if (!typeName.isEmpty())
        return text;
    // Numbers are tried before dates, so text that passes both tests stays a number. With no type
    // name 12.5 goes out as it is and O'Neil as 'O''Neil'.
    if (rt::IsNumeric(rt::Variant(text)))
        return text;
    if (rt::IsDate(rt::Variant(text)))
        return SqlDate(rt::CDate(rt::Variant(text)));
    return quoted(text);
}

void ExecuteSql(const db::DatabaseRef& database, const QString& sql, const db::Params& params)
{
    Opened(database).Execute(sql, params);
}

rt::Variant QueryValue(const db::DatabaseRef& database, const QString& sql, const db::Params& params)
{
    db::Recordset rs = query(database, sql, params);
    return rs.Eof() ? rt::Variant(QString()) : rs[0];
}

rt::Variant QueryValueOrEmpty(const db::DatabaseRef& database, const QString& sql, const db::Params& params)
{
    rt::Variant value = QueryValue(database, sql, params);
    return value.isNull() ? rt::Variant(QString()) : value;
}

kv::FastDicPtr QueryDictionary(const db::DatabaseRef& database, const QString& sql, const db::Params& params)
{
    kv::FastDicPtr dictionary = kv::FastDicPtr::Create();
    forEachPair(database, sql, params, [&](const QString& key, const rt::Variant& value) {
        dictionary.SetItem(rt::Variant(key), rt::Variant(rt::CStr(value)));
    });
    return dictionary;
}

kv::FastDicPtr QueryDictionaryCountDups(const db::DatabaseRef& database, const QString& sql, const db::Params& params)
{
    kv::FastDicPtr dictionary = kv::FastDicPtr::Create();
    int32_t duplicates = 0;
    forEachPair(database, sql, params, [&](const QString& key, const rt::Variant& value) {
        QString text = rt::CStr(value);
        if (dictionary.Exists(rt::Variant(key)))
            ++duplicates;
        else
            dictionary.Add(rt::Variant(key), rt::Variant(text));
    });
    // Each row after a key's first counts: the keys A, B, A, A give two entries and a count of 2.
    // Telling it after the loop makes it one message.
    if (duplicates > 0)
        Messages().ShowMessage(
            QStringLiteral("There were %1 dups in the Player Id Mapping table").arg(duplicates), 0, QString(), 32);
    return dictionary;
}

kv::FastDicPtr QueryOrdinalDictionary(const db::DatabaseRef& database, const QString& sql, const db::Params& params)
{
    kv::FastDicPtr dictionary = kv::FastDicPtr::Create();
    int16_t row = 0;
    for (db::Recordset rs = query(database, sql, params); !rs.Eof(); rs.MoveNext()) {
        // Tested before the step up, since the counter is 16 bits wide: row 32767 still gets its
        // number and the next row raises the overflow error.
        if (row == INT16_MAX)
            rt::Raise(rt::errOverflow, {}, QStringLiteral("QueryOrdinalDictionary"));
        // Counted before the Null test, so a Null row uses up a number: A, Null, B, A gives A 1
        // and B 3.
        ++row;
        rt::Variant key = rs[0];
        if (key.isNull())
            continue;
        rt::Variant text(rt::CStr(key));
        if (!dictionary.Exists(text))
            dictionary.Add(text, rt::Variant(QString::number(row)));
    }
    return dictionary;
}

rt::Collection QueryCollection(const db::DatabaseRef& database, const QString& sql, const db::Params& params)
{
    rt::Collection values;
    for (db::Recordset rs = query(database, sql, params); !rs.Eof(); rs.MoveNext()) {
        rt::Variant value = rs[0];
        if (!value.isNull())
            values.Add(rt::Variant(rt::CStr(value)));
    }
    return values;
}

QString PerfHistTableName(const QString& sportCode, const QString& position)
{
    // Codes other than "BB" are football, as everywhere else.
    const QString sport = sportCode == u"BB" ? sportCode : QStringLiteral("FB");
    for (const PerfHistTable& entry : kPerfHistTables)
        if (sport == QLatin1String(entry.sport) && (!entry.position || position == QLatin1String(entry.position)))
            return QLatin1String(entry.table);
    return QString();
}

bool HasPerfHistField(const db::DatabaseRef& database, const QString& position, const QString& field)
{
    // A table the database lacks raises error 3078 in the first FieldExists, even for FP, whose
    // own rule is tested last.
    const QString table = PerfHistTableName(Edition::SportCode(), position);
    return FieldExists(database, table, field) || FieldExists(database, table, field + QStringLiteral("/G")) ||
           (field == u"FP" && Edition::SportCode() == u"FB");
}

rt::Collection GetFieldNames(const db::DatabaseRef& database, const QString& table)
{
    db::Database& db = Opened(database);
    const QString name = db.TableName(table);
    if (name.isEmpty())
        rt::Raise(3078, QStringLiteral("Cannot find the input table '%1'.").arg(table), table);
    rt::Collection names;
    // The condition is never true, so no rows are read, yet the recordset still carries the
    // table's columns.
    db::Recordset rs = db.OpenRecordset(QStringLiteral("select * from %1 where 1=0").arg(db::QuoteName(name)));
    for (int i = 0; i < rs.FieldCount(); ++i)
        names.Add(rt::Variant(rs.Fields(i).Name()));
    return names;
}

bool FieldExists(const db::DatabaseRef& database, const QString& table, const QString& field)
{
    // Each call opens a recordset for the names, and a missing table raises an error instead of
    // answering false.
    for (const rt::Collection::Entry& entry : GetFieldNames(database, table))
        if (entry.item.stringValue() == field)
            return true;
    return false;
}

void FillList(const db::DatabaseRef& database, ListControl& list, const QString& sql, const db::Params& params)
{
    // Cleared before the query runs, so a failing query leaves the list empty.
    list.Clear();
    for (db::Recordset rs = query(database, sql, params); !rs.Eof(); rs.MoveNext()) {
        list.AddItem(rt::CStr(rs[1]));
        // Relies on AddItem having put the new item last.
        list.SetItemData(list.ListCount() - 1, rt::CLng(rs[0]));
    }
}

QString QueryIdNameList(const db::DatabaseRef& database, const QString& sql, const db::Params& params)
{
    QStringList items;
    // Null turns into empty text here: the rows 1, A and 2, Null give #1;A|#2; as the result.
    auto text = [](const rt::Variant& v) { return v.isNull() ? QString() : rt::CStr(v); };
    for (db::Recordset rs = query(database, sql, params); !rs.Eof(); rs.MoveNext())
        items << u'#' + text(rs[0]) + u';' + text(rs[1]);
    return items.join(u'|');
}

void SelectListItem(ListControl& list, const QString& text)
{
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == text)
            list.SetListIndex(i);
}

}  // namespace GenericDb
