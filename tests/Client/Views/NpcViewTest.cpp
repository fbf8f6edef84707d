/*
 * Checks how an NPC's view follows its logic object from tick to tick. A test changes the NpcInfo,
 * moves the server clock on and runs one tick through TickAfter, then compares the commands of
 * that tick or the fields of the shared record. Data mostly flows from the logic to the record;
 * position and facing also flow back when the graphics side flags a change. Some animations are
 * sent again at each tick and others once when a state begins, so many tests run several ticks
 * without changing anything.
 */
#include <bit>
#include <cstdint>
#include <set>

#include "Client/Views/ViewTestSupport.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/OperateType.h"

using namespace ViewTests;

namespace {

class NpcViewTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        LoadNpcRows();
    }
    // Kept apart from SetUp so that a test which resets the data tables can load the rows again.
    static void LoadNpcRows()
    {
        // Row 500 is the ordinary monster with a birth effect and a taunt sound, 503 the mount
        // that sleeps without a rider, 504 the chest that can be opened and 506 the floating NPC.
        std::istringstream rows(
            "Id\tNpcType\tNpcFigure\tModel\tBornEffect\tBornEffectTime\tBornAnimTime\tTauntSound\tActionId\tCanMove\n"
            "500\t0\t1\tNpc/Ogre\tEffect/Born\t2\t1500\tSound/Roar\t1\t1\n"
            "503\t3\t1\tNpc/Horse\t\t0\t0\t\t1\t1\n"
            "504\t4\t1\tNpc/Chest\t\t0\t0\t\t1\t1\n"
            "506\t6\t1\tNpc/Bird\t\t0\t0\t\t1\t1\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&rows);
    }
    NpcView* MakeNpcView(int id, int row)
    {
        m_World.AddNpcFromRow(id, row);
        Entities().CreateNpcView(id);
        return Entities().GetNpcViewById(id);
    }
    // Runs exactly one tick, however large the step. The result also holds commands left over from
    // before the call, so tests drain the recorder after creating a view.
    std::vector<std::string> TickAfter(std::int64_t ms)
    {
        m_World.ServerMs += ms;
        Entities().Tick();
        return m_Gfx.Take();
    }
};

TEST_F(NpcViewTest, AnNpcIsBornWithItsEffectPlaysItsBirthEachTickAndItsOtherAnimationsAfterItInTheSameTick)
{
    NpcInfo& npc = m_World.AddNpcFromRow(40, 500);
    // Set before the view exists, because the birth effect is sent while the view is being
    // created.
    npc.SetIsBorning(true);
    Entities().CreateNpcView(40);
    EXPECT_EQ(m_Gfx.Take(),
              (std::vector<std::string>{"Create 1 Npc/Ogre",
                                        "Particle Effect/Born 1 '' " + Text(npc.Appearance().ParticleScale()) + " 2"}));
    NpcView* view = Entities().GetNpcViewById(40);
    EXPECT_TRUE(view->ObjectInfo()->IsNpc);
    EXPECT_FALSE(view->ObjectInfo()->IsFloat);

    // The birth does not end the tick: the idle cycle begins in it.
    EXPECT_EQ(TickAfter(0), (std::vector<std::string>{"CrossFade 1 A/Born 0.3", "Speed 1 A/Born 1",
                                                      "CrossFade 1 A/Stand 0.5", "Shader 1 QOR/NormalMonster"}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"CrossFade 1 A/Born 0.3", "Speed 1 A/Born 1"}))
            << "the birth animation is sent every tick while the NPC is being born";

    // Taunting and moving while being born, each after the birth in its tick.
    npc.SetIsTaunt(true);
    // The taunt animation and its sound are sent once as the taunt begins, behind the repeated
    // birth commands.
    EXPECT_EQ(TickAfter(40),
              (std::vector<std::string>{"CrossFade 1 A/Born 0.3", "Speed 1 A/Born 1", "CrossFade 1 A/Taunt 0.3",
                                        "Speed 1 A/Taunt 1", "Sound 1 Sound/Roar 0"}));
    npc.SetIsTaunt(false);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"CrossFade 1 A/Born 0.3", "Speed 1 A/Born 1", "Stop 1 A/Taunt",
                                                       "CrossFade 1 A/Stand 0.5"}));
    npc.GetMovementStateInfo().SetIsMoving(true);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"CrossFade 1 A/Born 0.3", "Speed 1 A/Born 1", "Speed 1 A/Run 0",
                                                       "CrossFade 1 A/Run 0.3"}));
    npc.GetMovementStateInfo().SetIsMoving(false);
    // Returns the NPC to standing and discards those commands, so that the ticks after the birth
    // start from a settled state.
    TickAfter(40);

    // Once the birth is over, nothing more is sent for it.
    npc.SetIsBorning(false);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(TickAfter(40).empty());

    npc.SetIsTaunt(true);
    EXPECT_EQ(TickAfter(40),
              (std::vector<std::string>{"CrossFade 1 A/Taunt 0.3", "Speed 1 A/Taunt 1", "Sound 1 Sound/Roar 0"}));
    // Unlike the birth, a taunt that goes on sends nothing more.
    EXPECT_TRUE(TickAfter(40).empty());
    npc.SetIsTaunt(false);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"Stop 1 A/Taunt", "CrossFade 1 A/Stand 0.5"}));
}

TEST_F(NpcViewTest, ASimulatedSummonMirrorsItsSummonerAndIsHandedBackWhenDestroyed)
{
    MechaInfo& owner = m_World.AddMecha(11);
    Entities().CreateMechaView(11);
    MechaView* ownerView = Entities().GetUserViewById(11);
    NpcInfo& summon = m_World.AddNpc(40);
    // The link between summon and summoner exists twice: between the logic objects by id, and
    // between the shared records by actor number. Destroying the view has to undo both, as the end
    // of the test checks.
    summon.SetSummonOwnerId(11);
    summon.SetIsSimulateMove(true);
    owner.GetSkillStateInfo().AddSummonObject(&summon);
    Entities().CreateNpcView(40);
    NpcView* view = Entities().GetNpcViewById(40);
    view->ObjectInfo()->SummonOwnerActorId = ownerView->Actor();
    ownerView->ObjectInfo()->Summons.Add(view->Actor());
    m_Gfx.Take();

    owner.Attributes().GetActualProperty().SetMoveSpeed(Operate_Type::OT_Absolute, 6.0f);
    owner.GetMovementStateInfo().SetIsMoving(true);
    owner.GetMovementStateInfo().SetFaceDir(1.0f);
    // The two directions differ, so a view that mixed up the current and the wanted facing would
    // be noticed.
    owner.GetMovementStateInfo().SetWantFaceDir(1.25f);
    TickAfter(0);
    // The move is copied into the summon's own logic state and reaches its record in the same
    // tick.
    EXPECT_TRUE(summon.GetMovementStateInfo().IsMoving());
    EXPECT_TRUE(view->ObjectInfo()->IsLogicMoving);
    EXPECT_EQ(view->ObjectInfo()->MoveSpeed, 6.0f);
    EXPECT_EQ(view->ObjectInfo()->FaceDir, 1.0f);
    EXPECT_EQ(view->ObjectInfo()->WantFaceDir, 1.25f);

    // A summoner that a graphic skill moves leaves its summon standing.
    ownerView->ObjectInfo()->IsSkillGfxMoveControl = true;
    TickAfter(40);
    // The summoner's logic still says that it is moving; the graphic control alone stops the
    // summon.
    EXPECT_FALSE(summon.GetMovementStateInfo().IsMoving());
    EXPECT_FALSE(view->ObjectInfo()->IsLogicMoving);

    // The summoner enters combat through its view, and the summon's view takes the state over at
    // the next tick.
    ownerView->EnterCombatState();
    TickAfter(40);
    EXPECT_TRUE(view->IsCombatState());

    m_Gfx.Take();
    Entities().DestroyNpcView(40);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Destroy 2"}));
    EXPECT_TRUE(ownerView->ObjectInfo()->Summons.Snapshot().empty());
    EXPECT_TRUE(owner.GetSkillStateInfo().GetSummonObject().empty());
}

TEST_F(NpcViewTest, TheShaderFollowsArmourAndHurtAndIsSentOnlyWhenItChanges)
{
    NpcView* view = MakeNpcView(40, 500);
    NpcInfo& npc = *m_World.GetNpcInfo(40);
    m_Gfx.Take();
    npc.Vitals().SetSuperArmor(true);
    // The first tick also starts the idle animation, so the shader is looked for at the end of the
    // list.
    EXPECT_EQ(TickAfter(0).back(), "Shader 1 QOR/Basic Outline");
    EXPECT_TRUE(m_Gfx.Starting("Shader").empty());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(TickAfter(40).empty()) << "an armoured NPC keeps its outline without a command every tick";

    // Hurt takes precedence over armour: the armour is still on, the hurt shader replaces its
    // outline, and the outline returns when the hurt ends.
    npc.Vitals().SetHurtStatus(true);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"Shader 1 GUI/Text Shader"}));
    npc.Vitals().SetHurtStatus(false);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"Shader 1 QOR/Basic Outline"}));
    npc.Vitals().SetSuperArmor(false);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"Shader 1 QOR/NormalMonster"}));
    EXPECT_EQ(view->ObjectInfo()->m_ShaderPath, "QOR/NormalMonster");
    // The change flag on the logic side has been consumed by the view; if it stayed set, the
    // armour would look changed again at later ticks.
    EXPECT_FALSE(npc.Vitals().IsArmorChanged());
}

TEST_F(NpcViewTest, ARiderlessMountSleepsAndAnOpenedChestShowsItsOpenAnimationEveryTick)
{
    MakeNpcView(40, 503);
    NpcInfo& chest = m_World.AddNpcFromRow(41, 504);
    Entities().CreateNpcView(41);
    chest.StateFlags().SetStateFlag(Operate_Type::OT_AddBit, static_cast<int>(CharacterState_Type::CST_Opened));
    m_Gfx.Take();

    // One tick updates both NPCs, the mount as actor 1 and then the chest as actor 2.
    const std::vector<std::string> both{"CrossFade 1 A/Sleep 0.3", "Speed 1 A/Sleep 1", "CrossFade 2 A/Opened 0.3",
                                        "Speed 2 A/Opened 1"};
    EXPECT_EQ(TickAfter(0), both);
    m_World.GetNpcInfo(40)->GetMovementStateInfo().SetIsMoving(true);
    m_World.GetNpcInfo(40)->SetIsTaunt(true);
    EXPECT_EQ(TickAfter(40), both) << "no move, taunt or idle while asleep; no shader for a non-combat NPC";

    // A story animation holds the chest; the open animation comes back after it.
    Entities().GetNpcViewById(41)->PlayStoryAnimation(Animation_Type::AT_Taunt, 100, false);
    m_Gfx.Take();
    // 40 ms into a story animation of 100 ms the chest sends nothing, while the mount carries on
    // unaffected.
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"CrossFade 1 A/Sleep 0.3", "Speed 1 A/Sleep 1"}));
    // Now 140 ms have passed, which is beyond the 100 ms, so the open animation is back.
    EXPECT_EQ(TickAfter(100), both);
}

TEST_F(NpcViewTest, AHoldingAnimationOfSeveralKeepsTheOneDrawnWhenTheHoldBegan)
{
    // Two sleep animations: the one drawn when the mount fell asleep is the
    // one sent at every tick, until the hold ends and a new one begins.
    ResetAllDataTables();
    // Adds a second sleep animation to choose from. The reset dropped the NPC rows as well, so
    // they are loaded again before a view is made.
    LoadActionTable("\tSleep_1", "\tSleepB");
    LoadNpcRows();
    MakeNpcView(40, 503);
    m_Gfx.Take();
    const std::vector<std::string> first = TickAfter(0);
    ASSERT_EQ(first.size(), 2u);
    // The draw is random and either animation is right; what counts is that the later ticks repeat
    // it.
    EXPECT_TRUE(first[0] == "CrossFade 1 A/Sleep 0.3" || first[0] == "CrossFade 1 A/SleepB 0.3") << first[0];
    // Many ticks make a fresh draw at each tick show up: with even odds, 40 further draws would
    // all match the first with a chance of 1 in 2^40.
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(TickAfter(40), first) << "tick " << i;

    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        // The story animation ends the sleeping hold, so the mount begins a new one, with a new
        // draw, when the story is over.
        Entities().GetNpcViewById(40)->PlayStoryAnimation(Animation_Type::AT_Taunt, 100, false);
        m_Gfx.Take();
        ASSERT_TRUE(TickAfter(40).empty()) << "the story animation holds the mount";
        const std::vector<std::string> sent = TickAfter(100);
        ASSERT_EQ(sent.size(), 2u);
        drawn.insert(sent[0]);
    }
    // Both names have to turn up. With even odds, 40 separate draws miss one of them with a chance
    // of 1 in 2^39.
    EXPECT_EQ(drawn.size(), 2u) << "each new hold draws its animation again";
}

TEST_F(NpcViewTest, AFloatingNpcIsMarkedFloatingAndAVisibleDeadNpcStaysVisible)
{
    NpcView* bird = MakeNpcView(40, 506);
    EXPECT_TRUE(bird->ObjectInfo()->IsFloat);
    m_World.GetNpcInfo(40)->Vitals().SetHp(Operate_Type::OT_Absolute, 0);
    m_Gfx.Take();
    // With 0 HP the NPC is dead, yet its view can still be shown and hidden.
    bird->SetVisible(true);
    EXPECT_TRUE(bird->Visible());
    bird->SetVisible(false);
    EXPECT_FALSE(bird->Visible());
    // For this NPC SetVisible changes the view's own state and queues no command, whereas a
    // weapon's view sends one.
    EXPECT_TRUE(m_Gfx.Lines.empty());
}

TEST_F(NpcViewTest, IdleAnimationsAreKeptOnceEachInTheOrderGiven)
{
    NpcView* view = MakeNpcView(40, 500);
    view->SetIdleAnim({9, 12, 9});
    // A second call adds to the list instead of replacing it: 9, 12 and then 13 remain, with the
    // repeated 9 and 12 dropped.
    view->SetIdleAnim({12, 13});
    EXPECT_EQ(view->IdleAnims(), (std::vector<Animation_Type>{Animation_Type::AT_Hurt0, Animation_Type::AT_SlowMove,
                                                              Animation_Type::AT_FastMove}));
    NpcView empty;
    // Without idle animations there is nothing to draw, and the result is -1, which callers have
    // to tell apart from an animation.
    EXPECT_EQ(static_cast<int>(empty.GetNextIdleAnim()), -1);
}

TEST_F(NpcViewTest, AnIdleNpcStandsThenPlaysOneOfItsIdlesFollowedByTheQueuedIdleStand)
{
    NpcView* view = MakeNpcView(40, 500);
    NpcInfo& npc = *m_World.GetNpcInfo(40);
    // In this AI state the stand is sent with a fade of 0.3 and a speed; the newborn NPC in the
    // first test, which does not set it, gets a fade of 0.5 and no speed.
    npc.GetAiStateInfo().ChangeToState(1);
    view->SetIdleAnim({static_cast<int>(Animation_Type::AT_Idle0)});
    m_Gfx.Take();

    EXPECT_EQ(TickAfter(0),
              (std::vector<std::string>{"CrossFade 1 A/Stand 0.3", "Speed 1 A/Stand 1", "Shader 1 QOR/NormalMonster"}));
    EXPECT_EQ(view->GetIdleState(), IdleState::kBegin);
    // The wait is drawn from 3000 up to 6999 ms, so the test reads it from the view instead of
    // assuming a value.
    const std::int64_t interval = view->IdleInterval();
    EXPECT_GE(interval, 3000);
    EXPECT_LT(interval, 7000);

    // Moving keeps the cycle where it is; it resumes when the NPC stops.
    npc.GetMovementStateInfo().SetIsMoving(true);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"Speed 1 A/Run 0", "CrossFade 1 A/Run 0.3"}));
    npc.GetMovementStateInfo().SetIsMoving(false);
    EXPECT_EQ(TickAfter(40), (std::vector<std::string>{"CrossFade 1 A/Stand 0.3"}));
    EXPECT_EQ(view->GetIdleState(), IdleState::kBegin);

    // The two ticks of 40 ms above count towards the wait. With an interval of 5000, this step of
    // 4920 lands exactly on 5000, and nothing is played yet.
    EXPECT_TRUE(TickAfter(interval - 80).empty());
    // One millisecond past the interval the idle animation starts, with the stand queued to follow
    // it, so no later tick has to send it.
    EXPECT_EQ(TickAfter(1), (std::vector<std::string>{"CrossFade 1 A/Idle0 0.3", "Speed 1 A/Idle0 1",
                                                      "Queued 1 A/IdleStand", "Speed 1 A/IdleStand 1"}));
}

TEST_F(NpcViewTest, PositionChangesOfTheGraphicsSideReachTheLogic)
{
    NpcView* view = MakeNpcView(40, 500);
    NpcInfo& npc = *m_World.GetNpcInfo(40);
    SharedGameObjectInfo& info = *view->ObjectInfo();
    info.X = 3.0f;
    info.Z = 4.0f;
    info.FaceDir = 2.0f;
    // The view takes values from the record when this flag is set and clears it afterwards, so
    // each new change has to raise it again.
    info.DataChangedByGfx = true;
    TickAfter(0);
    EXPECT_EQ(npc.GetMovementStateInfo().PositionX(), 3.0f);
    EXPECT_FALSE(info.DataChangedByGfx);
    EXPECT_EQ(npc.GetMovementStateInfo().GetFaceDir(), 0.0f) << "outside graphic control the facing stays the logic's";

    // While an impact moves the object, the graphics side also owns the facing, and the tick
    // carries it into the logic.
    info.IsImpactGfxMoveControl = true;
    info.X = 5.0f;
    info.FaceDir = 2.0f;
    info.WantFaceDir = 2.5f;
    info.DataChangedByGfx = true;
    // The wanted facing has a flag of its own, separate from the one for position and facing.
    info.WantDirChangedByGfx = true;
    TickAfter(40);
    EXPECT_EQ(npc.GetMovementStateInfo().PositionX(), 5.0f);
    EXPECT_EQ(npc.GetMovementStateInfo().GetFaceDir(), 2.0f);
    EXPECT_EQ(npc.GetMovementStateInfo().GetWantFaceDir(), 2.5f);
    EXPECT_FALSE(info.WantDirChangedByGfx);
}

}  // namespace

namespace {

// A moving NPC's view carries the way the logic walks, so that the graphics
// side can step the object along it; a turn of the walk reaches it at once.
TEST_F(NpcViewTest, AMovingNpcHandsTheGraphicsSideItsWalkingDirection)
{
    NpcView* view = MakeNpcView(41, 500);
    NpcInfo& npc = *m_World.GetNpcInfo(41);
    npc.Attributes().GetActualProperty().SetMoveSpeed(Operate_Type::OT_Absolute, 4.0f);
    MovementStateInfo& movement = npc.GetMovementStateInfo();
    SharedGameObjectInfo& info = *view->ObjectInfo();
    // The cases are quarter turns in radians. Angle 0 gives sine 0 and cosine 1, and a quarter
    // turn swaps them to 1 and 0, so exchanged or negated components fail in at least one case.
    const struct {
        float Dir;
        float Sin, Cos;
    } cases[] = {{0.0f, 0.0f, 1.0f}, {1.5707964f, 1.0f, 0.0f}, {3.1415927f, 0.0f, -1.0f}, {-1.5707964f, -1.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dir);
        // The target point is the same in all cases, so the changing result has to come from the
        // move direction.
        movement.SetTargetPosition(ScriptRuntime::Vector3(10, 0, 10));
        movement.SetMoveDir(c.Dir);
        movement.SetIsMoving(true);
        TickAfter(40);
        EXPECT_TRUE(info.IsLogicMoving);
        EXPECT_FLOAT_EQ(info.MoveSpeed, 4.0f);
        // A tolerance is needed because pi is rounded as a float: its sine comes out near 1e-7
        // instead of 0.
        EXPECT_NEAR(info.MoveSin, c.Sin, 1e-5f);
        EXPECT_NEAR(info.MoveCos, c.Cos, 1e-5f);
    }
}

// What the shared record held before the tick.
struct AttributeRecordCase {
    const char* Name;
    float Blood;
    float MaxBlood;
    float Energy;
    float MaxEnergy;
    float FightingScore;
    // True starts the three flags at the values the NPC has, false at the opposite ones.
    bool Flags;
};

TEST_F(NpcViewTest, EachTickTheRecordHoldsTheNpcsAttributesToTheBitWhateverItHeldBefore)
{
    // The last case is the subtle one: -0.0f == 0.0f is true, so an update that skips a write when
    // the values compare equal would leave the negative zero in the record.
    const AttributeRecordCase cases[] = {
        {"other values", 7.0f, 9.0f, 3.0f, 5.0f, 2.0f, false},
        {"the same values", 40.0f, 100.0f, 0.0f, 0.0f, 0.0f, true},
        {"negative zeros where the values are zero", 40.0f, 100.0f, -0.0f, -0.0f, -0.0f, true},
    };
    NpcView* view = MakeNpcView(41, 500);
    ASSERT_NE(view, nullptr);
    NpcInfo& npc = *view->Npc();
    npc.Vitals().SetHp(Operate_Type::OT_Absolute, 40);
    npc.Attributes().GetActualProperty().SetHpMax(Operate_Type::OT_Absolute, 100);
    npc.Vitals().SetEnergy(Operate_Type::OT_Absolute, 0);
    npc.Attributes().GetActualProperty().SetEnergyMax(Operate_Type::OT_Absolute, 0);
    npc.Vitals().SetSuperArmor(true);
    // The expected score of 0 relies on this NPC's default, so the test stops here if that default
    // changes.
    ASSERT_EQ(npc.FightingScore(), 0.0f);
    // Compares the raw 32 bits, which tells 0.0f from -0.0f where a comparison of floats would
    // not.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    for (const AttributeRecordCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SharedGameObjectInfo& info = *view->ObjectInfo();
        info.Blood = c.Blood;
        info.MaxBlood = c.MaxBlood;
        info.Energy = c.Energy;
        info.MaxEnergy = c.MaxEnergy;
        info.FightingScore = c.FightingScore;
        // Gives the NPC's own value when Flags is true and its negation when false, whatever
        // CanHitMove returns.
        info.CanHitMove = c.Flags == npc.CanHitMove();
        info.AcceptStiffEffect = c.Flags == npc.Vitals().AcceptStiffEffect();
        info.IsSuperArmor = c.Flags;
        // A single tick has to restore the whole record, including fields whose logic values have
        // not changed since the last tick.
        TickAfter(40);
        EXPECT_EQ(bits(info.Blood), bits(40.0f));
        EXPECT_EQ(bits(info.MaxBlood), bits(100.0f));
        EXPECT_EQ(bits(info.Energy), bits(0.0f));
        EXPECT_EQ(bits(info.MaxEnergy), bits(0.0f));
        EXPECT_EQ(bits(info.FightingScore), bits(0.0f));
        EXPECT_EQ(info.CanHitMove, npc.CanHitMove());
        EXPECT_EQ(info.AcceptStiffEffect, npc.Vitals().AcceptStiffEffect());
        EXPECT_TRUE(info.IsSuperArmor);
    }
}

}  // namespace
