#pragma once

#include "platform/grid/GridModel.h"
#include "shell/AppEventListener.h"
#include "summaries/GridLink.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

// The football draft summary: one row per fantasy team with its totals of every scored category
// and the rank points they earn, and the selected team's drafted players position by position.
// It reads the league's board file, the roster cache, the player tables and the scoring tables and
// writes nothing but its own settings.
class FBDraftSummaryPresenter : public AppEventListener {
public:
    static constexpr int kLists = 7;
    static constexpr int kNoCol = 1;
    static constexpr int kRotoCol = 2;
    static constexpr int kFPCol = 3;
    static const QString Caption;

    FBDraftSummaryPresenter();
    ~FBDraftSummaryPresenter() override;

    // The position button captions, by list index.
    static const QStringList& ListCaptions();
    // Titles that rank the smallest total best.
    static bool IsLowerBetter(const QString& title);

    // The window's load: builds everything and shows the "QB" list.
    void Load();
    void Setup();
    void UpdateTeamNames();
    // Recomputes totals, rank points, order and colours and refreshes the selected team's list.
    // A failure abandons it with one log record; the grids draw again.
    void Update();
    void LeftSubtotals();
    // First activation recomputes; later ones do nothing here.
    void Activate();
    // The unload: stores the "More Categories" choice.
    void Unload();

    void PlayerDraftedEvent(AppEventClass&) override { Update(); }
    void PlayerUnDraftedEvent(AppEventClass&) override { Update(); }

    bool MoreCategories() const { return moreCategories_; }
    void SetMoreCategories(bool ticked);
    // Click of position button i.
    void ClickList(int list);
    // Mouse pressed on a row of the totals grid.
    void MouseDownOnTop(int row);

    int CurrentList() const { return currentList_; }
    const QString& TeamLabel() const { return teamLabel_; }
    int FirstMoreColumn() const { return firstMoreColumn_; }

    grid::GridModel& fgTop() { return fgTop_; }
    grid::GridModel& fgBottom() { return fgBottom_; }
    grid::GridModel& fgPlayers(int list) { return fgPlayers_[size_t(list)]; }

    // The view repaints its labels and buttons after every change of them.
    void SetChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void loadBoardCopy();
    void appendCategoryColumns(const QString& sql);
    void applyLook();
    void setupPlayerListColumns(int list);
    void fillPlayerList(int row);
    void formatPlayerLists();
    void selectPlayerList(int list);
    void highlightSelectedTeam();
    void topRowChanged(int oldRow, int newRow);
    void notify();

    grid::GridModel fgTop_;
    grid::GridModel fgBottom_;
    grid::GridModel fg_;
    std::array<grid::GridModel, kLists> fgPlayers_;
    std::unique_ptr<GridLink> topLink_;
    int firstMoreColumn_ = 0;
    bool activated_ = false;
    bool updating_ = false;
    bool moreCategories_ = false;
    int currentList_ = 0;
    QString teamLabel_;
    std::function<void()> changed_;
};
