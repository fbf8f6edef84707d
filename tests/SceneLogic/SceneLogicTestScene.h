#pragma once
// A small battle scene for the scene-logic tests: an open cell map, the
// real spatial world, the NPC and user managers and their scene context,
// one scene-logic info whose row the test writes, and a recorder of the
// story messages the logics send.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../Common/Support/FreshDataTables.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Scene/SceneLogicInfo.h"
#include "SceneLogic/AbstractSceneLogic.h"
#include "SceneLogic/SceneLogicManager.h"
#include "SpatialSystem/SpatialSystem.h"

namespace SceneLogicTests {

// One story message as a logic sent it: the id and the arguments as text.
struct SentMessage {
    std::string Id;
    std::string Args;
    bool operator==(const SentMessage&) const = default;
};

inline std::string ArgsText(const ObjectArray& args)
{
    std::string text;
    for (const std::any& arg : args) {
        if (!text.empty())
            text += ",";
        if (const auto* i = std::any_cast<int>(&arg))
            text += std::to_string(*i);
        else if (const auto* l = std::any_cast<std::int64_t>(&arg))
            text += std::to_string(*l) + "L";
        else
            text += "?";
    }
    return text;
}

class SceneLogicTestScene {
public:
    static constexpr int c_PlainNpcLink = 1;
    static constexpr int c_PartnerNpcLink = 12;

    SceneLogicTestScene()
    {
        std::istringstream npcs("Id\tNpcType\n1\t0\n12\t12\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
        m_Spatial.GetCellManager().Init(64.0f, 64.0f, 0.5f);
        m_Context.SetSpatialSystem(&m_Spatial);
        m_Context.SetNpcManager(&m_Npcs);
        m_Context.SetMechaManager(&m_Mechas);
        m_Npcs.SetSceneContext(&m_Context);
        m_Info.SetSceneContext(&m_Context);
        m_Info.SetSceneLogicConfig(&m_Row);
        AbstractSceneLogic::OnSceneLogicSendStoryMessage +=
            SceneLogicSendStoryMessageDelegation([this](SceneLogicInfo*, std::string id, ObjectArray args) {
                m_Sent.push_back({std::move(id), ArgsText(args)});
            });
    }
    ~SceneLogicTestScene() { AbstractSceneLogic::OnSceneLogicSendStoryMessage = {}; }
    SceneLogicTestScene(const SceneLogicTestScene&) = delete;
    SceneLogicTestScene& operator=(const SceneLogicTestScene&) = delete;

    // The row of the info: its config id, logic id and parameters.
    void SetRow(int configId, int logicId, std::vector<std::string> params)
    {
        m_Row.m_Id = configId;
        m_Row.m_LogicId = logicId;
        m_Row.m_ParamNum = static_cast<int>(params.size());
        m_Row.m_Params = std::move(params);
    }
    // Runs the logic registered under the row's logic id once.
    void Pass(std::int64_t deltaMs)
    {
        ISceneLogic* logic = SceneLogicManager::Instance().GetSceneLogic(m_Row.m_LogicId);
        ASSERT_NE(logic, nullptr) << m_Row.m_LogicId;
        logic->Execute(m_Info, deltaMs);
    }

    NpcInfo& AddNpc(float x, float z, int link = c_PlainNpcLink)
    {
        Data_Unit unit;
        unit.m_LinkId = link;
        unit.m_CampId = 2;
        unit.m_Pos = ScriptRuntime::Vector3(x, 0, z);
        NpcInfo* npc = m_Npcs.AddNpc(unit);
        npc->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 100);
        npc->Vitals().SetHp(OT_Absolute, 100);
        npc->GetMovementStateInfo().SetPosition(x, 0, z);
        return *npc;
    }
    MechaInfo& AddUser(int id, float x, float z)
    {
        MechaInfo* user = m_Mechas.AddMecha(id, 0);
        user->SetSceneContext(&m_Context);
        user->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 100);
        user->Vitals().SetHp(OT_Absolute, 100);
        user->GetMovementStateInfo().SetPosition(x, 0, z);
        m_Spatial.AddObj(user->SpaceObject());
        return *user;
    }
    // Indexes the objects where they stand now.
    void Index() { m_Spatial.Tick(); }

    FreshDataTables m_Tables;
    SpatialSystem m_Spatial;
    NpcManager m_Npcs{16};
    MechaManager m_Mechas{16};
    SceneContextInfo m_Context;
    SceneLogicConfig m_Row;
    SceneLogicInfo m_Info{1};
    std::vector<SentMessage> m_Sent;
};

}  // namespace SceneLogicTests
