// A story command's clone is a copy of its loaded state that starts its run
// afresh; a composite command's clone is composite.  Clones are what a story
// instance runs, so a field left out of a copy would change every story.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScriptableData/ScriptableDataFile.h"
#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/StoryCommandManager.h"
#include "StoryTestSupport.h"

using namespace StoryTest;

namespace {

// The command of a one-statement text, as a command list loads it: a call,
// or a function with its block.
StoryCommandPtr LoadCommand(const std::string& text, ScriptableData::ScriptableDataFile& file)
{
    EXPECT_TRUE(file.LoadFromString(text, "t"));
    const auto& function = file.ScriptableDatas().at(0)->First();
    if (function->HaveStatement())
        return StoryCommandManager::Instance().CreateCommand(*function);
    return StoryCommandManager::Instance().CreateCommand(*function->GetCall());
}

class StoryCommandClone : public ::testing::Test {
protected:
    StoryCommandPtr Load(const std::string& text) { return LoadCommand(text, m_File); }
    // Steps of 60 ms until the command reports it is done, at most 20.
    int StepsToFinish(IStoryCommand& command)
    {
        for (int step = 1; step <= 20; ++step)
            if (!command.Execute(m_Story.Instance(), 60))
                return step;
        return -1;
    }

    ScriptableData::ScriptableDataFile m_File;
    StoryRunner m_Story{StartStory(""), 1, false};
};

TEST_F(StoryCommandClone, ACloneMadeMidRunHasTheLoadedDurationAndAFreshClock)
{
    StoryCommandPtr prototype = Load("wait(200);");
    ASSERT_NE(prototype, nullptr);
    StoryCommandPtr fresh = prototype->Clone();
    fresh->Prepare(m_Story.Instance(), StoryObject(), EmptyStoryArgs());
    const int full = StepsToFinish(*fresh);
    ASSERT_GE(full, 3);

    StoryCommandPtr running = prototype->Clone();
    running->Prepare(m_Story.Instance(), StoryObject(), EmptyStoryArgs());
    ASSERT_TRUE(running->Execute(m_Story.Instance(), 60));
    StoryCommandPtr clone = running->Clone();
    clone->Prepare(m_Story.Instance(), StoryObject(), EmptyStoryArgs());
    EXPECT_EQ(StepsToFinish(*clone), full);
    EXPECT_EQ(StepsToFinish(*running), full - 1);
}

TEST_F(StoryCommandClone, ACloneOfAnIncrementKeepsItsVariableAndAmount)
{
    StoryCommandPtr inc = Load("inc(@n, 5);");
    ASSERT_NE(inc, nullptr);
    m_Story.Instance().LocalVariables()["@n"] = StoryObject(1);
    StoryCommandPtr clone = inc->Clone();
    inc.reset();
    clone->Prepare(m_Story.Instance(), StoryObject(), EmptyStoryArgs());
    clone->Execute(m_Story.Instance(), 0);
    EXPECT_EQ(m_Story.Local("@n").AsInt(), 6);
}

TEST_F(StoryCommandClone, CompositeCommandsCloneAsCompositeAndSimpleOnesDoNot)
{
    struct Case {
        const char* Text;
        bool Composite;
    };
    const Case cases[] = {
        {"if(1) { wait(10); };", true},           {"loop(2) { wait(10); };", true},
        {"while(0) { wait(10); };", true},        {"foreach(1, 2) { wait(10); };", true},
        {"looplist(@l) { wait(10); };", true},    {"wait(10);", false},
        {"inc(@n);", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        ScriptableData::ScriptableDataFile file;
        StoryCommandPtr prototype = LoadCommand(c.Text, file);
        ASSERT_NE(prototype, nullptr);
        StoryCommandPtr clone = prototype->Clone();
        const auto* command = dynamic_cast<const AbstractStoryCommand*>(clone.get());
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->IsCompositeCommand(), c.Composite);
        // And so is a clone of that clone.
        EXPECT_EQ(dynamic_cast<const AbstractStoryCommand&>(*clone->Clone()).IsCompositeCommand(), c.Composite);
    }
}

}  // namespace
