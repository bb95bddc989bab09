/*
 * RunEvent runs a handler under an event name. It returns true when the handler ends and false
 * when it throws. A throw becomes one "name: message" entry in the UI's failures, and nothing is
 * shown as an event. In both cases the application's revision is moved on.
 */
#include "app/event_entry.h"

#include <gtest/gtest.h>

#include "app/error.h"
#include "app/hull_design.h"
#include "recording_ui.h"

namespace bravik {
namespace {

TEST(RunEvent, AProgrammingErrorIsReportedAsAFailureNotShown) {
    Application app;
    testing::RecordingUi ui;
    const auto before = app.revision;
    // Station index 83 lies past the end of the table, so the write to X throws out_of_range
    // inside the handler.
    const bool done = RunEvent(app, ui, "dessin.DessCouple_Click", [&] { app.design.X(0, 83) = 1; });
    EXPECT_FALSE(done);
    ASSERT_EQ(ui.failures.size(), 1u);
    EXPECT_EQ(ui.failures[0], "dessin.DessCouple_Click: table index out of range");
    EXPECT_TRUE(ui.events.empty()) << "nothing shown to the user by the core";
    // The handler may already have changed the design before it threw, so the revision still has
    // to move.
    EXPECT_GT(app.revision, before) << "the models may have changed before the handler stopped";

    // A thrown value that is not an exception class still ends in one failure line, named by the
    // event.
    EXPECT_FALSE(RunEvent(app, ui, "menu2.Create_Click", [] { throw 42; }));
    EXPECT_EQ(ui.failures.back(), "menu2.Create_Click: unknown exception");
}

TEST(RunEvent, AHandlerThatEndsMovesTheRevisionOn) {
    Application app;
    testing::RecordingUi ui;
    const auto before = app.revision;
    EXPECT_TRUE(RunEvent(app, ui, "menu2.Langue1_Click", [&] { app.Language = kEnglish; }));
    // A handler that ends moves the revision by exactly one.
    EXPECT_EQ(app.revision, before + 1);
    EXPECT_TRUE(ui.failures.empty());
}

}  // namespace
}  // namespace bravik
