#include "mockdraft/MockDraftPresenter.h"

#include "common/Edition.h"
#include "common/ProgramOptions.h"
#include "common/PumpPace.h"
#include "draft/CurrentPick.h"
#include "draft/DraftPicks.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterList.h"
#include "draft/RosterBoardWindow.h"
#include "draft/SlotFinder.h"
#include "draftroom/DraftRoomFixture.h"
#include "draftroom/PlayerPopupPresenter.h"
#include "draftroom/RosterBoardPresenter.h"
#include "league/DraftRoster.h"
#include "MockDraftLeague.h"
#include "platform/runtime/Convert.h"
#include "players/PlayerModule.h"
#include "players/PlayerS.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <map>
#include <set>

namespace {

// What a grid shows: every cell's text and look, the column widths, the row count, the scroll
// and the current cell.
struct GridShot {
    std::vector<QString> texts;
    std::vector<grid::CellStyle> styles;
    std::vector<grid::Twips> widths;
    int rows = 0, topRow = 0, row = 0, rowSel = 0;
    bool operator==(const GridShot&) const = default;
};

GridShot shot(const grid::GridModel& g)
{
    GridShot s{{}, {}, {}, g.Rows(), g.TopRow(), g.Row(), g.RowSel()};
    for (int c = 0; c < g.Cols(); ++c)
        s.widths.push_back(g.ColWidth(c));
    for (int r = 0; r < g.Rows(); ++r) {
        for (int c = 0; c < g.Cols(); ++c) {
            s.texts.push_back(g.TextMatrix(r, c));
            s.styles.push_back(g.Style(r, c));
        }
    }
    return s;
}

// After the window's refresh of the chosen picks: the intel grid as the run left it against the
// same grid written from scratch, and both grids' widths against the grids' own sizing. Every pick marks the last row, so that a kept row shows that the
// run updated the grid instead of refilling it, and scrolls to it.
class GridCheck : public AppEventListener {
public:
    GridCheck(MockDraftPresenter& window, std::set<int> picks, bool rowsKept)
        : window_(window), picks_(std::move(picks)), rowsKept_(rowsKept)
    {
    }
    void PlayerDraftedEvent(AppEventClass& record) override
    {
        grid::GridModel& g = window_.fgIntell();
        ++pick_;
        // In a run the window follows its picks at the pace the windows paint. Where the rows are
        // kept it is brought up to date after every pick, so that each pick's update is seen;
        // elsewhere only at the checks, so that one refresh takes several picks at once.
        if (rowsKept_ || picks_.count(pick_))
            PumpPace::RunDeferred();
        if (picks_.count(pick_)) {
            bool kept = false;
            for (int r = 1; r < g.Rows(); ++r)
                kept = kept || rt::CStr(g.RowData(r)) == QLatin1String("kept");
            if (rowsKept_) {
                EXPECT_TRUE(kept) << Edition::SportCode().toStdString() << " pick " << pick_;
            }
            const GridShot updated = shot(g);
            const GridShot drafted = shot(window_.fgDrafted());
            // A changed colour makes the next refresh write every row again; in a run it waits for
            // the pace the windows paint at, here taken at once.
            window_.UpdatePlayerColor(-1);
            window_.RecalcCompletedEvent(record);
            PumpPace::RunDeferred();
            const std::string at = Edition::SportCode().toStdString() + " pick " + std::to_string(pick_);
            EXPECT_GT(updated.rows, 1) << at;
            EXPECT_TRUE(updated == shot(g)) << at;
            // The widths are those the grid's own sizing finds; three columns have fixed widths.
            for (int c = 0; c < g.Cols(); ++c) {
                if (g.ColKey(c) == "POS" || g.ColKey(c) == "FP" || g.ColKey(c) == "PLAYER")
                    continue;
                g.AutoSize(c);
                EXPECT_EQ(g.ColWidth(c), updated.widths[size_t(c)]) << at << " " << g.ColKey(c).toStdString();
            }
            grid::GridModel& list = window_.fgDrafted();
            list.AutoSize(0, list.Cols() - 1);
            EXPECT_EQ(shot(list).widths, drafted.widths) << at << " drafted list";
            ++checked;
        }
        if (g.Rows() > 1) {
            g.SetRowData(g.Rows() - 1, rt::Variant(QStringLiteral("kept")));
            // Where a user may have scrolled and clicked meanwhile.
            g.SetTopRow(g.Rows() - 1);
            g.SetRow(g.Rows() - 1);
        }
    }
    int checked = 0;

private:
    MockDraftPresenter& window_;
    std::set<int> picks_;
    bool rowsKept_;
    int pick_ = 0;
};

TEST(MockDraftPresenterTest, TheRunsGridsEqualTheGridsWrittenFromScratch)
{
    struct Case {
        const char* sport;
        bool recalcMock;
        std::set<int> picks;
        // Whether the window refreshes after every pick, so that each refresh keeps the rows of
        // the players still listed (moved where a pick reorders the list: in baseball a pick moves
        // the VAM of its position's players), or only at the checks, several picks at once.
        bool rowsKept;
    };
    // Early and late picks, the user's among them, several picks in a row between two checks; the
    // values refreshed after every pick as the shell does it.
    for (const Case& c : {Case{"FB", false, {2, 3, 12, 13, 40, 97, 140}, true}, Case{"BB", false, {2, 3, 25, 120}, false},
                          Case{"BB", false, {2, 3, 25, 120}, true}, Case{"FB", true, {5, 30}, true}}) {
        MockDraftLeague fixture(c.sport);
        ASSERT_TRUE(fixture.present()) << c.sport;
        AppEventBroadcast values(nullptr, [&](int16_t playerType, int32_t) {
            fixture.recalculation.CalcVamRoster(playerType, c.recalcMock,
                                                InflationModule::SumDraftedAmounts(RosterBoard::Grid()));
        });
        SetAppEventRaiser(&values);
        MockDraftPresenter window;
        GridCheck check(window, c.picks, c.rowsKept);
        window.Load();
        window.CheckBoxChanged(MockDraftPresenter::askMe, 0);
        window.StartStop();
        EXPECT_EQ(check.checked, int(c.picks.size())) << c.sport;
        // The drafted list the run kept up against the one a new window writes from scratch; but
        // the Max Bid texts, which are the teams' when each pick was made. Both show the last values.
        AppEventClass record;
        window.RecalcCompletedEvent(record);
        MockDraftPresenter fresh;
        fresh.Load();
        const grid::GridModel& kept = window.fgDrafted();
        const grid::GridModel& written = fresh.fgDrafted();
        ASSERT_EQ(kept.Rows(), written.Rows()) << c.sport;
        for (int r = 0; r < kept.Rows(); ++r) {
            for (int col = 0; col < kept.Cols(); ++col) {
                if (kept.ColKey(col) != QLatin1String("Max Bid")) {
                    EXPECT_EQ(kept.TextMatrix(r, col), written.TextMatrix(r, col)) << c.sport << " " << r << "," << col;
                }
            }
        }
        SetAppEventRaiser(&fixture.broadcast);
    }
}

// Picks made while no run runs (a drop on the board, the live link) take their players out of the
// intel rows in place, and an undone pick brings his row back: the rows that stay keep their looks
// (moved where the new values reorder the list), and the grid is the one a new window writes from
// scratch.
TEST(MockDraftPresenterTest, PicksOutsideARunUpdateTheIntelRowsAsANewWindowWritesThem)
{
    for (const char* sport : {"FB", "BB"}) {
        MockDraftLeague fixture(sport);
        ASSERT_TRUE(fixture.present()) << sport;
        MockDraftPresenter window;
        window.Load();
        RunningWindow chooser;
        MockDraftRun picks(nullptr, chooser);
        // A run of its own that pauses after one pick builds the counts its later picks go by.
        fixture.progress.pauseAfter = 1;
        picks.RunMockDraft();
        grid::GridModel& g = window.fgIntell();
        const auto keptRow = [&g] {
            for (int r = 1; r < g.Rows(); ++r)
                if (rt::CStr(g.RowData(r)) == QLatin1String("kept"))
                    return true;
            return false;
        };
        const auto writtenFromScratch = [&](const std::string& at) {
            MockDraftPresenter fresh;
            fresh.Load();
            EXPECT_TRUE(shot(g) == shot(fresh.fgIntell())) << sport << " " << at;
        };
        for (int pick = 1; pick <= 4; ++pick) {
            ASSERT_GT(g.Rows(), 2);
            g.SetRowData(g.Rows() - 1, rt::Variant(QStringLiteral("kept")));
            ASSERT_TRUE(picks.AutoDraftForTeam(DraftModule::GetCurrentTeamNumber(), QStringLiteral("ADP"))) << pick;
            EXPECT_TRUE(keptRow()) << sport << " pick " << pick;
            writtenFromScratch("pick " + std::to_string(pick));
        }
        DraftModule::GetRosterList();
        ASSERT_GT(gRosterListCount, 0);
        DraftModule::UndraftPlayer(nullptr, gRosterList[size_t(gRosterListCount - 1)].playerId);
        EXPECT_TRUE(keptRow()) << sport << " undone pick";
        writtenFromScratch("undone pick");
    }
}

// The drafted list's team, player and Max Bid of every pick after a run of two rounds whose windows
// paint at the pace given: 0 after every pick, a long one only after the first and at the end.
QStringList maxBidsOfTwoRounds(const char* sport, qint64 pace)
{
    MockDraftLeague fixture(sport);
    EXPECT_TRUE(fixture.present()) << sport;
    if (!fixture.present())
        return {};
    MockDraftPresenter window;
    window.Load();
    window.CheckBoxChanged(MockDraftPresenter::askMe, 0);
    fixture.progress.pauseAfter = 2 * rt::CLng(League().val(QStringLiteral("NumberTeams")));
    {
        PaceOf paced(pace);
        window.StartStop();
    }
    const grid::GridModel& list = window.fgDrafted();
    QStringList rows;
    for (int r = 1; r < list.Rows(); ++r)
        rows << QStringList{list.TextMatrix(r, list.ColIndex("Team")), list.TextMatrix(r, list.ColIndex("Player")),
                            list.TextMatrix(r, list.ColIndex("Max Bid"))}
                    .join(" | ");
    return rows;
}

// A team that picks twice before the list is filled shows, on each of its rows, its figure right
// after that pick, as a list filled after every pick shows it.
TEST(MockDraftPresenterTest, EachPicksMaxBidIsItsTeamsFigureRightAfterThatPick)
{
    for (const char* sport : {"FB", "BB"}) {
        const QStringList pickByPick = maxBidsOfTwoRounds(sport, 0);
        const QStringList onePace = maxBidsOfTwoRounds(sport, 3600 * 1000);
        ASSERT_EQ(pickByPick.size(), 24) << sport;
        EXPECT_EQ(onePace, pickByPick) << sport;
        // Each team's second pick shows less than its first: the figures tell the picks apart.
        std::map<QString, QSet<QString>> figures;
        for (const QString& row : pickByPick)
            figures[row.section(" | ", 0, 0)].insert(row.section(" | ", 2));
        for (const auto& [team, shown] : figures)
            EXPECT_EQ(shown.size(), 2) << sport << " " << team.toStdString();
    }
}

// Every cost popup shown from now on gets the price typed and OK pressed.
void typeInEveryCostPopup(double price)
{
    PlayerPopupPresenter::SetViewFactory([price](PlayerPopupPresenter& popup) {
        return std::make_unique<ScriptedPopupView>([&popup, price] {
            popup.txtCost = QString::number(price);
            popup.okCmd_Click();
        });
    });
}

QString maxBidOf(MockDraftPresenter& window, const QString& player)
{
    const grid::GridModel& list = window.fgDrafted();
    for (int r = 1; r < list.Rows(); ++r)
        if (list.TextMatrix(r, list.ColIndex("Player")) == player)
            return list.TextMatrix(r, list.ColIndex("Max Bid"));
    return QStringLiteral("no row of ") + player;
}

// A pick made at its price by default, then priced anew in the cost popup: its row's Max Bid is its
// team's figure after that pick at the price it has at last, as a window opened then shows it,
// whether the popup opens at the pick before or after the Drafting window hears of the pick, or
// later on a double click of the slot.
TEST(MockDraftPresenterTest, APicksMaxBidIsItsTeamsFigureAtThePriceTheCostPopupGives)
{
    enum class Popup { BeforeTheWindowHears, AfterTheWindowHears, Later };
    for (const char* sport : {"FB", "BB"}) {
        for (const Popup popup : {Popup::BeforeTheWindowHears, Popup::AfterTheWindowHears, Popup::Later}) {
            const std::string at = std::string(sport) + " popup " + std::to_string(int(popup));
            // The draft room's board, which opens the cost popup after the picks while that setting is on.
            DraftRoomBoard room;
            MockDraftLeague fixture(sport);
            ASSERT_TRUE(fixture.present()) << at;
            const double price = std::ceil(rt::CDbl(League().val(QStringLiteral("MinBidValue")))) + 2;
            typeInEveryCostPopup(price);
            gPopupCost = popup != Popup::Later;
            MockDraftPresenter window;
            window.Load();
            // A board made after the window (as a setup save makes it anew) hears the pick after it.
            if (popup == Popup::AfterTheWindowHears) {
                RosterBoard::Unload();
                room.board();
            }
            // The most valued player left, whose price by default is far above the one typed.
            const PlayerS& table = PlayerModule::PlayerTable(0);
            const int32_t eav = table.ColIndex("EAV$"), drafted = table.ColIndex("Drafted");
            int32_t best = -1;
            for (int32_t r = 0; r < table.rows(); ++r)
                if (table.TextMatrixRawRow(r, drafted).isEmpty() &&
                    (best < 0 || table.NumberRawRow(r, eav) > table.NumberRawRow(best, eav)))
                    best = r;
            ASSERT_GE(best, 0) << at;
            ASSERT_GT(table.NumberRawRow(best, eav), price + 10) << at;
            const int32_t id = table.GetPlayerId(best);
            const QString name = table.TextMatrixRawRow(best, table.ColIndex("PLAYER"));
            const int16_t team = DraftModule::GetCurrentTeamNumber();
            QString slot;
            int32_t lastOpen = 0;
            bool usedFlex = false;
            const int16_t row = DraftModule::FindOpenRosterRow(
                id, team, table.TextMatrixRawRow(best, table.ColIndex("POS")), slot, false, lastOpen, usedFlex);
            ASSERT_GE(row, 0) << at;
            ASSERT_TRUE(DraftModule::DraftPlayer(nullptr, row, team, slot, id, -1, -1, false, QString())) << at;
            if (popup == Popup::Later)
                PlayerPopupPresenter::Instance().Open(room.board(), row,
                                                      DraftModule::GetRosterCol(team, DraftModule::fieldPlayer));
            EXPECT_EQ(fixture.league.count(QStringLiteral("select cost from ") + Edition::SportCode() +
                                           QStringLiteral("Rosters where playerId = ") + QString::number(id)),
                      int32_t(price))
                << at;

            MockDraftPresenter fresh;
            fresh.Load();
            EXPECT_EQ(maxBidOf(window, name).toStdString(), maxBidOf(fresh, name).toStdString()) << at;
        }
    }
}

// The notes tooltip of the intel list follows the program's Tooltips switch, as every player grid's.
TEST(MockDraftPresenterTest, TheIntelNotesTooltipShowsOnlyWhileTooltipsAreOn)
{
    MockDraftLeague fixture;
    ASSERT_TRUE(fixture.present());
    MockDraftPresenter window;
    window.Load();
    const grid::GridModel& intel = window.fgIntell();
    ASSERT_GT(intel.Rows(), 1);
    int32_t type = -1, record = -1;
    QString position;
    PlayerModule::GetPlayerLocation(intel.TextMatrix(1, intel.ColIndex("playerId")).toInt(), type, position, record);
    ASSERT_GE(record, 0);
    PlayerS& table = PlayerModule::PlayerTable(type);
    table.SetTextMatrixRawRow(record, table.ColIndex(QStringLiteral("Notes")), QStringLiteral("Sore hamstring"));
    const bool saved = gShowTooltips;
    for (const bool on : {true, false}) {
        gShowTooltips = on;
        EXPECT_EQ(window.IntelRowNotes(1).contains("Sore hamstring"), on) << "tooltips " << on;
    }
    gShowTooltips = saved;
}

}  // namespace
