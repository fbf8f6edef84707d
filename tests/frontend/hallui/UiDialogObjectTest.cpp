// The scene's dialog objects and the data cache: a trigger tells the story
// only for the player's own character and never while stopped; sounds by
// index; the scene questions without a scene row.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../../GfxLogicBridge/Support/BridgeFixture.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Physics/Collider.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/hallui/UiDialogObject.h"

namespace {

// Drives a dialog object named "door" with two registered actors, of which actor 1 is marked as
// the player's own. The trigger handlers are called directly and the logic is then run, so that
// story messages reach the recorded notifications where they are counted. The sound test uses the
// same object. The scene tests leave it alone and ask a UIDataCache, whose answers depend on its
// current scene id and the loaded scene rows.
class UiDialogObjectTest : public BridgeTests::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        InstallLogic();
        m_Player = AddActor(1, "Player", 101);
        m_Other = AddActor(2, "Other", 102);
        GfxSystem::Instance().Objects().MarkPlayerSelf(1);
        Frame();
        m_Object = Engine::CreateGameObject("Door")->AddComponent<UiDialogObject>();
        m_Object->MessageName = "door";
    }

    // Registers a scene object under an actor id, together with the logic id it stands for. The
    // sphere collider is what Walk later hands to the trigger, so an actor without one could not
    // be used there.
    Engine::GameObject* AddActor(int id, const std::string& name, int logicId)
    {
        Engine::GameObject* obj = Engine::CreateGameObject(name);
        obj->AddComponent<Engine::SphereCollider>();
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = id;
        info->m_LogicObjectId = logicId;
        Gfx().Objects().RememberGameObject(id, obj, info);
        return obj;
    }
    std::vector<std::string> StoryMessages()
    {
        // The logic has to run first, as a message sent from the scene side is not in the
        // notifications before that. The rfind with position 0 is a test for the start of the
        // string.
        RunLogic();
        std::vector<std::string> found;
        for (const std::string& call : m_Notification.Snapshot())
            if (call.rfind("OnGfxSendStoryMessage", 0) == 0)
                found.push_back(call);
        return found;
    }
    // Entering and leaving are called by hand, without physics, so one walk is two chances to send
    // a message.
    void Walk(Engine::GameObject& who)
    {
        Engine::Collider& collider = *who.GetComponent<Engine::SphereCollider>();
        m_Object->OnTriggerEnter(collider);
        m_Object->OnTriggerExit(collider);
    }

    Engine::GameObject* m_Player = nullptr;
    Engine::GameObject* m_Other = nullptr;
    UiDialogObject* m_Object = nullptr;
};

TEST_F(UiDialogObjectTest, OnlyThePlayersOwnCharacterTellsTheStoryAndOnlyWhilePlaying)
{
    struct Case {
        const char* Name;
        bool Playing;
        bool Player;
        std::size_t Messages;
    };
    // The rows share one object and run in order, so the last row shows that stopping works again
    // after playing. The playing row expects 2 messages, one for entering and one for leaving,
    // both with the same text.
    const Case cases[] = {{"stopped, player", false, true, 0},
                          {"playing, another object", true, false, 0},
                          {"playing, player", true, true, 2},
                          {"stopped again, player", false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Playing)
            m_Object->PlayParticle();
        else
            m_Object->StopParticle();
        // Cleared before each walk, so the count belongs to this row alone.
        m_Notification.Calls.clear();
        Walk(c.Player ? *m_Player : *m_Other);
        const auto messages = StoryMessages();
        ASSERT_EQ(messages.size(), c.Messages);
        for (const std::string& message : messages)
            EXPECT_EQ(message, "OnGfxSendStoryMessage door 1");
    }
}

TEST_F(UiDialogObjectTest, ASoundOutsideTheObjectsSourcesDoesNothing)
{
    std::vector<Engine::AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        sources.push_back(m_Object->GetGameObject().AddComponent<Engine::AudioSource>());
        sources.back()->SetClip(std::make_shared<Engine::AudioClip>("clip" + std::to_string(i), 1.0f, 1, 44100, 44100));
    }
    // With three sources the valid indices are 0 to 2: 3 is the first one past the end, -1 lies
    // below the start and 7 is far outside.
    for (int index : {3, -1, 7})
        m_Object->PlaySound(index);
    for (Engine::AudioSource* source : sources)
        EXPECT_FALSE(source->IsPlaying());
    m_Object->PlaySound(2);
    EXPECT_TRUE(sources[2]->IsPlaying());
    m_Object->StopSound(2);
    EXPECT_FALSE(sources[2]->IsPlaying());
}

TEST_F(UiDialogObjectTest, BeforeAnySceneTheCacheIsInTheServerSelectScene)
{
    UIDataCache cache;
    EXPECT_EQ(cache.curSceneId, 0);
    // No scene table rows are loaded here: no row 0.
    EXPECT_TRUE(cache.IsServerSelectScene());
    EXPECT_FALSE(cache.IsPvPScene());
    EXPECT_FALSE(cache.IsArenaPvPScene());
    EXPECT_FALSE(cache.IsMainciytScene());
    EXPECT_FALSE(cache.IsMultPveScene());

    UIDataCache::Instance() = UIDataCache{};
    // Init is called twice to show that it subscribes once. A second subscription would raise the
    // subscriber count below to 2.
    UIDataCache::Instance().Init();
    UIDataCache::Instance().Init();
    // The payload is given as std::int32_t explicitly, so its type does not hang on what a plain
    // literal happens to be.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeChangeSceneIdUi, std::int32_t(7));
    EXPECT_EQ(UIDataCache::Instance().curSceneId, 7);
    EXPECT_EQ(GfxSystem::Instance().EventChannelForGfx().SubscriberCount(GfxTopics::GeChangeSceneIdUi), 1);
    // The instance is shared by the whole process, so scene 7 is wiped for the tests that follow.
    UIDataCache::Instance() = UIDataCache{};
}

TEST_F(UiDialogObjectTest, TheSceneQuestionsReadTheCurrentScenesRow)
{
    FreshDataTables tables;
    std::istringstream scenes("Id\tName\tType\tSubType\tClientSceneFile\tDropId\n"
                              "1\tCity\t0\t2\tcity\t0\n"
                              "2\tArena\t3\t0\tarena\t0\n"
                              "3\tServers\t4\t1\tservers\t0\n"
                              "4\tStage\t1\t1\tstage\t0\n");
    SceneConfigProvider::Instance().Load(&scenes);
    struct Case {
        std::int32_t Scene;
        bool PvP, Arena, City, ServerSelect;
    };
    // Type 3 with sub-type 0 is both PvP and arena, type 0 with sub-type 2 is the city, and type 4
    // is the server selection. Scene 4 answers no to everything. Scene 99 has no row and counts as
    // server selection, just like the id 0 of a new cache.
    const Case cases[] = {{1, false, false, true, false},
                          {2, true, true, false, false},
                          {3, false, false, false, true},
                          {4, false, false, false, false},
                          {99, false, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scene);
        // A local cache is enough here: ChangeSceneId sets the id directly, so no Init and no
        // event are needed.
        UIDataCache cache;
        cache.ChangeSceneId(c.Scene);
        EXPECT_EQ(cache.IsPvPScene(), c.PvP);
        EXPECT_EQ(cache.IsArenaPvPScene(), c.Arena);
        EXPECT_EQ(cache.IsMainciytScene(), c.City);
        EXPECT_EQ(cache.IsServerSelectScene(), c.ServerSelect);
        EXPECT_FALSE(cache.IsMultPveScene());
    }
}

}
