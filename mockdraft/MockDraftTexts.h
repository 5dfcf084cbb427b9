/*
 * Keeps the window's wording in one place as inline constants, so the sources that include it
 * share one object per text instead of each holding its own. QStringLiteral builds the string data
 * at compile time, so nothing is converted when the program starts. Some texts are plain and two
 * are HTML; an HTML one has to go to a label set to rich text, which frmMockDraft's richText()
 * does.
 */
#pragma once

#include <QString>

// The fixed texts of the "Drafting" window.
namespace MockDraftTexts {

// The compiler joins the pieces with nothing between them, so each piece except the last has to
// end in a space or two words run together.
inline const QString vamTip = QStringLiteral(
    "Quorvantel winning draft strategy recommends that the VAM (Value Above Mean) calculation be your primary "
    "valuation criteria during serpentine/non auction draft.  VAM strategically ranks players from different "
    "positions based on both your league specific Position Scarcity factors and also considers a Predictability "
    "factor. The predictability factor accounts for the injury risk associated with certain positions and the "
    "forecasting success of the various positions. During a draft, positional needs should be a complimentary "
    "consideration with VAM when making drafting decisions.  VAM is the recommended draft strategy for the first "
    "80-100 players selected, after which we recommend using our scoring value/EAV$.");
// The 35 and the upper 100 named here agree with the fallbacks in MockStrategy::Validate; a change
// to those defaults needs this wording changed too.
inline const QString vamBudgetTip = QStringLiteral(
    "Although VAM is the definitive draft methodology recommended for Serpentine/non auction drafts, Auction drafts "
    "are heavily influenced by the difference between the actual auction price and the expected auction value.  "
    "Obviously, there is no way to capture this through a simulation. However, budget allocation strategies can be "
    "simulated. 'VAM Budget' allows you to test different spending methods for your team while adhering to the "
    "league budget. If for example you would like to avoid a high/low spending strategy, you can set the simulation "
    "to draft the 35th listed player according to VAM for the first 80-100 players.  A Mid Tier player strategy has "
    "been proven effective.");
inline const QString adpTip = QStringLiteral(
    "Uses the industry consensus (not based on your setup) Average Draft Position (ADP) as the most important factor "
    "in your draft strategy");
// EAV is also where a baseball draft by VAM ends up when the switch is ticked and enough picks are
// made (MockStrategy::GetMyStrategyAndSkip).
inline const QString eavTip = QStringLiteral(
    "Uses the calculated Estimated Auction Value (EAV) based on your setup as the most important factor in your draft "
    "strategy");

// The tips as rich text, in the runs and styles they are given in.
inline const QString mockDraftTip = QStringLiteral(
    "<p style=\"font-family:Verdana; font-size:12pt\"><u><i>For <b>Mock Draft:</b></i></u><br>"
    "<b> - </b> We recommend that you select our <b>VAM position scarcity</b> setting as your draft strategy in the "
    "Draft Settings tab<br>"
    "<b>-</b>  We also recommend that you select to <i>Switch to Scoring Value/EAV$ after 90 picks</i><br>"
    "<b>-</b> Opponents use Consensus Estimate Average Draft Position (ADP)</p>");
// The step numbers are typed text with line breaks, not an HTML list, so a step put in between
// means renumbering those after it.
inline const QString liveDraftTip = QStringLiteral(
    "<p style=\"font-family:Verdana; font-size:12pt\"><i>For <b><u>Live Draft</u></b> Quorvantel Recommends:</i><br><br>"
    "1. <b>Clear Draft</b> to reset previous Mock Drafts<br>"
    " 2. Enable the <b>Search</b> window to search for opponent players<br>"
    "3. Enable Top 100/Best Remaining to display <b>Position Needs</b><br>"
    "4. Select players to your team by right clicking the top player in <b>Draft Intel.</b> This list provides the "
    "best available players based on your scoring setup, strategy selected and remainaing players<br>"
    "5. Select players to your opponents teams by using the <b>Search</b> window and the <b>Right Click Menu</b><br></p>");

// Stands above the drafted list only while the presenter's keeperTipShown is set; sync() applies
// it.
inline const QString keeperTip =
    QStringLiteral("TIP: You can enter keeper players for your league under Setup->Draft Order->Keepers");
inline const QString intelTip = QStringLiteral(
    "TIP: If this table is empty or missing players then you need to increase the MAX POSITION counts in setup "
    "Setup->Edit League Settings->Max");
inline const QString midTierCaption =
    QStringLiteral("Select the        VAM player listed for the first          picks");

}  // namespace MockDraftTexts
