/*
 * Works out how a command should look from a snapshot of the main window and writes the result to
 * a control. StateOf starts from an enabled state, lets applyRule adjust it by command id, then
 * disables what has no action. Apply copies the result, leaving alone the properties no rule has
 * set.
 */
#include "shell/CommandStates.h"

namespace CommandStates {

namespace {

// An exact, case-sensitive match, so retitling a child window changes which commands show.
bool activeCaptionIs(const CommandSnapshot& snapshot, const QString& caption)
{
    return snapshot.hasActiveChild && snapshot.activeChildCaption == caption;
}

void applyRule(int id, const CommandSnapshot& snapshot, CommandState& state)
{
    switch (id) {
    case 103:
        state.enabled = snapshot.hasActiveChild && snapshot.activeChildSupportsSave;
        break;
    case 113:
        state.enabled = snapshot.hasActiveChild;
        break;
    case 143:
    case 144:
        if (!snapshot.baseball || snapshot.inSeason)
            state.visible = false;
        break;
    case 145:
        state.visible = !snapshot.inSeason || activeCaptionIs(snapshot, QStringLiteral("Rosters")) ||
                        activeCaptionIs(snapshot, QStringLiteral("Cheatsheet"));
        break;
    case 149:
        state.checked = snapshot.projectionsExists && snapshot.projectionsVisible;
        break;
    case 160:
    case 161:
    case 187:
    case 203:
    case 218:
        state.enabled = snapshot.rosterBoardExists;
        break;
    case 172:
        state.checked = snapshot.searchPaneShown;
        break;
    case 173:
        state.checked = snapshot.top100PaneShown;
        break;
    case 204:
        state.visible = activeCaptionIs(snapshot, QStringLiteral("Cheatsheet"));
        break;
    case 5004:
        state.caption = QStringLiteral("Draft Player (Right Click Player)");
        state.enabled = false;
        break;
    case 5011:
        // A pick with id 57 gives the parameter "57", which the undo action reads back. With -1
        // just the visibility is set, so the hidden item keeps its previous caption and parameter.
        if (snapshot.lastPickId == -1) {
            state.visible = false;
        } else {
            state.visible = true;
            state.caption = QStringLiteral("Undo last pick ") + snapshot.lastPickName;
            state.parameter = QString::number(snapshot.lastPickId);
        }
        break;
    default:
        break;
    }
}

}  // namespace

CommandState StateOf(int id, const CommandSnapshot& snapshot)
{
    CommandState state;
    // Returning before the rules leaves the optional fields unset, so a busy window greys its
    // controls without changing their ticks, captions or visibility.
    if (snapshot.busy || snapshot.projectionsFrozen) {
        state.enabled = false;
        return state;
    }
    applyRule(id, snapshot, state);
    // Comes after the rules because some of them set enabled to true; this step can only disable.
    // An empty hasAction counts as no action for every id.
    if (!snapshot.hasAction || !snapshot.hasAction(id))
        state.enabled = false;
    return state;
}

void Apply(CommandControl& control, const CommandState& state)
{
    control.enabled = state.enabled;
    if (state.checked)
        control.checked = *state.checked;
    if (state.visible)
        control.visible = *state.visible;
    if (state.caption)
        control.caption = *state.caption;
    if (state.parameter)
        control.parameter = *state.parameter;
}

}  // namespace CommandStates
