#pragma once
// The ground of the damage triggers' tests: the bridge's fixture (engine,
// logic queue drained by hand, recorded notifications), the characters'
// layers, characters with shared records in two hostile camps, and one
// skill script run on a caster frame by frame: the engine's frame (with its
// physics step and trigger volumes) and then the skill's tick.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameObjects/Characters/CharacterStates.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxLogicBridge/Support/BridgeFixture.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "GfxModule/Skill/Triggers/AreaDamageTrigger.h"
#include "GfxModule/Skill/Triggers/ColliderDamageTrigger.h"
#include "GfxModule/Skill/Triggers/ImpactTriggers.h"
#include "GfxModule/Skill/Triggers/SlashTriggers.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Physics.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillInstance.h"
#include "SkillSystem/SkillTestSupport.h"
#include "SkillSystem/SkillTrigerManager.h"

namespace DamageTests {

constexpr int kBlue = 3;
constexpr int kRed = 4;

inline void RegisterDamageTriggers()
{
    SkillTrigerManager& manager = SkillTrigerManager::Instance();
    manager.RegisterTrigerFactory<ColliderDamageTriger>("colliderdamage");
    manager.RegisterTrigerFactory<AreaDamageTriger>("areadamage");
    manager.RegisterTrigerFactory<ChooseTargetTrigger>("findmovetarget");
    manager.RegisterTrigerFactory<LockTargetTrigger>("locktarget");
    manager.RegisterTrigerFactory<AddImpactToSelfTrigger>("addimpacttoself");
    manager.RegisterTrigerFactory<AddImpactToTargetTrigger>("addimpacttotarget");
    manager.RegisterTrigerFactory<ClearDamagePoolTrigger>("cleardamagepool");
    manager.RegisterTrigerFactory<ClearDamageStateTrigger>("cleardamagestate");
    manager.RegisterTrigerFactory<GrabTargetTrigger>("grabtarget");
    manager.RegisterTrigerFactory<PalmHitTrigger>("palmhit");
    manager.RegisterTrigerFactory<ParryCheckTrigger>("parrycheck");
    manager.RegisterTrigerFactory<ParryCheckOverTrigger>("parrycheckover");
    manager.RegisterTrigerFactory<FruitNinjiaTrigger>("fruitninjia");
    manager.RegisterTrigerFactory<OnCrossTrigger>("oncross");
}

class DamageFixture : public BridgeTests::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        InstallLogic();
        Engine::LayerMask::DefineLayer(8, "Player");
        Engine::LayerMask::DefineLayer(9, "Monster");
        Engine::LayerMask::DefineLayer(16, "Terrains");
        Engine::LayerMask::DefineLayer(20, "DamageCollider");
        // The character mask is looked up once per scene; an earlier test may
        // have looked it up under other layer names.
        TriggerUtil::RefreshCharacterLayer();
        Engine::Time::SetFixedDeltaTime(0.02f);
        RegisterDamageTriggers();
        SkillTests::RegisterTestTrigers();
    }

    void TearDown() override
    {
        m_Skill.reset();
        m_Store.Clear();
        BridgeFixture::TearDown();
    }

    // A character of the camp with a shared record (logic id = actor id +
    // 1000), a character controller and 100 hit points, on the monster layer.
    Engine::GameObject* Character(const std::string& name, int actorId, int camp, const Engine::Vector3& pos)
    {
        Engine::GameObject* obj = Engine::CreateGameObject(name);
        obj->GetTransform().SetPosition(pos);
        obj->SetLayer(9);
        obj->AddComponent<Engine::CharacterController>();
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = actorId;
        info->m_LogicObjectId = actorId + 1000;
        info->CampId = camp;
        info->Blood = 100.0f;
        info->MaxBlood = 100.0f;
        Gfx().Objects().RememberGameObject(actorId, obj, info);
        return obj;
    }
    std::shared_ptr<SharedGameObjectInfo> Info(Engine::GameObject* obj)
    {
        return LogicSystem::GetSharedGameObjectInfo(obj);
    }

    // Loads the script and starts its skill on the caster.
    SkillInstance& Start(const std::string& text, int skillId, Engine::GameObject* caster,
                         Engine::GameObject* target = nullptr)
    {
        EXPECT_TRUE(m_Store.LoadSkillText(text)) << text;
        m_Skill = m_Store.NewSkillInstance(skillId);
        EXPECT_NE(m_Skill, nullptr);
        m_Caster = caster;
        if (target != nullptr)
            m_Skill->SetTarget(target);
        m_Skill->Start(caster);
        return *m_Skill;
    }
    // Frames of `ms` each: the engine's frame, then the skill's tick.
    void Run(int frames, int ms = 20)
    {
        for (int i = 0; i < frames && m_Skill; ++i) {
            Engine::RunFrame(static_cast<float>(ms) / 1000.0f);
            if (!m_Skill->IsFinished())
                m_Skill->Tick(m_Caster, static_cast<std::int64_t>(ms) * 1000);
        }
    }

    // The hit reports queued so far, drained from the logic queue.
    std::vector<std::string> Hits()
    {
        RunLogic();
        std::vector<std::string> hits;
        for (const std::string& call : m_Notification.Calls) {
            if (call.rfind("OnGfxHitTarget", 0) == 0)
                hits.push_back(call);
        }
        return hits;
    }
    // Every field of one report.
    static std::vector<std::string> Fields(const std::string& report)
    {
        std::vector<std::string> fields;
        std::size_t start = 0;
        while (start <= report.size()) {
            const std::size_t end = report.find(' ', start);
            fields.push_back(report.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return fields;
    }
    // The journal of "record" entries, which the scripts' message handlers write.
    std::vector<std::string> Journal() { return m_Skill ? SkillTests::Names(*m_Skill) : std::vector<std::string>{}; }

    SkillConfigManager m_Store;
    std::unique_ptr<SkillInstance> m_Skill;
    Engine::GameObject* m_Caster = nullptr;
};

}
