/*
 * Feeds three minimum-value boxes and a six-row tier grid, and moves typed text into shared
 * integers through pointers held in the box tables. ReadStoredMinimums fills the integers from the
 * settings store, Update turns them into box text, SetText only marks a change, and Save writes
 * each accepted box to its integer, the store and a broadcast, in that order. Typed text therefore
 * has no effect outside the presenter until Save or Clear runs.
 */
#include "panes/FilterPresenter.h"

#include "common/AppEventRaiser.h"
#include "common/DataCheck.h"
#include "common/Edition.h"
#include "common/ProgramOptions.h"
#include "common/SettingsStore.h"
#include "common/Shared.h"
#include "gridui/PercentileColors.h"
#include "platform/grid/RedrawScope.h"
#include "platform/runtime/Convert.h"
#include "players/FlagColors.h"

#include <cmath>
#include <limits>

namespace {

const QString appName = QStringLiteral("Quorvantel");
const QString section = QStringLiteral("filter");

using Box = FilterPresenter::Box;
const std::array<Box, 3> footballBoxes{{
    {"Minimum Passing Yards for QB:", "minPassing", &gMinPassing},
    {"Minimum Rushing Yards for RB:", "minRushing", &gMinRushing},
    {"Minimum Receiving Yards for WR:", "minReceiving", &gMinReceiving},
}};
const std::array<Box, 3> baseballBoxes{{
    {"Minimum At Bats All Batters:", "minAB", &gMinAB},
    {"Min Innings for Starting Pitchers:", "minIPP", &gMinIPP},
    {"Min Innings for Relief Pitchers:", "minIPRP", &gMinIPRP},
}};
// Football stores passing, then receiving, then rushing.
constexpr std::array<int, 3> footballSaveOrder{0, 2, 1};
constexpr std::array<int, 3> baseballSaveOrder{0, 1, 2};
// No player comes near it in any of the six statistics.
constexpr int32_t largestMinimum = 100000;
// Listed from tier 1 down; Update uses the index as the grid row, so entry 0 takes TierColor(1)
// and entry 5 takes TierColor(6).
constexpr std::array<const char*, 6> tierBands{"100-90%", "90-75%", "75-60%", "60-45%", "45-25%", "25-0%"};

}  // namespace

FilterPresenter::FilterPresenter() : boxes_(Edition::IsBaseball() ? baseballBoxes : footballBoxes)
{
    fg_.Options().Name = QStringLiteral("fg");
}

const std::array<FilterPresenter::LegendEntry, 7>& FilterPresenter::Legend()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. An entry without a swatch has only its label and picture.
    static const std::array<LegendEntry, 7> legend{{
        {"Wish List:", std::nullopt, "imgIdea"},
        {"Keeper:", std::nullopt, "imgKeeper"},
        {"Injury Prone:", gInjuryColor, "imgInjury"},
        {"Avoid:", gAvoidColor, "imgAvoid"},
        {"Rookie:", gRookieColor, "imgRookie"},
        {"Higher Than Consensus:", gHigherColor, "imgUp"},
        {"Less Than Consensus:", gLowerColor, "imgDown"},
    }};
    return legend;
}

std::optional<int32_t> FilterPresenter::ParseMinimum(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const std::optional<double> number = rt::ParseNumber(text);
    if (!number)
        return std::nullopt;
    // Half to even means "12.5" gives 12 and "13.5" gives 14.
    const double whole = rt::RoundHalfEven(*number);
    // The range is tested while the value is still a double, because converting one that does not
    // fit into an int32_t is undefined behaviour.
    if (!std::isfinite(whole) || whole < std::numeric_limits<int32_t>::min() ||
        whole > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(whole);
}

void FilterPresenter::ReadStoredMinimums()
{
    // Both editions' tables are walked whichever edition runs, so all six shared minimums are set.
    for (const auto* boxes : {&footballBoxes, &baseballBoxes})
        for (const Box& box : *boxes) {
            const std::optional<int32_t> stored =
                ParseMinimum(Settings().GetSetting(appName, section, QLatin1String(box.key), QStringLiteral("0")));
            *box.minimum = stored.value_or(0);
        }
}

void FilterPresenter::Load()
{
    DataCheck::DebugBox(QStringLiteral("enter frmPaneFilter.Form_Load"));
    Update();
    DataCheck::DebugBox(QStringLiteral("exit frmPaneFilter.Form_Load"));
}

void FilterPresenter::Update()
{
    for (int box = 0; box < boxCount; ++box)
        texts_[size_t(box)] = QString::number(std::max(0, *boxes_[size_t(box)].minimum));
    {
        grid::RedrawScope off(fg_);
        // With no fixed row or column the six tiers occupy rows 0 to 5 of column 0.
        fg_.SetFixedRows(0);
        fg_.SetFixedCols(0);
        fg_.SetCols(1);
        fg_.SetRows(6);
        for (int row = 0; row < 6; ++row) {
            fg_.SetTextMatrix(row, 0, QStringLiteral("Tier ") + QLatin1String(tierBands[size_t(row)]));
            fg_.SetCell(grid::CellSetting::BackColor, row, 0, rt::Variant(int32_t(GuiUtility::TierColor(int16_t(row + 1)))));
            fg_.SetCell(grid::CellSetting::Alignment, row, 0, rt::Variant(int32_t(grid::alignCenterCenter)));
        }
        fg_.AutoSize(0, 0);
    }
    // The boxes now mirror the shared minimums, so there is nothing to save.
    saveEnabled_ = false;
}

void FilterPresenter::SetText(int box, const QString& text)
{
    texts_[size_t(box)] = text;
    saveEnabled_ = true;
}

void FilterPresenter::storeMinimum(int box)
{
    const Box& target = boxes_[size_t(box)];
    const QString& typed = texts_[size_t(box)];
    const std::optional<int32_t> minimum = ParseMinimum(typed);
    // The limits apply to the rounded number: "-0.4" becomes 0 and "100000.5" becomes 100000, so
    // both are accepted, while "100001" is refused.
    if (!minimum || *minimum < 0 || *minimum > largestMinimum) {
        // The box goes back to what it holds. A number is told its range, the box named by its
        // caption without the colon.
        const QString kept = QString::number(std::max(0, *target.minimum));
        // ParseMinimum returns nothing both for plain text and for a number too large for 32 bits;
        // parsing again tells them apart, so the latter gets the range message.
        if (!rt::ParseNumber(typed)) {
            Shared::ShowMessage(QStringLiteral("Invalid value, ") + typed + QStringLiteral(", use blank or a number"),
                                0);
        } else {
            QString caption = QLatin1String(target.caption);
            if (caption.endsWith(u':'))
                caption.chop(1);
            Shared::ShowMessage(QStringLiteral("\"%1\" takes a number from 0 to %2, or a blank for none; it stays %3.")
                                    .arg(caption, QString::number(largestMinimum), kept),
                                0);
        }
        // Must come after the messages, since typed refers to this same string.
        texts_[size_t(box)] = kept;
        return;
    }
    *target.minimum = *minimum;
    // The text is stored as typed, not rounded; "12.5" is stored and ReadStoredMinimums rounds it
    // to 12 again.
    Settings().SaveSetting(appName, section, QLatin1String(target.key), typed.isEmpty() ? QStringLiteral("0") : typed);
    AppEventClass record;
    // Sent once for each accepted box, so one Save can announce up to three changes; the shared
    // minimum and the store are already up to date for listeners.
    AppEvents().BroadcastAppEvent(this, QStringLiteral("FilterChanged"), record);
}

void FilterPresenter::Save()
{
    for (int box : Edition::IsBaseball() ? baseballSaveOrder : footballSaveOrder)
        storeMinimum(box);
    saveEnabled_ = false;
}

void FilterPresenter::Clear()
{
    for (QString& text : texts_)
        text = QStringLiteral("0");
    Save();
}
