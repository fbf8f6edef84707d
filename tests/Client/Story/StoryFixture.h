#pragma once
// A world with the real story host and GM runner wired, the client's story
// vocabulary registered, and a scene whose stories come from a text:
//
//   StartScene("story(1){onmessage(\"start\"){createnpc(1001);};};");
//   TickWorld(3);
//   EXPECT_EQ(World().GetNpcCount(), 1);
//
// The text is stored for the scene before its first world tick, which
// preloads stories 1 to 9 and, in a pure client scene, starts story 1.

#include <gtest/gtest.h>

#include <string>

#include "../World/WorldFixture.h"
#include "Client/Story/ClientGmStorySystem.h"
#include "Client/Story/ClientStoryCommands.h"
#include "Client/Story/ClientStorySystem.h"
#include "StorySystem/StoryConfigManager.h"

namespace StoryTests {

using WorldTests::c_Arena;
using WorldTests::c_City;
using WorldTests::c_Stage;

class StoryFixture : public WorldTests::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        ClearStories();
        Environment::Instance().StoryCommands.Wire(&ClientStoryCommands::Instance());
        // The registries keep the first registration of a keyword, so this
        // registers once per process.
        static const bool s_Registered = [] {
            ClientStoryCommands::Instance().Init();
            return true;
        }();
        (void)s_Registered;
    }
    void TearDown() override
    {
        ClearStories();
        WorldFixture::TearDown();
    }
    static void ClearStories()
    {
        ClientStorySystem::Instance().Reset();
        ClientStorySystem::Instance().ClearStoryInstancePool();
        ClientGmStorySystem::Instance().Reset();
        StoryConfigManager::Instance().Clear();
    }

    // Changes to the scene (whose reset empties the story store and the
    // host), stores the story text as its stories, delivers its units and runs the first world
    // tick (preloads, starts story 1 in a pure client scene).  A level a
    // story's scene change left loading is finished first, as the loader
    // would.  The GM runner is left alone.  False when the scene did not load.
    bool StartScene(const std::string& stories, int sceneId = c_City, const std::string& units = "Id\tPos\n1\t1,0,1\n")
    {
        if (SceneResource* pending = World().Scenes().GetCurScene(); pending != nullptr && pending->IsWaitSceneLoad()) {
            DeliverUnits(pending->ResId(), units);
            pending->OnLoadFinish();
        }
        if (!World().Scenes().ChangeScene(sceneId, true))
            return false;
        StoryConfigManager::Instance().LoadStoryText(stories, sceneId);
        DeliverUnits(sceneId, units);
        World().Scenes().GetCurScene()->OnLoadFinish();
        TickWorld(1);
        return World().Scenes().GetCurScene() != nullptr;
    }
    // World ticks 40 ms apart.
    void TickWorld(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i) {
            AdvanceMs(40);
            World().Tick();
        }
    }
    ClientStorySystem& Host() { return ClientStorySystem::Instance(); }
    // A global variable of the scene's stories, or null when unset.
    StoryObject Global(const std::string& name)
    {
        auto& globals = Host().GlobalVariables();
        auto it = globals.find(name);
        return it == globals.end() ? StoryObject{} : it->second;
    }
};

// The text of story 1 whose "start" handler runs the commands.
inline std::string StartHandler(const std::string& commands, int storyId = 1)
{
    return "story(" + std::to_string(storyId) + "){onmessage(\"start\"){" + commands + "};};";
}

}  // namespace StoryTests
