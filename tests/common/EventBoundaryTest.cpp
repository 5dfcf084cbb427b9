/*
 * Checks what EventBoundary::Deliver does with the outcome of an event handler: it passes on the
 * handler's answer, turns a failed database write into a logged message and the answer false, and
 * lets other exceptions through.
 */
#include "common/EventBoundary.h"

#include "CommonFixture.h"
#include "platform/database/Recordset.h"
#include "platform/runtime/Convert.h"

#include <stdexcept>

namespace {

using EventBoundaryTest = CommonFixture;

TEST_F(EventBoundaryTest, AWriteThatFailsInAHandlerIsReportedOnceTheEventIsDoneAndTheFileKeepsItsValues)
{
    makeDb("league.mdb", "create table teams (name text); insert into teams values ('Bears')");
    db::DatabaseRef league = db::Database::Open(path("league.mdb"), false, true);

    // The handler would return true if its update went through, so false can only come from the
    // failure.
    EXPECT_FALSE(EventBoundary::Deliver([&] {
        league->Execute("update teams set name = 'Lions'");
        return true;
    }));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message is marked to be shown later, not from within the event that failed.
    EXPECT_TRUE(messages.shown[0].later);
    EXPECT_TRUE(messages.shown[0].prompt.startsWith("The last action could not be completed: "))
        << messages.shown[0].prompt.toStdString();
    EXPECT_TRUE(errorLog().contains("The last action could not be completed: "));
    EXPECT_EQ(rt::CStr(league->OpenRecordset("select name from teams")[0]), "Bears");
}

TEST_F(EventBoundaryTest, AHandlerThatSucceedsGivesItsOwnAnswerAndOtherFaultsGoOn)
{
    EXPECT_TRUE(EventBoundary::Deliver([] { return true; }));
    EXPECT_FALSE(EventBoundary::Deliver([] { return false; }));
    // A std::logic_error leaves Deliver as it came and puts up no message, so faults of the
    // program are not taken for failed writes.
    EXPECT_THROW(EventBoundary::Deliver([]() -> bool { throw std::logic_error("a fault of the program"); }),
                 std::logic_error);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
