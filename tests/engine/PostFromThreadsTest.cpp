// Calls posted to the director from other threads (the host's dialog thread, an ad network's
// callbacks) all run, on the thread that runs the frames, at the next frame.

#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(PostFromThreads, EveryCallRunsOnceOnTheFrameThreadAtTheNextFrame) {
    eng::Director::resetForTests();
    eng::Director& director = eng::Director::get();
    constexpr int kThreads = 4;
    constexpr int kPostsEach = 2000;
    int ran = 0; // touched only on this thread, by the posted calls
    bool elsewhere = false;
    const std::thread::id frameThread = std::this_thread::get_id();
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < kPostsEach; ++i)
                director.post([&] {
                    ++ran;
                    if (std::this_thread::get_id() != frameThread) elsewhere = true;
                });
        });
    // Frames run while the posts arrive.
    while (ran < kThreads * kPostsEach / 2)
        director.mainLoopStep();
    for (std::thread& t : posters)
        t.join();
    director.mainLoopStep();
    EXPECT_EQ(ran, kThreads * kPostsEach);
    EXPECT_FALSE(elsewhere);
    eng::Director::resetForTests();
}

TEST(PostFromThreads, ACallPostedWhileDeliveringWaitsForTheNextFrame) {
    eng::Director::resetForTests();
    eng::Director& director = eng::Director::get();
    int second = 0;
    director.post([&] { director.post([&] { ++second; }); });
    director.mainLoopStep();
    EXPECT_EQ(second, 0);
    director.mainLoopStep();
    EXPECT_EQ(second, 1);
    eng::Director::resetForTests();
}

} // namespace
