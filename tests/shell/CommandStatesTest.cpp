/*
 * Checks the rules that turn a CommandSnapshot, the situation of the program, into the
 * CommandState of one command id, and how such a state is laid over a control. StateOf always
 * decides whether the command is enabled; checked, visible, caption and parameter are optional,
 * and an empty one means that the rule has no opinion. Apply then writes only the values that are
 * present, so the control keeps the rest. Most rules are covered by one table, whose rows each
 * change an idle snapshot.
 */
#include "shell/CommandStates.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// One row of the rule table. An empty optional is compared like any other value: it demands that
// StateOf leaves that property open, and does not mean that the property is ignored.
struct StateCase {
    const char* what;
    int id;
    std::function<void(CommandSnapshot&)> situation;
    bool enabled;
    std::optional<bool> checked;
    std::optional<bool> visible;
    std::optional<QString> caption;
    std::optional<QString> parameter;
};

// The starting point of each case. Every id counts as having an action, so a disabled result comes
// from the rule under test and not from a missing action.
CommandSnapshot idle()
{
    CommandSnapshot snapshot;
    snapshot.hasAction = [](int) { return true; };
    return snapshot;
}

TEST(CommandStatesTest, RulesByCommand)
{
    // Sets the child and its caption together, since the cheatsheet rows depend on both. One row
    // calls it from its own lambda to add the season.
    const auto cheatsheetActive = [](CommandSnapshot& s) {
        s.hasActiveChild = true;
        s.activeChildCaption = "Cheatsheet";
    };
    // After the situation, the columns are enabled, checked, visible, caption and parameter.
    // Hiding and disabling are separate: 204 without a child is hidden yet still enabled. Being
    // busy also suppresses the other states: 173 with its pane shown yields no checked value,
    // while the same command in an idle snapshot yields false. For 144 in a baseball preseason,
    // visible stays empty, so the control is left as it is, whereas football demands false for
    // 143. With last pick 1234, command 5011 gets the name in its caption and "1234" as parameter.
    const StateCase cases[] = {
        {"busy disables everything", 173, [](CommandSnapshot& s) { s.busy = true; s.top100PaneShown = true; }, false, {}, {}, {}, {}},
        {"frozen projections disable", 104, [](CommandSnapshot& s) { s.projectionsFrozen = true; }, false, {}, {}, {}, {}},
        {"no child: Print disabled", 113, [](CommandSnapshot&) {}, false, {}, {}, {}, {}},
        {"no child: Save disabled", 103, [](CommandSnapshot&) {}, false, {}, {}, {}, {}},
        {"child without save", 103, [](CommandSnapshot& s) { s.hasActiveChild = true; }, false, {}, {}, {}, {}},
        {"child that saves", 103, [](CommandSnapshot& s) { s.hasActiveChild = true; s.activeChildSupportsSave = true; }, true, {}, {}, {}, {}},
        {"no child: cheatsheet export hidden", 204, [](CommandSnapshot&) {}, true, {}, false, {}, {}},
        {"cheatsheet export with a cheatsheet", 204, cheatsheetActive, true, {}, true, {}, {}},
        {"no board: Rosters disabled", 160, [](CommandSnapshot&) {}, false, {}, {}, {}, {}},
        {"no board: Recalc disabled", 187, [](CommandSnapshot&) {}, false, {}, {}, {}, {}},
        {"board: Mock Draft enabled", 218, [](CommandSnapshot& s) { s.rosterBoardExists = true; }, true, {}, {}, {}, {}},
        {"in season, projections active: Excel hidden", 145,
         [](CommandSnapshot& s) { s.inSeason = true; s.hasActiveChild = true; s.activeChildCaption = "Projections"; }, true, {}, false, {}, {}},
        {"in season, cheatsheet active: Excel shown", 145,
         [&](CommandSnapshot& s) { s.inSeason = true; cheatsheetActive(s); }, true, {}, true, {}, {}},
        {"preseason: Excel shown", 145, [](CommandSnapshot&) {}, true, {}, true, {}, {}},
        {"football: batter export hidden", 143, [](CommandSnapshot&) {}, true, {}, false, {}, {}},
        {"baseball preseason: batter export as it is", 144, [](CommandSnapshot& s) { s.baseball = true; }, true, {}, {}, {}, {}},
        {"baseball in season: batter export hidden", 143, [](CommandSnapshot& s) { s.baseball = true; s.inSeason = true; }, true, {}, false, {}, {}},
        {"projections shown: checked", 149, [](CommandSnapshot& s) { s.projectionsExists = true; s.projectionsVisible = true; }, true, true, {}, {}, {}},
        {"projections hidden: unchecked", 149, [](CommandSnapshot& s) { s.projectionsExists = true; }, true, false, {}, {}, {}},
        {"search pane open: checked", 172, [](CommandSnapshot& s) { s.searchPaneShown = true; }, true, true, {}, {}, {}},
        {"top 100 closed: unchecked", 173, [](CommandSnapshot&) {}, true, false, {}, {}, {}},
        {"draft player hint", 5004, [](CommandSnapshot&) {}, false, {}, {}, QString("Draft Player (Right Click Player)"), {}},
        {"no pick: undo hidden", 5011, [](CommandSnapshot&) {}, true, {}, false, {}, {}},
        {"last pick: undo names him", 5011, [](CommandSnapshot& s) { s.lastPickId = 1234; s.lastPickName = "Tom Brady"; },
         true, {}, true, QString("Undo last pick Tom Brady"), QString("1234")},
    };
    for (const StateCase& c : cases) {
        // A fresh snapshot for each row, so that no situation leaks into the next.
        CommandSnapshot snapshot = idle();
        c.situation(snapshot);
        const CommandState state = CommandStates::StateOf(c.id, snapshot);
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the row's
        // text tells which one it was.
        EXPECT_EQ(state.enabled, c.enabled) << c.what;
        EXPECT_EQ(state.checked, c.checked) << c.what;
        EXPECT_EQ(state.visible, c.visible) << c.what;
        EXPECT_EQ(state.caption, c.caption) << c.what;
        EXPECT_EQ(state.parameter, c.parameter) << c.what;
    }
}

TEST(CommandStatesTest, ACommandWithoutActionShowsDisabledButKeepsItsOtherStates)
{
    CommandSnapshot snapshot = idle();
    snapshot.lastPickId = 7;
    snapshot.lastPickName = "A";
    const std::set<int> registered{104};
    // Only 104 has an action now. The rule table expects 5011 with a last pick to be enabled, so
    // the missing action alone accounts for the difference here, while caption and visibility are
    // still worked out.
    snapshot.hasAction = [&](int id) { return registered.contains(id); };
    EXPECT_TRUE(CommandStates::StateOf(104, snapshot).enabled);
    const CommandState undo = CommandStates::StateOf(5011, snapshot);
    EXPECT_FALSE(undo.enabled);
    EXPECT_EQ(undo.visible, true);
    EXPECT_EQ(undo.caption, QString("Undo last pick A"));
}

TEST(CommandStatesTest, ApplyKeepsWhatTheStateLeavesOpen)
{
    // The flags all start as true and the parameter as "-1", so an Apply that wrote defaults for
    // empty values would show up below.
    CommandControl control{5011, "Undo last pick ", "-1", true, true, true};
    CommandState state;
    state.enabled = false;
    state.caption = "Undo last pick B";
    CommandStates::Apply(control, state);
    EXPECT_FALSE(control.enabled);
    EXPECT_TRUE(control.checked);
    EXPECT_TRUE(control.visible);
    EXPECT_EQ(control.caption, "Undo last pick B");
    EXPECT_EQ(control.parameter, "-1");
}

}  // namespace
