/*
 * Checks that a GV reads a cell of its grid's current row by column key, and that an unknown key
 * gives a message with the valid ones.
 */
#include "common/GV.h"

#include "common/ProgramGlobals.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Convert.h"
#include "support/ScriptedMessageService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(GVTest, ReadsTheCurrentRowByKeyAndNamesTheValidKeysOtherwise)
{
    QTemporaryDir dir;
    gDataFolder = dir.path();
    ScriptedMessageService messages;
    grid::GridModel model;
    model.SetRows(3);
    model.SetCols(3);
    model.SetColKey(0, "A");
    model.SetColKey(1, "B");
    model.SetTextMatrix(2, 1, "17");
    // The 17 stands in row 2 under key B, so the lookup finds it only with this row current.
    model.SetRow(2);

    GV gv;
    gv.SetVarName("cat");
    gv.SetGrid(&model);
    EXPECT_EQ(rt::CStr(gv.val("B")), "17");

    // The unknown key reads as 0. The third column has no key and is therefore missing from the
    // choices listed.
    EXPECT_EQ(rt::CInt(gv.val("C")), 0);
    EXPECT_EQ(messages.prompts(),
              QStringList({"Unknown category type: cat(\"C\").   Valid choices are: \rcat(\"A\") cat(\"B\")"}));
}

}  // namespace
