/*
 * Checks typed numbers and arrays, and shows trace texts depending on the global debug settings.
 */
#include "common/DataCheck.h"

#include "common/MessageService.h"
#include "common/ProgramGlobals.h"
#include "common/Shared.h"
#include "platform/runtime/Convert.h"

namespace DataCheck {

bool IsInvalidNumber(const QString& entry, double low, double high)
{
    // The dollar sign is refused separately, so "$5" fails whatever IsNumeric makes of it.
    if (entry.contains(u'$') || !rt::IsNumeric(rt::Variant(entry))) {
        Messages().SystemMessage(QStringLiteral("This value must be a number"), Shared::ProgramTitle);
        return true;
    }
    double x = rt::CDbl(rt::Variant(entry));
    // Both bounds are valid: for 1 to 10, 10 passes and 10.5 fails, without a message.
    return x < low || x > high;
}

bool IsEmptyArray(const rt::Variant& array)
{
    return !array.isArray() || array.arrayValue().empty();
}

void DebugMessage(const QString& text)
{
    DebugMessage(text, text);
}

void DebugMessage(const QString& word, const QString& text)
{
    if (gDebugWord == word)
        Messages().SystemMessage(text, Shared::ProgramTitle);
}

void DebugBox(const QString& text)
{
    if (gDebugBoxes)
        Messages().SystemMessage(text, Shared::ProgramTitle);
}

}  // namespace DataCheck
