// A character leaving a scene must leave no pointer to itself behind: the
// pool reuses or frees the object, so hate lists and summon lists of the
// others drop it, and an NPC that the spatial system may still hold in its
// removal buffer is not freed before the scene ends.

#include <gtest/gtest.h>

#include <set>

#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Characters/SceneContextInfo.h"

namespace {

class SceneRemoval : public ::testing::Test {
protected:
    SceneRemoval()
    {
        m_WasClient = GlobalVariables::Instance().IsClient();
        GlobalVariables::Instance().SetIsClient(true);
        m_Context.SetNpcManager(&m_Npcs);
        m_Context.SetMechaManager(&m_Mechas);
        m_Context.SetEquipManager(&m_Equips);
        m_Npcs.SetSceneContext(&m_Context);
        m_Equips.SetSceneContext(&m_Context);
    }
    ~SceneRemoval() override { GlobalVariables::Instance().SetIsClient(m_WasClient); }

    bool m_WasClient = false;
    Data_Unit m_Unit;
    NpcManager m_Npcs{1};
    MechaManager m_Mechas{2};
    EquipmentManager m_Equips{2};
    SceneContextInfo m_Context;
};

TEST_F(SceneRemoval, OthersForgetARemovedCharacter)
{
    NpcInfo* attacker = m_Npcs.AddNpc(m_Unit);
    NpcInfo* victim = m_Npcs.AddNpc(m_Unit);
    NpcInfo* summon = m_Npcs.AddNpc(m_Unit);
    MechaInfo* mecha = m_Mechas.AddMecha(1, 0);
    ASSERT_TRUE(attacker && victim && summon && mecha);
    mecha->SetSceneContext(&m_Context);
    victim->Vitals().AddHateList(attacker);
    victim->Vitals().AddHateList(mecha);
    mecha->Vitals().AddHateList(attacker);
    mecha->GetSkillStateInfo().AddSummonObject(summon);

    m_Npcs.RemoveNpc(attacker->GetId());
    EXPECT_EQ(victim->Vitals().HateList(), std::vector<CharacterInfo*>{mecha});
    EXPECT_TRUE(mecha->Vitals().HateList().empty());

    m_Npcs.RemoveNpc(summon->GetId());
    EXPECT_TRUE(mecha->GetSkillStateInfo().GetSummonObject().empty());

    m_Mechas.RemoveMecha(1);
    EXPECT_TRUE(victim->Vitals().HateList().empty());
}

TEST_F(SceneRemoval, NpcsRemovedBeyondThePoolAreKeptAndReusedUntilReset)
{
    std::set<const NpcInfo*> first;
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        NpcInfo* npc = m_Npcs.AddNpc(m_Unit);
        first.insert(npc);
        ids.push_back(npc->GetId());
    }
    for (int id : ids)
        m_Npcs.RemoveNpc(id);
    EXPECT_EQ(m_Npcs.UnusedNpcCount(), 1);

    // The pool of one and the two kept beyond it serve the next three.
    std::set<const NpcInfo*> second;
    for (int i = 0; i < 3; ++i)
        second.insert(m_Npcs.AddNpc(m_Unit));
    EXPECT_EQ(first, second);
    for (const NpcInfo* npc : second) {
        EXPECT_TRUE(npc->IsBorning());
        EXPECT_TRUE(npc->Vitals().HateList().empty());
    }
}

}
