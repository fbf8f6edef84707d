#pragma once
// The hall fixture in a mecha battle: the own mecha registered with the
// bridge (actor 1, logic object 1001, marked as the player's own), a logic
// queue that keeps every call posted to it, the world's battle copy emptied
// after each test, and the mecha windows wired as the composition root
// wires them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../hallui/HallFixture.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxLogicBridge/SkillPress.h"
#include "GfxLogicBridge/Support/BridgeFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Joystick/TouchPad.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "frontend/mecha/MechaMotionFixture.h"
#include "frontend/mecha/MechaWindows.h"

namespace FrontendTests {

class MechaBattleFixture : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        GfxSystem::SetLogicInvoker(&m_Logic);
        GfxSystem::SetGameLogicNotification(&m_Notification);
        Engine::GameObject* own = Engine::CreateGameObject("OwnMecha");
        m_Own = std::make_shared<SharedGameObjectInfo>();
        m_Own->m_ActorId = 1;
        m_Own->m_LogicObjectId = 1001;
        GfxSystem::Instance().Objects().RememberGameObject(1, own, m_Own);
        GfxSystem::Instance().Objects().MarkPlayerSelf(1);
        GfxSystem::Tick();
        m_Logic.Posted.clear();
        Environment& env = Environment::Instance();
        env.MechaWindows.Wire(&MechaWindows::Instance());
        env.BattleWindow.Wire(&BattleWindowRouting::Instance());
        env.BattleResultWindow.Wire(&BattleResultRouting::Instance());
    }
    void TearDown() override
    {
        MechaBattleState::Instance().Reset();
        GfxSystem::SetGameLogicNotification(nullptr);
        GfxSystem::SetLogicInvoker(nullptr);
        GfxSystem::Instance().ResetForTests();
        HallFixture::TearDown();
    }
    // A battle scene's joystick canvas, reduced to its camera pad (the city has none).
    static Engine::GameObject* AddJoystickCanvas()
    {
        Engine::GameObject* canvas = Engine::CreateGameObject(Ui::VirtualJoystick::CanvasName);
        canvas->AddComponent<Ui::VirtualJoystick>();
        Engine::GameObject* pad = Engine::CreateGameObject(MechaWindows::c_CameraPad);
        pad->GetTransform().SetParent(&canvas->GetTransform());
        pad->AddComponent<Ui::TouchPad>();
        return canvas;
    }
    // Queued for the main thread as the world does, then delivered.
    template <class Topic, class... Args>
    static void Publish(const Topic& topic, Args... args)
    {
        GfxSystem::PublishGfxEvent(topic, args...);
        GfxSystem::Tick();
    }
    // How many calls posted to the logic thread name the method.
    int Requests(const char* method) const
    {
        int count = 0;
        for (const auto& [action, args] : m_Logic.Posted)
            count += action->MethodText().find(method) != std::string::npos ? 1 : 0;
        return count;
    }
    // The skill presses posted of one kind: a robot's weapon slots or a character's own skills.
    int Presses(SkillPress::Action kind, bool equipment) const
    {
        int count = 0;
        for (const auto& [action, args] : m_Logic.Posted) {
            if (action->MethodText().find("OnGfxSkillPress") == std::string::npos || args.empty())
                continue;
            const auto& press = std::any_cast<const SkillPress&>(args.front());
            count += press.Kind == kind && press.IsEquipment() == equipment ? 1 : 0;
        }
        return count;
    }
    static void Frames(int count, float dt = 0.02f)
    {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame(dt);
    }

    MechaMotionTests::RecordingLogicQueue m_Logic;
    BridgeTests::RecordingNotification m_Notification;
    std::shared_ptr<SharedGameObjectInfo> m_Own;
};

}
