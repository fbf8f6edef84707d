/*
 * Drives one mecha's view through world ticks on a hand-moved clock and compares the exact
 * commands that come out on the graphics side. A test changes the logic character or the view's
 * shared ObjectInfo, calls TickAfter, and checks the lines of that tick. Taking the lines also
 * empties the record, so many tests begin with a TickAfter(0) that uses up the first idle fade.
 * The later tests read the skill controller's pushes, the log or the copied attributes instead.
 */
#include "Client/Views/ViewTestSupport.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Characters/GetupGainSuperArmor.h"
#include "GameObjects/Characters/OperateType.h"
#include "GameObjects/Characters/TalentCard.h"
#include "GameObjects/Skills/SkillInfo.h"

using namespace ViewTests;

namespace {

// The animation rules shared by every view, seen through a mecha of another player.
class CharacterViewTest : public ViewFixture {
protected:
    // The character is set up before its view is created. The last Take throws away what creation
    // recorded, so a test's first TickAfter returns its own lines only.
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_Mecha = &m_World.AddMecha(11);
        m_Mecha->Behaviour().SetActionList({1});
        m_Mecha->Attributes().GetActualProperty().SetMoveSpeed(Operate_Type::OT_Absolute, 5.0f);
        m_Mecha->SetSkillController(&m_Controller);
        m_Mecha->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(300, 1));
        m_Mecha->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(900, 1));
        m_Mecha->Appearance().SetCombat2IdleSkill(900);
        m_Mecha->Appearance().SetCombat2IdleTime(3.0f);
        Entities().CreateMechaView(11);
        m_View = Entities().GetUserViewById(11);
        m_Gfx.Take();
    }
    // One world tick, ms later than the last.
    std::vector<std::string> TickAfter(std::int64_t ms)
    {
        m_World.ServerMs += ms;
        Entities().Tick();
        return m_Gfx.Take();
    }
    // Makes the skill current first and sets the flag through it, so the id must be one that SetUp
    // added, 300 or 900. A skill that stops being current keeps its flag.
    void SetSkillRunning(int skillId, bool running)
    {
        SkillStateInfo& skills = m_Mecha->GetSkillStateInfo();
        skills.SetCurSkillInfo(skillId);
        skills.GetCurSkillInfo()->IsSkillActivated = running;
    }

    MechaInfo* m_Mecha = nullptr;
    MechaView* m_View = nullptr;
    RecordingSkillController m_Controller;
};

TEST_F(CharacterViewTest, TheIdleAnimationIsSentOnTheFirstIdleTickThenAgainOnlyAfterMoreThanTheInterval)
{
    EXPECT_EQ(TickAfter(0), (std::vector<std::string>{"CrossFade 1 A/Stand 0.5"}));
    EXPECT_EQ(m_View->GetIdleState(), IdleState::kReady);
    const std::int64_t interval = m_View->IdleInterval();
    EXPECT_TRUE(interval == 1000 || interval == 2000) << interval;

    EXPECT_TRUE(TickAfter(40).empty());
    // 40 + (interval - 40) lands exactly on the interval, and one more millisecond passes it. The
    // count then restarts at that sending.
    EXPECT_TRUE(TickAfter(interval - 40).empty()) << "exactly the interval does not suffice";
    EXPECT_EQ(TickAfter(1), (std::vector<std::string>{"CrossFade 1 A/Stand 0.5"}));
    EXPECT_TRUE(TickAfter(interval).empty());
    EXPECT_EQ(TickAfter(1), (std::vector<std::string>{"CrossFade 1 A/Stand 0.5"}));
}

TEST_F(CharacterViewTest, WhileAGraphicSkillOrHitReactionAnimatesNothingIsSentAndIdleStartsAgainAfterwards)
{
    TickAfter(0);
    // One body covers both flags through the reference. Moving is switched on to show that not
    // even a run gets out, and 5000 ms is beyond either idle interval.
    for (bool skill : {true, false}) {
        auto& flag = skill ? m_View->ObjectInfo()->IsSkillGfxAnimation : m_View->ObjectInfo()->IsImpactGfxAnimation;
        flag = true;
        m_Mecha->GetMovementStateInfo().SetIsMoving(true);
        EXPECT_TRUE(TickAfter(5000).empty());
        EXPECT_EQ(m_View->GetIdleState(), IdleState::kNotIdle);
        flag = false;
        m_Mecha->GetMovementStateInfo().SetIsMoving(false);
        // Only 40 ms have passed, yet the stand is sent: after kNotIdle the next idle tick is a
        // first one, with no interval to wait for.
        EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"CrossFade 1 A/Stand 0.5"}));
    }
}

TEST_F(CharacterViewTest, MovingPlaysTheRunAtTheModelsSpeedAndStoppingFadesBackToStand)
{
    TickAfter(0);
    m_Mecha->GetMovementStateInfo().SetIsMoving(true);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"Speed 1 A/Run 1", "CrossFade 1 A/Run 0.3"}));
    // A new view's record still holds no run: the first comparison sees a change once.
    EXPECT_EQ(TickAfter(40),
              (std::vector<std::string>{"CrossFade 1 A/Stand 0.3", "Speed 1 A/Run 1", "CrossFade 1 A/Run 0.3"}));
    EXPECT_TRUE(TickAfter(40).empty()) << "the same move is not sent again";
    EXPECT_EQ(m_View->GetIdleState(), IdleState::kNotIdle);

    m_Mecha->GetMovementStateInfo().SetMovementMode(MovementMode::HighSpeed);
    EXPECT_EQ(TickAfter(40),
              (std::vector<std::string>{"CrossFade 1 A/Stand 0.3", "Speed 1 A/Fast 0.625", "CrossFade 1 A/Fast 0.3"}));

    // Two fades come from the same tick: 0.3 ends the move and 0.5 is the first idle tick's own.
    m_Mecha->GetMovementStateInfo().SetIsMoving(false);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"CrossFade 1 A/Stand 0.3", "CrossFade 1 A/Stand 0.5"}));
}

TEST_F(CharacterViewTest, AMoveSpeedThatDiffersInOneBitIsAChange)
{
    m_Mecha->Attributes().GetActualProperty().SetMoveSpeed(Operate_Type::OT_Absolute, 0.5f);
    m_Mecha->GetMovementStateInfo().SetIsMoving(true);
    TickAfter(0);
    m_View->UpdateAnimInfo();
    EXPECT_FALSE(m_View->IsMoveStateChange());
    // 0.5000001f is stored as 0x3F000002 and 0.5f as 0x3F000000, so a single bit separates them. A
    // comparison with a tolerance would miss it.
    m_Mecha->Attributes().GetActualProperty().SetMoveSpeed(Operate_Type::OT_Absolute, 0.5000001f);
    EXPECT_TRUE(m_View->IsMoveStateChange());
}

TEST_F(CharacterViewTest, TheDeathAnimationIsSentOnceAndOnlyWhenTheCharacterHasADeathTime)
{
    TickAfter(0);
    m_Mecha->Vitals().SetHp(Operate_Type::OT_Absolute, 0);
    m_Mecha->Vitals().SetDeadTime(0);
    EXPECT_TRUE(TickAfter(40).empty());
    m_Mecha->Vitals().SetDeadTime(1);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"CrossFade 1 A/Dead 0.3"}));
    EXPECT_TRUE(TickAfter(40).empty());
}

TEST_F(CharacterViewTest, AStoryAnimationHoldsTheCharacterUntilItsTimeIsUp)
{
    TickAfter(0);
    m_View->PlayStoryAnimation(Animation_Type::AT_Taunt, 1000, false);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"CrossFade 1 A/Taunt 0.3", "Speed 1 A/Taunt 1"}));
    // The hold ends at exactly 1000 ms, unlike the idle interval, which must be exceeded. The
    // stand comes at once although 1000 ms would be too short for an idle repeat, so idle has
    // started afresh.
    EXPECT_TRUE(TickAfter(999).empty());
    EXPECT_TRUE(m_View->IsPlayingStoryAnim());
    EXPECT_EQ(TickAfter(1), (std::vector<std::string>{"CrossFade 1 A/Stand 0.5"}));

    // Without a time of its own the hold ends at the next update.
    m_View->PlayStoryAnimation(Animation_Type::AT_Taunt, 0, true);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Queued 1 A/Taunt", "Speed 1 A/Taunt 1"}));
    m_View->UpdateStoryAnim();
    EXPECT_FALSE(m_View->IsPlayingStoryAnim());
}

TEST_F(CharacterViewTest, CombatSwitchesToTheCombatFormsAndMovesTheWeaponsOnce)
{
    // The text is read as pairs of child and new parent: Sword goes to HandR, and Shield, left
    // without a partner, causes no move.
    m_Mecha->Appearance().SetIdle2CombatWeaponMoves("Sword|HandR|Shield");
    SetSkillRunning(300, true);
    m_View->ObjectInfo()->IsSkillGfxAnimation = true;
    EXPECT_EQ(TickAfter(0), (std::vector<std::string>{"MoveChild 1 Sword HandR"}));
    EXPECT_TRUE(m_View->IsCombatState());
    SetSkillRunning(300, false);
    m_View->ObjectInfo()->IsSkillGfxAnimation = false;
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"CrossFade 1 A/CombatStand 0.5"}));
    m_Mecha->GetMovementStateInfo().SetIsMoving(true);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"Speed 1 A/CombatRun 1.25", "CrossFade 1 A/CombatRun 0.3"}));
    // A direct call sends the weapon moves again even though the view is already in combat; it is
    // the ticks that send them just once.
    m_View->EnterCombatState();
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"MoveChild 1 Sword HandR"}));
}

TEST_F(CharacterViewTest, WithoutACombatRunAnimationNothingIsSentForAMoveInCombat)
{
    ResetAllDataTables();
    // This table has no combat columns. The view was set up before it was loaded, so
    // InitAnimationSets has to run again afterwards.
    std::istringstream table("ModelId\tActionPrefix\tStand_0\tRunForward_0\n1\tA/\tStand\tRun\n");
    ActionConfigProvider::Instance().Load(&table);
    m_View->InitAnimationSets();
    TickAfter(0);
    m_View->EnterCombatState();
    m_Mecha->GetMovementStateInfo().SetIsMoving(true);
    EXPECT_TRUE(TickAfter(0).empty());
}

TEST_F(CharacterViewTest, ThePlayersMechaPushesTheReturnToIdleOncePerPauseInCombat)
{
    m_World.SelfId = 11;
    SetSkillRunning(300, true);
    TickAfter(0);
    SetSkillRunning(300, false);
    // The pause is counted from the last tick that saw skill 300 running. SetUp's 3.0 is in
    // seconds, so 2999 ms is too early and 3000 is enough.
    TickAfter(2999);
    EXPECT_TRUE(m_Controller.Calls.empty());
    TickAfter(1);
    EXPECT_EQ(m_Controller.Calls, (std::vector<std::string>{"Push 12"}));
    // The return-to-idle skill itself does not count as combat.
    SetSkillRunning(900, true);
    TickAfter(10000);
    EXPECT_EQ(m_Controller.Calls.size(), 1u);

    SetSkillRunning(300, true);
    TickAfter(40);
    SetSkillRunning(300, false);
    TickAfter(3000);
    EXPECT_EQ(m_Controller.Calls, (std::vector<std::string>{"Push 12", "Push 12"}));
}

TEST_F(CharacterViewTest, AnotherPlayersMechaNeverPushesTheReturnToIdle)
{
    m_World.SelfId = 10;
    m_World.AddMecha(10);
    SetSkillRunning(300, true);
    TickAfter(0);
    SetSkillRunning(300, false);
    TickAfter(60000);
    EXPECT_TRUE(m_Controller.Calls.empty());
}

// The get-up talent gives the mecha its super-armour impact once each time
// the graphics side's get-up flag rises.  The fixture's mecha stands in no
// scene, so each impact the view asks for ends in the impact system's line.
TEST_F(CharacterViewTest, TheGetUpTalentSendsItsImpactOncePerRiseOfTheGetUpFlag)
{
    auto card = std::make_unique<TalentCard>();
    auto talent = std::make_unique<GetupGainSuperArmor>();
    talent->SetIsActive(true);
    talent->SuperArmorImpact = 77;
    card->m_TalentAttributes.push_back(std::move(talent));
    m_Mecha->Attributes().GetTalentManager().SetEquipedTalent(EquipSlot::kFirst, std::move(card));
    const int getUp = static_cast<int>(GfxCharacterState_Type::GetUp);
    LogCapture log;
    const std::string asked = "Impact 77 from character 11 to 11";
    struct Step {
        int flags;
        std::size_t asks;
    };
    // The asks are a running total. The falling flag adds nothing, the second rise makes it 2, and
    // in the last step another bit joins while the get-up bit stays up, which is no rise.
    const Step steps[] = {{0, 0}, {getUp, 1}, {getUp, 1}, {0, 1}, {getUp, 2}, {getUp | 1, 2}};
    std::int64_t now = 10000;
    for (const Step& step : steps) {
        TimeUtility::FreezeLocalMilliseconds(now += 100);
        m_View->ObjectInfo()->GfxStateFlag = step.flags;
        TickAfter(40);
        EXPECT_EQ(log.CountContaining(asked), step.asks) << step.flags;
    }
    // Ends the frozen local clock so that it does not carry into later tests. The loop checks with
    // EXPECT, so a failed step still reaches this line.
    TimeUtility::FreezeLocalMilliseconds(-1);
}

TEST_F(CharacterViewTest, AMechaKeepsItsVisibilityToItselfAndCopiesItsAttributesAndStateFlags)
{
    m_View->SetVisible(false);
    EXPECT_FALSE(m_View->Visible());
    EXPECT_TRUE(m_Gfx.Lines.empty());

    m_Mecha->Vitals().SetHp(Operate_Type::OT_Absolute, 40);
    m_Mecha->Vitals().SetSuperArmor(true);
    m_View->ObjectInfo()->GfxStateFlag = 4;
    // One tick copies both ways: health and super armour go from the character to the shared info,
    // and the state flag goes from the shared info to the character.
    TickAfter(0);
    EXPECT_EQ(m_View->ObjectInfo()->Blood, 40.0f);
    EXPECT_TRUE(m_View->ObjectInfo()->IsSuperArmor);
    EXPECT_EQ(m_Mecha->StateFlags().GfxStateFlag(), 4);
}

}  // namespace
