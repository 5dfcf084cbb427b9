/*
 * Checks the pane that shows a baseball player's forecast indicators as a coloured grid. The rules
 * for colours, rounding, split texts, trend pictures and explanations are tested first as plain
 * functions. The fixture tests then write values into the player table, select a player with
 * ChangePlayerSelected and read texts, colours and merged cells back from the pane's grid. Type 0
 * stands for batters and type 1 for pitchers, which changes headings, limits and explanations.
 */
#include "details/PaneProjForecaster.h"

#include "DetailsFixture.h"
#include "details/ForecasterExplanations.h"
#include "platform/grid/GridListener.h"

namespace {

using F = PaneProjForecaster;
constexpr grid::OleColor red = F::colorBad, black = F::colorNeutral, blue = F::colorGood;

TEST(PaneProjForecasterRules, Colours)
{
    struct Case {
        const char* text;
        grid::OleColor percentile, above100, above0;
    };
    // Percentiles are bad up to 60, neutral from 61 to 80 and good from 81; 80.5 is still neutral.
    // For the other two rules the limit itself is bad: 100 is red against 100 and 101 is blue.
    // Blanks around a number are ignored, while empty text, words and 99999 stay neutral under all
    // three rules.
    const Case cases[] = {
        {"60", red, red, blue},     {"61", black, red, blue},   {"80", black, red, blue},
        {"81", blue, red, blue},    {"80.5", black, red, blue}, {"81.5", blue, red, blue},
        {"100", blue, red, blue},   {"101", blue, blue, blue},  {"0", red, red, red},
        {" 75 ", black, red, blue}, {"", black, black, black},  {"words", black, black, black},
        {"99999", black, black, black},
    };
    for (const Case& c : cases) {
        const QString text = QLatin1String(c.text);
        EXPECT_EQ(F::PercentileColor(text), c.percentile) << c.text;
        EXPECT_EQ(F::GoodAboveColor(text, 100), c.above100) << c.text;
        EXPECT_EQ(F::GoodAboveColor(text, 0), c.above0) << c.text;
    }
    // Rotation: batters bad above 6, pitchers above 5.
    EXPECT_EQ(F::BadAboveColor(QStringLiteral("6"), 6), blue);
    // The limit itself still counts as good, so 6 is blue against a limit of 6 and red against 5.
    EXPECT_EQ(F::BadAboveColor(QStringLiteral("7"), 6), red);
    EXPECT_EQ(F::BadAboveColor(QStringLiteral("5"), 5), blue);
    EXPECT_EQ(F::BadAboveColor(QStringLiteral("6"), 5), red);
}

TEST(PaneProjForecasterRules, TextsAndMarks)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 40000 exceeds the int16_t
    // maximum of 32767 and gives no value instead of wrapping round.
    EXPECT_EQ(F::WholeNumber(QStringLiteral("2.5")), int16_t(2));
    EXPECT_EQ(F::WholeNumber(QStringLiteral("3.5")), int16_t(4));
    EXPECT_EQ(F::WholeNumber(QStringLiteral("40000")), std::nullopt);
    // The picture ".00" writes no leading zero, so 0.854 becomes .85. The blank is added by the
    // test, as in the pane's cell further down. An empty second value leaves the slash standing.
    EXPECT_EQ(F::SplitText(QStringLiteral("0.854"), QStringLiteral("1.2"), QStringLiteral(".00")) + u' ',
              QStringLiteral(".85/1.20 "));
    EXPECT_EQ(F::SplitText(QStringLiteral("0.4321"), QString(), QStringLiteral(".000")), QStringLiteral(".432/"));
    EXPECT_STREQ(F::TrendPicture(QStringLiteral("up")), F::upPicture);
    EXPECT_STREQ(F::TrendPicture(QStringLiteral("down")), F::downPicture);
    // The match is case sensitive, and any other word tried here gets the blank picture.
    for (const char* other : {"Up", "", "flat"})
        EXPECT_STREQ(F::TrendPicture(QLatin1String(other)), F::blankPicture) << other;
}

TEST(PaneProjForecasterRules, Explanations)
{
    // The arguments are the player type, then a row and a column. The texts name years relative to
    // the edition, so with 2016 set, one speaks of 2015 values and another of the 2016 season.
    Edition::Set(QStringLiteral("BB"), 2016);
    EXPECT_EQ(ForecasterExplanations::For(0, 2, 4).text, QString());
    EXPECT_EQ(ForecasterExplanations::For(1, 0, 7).text, QString());
    EXPECT_EQ(ForecasterExplanations::For(0, 0, 1).title, QStringLiteral("Consistency Factor"));
    EXPECT_EQ(ForecasterExplanations::For(1, 1, 0).title, QStringLiteral("Quality Starts"));
    EXPECT_EQ(ForecasterExplanations::For(1, 4, 7).title, QStringLiteral("Rotation"));
    EXPECT_EQ(ForecasterExplanations::For(0, 5, 7).title, QStringLiteral("Lineup"));
    EXPECT_TRUE(ForecasterExplanations::For(0, 3, 10).text.contains(QStringLiteral("their 2015 values")));
    EXPECT_TRUE(ForecasterExplanations::For(1, 3, 6).text.contains(QStringLiteral("in the 2016 season. 1-100%")));
    // The edition is shared with other tests. The checks above are EXPECTs, which carry on after a
    // failure, so this line is still reached.
    Edition::Set(QStringLiteral("FB"), 2016);
}

class PaneProjForecasterTest : public DetailsFixture {
protected:
    void SetUp() override
    {
        DetailsFixture::SetUp();
        openLeague("BB");
    }
    // Writes to display row 1, the row the tests then select. Call it before ChangePlayerSelected
    // so the new values are there to be shown.
    void set(int16_t type, std::initializer_list<std::pair<const char*, const char*>> cells)
    {
        for (const auto& [key, text] : cells)
            setCell(type, 1, key, QLatin1String(text));
    }
    // A cell without a text colour of its own yields 0xFFFFFFFF.
    grid::OleColor fore(int r, int c) { return pane.fg().Style(r, c).fore.value_or(0xFFFFFFFF); }

    PaneProjForecaster pane;
};

TEST_F(PaneProjForecasterTest, FillsTheBattersIndicators)
{
    set(0, {{"consistencyFactor", "60"},
            {"consistencyFactor3Yr", "81"},
            {"secondHalfProduction", "-5"},
            {"splitsNumerator", "0.854"},
            {"splitsDenominator", "1.2"},
            {"dominanceArrow", "up"},
            {"disciplineArrow", "Up"},
            {"discipline", "100"},
            {"playTimeRotation", "7"},
            {"projectionForecast", "Increase"},
            {"riskForecast", "Medium High"},
            {"fantasyIndicator", "75"},
            {"fantasyIndicator3Yr", "75"}});
    // The grid has two blocks of three rows: headings in rows 0 and 1 with values in row 2, then
    // headings in rows 3 and 4 with values in row 5.
    pane.ChangePlayerSelected(0, 1);
    const grid::GridModel& g = pane.fg();
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Consistency Factor"));
    EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("2015   "));
    EXPECT_EQ(g.TextMatrix(3, 8), QStringLiteral("2016 Projection"));
    EXPECT_EQ(g.TextMatrix(4, 6), QStringLiteral("Lineup"));
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("60"));
    EXPECT_EQ(fore(2, 0), red);
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("81 "));
    EXPECT_EQ(fore(2, 1), blue);
    // A negative percentage is shown in brackets without its minus sign. Both cells carry the same
    // text on purpose, so they merge into one range over columns 2 and 3.
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("(5%)"));
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("(5%)"));
    EXPECT_EQ(fore(2, 2), red);
    EXPECT_EQ(g.MergedRange(2, 2), (grid::CellRange{2, 2, 2, 3}));
    EXPECT_EQ(g.TextMatrix(2, 4), QStringLiteral(".85/1.20 "));
    EXPECT_EQ(g.Style(2, 4).fontSize, 6.0);
    EXPECT_TRUE(g.Style(2, 7).bold);
    EXPECT_EQ(g.Style(2, 9).picture, QLatin1String(F::upPicture));
    // The table holds "Up" with a capital, which is not recognised as a trend.
    EXPECT_EQ(g.Style(2, 11).picture, QLatin1String(F::blankPicture));
    // Discipline is 100, which is not above its limit of 100 and therefore red.
    EXPECT_EQ(fore(2, 10), red);
    // A lineup place of 7 is over the batters' limit of 6.
    EXPECT_EQ(fore(5, 7), red);
    EXPECT_EQ(fore(5, 8), blue);
    EXPECT_EQ(fore(5, 10), red);
    // Equal one-year and three-year values stay two cells: the texts differ by their blanks.
    EXPECT_EQ(g.TextMatrix(5, 2), QStringLiteral(" 75"));
    EXPECT_EQ(g.TextMatrix(5, 3), QStringLiteral("75 "));
    EXPECT_TRUE(g.MergedRange(5, 2).IsSingle());
    EXPECT_EQ(g.Style(2, 0).fontName, QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(g.Style(0, 0).back, grid::Rgb(153, 204, 255));
    EXPECT_EQ(g.RowHeight(0), 2 * g.RowHeight(1));
    EXPECT_EQ(g.RowHeight(5), 360);
    EXPECT_EQ(g.Options().FontName, QStringLiteral("Verdana"));
    EXPECT_TRUE(g.Options().WordWrap);
}

TEST_F(PaneProjForecasterTest, PitchersHeadingsAndLimits)
{
    set(1, {{"playTimeRotation", "6"}, {"secondHalfProduction", "2.5"}, {"projectionForecast", "increase"},
            {"riskForecast", "Low"}});
    pane.ChangePlayerSelected(1, 1);
    const grid::GridModel& g = pane.fg();
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Quality Starts"));
    EXPECT_EQ(g.TextMatrix(1, 7), QStringLiteral("2 Yr"));
    EXPECT_EQ(g.TextMatrix(4, 7), QStringLiteral("Rotation"));
    // 2.5 is rounded to the even 2 before the percent sign is added.
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("2%"));
    EXPECT_EQ(fore(2, 2), blue);
    // Pitchers have a limit of 5, so 6 is already bad, though it would be good for a batter.
    EXPECT_EQ(fore(5, 7), red);
    // Lower-case "increase" is not taken for "Increase", which was blue in the batters' test.
    EXPECT_EQ(fore(5, 8), red);
    EXPECT_EQ(fore(5, 10), blue);
    EXPECT_EQ(pane.playerType(), 1);
}

TEST_F(PaneProjForecasterTest, NoRowKeepsTheValuesAndWidths)
{
    pane.SetSize(9600, 3000);
    // The grid is 30 twips narrower than the pane.
    EXPECT_EQ(pane.GridRect().width, 9570);
    EXPECT_EQ(pane.fg().ColWidth(4), 478);
    EXPECT_EQ(pane.fg().ColWidth(0), 836);
    set(0, {{"consistencyFactor", "88"}, {"secondHalfProduction", "0"}});
    pane.ChangePlayerSelected(0, 1);
    EXPECT_EQ(pane.fg().TextMatrix(2, 2), QStringLiteral("0%"));
    // Zero is not above 0, so an unchanged second half counts as bad.
    EXPECT_EQ(fore(2, 2), red);
    // An odd width set by hand shows whether selecting a player lays the columns out again; it
    // must not.
    pane.fg().SetColWidth(0, 1000);
    // Row -1 means no player. The headings still switch to the pitchers', but the batter's 88 and
    // its colour stay.
    pane.ChangePlayerSelected(1, -1);
    EXPECT_EQ(pane.fg().TextMatrix(2, 0), QStringLiteral("88"));
    EXPECT_EQ(fore(2, 0), blue);
    EXPECT_EQ(pane.fg().TextMatrix(0, 0), QStringLiteral("Quality Starts"));
    EXPECT_EQ(pane.fg().ColWidth(0), 1000);
    // One past the last row is treated like no row, so the old values remain.
    pane.ChangePlayerSelected(0, table(0).rows() + 1);
    EXPECT_EQ(pane.fg().TextMatrix(2, 0), QStringLiteral("88"));
}

TEST_F(PaneProjForecasterTest, InSeasonNothingChanges)
{
    // Once the season runs, selecting a player does not even write the headings, so the first cell
    // stays empty.
    setInSeason(1);
    pane.ChangePlayerSelected(0, 1);
    EXPECT_EQ(pane.fg().TextMatrix(0, 0), QString());
}

TEST_F(PaneProjForecasterTest, HoverExplainsByPlayerTypeAndBlock)
{
    pane.ChangePlayerSelected(1, 1);
    // The test first places the mouse cell and then raises the event itself. The event's
    // coordinates are zero, so the pane has to take the cell from the grid.
    pane.fg().SetMouseCell(4, 1);
    pane.fg().Raise(&grid::GridListener::MouseMove, 0, 0, 0.0, 0.0);
    EXPECT_TRUE(pane.hover().Text().startsWith(QStringLiteral("Team Support\r\n")));
    EXPECT_TRUE(pane.hover().Text().contains(QStringLiteral("a pitcher with a batting lineup")));
    // This cell has no explanation, so the tooltip must be emptied and not keep the text about
    // team support.
    pane.fg().SetMouseCell(2, 5);
    pane.fg().Raise(&grid::GridListener::MouseMove, 0, 0, 0.0, 0.0);
    EXPECT_EQ(pane.hover().Text(), QString());
}

}  // namespace
