// The story store: the key rule, first load wins, per-scene prototypes,
// independent clones, and stories that fail to load.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "StoryTestSupport.h"
#include "TestPaths.h"

using StoryTest::LogCapture;

namespace {

// Story 1 starts with two lists made in different ways, and its handler changes both: index 0 of
// @l goes from 1 to 9, and index -1 appends 3 to @v. @a and @b exist only once a handler has run,
// so tests use them as marks of that.
constexpr const char* c_TwoStories = R"(
    story(1) { local { @l(list(1, 2)); @v(intlist("1 2")); }; onmessage("start") { @a = 1; listset(@l, 0, 9); listset(@v, -1, 3); }; };
    story(2) { onmessage("start") { @b = 2; }; };
)";

// The key is scene * 100 + story, so story 1 of scene 1001 gets 100100 + 1 = 100101. For scene
// 21474837 the product 2147483700 passes the largest 32-bit value by 53 and comes out as
// -2147483596. Story 100 of scene 10 and story 0 of scene 11 both give 1100.
TEST(StoryConfigManagerTest, KeyIsStoryIdPlusSceneIdTimesHundred)
{
    EXPECT_EQ(StoryConfigManager::GenId(1, 1001), 100101);
    EXPECT_EQ(StoryConfigManager::GenId(5, 0), 5);
    EXPECT_EQ(StoryConfigManager::GenId(0, 10), 1000);
    // 32-bit arithmetic wraps.
    EXPECT_EQ(StoryConfigManager::GenId(0, 21474837), static_cast<std::int32_t>(2147483700u));
    // A story id of 100 meets story 0 of the next scene.
    EXPECT_EQ(StoryConfigManager::GenId(100, 10), StoryConfigManager::GenId(0, 11));
}

TEST(StoryConfigManagerTest, SameTextForTwoScenesGivesTwoPrototypes)
{
    auto store = StoryConfigManager::NewInstance();
    LogCapture log;
    store->LoadStoryText(c_TwoStories, 10);
    store->LoadStoryText(c_TwoStories, 11);
    EXPECT_TRUE(store->ExistStory(1, 10));
    EXPECT_TRUE(store->ExistStory(2, 11));
    EXPECT_FALSE(store->ExistStory(3, 10));
    // The log line carries the combined key, not the story id: 10 * 100 + 1 here, and 11 * 100 + 2
    // for story 2 of scene 11 below.
    EXPECT_TRUE(log.Contains("[Info]:ParseStory 1001"));
    EXPECT_TRUE(log.Contains("[Info]:ParseStory 1102"));
}

TEST(StoryConfigManagerTest, AStoredStoryIsNeverReplaced)
{
    auto store = StoryConfigManager::NewInstance();
    store->LoadStoryText("story(2) { onmessage(\"start\") { @first = 1; }; };", 0);
    // This text has a story 2 as well, under the key already taken. Only that story is dropped;
    // story 1 of the same text is still stored, as the last check shows.
    store->LoadStoryText(c_TwoStories, 0);
    auto story2 = store->NewStoryInstance(2, 0);
    ASSERT_TRUE(story2);
    story2->Start();
    story2->Tick(1);
    EXPECT_EQ(story2->LocalVariables().count("@first"), 1u);
    EXPECT_TRUE(store->ExistStory(1, 0));
}

TEST(StoryConfigManagerTest, ClearForgetsEverythingAndALoadAddsAgain)
{
    auto store = StoryConfigManager::NewInstance();
    store->LoadStoryText(c_TwoStories, 3);
    // Taken before Clear, this clone still runs afterwards, so it must not depend on the prototype
    // the store drops.
    auto clone = store->NewStoryInstance(1, 3);
    store->Clear();
    EXPECT_FALSE(store->ExistStory(1, 3));
    EXPECT_EQ(store->NewStoryInstance(1, 3), nullptr);
    clone->Start();
    clone->Tick(1);
    EXPECT_EQ(clone->LocalVariables().count("@a"), 1u);
    store->LoadStoryText(c_TwoStories, 3);
    EXPECT_TRUE(store->ExistStory(1, 3));
}

TEST(StoryConfigManagerTest, ClonesAreIndependentAndShareNoList)
{
    auto store = StoryConfigManager::NewInstance();
    store->LoadStoryText(c_TwoStories, 0);
    auto first = store->NewStoryInstance(1, 0);
    auto second = store->NewStoryInstance(1, 0);
    StoryVariables globals;
    first->SetGlobalVariables(&globals);
    first->Start();
    // The second clone is started but never ticked: it has its preset locals, while @a, which only
    // the handler sets, is absent.
    second->Start();
    first->Tick(1);
    EXPECT_EQ(first->LocalVariables().at("@l").AsList()->at(0).AsInt(), 9);
    EXPECT_EQ(first->LocalVariables().at("@v").AsList()->size(), 3u);
    EXPECT_EQ(second->LocalVariables().count("@a"), 0u);
    EXPECT_EQ(second->LocalVariables().at("@l").AsList()->at(0).AsInt(), 1);
    EXPECT_EQ(second->LocalVariables().at("@v").AsList()->size(), 2u);
    // Neither the prototype nor a later clone sees the change.
    auto third = store->NewStoryInstance(1, 0);
    third->Start();
    EXPECT_EQ(third->LocalVariables().at("@l").AsList()->at(0).AsInt(), 1);
    // Nor a second run of the same instance.
    first->Reset();
    first->Start();
    EXPECT_EQ(first->LocalVariables().at("@l").AsList()->at(0).AsInt(), 1);
}

TEST(StoryConfigManagerTest, FoldedListConstantsAreNotSharedBetweenClones)
{
    auto store = StoryConfigManager::NewInstance();
    // The list is built inside the handler from constants alone. If both clones were handed one
    // list object, the two appends would meet in it and both sizes would be 4 instead of 3.
    store->LoadStoryText("story(1) { onmessage(\"start\") { @l = list(1, 2); listset(@l, -1, 3); }; };", 0);
    auto first = store->NewStoryInstance(1, 0);
    auto second = store->NewStoryInstance(1, 0);
    first->Start();
    first->Tick(1);
    second->Start();
    second->Tick(1);
    EXPECT_EQ(first->LocalVariables().at("@l").AsList()->size(), 3u);
    EXPECT_EQ(second->LocalVariables().at("@l").AsList()->size(), 3u);
    EXPECT_NE(first->LocalVariables().at("@l").AsList(), second->LocalVariables().at("@l").AsList());
}

class BadLiteralTable : public ::testing::TestWithParam<const char*> { };

TEST_P(BadLiteralTable, FailsOnlyItsStory)
{
    LogCapture log;
    auto store = StoryConfigManager::NewInstance();
    // The literal goes into story 1 as the right side of an assignment. Story 2 follows in the
    // same text, to show that loading goes on after the failure.
    const std::string text = std::string("story(1) { onmessage(\"start\") { @x = ") + GetParam() +
                             "; }; }; story(2) { onmessage(\"start\") { }; };";
    store->LoadStoryText(text, 0);
    EXPECT_FALSE(store->ExistStory(1, 0)) << GetParam();
    EXPECT_TRUE(store->ExistStory(2, 0)) << GetParam();
    EXPECT_TRUE(log.Contains("ParseStory 1 failed")) << GetParam();
}

// The integers lie just outside their range: one above the 32-bit maximum, one below the minimum,
// and a hex number that needs 33 bits. The calls have constant arguments that cannot work: index 1
// with a single argument, two characters from position 3 of a text of four, and three numbers to
// be split into pairs.
INSTANTIATE_TEST_SUITE_P(Literals, BadLiteralTable,
                         ::testing::Values("2147483648", "-2147483649", "1.2.3", "0x100000000", "-0x10", "$abc",
                                           "format(\"{1}\", 1)", "substring(\"abcd\", 3, 2)",
                                           "vector2list(\"1 2 3\")"));

TEST(StoryConfigManagerTest, BadStoryIdsAreSkippedAndTheRestLoads)
{
    LogCapture log;
    auto store = StoryConfigManager::NewInstance();
    // other(4) carries a valid id but is no story, so the entry found under 4 comes from the last
    // statement, for which an empty body is enough.
    store->LoadStoryText("story(abc) { }; story() { }; story { }; other(4) { }; story(4) { };", 0);
    EXPECT_TRUE(store->ExistStory(4, 0));
    EXPECT_TRUE(log.Contains("the story id 'abc' of scene 0 is not a 32-bit integer"));
}

TEST(StoryConfigManagerTest, FilesLoadAndMissingOnesDoNotThrow)
{
    LogCapture log;
    auto store = StoryConfigManager::NewInstance();
    store->LoadStory("", 0);
    EXPECT_NO_THROW(store->LoadStory("/nonexistent/story.dsl", 0));
    const std::string path = ::testing::TempDir() + "story_load_test.dsl";
    {
        // The inner block ends the stream's life, which writes out and closes the file before
        // LoadStory reads it.
        std::ofstream out(path);
        out << c_TwoStories;
    }
    store->LoadStory(path, 7);
    std::remove(path.c_str());
    EXPECT_TRUE(store->ExistStory(2, 7));
    // A text that does not parse stores nothing.
    store->LoadStoryText("story(9) { onmessage(\"start\") { ", 7);
    EXPECT_FALSE(store->ExistStory(9, 7));
}

TEST(StoryConfigManagerTest, BundledSampleStoriesLoad)
{
    auto store = StoryConfigManager::NewInstance();
    store->LoadStory(std::string(ClientSourceDir()) + "/data/sample/Public/Story/Scene_1001/Story_1001.dsl", 1001);
    EXPECT_TRUE(store->ExistStory(1, 1001));
    EXPECT_TRUE(store->ExistStory(2, 1001));
}

}

namespace {

TEST(StoryConfigManagerTest, BundledLibrarySampleRunsToItsEnd)
{
    LogCapture log;
    auto store = StoryConfigManager::NewInstance();
    store->LoadStory(std::string(ClientSourceDir()) + "/data/sample/Public/Story/Scene_0/Story_Library.dsl", 0);
    auto story = store->NewStoryInstance(1, 0);
    ASSERT_TRUE(story);
    StoryVariables globals;
    story->SetGlobalVariables(&globals);
    story->Start();
    std::int64_t clock = 1000;
    // The bound keeps a story that never ends from hanging the test: at most 50 ticks, 40 apart,
    // take the clock from 1000 to 3000.
    for (int tick = 0; tick < 50 && !story->IsTerminated(); ++tick)
        story->Tick(clock += 40);
    EXPECT_TRUE(story->IsTerminated());
    EXPECT_EQ(globals.at("@@distance").AsFloat(), 10.0f);
    EXPECT_TRUE(log.Contains("[Info]:countdown 1"));
    EXPECT_TRUE(log.Contains("[Info]:gate 7 opened after 3 stops"));
    EXPECT_TRUE(log.LinesOf(Log_Type::LT_Error).empty());
}

}
