#include <gtest/gtest.h>
#include <vector>
#include "engine/app/DispatchList.h"

using velmar::DispatchList;

namespace {

// A list cleared during a visit: the walk goes on only with what is appended after the clear,
// and the visited entry counts as removed.
TEST(DispatchListTest, ClearingDuringAWalkLeavesOnlyWhatIsAddedAfter) {
    int a = 0, b = 0, c = 0, d = 0;
    DispatchList<int> list;
    for (int* entry : {&a, &b, &c}) list.append(entry);
    std::vector<int*> visited;
    bool removedAfterClear = false;
    list.callEach([&](int* entry) {
        visited.push_back(entry);
        if (entry != &a) return;
        list.clear();
        removedAfterClear = list.visitedEntryRemoved();
        list.append(&d);
    });
    EXPECT_EQ(visited, (std::vector<int*>{&a, &d}));
    EXPECT_TRUE(removedAfterClear);
}

}  // namespace
