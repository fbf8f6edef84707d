// The weapon controller: ammunition of the player's own weapons, bursts of
// continuous fire announced to the room, and other clients' bursts replayed
// shot by shot.

#include <gtest/gtest.h>

#include "Client/Control/EquipSkillController.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Characters/OperateType.h"
#include "GameObjects/MechaTestRows.h"
#include "Support/ControlFixture.h"

using namespace ControlTests;

namespace {

constexpr int c_Player = 1;
constexpr int c_Gatling = 3101;  // continuous fire
constexpr int c_Cannon = 3102;   // single shots

// Sets up a living player robot and, through Weapon(), one weapon with its skill. The tests then
// read what reached the graphics with TakeGfx() and what was sent to the room in m_World.Room.
class EquipSkillTest : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        m_World.PlayerId = c_Player;
        m_World.Add(m_Robot);
        m_World.AddView(c_Player, true);
        m_Robot.Vitals().SetHp(OT_Absolute, 100);
    }

    // A weapon of the given row with that magazine, mounted on a robot of the given owner.
    EquipmentInfo& Weapon(int resId, int capacity, int robotId = c_Player)
    {
        // The skill id is the row id minus 2000, so 3101 gives the 1101 seen in the room lines.
        // The attack type is 0 for continuous fire and 1 for single shots, and a reload takes 2
        // seconds.
        const std::string row = std::to_string(resId) + "\tGun\t" + std::to_string(resId - 2000) + "\t" +
                                std::to_string(capacity) + "\tfalse\t2\t1\t" + (resId == c_Gatling ? "0" : "1") +
                                "\t45\t15\t7\t5000\t1500";
        MechaTestRows::LoadEquips(MechaTestRows::Table(
            {"EquipId\tName\tSkillId\tMaxCapacity\tAutoLoad\tReloadDuration\tReloadType\tAttackType\tMaxRoateY\t"
             "MaxRoateX\tIcon\tAddAttackRange\tAddAd",
             row.c_str()}));
        // Reads the row just loaded, so the table has to be filled first; the skill list used
        // below comes out of it.
        m_Equip.LoadData(resId);
        m_Equip.SetOwnerId(robotId);
        m_Equip.Vitals().SetHp(OT_Absolute, 100);
        // Puts the skill under the category the tests press, so that PushSkill with kSkillA finds
        // it.
        m_Equip.GetSkillStateInfo().GetAllSkill().front()->Category = SkillCategory::kSkillA;
        m_World.Add(m_Equip);
        m_World.AddView(m_Equip.GetId());
        return m_Equip;
    }
    int SkillId() { return m_Equip.GetSkillStateInfo().GetAllSkill().front()->SkillId; }
    // One press of fire; the shot's script ends before the next, as the graphics side reports.
    void Fire(EquipSkillController& controller)
    {
        // The press merely queues the skill; the tick starts it.
        controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
        controller.OnTick();
        GameLogicNotification::Instance().OnGfxStopSkill(m_Equip.GetId(), SkillId());
    }

    FreshDataTables m_Tables;
    MechaInfo m_Robot{c_Player};
    EquipmentInfo m_Equip{40001};
};

TEST_F(EquipSkillTest, HeldFireAnnouncesEachBurstOnTheShotThatOpensIt)
{
    m_World.CurScene = Scene::Pvp;
    EquipSkillController controller(&Weapon(c_Gatling, 60), m_World.Gfx, true);
    controller.Init();
    std::vector<std::string> announced;
    for (int shot = 1; shot <= 38; ++shot) {
        // Emptied before each shot, so that a line can be labelled with the shot that caused it.
        m_World.Room.clear();
        Fire(controller);
        for (const std::string& line : m_World.Room)
            announced.push_back(std::to_string(shot) + ": " + line);
    }
    // The lengths run 1, 3, 3, 5, 5, 10, 10, 10. Each burst opens on the shot after the last one
    // ends: 1 + 1 = 2, 2 + 3 = 5, 5 + 3 = 8, and so on up to 38, the first shot of the eighth
    // burst.
    EXPECT_EQ(announced, (std::vector<std::string>{"1: Skill 40001 1101 True 1", "2: Skill 40001 1101 True 3",
                                                   "5: Skill 40001 1101 True 3", "8: Skill 40001 1101 True 5",
                                                   "13: Skill 40001 1101 True 5", "18: Skill 40001 1101 True 10",
                                                   "28: Skill 40001 1101 True 10", "38: Skill 40001 1101 True 10"}));
    // Bullets go one by one with the shots fired, not with the number announced, which has reached
    // 47 by now.
    EXPECT_EQ(m_Equip.GetCurBullet(), 60 - 38);
    const std::vector<std::string> gfx = TakeGfx();
    ASSERT_EQ(gfx.size(), 38u);
    EXPECT_EQ(gfx.front(), "StartSkill 501 -1 1101 0.00 False False");
    // Releasing fire ends the burst and tells the room the bullets left.
    m_World.Room.clear();
    controller.BreakSkill(static_cast<int>(SkillCategory::kSkillA));
    // The last burst promised 10 shots and one was fired, so the room needs the real count of 22.
    EXPECT_EQ(m_World.Room, (std::vector<std::string>{"StopSkill 40001 1101 22"}));
    EXPECT_FALSE(m_Equip.GetSkillStateInfo().GetCurSkillInfo()->inLoopSkill);
}

TEST_F(EquipSkillTest, ABurstNeverAnnouncesMoreShotsThanTheBulletsLeft)
{
    m_World.CurScene = Scene::Field;
    EquipSkillController controller(&Weapon(c_Gatling, 10), m_World.Gfx, true);
    controller.Init();
    // The eighth shot opens the burst of 5. The number sent is 10 - 8 = 2, so the opening shot's
    // own bullet is already taken off.
    for (int shot = 1; shot <= 8; ++shot)
        Fire(controller);
    // Bursts of 1, 3 and 3, then the burst of 5 opens with 2 bullets left.
    EXPECT_EQ(m_World.Room.back(), "Skill 40001 1101 True 2");
}

TEST_F(EquipSkillTest, AnEmptyMagazineRefusesInputUntilTheReloadEnds)
{
    EquipSkillController controller(&Weapon(c_Cannon, 2), m_World.Gfx, true);
    controller.Init();
    Fire(controller);
    // The second shot empties the magazine of 2 and leaves the weapon reloading.
    Fire(controller);
    EXPECT_EQ(TakeGfx().size(), 2u);
    EXPECT_TRUE(m_Equip.InReLoad());
    // A press during this reload is dropped and logged, not kept for later.
    controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
    EXPECT_TRUE(controller.WaiteSkillBuffer().empty());
    EXPECT_TRUE(LogHas("skill can't input"));
    // The tick takes a point in time, not a step; 3 seconds ahead lies past the 2 second reload.
    m_Equip.OnTick(TimeUtility::GetLocalSeconds() + 3);
    Fire(controller);
    EXPECT_EQ(TakeGfx().size(), 1u);
}

TEST_F(EquipSkillTest, AShotTheMagazineRefusesStaysQueuedAndFiresOnceItCan)
{
    EquipSkillController controller(&Weapon(c_Cannon, 2), m_World.Gfx, true);
    controller.Init();
    // The magazine is still full, so presses are accepted, unlike with an empty one, but the
    // running reload keeps the shot from starting.
    m_Equip.DoReload(TimeUtility::GetLocalSeconds());
    Fire(controller);
    // A further tick shows that the waiting shot is neither lost nor doubled.
    controller.OnTick();
    EXPECT_EQ(controller.WaiteSkillBuffer().size(), 1u);
    EXPECT_TRUE(TakeGfx().empty());
    m_Equip.OnTick(TimeUtility::GetLocalSeconds() + 3);
    controller.OnTick();
    EXPECT_EQ(TakeGfx().size(), 1u);
    EXPECT_TRUE(controller.WaiteSkillBuffer().empty());
}

TEST_F(EquipSkillTest, SingleShotsAnnounceOneEachAndAReleaseSendsNothing)
{
    m_World.CurScene = Scene::MultiPve;
    EquipSkillController controller(&Weapon(c_Cannon, 5), m_World.Gfx, true);
    controller.Init();
    Fire(controller);
    Fire(controller);
    // This press is queued without a tick, so the release has something to remove; it never
    // becomes a shot and no third line is sent.
    controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
    controller.BreakSkill(static_cast<int>(SkillCategory::kSkillA));
    EXPECT_TRUE(controller.WaiteSkillBuffer().empty());
    EXPECT_EQ(m_World.Room, (std::vector<std::string>{"Skill 40001 1102 False 1", "Skill 40001 1102 False 1"}));
}

TEST_F(EquipSkillTest, OutsideASynchronisedSceneNothingGoesToTheRoom)
{
    // The scene is left as the fixture sets it, which is not one of those that report to the room.
    EquipSkillController controller(&Weapon(c_Gatling, 20), m_World.Gfx, true);
    controller.Init();
    for (int shot = 0; shot < 6; ++shot)
        Fire(controller);
    controller.BreakSkill(static_cast<int>(SkillCategory::kSkillA));
    EXPECT_TRUE(m_World.Room.empty());
    // The shots themselves are played as usual; it is the messages that are left out.
    EXPECT_EQ(TakeGfx().size(), 6u);
}

TEST_F(EquipSkillTest, AnotherClientsBurstIsReplayedShotByShot)
{
    m_World.CurScene = Scene::Pvp;
    MechaInfo other(5);
    m_World.Add(other);
    // The weapon belongs to robot 5, and the last argument is false because another client drives
    // it.
    EquipSkillController controller(&Weapon(c_Gatling, 20, 5), m_World.Gfx, false);
    controller.Init();
    EXPECT_TRUE(controller.ForceStartTargetLoopSkill(SkillId(), 3));
    // Five ticks for three shots: the two spare ones show that the replay ends at the announced
    // count. No stop report is sent in between, so a replayed shot does not wait for the one
    // before it.
    for (int tick = 0; tick < 5; ++tick)
        controller.OnTick();
    EXPECT_EQ(TakeGfx().size(), 3u);
    EXPECT_FALSE(m_Equip.GetSkillStateInfo().GetCurSkillInfo()->inLoopSkill);
    // Remote shots spend none of this client's bullets and send nothing.
    EXPECT_EQ(m_Equip.GetCurBullet(), 20);
    EXPECT_TRUE(m_World.Room.empty());
}

TEST_F(EquipSkillTest, AForcedInterruptChangesNothing)
{
    EquipSkillController controller(&Weapon(c_Gatling, 20), m_World.Gfx, true);
    controller.Init();
    // Fire() is not used here because its stop report would end the skill before the interrupt.
    controller.PushSkill(SkillCategory::kSkillA, ScriptRuntime::Vector3());
    controller.OnTick();
    // Discards the start command, so that anything found afterwards would come from the interrupt.
    TakeGfx();
    controller.ForceInterruptCurSkill();
    EXPECT_TRUE(TakeGfx().empty());
    EXPECT_TRUE(m_Equip.GetSkillStateInfo().GetCurSkillInfo()->IsSkillActivated);
}

TEST_F(EquipSkillTest, TheBurstTableEndsInItsLongestBurst)
{
    EquipSkillController controller(&Weapon(c_Gatling, 20), m_World.Gfx, true);
    std::vector<int> lengths;
    // Indices 0 to 6 cover the table's growth; -1 and 100 lie outside and both give the longest
    // burst, 10. Long held fire therefore goes on in tens, and the lookup works without Init().
    for (int index : {-1, 0, 1, 2, 3, 4, 5, 6, 100})
        lengths.push_back(controller.GetContinuousCount(index));
    EXPECT_EQ(lengths, (std::vector<int>{10, 1, 3, 3, 5, 5, 10, 10, 10}));
}

}
