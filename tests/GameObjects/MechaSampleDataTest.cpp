// The bundled sample tables: a player mecha with two mounted weapons built
// through the managers, as the world builds a loadout.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Common/DataTable/Character/CharacterDataTables.h"
#include "Common/DataTable/Item/ItemDataTables.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Characters/SceneContextInfo.h"

namespace {

// Loads the five sample tables that a mecha and its weapons need and joins both managers through
// one scene context.
class MechaSampleDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::set<std::string> wanted{"Public/PlayerConfig.txt", "Public/PlayerLevelupConfig.txt",
                                           "Public/Item/ItemConfig.txt", "Public/Item/EquipConfig.txt",
                                           "Public/Item/RobotConfig.txt"};
        std::vector<DataTableEntry> entries = CharacterDataTables();
        for (DataTableEntry& entry : ItemDataTables())
            entries.push_back(std::move(entry));
        // Captures the log during loading, so a table that reads with errors fails here and not
        // later as an odd value. A failed ASSERT in SetUp also keeps the test body from running.
        LogCapture log;
        for (const DataTableEntry& entry : entries) {
            if (wanted.count(entry.m_File) == 0)
                continue;
            entry.m_Load(entry.m_File, entry.m_RootLabel);
            ASSERT_GT(entry.m_Count(), 0) << entry.m_File;
        }
        ASSERT_TRUE(log.Texts(Log_Type::LT_Error).empty()) << ::testing::PrintToString(log.Texts(Log_Type::LT_Error));

        // The scene context is the link between the managers: neither is handed the other
        // directly.
        m_Scene.SetMechaManager(&m_Mechas);
        m_Scene.SetEquipManager(&m_Equips);
        m_Equips.SetSceneContext(&m_Scene);
    }

    // Members are destroyed in reverse order, so the managers go before the scene context they
    // were joined through, and that goes before the tables and the data root.
    DataRoot m_Root{DataRoot::Sample()};
    FreshDataTables m_Tables;
    SceneContextInfo m_Scene;
    EquipmentManager m_Equips{48};
    MechaManager m_Mechas{16};
};

// Follows one loadout from the table rows through mounting, aiming and shooting to its removal.
TEST_F(MechaSampleDataTest, WarriorWithRifleAndRocketPod)
{
    MechaInfo* mecha = m_Mechas.AddMecha(1, 1);
    ASSERT_NE(mecha, nullptr);
    mecha->SetSceneContext(&m_Scene);
    EXPECT_EQ(mecha->GetName(), "Warrior");
    EXPECT_EQ(mecha->Appearance().GetModel(), "Hero/Warrior/Warrior");
    EXPECT_EQ(mecha->GetAiStateInfo().AiLogic(), 10004);
    ASSERT_NE(mecha->Attributes().GetLevelupConfig(), nullptr);
    // 1500 from the row and 80 from the level-up row of level 1.
    EXPECT_EQ(mecha->Attributes().GetBaseProperty().HpMax(), 1500);
    EXPECT_EQ(mecha->Attributes().GetActualProperty().HpMax(), 1580);
    EXPECT_EQ(mecha->Vitals().Hp(), 1580);
    EXPECT_FLOAT_EQ(mecha->GetRadius(), 0.6f);
    std::vector<int> skills;
    for (const auto& skill : mecha->GetSkillStateInfo().GetAllSkill())
        skills.push_back(skill->SkillId);
    EXPECT_EQ(skills, (std::vector<int>{1001, 1002, 1003, 1004}));

    EquipmentInfo* rifle = m_Equips.AddEquipment(3001, 1);
    EquipmentInfo* pod = m_Equips.AddEquipment(3003, 1);
    ASSERT_NE(rifle, nullptr);
    ASSERT_NE(pod, nullptr);
    // Slots are given before mounting, and they match the order of the list passed to
    // SetEquipmentInfo.
    rifle->SetSlot(0);
    pod->SetSlot(1);
    mecha->SetEquipmentInfo({rifle, pod});

    EXPECT_EQ(rifle->GetName(), "Pulse Rifle");
    EXPECT_EQ(rifle->MaxBullet(), 30);
    EXPECT_FALSE(rifle->AutoLoad());
    EXPECT_FLOAT_EQ(rifle->ReloadDuration(), 2.5f);
    EXPECT_EQ(rifle->Attributes().GetActualProperty().AttackBase(), 15);
    EXPECT_FLOAT_EQ(rifle->FixedAtkRange(), 25);  // no attack range: 5 squared
    EXPECT_EQ(pod->GetName(), "Rocket Pod");
    EXPECT_TRUE(pod->AutoLoad());
    EXPECT_EQ(pod->MaxBullet(), 4);
    EXPECT_EQ(pod->GetIcon(), 3);
    EXPECT_EQ(pod->GetSkillStateInfo().GetAllSkill().at(0)->SkillId, 2003);

    // The mecha passes its target on to its mounted weapons, as the pod shows.
    mecha->SetTarget(2);
    EXPECT_EQ(pod->TargetId(), 2);
    EXPECT_EQ(mecha->GetEquipmentInfo(1), pod);

    // The rocket pod empties in four shots and is full again 6 s after the first.
    for (int shot = 0; shot < 4; ++shot)
        EXPECT_TRUE(pod->Shot(10)) << shot;
    EXPECT_FALSE(pod->Shot(10));
    // Four rounds in 6 s is one every 1.5 s. At 13, three seconds after the shots at 10, two
    // rounds are back, and at 16 all four are.
    pod->OnTick(13);
    EXPECT_EQ(pod->GetCurBullet(), 2);
    pod->OnTick(16);
    EXPECT_EQ(pod->GetCurBullet(), 4);

    // Takes the mounted weapons out of the equipment manager too, so rifle and pod must not be
    // used after this.
    m_Mechas.RemoveMecha(1);
    EXPECT_EQ(m_Equips.Equips().Count(), 0);
    EXPECT_EQ(m_Mechas.Mechas().Count(), 0);
}

// A robot is made from a robot row instead of a player row, and its model, slots, hit points and
// skill come with it, with no weapon mounted.
TEST_F(MechaSampleDataTest, RobotFromTheSampleTable)
{
    MechaInfo* robot = m_Mechas.AddRobotUser(2, 1003);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->Appearance().GetModel(), "Robot/Bulwark");
    EXPECT_EQ(robot->SlotCount(), 4);
    // Slots count from 0, so 3 is the last of the four. Its place in the interface is a value of
    // its own and differs from the slot number.
    EXPECT_EQ(robot->GetSlotUIPos(3), 4);
    EXPECT_EQ(robot->Attributes().GetActualProperty().HpMax(), 800);
    EXPECT_EQ(robot->GetSkillStateInfo().GetAllSkill().at(0)->SkillId, 1202);
}

}
