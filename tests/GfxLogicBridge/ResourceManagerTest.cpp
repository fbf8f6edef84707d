/*
 * Exercises the resource pool and the asset cache behind ResourceSystem: reuse of recycled
 * instances, timed take-back, caching, the hook used when published, and cleanup. Tests take
 * objects with NewObject, give them back with RecycleObject or let their time run out over frames,
 * and ask IsUsed for the pool's view. The last test covers the static slots of ResUpdateHandler
 * without a fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Assets/TextAsset.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

class ResourceManagerTest : public BridgeFixture {
protected:
    ResourceManager& Res() { return ResourceManager::Instance(); }
};

TEST_F(ResourceManagerTest, InstancesAreReusedOldestRecycledFirst)
{
    Engine::GameObject* a = ResourceSystem::NewObject("Prefabs/Box");
    Engine::GameObject* b = ResourceSystem::NewObject("Prefabs/Box");
    Engine::GameObject* c = ResourceSystem::NewObject("Prefabs/Box");
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(ResourceSystem::RecycleObject(a));
    // A second recycle is refused, so an instance cannot lie in the pool twice and be handed to
    // two users.
    EXPECT_FALSE(ResourceSystem::RecycleObject(a));
    EXPECT_TRUE(ResourceSystem::RecycleObject(b));
    EXPECT_TRUE(ResourceSystem::RecycleObject(c));
    EXPECT_FALSE(a->ActiveSelf());
    // First in, first out: a was recycled before b and c, so it comes back first.
    EXPECT_EQ(ResourceSystem::NewObject("Prefabs/Box"), a);
    EXPECT_TRUE(a->ActiveSelf());
    // Null and objects the pool did not make are refused with false.
    EXPECT_FALSE(ResourceSystem::RecycleObject(nullptr));
    EXPECT_FALSE(ResourceSystem::RecycleObject(Engine::CreateGameObject("Loose")));
}

TEST_F(ResourceManagerTest, RecycleTimesRunOnTheScaledClock)
{
    Engine::Time::SetTimeScale(0.5f);
    Frame(0.1f);
    // Serves only the failure message below.
    const float start = Engine::Time::GameTime();
    Engine::GameObject* timed = ResourceSystem::NewObject("Prefabs/Box", 0.2f);
    // A recycle time of zero or less means the instance is not taken back by time.
    Engine::GameObject* never = ResourceSystem::NewObject("Prefabs/Box", 0.0f);
    Engine::GameObject* negative = ResourceSystem::NewObject("Prefabs/Box", -1.0f);
    // At half speed, 0.2 game seconds take 0.4 host seconds.
    for (int i = 0; i < 4; ++i) {
        // Each frame advances the game clock by 0.1 * 0.5 = 0.05, so about 0.2 has passed after
        // the fourth and the instance is still out. The fifth frame, at 0.25, takes it back.
        Frame(0.1f);
        ASSERT_TRUE(Res().IsUsed(timed)) << "game time " << Engine::Time::GameTime() - start;
    }
    Frame(0.1f);
    EXPECT_FALSE(Res().IsUsed(timed));
    EXPECT_FALSE(timed->ActiveSelf());
    EXPECT_TRUE(Res().IsUsed(never));
    EXPECT_TRUE(Res().IsUsed(negative));
    // The taken-back instance is handed out again.
    EXPECT_EQ(ResourceSystem::NewObject("Prefabs/Box"), timed);
}

// Each timed instance is taken back at its own time, whatever was handed
// out before or after it and whatever was taken back meanwhile.
TEST_F(ResourceManagerTest, EachTimedInstanceIsTakenBackAtItsOwnTime)
{
    Frame(0.1f);
    // Counting from the start of the test, this one is handed out at 0.1 and due at 0.85. The next
    // two are handed out at 0.2 and due at 0.45 and 0.65, so the order of hand-out is not the
    // order of return.
    Engine::GameObject* late = ResourceSystem::NewObject("Prefabs/Box", 0.75f);
    Frame(0.1f);
    Engine::GameObject* early = ResourceSystem::NewObject("Prefabs/Box", 0.25f);
    Engine::GameObject* middle = ResourceSystem::NewObject("Prefabs/Box", 0.45f);
    ASSERT_TRUE(late && early && middle);
    // The late and the middle one (the early one's instance is handed out again).
    auto used = [&] { return std::vector<bool>{Res().IsUsed(late), Res().IsUsed(middle)}; };
    // The clock is at 0.4, before the first due time.
    Frame(0.2f);
    EXPECT_TRUE(Res().IsUsed(early));
    EXPECT_EQ(used(), (std::vector<bool>{true, true}));
    // At 0.5 only the early one is past its time.
    Frame(0.1f);
    EXPECT_FALSE(Res().IsUsed(early));
    EXPECT_EQ(used(), (std::vector<bool>{true, true}));
    // Handed out after a look through the timed ones, due before the rest.
    Engine::GameObject* again = ResourceSystem::NewObject("Prefabs/Box", 0.05f);
    ASSERT_NE(again, nullptr);
    Frame(0.1f);
    EXPECT_FALSE(Res().IsUsed(again));
    EXPECT_EQ(used(), (std::vector<bool>{true, true}));
    // At 0.7 the middle one is past 0.65.
    Frame(0.1f);
    EXPECT_EQ(used(), (std::vector<bool>{true, false}));
    // At 0.8 the late one still has 0.05 to go; the frame after this reaches 1.0.
    Frame(0.1f);
    EXPECT_EQ(used(), (std::vector<bool>{true, false}));
    Frame(0.2f);
    EXPECT_EQ(used(), (std::vector<bool>{false, false}));
}

TEST_F(ResourceManagerTest, MissesAreLoggedAndRetriedWhileHitsAreCached)
{
    EXPECT_EQ(ResourceSystem::GetSharedResource("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(Engine::Console::Contains("LoadAsset failed:Prefabs/Missing"));
    // The same name is found once the file exists, so a miss must not be remembered.
    WriteText(m_Root / "Resources/Prefabs/Missing.prefab", R"({"name":"Missing"})");
    EXPECT_NE(ResourceSystem::GetSharedResource("Prefabs/Missing"), nullptr);
    EXPECT_EQ(ResourceSystem::GetSharedResource("Prefabs/Missing"),
              ResourceSystem::GetSharedResource("Prefabs/Missing"));
    EXPECT_EQ(ResourceSystem::GetSharedResource(""), nullptr);
    // The cached asset is a prefab. Asking for it as another type throws instead of giving null.
    EXPECT_THROW(ResourceSystem::GetSharedResource<Engine::TextAsset>("Prefabs/Missing"), InvalidCastException);
}

TEST_F(ResourceManagerTest, TheAssetHookIsAskedFirstWhenPublished)
{
    // The hook is tied to the publish flag, so the flag is set before anything is loaded.
    GlobalVariables::Instance().SetIsPublish(true);
    auto fromBundle = std::make_shared<Engine::TextAsset>("Bundled", "x");
    ResUpdateHandler::HandleLoadAssetFromABWithoutExtention =
        EventLoadAssetFromABWithoutExtention([&fromBundle](std::string name) -> std::shared_ptr<Engine::Asset> {
            // Null from the hook means it does not have the asset, and the ordinary load goes on,
            // as Prefabs/Box shows below.
            return name == "Text/Bundled" ? fromBundle : nullptr;
        });
    EXPECT_EQ(ResourceSystem::GetSharedResource("Text/Bundled"), fromBundle);
    EXPECT_NE(ResourceSystem::GetSharedResource("Prefabs/Box"), nullptr);
}

TEST_F(ResourceManagerTest, CleanupForgetsEverything)
{
    Engine::GameObject* used = ResourceSystem::NewObject("Prefabs/Box");
    Engine::GameObject* idle = ResourceSystem::NewObject("Prefabs/Box");
    ResourceSystem::RecycleObject(idle);
    // Read while one instance is out and one is idle. The cleanup raises the count by exactly one,
    // so it has to be taken beforehand.
    const int idleRecords = Res().IdleRecordCount();
    Res().CleanupResourcePool();
    // The pool no longer knows the instance that was out, so giving it back is refused.
    EXPECT_FALSE(ResourceSystem::RecycleObject(used));
    EXPECT_EQ(Res().CachedAssetCount(), 0);
    EXPECT_EQ(Res().IdleRecordCount(), idleRecords + 1);
    EXPECT_NE(ResourceSystem::NewObject("Prefabs/Box"), idle);
}

TEST_F(ResourceManagerTest, AnIdleInstanceDestroyedMeanwhileIsReplaced)
{
    Engine::GameObject* a = ResourceSystem::NewObject("Prefabs/Box");
    ResourceSystem::RecycleObject(a);
    // Destroyed behind the pool's back while it lies idle. The next request has to notice this and
    // make a new instance instead of handing out the dead one.
    Engine::DestroyNow(a);
    Engine::GameObject* fresh = ResourceSystem::NewObject("Prefabs/Box");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyed());
}

TEST(ResUpdateHandlerTest, EmptySlotsGiveTheirFallbacks)
{
    // The slots are static and may still hold handlers, so the fallbacks can be checked only after
    // clearing them.
    ResUpdateHandler::ClearAll();
    EXPECT_EQ(ResUpdateHandler::CacheResByConfig(3), nullptr);
    EXPECT_EQ(ResUpdateHandler::GetUpdateError(), 0);
    EXPECT_EQ(ResUpdateHandler::LoadAssetFromABWithoutExtention("a"), nullptr);
    // With empty slots the calls without a result simply do nothing.
    ResUpdateHandler::IncReconnectNum();
    ResUpdateHandler::ExitUpdate();
    int reconnects = 0;
    ResUpdateHandler::HandleIncReconnectNum = EventIncReconnectNum([&reconnects] { ++reconnects; });
    ResUpdateHandler::HandleGetUpdateError = EventGetUpdateError([] { return 50; });
    ResUpdateHandler::IncReconnectNum();
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(ResUpdateHandler::GetUpdateError(), 50);
    // The reconnect handler refers to a local variable, so it must be gone before the test
    // returns.
    ResUpdateHandler::ClearAll();
}

}
