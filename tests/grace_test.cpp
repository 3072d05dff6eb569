// Which Ctrl-Cs after a stop are the same key pressed twice or held down,
// at the edges of the windows, to the millisecond.

#include "io/grace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Press {
    long long at;  // milliseconds after the stop
    bool belongs;
};

TEST(Grace, APressBelongsToTheStopWhileTheSameKeyIsPlainlyHeldOrPressedTwice) {
    const struct {
        const char* name;
        std::vector<Press> presses;
    } cases[] = {
        {"a double press", {{300, true}, {1000, false}}},
        {"the first repeat, at the edge", {{799, true}}},
        {"the first repeat, too late", {{800, false}}},
        // A keyboard's repeat delay, and then its repeats.
        {"a key held down",
         {{660, true}, {695, true}, {730, true}, {879, true}, {1028, true}, {1060, true}}},
        {"a repeat after the first, too late", {{500, true}, {650, false}}},
        // Presses 0.3 s apart are a person pressing again, not a held key.
        {"presses a third of a second apart", {{300, true}, {600, false}, {900, false}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Grace grace;
        openGrace(grace, 10000);
        for (const Press& press : test.presses) {
            EXPECT_EQ(belongsToStop(grace, 10000 + press.at), press.belongs) << press.at;
        }
    }
}

TEST(Grace, NoPressBelongsToAStopOnceANewStepBeganOrBeforeAnyStop) {
    Grace grace;
    EXPECT_FALSE(belongsToStop(grace, 0));
    openGrace(grace, 0);
    closeGrace(grace);
    EXPECT_FALSE(belongsToStop(grace, 1));
    // Each stop opens a grace of its own, from its own time.
    openGrace(grace, 5000);
    EXPECT_TRUE(belongsToStop(grace, 5799));
}

}  // namespace
