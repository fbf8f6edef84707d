/*
 * Gives each touch test a fresh engine and turns the finger events it causes into text that can be
 * compared. SetUp subscribes a listener that copies every event it hears into m_Seen, stamped with
 * the frame count of that moment, and SeenIn and SeenNames read that record back. A test makes its
 * manager, queues touches and then calls Frame, so the manager must exist before the frame that is
 * to hear them. TearDown puts the shared engine and static state back, since it outlives the
 * fixture.
 */
#include "TouchFixture.h"

#include <cstdio>

#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/touch/TouchComponents.h"
#include "TestPaths.h"

namespace TouchTests {

namespace {

const char* PhaseName(FingerMotionPhase phase)
{
    switch (phase) {
    case FingerMotionPhase::Started:
        return "Started";
    case FingerMotionPhase::Updated:
        return "Updated";
    case FingerMotionPhase::Ended:
        return "Ended";
    case FingerMotionPhase::None:
        break;
    }
    return "";
}

}

std::string Describe(const SeenEvent& e)
{
    // %g prints at most six significant digits, so 100.0f reads as 100, and two floats with their
    // brackets stay far below 64 characters.
    char position[64];
    std::snprintf(position, sizeof position, "(%g,%g)", static_cast<double>(e.Position.x),
                  static_cast<double>(e.Position.y));
    std::string text = e.Name + "#" + std::to_string(e.Slot);
    if (e.Phase != FingerMotionPhase::None)
        text += std::string(" ") + PhaseName(e.Phase);
    return text + " " + position;
}

void TouchFixture::SetUp()
{
    m_Folder = FrontendTests::FreshFolder("touch");
    FrontendTests::ResetEngine(m_Folder);
    GfxSystem::Instance().ResetForTests();
    ResourceManager::Instance().CleanupResourcePool();
    Environment::Instance().UnwireAll();
    Engine::Resources::SetRoot(ClientSourcePath("/data/sample/Resources"));
    RegisterTouchComponents();
    TouchManager::ResetStatics();
    JoyStickInputProvider::SetJoyStickEnable(true);
    WorldSystem::Instance().Scenes().SetCurSceneId(0);
    // The listener captures this fixture, so it must not be called once the fixture is gone. It
    // stores copies because the event pointer is used only during the call.
    TouchManager::OnFingerEvent() += MyAction<FingerEvent*>([this](FingerEvent* e) {
        SeenEvent seen;
        seen.Frame = CurrentFrame();
        seen.Name = e->Name();
        // An event without a finger is recorded with slot -1, which no real slot has.
        seen.Slot = e->Finger() ? e->Finger()->Index() : -1;
        seen.Position = e->Position();
        if (const auto* motion = dynamic_cast<const FingerMotionEvent*>(e))
            seen.Phase = motion->Phase();
        if (const auto* up = dynamic_cast<const FingerUpEvent*>(e))
            seen.TimeHeldDown = up->TimeHeldDown();
        m_Seen.push_back(seen);
    });
}

void TouchFixture::TearDown()
{
    Engine::Reset();
    ResourceManager::Instance().CleanupResourcePool();
    GfxSystem::SetLogicInvoker(nullptr);
    GfxSystem::Instance().ResetForTests();
    TouchManager::ResetStatics();
    JoyStickInputProvider::SetJoyStickEnable(true);
    WorldSystem::Instance().Scenes().SetCurSceneId(0);
    std::error_code error;
    // The error_code overload does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::filesystem::remove_all(m_Folder, error);
}

TouchManager* TouchFixture::MakeManager(Engine::RuntimePlatform platform)
{
    // Set before the template is instantiated, because the manager picks its provider by platform
    // as it starts.
    Engine::Application::SetPlatform(platform);
    auto original = Engine::Resources::Load<Engine::ObjectTemplate>("Input/TouchManager");
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // pointer, hence the separate check and the null result.
    EXPECT_NE(original, nullptr) << "no template Input/TouchManager";
    if (!original)
        return nullptr;
    Engine::GameObject* object = Engine::Instantiate(*original);
    return object ? object->GetComponent<TouchManager>() : nullptr;
}

void TouchFixture::Frame(float dt)
{
    Engine::Input::EndQueuedFrame();
    Engine::RunFrame(dt);
}

void TouchFixture::Frames(int count, float dt)
{
    for (int i = 0; i < count; ++i)
        Frame(dt);
}

int TouchFixture::CurrentFrame() const { return Engine::Time::FrameCount(); }

std::vector<std::string> TouchFixture::SeenIn(int frame) const
{
    std::vector<std::string> lines;
    for (const SeenEvent& e : m_Seen)
        if (e.Frame == frame)
            lines.push_back(Describe(e));
    return lines;
}

std::vector<std::string> TouchFixture::SeenNames() const
{
    std::vector<std::string> names;
    for (const SeenEvent& e : m_Seen)
        names.push_back(e.Name);
    return names;
}

}
