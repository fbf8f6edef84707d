#pragma once
// The ground of the graphic skill tests: the bridge's fresh engine and
// recording notification, the graphic skill system initialised (every
// trigger keyword registered), characters registered with shared records,
// skills given as script text with a skill-table row, and a frame that runs
// as the root object runs it: engine frame, bridge tick, skill tick.
//
// A probe trigger, "gfxprobe"(start, "name" [, span ms]), records when it
// acted; "gfxfail"(start) throws when it acts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/Converter.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/Support/BridgeFixture.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "GfxModule/Skill/GfxSkillTriger.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Engine.h"
#include "ScriptableData/CallData.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillInstance.h"
#include "SkillSystem/SkillTrigerManager.h"

namespace GfxSkillTests {

struct ProbeEntry {
    std::string Name;
    std::int64_t SectionTime = 0;
    std::int64_t Delta = 0;
    Engine::GameObject* Sender = nullptr;
};

struct ProbeJournal {
    std::vector<ProbeEntry> Entries;
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const ProbeEntry& entry : Entries)
            names.push_back(entry.Name);
        return names;
    }
};

// Every probe entry of every instance, in order (the instance's bag is
// cleared when it is recycled, so the journal is kept outside it).
inline std::vector<ProbeEntry>& Probes()
{
    static std::vector<ProbeEntry> s_Entries;
    return s_Entries;
}

inline std::vector<std::string> ProbeNames()
{
    std::vector<std::string> names;
    for (const ProbeEntry& entry : Probes())
        names.push_back(entry.Name);
    return names;
}

class ProbeTrigger final : public GfxSkillTriger<ProbeTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t delta, std::int64_t curSectionTime) override
    {
        if (curSectionTime < m_StartTime)
            return true;
        if (!m_Acted)
            Probes().push_back({m_Name, curSectionTime, delta, sender});
        m_Acted = true;
        return curSectionTime < m_StartTime + m_Span;
    }
    void Reset() override { m_Acted = false; }

protected:
    void Load(const ScriptableData::CallData& call) override
    {
        m_StartTime = std::stoll(std::string(call.GetParamId(0)));
        m_Name = std::string(call.GetParamId(1));
        if (call.GetParamNum() > 2)
            m_Span = std::stoll(std::string(call.GetParamId(2)));
    }

private:
    std::string m_Name;
    std::int64_t m_Span = 0;
    bool m_Acted = false;
};

class FailTrigger final : public GfxSkillTriger<FailTrigger> {
public:
    bool Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t curSectionTime) override
    {
        if (curSectionTime < m_StartTime)
            return true;
        throw std::runtime_error("probe failure");
    }

protected:
    void Load(const ScriptableData::CallData& call) override
    {
        m_StartTime = std::stoll(std::string(call.GetParamId(0)));
    }
};

// "gfxstop"(start, actor id, skill id): stops a running skill from inside a tick.
class StopTrigger final : public GfxSkillTriger<StopTrigger> {
public:
    bool Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t curSectionTime) override
    {
        if (curSectionTime < m_StartTime)
            return true;
        GfxSkillSystem::Instance().StopSkill(m_ActorId, m_SkillId, false);
        return false;
    }

protected:
    void Load(const ScriptableData::CallData& call) override
    {
        m_StartTime = std::stoll(std::string(call.GetParamId(0)));
        m_ActorId = std::stoi(std::string(call.GetParamId(1)));
        m_SkillId = std::stoi(std::string(call.GetParamId(2)));
    }

private:
    int m_ActorId = 0;
    int m_SkillId = 0;
};

class GfxSkillFixture : public BridgeTests::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        InstallLogic();
        Probes().clear();
        SkillConfigManager::Instance().Clear();
        GfxSkillSystem::Instance().ResetForTest();
        for (auto [layer, name] : {std::pair{8, "Player"}, {9, "Monster"}, {16, "Terrains"}, {17, "AirWall"}})
            Engine::LayerMask::DefineLayer(layer, name);
        GfxSkillSystem::Instance().Init();
        SkillTrigerManager::Instance().RegisterTrigerFactory<ProbeTrigger>("gfxprobe");
        SkillTrigerManager::Instance().RegisterTrigerFactory<FailTrigger>("gfxfail");
        SkillTrigerManager::Instance().RegisterTrigerFactory<StopTrigger>("gfxstop");
    }
    void TearDown() override
    {
        GfxSkillSystem::Instance().ResetForTest();
        SkillConfigManager::Instance().Clear();
        Engine::LayerMask::ResetLayers();
        BridgeFixture::TearDown();
    }

    // A character with an animation component, registered under `id`
    // with logic id id + 100.
    Engine::GameObject* AddActor(int id, const std::string& name, int camp = 1)
    {
        Engine::GameObject* obj = Engine::CreateGameObject(name);
        obj->AddComponent<Engine::Animation>();
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = id;
        info->m_LogicObjectId = id + 100;
        info->CampId = camp;
        info->Blood = 100.0f;
        Gfx().Objects().RememberGameObject(id, obj, info);
        return obj;
    }
    std::shared_ptr<SharedGameObjectInfo> Info(int id) { return LogicSystem::GetSharedGameObjectInfo(id); }

    static Engine::AnimationState* AddClip(Engine::GameObject* obj, const std::string& name, float length = 1.0f)
    {
        auto clip = std::make_shared<Engine::AnimationClip>(name);
        clip->SetLength(length);
        auto* animation = obj->GetComponent<Engine::Animation>();
        animation->AddClip(clip, name);
        return animation->GetState(name);
    }

    // Adds the skill's table row and its script text.
    void AddSkill(int skillId, const std::string& script)
    {
        std::ostringstream rows;
        rows << "Id\tLogicDataFile\n";
        if (std::find(m_SkillRows.begin(), m_SkillRows.end(), skillId) == m_SkillRows.end())
            m_SkillRows.push_back(skillId);
        for (int id : m_SkillRows)
            rows << id << "\tSkill_" << id << ".dsl\n";
        m_Tables = std::make_unique<FreshDataTables>();
        std::istringstream stream(rows.str());
        ASSERT_TRUE(SkillConfigProvider::Instance().LoadSkillConfig(&stream));
        ASSERT_TRUE(SkillConfigManager::Instance().LoadSkillText(script, "Skill_" + std::to_string(skillId) + ".dsl"));
    }

    void Start(int actorId, int skillId, int targetId = -1, bool isMoving = false)
    {
        SkillInfo info(skillId, 1);
        info.SkillId = skillId;
        GfxSkillSystem::Instance().StartSkill(actorId, targetId, info, 0.0f, false, isMoving);
    }
    // The root object's frame: engine, bridge, graphic skills.
    void SkillFrame(float dt = 0.02f)
    {
        Engine::RunFrame(dt);
        GfxSystem::Tick();
        GfxSkillSystem::Instance().Tick();
    }
    void SkillFrames(int count, float dt = 0.02f)
    {
        for (int i = 0; i < count; ++i)
            SkillFrame(dt);
    }
    // The notifications queued so far, delivered.
    std::vector<std::string> Reports()
    {
        RunLogic();
        return m_Notification.Snapshot();
    }

    GfxSkillSystem& Skills() { return GfxSkillSystem::Instance(); }

    std::vector<int> m_SkillRows;
    std::unique_ptr<FreshDataTables> m_Tables = std::make_unique<FreshDataTables>();
};

}  // namespace GfxSkillTests
