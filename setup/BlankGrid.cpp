/*
 * Sets up an 8 by 4 grid without fixed rows or columns and, as that grid's listener, vets its
 * edits.
 */
#include "setup/BlankGrid.h"

#include "common/DataCheck.h"

BlankGrid::BlankGrid(bool firstGrid) : firstGrid_(firstGrid)
{
    grid_.SetCols(ColCount);
    grid_.SetRows(RowCount);
    grid_.SetFixedRows(0);
    grid_.SetFixedCols(0);
    for (int col = 0; col < ColCount; ++col)
        grid_.SetColWidth(col, 700);
    grid_.Options().Editable = 2;
    grid_.AddListener(this);
}

BlankGrid::~BlankGrid()
{
    grid_.RemoveListener(this);
}

void BlankGrid::BeforeEdit(int row, int col, bool& cancel)
{
    // Rows count from 0: in the first grid, row 5 column 2 is refused while row 5 column 3 stays
    // open.
    if (firstGrid_ && row > 4 && col != 3)
        cancel = true;
}

void BlankGrid::ValidateEdit(int, int, bool& cancel)
{
    cancel = DataCheck::IsInvalidNumber(grid_.EditText(), -1000, 1000);
}
