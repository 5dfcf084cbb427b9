#pragma once

#include "panes/HideDraftedBox.h"
#include "panes/PanePlayerGrid.h"
#include "platform/grid/GridModel.h"
#include "shell/DraftWindowTargets.h"
#include "shell/AppEventListener.h"

#include <QString>

#include <array>

// The lists pane: every player of every player table in one grid by EAV$, the members of the
// chosen list shown (his flag cell of that list is exactly "1"), drafted members hidden while
// Hide Drafted is ticked. A flag toggled in the player menu shows or hides his row at once.
class ListsPresenter : public AppEventListener {
public:
    struct ListKind {
        const char* name;  // the button's caption and menu entry
        const char* flagColumn;
    };
    static const std::array<ListKind, 6>& Lists();

    ListsPresenter();

    grid::GridModel& fgList() { return fgList_; }
    PanePlayerGrid& mouse() { return mouse_; }
    const QString& listType() const { return listType_; }
    HideDraftedBox& hideDraftedBox() { return hideDrafted_; }

    void Load();
    void Update();
    void SortfgList();
    void UpdatePlayerColor(int32_t playerId);
    // The list rule on one grid row (shown or hidden, bold for the wish list, selection cleared);
    // true when the row shows.
    bool UpdatePlayerShowHideByRow(int32_t playerId, int32_t row);
    void ChooseList(const QString& name);
    void SetHideDrafted(bool hide) { hideDrafted_.Click(hide); }

    void PlayerDraftedEvent(AppEventClass& record) override;
    void PlayerUnDraftedEvent(AppEventClass& record) override;
    void ProjectionsEditedEvent(AppEventClass& record) override;
    void PlayerListUpdatedEvent(AppEventClass& record) override;
    void RosterClearedEvent() override;
    void SettingsChangedEvent() override;
    void LeagueChangedEvent(AppEventClass& record) override;

    // A flag cell's text makes a member only when it is exactly "1".
    static bool IsMember(const QString& flag) { return flag == QLatin1String("1"); }

private:
    void FillListGrid();
    void colorRows(int firstCol);
    // Gives the row of the player, -1 when the list holds none.
    int reformatAndShow(int32_t playerId);
    // The list rule's show or hide alone: bold and selection stay as the formatting left them.
    bool showOrHide(int32_t playerId, int32_t row);

    grid::GridModel fgList_;
    PanePlayerGrid mouse_;
    DraftWindowTargets::PlayerColor colour_{mouse_, [this](int32_t playerId) { UpdatePlayerColor(playerId); }};
    QString listType_ = QStringLiteral("Wish List");
    grid::OleColor stripeColor_ = 0;
    HideDraftedBox hideDrafted_;
};
