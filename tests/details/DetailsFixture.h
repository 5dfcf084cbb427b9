#pragma once

#include "common/ProgramOptions.h"
#include "projections/ProjectionsFixture.h"

#include <QStringList>

// A shipped demo league loaded for the detail panes; helpers to reach and change its player
// tables.
class DetailsFixture : public ProjectionsFixture {
protected:
    void TearDown() override
    {
        gStatPeriod = 0;
        gShowTooltips = true;
        ProjectionsFixture::TearDown();
    }

    // The record of a display row and the column of a key (added when the table lacks it).
    int32_t record(int16_t list, int row) { return table(list).GetRealRow(row - 1); }
    void setCell(int16_t list, int row, const char* key, const QString& text)
    {
        const int32_t col = table(list).ColIndex(QLatin1String(key));
        ASSERT_GE(col, 0) << key;
        table(list).SetTextMatrixRawRow(record(list, row), col, text);
    }
    // The first display row of the list whose position is pos.
    int rowAt(int16_t list, const char* pos)
    {
        for (int r = 1; r <= table(list).rows(); ++r)
            if (cell(list, r, "POS") == QLatin1String(pos))
                return r;
        return -1;
    }
    // Moves the league in season (day 5) or back to preseason.
    void setInSeason(int day)
    {
        demo->league().Execute(QStringLiteral("update InSeason set dayNo=?"), {rt::Variant(int32_t(day))});
        demo->reload();
    }
    QStringList row(const grid::GridModel& grid, int r)
    {
        QStringList texts;
        for (int c = 0; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(r, c);
        return texts;
    }
};
