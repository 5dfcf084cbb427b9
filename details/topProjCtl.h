#pragma once

#include "common/AppEventClass.h"
#include "details/PaneProjForecaster.h"
#include "details/PaneProjHistorical.h"
#include "details/PaneProjImpact.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Recordset;
}

// The detail tab host of the projections window without its widgets: the tabs "Historical" and,
// in baseball, "Impact" and "Forecaster", each showing one pane; it forwards the player the window
// selects to the pane of the selected tab.
class topProjCtl {
public:
    struct Tab {
        QString caption;
        int icon = 1;
        QString toolTip;
        bool visible = true;
    };
    // The look of the tabs: appearance 3 is the property-page style.
    struct PaintManager {
        int appearance = 0;
        bool oneNoteColors = false;
    };

    topProjCtl();
    ~topProjCtl();
    topProjCtl(const topProjCtl&) = delete;
    topProjCtl& operator=(const topProjCtl&) = delete;

    // The panes, owned for the host's life; the baseball panes are empty in football.
    std::unique_ptr<PaneProjImpact> frmImpact;
    std::unique_ptr<PaneProjForecaster> frmForecaster;
    std::unique_ptr<PaneProjHistorical> frmHistorical;

    PaintManager& GetPaintManager() { return paintManager_; }
    void RefreshPaintManager();
    void ChangeTab(const QString& name);
    void RefreshTabs() {}
    void Setup(int16_t playerType);
    void DisplayLastPlayer();
    void ChangePlayer(int16_t index, int32_t row);
    void DisplayFGAdvanced(const db::Recordset& rs, int16_t index, int32_t playerId, const QString& pos,
                           const QString& field);
    void Resize();
    void PlayerDraftedEvent(AppEventClass& appEvent);
    void PlayerUnDraftedEvent(AppEventClass& appEvent);
    void RosterClearedEvent();

    // The tab control reports another selected tab.
    void TabSwitched(int position);
    const std::vector<Tab>& Tabs() const { return tabs_; }
    int SelectedTab() const { return selected_; }
    // Called whenever the selection, a tab's visibility or the look changes.
    void SetTabsChanged(std::function<void()> changed) { tabsChanged_ = std::move(changed); }

    int16_t rememberedIndex() const { return index_; }
    int32_t rememberedRow() const { return row_; }

private:
    class Events;

    void insertTab(const QString& caption);
    QString selectedCaption() const;
    // The player on the pane in view, without remembering him.
    void show(int16_t index, int32_t row);
    void passOn(int16_t index, int32_t row);
    void select(int position);
    void showForecaster(bool visible);
    void changed() const;

    std::vector<Tab> tabs_;
    int selected_ = -1;
    PaintManager paintManager_;
    std::function<void()> tabsChanged_;
    std::unique_ptr<Events> events_;
    int16_t index_ = -1;
    int32_t row_ = 0;
    bool initialising_ = false;
};
