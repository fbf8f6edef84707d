/*
 * Exercises the table of replaceable services. A new Environment lists its unwired entries by
 * name, Wire puts a caller's object behind one entry, and Wire(nullptr) or UnwireAll returns the
 * entry to its null implementation and its name to the list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/IStoryConfigStore.h"

namespace {

struct CountingStore final : IStoryConfigStore {
    bool ExistStory(int, int) override { return false; }
    void LoadStoryText(const std::string&, int) override { ++Loads; }
    int Loads = 0;
};

TEST(EnvironmentTest, EveryEntryStartsOnItsNullImplementationUnderItsOwnName)
{
    Environment env;
    std::vector<std::string> names = env.UnwiredNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "IStoryConfigStore");
    // A set drops repeats, so equal sizes mean that no two entries report the same name.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(EnvironmentTest, WiringOneEntryLeavesTheOthersAsTheyWere)
{
    Environment env;
    const std::vector<std::string> all = env.UnwiredNames();
    CountingStore store;
    env.StoryStore.Wire(&store);
    // Cutting off the first name fits only while StoryStore heads the list, which the test above
    // pins.
    std::vector<std::string> rest(all.begin() + 1, all.end());
    EXPECT_EQ(env.UnwiredNames(), rest);
    EXPECT_EQ(&env.StoryStore.Get(), &store);

    env.StoryStore.Wire(nullptr);
    EXPECT_EQ(env.UnwiredNames(), all);
    env.StoryStore.Wire(&store);
    env.UnwireAll();
    EXPECT_EQ(env.UnwiredNames(), all);
}

TEST(EnvironmentTest, AnUnwiredStoryStoreHasEverySceneLoadedSoNoTextIsRead)
{
    Environment env;
    IStoryConfigStore& stories = env.StoryStore.Get();
    EXPECT_EQ(&stories, &IStoryConfigStore::Null());
    EXPECT_TRUE(stories.ExistStory(1, 501));
    EXPECT_NO_THROW(stories.LoadStoryText("story(1){};", 501));
}

}
