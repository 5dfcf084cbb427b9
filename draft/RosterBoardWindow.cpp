/*
 * Holds the single roster board window in a function-local static and controls its lifetime.
 * CreateHidden builds it on first need, TakeOut gives up ownership and PutBack takes it back;
 * Unload is a TakeOut whose result is destroyed at once. Pointers from Window and Grid last no
 * longer than the window.
 */
#include "draft/RosterBoardWindow.h"

#include "draft/HeadlessRosterBoard.h"
#include "draft/Keepers.h"
#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"

bool gPopupCost = false;

namespace RosterBoard {

namespace {

Factory& factory()
{
    static Factory installed;
    return installed;
}

std::unique_ptr<RosterBoardWindow>& window()
{
    static std::unique_ptr<RosterBoardWindow> current;
    return current;
}

}  // namespace

bool Exists()
{
    return bool(window());
}

RosterBoardWindow* Window()
{
    return window().get();
}

grid::GridModel* Grid()
{
    return window() ? &window()->fg() : nullptr;
}

RosterBoardWindow& CreateHidden()
{
    if (!window()) {
        window() = factory() ? factory()() : std::make_unique<HeadlessRosterBoard>();
        window()->SetVisible(false);
        DraftModule::ReconcileRosterGrid();
    }
    return *window();
}

void Unload()
{
    TakeOut();
}

std::unique_ptr<RosterBoardWindow> TakeOut()
{
    if (!window())
        return {};
    // Must come before the window is moved out: the flush writes from Grid(), and without a window
    // it would drop the pending save.
    DraftModule::FlushRosterFile();
    // The kept board reference names the engine's board only.
    if (DraftModule::GetRosterGrid() == &window()->fg())
        DraftModule::InitRosterGrid(nullptr);
    return std::move(window());
}

void PutBack(std::unique_ptr<RosterBoardWindow> board)
{
    if (!board || window())
        return;
    window() = std::move(board);
    DraftModule::InitRosterGrid(&window()->fg());
}

void SetFactory(Factory newFactory)
{
    factory() = std::move(newFactory);
}

}  // namespace RosterBoard
