/*
 * Builds the item lists behind the roster board's popup buttons, applies clicks to them and
 * carries choices to and from the settings store. The constructor fixes captions and order; later
 * methods find items by caption or by position. Column marks start unchecked and get their real
 * state from RestoreColumnChoices, while row marks start checked in each new object. SaveChoices
 * writes both lists under keys built from the position.
 */
#include "draftroom/BoardDisplayOptions.h"

#include "common/Edition.h"
#include "common/SettingsStore.h"
#include "league/LeagueInfo.h"
#include "platform/runtime/Convert.h"

#include <optional>

namespace {

const QString appName = QStringLiteral("Quorvantel");
const QString section = QStringLiteral("frmDraftSelector");
const QString all = QStringLiteral("All");

// "True", "False", "1", "0" and every number, in any letter case; nothing for other texts.
std::optional<bool> readBoolean(const QString& text)
{
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    // Both spellings in the store must be readable: SaveChoices writes "True" and "False", while
    // the defaults passed by RestoreColumnChoices are "1" and "0".
    if (const std::optional<double> number = rt::ParseNumber(value))
        return *number != 0;
    return std::nullopt;
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

BoardDisplayOptions::BoardDisplayOptions()
{
    const bool baseball = Edition::IsBaseball();
    const bool fantasy = rt::CStr(League().val(QStringLiteral("fantasySystem"))) == QLatin1String("fantasy");
    // The third value is the enabled flag. A column that does not suit the edition or league is
    // disabled rather than left out, so the items after it keep their positions and settings keys.
    columns_ = {{all}, {QStringLiteral("RK")}, {QStringLiteral("VAM")}, {QStringLiteral("FP"), false, fantasy},
                {QStringLiteral("EAV$")}, {QStringLiteral("CDM")}, {QStringLiteral("Cost")}, {QStringLiteral("POS")},
                {QStringLiteral("POS/Elig"), false, baseball}};
    // Appended last, so its presence moves no other item's number.
    if (!baseball)
        columns_.push_back({QStringLiteral("Bye")});
    rows_ = {{all},
             {baseball ? QStringLiteral("Batters") : QStringLiteral("Offense"), true},
             {baseball ? QStringLiteral("Pitchers") : QStringLiteral("Defense"), true},
             {QStringLiteral("Reserves"), true}};
    reports_ = {{QStringLiteral("By Team")}, {QStringLiteral("Draft Order")}, {QStringLiteral("By Round")},
                {QStringLiteral("Excel Export")}};
}

void BoardDisplayOptions::ClickColumnItem(int index)
{
    // A position outside the list makes at() throw; a negative one turns into a huge size_t and
    // throws as well.
    BoardMenuItem& item = columns_.at(size_t(index));
    if (item.key != all) {
        item.checked = !item.checked;
        return;
    }
    // "All" is a command, not a state: its own mark stays as it is. In football it also unchecks
    // "POS/Elig", as "POS" gets checked; in baseball "POS/Elig" keeps its mark.
    const bool football = !Edition::IsBaseball();
    for (BoardMenuItem& other : columns_) {
        const QString& key = other.key;
        if (key == QLatin1String("RK") || key == QLatin1String("VAM") || key == QLatin1String("FP")
            || key == QLatin1String("EAV$") || key == QLatin1String("CDM") || key == QLatin1String("Cost")
            || key == QLatin1String("POS") || (football && key == QLatin1String("Bye")))
            other.checked = true;
        else if (football && key == QLatin1String("POS/Elig"))
            other.checked = false;
    }
}

void BoardDisplayOptions::ClickRowItem(int index)
{
    BoardMenuItem& item = rows_.at(size_t(index));
    if (item.key != all) {
        item.checked = !item.checked;
        return;
    }
    for (BoardMenuItem& other : rows_)
        if (other.key != all)
            other.checked = true;
}

bool BoardDisplayOptions::ColumnChecked(const QString& key) const
{
    for (const BoardMenuItem& item : columns_)
        if (item.key == key)
            return item.checked;
    // A caption the edition lacks, such as "Bye" in baseball, counts as unchecked.
    return false;
}

QString BoardDisplayOptions::ColumnSettingKey(int index)
{
    // Index 0 ("All") ends in "-draft21", index 9 ("Bye") in "-draft210".
    return Edition::SportCode() + QStringLiteral("-draft2") + QString::number(index + 1);
}

void BoardDisplayOptions::RestoreColumnChoices()
{
    for (int i = 0; i < int(columns_.size()); ++i) {
        BoardMenuItem& item = columns_[size_t(i)];
        const bool byDefault = item.key == QLatin1String("POS/Elig") || item.key == QLatin1String("RK")
                               || item.key == QLatin1String("VAM");
        const QString stored = Settings().GetSetting(appName, section, ColumnSettingKey(i),
                                                     byDefault ? QStringLiteral("1") : QStringLiteral("0"));
        if (const std::optional<bool> choice = readBoolean(stored))
            item.checked = *choice;
    }
}

void BoardDisplayOptions::SaveChoices() const
{
    for (int i = 0; i < int(columns_.size()); ++i)
        Settings().SaveSetting(appName, section, ColumnSettingKey(i), booleanText(columns_[size_t(i)].checked));
    const QString& sport = Edition::SportCode();
    // The sport code stands at both ends of a row key, unlike a column key.
    for (int i = 0; i < int(rows_.size()); ++i)
        Settings().SaveSetting(appName, section, sport + QStringLiteral("-rosterrow") + QString::number(i + 1) + sport,
                               booleanText(rows_[size_t(i)].checked));
}

int BoardDisplayOptions::RestoreSubtotalChoice()
{
    const std::optional<double> stored =
        rt::ParseNumber(Settings().GetSetting(appName, section, QStringLiteral("subtotal"), QStringLiteral("1")));
    // The range test comes before the conversion to int, so a huge number is never converted. "2"
    // gives 2; "3" and "1.5" give 1.
    return stored && *stored >= 0 && *stored <= 2 && *stored == int(*stored) ? int(*stored) : 1;
}

void BoardDisplayOptions::SaveSubtotalChoice(int choice)
{
    Settings().SaveSetting(appName, section, QStringLiteral("subtotal"), QString::number(choice));
}
