// A battle scene built from the bundled sample tables the way the world
// builds one: the three managers linked through one scene context, a
// player mecha with two mounted weapons, two allied mechas and four NPCs
// placed by the first stage's unit table.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Common/DataTable/Character/CharacterDataTables.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Item/ItemDataTables.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Scene/SceneDataTables.h"
#include "Common/DataTable/Skill/SkillDataTables.h"
#include "Common/Foundation/CampIdEnum.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Ai/BlackBoard.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Managers/SceneCharacters.h"
#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/CellManager.h"
#include "TestPaths.h"

namespace {

constexpr int c_StageId = 1001;

class SampleScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_WasClient = GlobalVariables::Instance().IsClient();
        GlobalVariables::Instance().SetIsClient(true);
        for (auto family : {SceneDataTables, CharacterDataTables, ItemDataTables, SkillDataTables})
            for (const DataTableEntry& entry : family())
                entry.m_Load(entry.m_File, entry.m_RootLabel);
        m_Context.SetNpcManager(&m_Npcs);
        m_Context.SetMechaManager(&m_Mechas);
        m_Context.SetEquipManager(&m_Equips);
        m_Context.SetBlackBoard(&m_BlackBoard);
        m_Npcs.SetSceneContext(&m_Context);
        m_Equips.SetSceneContext(&m_Context);
    }
    void TearDown() override { GlobalVariables::Instance().SetIsClient(m_WasClient); }

    MechaInfo* AddMecha(int id, int resId, int camp)
    {
        MechaInfo* mecha = m_Mechas.AddMecha(id, resId);
        if (mecha) {
            mecha->SetSceneContext(&m_Context);
            mecha->SetCampId(camp);
        }
        return mecha;
    }

    DataRoot m_Root{ClientSourcePath("/data/sample")};
    FreshDataTables m_Tables;
    bool m_WasClient = false;
    NpcManager m_Npcs{256};
    MechaManager m_Mechas{16};
    EquipmentManager m_Equips{48};
    BlackBoard m_BlackBoard;
    SceneContextInfo m_Context;
};

TEST_F(SampleScene, PlayerMechaAlliesAndStageNpcs)
{
    LogCapture log;
    // The player and two allies, one per hero class of the player table.
    MechaInfo* player = AddMecha(1, 1, static_cast<int>(CampIdEnum::Blue));
    MechaInfo* ally1 = AddMecha(2, 2, static_cast<int>(CampIdEnum::Blue));
    MechaInfo* ally2 = AddMecha(3, 3, static_cast<int>(CampIdEnum::Blue));
    ASSERT_NE(player, nullptr);
    ASSERT_NE(ally1, nullptr);
    ASSERT_NE(ally2, nullptr);
    for (MechaInfo* mecha : {player, ally1, ally2}) {
        const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(mecha->GetLinkId());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(mecha->GetName(), row->m_Name);
        EXPECT_GT(mecha->Attributes().GetActualProperty().HpMax(), 0);
        EXPECT_EQ(mecha->Vitals().Hp(), mecha->Attributes().GetActualProperty().HpMax());
        EXPECT_EQ(mecha->Vitals().Energy(), mecha->Attributes().GetActualProperty().EnergyMax());
        EXPECT_FALSE(mecha->GetSkillStateInfo().GetAllSkill().empty());
    }

    // Two weapons on the player's mecha.
    EquipmentInfo* rifle = m_Equips.AddEquipment(3001, 1);
    EquipmentInfo* blade = m_Equips.AddEquipment(3002, 1);
    ASSERT_NE(rifle, nullptr);
    ASSERT_NE(blade, nullptr);
    rifle->SetSlot(0);
    blade->SetSlot(1);
    player->SetEquipmentInfo({rifle, blade});
    EXPECT_EQ(rifle->GetId(), EquipmentManager::c_StartId);
    EXPECT_EQ(blade->GetId(), EquipmentManager::c_StartId + 1);
    EXPECT_GT(rifle->MaxBullet(), 0);
    EXPECT_EQ(rifle->GetCurBullet(), rifle->MaxBullet());
    EXPECT_EQ(player->GetEquipmentInfo(1), blade);
    player->SetTarget(42);
    EXPECT_EQ(rifle->TargetId(), 42);

    // Four NPCs of the stage's unit table.
    const MapDataProvider* map = SceneConfigProvider::Instance().LoadSceneConfig(c_StageId, "");
    ASSERT_NE(map, nullptr);
    std::vector<NpcInfo*> npcs;
    for (const auto& entry : map->GetUnitMgr().GetData()) {
        const Data_Unit* unit = entry.Value;
        if (unit->m_LinkId == 0 || NpcConfigProvider::Instance().GetNpcConfigById(unit->m_LinkId) == nullptr)
            continue;
        if (npcs.size() == 4)
            break;
        npcs.push_back(m_Npcs.AddNpc(*unit));
    }
    ASSERT_EQ(npcs.size(), 4u);
    for (std::size_t i = 0; i < npcs.size(); ++i) {
        NpcInfo* npc = npcs[i];
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->GetId(), NpcManager::c_StartId_Client + static_cast<int>(i));
        EXPECT_TRUE(npc->IsBorning());
        EXPECT_FALSE(npc->Behaviour().GetAIEnable());
        EXPECT_TRUE(npc->StateFlags().IsHaveStateFlag(CST_Invincible));
        EXPECT_EQ(npc->Vitals().Hp(), npc->Attributes().GetActualProperty().HpMax());
        EXPECT_GT(npc->Vitals().Hp(), 0);
        EXPECT_EQ(SceneCharacters::GetCharacterInfoByUnitId(m_Context, npc->GetUnitId()), npc);
        // The stage's monsters are of the hostile camp: enemies of the blue camp.
        EXPECT_EQ(CharacterInfo::GetRelation(player, npc), RELATION_ENEMY);
    }
    EXPECT_EQ(CharacterInfo::GetRelation(player, ally1), RELATION_FRIEND);
    EXPECT_EQ(CharacterInfo::GetRelation(ally1, ally2), RELATION_FRIEND);
    EXPECT_TRUE(m_Npcs.HasCombatNpcAlive());

    // Every character resolves through the scene context.
    EXPECT_EQ(SceneCharacters::GetCharacterInfoById(m_Context, 1), player);
    EXPECT_EQ(SceneCharacters::GetCharacterInfoById(m_Context, blade->GetId()), blade);
    EXPECT_EQ(SceneCharacters::GetCharacterInfoById(m_Context, npcs[3]->GetId()), npcs[3]);
    EXPECT_EQ(SceneCharacters::GetCharacterInfoById(m_Context, 999), nullptr);

    // A hit on an NPC reaches the NPC manager's damage event.
    std::vector<int> damaged;
    m_Npcs.OnDamage += DamageDelegation([&](int receiver, int sender, bool, bool, int hp, int) {
        damaged.push_back(receiver);
        EXPECT_EQ(sender, player->GetId());
        EXPECT_EQ(hp, 120);
    });
    SceneCharacters::SetAttackerInfo(*npcs[0], player->GetId(), 0, true, false, false, 120, 0);
    EXPECT_EQ(damaged, std::vector<int>{npcs[0]->GetId()});
    EXPECT_EQ(npcs[0]->Vitals().KillerId(), player->GetId());

    // Removing the player's mecha takes its weapons with it.
    m_Mechas.RemoveMecha(1);
    EXPECT_EQ(m_Equips.GetEquipmentInfo(EquipmentManager::c_StartId), nullptr);
    EXPECT_EQ(SceneCharacters::GetCharacterInfoById(m_Context, 1), nullptr);
    for (const auto& [type, text] : log.Lines())
        EXPECT_NE(type, Log_Type::LT_Error) << text;
}

// The training ground's cell map covers every place its units and lanes name:
// birth points, towers and lane points stand on open cells inside the grid.
TEST_F(SampleScene, EveryPlaceOfTheTrainingGroundStandsOnAnOpenCellOfItsMap)
{
    LogCapture log;
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(3001);
    ASSERT_NE(row, nullptr);
    CellManager cells;
    ASSERT_TRUE(cells.Init(std::string(ClientSourcePath("/data/sample/")) + row->m_BlockInfoFile))
        << log.Texts(Log_Type::LT_Error).size() << " errors";
    const MapDataProvider* map = SceneConfigProvider::Instance().LoadSceneConfig(3001, "");
    ASSERT_NE(map, nullptr);
    auto expectOpen = [&](const ScriptRuntime::Vector3& pos, const std::string& what) {
        std::int32_t r = 0, c = 0;
        ASSERT_TRUE(cells.GetCell(pos, r, c)) << what;
        EXPECT_TRUE(BlockType::CanPass(cells.GetCellStatus(r, c))) << what << " at " << pos.X << ", " << pos.Z;
    };
    int places = 0;
    for (const auto& entry : map->GetUnitMgr().GetData()) {
        const int id = entry.Key;
        const Data_Unit* unit = entry.Value;
        expectOpen(unit->m_Pos, "unit " + std::to_string(id));
        for (std::size_t i = 0; i < unit->m_BirthPos.size(); ++i)
            expectOpen(unit->m_BirthPos[i], "birth " + std::to_string(i) + " of unit " + std::to_string(id));
        places += 1 + static_cast<int>(unit->m_BirthPos.size());
    }
    for (const auto& entry : map->GetSceneAiPathPointMgr().GetData()) {
        const int id = entry.Key;
        const Data_AiPathPoint* point = entry.Value;
        expectOpen(point->m_Pos, "lane point " + std::to_string(id));
        ++places;
    }
    // Both camps' seven birth points, the towers and the lanes.
    EXPECT_GE(places, 14 + 3 + 10);
    // The ring around the ground is closed.
    EXPECT_FALSE(BlockType::CanPass(cells.GetCellStatus(0, 0)));
    EXPECT_FALSE(BlockType::CanPass(cells.GetCellStatus(cells.GetMaxRow() - 1, cells.GetMaxCol() - 1)));
}

// The client's simulated room places each camp's mechas at the birth points
// of its unit (20001 blue, 20002 red) and turns a birth direction of d
// degrees into the facing 180 - d (a heading: 0 along +z, 90 along +x).  In
// every scene the room plays, each mecha is born facing the other camp, so
// the camera behind it has the fight ahead and a target to take.
TEST_F(SampleScene, TheRoomsMechasAreBornFacingTheOtherCamp)
{
    constexpr double c_Pi = 3.14159265358979323846;
    for (const int sceneId : {3001, 1001, 7001, 4001}) {
        SCOPED_TRACE("scene " + std::to_string(sceneId));
        const MapDataProvider* map = SceneConfigProvider::Instance().LoadSceneConfig(sceneId, "");
        ASSERT_NE(map, nullptr);
        const Data_Unit* blue = map->GetUnitMgr().GetDataById(20001);
        const Data_Unit* red = map->GetUnitMgr().GetDataById(20002);
        ASSERT_TRUE(blue != nullptr && red != nullptr);
        ASSERT_FALSE(blue->m_BirthPos.empty() || red->m_BirthPos.empty());
        for (const auto& [own, other] : {std::pair{blue, red}, std::pair{red, blue}}) {
            const ScriptRuntime::Vector3 enemy = other->m_BirthPos.front();
            for (std::size_t i = 0; i < own->m_BirthPos.size(); ++i) {
                const ScriptRuntime::Vector3 at = own->GetBirthPosByIndex(static_cast<int>(i));
                const double toward = std::atan2(enemy.X - at.X, enemy.Z - at.Z) * 180.0 / c_Pi;
                const double facing = 180.0 - own->GetBirthDirByIndex(static_cast<int>(i));
                EXPECT_LT(std::fabs(std::remainder(facing - toward, 360.0)), 60.0)
                    << "birth " << i << " of unit " << own->m_Id << " faces " << facing << ", the other camp lies at "
                    << toward;
            }
        }
    }
}

}
