#pragma once
// The ground of the effect, sound, object and summon trigger tests: the
// bridge's fresh engine and recording notification, a resource root with
// effect, emitter and clip assets, a registered caster ("Hero", logic id 7)
// with a "Body/Head" node, and skills loaded from script text and run
// frame by frame on the caster.  The triggers come from the registration
// table, so a keyword missing from it fails its test.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxLogicBridge/Support/BridgeFixture.h"
#include "GfxModule/Skill/GfxTriggerTable.h"
#include "GfxModule/Skill/Triggers/EffectTriggers.h"
#include "GfxModule/Skill/Triggers/ObjectTriggers.h"
#include "GfxModule/Skill/Triggers/SoundTriggers.h"
#include "GfxModule/Skill/Triggers/SummonTriggers.h"
#include "Platform/Support/FileMaker.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillInstance.h"
#include "SkillSystem/SkillTrigerManager.h"

namespace FxTests {

class FxTriggerFixture : public BridgeTests::BridgeFixture {
protected:
    static constexpr float FrameSeconds = 0.02f;

    void SetUp() override
    {
        BridgeFixture::SetUp();
        RegisterGfxTriggers(SkillTrigerManager::Instance());
        using BridgeTests::WriteText;
        WriteText(m_Root / "Resources/Effects/Spark.prefab",
                  R"({"name":"Spark","components":[{"type":"ParticleSystem","fields":{"duration":1}}],)"
                  R"("children":[{"name":"Glow","components":[{"type":"ParticleSystem"},{"type":"MeshRenderer"}]}]})");
        WriteText(m_Root / "Resources/Effects/Ring.prefab",
                  R"({"name":"Ring","components":[{"type":"ParticleSystem"}]})");
        WriteText(m_Root / "Resources/Sounds/Emitter.prefab",
                  R"({"name":"Emitter","components":[{"type":"AudioSource","fields":{"playOnAwake":false}}]})");
        WriteText(
            m_Root / "Resources/Sounds/LoopEmitter.prefab",
            R"({"name":"LoopEmitter","components":[{"type":"AudioSource","fields":{"playOnAwake":false,"loop":true}}]})");
        for (const char* clip : {"hit1", "hit2", "hit3", "whoosh"})
            EngineTests::WriteFile(m_Root / "Resources/Sounds" / (std::string(clip) + ".wav"),
                                   EngineTests::Wav(1, 8000, 16, 16000));
        WriteText(m_Root / "Resources/Textures/Ghost.texture", R"({"width":4,"height":4})");

        m_Caster = Engine::CreateGameObject("Hero");
        Engine::GameObject* body = Engine::CreateGameObject("Body");
        body->GetTransform().SetParent(&m_Caster->GetTransform(), false);
        body->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        Engine::GameObject* head = Engine::CreateGameObject("Head");
        head->GetTransform().SetParent(&body->GetTransform(), false);
        head->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        m_Info = std::make_shared<SharedGameObjectInfo>();
        m_Info->m_LogicObjectId = 7;
        Gfx().Objects().RememberGameObject(1, m_Caster, m_Info);
        InstallLogic();
    }

    // A running copy of the one skill the text defines, started on the caster.
    std::unique_ptr<SkillInstance> Load(const std::string& text, int id = 1)
    {
        EXPECT_TRUE(m_Store.LoadSkillText(text)) << text;
        auto skill = m_Store.NewSkillInstance(id);
        EXPECT_NE(skill, nullptr) << text;
        if (skill)
            skill->Start(m_Caster);
        return skill;
    }

    // One frame: the engine and the bridge (which lets the pool take objects
    // back), then the skill's tick with the same time.
    void Step(SkillInstance& skill, int frames = 1, float seconds = FrameSeconds)
    {
        for (int i = 0; i < frames; ++i) {
            Frame(seconds);
            skill.Tick(m_Caster, static_cast<std::int64_t>(std::lround(seconds * 1e6)));
        }
    }
    // Frames until the section has run at least ms milliseconds.
    void StepTo(SkillInstance& skill, std::int64_t ms)
    {
        while (skill.CurTime() < ms && !skill.IsFinished())
            Step(skill);
    }

    std::vector<std::string> Reports()
    {
        RunLogic();
        return m_Notification.Snapshot();
    }

    SkillConfigManager m_Store;
    Engine::GameObject* m_Caster = nullptr;
    std::shared_ptr<SharedGameObjectInfo> m_Info;
};

}
