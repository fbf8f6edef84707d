/*
 * Raises events of the AI logic and checks what the view manager makes of them: story messages,
 * skill calls, graphics commands, facing changes and pickup reports. The events are static members
 * of the AI logic classes, so a test fires them directly or through their Notify and Send
 * functions without running any AI. Results are read from recorders: m_World.Calls for stories and
 * the room, m_Gfx for the graphics side and a controller's Calls for skills. Because the events
 * outlast a test, the manager must subscribe after the world is set up and release before it is
 * torn down.
 */
#include "Client/Views/AiViewManager.h"
#include "AiSystem/AbstractNpcStateLogic.h"
#include "AiSystem/AbstractUserStateLogic.h"
#include "Client/Views/ControlSystemOperation.h"
#include "Client/Views/ViewTestSupport.h"
#include "GameObjects/Skills/SkillInfo.h"

using namespace ViewTests;

namespace {

// The manager is subscribed for each test and unsubscribed after it, so no
// handler outlives the test's world.
class AiViewManagerTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_Manager.Init();
        m_Npc = &m_World.AddNpc(30);
        m_Npc->SetSkillController(&m_Controller);
        m_User = &m_World.AddMecha(10);
    }
    void TearDown() override
    {
        m_Manager.Release();
        // The turn helper is static too. Without the reset, a turn still in progress at the end of
        // one test would be counted in the next.
        ControlSystemOperation::Reset();
        ViewFixture::TearDown();
    }

    AiViewManager m_Manager;
    RecordingSkillController m_Controller;
    // Both characters belong to the world. These pointers are shortcuts to NPC 30 and user 10 and
    // are valid until the base TearDown.
    NpcInfo* m_Npc = nullptr;
    MechaInfo* m_User = nullptr;
};

TEST_F(AiViewManagerTest, InitSubscribesOnceAndReleaseLeavesNoHandlerBehind)
{
    // SetUp has already called Init, so this is the second call. A second subscription would show
    // below as the same story line twice.
    m_Manager.Init();
    EXPECT_TRUE(m_Manager.IsSubscribed());
    // Story messages are forwarded in certain scene types alone, so one of them has to be switched
    // on for the message to be seen.
    m_World.Pve = true;
    AbstractNpcStateLogic::NpcSendStoryMessage(*m_Npc, "npc_msg", MakeArgs(1));
    EXPECT_EQ(m_World.Calls, (std::vector<std::string>{"Story npc_msg 1"}));

    m_Manager.Release();
    EXPECT_FALSE(m_Manager.IsSubscribed());
    AbstractNpcStateLogic::NpcSendStoryMessage(*m_Npc, "npc_msg", MakeArgs(1));
    AbstractUserStateLogic::NotifyUserStartAttack(*m_User, 1, 2, 3);
    // The count is still 1 from before the release, so neither event fired after it got through.
    EXPECT_EQ(m_World.Calls.size(), 1u);
    EXPECT_TRUE(m_Gfx.Lines.empty());
    EXPECT_TRUE(AbstractNpcStateLogic::OnNpcSkill.IsEmpty());
    EXPECT_TRUE(AbstractUserStateLogic::OnUserStartAttack.IsEmpty());
    EXPECT_TRUE(AiLogic_DropOut_AutoPick::OnDropoutPlayEffect.IsEmpty());
}

TEST_F(AiViewManagerTest, StoryMessagesOfTheAiReachTheStoriesOnlyInPveClientAndCorpsScenes)
{
    struct Case {
        const char* Name;
        bool Pvp, Pve, PureClient, Corps;
        bool Forwarded;
    };
    for (const Case& c :
         {Case{"pvp", true, false, false, false, false}, Case{"pve", false, true, false, false, true},
          Case{"client", false, false, true, false, true}, Case{"corps", false, false, false, true, true}}) {
        m_World.Calls.clear();
        m_World.Pvp = c.Pvp;
        m_World.Pve = c.Pve;
        m_World.PureClient = c.PureClient;
        m_World.Corps = c.Corps;
        // One message comes from an NPC and one from a user, which is why a forwarding scene
        // yields two calls and the others none.
        AbstractNpcStateLogic::NpcSendStoryMessage(*m_Npc, "n", {});
        AbstractUserStateLogic::UserSendStoryMessage(*m_User, "u", {});
        EXPECT_EQ(m_World.Calls.size(), c.Forwarded ? 2u : 0u) << c.Name;
    }
}

TEST_F(AiViewManagerTest, AnNpcSkillStartsOnlyOutOfCoolDownAndAtItsEndExactly)
{
    SkillInfo* skill = m_Npc->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(300, 1));
    m_World.ServerMs = 50'000;
    // The cooldown end is in seconds while the server clock is in milliseconds. At 50'000 ms the
    // skill has half a second left, and at 50'500 ms the two are equal, which already counts as
    // ready. The value 50.5 has an exact float form, so this boundary is not blurred by rounding.
    skill->SetCDEndTime(50.5f);
    AbstractNpcStateLogic::NotifyNpcSkill(*m_Npc, 300);
    // The NPC has no skill 301, so this request must be ignored without reaching the controller.
    AbstractNpcStateLogic::NotifyNpcSkill(*m_Npc, 301);
    EXPECT_TRUE(m_Controller.Calls.empty());
    m_World.ServerMs = 50'500;
    AbstractNpcStateLogic::NotifyNpcSkill(*m_Npc, 300);
    EXPECT_EQ(m_Controller.Calls, (std::vector<std::string>{"Start 300 -1"}));

    AbstractNpcStateLogic::NotifyNpcStopSkill(*m_Npc);
    EXPECT_EQ(m_Controller.Calls.back(), "Interrupt");
}

TEST_F(AiViewManagerTest, AUsersSkillEventStartsTheSkillOfTheEquipmentInThatSlot)
{
    EquipmentInfo& gun = m_World.AddEquipment(20, 10, 2);
    RecordingSkillController gunController;
    gun.SetSkillController(&gunController);
    // The gun is the first entry of the list yet answers to slot 2, so the slot is not the
    // position in the list. The request for slot 1 finds nothing and starts nothing.
    m_User->SetEquipmentInfo({&gun});
    AbstractUserStateLogic::NotifyUserSkill(*m_User, 2, 4100);
    AbstractUserStateLogic::NotifyUserSkill(*m_User, 1, 4200);
    EXPECT_EQ(gunController.Calls, (std::vector<std::string>{"StartTarget 4100"}));
}

TEST_F(AiViewManagerTest, AnAttackOfTheAiBecomesAnAttackInputForTheGraphicsSide)
{
    AbstractUserStateLogic::NotifyUserStartAttack(*m_User, 1.5f, 0, -2);
    // The user's id comes first, followed by the three attack coordinates in the order they were
    // given.
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Event Input#Ai_InputAttackCmd 10 1.5 0 -2"}));
}

TEST_F(AiViewManagerTest, AUserFacesItsLivingAiTarget)
{
    MechaInfo& target = m_World.AddMecha(11);
    // Facing is an angle from the z axis toward the x axis: a target at (0, 0, 5) gives 0 and one
    // at (5, 0, 0) gives half of pi.
    target.GetMovementStateInfo().SetPosition(0, 0, 5);
    m_User->GetAiStateInfo().SetTarget(11);
    AbstractUserStateLogic::OnUserFace.InvokeIfAny(m_User);
    EXPECT_NEAR(m_User->GetMovementStateInfo().GetFaceDir(), 0.0f, 1e-6f);
    target.GetMovementStateInfo().SetPosition(5, 0, 0);
    AbstractUserStateLogic::OnUserFace.InvokeIfAny(m_User);
    EXPECT_NEAR(m_User->GetMovementStateInfo().GetFaceDir(), 3.1415927f / 2, 1e-5f);
    // The wanted facing is set together with the actual one, so no turn is left to carry out.
    EXPECT_EQ(m_User->GetMovementStateInfo().GetWantFaceDir(), m_User->GetMovementStateInfo().GetFaceDir());

    target.Vitals().SetHp(Operate_Type::OT_Absolute, 0);
    // Facing this position would mean an angle of pi. The facing stays at half of pi because the
    // target has no hit points left.
    target.GetMovementStateInfo().SetPosition(0, 0, -5);
    AbstractUserStateLogic::OnUserFace.InvokeIfAny(m_User);
    EXPECT_NEAR(m_User->GetMovementStateInfo().GetFaceDir(), 3.1415927f / 2, 1e-5f);
}

TEST_F(AiViewManagerTest, AnNpcThatMeetsAnEnemyTellsItsSceneObjectWhenItHasOne)
{
    Entities().CreateNpcView(30);
    // Discards the lines from creating the view, so that the next Take holds just the message
    // under test.
    m_Gfx.Take();
    AbstractNpcStateLogic::NotifyNpcMeetEnemy(*m_Npc, Animation_Type::AT_Taunt);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Message 1 OnEventMeetEnemy -"}));
    m_World.AddNpc(31);
    AbstractNpcStateLogic::NotifyNpcMeetEnemy(*m_World.GetNpcInfo(31), Animation_Type::AT_Taunt);
    EXPECT_TRUE(m_Gfx.Lines.empty());
}

TEST_F(AiViewManagerTest, AnNpcTurnsTowardItsWantedFacingOverTime)
{
    m_Npc->GetMovementStateInfo().SetWantFaceDir(0.05f);
    AbstractNpcStateLogic::NotifyNpcFace(*m_Npc);
    // A difference of 0.05 is small enough to be applied at once. The next one, 0.95, is not: the
    // facing stays as it was and a running turn is registered with the control system.
    EXPECT_EQ(m_Npc->GetMovementStateInfo().GetFaceDir(), 0.05f);
    m_Npc->GetMovementStateInfo().SetWantFaceDir(1.0f);
    AbstractNpcStateLogic::NotifyNpcFace(*m_Npc);
    EXPECT_EQ(m_Npc->GetMovementStateInfo().GetFaceDir(), 0.05f);
    EXPECT_EQ(ControlSystemOperation::Helper().System().Count(), 1);
}

TEST_F(AiViewManagerTest, APickupPlaysTheSoundOfItsKindAndAlwaysTellsTheRoom)
{
    Entities().CreateMechaView(10);
    m_Gfx.Take();
    struct Case {
        DropOutType Type;
        const char* Sound;
    };
    for (const Case& c :
         {Case{DropOutType::GOLD, "Sound/Scene/UI_UP_PickupMoney"}, Case{DropOutType::HP, "Sound/Scene/UI_MPHP_Gain"},
          Case{DropOutType::MP, "Sound/Scene/UI_MPHP_Gain"},
          Case{DropOutType::MULT_GOLD, "Sound/Scene/UI_UP_PickupMoney"}}) {
        AiLogic_DropOut_AutoPick::OnDropoutPlayEffect.InvokeIfAny(m_User, m_Npc, std::string(), std::string(), c.Type,
                                                                  5);
        // Take also empties the record, so each pass sees its own line. With no effect named, the
        // sound is the one thing sent.
        EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{std::string("Sound 1 ") + c.Sound + " 0"}));
    }
    AiLogic_DropOut_AutoPick::OnDropoutPlayEffect.InvokeIfAny(m_User, m_Npc, std::string("Fx/Pick"),
                                                              std::string("Bip/Head"), DropOutType::HP, 5);
    // Just the first line is compared. The effect is attached before anything else is sent for the
    // pickup.
    EXPECT_EQ(m_Gfx.Take().front(), "AttachNew Fx/Pick 1 Bip/Head 1");

    // A picker without a view still reports the pickup.
    MechaInfo& stranger = m_World.AddMecha(12);
    AiLogic_DropOut_AutoPick::OnDropoutPlayEffect.InvokeIfAny(&stranger, m_Npc, std::string("Fx/Pick"), std::string(),
                                                              DropOutType::GOLD, 5);
    EXPECT_TRUE(m_Gfx.Lines.empty());
    // Four pickups in the loop, one with an effect and one by the picker without a view make six
    // reports. The number in them is the id of the NPC picked up, not that of the picker.
    EXPECT_EQ(m_World.Calls, std::vector<std::string>(6, "PickUp 30"));
}

}  // namespace
