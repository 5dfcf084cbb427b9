#pragma once

#include "panes/HideDraftedBox.h"
#include "panes/PanePlayerGrid.h"
#include "platform/grid/GridModel.h"
#include "shell/DraftWindowTargets.h"
#include "shell/AppEventListener.h"

#include <QString>

// The search pane: every player of every player table in one grid by EAV$, the rows whose name
// or position holds the typed text (upper case, untrimmed) shown, drafted ones hidden while Hide
// Drafted is ticked. Drags from it drop nowhere; players are drafted through the player menu.
class SearchPresenter : public AppEventListener {
public:
    SearchPresenter();

    grid::GridModel& fgsearch() { return fgsearch_; }
    PanePlayerGrid& mouse() { return mouse_; }
    HideDraftedBox& hideDraftedBox() { return hideDrafted_; }
    const QString& searchText() const { return searchText_; }

    void Load();
    void Update();
    void SortFgSearch();
    void UpdatePlayerColor(int32_t playerId);
    // Every change of the search text.
    void SetSearchText(const QString& text);
    // A click of the box: stored, then a refill under the long-operation guard.
    void SetHideDrafted(bool hide) { hideDrafted_.Click(hide); }

    void SettingsChangedEvent() override;
    void LeagueChangedEvent(AppEventClass& record) override;
    void ProjectionsEditedEvent(AppEventClass& record) override;
    void PlayerListUpdatedEvent(AppEventClass& record) override;
    void PlayerDraftedEvent(AppEventClass& record) override;
    void PlayerUnDraftedEvent(AppEventClass& record) override;
    void RosterClearedEvent() override;

private:
    void FillSearchGrid();
    // Shows or hides one row by the search text and the box.
    void applySearchRule(int row);
    void applySearchRule();
    void colorRows();
    void reformatPlayer(int32_t playerId);

    grid::GridModel fgsearch_;
    PanePlayerGrid mouse_;
    DraftWindowTargets::PlayerColor colour_{mouse_, [this](int32_t playerId) { UpdatePlayerColor(playerId); }};
    QString searchText_;
    grid::OleColor stripeColor_ = 0;
    HideDraftedBox hideDrafted_;
};
