// The story host against a world: stories of the scene start at its first
// tick, share their globals, and are recycled when they end.

#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace {

using namespace StoryTests;

class ClientStoryHost : public StoryFixture { };

TEST_F(ClientStoryHost, StoryOneOfAPureClientSceneStartsAtTheFirstTickAndSetsAGlobal)
{
    ASSERT_TRUE(StartScene(StartHandler("@@seen = 7; terminate();")));
    TickWorld(2);
    ASSERT_TRUE(Global("@@seen").IsInt());
    EXPECT_EQ(Global("@@seen").AsInt(), 7);
    // Terminated: recycled, nothing left running.
    EXPECT_EQ(Host().RunningCount(), 0u);
    EXPECT_EQ(Host().PooledCount(1), 1u);
}

}  // namespace
