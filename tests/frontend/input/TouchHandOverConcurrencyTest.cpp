// Injected touches reach the logic thread through the bridge while it runs
// its queue: the records the touch layer reuses are never written while the
// logic thread still reads them.  Run under ThreadSanitizer.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "../FrontendTestSupport.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/input/touch/FingerEvent.h"
#include "frontend/input/touch/TouchComponents.h"
#include "frontend/input/touch/TouchManager.h"
#include "TestPaths.h"

namespace {

// Prepares the same kind of clean engine as TouchFixture but records no events. The logic invoker
// is set by the test itself, because the processor it points to is a local of the test body.
class TouchHandOverConcurrencyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = FrontendTests::FreshFolder("touch-threads");
        FrontendTests::ResetEngine(m_Folder);
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        Environment::Instance().UnwireAll();
        Engine::Resources::SetRoot(ClientSourcePath("/data/sample/Resources"));
        RegisterTouchComponents();
        DefineProjectLayers();
        TouchManager::ResetStatics();
    }
    void TearDown() override
    {
        // The processor the invoker points to died with the test body, so the pointer is cleared
        // before anything else here could call through it.
        GfxSystem::SetLogicInvoker(nullptr);
        Engine::Reset();
        ResourceManager::Instance().CleanupResourcePool();
        GfxSystem::Instance().ResetForTests();
        TouchManager::ResetStatics();
        WorldSystem::Instance().Scenes().SetCurSceneId(0);
        std::error_code error;
        std::filesystem::remove_all(m_Folder, error);
    }

    std::filesystem::path m_Folder;
};

TEST_F(TouchHandOverConcurrencyTest, TheLogicThreadReadsRecordsWhileTheMainThreadInjectsTouches)
{
    ClientAsyncActionProcessor logic;
    GfxSystem::SetLogicInvoker(&logic);
    // The logic side: reads every field, and keeps each record until the
    // next one arrives, as a handler that remembers the last touch would.
    int received = 0;
    // This sum and the other handler locals are plain variables: the handler changes them on the
    // logic thread, and the main thread reads them only after the join.
    double checksum = 0.0;
    std::shared_ptr<GestureArgs> kept;
    GfxSystem::Instance().Input().ListenTouch(
        0, MyAction<int, std::shared_ptr<GestureArgs>>([&](int, std::shared_ptr<GestureArgs> record) {
            ++received;
            checksum += record->positionX + record->positionY + record->gamePosX + record->gamePosZ + record->towards +
                        static_cast<double>(record->name.size());
            // Taking over the new record releases the one kept before, so at least one record is
            // still held by the logic while the main thread goes on producing others.
            kept = std::move(record);
        }));

    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    auto original = Engine::Resources::Load<Engine::ObjectTemplate>("Input/TouchManager");
    ASSERT_NE(original, nullptr);
    ASSERT_NE(Engine::Instantiate(*original), nullptr);
    Engine::GameObject* camera = Engine::CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    camera->GetTransform().SetPosition({0, 20, 0});
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    Engine::GameObject* terrain = Engine::CreateGameObject("Terrain");
    terrain->SetLayer(Engine::LayerMask::NameToLayer("Terrains"));
    terrain->AddComponent<Engine::BoxCollider>()->SetSize({1000, 1, 1000});
    auto player = std::make_shared<SharedGameObjectInfo>();
    GfxSystem::Instance().Objects().RememberGameObject(3, Engine::CreateGameObject("Player"), player);
    GfxSystem::Instance().Objects().MarkPlayerSelf(3);
    WorldSystem::Instance().Scenes().SetCurSceneId(1001);

    int events = 0;
    // Counts what the listeners hear, as the number the logic side has to match.
    TouchManager::OnFingerEvent() += MyAction<FingerEvent*>([&events](FingerEvent*) { ++events; });

    std::atomic<bool> done{false};
    // The ASSERT checks all stand before this line. A failed one returns from the test, and
    // destroying a thread that was not joined would end the whole process.
    std::thread logicThread([&] {
        while (!done.load()) {
            logic.HandleActions(64);
            // The logic side also moves the player, whose position the hand-over reads.
            player->X = player->X.load() + 0.01f;
            std::this_thread::yield();
        }
        // Runs after done was seen, and done is set only after the last Tick, so this last pass
        // picks up what the main thread queued before it. The bound of 1048576 actions is far
        // above what 300 frames produce.
        logic.HandleActions(1 << 20);
        // Without this the handler's last record would still be in use when the pool is checked
        // below.
        kept.reset();
    });

    constexpr int kFrames = 300;
    for (int frame = 0; frame < kFrames; ++frame) {
        // A stroke repeats every 30 frames: down at 0, moves at 1 to 24, up at 25, and no touch at
        // 26 to 29. The 300 frames therefore give ten strokes for each of three fingers, and
        // finger 2 goes from (1000,500) to (1100,575).
        const int phase = frame % 30;
        for (int finger = 0; finger < 3; ++finger) {
            const float x = 800.0f + 100.0f * static_cast<float>(finger) + 4.0f * static_cast<float>(phase);
            const float y = 500.0f + 3.0f * static_cast<float>(phase);
            if (phase == 0)
                Engine::Input::QueueTouch(finger, Engine::TouchPhase::Began, {x, y});
            else if (phase == 25)
                Engine::Input::QueueTouch(finger, Engine::TouchPhase::Ended, {x, y});
            else if (phase < 25)
                Engine::Input::QueueTouch(finger, Engine::TouchPhase::Moved, {x, y});
        }
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.02f);
        GfxSystem::Tick();
    }
    done = true;
    logicThread.join();

    // Keeps the next check from passing on nothing, since zero received would equal zero events.
    EXPECT_GT(events, kFrames);
    EXPECT_EQ(received, events) << "every finger event reached the logic once";
    EXPECT_GT(checksum, 0.0);
    EXPECT_EQ(TouchManager::ArgsPool().InFlight(), 0u);
    // Records may be created beyond the limit while the logic lags behind, but the pool must not
    // keep more than MaxPooled of them.
    EXPECT_LE(TouchManager::ArgsPool().Size(), GestureArgsPool::MaxPooled);
}

}
