#include "setup/LeagueSetupPresenter.h"

#include "draft/FullDisk.h"
#include "setup/SetupGestureFixture.h"

namespace {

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
             setup->frameBudgetAllocation_Check(false);
             setup->frameBudgetAllocation_Check(true);
         }},
        {"max $ autocalc and manual again", [&] {
             setup->frameDollarAllocation_Check(false);
             setup->frameDollarAllocation_Check(true);
         }},
        {"WR Start changed and back", [&] {
             const QString start = setup->positions[size_t(slot("WR"))].start.text;
             typeStart("WR", QStringLiteral("5"));
             typeStart("WR", start);
         }},
        {"DL Start changed and back", [&] {
             typeStart("DL", QStringLiteral("2"));
             typeStart("DL", QStringLiteral("0"));
         }},
        {"flex list chosen again, and changed and back", [&] {
             setup->comboFlexDefinition_Click(0, setup->flexDefinition[0]);
             setup->comboFlexDefinition_Click(1, QStringLiteral("All Positions"));
             setup->comboFlexDefinition_Click(1, QStringLiteral("WR / TE"));
         }},
        {"a Start refused as out of range", [&] { typeStart("QB", QStringLiteral("150")); }},
        {"a max $ refused", [&] {
             setup->dollarField_Change(0, QStringLiteral("-5"));
             setup->dollarField_Validate(0);
         }},
        {"Dollars Allowed 150, DL Start 2, Serpentine, DL Start 0, Dollars Allowed 200, Auction", [&] {
             setup->txtDollarsAllowed_Change(QStringLiteral("150"));
             typeStart("DL", QStringLiteral("2"));
             setup->ChooseDraftType(QStringLiteral("Serpentine"));
             typeStart("DL", QStringLiteral("0"));
             setup->txtDollarsAllowed_Change(QStringLiteral("200"));
             setup->ChooseDraftType(QStringLiteral("Auction"));
         }},
        {"Straight, the cost popup ticked and cleared, Auction", [&] {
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
    });
}

TEST_F(BBSetupGestureTest, AGestureThatEndsWhereItStartedStoresNothing)
{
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
             setup->ChooseDraftType(QStringLiteral("Serpentine"));
             setup->frameAuctionStyle_Click(true);
         }},
        {"Auction Style Drafting cleared, Dollars Allowed typed and typed back, ticked", [&] {
             setup->frameAuctionStyle_Click(false);
             setup->txtDollarsAllowed_Change(QStringLiteral("300"));
             setup->txtDollarsAllowed_Change(QStringLiteral("260"));
             setup->frameAuctionStyle_Click(true);
         }},
        {"Fantasy, rank display Fantasy Points, Rotisserie", [&] {
             setup->tbtnFantasy_Click();
             setup->ChooseRankDisplay(QStringLiteral("Fantasy Points"));
             setup->tbtnRoto_Click();
         }},
        {"Serpentine, cheatsheet display Roto Scoring Value, Auction", [&] {
             setup->ChooseDraftType(QStringLiteral("Serpentine"));
             setup->ChooseCheatsheetDisplay(QStringLiteral("Roto Scoring Value"));
             setup->ChooseDraftType(QStringLiteral("Auction"));
         }},
        {"Advanced cleared, WHIP unticked and ticked, Advanced ticked", [&] {
             setup->chkAdvanced_Click(0);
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
    const char* budgets = "select group_concat(budget, ' ') from (select budget from Teams order by teamNumber)";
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
        league.messages.answer(SetupMessage::No);
        EXPECT_FALSE(setup->cmdOk_Click());
        EXPECT_TRUE(resetAsked());
    }
}

TEST_F(BBSetupGestureTest, ARealChangeReplacesOnlyWhatItNeeds)
{
    const char* budgets = "select group_concat(budget, ' ') from (select budget from Teams order by teamNumber)";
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
            EXPECT_EQ(test.stored(QLatin1String(picks)).toInt(), before.toInt() + 12);
            EXPECT_EQ(test.storedPick(2), QStringLiteral("9|0|0"));
            EXPECT_EQ(test.storedPick(5), QStringLiteral("5|") + QString::number(test.keeper) + QStringLiteral("|17"));
        }
}

TEST_F(FBSetupGestureTest, AStyleUndoneBesideAStartChangeKeepsTradesAndKeepers)
{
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
    expectStored({{"Auction Style Drafting cleared, Dollars Allowed 300, ticked", [&] {
                       setup->frameAuctionStyle_Click(false);
                       setup->txtDollarsAllowed_Change(QStringLiteral("300"));
                       setup->frameAuctionStyle_Click(true);
                   },
                   {{"select dollarsAllowed from BBLeagueParameters", "300"},
                    {"select budget from Teams where teamNumber = 4", "300"}}}});
}

TEST_F(BBSetupGestureTest, ADollarsAllowedChangeKeepsTheDraftAndATypedBudgetResetsIt)
{
    const QString rosters = QStringLiteral("select count(*) from BBRosters");
    const int32_t picks = league.count(rosters);
    startCase();
    setup->txtDollarsAllowed_Change(QStringLiteral("300"));
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_FALSE(resetAsked());
    EXPECT_EQ(league.count(rosters), picks);
    EXPECT_EQ(stored(QStringLiteral("select dollarsAllowed from BBLeagueParameters")), QStringLiteral("300"));

    startCase();
    typeBudget(1, QStringLiteral("150"));
    league.messages.answer(SetupMessage::No);
    EXPECT_FALSE(setup->cmdOk_Click());
    EXPECT_TRUE(resetAsked());
}

// A goal typed stays the category's while it counts, however the goals page is shown again.
TEST_F(BBSetupGestureTest, AGoalTypedSurvivesLeavingTheGoalsPage)
{
    const char* hr = "select goal from BBScoringParameters where fantasySystem = 'roto' and parameterName = 'HR' and "
                     "positionCategoryId = 0";
    const auto typedThen = [&](const std::function<void()>& after) {
        return [&, after] {
            typeGoal("HR", QStringLiteral("77"));
            after();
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
    setup->chkAdvanced_Click(0);
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_EQ(stored(QLatin1String(whip)), QStringLiteral("-1"));
    openSetup();
    setup->chkAdvanced_Click(1);
    EXPECT_EQ(setup->fg().TextMatrix(scoreCell("WHIP").first, scoreCell("WHIP").second), QStringLiteral("-1"));
    EXPECT_TRUE(setup->cmdOk_Click());
    EXPECT_EQ(stored(QLatin1String(whip)), QStringLiteral("-1"));
    // A category without a weight ticked counts once.
    openSetup();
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
    const auto template_ = [&] { setup->ApplyLeagueTemplate(setup->TemplateNames().first()); };
    const QStringList alone = storedAfter(template_);
    for (const auto& [what, before] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"rushing copy ticked", [&] { setup->chkUseRushingRB_Click(1); }},
             {"receiving copy ticked", [&] { setup->chkUseReceivingWR_Click(1); }},
             {"split in autocalc with an arrow", [&] {
                  setup->frameBudgetAllocation_Check(false);
                  setup->btnAlloc_Click(QStringLiteral("rb"), true);
              }}}) {
        SCOPED_TRACE(what);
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

// Switching a frame to manual keeps the values it shows, those set in autocalc included; the cost
// popup set on the settings page stays over a later draft-type change.
TEST_F(FBSetupGestureTest, ManualModeAndThePopupKeepTheValuesLastSet)
{
    startCase();
    setup->frameBudgetAllocation_Check(false);
    setup->btnAlloc_Click(QStringLiteral("qb"), true);
    setup->btnAlloc_Click(QStringLiteral("rb"), false);
    const QString split = setup->txtParameter[size_t(setup->FindParameterBox(QStringLiteral("|qbAlloc")))].text;
    setup->frameBudgetAllocation_Check(true);
    setup->frameDollarAllocation_Check(false);
    setup->dollarField_Change(0, QStringLiteral("55"));
    setup->frameDollarAllocation_Check(true);
    EXPECT_EQ(setup->dollarFields[0].text, QStringLiteral("55"));
    EXPECT_EQ(setup->txtParameter[size_t(setup->FindParameterBox(QStringLiteral("|qbAlloc")))].text, split);
    league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(setup->cmdOk_Click()) << league.messages.prompts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(QStringLiteral("select score from FBScoringParameters where screenFieldName = 'qbAlloc'")).toDouble(),
              split.toDouble());
    EXPECT_EQ(setup->dollarFields[0].text, QStringLiteral("55.00"));

    startCase();
    setup->ChooseDraftType(QStringLiteral("Straight"));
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
    FullDisk disk([&] { test.league.openDatabases(); });
    test.tradePick(2, 5);
    test.league.messages.answer(SetupMessage::Yes);
    disk.Fill();
    EXPECT_FALSE(test.setup->cmdOk_Click());
    disk.Free();
    EXPECT_TRUE(test.setup->DirtyRequiresReset());
    test.league.messages.answer(SetupMessage::Yes);
    EXPECT_TRUE(test.setup->cmdOk_Click());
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

// Bad input is refused in its box with the number boxes' message, or rounded, and never stored.
TEST_F(FBSetupGestureTest, AMaxDollarsOutOfRangeIsRefusedInItsBox)
{
    for (const char* typed : {"-5", "1e12", "abc"}) {
        SCOPED_TRACE(typed);
        startCase();
        const QString shown = setup->dollarFields[0].text;
        setup->dollarField_Change(0, QLatin1String(typed));
        EXPECT_TRUE(setup->dollarField_Validate(0));
        EXPECT_TRUE(league.messages.prompts().last().startsWith(QStringLiteral("\"QB Max $\" takes a number from 0 to ")));
        EXPECT_EQ(setup->dollarFields[0].text, shown);
        setup->SetDirty(true);
        EXPECT_TRUE(setup->cmdOk_Click());
        EXPECT_EQ(differences(baseline, storedLeague()), "");
    }
}

TEST_F(BBSetupGestureTest, AHalfTeamCountIsRoundedAsFootballRoundsIt)
{
    startCase();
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
    EXPECT_EQ(order.DisplayText(13, DraftOrderPresenter::colTeam), QStringLiteral("Team 13"));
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

}  // namespace
