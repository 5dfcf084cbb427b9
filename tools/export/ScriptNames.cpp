/*
 * Chooses the written form of each name: My Table is quoted, and a]b is quoted instead of
 * bracketed.
 */
#include "tools/export/ScriptNames.h"

#include "platform/database/Database.h"

namespace ScriptNames {

QString Bare(const QString& name)
{
    return db::IsPlainName(name) ? name : db::QuoteName(name);
}

QString Bracketed(const QString& name)
{
    return name.contains(u']') ? db::QuoteName(name) : u'[' + name + u']';
}

}  // namespace ScriptNames
