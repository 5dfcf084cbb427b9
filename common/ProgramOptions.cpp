/*
 * Maps each option to a section, a key and a default text, and reads and writes it through
 * Settings(). ReadText gives the stored text or the default; ReadFlag and ReadNumber trim it,
 * check its kind and fall back to the default when it does not fit. The globals are separate
 * copies: ReadWindowOptions refreshes three of them, and writing an option leaves them as they
 * were.
 */
#include "common/ProgramOptions.h"

#include "common/ErrorLog.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "platform/runtime/Convert.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

bool gRecalcMock = true;
bool gColorProjections = true;
int32_t gMinIPP = 0;
int32_t gMinIPRP = 0;
int32_t gMinAB = 0;
int32_t gMinPassing = 0;
int32_t gMinRushing = 0;
int32_t gMinReceiving = 0;
bool gShowTooltips = true;
bool gShowReserves = false;
bool gColorCheatSheets = true;

namespace ProgramOptions {

namespace {

// Built on the first call, so it is ready even for a caller that runs during static
// initialization. Every enumerator needs a row here, because the lookups use at(), which throws
// for a missing one.
const std::map<ProgramOption, ProgramOptionKey>& table()
{
    static const std::map<ProgramOption, ProgramOptionKey> keys = {
        {ProgramOption::RecalcMock, {QStringLiteral("RecalcMock"), QStringLiteral("RecalcMock"), QStringLiteral("1")}},
        {ProgramOption::ColorProjections,
         {QStringLiteral("Settings"), QStringLiteral("ColorProjections"), QStringLiteral("1")}},
        {ProgramOption::IncludeReserves, {QStringLiteral("Settings"), QStringLiteral("IncludeReserves"), QStringLiteral("1")}},
        {ProgramOption::MinIPP, {QStringLiteral("filter"), QStringLiteral("minIPP"), QStringLiteral("0")}},
        {ProgramOption::MinIPRP, {QStringLiteral("filter"), QStringLiteral("minIPRP"), QStringLiteral("0")}},
        {ProgramOption::MinAB, {QStringLiteral("filter"), QStringLiteral("minAB"), QStringLiteral("0")}},
        {ProgramOption::PopupCost, {QStringLiteral("Settings"), QStringLiteral("PopupCost"), QStringLiteral("1")}},
        {ProgramOption::Tooltips, {QStringLiteral("Settings"), QStringLiteral("Tooltips"), QStringLiteral("1")}},
        // The setup pages show a missing value unticked, so every reader takes 0.
        {ProgramOption::Reserves, {QStringLiteral("Settings"), QStringLiteral("Reserves"), QStringLiteral("0")}},
        {ProgramOption::QuickDraft, {QStringLiteral("Settings"), QStringLiteral("QuickDraft"), QStringLiteral("0")}},
        {ProgramOption::ColorCheatSheets,
         {QStringLiteral("Settings"), QStringLiteral("ColorCheatSheets1"), QStringLiteral("1")}},
    };
    return keys;
}

// Case is ignored but surrounding blanks are not, so callers trim the text first.
bool isBooleanWord(const QString& text)
{
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
}

bool isNumber(const QString& text)
{
    // An empty text is refused before the conversion library sees it, so a stored value of blanks
    // alone counts as bad text.
    return !text.isEmpty() && rt::IsNumeric(rt::Variant(text));
}

// A stored text that is no value of its setting's kind: logged once per setting, the default used.
void logBadText(const QString& setting, const QString& key, const QString& text, const QString& defaultText)
{
    static std::set<QString> reported;
    // The insert succeeds only the first time a setting is seen, which keeps a value that is read
    // over and over from filling the log. The set lasts as long as the process.
    if (reported.insert(setting).second)
        Calculations::WriteErrorLog(QStringLiteral("The setting ") + key + QStringLiteral(" holds \"") + text
                                    + QStringLiteral("\", which is not one of its values; ") + defaultText
                                    + QStringLiteral(" is used."));
}

// The default of an option whose stored text is no value of its kind.
QString defaultForBadText(ProgramOption option, const QString& text)
{
    const ProgramOptionKey& key = table().at(option);
    logBadText(key.section + QChar('/') + key.key, key.key, text, key.defaultValue);
    // The caller converts this text as if it had been stored and does not check it again, so the
    // table's defaults must themselves be numbers or Boolean words.
    return key.defaultValue;
}

}  // namespace

const ProgramOptionKey& Key(ProgramOption option)
{
    return table().at(option);
}

QString ReadText(ProgramOption option)
{
    const ProgramOptionKey& key = Key(option);
    return Settings().GetSetting(Shared::ProgramTitle, key.section, key.key, key.defaultValue);
}

bool ReadFlag(ProgramOption option)
{
    QString text = ReadText(option).trimmed();
    if (!isNumber(text) && !isBooleanWord(text))
        text = defaultForBadText(option, text);
    // Words are settled before the numeric rule, which is stricter: Tooltips stored as "True" is
    // on, but stored as "2" it is off, since only 1 counts. ColorProjections stored as "2" is on.
    if (isBooleanWord(text))
        return rt::CBool(rt::Variant(text));
    const double value = rt::CDbl(rt::Variant(text));
    return option == ProgramOption::ColorProjections ? value != 0 : value == 1;
}

int32_t ReadNumber(ProgramOption option)
{
    QString text = ReadText(option).trimmed();
    // The number test comes first so that CDbl is given numeric text only. The limit is the same
    // on both sides of zero: "3000000000" for MinAB is logged and reads as 0, and so does
    // -2147483648, although an int32_t could hold it.
    if (!isNumber(text) || std::abs(rt::CDbl(rt::Variant(text))) > std::numeric_limits<int32_t>::max())
        text = defaultForBadText(option, text);
    return rt::CLng(rt::Variant(text));
}

bool ReadOtherFlag(const QString& section, const QString& key, bool defaultValue)
{
    return ReadOtherFlag(Shared::ProgramTitle, section, key, defaultValue);
}

bool ReadOtherFlag(const QString& application, const QString& section, const QString& key, bool defaultValue)
{
    // The default travels as a word, so a missing setting comes back as valid text and is not
    // logged.
    const QString defaultText = defaultValue ? QStringLiteral("True") : QStringLiteral("False");
    const QString text = Settings().GetSetting(application, section, key, defaultText).trimmed();
    // Any number is accepted here, so "2" is on, unlike in ReadFlag, where most options want
    // exactly 1.
    if (isBooleanWord(text) || isNumber(text))
        return rt::CBool(rt::Variant(text));
    // The application is part of the name, so the same section and key in two applications are
    // logged separately.
    logBadText(application + QChar('/') + section + QChar('/') + key, key, text, defaultText);
    return defaultValue;
}

void Write(ProgramOption option, const QString& value)
{
    const ProgramOptionKey& key = Key(option);
    Settings().SaveSetting(Shared::ProgramTitle, key.section, key.key, value);
}

void WriteFlag(ProgramOption option, bool on)
{
    // On is stored as "1" because ReadFlag takes that as on for every option, whichever of its two
    // numeric rules applies.
    Write(option, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void ReadWindowOptions()
{
    gShowTooltips = ReadFlag(ProgramOption::Tooltips);
    gShowReserves = ReadFlag(ProgramOption::Reserves);
    gColorCheatSheets = ReadFlag(ProgramOption::ColorCheatSheets);
}

}  // namespace ProgramOptions
