// The line on what a scene's stories did: its counts read as English, one
// in the singular and every other count in the plural.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/World/SceneStoryTrace.h"

namespace {

TEST(SceneStoryTraceTest, TheLineCountsInTheSingularAndThePlural)
{
    struct Case {
        int stories, waves, npcs, messages;
        std::vector<std::string> events;
        const char* line;
    };
    const Case cases[] = {
        {0,
         0,
         0,
         0,
         {},
         "Scene stories: 0 stories started, 0 waves of 0 NPCs, 0 scene-logic messages; in order: nothing"},
        {1,
         1,
         1,
         1,
         {"story 1 started", "timeout:2"},
         "Scene stories: 1 story started, 1 wave of 1 NPC, 1 scene-logic message; in order: story 1 started; "
         "timeout:2"},
        {2,
         3,
         7,
         4,
         {"story 1 started"},
         "Scene stories: 2 stories started, 3 waves of 7 NPCs, 4 scene-logic messages; in order: story 1 started"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneStoryTrace::Format(c.stories, c.waves, c.npcs, c.messages, c.events), c.line);
}

}
