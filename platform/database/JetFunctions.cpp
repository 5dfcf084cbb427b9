/*
 * Makes Jet-style functions callable from SQL on one connection. SQLite enters through call, which
 * turns the arguments into Variants, runs the function stored as user data and hands back its
 * result or its error. The table of names and argument counts drives the registration.
 */
#include "platform/database/JetFunctions.h"

#include "platform/database/SqlValues.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <array>
#include <vector>

namespace db {

namespace {

using Args = std::vector<rt::Variant>;
using Function = rt::Variant (*)(const Args&);

// For functions where one Null argument makes the whole result Null; nz, format and the
// c-conversions do not use it.
bool anyNull(const Args& args)
{
    for (const rt::Variant& a : args)
        if (a.isNull())
            return true;
    return false;
}

// Dates reach SQL functions as the ISO text the layer stores.
rt::Variant dateAware(const rt::Variant& v)
{
    // "2024-09-05" and "2024-09-05 13:30" match, "9/5/2024" stays text. A match that does not
    // parse is passed on unchanged.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2})?)?$"));
    if (v.isString() && iso.match(v.stringValue()).hasMatch()) {
        if (std::optional<rt::Date> d = rt::ParseDate(v.stringValue()))
            return rt::Variant(*d);
    }
    return v;
}

rt::Variant format(const Args& a)
{
    if (a[0].isNull())
        return a[0];
    return rt::Variant(rt::Format(dateAware(a[0]), a.size() > 1 ? rt::CStr(a[1]) : QString()));
}

rt::Variant nz(const Args& a)
{
    if (!a[0].isNull())
        return a[0];
    // nz(NULL, 0) gives 0, nz(NULL) an empty string.
    return a.size() > 1 ? a[1] : rt::Variant(QString());
}

rt::Variant val(const Args& a)
{
    return anyNull(a) ? rt::Variant::null() : rt::Variant(rt::Val(rt::CStr(a[0])));
}

// These four have no Null test: the conversion itself decides, and an rt::Error it throws fails
// the statement.
rt::Variant cint(const Args& a) { return rt::Variant(rt::CInt(a[0])); }
rt::Variant clng(const Args& a) { return rt::Variant(rt::CLng(a[0])); }
rt::Variant cdbl(const Args& a) { return rt::Variant(rt::CDbl(a[0])); }
rt::Variant cstr(const Args& a) { return rt::Variant(rt::CStr(a[0])); }

rt::Variant ucase(const Args& a)
{
    return anyNull(a) ? rt::Variant::null() : rt::Variant(rt::UCase(rt::CStr(a[0])));
}

rt::Variant lcase(const Args& a)
{
    return anyNull(a) ? rt::Variant::null() : rt::Variant(rt::LCase(rt::CStr(a[0])));
}

rt::Variant len(const Args& a)
{
    // Measures the text form, so the number 120 has length 3.
    return anyNull(a) ? rt::Variant::null() : rt::Variant(int32_t(rt::CStr(a[0]).size()));
}

rt::Variant mid(const Args& a)
{
    if (anyNull(a))
        return rt::Variant::null();
    // A length of -1 stands for none given.
    return rt::Variant(rt::Mid(rt::CStr(a[0]), rt::CLng(a[1]), a.size() > 2 ? rt::CLng(a[2]) : -1));
}

struct Entry {
    const char* name;
    int argumentCount;
    Function function;
};

// SQLite tells functions apart by name and argument count, so an optional argument takes two
// entries. The count also guarantees which arguments exist when a function indexes them. The array
// size must equal the number of entries, or the rest would have null names.
constexpr std::array<Entry, 14> kFunctions{{
    {"format", 1, format}, {"format", 2, format}, {"nz", 1, nz},     {"nz", 2, nz},       {"val", 1, val},
    {"cint", 1, cint},     {"clng", 1, clng},     {"cdbl", 1, cdbl}, {"cstr", 1, cstr},   {"ucase", 1, ucase},
    {"lcase", 1, lcase},   {"len", 1, len},       {"mid", 2, mid},   {"mid", 3, mid},
}};

void call(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    auto function = reinterpret_cast<Function>(sqlite3_user_data(context));
    Args args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i)
        args.push_back(ArgumentValue(argv[i]));
    try {
        // The error is caught here because it must not travel through SQLite's C code; it becomes
        // the statement's error instead.
        SetResult(context, function(args));
    } catch (const rt::Error& e) {
        QByteArray message = e.description().toUtf8();
        // SQLite copies the message, so the local buffer may go.
        sqlite3_result_error(context, message.constData(), int(message.size()));
    }
}

}  // namespace

void RegisterJetFunctions(sqlite3* handle)
{
    // A built-in with the same name and argument count is replaced on this connection only. The
    // deterministic flag promises equal results for equal arguments, which lets SQLite reuse a
    // result within a statement.
    for (const Entry& e : kFunctions)
        sqlite3_create_function_v2(handle, e.name, e.argumentCount, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   reinterpret_cast<void*>(e.function), call, nullptr, nullptr, nullptr);
}

}  // namespace db
