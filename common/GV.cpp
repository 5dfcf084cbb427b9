/*
 * Reads the cell where the grid's current row meets a keyed column, asking the grid for both at
 * each call, so SetGrid must come before val.
 */
#include "common/GV.h"

#include "common/ErrorLog.h"
#include "common/MessageService.h"
#include "common/Shared.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Strings.h"

rt::Variant GV::val(const QString& colKey) const
{
    const int col = grid_->ColIndex(colKey);
    if (col != -1)
        return grid_->TextMatrix(grid_->Row(), col);

    // Columns with a blank key are left out. With the name X and the keys A and B the list reads
    // X("A") X("B"), once LTrim has taken off the leading blank.
    QString choices;
    for (int c = 0; c < grid_->Cols(); ++c) {
        const QString key = grid_->ColKey(c);
        if (!rt::Trim(key).isEmpty())
            choices += QStringLiteral(" ") + varName_ + QStringLiteral("(\"") + key + QStringLiteral("\")");
    }
    const QString message = QStringLiteral("Unknown category type: ") + varName_ + QStringLiteral("(\"") + colKey +
                            QStringLiteral("\").   Valid choices are: \r") + rt::LTrim(choices);
    Calculations::WriteErrorLog(message);
    Messages().SystemMessage(message, Shared::ProgramTitle);
    return int16_t(0);
}
