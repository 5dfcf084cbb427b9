/*
 * Checks what ShowInflation sends to a status bar for an auction and for a serpentine draft. A
 * recording bar stands in for the window, while the league's draftType and the shared inflation
 * object supply the input. The pane's visibility depends on the draft type; the label texts are
 * set in both cases.
 */
#include "valuation/DraftStatusBar.h"
#include "valuation/InflationModule.h"

#include "FootballLeague.h"
#include "league/InflationClass.h"
#include "platform/runtime/Variant.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Keeps the last text of each label. paneVisible starts without a value, so a call that never came
// differs from one that passed false.
class PaneStatusBar : public DraftStatusBar {
public:
    InflationModule::Rgb ForeColor(Label) const override { return {}; }
    void SetLabel(Label label, const InflationModule::LabelText& text) override { texts[label] = text.text; }
    void SetInflationPaneVisible(bool visible) override { paneVisible = visible; }
    std::map<Label, QString> texts;
    std::optional<bool> paneVisible;
};

TEST(ShowInflationTest, ThePaneShowsInAuctionsOnlyAndTheLabelsFollow)
{
    LeagueFixture league("FB");
    LoadFootballLeague(league);
    Inflation() = {};
    Inflation().overall = 12;
    for (const char* draftType : {"Auction", "Serpentine"}) {
        League().SetValue(QStringLiteral("draftType"), rt::Variant(QString::fromLatin1(draftType)));
        // A new bar for each draft type, so nothing recorded in the first pass can satisfy the
        // second.
        PaneStatusBar bar;
        InflationModule::ShowInflation(bar);
        EXPECT_EQ(bar.paneVisible, QLatin1String(draftType) == QLatin1String("Auction")) << draftType;
        EXPECT_EQ(bar.texts[DraftStatusBar::Label::lblAllInf], "INF: 12%") << draftType;
        EXPECT_EQ(bar.texts.count(DraftStatusBar::Label::lblPicking), 1u) << draftType;
    }
    Inflation() = {};
}

}  // namespace
