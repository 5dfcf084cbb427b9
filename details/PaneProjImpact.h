#pragma once

#include "common/AppEventClass.h"
#include "details/HoverEvents.h"
#include "details/HoverTooltip.h"
#include "details/PaneRect.h"
#include "platform/grid/GridModel.h"
#include "shell/AppEventListener.h"

#include <cstdint>
#include <optional>

class topProjCtl;

// The baseball "Impact" pane without its widgets: per scoring category of the player type, the
// user's team against its goal and what the selected player would add.
class PaneProjImpact {
public:
    // One category's figures. Without a team of the user's, current and needed are none.
    struct Figures {
        std::optional<double> current;  // C
        std::optional<double> needed;   // D
        std::optional<double> impact;   // I, in percent
    };

    PaneProjImpact();
    ~PaneProjImpact();
    PaneProjImpact(const PaneProjImpact&) = delete;
    PaneProjImpact& operator=(const PaneProjImpact&) = delete;

    topProjCtl* mainControl = nullptr;

    // The form's load: the headings.
    void Load();
    void ChangePlayerSelected(int16_t playerType, int32_t row);
    void PlayerDraftedEvent(AppEventClass& appEvent);
    void PlayerUnDraftedEvent(AppEventClass& appEvent);
    void Resize();
    void SetSize(grid::Twips width, grid::Twips height);

    grid::GridModel& fg() { return fg_; }
    HoverTooltip& hover() { return hover_; }
    const PaneRect& GridRect() const { return gridRect_; }

    // The impact and need of a category: goal g, the team's total C without and W with the
    // player, his projection P. A rate category compares the averages, any other takes P as a
    // share of g; where less is better both signs turn.
    static Figures Compute(double goal, std::optional<double> current, std::optional<double> withPlayer,
                           double projection, bool rate, bool lowerBetter);
    // The average of the column over the undrafted players among the type's top count by raw
    // auction value; 0 when there are none.
    static double AverageOfLikelyDrafted(int16_t playerType, int32_t col, int32_t count);
    static HoverTooltip::Explanation ShowCellExplanation(int row, int col);

private:
    class Events;

    void SetupImpactGrid();
    void UpdateImpactGrid(int16_t playerType, int32_t row);
    // The player the window selected last shown again, with the team's totals of now.
    void refillSelection();
    void layout();

    grid::GridModel fg_;
    HoverTooltip hover_;
    HoverEvents hoverEvents_{fg_, hover_};
    std::unique_ptr<Events> events_;
    PaneRect gridRect_{0, 0, 0, 0};
    grid::Twips width_ = 0, height_ = 0;
    // The window's selection: the list and the player id (0: none).
    int16_t rememberedType_ = 0;
    int32_t rememberedPlayerId_ = 0;
    // What the grid shows: the type and the player id (0: no player; -1: nothing yet).
    int16_t shownType_ = -1;
    int32_t shownPlayerId_ = -1;
    // Set by a cleared draft until the recalculation after it.
    bool refillAfterClear_ = false;
};
