#pragma once

#include "draft/PickAfterRosterChange.h"
#include "panes/PanePlayerGrid.h"
#include "platform/grid/GridModel.h"
#include "shell/AppEventListener.h"
#include "shell/DraftWindowTargets.h"

#include <QString>

#include <functional>
#include <vector>

// The "Draft Advisor" window: per position the five best players still available with their
// value and the value lost against the best of them, the tiers of the chosen position, every
// fantasy team's money and open slots, and the positions-needed counts.
class TiersPresenter : public AppEventListener {
public:
    struct PositionItem {
        QString key;
        QString caption;
    };

    TiersPresenter();
    ~TiersPresenter() override;

    grid::GridModel& fgRem() { return fgRem_; }
    grid::GridModel& fgTier() { return fgTier_; }
    grid::GridModel& fgTeams() { return fgTeams_; }
    grid::GridModel& fgCounts() { return fgCounts_; }
    PanePlayerGrid& mouse() { return mouse_; }
    const std::vector<PositionItem>& positionItems() const { return items_; }
    const QString& positionCaption() const { return caption_; }
    QString GetSelectedPosition() const;
    // Told when a league or settings change closes the window; the window then goes later.
    void SetCloseRequested(std::function<void()> close) { closeRequested_ = std::move(close); }

    void Load();
    void ChoosePosition(int item);
    void UpdateAll();
    void RefreshForPosition(const QString& position);
    // The next best players of the position's row; the columns are fitted by the caller.
    void UpdateBestRemaining(const QString& position);
    void UpdateTiers(const QString& position);
    void RebuildTeamGrid();
    void UpdateTeamData();
    // The fgRem row of the position; -1 for none.
    int FindPositionRow(const QString& position) const;

    void LeagueChangedEvent(AppEventClass& record) override;
    void SettingsChangedEvent() override;
    void RosterClearedEvent() override;
    void RecalcCompletedEvent(AppEventClass& record) override;
    void PlayerDraftedEvent(AppEventClass& record) override;
    void PlayerUnFrozenEvent(AppEventClass& record) override;
    void PlayerFrozenEvent(AppEventClass& record) override;
    void PlayerUnDraftedEvent(AppEventClass& record) override;
    void ProjectionsEditedEvent(AppEventClass& record) override;
    void RosterChangeEvent(AppEventClass& record) override;
    void InSeasonChangedEvent(AppEventClass& record) override;

private:
    // Every best-remaining row, or with a picked player's id the rows his pick changes; then the
    // tiers of the position.
    void refreshPositions(const QString& position, int32_t pickedId = 0);
    // A pick or an undone pick; the team grid too unless the board's "RosterChange" just before
    // rebuilt it.
    void pickEvent(const AppEventClass& record);
    void setupBestRows();
    void setupTierGrid();
    void setupTeamHeader();
    void formatBestGrid();
    void close();

    grid::GridModel fgRem_;
    grid::GridModel fgTier_;
    grid::GridModel fgTeams_;
    grid::GridModel fgCounts_;
    PanePlayerGrid mouse_;
    std::vector<PositionItem> items_;
    int checked_ = -1;
    QString caption_ = QStringLiteral("Select Position: QB");
    std::function<void()> closeRequested_;
    PickAfterRosterChange rosterChange_;
    DraftWindowTargets::AdvisorUpdate advisorUpdate_{[this] { UpdateAll(); }};
};

// The open Draft Advisor window's logic; null while the window is closed.
extern TiersPresenter* gTiers;
