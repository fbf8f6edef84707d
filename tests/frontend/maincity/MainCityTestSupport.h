#pragma once
// What the main city's window tests share: the logic thread's queue, which
// keeps each story message and hands every other action to the recorder,
// and the window rows of the main city with fixture windows for the
// features its buttons open.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../GfxLogicBridge/Support/BridgeFixture.h"
#include "../Support/ChannelRecorder.h"
#include "../Support/WindowDriver.h"
#include "Common/Foundation/IActionQueue.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {

// Story messages as "NAME ARG" (the first int argument, if any); the other
// actions go to the recorder given once the fixture has made it.
class StoryQueue final : public IActionQueue {
public:
    // Takes the logic thread's queue and the story's notification target
    // (story messages are queued only while there is one).
    void Install(ChannelRecorder& recorder)
    {
        m_Recorder = &recorder;
        GfxSystem::SetLogicInvoker(this);
        GfxSystem::SetGameLogicNotification(&m_Notification);
    }
    void Uninstall()
    {
        GfxSystem::SetGameLogicNotification(nullptr);
        if (m_Recorder)
            GfxSystem::SetLogicInvoker(m_Recorder);
    }
    using IActionQueue::QueueActionWithDelegation;
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override
    {
        if (action && action->MethodText().find("OnGfxSendStoryMessage") != std::string::npos && !args.empty()) {
            std::string line = std::any_cast<std::string>(args[0]);
            if (args.size() > 1)
                if (const auto* values = std::any_cast<ObjectArray>(&args[1]); values && !values->empty())
                    if (const auto* value = std::any_cast<std::int32_t>(&values->front()))
                        line += " " + std::to_string(*value);
            Stories.push_back(line);
            return;
        }
        if (m_Recorder)
            m_Recorder->QueueActionWithDelegation(std::move(action), std::move(args));
    }
    void QueueAction(MyAction<> action) override { (void)action; }
    std::vector<std::string> Stories;

private:
    ChannelRecorder* m_Recorder = nullptr;
    BridgeTests::RecordingNotification m_Notification;
};

// The main city (made with its scene: a test loads it) and plain fixture
// windows under the names its buttons open, made when first shown.
inline std::string MainCityRows()
{
    std::string rows = "51\tMainCityUI\tUI/MainCity/MainCityUI\t\t\t\t\t\t\t\t-1\t\t\n";
    int id = 100;
    for (const char* name : {"GamePokey", "WipeoutAward", "NewJoinCorpsUI", "NewCorpsMapUI", "GameTask", "Mail",
                             "GoldBuy", "TiliBuy", "SkillPanel"})
        rows += std::to_string(id++) + "\t" + name + "\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n";
    return rows;
}

// The path the driver resolves for the object: the names from its scene
// root down.
inline std::string DriverPath(const Engine::GameObject& object)
{
    std::string path = object.Name();
    for (const Engine::Transform* up = object.GetTransform().Parent(); up; up = up->Parent())
        path = up->GetGameObject().Name() + "/" + path;
    return path;
}

// A finger's press and release on the object, through the driver's camera
// (the fixture's camera set up by SetUpDriverCamera); two frames.
inline ::testing::AssertionResult Tap(const Engine::GameObject& object)
{
    UiDriver driver;
    driver.Click(DriverPath(object));
    return RunPlan(driver);
}

}
