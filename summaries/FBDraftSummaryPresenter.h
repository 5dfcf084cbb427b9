#pragma once

#include "summaries/DraftSummaryBase.h"
#include "summaries/GridLink.h"

#include <QString>
#include <QStringList>

#include <memory>

// The football draft summary: one row per fantasy team with its totals of every scored category
// and the rank points they earn, and the selected team's drafted players position by position.
// It reads the draft room's board (the league's board file while there is none), the roster
// cache, the player tables and the scoring tables and writes nothing but its own settings.
class FBDraftSummaryPresenter : public DraftSummaryBase {
public:
    static constexpr int kLists = 7;
    static constexpr int kFPCol = 3;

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
    void Update() override;
    void LeftSubtotals() override;
    // First activation recomputes; later ones do nothing here.
    void Activate();

    void PlayerDraftedEvent(AppEventClass&) override { Update(); }
    void PlayerUnDraftedEvent(AppEventClass&) override { Update(); }

    void SetMoreCategories(bool ticked) override;
    void ClickList(int list) override;

    int FirstMoreColumn() const { return firstMoreColumn_; }

private:
    // The draft room's board while there is one, else the league's board file read into fg_.
    const grid::GridModel& boardToSum();
    void appendCategoryColumns(const QString& sql);
    void applyLook();
    void setupPlayerListColumns(int list);
    void fillPlayerList(int row);
    void formatPlayerLists();
    void highlightSelectedTeam();
    void topRowChanged(int oldRow, int newRow);

    grid::GridModel fg_;
    std::unique_ptr<GridLink> topLink_;
    int firstMoreColumn_ = 0;
    bool activated_ = false;
};
