/*
 * Drives the impact view manager through the static events of the impact system and checks what
 * comes out: graphics commands, UI events, calls on the skill controller and reports to the room.
 * Init connects the manager to the events and Release ends that, so tests raise an event and do
 * not call the manager directly. The sender is mecha 10 with a view as actor 1. AddTarget prepares
 * a character to be hit, and HitFrom raises the hit and returns its last command.
 */
#include "Client/Views/ImpactViewManager.h"
#include "Client/Views/ViewTestSupport.h"
#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Skills/ImpactInfo.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "ImpactSystem/AbstractImpactLogic.h"
#include "ImpactSystem/ImpactSystem.h"
#include "ImpactSystem/Logics/ImpactLogic_DamageImmunityShield.h"
#include "ImpactSystem/Logics/ImpactLogic_ParamCopy.h"
#include "ImpactSystem/Logics/ImpactLogic_SuperArmorShield.h"

using namespace ViewTests;

namespace {

constexpr int c_ImpactId = 77;

class ImpactViewManagerTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // Row 510 has figure 3 and causes stiffness; row 511 has figure 1 and causes none. The
        // reaction table below uses 510 for targets and 511 for the sender without stiffness.
        std::istringstream rows("Id\tNpcType\tNpcFigure\tCauseStiff\n"
                                "510\t10\t3\t1\n"
                                "511\t0\t1\t0\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&rows);
        m_Manager.Init();
        m_Sender = &m_World.AddMecha(10);
        Entities().CreateMechaView(10);
        m_Gfx.Take();
    }
    void TearDown() override
    {
        // The events are static and outlive the fixture, so the manager is released before the
        // world it works on is torn down.
        m_Manager.Release();
        ViewFixture::TearDown();
    }
    // A target with a view, the impact active on it and a controller.
    CharacterInfo& AddTarget(CharacterInfo& target, int gfxLogicId, std::vector<int> figures = {})
    {
        // The impact points at the fixture's one m_Config instead of holding a copy, so a second
        // call also changes the settings seen by earlier targets. Hit a target before preparing
        // the next one. The controller is shared in the same way, which is why its calls are
        // cleared for each case.
        auto impact = std::make_unique<ImpactInfo>();
        impact->m_ImpactId = c_ImpactId;
        m_Config.ImpactGfxLogicId = gfxLogicId;
        m_Config.TargetFigure = std::move(figures);
        m_Config.shakeCameraInfo = 4;
        impact->ConfigData = &m_Config;
        target.GetSkillStateInfo().AddImpact(std::move(impact));
        target.SetSkillController(&m_Controller);
        return target;
    }
    std::string HitFrom(CharacterInfo& sender, int targetId)
    {
        ImpactSystem::EventSendImpact.Raise(&sender, targetId, c_ImpactId, ScriptRuntime::Vector3(1, 2, 3), 0.5f);
        std::vector<std::string> lines = m_Gfx.Take();
        // Just the last line is returned, because a hit on the player puts a camera event in front
        // of the impact. An empty result means that nothing was queued.
        return lines.empty() ? std::string() : lines.back();
    }

    ImpactViewManager m_Manager;
    ImpactLogicData m_Config;
    RecordingSkillController m_Controller;
    MechaInfo* m_Sender = nullptr;
};

TEST_F(ImpactViewManagerTest, TheReactionAHitForcesAndWhetherItInterruptsTheTargetsSkill)
{
    // One row of the table: the target, the sender, the configured reaction, and the expected
    // forced reaction with or without an interrupt. NpcRow has no effect when the target is a
    // user.
    struct Case {
        const char* Name;
        bool NpcTarget;
        int NpcRow;
        bool SuperArmor;
        bool StiffSender;
        int GfxLogicId;
        std::vector<int> Figures;
        int ForcedLogic;
        bool Interrupts;
    };
    // For users, super armour or a sender without stiffness gives 0 and no interrupt. A plain user
    // hit by a stiff sender gets -1 whatever is configured, but reaction 2 interrupts and reaction
    // 0 does not. For NPC row 510 the figure list decides: figure 3 in {3} gives 1 and an
    // interrupt even from a sender without stiffness, and figure 3 against {1} gives 0 even from a
    // stiff one.
    const Case cases[] = {
        {"armoured user", false, 0, true, true, 2, {}, 0, false},
        {"plain user, configured reaction 0", false, 0, false, true, 0, {}, -1, false},
        {"plain user, configured hit-fly", false, 0, false, true, 2, {}, -1, true},
        {"sender without stiffness", false, 0, false, false, 2, {}, 0, false},
        {"no-numbers NPC in the figure list", true, 510, false, false, 0, {3}, 1, true},
        {"no-numbers NPC outside the figure list", true, 510, false, true, 2, {1}, 0, false},
    };
    int id = 100;
    for (const Case& c : cases) {
        m_Controller.Calls.clear();
        ++id;
        // The cast gives both branches the common base type; without it the conditional expression
        // has no single type to bind the reference to.
        CharacterInfo& target =
            c.NpcTarget ? static_cast<CharacterInfo&>(m_World.AddNpcFromRow(id, c.NpcRow)) : m_World.AddMecha(id);
        target.Vitals().SetSuperArmor(c.SuperArmor);
        AddTarget(target, c.GfxLogicId, c.Figures);
        if (c.NpcTarget)
            Entities().CreateNpcView(id);
        else
            Entities().CreateMechaView(id);
        const int targetActor = Entities().GetCharacterViewById(id)->Actor();
        // The extra sender takes the target's id plus 500, for example 604 for target 104, so the
        // two cannot collide.
        CharacterInfo& sender =
            c.StiffSender ? static_cast<CharacterInfo&>(*m_Sender) : m_World.AddNpcFromRow(id + 500, 511);
        if (!c.StiffSender)
            Entities().CreateNpcView(id + 500);
        // Creation commands are dropped here; otherwise HitFrom would return one of them when a
        // hit queued nothing.
        m_Gfx.Take();
        // Actor numbers keep growing from case to case, so they are read from the views instead of
        // being written into the expected text.
        const int senderActor = Entities().GetCharacterViewById(sender.GetId())->Actor();
        EXPECT_EQ(HitFrom(sender, id), "Impact " + std::to_string(senderActor) + " " + std::to_string(targetActor) +
                                           " 77 1,2,3 0.5 " + std::to_string(c.ForcedLogic))
            << c.Name;
        EXPECT_EQ(m_Controller.Calls, c.Interrupts ? std::vector<std::string>{"Interrupt"} : std::vector<std::string>{})
            << c.Name;
    }
}

TEST_F(ImpactViewManagerTest, AHitOnThePlayerShakesTheCameraFirstAndATargetWithoutControllerIsReported)
{
    MechaInfo& self = m_World.AddMecha(11);
    m_World.SelfId = 11;
    AddTarget(self, 2);
    // AddTarget has just installed a controller, so it is taken away again. Reaction 2 on a plain
    // user would interrupt, which is the step that needs one.
    self.SetSkillController(nullptr);
    Entities().CreateMechaView(11);
    m_Gfx.Take();
    LogCapture log;
    // Raised directly, since HitFrom would hide the camera event that comes first.
    ImpactSystem::EventSendImpact.Raise(m_Sender, 11, c_ImpactId, ScriptRuntime::Vector3(0, 0, 0), 0);
    const std::vector<std::string> lines = m_Gfx.Take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Event game#plb_shake_camera 4");
    // A search from position 0 that returns 0 is a test for a prefix: actor 1 hits actor 2 with
    // impact 77, and the rest of the line is left open.
    EXPECT_EQ(lines[1].rfind("Impact 1 2 77", 0), 0u) << lines[1];
    EXPECT_EQ(log.CountContaining("does't have a skillcontroller"), 1u);
}

TEST_F(ImpactViewManagerTest, AHitWithoutBothViewsOrWithoutTheImpactQueuesNothing)
{
    MechaInfo& target = m_World.AddMecha(11);
    // The sender has a view but the target has none yet. The steps below add the view and then the
    // impact, and a command appears when both are there.
    EXPECT_EQ(HitFrom(*m_Sender, 11), "");
    Entities().CreateMechaView(11);
    m_Gfx.Take();
    EXPECT_EQ(HitFrom(*m_Sender, 11), "") << "the impact is not active on the target";
    AddTarget(target, 0);
    EXPECT_NE(HitFrom(*m_Sender, 11), "");
}

TEST_F(ImpactViewManagerTest, TheEndOfAReactionIsReportedToTheRoomByEachRuleThatHolds)
{
    m_World.SelfId = 10;
    MechaInfo& other = m_World.AddMecha(11);
    NpcInfo& partner = m_World.AddNpc(12);
    // The partner belongs to the player through this owner id, which lets a PvP report go out for
    // NPC 12 as well.
    partner.SetOwnerId(10);
    struct Case {
        const char* Name;
        bool Pvp, Field;
        int Target;
        std::size_t Sent;
    };
    // In PvP the end is reported for the player and the player's partner. In a field one report
    // goes out for the other player, and the player's own case meets two rules and gives two
    // reports. With both flags off nothing is sent.
    for (const Case& c :
         {Case{"pvp, another player", true, false, 11, 0}, Case{"pvp, the player", true, false, 10, 1},
          Case{"pvp, the player's partner", true, false, 12, 1}, Case{"field, the player", false, true, 10, 2},
          Case{"field, another", false, true, 11, 1}, Case{"pve, the player", false, false, 10, 0}}) {
        m_World.Calls.clear();
        m_World.Pvp = c.Pvp;
        m_World.Field = c.Field;
        // Neither 11 nor 12 has a view here: these reports do not depend on one.
        ImpactSystem::EventGfxStopImpact.Raise(&other, c.Target, c_ImpactId);
        EXPECT_EQ(m_World.Calls.size(), c.Sent) << c.Name;
    }
}

TEST_F(ImpactViewManagerTest, StoppingImpactsStopsTheGraphicReactionsOfTheTargetsView)
{
    ImpactSystem::EventStopImpact.Raise(m_Sender, 10, c_ImpactId);
    ImpactSystem::EventStopAllImpact.Raise(m_Sender, 10, c_ImpactId);
    // Target 99 does not exist, so this stop passes without a command.
    ImpactSystem::EventStopImpact.Raise(m_Sender, 99, c_ImpactId);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"StopImpact 1 77", "StopAllImpact 1"}));
}

TEST_F(ImpactViewManagerTest, PopsTipsAndEffectsAppearAtTheCharacter)
{
    m_Sender->GetMovementStateInfo().SetPosition(1, 2, 3);
    ImpactLogic_HitRecover::EventImpactHitRecover.Raise(m_Sender, "HP", 30);
    ImpactLogic_HitRecover::EventImpactHitRecover.Raise(m_Sender, "MP", 20);
    // The kind of recovery is compared with case, so "hp" matches neither pop and leaves no line.
    ImpactLogic_HitRecover::EventImpactHitRecover.Raise(m_Sender, "hp", 10);
    // The tip is placed 2 above the character: height 2 becomes 4, while the blood and energy pops
    // stay at 2.
    AbstractImpactLogic::EventImpactLogicScreenTip.Raise(m_Sender, "Dodge");
    AbstractImpactLogic::EventImpactLogicEffect.Raise(m_Sender, "Fx/Burn", "Bip/Spine", 2.0f);
    EXPECT_EQ(m_Gfx.Take(),
              (std::vector<std::string>{"Event ui#ge_hero_blood 1 2 3 30", "Event ui#ge_hero_energy 1 2 3 20",
                                        "Event ui#ge_screen_tip 1 4 3 true Dodge", "AttachNew Fx/Burn 1 Bip/Spine 2"}));
    // A refresh works without a sender and sets the cool-down of all five skill slots to 0.
    AbstractImpactLogic::EventRefreshSkill.Raise(nullptr);
    EXPECT_EQ(m_Gfx.Take(),
              (std::vector<std::string>{"Event ui#ge_cast_skill_cd SkillA 0", "Event ui#ge_cast_skill_cd SkillB 0",
                                        "Event ui#ge_cast_skill_cd SkillC 0", "Event ui#ge_cast_skill_cd SkillD 0",
                                        "Event ui#ge_cast_skill_cd SkillE 0"}));
}

TEST_F(ImpactViewManagerTest, AShieldGetsItsEffectItsBarAndItsRatioAndLosesThemWhenItEnds)
{
    auto impact = std::make_unique<ImpactInfo>();
    impact->m_ImpactId = c_ImpactId;
    // The bar's ratio comes from the 3 and the 4 in this data: 3 / 4 = 0.75 in the update event.
    impact->LogicDatas.AddData(ImpactLogic_DamageImmunityShield::DamageImmunityShieldInfo{3, 0, 0, 4, 0, "Fx/Shield"});
    m_Sender->GetSkillStateInfo().AddImpact(std::move(impact));
    // The effect takes the next actor number. Starting at 50 keeps it apart from the mecha's 1 in
    // the commands below.
    m_World.NextActor = 50;

    ImpactLogic_DamageImmunityShield::EventStartDamageImmunityShiled.Raise(m_Sender, c_ImpactId);
    ImpactLogic_DamageImmunityShield::EventUpdateDamageImmunityShiled.Raise(m_Sender, c_ImpactId);
    ImpactLogic_DamageImmunityShield::EventStopDamageImmunityShiled.Raise(m_Sender, c_ImpactId);
    // The impact carries data for the damage shield alone, so starting a super armour shield from
    // it adds no line.
    ImpactLogic_SuperArmorShield::EventStartSuperArmorShield.Raise(m_Sender, c_ImpactId);
    EXPECT_EQ(m_Gfx.Take(),
              (std::vector<std::string>{"ForAttach 50 Fx/Shield", "Attach 50 1", "Event ui#ge_start_monster_sheild 1 1",
                                        "Event ui#ge_update_monster_sheild 1 0.75", "Destroy 50",
                                        "Event ui#ge_end_monster_sheild 1"}));
}

TEST_F(ImpactViewManagerTest, DamageIsRecordedForTheStatisticsOnlyInClientPveAndCorpsScenes)
{
    m_World.Pvp = true;
    AbstractImpactLogic::EventImpactLogicDamage.Raise(m_Sender, 11, 40, true, false, true);
    // The killer id serves as the trace of a recorded damage; it stays 0 while the scene is PvP
    // alone.
    EXPECT_EQ(m_Sender->Vitals().KillerId(), 0);
    // Pvp remains set, so the PvE flag is enough on its own for the damage to be recorded.
    m_World.Pve = true;
    AbstractImpactLogic::EventImpactLogicDamage.Raise(m_Sender, 11, 40, true, false, true);
    EXPECT_EQ(m_Sender->Vitals().KillerId(), 11);
}

TEST_F(ImpactViewManagerTest, ASkillFromAnImpactStartsOnlyOutOfCoolDown)
{
    m_Sender->SetSkillController(&m_Controller);
    SkillInfo* skill = m_Sender->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(300, 1));
    m_World.ServerMs = 20'000;
    // The end of the cool-down is in seconds and the server clock in milliseconds: 20,000 ms is 20
    // s, one second too early for 21.
    skill->SetCDEndTime(21.0f);
    AbstractImpactLogic::EventImpactLogicSkill.Raise(m_Sender, 300);
    // The sender has no skill 301, so nothing starts.
    AbstractImpactLogic::EventImpactLogicSkill.Raise(m_Sender, 301);
    EXPECT_TRUE(m_Controller.Calls.empty());
    // 21,000 ms is exactly the end of the cool-down, and the skill may start at that moment.
    m_World.ServerMs = 21'000;
    AbstractImpactLogic::EventImpactLogicSkill.Raise(m_Sender, 300);
    EXPECT_EQ(m_Controller.Calls, (std::vector<std::string>{"Start 300 -1"}));
}

}  // namespace
