/*
 * Plays gestures on the football and baseball league setup and checks what a visit stores, shows
 * and asks. A case starts from the stored demo league, calls the presenter's handlers in the order
 * a user would cause them, then ends the visit with cmdOk_Click (Finish) or QueryUnload (close)
 * and reads the database, the boxes and the recorded prompts. Rules common to both sports are
 * templates that take the fixture, with one short test per sport calling them. Answers are queued
 * before the call that asks, and a handler that validates returns true when it refuses the input.
 */
#include "setup/LeagueSetupPresenter.h"

#include "draft/FullDisk.h"
#include "setup/SetupGestureFixture.h"

namespace {

// Each entry leaves the settings where it found them by another route, so Finish must find no
// difference to the stored league. The football league used here is an auction with Dollars
// Allowed 200, DL Start 0 and both copy boxes unticked, which is why the gestures end on those
// values.
TEST_F(FBSetupGestureTest, AGestureThatEndsWhereItStartedStoresNothing)
{
    expectNothingStored({
        {"rushing copy ticked and cleared", [&] {
             setup->chkUseRushingRB_Click(1);
             setup->chkUseRushingRB_Click(0);
         }},
        {"receiving copy ticked and cleared", [&] {
             setup->chkUseReceivingWR_Click(1);
             setup->chkUseReceivingWR_Click(0);
         }},
        {"split autocalc and manual again", [&] {
             // In both frames false means autocalc and true means manual. The league is stored in
             // manual, so an entry that visits autocalc ends with true; the values autocalc filled
             // in between must not be kept as an edit.
             setup->frameBudgetAllocation_Check(false);
             setup->frameBudgetAllocation_Check(true);
         }},
        {"max $ autocalc and manual again", [&] {
             setup->frameDollarAllocation_Check(false);
             setup->frameDollarAllocation_Check(true);
         }},
        {"WR Start changed and back", [&] {
             // The Start is read before it is changed, so the entry returns to whatever the league
             // holds and not to a number fixed here.
             const QString start = setup->positions[size_t(slot("WR"))].start.text;
             typeStart("WR", QStringLiteral("5"));
             typeStart("WR", start);
         }},
        {"DL Start changed and back", [&] {
             typeStart("DL", QStringLiteral("2"));
             typeStart("DL", QStringLiteral("0"));
         }},
        {"flex list chosen again, and changed and back", [&] {
             // Choosing the entry that is already shown raises a click as well, so a click by
             // itself must not count as a change.
             setup->comboFlexDefinition_Click(0, setup->flexDefinition[0]);
             setup->comboFlexDefinition_Click(1, QStringLiteral("All Positions"));
             setup->comboFlexDefinition_Click(1, QStringLiteral("WR / TE"));
         }},
        {"a Start refused as out of range", [&] { typeStart("QB", QStringLiteral("150")); }},
        {"a max $ refused", [&] {
             // The change handler takes the text as typed; the refusal comes with the validation
             // when the box is left. Without that second call the bad value would still be in the
             // box at the save.
             setup->dollarField_Change(0, QStringLiteral("-5"));
             setup->dollarField_Validate(0);
         }},
        {"Dollars Allowed 150, DL Start 2, Serpentine, DL Start 0, Dollars Allowed 200, Auction", [&] {
             // The pairs are interleaved on purpose: 150 is typed in the auction, 200 after the
             // change to Serpentine, and DL goes to 2 under one style and back to 0 under the
             // other. Undoing a value must therefore work under another draft style than the one
             // it was changed in.
             setup->txtDollarsAllowed_Change(QStringLiteral("150"));
             typeStart("DL", QStringLiteral("2"));
             setup->ChooseDraftType(QStringLiteral("Serpentine"));
             typeStart("DL", QStringLiteral("0"));
             setup->txtDollarsAllowed_Change(QStringLiteral("200"));
             setup->ChooseDraftType(QStringLiteral("Auction"));
         }},
        {"Straight, the cost popup ticked and cleared, Auction", [&] {
             // The popup is ticked and cleared while the draft is Straight. The later return to
             // Auction has to end with the popup as the league has it, as if it had not been
             // touched.
             setup->ChooseDraftType(QStringLiteral("Straight"));
             clickPopup(true);
             clickPopup(false);
             setup->ChooseDraftType(QStringLiteral("Auction"));
         }},
        {"split arrow up and down in autocalc, manual again", [&] {
             setup->frameBudgetAllocation_Check(false);
             setup->btnAlloc_Click(QStringLiteral("qb"), true);
             setup->btnAlloc_Click(QStringLiteral("qb"), false);
             setup->frameBudgetAllocation_Check(true);
         }},
        // The value left in the box is the edit: one typed back to what the box showed is none.
        {"Straight, Dollars Allowed 260 typed, Auction", [&] {
             // Straight fixes the money at 260, so 260 is what the box shows and typing it edits
             // nothing. Back at Auction the league's 200 has to return, not the 260 last seen in
             // the box.
             setup->ChooseDraftType(QStringLiteral("Straight"));
             EXPECT_FALSE(typeDollarsAllowed(QStringLiteral("260")));
             setup->ChooseDraftType(QStringLiteral("Auction"));
         }},
        {"Straight, Dollars Allowed 300 typed, 260 typed, Auction", [&] {
             setup->ChooseDraftType(QStringLiteral("Straight"));
             EXPECT_FALSE(typeDollarsAllowed(QStringLiteral("300")));
             EXPECT_FALSE(typeDollarsAllowed(QStringLiteral("260")));
             setup->ChooseDraftType(QStringLiteral("Auction"));
         }},
        {"Straight, Dollars Allowed 300 and 260 typed in one go, Auction", [&] {
             setup->ChooseDraftType(QStringLiteral("Straight"));
             // typeKeys sends the keys without leaving the box, while typeDollarsAllowed also
             // leaves it and returns whether the value was refused. Here 300 and 260 belong to one
             // stay in the box; in the entry before, the box was left in between.
             typeKeys([&](const QString& keys) { setup->txtDollarsAllowed_Change(keys); }, QStringLiteral("300"));
             EXPECT_FALSE(typeDollarsAllowed(QStringLiteral("260")));
             setup->ChooseDraftType(QStringLiteral("Auction"));
         }},
        {"Straight, Dollars Allowed 300, 301 and 260 typed, Auction", [&] {
             setup->ChooseDraftType(QStringLiteral("Straight"));
             // Two different edits come before the return to 260. The comparison must go to what
             // the box showed when Straight was chosen, not to the value of the previous edit,
             // which is 301.
             for (const char* typed : {"300", "301", "260"})
                 EXPECT_FALSE(typeDollarsAllowed(QLatin1String(typed)));
             setup->ChooseDraftType(QStringLiteral("Auction"));
         }},
        {"max $ autocalc, QB Max $ typed and typed back, manual again", [&] {
             setup->frameDollarAllocation_Check(false);
             // The text is read after the switch to autocalc, because typing back means the value
             // autocalc shows, which need not be the one shown in manual.
             const QString shown = setup->dollarFields[0].text;
             EXPECT_FALSE(typeMaxDollars(0, QStringLiteral("50")));
             EXPECT_FALSE(typeMaxDollars(0, shown));
             setup->frameDollarAllocation_Check(true);
         }},
    });
}

// A box typed key by key back to what it showed leaves nothing to save and nothing to ask.
TEST_F(FBSetupGestureTest, ABoxTypedBackLeavesNothingToSave)
{
    // The box is looked up by its field name, since the parameter handlers take an index. The
    // index is found once and used in all rounds of the test.
    const int passingTd = setup->FindParameterBox(QStringLiteral("|pointsPerPassingTD"));
    const struct {
        const char* what;
        std::function<void()> gestures;
    } cases[] = {
        {"points per passing TD 6 and 4", [&] {
             // Both numbers are typed and the box is left after each, so 6 is accepted as an edit
             // before 4, the league's value, takes it back.
             for (const char* typed : {"6", "4"}) {
                 typeKeys([&](const QString& keys) { setup->txtParameter_Change(passingTd, keys); }, QLatin1String(typed));
                 EXPECT_FALSE(setup->txtParameter_Validate(passingTd));
             }
         }},
        {"QB Max $ 50 and back", [&] {
             const QString shown = setup->dollarFields[0].text;
             EXPECT_FALSE(typeMaxDollars(0, QStringLiteral("50")));
             EXPECT_FALSE(typeMaxDollars(0, shown));
         }},
        {"Dollars Allowed 300 and 200", [&] {
             EXPECT_FALSE(typeDollarsAllowed(QStringLiteral("300")));
             EXPECT_FALSE(typeDollarsAllowed(QStringLiteral("200")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startCase();
        c.gestures();
        // Clean means three things here: the dirty flag is off, the window may close, and no
        // prompt came up. No answer is queued, since no question is expected.
        EXPECT_FALSE(setup->Dirty());
        EXPECT_TRUE(setup->QueryUnload());
        EXPECT_TRUE(league.messages.prompts().isEmpty());
    }
}

TEST_F(BBSetupGestureTest, AGestureThatEndsWhereItStartedStoresNothing)
{
    // The baseball league starts as a Rotisserie auction with Advanced ticked, AL/NL players, C
    // Start 2 and Dollars Allowed 280. Each entry ends on these values, some through a cascade of
    // the presenter rather than by typing them.
    expectNothingStored({
        {"Auction Style Drafting cleared and ticked", [&] {
             setup->frameAuctionStyle_Click(false);
             setup->frameAuctionStyle_Click(true);
         }},
        {"Rotisserie chosen again", [&] { setup->tbtnRoto_Click(); }},
        {"Fantasy and back", [&] {
             setup->tbtnFantasy_Click();
             setup->tbtnRoto_Click();
         }},
        {"Advanced cleared and ticked", [&] {
             setup->chkAdvanced_Click(0);
             setup->chkAdvanced_Click(1);
         }},
        {"Advanced ticked again", [&] { setup->chkAdvanced_Click(1); }},
        {"Players to include AL and back", [&] {
             // The combo takes the text on change, and leaving it is a separate event. Both are
             // sent for each choice, as they would come from the window.
             setup->cmbLeague_Change(QStringLiteral("AL"));
             setup->cmbLeague_LostFocus();
             setup->cmbLeague_Change(QStringLiteral("AL/NL"));
             setup->cmbLeague_LostFocus();
         }},
        {"C Start changed and back", [&] {
             typeStart("C", QStringLiteral("3"));
             typeStart("C", QStringLiteral("2"));
         }},
        {"Serpentine from the list, Auction Style Drafting ticked", [&] {
             // The style is left through the list and reached again through the tick box, so the
             // two controls have to lead to the same stored draft type.
             setup->ChooseDraftType(QStringLiteral("Serpentine"));
             setup->frameAuctionStyle_Click(true);
         }},
        {"Auction Style Drafting cleared, Dollars Allowed typed and typed back, ticked", [&] {
             setup->frameAuctionStyle_Click(false);
             // Clearing the box fixes the money at 260, so 300 and then 260 is a round trip.
             // Ticking it again has to bring back the league's 280 and the budgets typed for its
             // teams.
             setup->txtDollarsAllowed_Change(QStringLiteral("300"));
             setup->txtDollarsAllowed_Change(QStringLiteral("260"));
             setup->frameAuctionStyle_Click(true);
         }},
        {"Auction Style Drafting cleared, Dollars Allowed 260 typed key by key, ticked", [&] {
             setup->frameAuctionStyle_Click(false);
             EXPECT_FALSE(typeDollarsAllowed(QStringLiteral("260")));
             setup->frameAuctionStyle_Click(true);
         }},
        {"Fantasy, rank display Fantasy Points, Rotisserie", [&] {
             setup->tbtnFantasy_Click();
             // Fantasy Points is a choice of the fantasy system. On the return to Rotisserie the
             // league's own rank display has to show again, or the save would store one that roto
             // does not offer.
             setup->ChooseRankDisplay(QStringLiteral("Fantasy Points"));
             setup->tbtnRoto_Click();
         }},
        {"Serpentine, cheatsheet display Roto Scoring Value, Auction", [&] {
             setup->ChooseDraftType(QStringLiteral("Serpentine"));
             // The display is chosen while the draft is Serpentine and is let go by the return to
             // Auction, where the league's stored choice takes its place.
             setup->ChooseCheatsheetDisplay(QStringLiteral("Roto Scoring Value"));
             setup->ChooseDraftType(QStringLiteral("Auction"));
         }},
        {"Advanced cleared, WHIP unticked and ticked, Advanced ticked", [&] {
             setup->chkAdvanced_Click(0);
             // WHIP is unticked and ticked while the boxes merely say whether a category counts.
             // Its weight, sign included, has to be back when Advanced shows the numbers again.
             toggleScore("WHIP");
             toggleScore("WHIP");
             setup->chkAdvanced_Click(1);
         }},
        {"a weight typed and typed back", [&] {
             typeScore("HR", QStringLiteral("3"));
             typeScore("HR", QStringLiteral("1.5"));
         }},
        // The order takes no trade while it is dealt for other teams, so the pick goes back first.
        {"C Start 3, pick 2 to team 5, C Start 2, pick 2 back, # Teams 13 and 12, Dollars Allowed 300 and 280", [&] {
             // Pick 2 of the stored order belongs to team 9. It goes to team 5 and back to 9, with
             // the C Start raised before the trade and lowered between the two; the team count and
             // the dollars then make their own round trips on top of it.
             typeStart("C", QStringLiteral("3"));
             tradePick(2, 5);
             typeStart("C", QStringLiteral("2"));
             tradePick(2, 9);
             typeTeamCount(QStringLiteral("13"));
             typeTeamCount(QStringLiteral("12"));
             setup->txtDollarsAllowed_Change(QStringLiteral("300"));
             setup->txtDollarsAllowed_Change(QStringLiteral("280"));
         }},
    });
}

// A real change replaces only what the new choice needs. Dollars Allowed moves the budgets it
// gave, not those typed for a team; a draft that stops being an auction has the fixed budgets;
// the reset question comes wherever the budgets the draft spends change, by a cascade too.
TEST_F(FBSetupGestureTest, ARealChangeReplacesOnlyWhatItNeeds)
{
    // Lists the budgets in team order as one string. The inner query does the ordering, so a
    // single comparison covers the twelve teams.
    const char* budgets = "select group_concat(budget, ' ') from (select budget from Teams order by teamNumber)";
    // The typed football budgets are 190 plus three times the team number: 193 for team 1, 226 for
    // team 12. Team 4 would have 202 by that rule but holds the league's amount instead, so it
    // alone moves to 250 with Dollars Allowed, while the other eleven stay.
    expectStored({
        {"Dollars Allowed 250", [&] { setup->txtDollarsAllowed_Change(QStringLiteral("250")); },
         {{budgets, "193.0 196.0 199.0 250.0 205.0 208.0 211.0 214.0 217.0 220.0 223.0 226.0"},
          {"select dollarsAllowed from FBLeagueParameters", "250"}}},
        {"Straight", [&] { setup->ChooseDraftType(QStringLiteral("Straight")); },
         {{"select count(*) from Teams where budget <> 260", "0"}, {"select dollarsAllowed from FBLeagueParameters", "260"},
          {"select draftType from FBLeagueParameters", "Straight"}}},
    });
    for (const char* type : {"Straight", "Serpentine"}) {
        SCOPED_TRACE(type);
        startCase();
        setup->ChooseDraftType(QLatin1String(type));
        // Answering No to the reset question makes Finish return false, so the save is off and the
        // window stays. The budgets were changed here by the draft type and not by typing, and the
        // question has to come all the same.
        league.messages.answer(SetupMessage::No);
        EXPECT_FALSE(setup->cmdOk_Click());
        EXPECT_TRUE(resetAsked());
    }
}

TEST_F(BBSetupGestureTest, ARealChangeReplacesOnlyWhatItNeeds)
{
    const char* budgets = "select group_concat(budget, ' ') from (select budget from Teams order by teamNumber)";
    // The budgets as stored: 270 plus three times the team number, except for team 4, which
    // follows the league's 280.
    const char* typed = "273.0 276.0 279.0 280.0 285.0 288.0 291.0 294.0 297.0 300.0 303.0 306.0";
    const char* display = "select cheatsheetDisplayOption || '|' || rankDisplayOption from BBLeagueParameters";
    expectStored({
        {"Dollars Allowed 300", [&] { setup->txtDollarsAllowed_Change(QStringLiteral("300")); },
         {{budgets, "273.0 276.0 279.0 300.0 285.0 288.0 291.0 294.0 297.0 300.0 303.0 306.0"}}},
        // Both display choices are offered in a serpentine roto league.
        {"Serpentine", [&] { setup->ChooseDraftType(QStringLiteral("Serpentine")); },
         {{display, "Adjusted Inflation Value|Roto Scoring Value"}, {budgets, typed}}},
        // A fantasy league offers no roto value: that choice alone gives way.
        {"Fantasy", [&] { setup->tbtnFantasy_Click(); },
         {{display, "Adjusted Inflation Value|Expected Auction Value"}, {budgets, typed}}},
        {"Auction Style Drafting cleared", [&] { setup->frameAuctionStyle_Click(false); },
         {{"select count(*) from Teams where budget <> 260", "0"}, {"select draftType from BBLeagueParameters", "Serpentine"}}},
    });
    // The budgets a cascade changes go through the reset question, as budgets typed do.
    startCase();
    // Clearing the box sets the budgets to 260 without any typing on the teams page. The question
    // still comes, and after No the database has to equal the baseline, so nothing may be written
    // before the answer.
    setup->frameAuctionStyle_Click(false);
    league.messages.answer(SetupMessage::No);
    EXPECT_FALSE(setup->cmdOk_Click());
    EXPECT_TRUE(resetAsked());
    EXPECT_EQ(differences(baseline, storedLeague()), "");
}

// A draft style changed and changed back beside a real Start change: the Start alone decides the
// order, which keeps the traded pick and the keeper with his price, and adds a round at the end.
template <class Test>
void expectStyleUndoneKeepsTheOrder(Test& test, const char* position, const char* start,
                                    const std::vector<std::pair<const char*, std::function<void()>>>& styles)
{
    // The number of rows in the draft order is compared before and after, to see that the raised
    // Start added one round and no more.
    const char* picks = "select count(*) from DraftOrder";
    for (const auto& [what, style] : styles)
        for (const bool styleFirst : {true, false}) {
            SCOPED_TRACE(std::string(what) + (styleFirst ? " before the Start" : " after the Start"));
            test.startCase();
            const QString before = test.stored(QLatin1String(picks));
            if (styleFirst)
                style();
            test.typeStart(position, QLatin1String(start));
            if (!styleFirst)
                style();
            test.league.messages.answer(SetupMessage::Yes);
            EXPECT_TRUE(test.setup->cmdOk_Click());
            EXPECT_TRUE(test.resetAsked());
            EXPECT_FALSE(test.keepersNamed());
            // One more Start gives each of the twelve teams one more pick, so the order grows by
            // 12 rows.
            EXPECT_EQ(test.stored(QLatin1String(picks)).toInt(), before.toInt() + 12);
            // A stored pick reads as team, keeper and price. Pick 2 is still with team 9 after its
            // trade, without keeper or price; pick 5 is still with team 5 and holds the keeper at
            // 17. An order dealt afresh would have lost both.
            EXPECT_EQ(test.storedPick(2), QStringLiteral("9|0|0"));
            EXPECT_EQ(test.storedPick(5), QStringLiteral("5|") + QString::number(test.keeper) + QStringLiteral("|17"));
        }
}

TEST_F(FBSetupGestureTest, AStyleUndoneBesideAStartChangeKeepsTradesAndKeepers)
{
    // WR 4 is one above the stored Start, as the 12 added picks require. Changing the demo
    // league's WR Start would mean changing this number too.
    expectStyleUndoneKeepsTheOrder(*this, "WR", "4",
                                   {{"Serpentine and back", [&] {
                                         setup->ChooseDraftType(QStringLiteral("Serpentine"));
                                         setup->ChooseDraftType(QStringLiteral("Auction"));
                                     }},
                                    {"Straight and back", [&] {
                                         setup->ChooseDraftType(QStringLiteral("Straight"));
                                         setup->ChooseDraftType(QStringLiteral("Auction"));
                                     }}});
}

TEST_F(BBSetupGestureTest, AStyleUndoneBesideAStartChangeKeepsTradesAndKeepers)
{
    // In baseball the style can be put back in two ways, through the list and through the tick
    // box, and both must leave the order to the Start alone.
    expectStyleUndoneKeepsTheOrder(*this, "OF", "6",
                                   {{"Straight and Auction again", [&] {
                                         setup->ChooseDraftType(QStringLiteral("Straight"));
                                         setup->ChooseDraftType(QStringLiteral("Auction"));
                                     }},
                                    {"Auction Style Drafting cleared and ticked", [&] {
                                         setup->frameAuctionStyle_Click(false);
                                         setup->frameAuctionStyle_Click(true);
                                     }}});
}

// What the save keeps of money typed: Dollars Allowed typed while the draft was no auction is the
// league's once it is one again; in baseball a Dollars Allowed change leaves the draft standing,
// while a budget typed for a team resets it.
TEST_F(FBSetupGestureTest, DollarsAllowedTypedWhileNoAuctionStays)
{
    const char* budgets = "select group_concat(budget, ' ') from (select budget from Teams order by teamNumber)";
    // In Straight the money would be 260, but 300 is typed before the return to Auction. The typed
    // number becomes the league's: team 4, which follows Dollars Allowed, goes to 300, and the
    // budgets typed for the other teams come back unchanged.
    expectStored({{"Straight, Dollars Allowed 300, Auction", [&] {
                       setup->ChooseDraftType(QStringLiteral("Straight"));
                       setup->txtDollarsAllowed_Change(QStringLiteral("300"));
                       setup->ChooseDraftType(QStringLiteral("Auction"));
                   },
                   {{"select dollarsAllowed from FBLeagueParameters", "300"},
                    {budgets, "193.0 196.0 199.0 300.0 205.0 208.0 211.0 214.0 217.0 220.0 223.0 226.0"}}}});
}

TEST_F(BBSetupGestureTest, DollarsAllowedTypedWhileNoAuctionStays)
{
    // The same in baseball, with the style left and reached through the tick box. Team 4 is the
    // team to look at, because it takes its budget from Dollars Allowed.
    expectStored({{"Auction Style Drafting cleared, Dollars Allowed 300, ticked", [&] {
                       setup->frameAuctionStyle_Click(false);
                       setup->txtDollarsAllowed_Change(QStringLiteral("300"));
                       setup->frameAuctionStyle_Click(true);
                   },
                   {{"select dollarsAllowed from BBLeagueParameters", "300"},
                    {"select budget from Teams where teamNumber = 4", "300"}}}});
}

// A baseball league saved as no auction keeps the budgets typed for its teams: the next visit
// stores them again with its own change.
TEST_F(BBSetupGestureTest, ALeagueSavedAsNoAuctionKeepsItsTypedBudgets)
{
    const QString budgets = QStringLiteral("select group_concat(budget, ' ') from (select budget from Teams order by teamNumber)");
    // The budgets are read before the first case, as the value that two visits in a row have to
    // keep.
    const std::string typed = stored(budgets).toStdString();
    for (const char* style : {"Straight", "Serpentine"}) {
        SCOPED_TRACE(style);
        startCase();
        // The first visit stores the style by itself. The presenter then starts the second visit
        // from a league stored as no auction, which is the state under test.
        savedVisit([&] { setup->ChooseDraftType(QLatin1String(style)); });
        EXPECT_EQ(stored(budgets).toStdString(), typed);
        // The scoring system is the only change of the second visit. The save writes the teams
        // along with it and must not put the fixed 260 in place of the typed budgets.
        setup->tbtnFantasy_Click();
        league.messages.answer(SetupMessage::Yes);
        EXPECT_TRUE(setup->cmdOk_Click());
        EXPECT_EQ(stored(budgets).toStdString(), typed);
    }
}

TEST_F(BBSetupGestureTest, ADollarsAllowedChangeKeepsTheDraftAndATypedBudgetResetsIt)
{
    const QString rosters = QStringLiteral("select count(*) from BBRosters");
    // Counts the players already drafted. A reset would empty this table, so the same count after
    // the save shows that the draft was left standing.
    const int32_t picks = league.count(rosters);
    startCase();
    setup->txtDollarsAllowed_Change(QStringLiteral("300"));
    // No answer is queued for this Finish: a change of Dollars Allowed alone is saved without the
    // reset question.
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_FALSE(resetAsked());
    EXPECT_EQ(league.count(rosters), picks);
    EXPECT_EQ(stored(QStringLiteral("select dollarsAllowed from BBLeagueParameters")), QStringLiteral("300"));

    startCase();
    // A budget typed for one team is enough to bring the question. No is answered, so Finish
    // returns false and the 150 isn't saved.
    typeBudget(1, QStringLiteral("150"));
    league.messages.answer(SetupMessage::No);
    EXPECT_FALSE(setup->cmdOk_Click());
    EXPECT_TRUE(resetAsked());
}

// A goal typed stays the category's while it counts, however the goals page is shown again.
TEST_F(BBSetupGestureTest, AGoalTypedSurvivesLeavingTheGoalsPage)
{
    // Reads the stored goal of HR for roto and position category 0; other rows of the table hold
    // goals for other systems and categories.
    const char* hr = "select goal from BBScoringParameters where fantasySystem = 'roto' and parameterName = 'HR' and "
                     "positionCategoryId = 0";
    const auto typedThen = [&](const std::function<void()>& after) {
        // The returned gesture keeps its own copy of after, because the parameter refers to a
        // temporary that is gone when expectStored runs the gesture. The fixture is reached
        // through the captured this, which outlives it.
        return [&, after] {
            typeGoal("HR", QStringLiteral("77"));
            after();
            // The goals page is shown once more before the save, so filling it again must not put
            // the stored goal over the typed 77.
            setup->RunLink(QStringLiteral("mnuGoals"));
        };
    };
    expectStored({
        {"page 7 and back", typedThen([&] {
             setup->cmdNext_Click();
             setup->cmdPrev_Click();
         }),
         {{hr, "77"}}},
        {"the menu page", typedThen([&] { setup->cmdTop_Click(); }), {{hr, "77"}}},
        {"Fantasy and Rotisserie again", typedThen([&] {
             // The goals page is opened under Fantasy too, so it is filled for another system
             // before Rotisserie brings the roto goals back.
             setup->tbtnFantasy_Click();
             setup->JumpTabGoals();
             setup->tbtnRoto_Click();
         }),
         {{hr, "77"}}},
        {"HR weighted 2", typedThen([&] { typeScore("HR", QStringLiteral("2")); }), {{hr, "77"}}},
        // A category no longer counted has no goal to store.
        {"HR weighted 0", typedThen([&] { typeScore("HR", QStringLiteral("0")); }), {{hr, "250"}}},
    });
}

// A weight of an Advanced league keeps its sign over visits that clear and tick Advanced again.
TEST_F(BBSetupGestureTest, AWeightKeepsItsSignOverTwoVisits)
{
    const char* whip = "select score from BBScoringParameters where fantasySystem = 'roto' and parameterName = 'WHIP'";
    startCase();
    // Without Advanced the page just says whether WHIP counts, yet the save has to write -1.
    // Storing 1 here would turn a category where less is better into one where more is better.
    setup->chkAdvanced_Click(0);
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_EQ(stored(QLatin1String(whip)), QStringLiteral("-1"));
    openSetup();
    setup->chkAdvanced_Click(1);
    // The cell is checked before the save, so the sign must have come through the reopened visit
    // itself and not be put right while storing.
    EXPECT_EQ(setup->fg().TextMatrix(scoreCell("WHIP").first, scoreCell("WHIP").second), QStringLiteral("-1"));
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_EQ(stored(QLatin1String(whip)), QStringLiteral("-1"));
    // A category without a weight ticked counts once.
    openSetup();
    // Weight 0 is stored and the setup opened again, so no sign is left to return to. Ticking the
    // category without Advanced then gives 1, not -1.
    typeScore("WHIP", QStringLiteral("0"));
    EXPECT_TRUE(setup->cmdOk_Click());
    openSetup();
    setup->chkAdvanced_Click(0);
    toggleScore("WHIP");
    setup->chkAdvanced_Click(1);
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_EQ(stored(QLatin1String(whip)), QStringLiteral("1"));
}

// A template replaces what the gestures before it set: the same league is stored with or without
// them.
TEST_F(FBSetupGestureTest, ATemplateReplacesWhatWasSetBeforeIt)
{
    // Takes the first template the setup offers, whatever its name. The trailing underscore is
    // needed because template is a C++ keyword.
    const auto template_ = [&] { setup->ApplyLeagueTemplate(setup->TemplateNames().first()); };
    // The league as stored by the template alone is the reference. Comparing against it, instead
    // of listing values, covers whatever the template sets.
    const QStringList alone = storedAfter(template_);
    for (const auto& [what, before] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"rushing copy ticked", [&] { setup->chkUseRushingRB_Click(1); }},
             {"receiving copy ticked", [&] { setup->chkUseReceivingWR_Click(1); }},
             {"split in autocalc with an arrow", [&] {
                  // The arrow moves a share away from what autocalc had computed. If that step
                  // outlived the template, the stored split would differ from the reference.
                  setup->frameBudgetAllocation_Check(false);
                  setup->btnAlloc_Click(QStringLiteral("rb"), true);
              }}}) {
        SCOPED_TRACE(what);
        // The gesture and the template run within one visit, in this order. An empty difference
        // means that nothing set by the gesture reached the database.
        EXPECT_EQ(differences(alone, storedAfter([&] {
                                  before();
                                  template_();
                              })),
                  "");
    }
}

TEST_F(BBSetupGestureTest, ATemplateReplacesWhatWasSetBeforeIt)
{
    const auto template_ = [&] {
        setup->ApplyLeagueTemplate(setup->TemplateNames().first());
        // Advanced is ticked after the template in the reference run and in the compared runs
        // alike, so the stored leagues are compared in the same mode also when the gesture before
        // had cleared it.
        setup->chkAdvanced_Click(1);
    };
    const QStringList alone = storedAfter(template_);
    for (const auto& [what, before] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"Advanced cleared", [&] { setup->chkAdvanced_Click(0); }},
             {"a weight typed", [&] { typeScore("HR", QStringLiteral("4")); }},
             {"a display chosen", [&] { setup->ChooseRankDisplay(QStringLiteral("Expected Auction Value")); }}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(differences(alone, storedAfter([&] {
                                  before();
                                  template_();
                              })),
                  "");
    }
}

// A template whose rushing or receiving grids are one file ticks the copy; cleared, the copy leaves
// the template's grids on the other positions, not those of before the template.
TEST_F(FBSetupGestureTest, ACopyClearedAfterATemplateKeepsTheTemplatesGrids)
{
    // Adds a template "One File" as a copy of "Fantasy Points Generic" and points its rushing
    // parameters at one file and its receiving parameters at another. The stored Receiving_RB grid
    // gets base points 4, so a grid left over from before the template can be told from the
    // template's own.
    league.db().Execute(QStringLiteral(
        "alter table LeagueTemplates add column [One File] text; update LeagueTemplates set [One File] = [Fantasy Points "
        "Generic]; update LeagueTemplates set [One File] = 'fbadv-standard-rushing_rb.fg' where parameterName like "
        "'Rushing%'; update LeagueTemplates set [One File] = 'fbadv-standard-receiving_wr.fg' where parameterName like "
        "'Receiving%'; update FBAdvScoringParameters set basePoints = 4 where position = 'Receiving_RB'"));
    league.keepFiles();
    // Joins the scoring rules of one position into a single string, in the order of their ids. A
    // rule reads as name, from-to range, base points, additional unit and the points thereafter,
    // so two equal strings mean equal grids, order included.
    const auto rules = [&](const char* position) {
        return stored(QStringLiteral("select group_concat(rule, ' ') from (select parameterName || ':' || fromValue || '-' || "
                                     "toValue || ':' || basePoints || ':' || additionalUnit || ':' || pointThereAfter as rule "
                                     "from FBAdvScoringParameters where position = '") +
                      QLatin1String(position) + QStringLiteral("' order by advScoringParameterId)"));
    };
    // source is the position whose file the template names for the whole group, and targets are
    // the positions that copy it. Clearing the copy has to leave the targets with the rules of the
    // source.
    const struct {
        const char* what;
        std::function<void()> clear;
        const char* source;
        std::vector<const char*> targets;
    } cases[] = {
        {"rushing copy cleared", [&] { setup->chkUseRushingRB_Click(0); }, "Rushing_RB", {"Rushing_QB", "Rushing_WR", "Rushing_TE"}},
        {"receiving copy cleared", [&] { setup->chkUseReceivingWR_Click(0); }, "Receiving_WR", {"Receiving_RB", "Receiving_TE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startCase();
        setup->ApplyLeagueTemplate(QStringLiteral("One File"));
        // Both boxes are ticked by the template itself, since the positions of each group share
        // one file. The gesture that follows is then a real clearing and not a click on an empty
        // box.
        EXPECT_EQ(setup->chkUseRushingRB, 1);
        EXPECT_EQ(setup->chkUseReceivingWR, 1);
        EXPECT_TRUE(league.messages.prompts().isEmpty());
        c.clear();
        league.messages.answer(SetupMessage::Yes);
        EXPECT_TRUE(setup->cmdOk_Click());
        for (const char* target : c.targets)
            EXPECT_EQ(rules(target), rules(c.source)) << target;
    }
}

// The template button names the template only while the pages show it: the close answered No and
// a Finish load the league again.
template <class Test>
void expectTheTemplateNamedUntilTheLeagueShowsAgain(Test& test)
{
    // The two ways out end differently: No drops the template's changes, Yes stores them. In both
    // the window loads the league again, so the pages no longer show a template as chosen.
    const struct {
        const char* what;
        std::function<bool()> close;
    } cases[] = {
        {"closed with No", [&] {
             test.league.messages.answer(SetupMessage::No);
             return test.setup->QueryUnload();
         }},
        {"Finish", [&] {
             test.league.messages.answer(SetupMessage::Yes);
             return test.setup->cmdOk_Click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test.startCase();
        // The name is taken before the template is applied and then compared with the button's
        // caption, so any first template will do.
        const QString name = test.setup->TemplateNames().first();
        test.setup->ApplyLeagueTemplate(name);
        EXPECT_EQ(test.setup->btnLeagueTemplate, name);
        EXPECT_TRUE(c.close());
        // The neutral caption returns also after Finish, although the league stored by then holds
        // the template's values.
        EXPECT_EQ(test.setup->btnLeagueTemplate, QStringLiteral("Select League Template"));
    }
}

TEST_F(FBSetupGestureTest, TheTemplateIsNamedUntilTheLeagueShowsAgain)
{
    expectTheTemplateNamedUntilTheLeagueShowsAgain(*this);
}

TEST_F(BBSetupGestureTest, TheTemplateIsNamedUntilTheLeagueShowsAgain)
{
    expectTheTemplateNamedUntilTheLeagueShowsAgain(*this);
}

// Switching a frame to manual keeps the values it shows, those set in autocalc included; the cost
// popup set on the settings page stays over a later draft-type change.
TEST_F(FBSetupGestureTest, ManualModeAndThePopupKeepTheValuesLastSet)
{
    startCase();
    setup->frameBudgetAllocation_Check(false);
    // Two steps are made in autocalc, qb up and rb down, and the split is read after them. Manual
    // has to take over these numbers and not those autocalc would show without the steps.
    setup->btnAlloc_Click(QStringLiteral("qb"), true);
    setup->btnAlloc_Click(QStringLiteral("rb"), false);
    const QString split = setup->txtParameter[size_t(setup->FindParameterBox(QStringLiteral("|qbAlloc")))].text;
    setup->frameBudgetAllocation_Check(true);
    setup->frameDollarAllocation_Check(false);
    // The change is made without leaving the box, so the text is still "55" right after the switch
    // to manual. After Finish the box is filled from the stored league and reads "55.00".
    setup->dollarField_Change(0, QStringLiteral("55"));
    setup->frameDollarAllocation_Check(true);
    EXPECT_EQ(setup->dollarFields[0].text, QStringLiteral("55"));
    EXPECT_EQ(setup->txtParameter[size_t(setup->FindParameterBox(QStringLiteral("|qbAlloc")))].text, split);
    league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(setup->cmdOk_Click()) << league.messages.prompts().join(QLatin1Char('\n')).toStdString();
    // The split is stored as a score of the field qbAlloc. It is compared as a number, because the
    // text in the box and in the database may be formatted differently.
    EXPECT_EQ(stored(QStringLiteral("select score from FBScoringParameters where screenFieldName = 'qbAlloc'")).toDouble(),
              split.toDouble());
    EXPECT_EQ(setup->dollarFields[0].text, QStringLiteral("55.00"));

    startCase();
    setup->ChooseDraftType(QStringLiteral("Straight"));
    // The popup is ticked while the draft is Straight. The return to Auction must leave that
    // choice as it is, so 1 is expected on the page before the save and in the stored setting
    // after it.
    clickPopup(true);
    setup->ChooseDraftType(QStringLiteral("Auction"));
    EXPECT_EQ(setup->settings.value(ProgramSettingsPage::PopupCost), 1);
    league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_EQ(popupStored(), QStringLiteral("1"));
}

// A display choice the system and style do not offer is never stored; back at the league's system
// and style, the league's choice shows.
TEST_F(BBSetupGestureTest, ADisplayChoiceNotOfferedIsNeverStored)
{
    const char* display = "select cheatsheetDisplayOption || '|' || rankDisplayOption from BBLeagueParameters";
    expectStored({
        {"Serpentine, rank Roto Scoring Value, Fantasy", [&] {
             setup->ChooseDraftType(QStringLiteral("Serpentine"));
             setup->ChooseRankDisplay(QStringLiteral("Roto Scoring Value"));
             setup->tbtnFantasy_Click();
         },
         {{display, "Adjusted Inflation Value|ADP - (Not our Ranking!)"}}},
        {"Fantasy, rank Fantasy Points, Serpentine", [&] {
             setup->tbtnFantasy_Click();
             setup->ChooseRankDisplay(QStringLiteral("Fantasy Points"));
             setup->ChooseDraftType(QStringLiteral("Serpentine"));
         },
         {{display, "Adjusted Inflation Value|Fantasy Points"}}},
    });
}

// A save the disk refuses leaves the visit as it was: the trade, its only change, is saved by the
// next Finish.
template <class Test>
void expectFailedSaveKeepsTheTrade(Test& test)
{
    test.startCase();
    // The disk object gets a way to open the league's databases again, which it needs to make
    // their writes fail.
    FullDisk disk([&] { test.league.openDatabases(); });
    test.tradePick(2, 5);
    test.league.messages.answer(SetupMessage::Yes);
    // The disk is filled after the trade and the queued answer, so it is the save that fails and
    // not the gesture before it.
    disk.Fill();
    EXPECT_FALSE(test.setup->cmdOk_Click());
    disk.Free();
    // The failed save must leave the change marked as one that needs a reset. If the mark were
    // cleared, the next Finish would have nothing to do and the trade would be lost without a
    // word.
    EXPECT_TRUE(test.setup->DirtyRequiresReset());
    // The first Yes was used by the failed Finish. The question comes again for the second one, so
    // it needs its own answer.
    test.league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(test.setup->cmdOk_Click());
    // Pick 2 now belongs to team 5, without keeper or price, where the stored league had team 9.
    EXPECT_EQ(test.storedPick(2), QStringLiteral("5|0|0"));
}

TEST_F(FBSetupGestureTest, AFailedSaveKeepsTheTradeToSaveAgain)
{
    expectFailedSaveKeepsTheTrade(*this);
}

TEST_F(BBSetupGestureTest, AFailedSaveKeepsTheTradeToSaveAgain)
{
    expectFailedSaveKeepsTheTrade(*this);
}

// The auction page's frames keep what they show: switched to manual, the split keeps what autocalc
// showed, its steps of that moment and a share the defensive Starts gave included; a defensive
// Start refills the split in autocalc and nothing else. Each case starts from a league stored with
// the frames' modes given; Finish stores what the boxes show.
TEST_F(FBSetupGestureTest, TheAuctionFramesKeepWhatTheyShow)
{
    // A case names the modes in which the league is stored and then the gestures of the visit
    // under test. The gestures may hold checks of their own in between, since some values are to
    // be seen only in the middle of them.
    struct Case {
        const char* what;
        bool splitManual;
        bool dollarsManual;
        // Run before the save: the split and the QB Max $ it leaves shown.
        std::function<void()> gestures;
    };
    const std::vector<Case> cases = {
        {"DL Start 2, split manual", false, true, [&] {
             // In autocalc the DL Start of 2 gives the defensive share a value other than 0. The
             // switch to manual then has to keep the whole split just as shown, that share
             // included.
             typeStart("DL", QStringLiteral("2"));
             const QStringList autocalc = splitShown();
             EXPECT_NE(scoreBox("|idpAlloc"), QStringLiteral("0"));
             setup->frameBudgetAllocation_Check(true);
             EXPECT_EQ(splitShown(), autocalc);
         }},
        {"arrows in manual, autocalc, arrows in autocalc, manual", false, true, [&] {
             setup->frameBudgetAllocation_Check(true);
             setup->btnAlloc_Click(QStringLiteral("qb"), true);
             setup->btnAlloc_Click(QStringLiteral("rb"), false);
             setup->frameBudgetAllocation_Check(false);
             // Autocalc shows 18 for qb and 35 for rb. One arrow up and one down make 19 and 34,
             // and manual keeps these. The arrows used in manual before the stretch must not be
             // added to them again.
             EXPECT_EQ(splitShown().first(2), QStringList({"18", "35"}));
             setup->btnAlloc_Click(QStringLiteral("qb"), true);
             setup->btnAlloc_Click(QStringLiteral("rb"), false);
             setup->frameBudgetAllocation_Check(true);
             EXPECT_EQ(splitShown().first(2), QStringList({"19", "34"}));
         }},
        {"DL Start 2 beside a split in manual", true, false, [&] {
             // With the split in manual and the Max $ frame in autocalc, a defensive Start must
             // not lead to the QB Max $ being computed again.
             const QString qb = setup->dollarFields[0].text;
             typeStart("DL", QStringLiteral("2"));
             EXPECT_EQ(setup->dollarFields[0].text, qb);
         }},
        {"DL Start 150 refused, split in autocalc", false, true, [&] {
             const QStringList split = splitShown();
             // Typed key by key, 150 passes through 1 and 15, which are good Starts and may refill
             // the split on their way. When the box refuses the whole number, the split has to be
             // what it was before the typing.
             typeKeys([&](const QString& keys) { setup->txtPosition_Change(slot("DL"), keys); }, QStringLiteral("150"));
             EXPECT_TRUE(setup->txtPosition_Validate(slot("DL")));
             EXPECT_EQ(splitShown(), split);
         }},
        {"DL Start 2 beside a split in autocalc", false, false, [&] {
             // Both frames are in autocalc. The Start moves the split, as the defensive share
             // shows, while the QB Max $ of 45.00 stays as typed.
             const QString qb = setup->dollarFields[0].text;
             typeStart("DL", QStringLiteral("2"));
             EXPECT_NE(scoreBox("|idpAlloc"), QStringLiteral("0"));
             EXPECT_EQ(setup->dollarFields[0].text, qb);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startCase();
        // A league stored with the frames' modes, the QB Max $ typed in its mode.
        savedVisit([&] {
            // The modes and the 45 are stored by a visit of their own, so the gestures start from
            // a league loaded that way and not from edits of the same visit.
            setup->frameBudgetAllocation_Check(c.splitManual);
            setup->frameDollarAllocation_Check(c.dollarsManual);
            EXPECT_FALSE(typeMaxDollars(0, QStringLiteral("45")));
        });
        // Both are preconditions: if the stored modes or the 45 didn't come back, the gestures
        // would be checking something else, so the test stops here.
        ASSERT_EQ(setup->manualBudgetAllocation, c.splitManual);
        ASSERT_EQ(setup->dollarFields[0].text, QStringLiteral("45.00"));
        c.gestures();
        // What the boxes show is read after the gestures and before Finish, because the claim is
        // that just these values are stored. The ratio is compared as a number, as its stored text
        // may differ.
        const QStringList split = splitShown();
        const QString qbRatio = scoreBox("|qbRatio");
        league.messages.answer(SetupMessage::Yes);
        EXPECT_TRUE(setup->cmdOk_Click());
        EXPECT_EQ(splitStored(), split);
        EXPECT_EQ(storedScore("qbRatio").toDouble(), qbRatio.toDouble());
    }
}

// A split frame switched to autocalc and back to manual shows what it showed, also where a
// defensive Start changed while the split was manual after an autocalc stretch with arrows.
TEST_F(FBSetupGestureTest, ASplitSwitchedAndSwitchedBackShowsWhatItShowed)
{
    // The autocalc stretch leaves steps for qb and rb behind. The DL Start is then changed in
    // manual, so the split to keep is the one of that moment, and switching to and fro must not
    // bring back the older steps.
    setup->frameBudgetAllocation_Check(false);
    setup->btnAlloc_Click(QStringLiteral("qb"), true);
    setup->btnAlloc_Click(QStringLiteral("rb"), false);
    setup->frameBudgetAllocation_Check(true);
    typeStart("DL", QStringLiteral("1"));
    // The split is joined into one string, so a failure prints both splits in full.
    const std::string split = splitShown().join(QLatin1Char(' ')).toStdString();
    setup->frameBudgetAllocation_Check(false);
    setup->frameBudgetAllocation_Check(true);
    EXPECT_EQ(splitShown().join(QLatin1Char(' ')).toStdString(), split);
}

// A number typed key by key past its box's range gives way, when the box is left, to the value the
// box showed before the typing, with the budgets that follow it; a Max $ above what a team may
// spend is refused too. Nothing of the typing is stored.
template <class Test>
void expectTypingPastTheRangeStoresNothing(Test& test, const std::vector<std::pair<const char*, std::function<bool()>>>& typings,
                                           const QString& kept)
{
    for (const auto& [what, type] : typings) {
        SCOPED_TRACE(what);
        test.startCase();
        // True means the box refused the number when it was left. Asking for exactly one prompt
        // shows that the keys on the way there raised none of their own.
        EXPECT_TRUE(type());
        const QStringList prompts = test.league.messages.prompts();
        ASSERT_EQ(prompts.size(), 1);
        // The message ends with the value the box goes back to, such as "; it stays 200." in
        // football. The text before it names the box and its range, which differ from case to
        // case.
        EXPECT_TRUE(prompts.first().endsWith(QStringLiteral("; it stays ") + kept + QLatin1Char('.'))) << prompts.first().toStdString();
        // Row 4 is the team whose budget follows Dollars Allowed. While the number is typed the
        // budget may follow it, so it too must be back at the league's amount.
        EXPECT_EQ(test.setup->teamSelector().fgFantasyTeams().TextMatrix(4, TeamSelectorPresenter::colBudget).toDouble(),
                  test.dollarsAllowed());
        // The dirty flag is set by hand, so that Finish really writes the league. With nothing
        // marked as changed, an unchanged database would say little about the values held in the
        // boxes.
        test.setup->SetDirty(true);
        EXPECT_TRUE(test.setup->cmdOk_Click());
        EXPECT_FALSE(test.resetAsked());
        EXPECT_EQ(differences(test.baseline, storedLeague()), "");
    }
}

TEST_F(FBSetupGestureTest, ANumberTypedPastItsRangeGivesWayToTheValueBeforeTheTyping)
{
    // The inner lambda copies typed, because the outer parameter is gone by the time the typing
    // runs; this is reached by reference to the fixture.
    const auto dollars = [&](const char* typed) { return [&, typed] { return typeDollarsAllowed(QLatin1String(typed)); }; };
    expectTypingPastTheRangeStoresNothing(*this, {{"Dollars Allowed 100000001", dollars("100000001")}, {"Dollars Allowed 1e12", dollars("1e12")}},
                                          QStringLiteral("200"));
    // A new case is started to read the QB Max $ the stored league shows, as this text is what the
    // refusal has to name and bring back.
    startCase();
    const QString qb = setup->dollarFields[0].text;
    const auto maxDollars = [&](const char* typed) { return [&, typed] { return typeMaxDollars(0, QLatin1String(typed)); }; };
    expectTypingPastTheRangeStoresNothing(*this,
                                          {{"QB Max $ 987654321", maxDollars("987654321")},
                                           {"QB Max $ 1e12", maxDollars("1e12")},
                                           {"QB Max $ 201", maxDollars("201")}},
                                          qb);
    ASSERT_FALSE(league.messages.prompts().isEmpty());
    // The prompt still recorded is that of the last typing, 201, and gives the range as 0 to 200.
    EXPECT_TRUE(league.messages.prompts().first().startsWith(QStringLiteral("\"QB Max $\" takes a number from 0 to 200;")));
}

TEST_F(BBSetupGestureTest, ANumberTypedPastItsRangeGivesWayToTheValueBeforeTheTyping)
{
    const auto dollars = [&](const char* typed) { return [&, typed] { return typeDollarsAllowed(QLatin1String(typed)); }; };
    expectTypingPastTheRangeStoresNothing(*this, {{"Dollars Allowed 100000001", dollars("100000001")}, {"Dollars Allowed 1e12", dollars("1e12")}},
                                          QStringLiteral("280"));
}

// A league stored as Serpentine: clearing "Auction Style Drafting" is the user's last word on the
// money, which is then fixed at 260 unless typed afterwards.
TEST_F(BBSetupGestureTest, ClearingAuctionStyleFixesTheMoneyInALeagueStoredAsSerpentine)
{
    // The three cases use the same steps in another order. Clearing the box comes after the typing
    // in the first two, so the money ends at 260; in the third the 250 is typed afterwards and
    // stays.
    const struct {
        const char* what;
        std::function<void()> gestures;
        const char* shown;
    } cases[] = {
        {"250 typed, ticked, cleared", [&] {
             EXPECT_FALSE(typeDollarsAllowed(QStringLiteral("250")));
             setup->frameAuctionStyle_Click(true);
             setup->frameAuctionStyle_Click(false);
         },
         "260"},
        {"ticked, 250 typed, cleared", [&] {
             setup->frameAuctionStyle_Click(true);
             EXPECT_FALSE(typeDollarsAllowed(QStringLiteral("250")));
             setup->frameAuctionStyle_Click(false);
         },
         "260"},
        {"ticked, cleared, 250 typed", [&] {
             setup->frameAuctionStyle_Click(true);
             setup->frameAuctionStyle_Click(false);
             EXPECT_FALSE(typeDollarsAllowed(QStringLiteral("250")));
         },
         "250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startCase();
        // Serpentine is stored by a visit of its own, through the list. That way keeps the 280, as
        // the ASSERT below confirms, so a later 260 can come only from clearing the box.
        savedVisit([&] { setup->ChooseDraftType(QStringLiteral("Serpentine")); });
        ASSERT_FALSE(setup->auctionStyle);
        ASSERT_EQ(setup->txtDollarsAllowed.text, QStringLiteral("280"));
        c.gestures();
        EXPECT_EQ(setup->txtDollarsAllowed.text, QLatin1String(c.shown));
        league.messages.answer(SetupMessage::Yes);
        EXPECT_TRUE(setup->cmdOk_Click());
        // printf with %g writes a whole number without its decimals, 260 and not 260.0, so the
        // stored amount can be compared with the text of the box.
        EXPECT_EQ(stored(QStringLiteral("select printf('%g', dollarsAllowed) || '|' || draftType from BBLeagueParameters")),
                  QLatin1String(c.shown) + QStringLiteral("|Serpentine"));
    }
}

// Bad input is refused in its box with the number boxes' message, or rounded, and never stored.
TEST_F(FBSetupGestureTest, AMaxDollarsOutOfRangeIsRefusedInItsBox)
{
    // One value below the range, one above it and one that is no number at all. All three are
    // refused with the same message, and the box returns to what it showed.
    for (const char* typed : {"-5", "1e12", "abc"}) {
        SCOPED_TRACE(typed);
        startCase();
        const QString shown = setup->dollarFields[0].text;
        setup->dollarField_Change(0, QLatin1String(typed));
        EXPECT_TRUE(setup->dollarField_Validate(0));
        // The upper limit is left out of the comparison, since it depends on the league's money;
        // the lower one is 0.
        EXPECT_TRUE(league.messages.prompts().last().startsWith(QStringLiteral("\"QB Max $\" takes a number from 0 to ")));
        EXPECT_EQ(setup->dollarFields[0].text, shown);
        // Marking the setup dirty makes Finish write the league, so the comparison with the
        // baseline also covers what the refused box hands to the save.
        setup->SetDirty(true);
        EXPECT_TRUE(setup->cmdOk_Click());
        EXPECT_EQ(differences(baseline, storedLeague()), "");
    }
}

TEST_F(BBSetupGestureTest, AHalfTeamCountIsRoundedAsFootballRoundsIt)
{
    startCase();
    // 12.5 becomes 12, not 13. As 12 is the stored count, the order isn't dealt again and the save
    // leaves the database as it was.
    typeTeamCount(QStringLiteral("12.5"));
    EXPECT_EQ(setup->txtTeamCount.text, QStringLiteral("12"));
    setup->SetDirty(true);
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_EQ(differences(baseline, storedLeague()), "");
}

// The draft order shows the teams it will store, new ones by their names, before the save; and a
// cost popup ticked and cleared again on the settings page leaves nothing to save.
template <class Test>
void expectOrderAndOptionsShowTheEdits(Test& test)
{
    test.startCase();
    test.typeTeamCount(QStringLiteral("13"));
    const grid::GridModel& order = test.setup->draftOrder().fgDraftOrder();
    // Row 13 of the order is pick 13, the first one a twelve-team league would not give to a
    // thirteenth team. It shows the new team's default name before anything is stored.
    EXPECT_EQ(order.DisplayText(13, DraftOrderPresenter::colTeam), QStringLiteral("Team 13"));
    // A second case, so that the team added above doesn't count as a change in the check that
    // nothing is left to save.
    test.startCase();
    test.clickPopup(true);
    test.clickPopup(false);
    EXPECT_FALSE(test.setup->Dirty());
    EXPECT_TRUE(test.setup->QueryUnload());
    EXPECT_TRUE(test.league.messages.prompts().isEmpty());
}

TEST_F(FBSetupGestureTest, TheShownValuesFollowTheEdits)
{
    expectOrderAndOptionsShowTheEdits(*this);
}

TEST_F(BBSetupGestureTest, TheShownValuesFollowTheEdits)
{
    expectOrderAndOptionsShowTheEdits(*this);
}


// A player is the keeper of one pick, also while a lowered Start keeps his pick out of the grid:
// chosen for another pick he leaves his own, Clear Keepers clears him, and chosen for a pick while
// the grid shows him on another he is refused.
template <class Test>
void expectAKeeperOnOnePick(Test& test, const char* position)
{
    // Lists the picks that hold a keeper, in order. ifnull turns the null that group_concat gives
    // for no rows into an empty string, which is what the Clear Keepers case expects.
    const char* keeperPicks = "select ifnull(group_concat(draftOrder, ' '), '') from "
                              "(select draftOrder from DraftOrder where keeperId > 0 order by draftOrder)";
    // onLastPick says that the keeper stays where the setup below put him, and stored is then null
    // because that pick's number is known only at run time.
    const struct {
        const char* what;
        bool startLowered;
        std::function<void()> gesture;
        bool onLastPick;
        const char* stored;
    } cases[] = {
        {"chosen for pick 9 while the Start is lower", true, [&] { test.chooseKeeper(9, test.keeper); }, false, "9"},
        {"chosen for pick 9", false, [&] { test.chooseKeeper(9, test.keeper); }, true, nullptr},
        {"Clear Keepers while the Start is lower", true, [&] { test.setup->draftOrder().btnClearKeepers_Click(); }, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test.startCase();
        // Row 0 is the heading, so the last row's index is also the number of the last pick. That
        // pick belongs to the round which disappears when a Start goes down by one.
        const int last = test.setup->draftOrder().fgDraftOrder().Rows() - 1;
        // Pick 5 is emptied before the keeper is chosen for the last pick. In the other order he
        // would be on two picks for a moment and the choice would be refused.
        test.chooseKeeper(5, 0);
        test.chooseKeeper(last, test.keeper);
        test.league.messages.answer(SetupMessage::Yes);
        ASSERT_TRUE(test.setup->cmdOk_Click());
        ASSERT_EQ(test.stored(QLatin1String(keeperPicks)), QString::number(last));
        // The prompts of the preparing save are dropped, so the count below covers the gesture
        // alone.
        test.league.messages.shown.clear();
        const QString start = test.setup->positions[size_t(test.slot(position))].start.text;
        if (c.startLowered)
            test.typeStart(position, QString::number(start.toInt() - 1));
        c.gesture();
        test.typeStart(position, start);
        // One refusal is expected where the grid shows the keeper on the last pick while he is
        // chosen for pick 9. With his pick hidden he may move, and no message comes.
        EXPECT_EQ(test.league.messages.prompts().filter(QStringLiteral(" is already on a team")).size(),
                  c.onLastPick ? 1 : 0);
        test.league.messages.answer(SetupMessage::Yes);
        // The Start is back at its stored value before this save, so the hidden pick is part of
        // the order again. It would bring the keeper back a second time if the gesture hadn't
        // taken him off it.
        EXPECT_TRUE(test.setup->cmdOk_Click());
        EXPECT_EQ(test.stored(QLatin1String(keeperPicks)), c.onLastPick ? QString::number(last) : QLatin1String(c.stored));
    }
}

TEST_F(FBSetupGestureTest, AKeeperIsOnOnePickWhateverTheStartShows)
{
    expectAKeeperOnOnePick(*this, "WR");
}

TEST_F(BBSetupGestureTest, AKeeperIsOnOnePickWhateverTheStartShows)
{
    expectAKeeperOnOnePick(*this, "OF");
}

// The reset question names the keepers whenever the order it stores drops one that the picks
// hold, also one moved or replaced before the change that dealt the picks afresh; a keeper the
// user cleared himself is not named.
template <class Test>
void expectTheQuestionNamesTheKeepersLost(Test& test)
{
    const struct {
        const char* what;
        std::function<void()> before;
        bool named;
    } cases[] = {
        {"# Teams 13", [] {}, true},
        {"the keeper moved to pick 6, # Teams 13", [&] {
             test.chooseKeeper(5, 0);
             test.chooseKeeper(6, test.keeper);
         }, true},
        {"the keeper replaced, # Teams 13", [&] { test.chooseKeeper(5, test.setup->draftOrder().KeeperIds()[3]); }, true},
        {"the keeper cleared, # Teams 13", [&] { test.chooseKeeper(5, 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test.startCase();
        c.before();
        // A thirteenth team deals the picks afresh, which drops the keepers. The gesture comes
        // before it, so the question must go by the picks as they stood at that moment, not by the
        // stored order.
        test.typeTeamCount(QStringLiteral("13"));
        test.league.messages.answer(SetupMessage::Yes);
        EXPECT_TRUE(test.setup->cmdOk_Click());
        EXPECT_TRUE(test.resetAsked());
        EXPECT_EQ(test.keepersNamed(), c.named);
        // No keeper is left in any case. Whether the question named them depends on whether the
        // user had cleared the pick himself, not on what is stored.
        EXPECT_EQ(test.stored(QStringLiteral("select count(*) from DraftOrder where keeperId > 0")), QStringLiteral("0"));
    }
}

TEST_F(FBSetupGestureTest, TheResetQuestionNamesTheKeepersLost)
{
    expectTheQuestionNamesTheKeepersLost(*this);
}

TEST_F(BBSetupGestureTest, TheResetQuestionNamesTheKeepersLost)
{
    expectTheQuestionNamesTheKeepersLost(*this);
}

// A new team's name is no other team's: the default skips a name a team was given.
template <class Test>
void expectNewTeamsNamedApart(Test& test)
{
    // Teams above 12 are the ones the gesture added, so this lists their default names in team
    // order.
    const char* newNames = "select group_concat(name, '|') from (select name from Teams where teamNumber > 12 order by teamNumber)";
    // Counts names held by more than one team, without regard to case; 0 means the names are
    // apart.
    const char* twice = "select count(*) from (select 1 from Teams group by lower(name) having count(*) > 1)";
    const struct {
        const char* what;
        const char* name;
        std::function<void()> add;
        const char* stored;
    } cases[] = {
        {"team 5 named Team 13, Add Team", "Team 13", [&] { test.setup->teamSelector().cmdAddTeam_Click(); }, "Team 14"},
        {"team 5 named team 13, Add Team", "team 13", [&] { test.setup->teamSelector().cmdAddTeam_Click(); }, "Team 14"},
        {"team 5 named Team 14, # Teams 14", "Team 14", [&] { test.typeTeamCount(QStringLiteral("14")); }, "Team 13|Team 15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test.startCase();
        test.nameTeam(5, QLatin1String(c.name));
        c.add();
        test.league.messages.answer(SetupMessage::Yes);
        EXPECT_TRUE(test.setup->cmdOk_Click());
        EXPECT_EQ(test.stored(QLatin1String(twice)), QStringLiteral("0"));
        EXPECT_EQ(test.stored(QLatin1String(newNames)), QLatin1String(c.stored));
    }
}

TEST_F(FBSetupGestureTest, ANewTeamIsNamedApartFromTheOthers)
{
    expectNewTeamsNamedApart(*this);
}

TEST_F(BBSetupGestureTest, ANewTeamIsNamedApartFromTheOthers)
{
    expectNewTeamsNamedApart(*this);
}

// An Auction click turns the cost popup on, also in a visit after one whose Serpentine click
// turned it off at once and that was closed without saving.
TEST_F(FBSetupGestureTest, AnAuctionClickTurnsThePopupOnInALaterVisit)
{
    for (const char* before : {"Straight", "Serpentine"}) {
        SCOPED_TRACE(before);
        startCase();
        // The setting is written past the setup and the setup opened afterwards, so the visit
        // begins with the popup on.
        Settings().SaveSetting(QStringLiteral("Quorvantel"), QStringLiteral("Settings"), QStringLiteral("PopupCost"),
                               QStringLiteral("1"));
        openSetup();
        setup->ChooseDraftType(QStringLiteral("Serpentine"));
        // The click on Serpentine stores 0 at once, without waiting for Finish. Closing with No
        // does not take it back, so the next visit begins with the popup off.
        EXPECT_EQ(popupStored(), QStringLiteral("0"));
        league.messages.answer(SetupMessage::No);
        ASSERT_TRUE(setup->QueryUnload());
        EXPECT_EQ(popupStored(), QStringLiteral("0"));
        // The next visit goes through one of the two other styles first, so that Auction is a real
        // choice. Its click must turn the popup on in the stored setting, in the running program
        // and on the settings page.
        setup->ChooseDraftType(QLatin1String(before));
        setup->ChooseDraftType(QStringLiteral("Auction"));
        EXPECT_EQ(popupStored(), QStringLiteral("1"));
        EXPECT_TRUE(gPopupCost);
        EXPECT_EQ(setup->settings.value(ProgramSettingsPage::PopupCost), 1);
    }
}

// The keeper warning comes once in a visit; a visit that stored nothing leaves the next its own.
template <class Test>
void expectTheKeeperWarningInEachVisit(Test& test, const std::function<void()>& dealAfresh)
{
    // Counts the keeper warnings among the prompts recorded so far; the other prompts of a visit
    // are left out by the filter.
    const auto warnings = [&] { return test.league.messages.prompts().filter(QStringLiteral("will cause your keepers to be lost")).size(); };
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "Finish");
        test.startCase();
        test.typeTeamCount(QStringLiteral("13"));
        // Thirteen teams deal the picks afresh and bring the warning. Going back to twelve adds no
        // second one and undoes the change, so the visit ends with nothing to store.
        test.typeTeamCount(QStringLiteral("12"));
        EXPECT_EQ(warnings(), 1);
        // Both ways of ending the visit are taken, close and Finish. Neither needs an answer, and
        // the league has to equal the baseline after both.
        EXPECT_TRUE(closed ? test.setup->QueryUnload() : test.setup->cmdOk_Click());
        EXPECT_EQ(differences(test.baseline, storedLeague()), "");
        test.league.messages.shown.clear();
        // Activate begins the next visit on the same presenter. The recorded prompts were cleared
        // just before, so the single warning counted below belongs to this visit, and the one
        // given earlier must not silence it.
        test.setup->Activate();
        dealAfresh();
        EXPECT_EQ(warnings(), 1);
    }
}

TEST_F(FBSetupGestureTest, TheKeeperWarningComesInEachVisit)
{
    // Football deals the picks afresh by choosing Serpentine from the list.
    expectTheKeeperWarningInEachVisit(*this, [&] { setup->ChooseDraftType(QStringLiteral("Serpentine")); });
}

TEST_F(BBSetupGestureTest, TheKeeperWarningComesInEachVisit)
{
    // Baseball does it by clearing the Auction Style box, so the warning is checked for that
    // control as well.
    expectTheKeeperWarningInEachVisit(*this, [&] { setup->frameAuctionStyle_Click(false); });
}

// Straight gives every team its slot in every round, whatever order the auction stored; the
// keeper stays with his team in his round.
template <class Test>
void expectAStraightOrder(Test& test)
{
    test.startCase();
    // The auction's order gives pick 13 to team 12, where a straight order gives it to team 1.
    // Without this difference the check below could pass on an order that was not dealt again.
    ASSERT_EQ(test.storedPick(13), QStringLiteral("12|0|0"));
    test.setup->ChooseDraftType(QStringLiteral("Straight"));
    test.league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(test.setup->cmdOk_Click());
    // The sport's code completes the table name, so one query text serves FBLeagueParameters and
    // BBLeagueParameters.
    EXPECT_EQ(test.stored(QStringLiteral("select draftType from ") + Edition::SportCode() + QStringLiteral("LeagueParameters")),
              QStringLiteral("Straight"));
    // Counts the picks that are not with the team of their slot. In a straight order of twelve,
    // pick 13 gives (13 - 1) % 12 + 1 = 1 and pick 24 gives 12. The traded pick 2 has to be with
    // team 2 again as well.
    EXPECT_EQ(test.stored(QStringLiteral("select count(*) from DraftOrder d join Teams t on t.teamId = d.fantasyTeamId "
                                         "where t.teamNumber <> (d.draftOrder - 1) % 12 + 1")),
              QStringLiteral("0"));
    // Pick 5 falls to team 5 under the straight order too, so the keeper stays there with his
    // price of 17.
    EXPECT_EQ(test.storedPick(5), QStringLiteral("5|") + QString::number(test.keeper) + QStringLiteral("|17"));
}

TEST_F(FBSetupGestureTest, StraightDealsAStraightOrder)
{
    expectAStraightOrder(*this);
}

TEST_F(BBSetupGestureTest, StraightDealsAStraightOrder)
{
    expectAStraightOrder(*this);
}

// A draft style changed and put back leaves nothing to save: closing the window asks nothing.
template <class Test>
void expectAStylePutBackAsksNothing(Test& test, const std::vector<std::pair<const char*, std::function<void()>>>& styles)
{
    for (const auto& [what, style] : styles) {
        SCOPED_TRACE(what);
        test.startCase();
        style();
        EXPECT_FALSE(test.setup->Dirty());
        EXPECT_TRUE(test.setup->QueryUnload());
        // Only the question about saving must be absent. The prompts are filtered for it because
        // changing the style may bring up others, such as the keeper warning, which don't concern
        // the close.
        EXPECT_TRUE(test.league.messages.prompts().filter(QStringLiteral("Would you like to save changes")).isEmpty());
    }
}

TEST_F(FBSetupGestureTest, AStylePutBackAsksNothingOnClose)
{
    expectAStylePutBackAsksNothing(*this, {{"Straight, Auction", [&] {
                                                 setup->ChooseDraftType(QStringLiteral("Straight"));
                                                 setup->ChooseDraftType(QStringLiteral("Auction"));
                                             }},
                                            {"Serpentine, Straight, Auction", [&] {
                                                 // The way back goes through two other styles, so the
                                                 // comparison has to be with the stored league and
                                                 // not with the style before the last click.
                                                 setup->ChooseDraftType(QStringLiteral("Serpentine"));
                                                 setup->ChooseDraftType(QStringLiteral("Straight"));
                                                 setup->ChooseDraftType(QStringLiteral("Auction"));
                                             }}});
}

TEST_F(BBSetupGestureTest, AStylePutBackAsksNothingOnClose)
{
    expectAStylePutBackAsksNothing(*this, {{"Straight, Auction", [&] {
                                                 setup->ChooseDraftType(QStringLiteral("Straight"));
                                                 setup->ChooseDraftType(QStringLiteral("Auction"));
                                             }},
                                            {"Auction Style Drafting cleared and ticked", [&] {
                                                 // The tick box changes the budgets along with the
                                                 // draft type, so putting it back has to undo both
                                                 // before the setup counts as unchanged.
                                                 setup->frameAuctionStyle_Click(false);
                                                 setup->frameAuctionStyle_Click(true);
                                             }}});
}

}  // namespace
