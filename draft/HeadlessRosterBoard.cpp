/*
 * Lays out, registers and loads a grid held in memory; recalculating refreshes the grid's values
 * and then saves them to the board file.
 */
#include "draft/HeadlessRosterBoard.h"

#include "draft/RosterBoardFile.h"
#include "draft/RosterBoardGrid.h"
#include "draft/RosterBoardSync.h"

HeadlessRosterBoard::HeadlessRosterBoard()
{
    grid_.SetTextMatrix(0, 0, QString());
    DraftModule::LayoutRosterBoard(grid_);
    grid_.SetTextMatrix(2, 0, QStringLiteral("Sum"));
    DraftModule::InitRosterGrid(&grid_);
    DraftModule::LoadOrRebuildRosterGrid(grid_);
}

HeadlessRosterBoard::~HeadlessRosterBoard()
{
    // Another grid may be registered by now, and that one must stay.
    if (DraftModule::GetRosterGrid() == &grid_)
        DraftModule::InitRosterGrid(nullptr);
}

void HeadlessRosterBoard::SaveTeams()
{
    DraftModule::SaveRosterBoard(*this);
}

void HeadlessRosterBoard::UpdateRosterCalcs()
{
    DraftModule::RefreshRosterValues(grid_);
    SaveTeams();
}
