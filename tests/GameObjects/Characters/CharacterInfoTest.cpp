/*
 * Pins down how a character behaves through its parts and through the static functions that relate
 * two characters. Maxima set on the actual property bound what the vitals accept, so the tests set
 * them before they write energy or rage. The control links are state shared between characters:
 * camps are read and written through them, and both destruction and reset must undo them. Sight
 * and relation build on camps, and the space object shows the same character to the spatial code.
 * Each test builds its own characters on the stack, so no links carry over from one to the next.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "Common/Shapes/Circle.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"

namespace {

// A concrete character whose avoidability is chosen by the test. The space object is created in
// the constructor body, after m_Unavoidable is initialised, so a call to IsUnavoidable from there
// on reads the chosen value.
class TestCharacter : public CharacterInfo {
public:
    explicit TestCharacter(int id, SpatialObjType type = SpatialObjType::kUser, bool unavoidable = false)
        : CharacterInfo(id)
        , m_Unavoidable(unavoidable)
    {
        CreateSpaceObject(type);
    }
    bool IsUnavoidable() const override { return m_Unavoidable; }

private:
    bool m_Unavoidable;
};

TEST(CharacterInfoTest, HitPointsAreNotClampedButRageAndEnergyAre)
{
    TestCharacter c(1);
    // The three maxima differ, so a vital that clamps to the wrong one gives a wrong number below.
    c.Attributes().GetActualProperty().SetHpMax(OT_Absolute, 100);
    c.Attributes().GetActualProperty().SetRageMax(OT_Absolute, 50);
    c.Attributes().GetActualProperty().SetEnergyMax(OT_Absolute, 80);

    // An absolute write may exceed the maximum: 110 stays 110 although HpMax is 100. Energy and
    // rage are cut to their maxima, 90 to 80 and 60 to 50.
    c.Vitals().SetHp(OT_Absolute, 110);
    EXPECT_EQ(c.Vitals().Hp(), 110);
    c.Vitals().SetEnergy(OT_Absolute, 90);
    EXPECT_EQ(c.Vitals().Energy(), 80);
    c.Vitals().SetRage(OT_Absolute, 3);
    // 3 - 5 would be -2, and rage stops at 0.
    c.Vitals().SetRage(OT_Relative, -5);
    EXPECT_EQ(c.Vitals().Rage(), 0);
    c.Vitals().SetRage(OT_Absolute, 60);
    EXPECT_EQ(c.Vitals().Rage(), 50);
    c.Vitals().SetEnergy(OT_Absolute, -4);
    EXPECT_EQ(c.Vitals().Energy(), 0);

    // The lower bound for hit points depends on the operation. A relative change stops at zero (10
    // - 30 gives 0), while an absolute -30 is stored as it is.
    c.Vitals().SetHp(OT_Absolute, 10);
    c.Vitals().SetHp(OT_Relative, -30);
    EXPECT_EQ(c.Vitals().Hp(), 0);
    c.Vitals().SetHp(OT_Absolute, -30);
    EXPECT_EQ(c.Vitals().Hp(), -30);

    c.Vitals().SetHp(OT_Absolute, 40);
    // Bit operations have no meaning for hit points and leave the 40 alone.
    c.Vitals().SetHp(OT_AddBit, 7);
    EXPECT_EQ(c.Vitals().Hp(), 40);
    // OT_PercentMax takes its share from the maximum and not from the current value: 50% of 100 is
    // 50, where 50% of the current 40 would be 20.
    c.Vitals().SetHp(OT_PercentMax, 50);
    EXPECT_EQ(c.Vitals().Hp(), 50);
    c.Vitals().SetHp(OT_PercentCurrent, 33);
    EXPECT_EQ(c.Vitals().Hp(), 16);  // 16.5 truncated
}

// A new character counts as dead until it gets hit points. SetCanDead(false) overrides that
// without touching the hit points, so switching it back needs a positive value for the character
// to be alive.
TEST(CharacterInfoTest, DeathNeedsCanDead)
{
    TestCharacter c(1);
    EXPECT_TRUE(c.Vitals().IsDead());
    c.Vitals().SetCanDead(false);
    EXPECT_FALSE(c.Vitals().IsDead());
    c.Vitals().SetCanDead(true);
    c.Attributes().GetActualProperty().SetHpMax(OT_Absolute, 5);
    c.Vitals().SetHp(OT_Absolute, 1);
    EXPECT_FALSE(c.Vitals().IsDead());
}

// Camp 0 gives RELATION_INVALID on either side, even against itself. Equal camps are friends, and
// so are 1 and 4 in both orders; the other pairs listed are enemies.
TEST(CharacterInfoTest, RelationTable)
{
    struct Case {
        int campA, campB, expected;
    };
    const Case cases[] = {
        {2, 3, RELATION_ENEMY},   {1, 4, RELATION_FRIEND},  {4, 1, RELATION_FRIEND}, {0, 3, RELATION_INVALID},
        {3, 0, RELATION_INVALID}, {0, 0, RELATION_INVALID}, {5, 5, RELATION_FRIEND}, {4, 5, RELATION_ENEMY},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterInfo::GetRelation(c.campA, c.campB), c.expected) << c.campA << " vs " << c.campB;
        // The same row is run through real characters, so the pointer overload and the camp number
        // overload cannot drift apart.
        TestCharacter a(1), b(2);
        a.SetCampId(c.campA);
        b.SetCampId(c.campB);
        EXPECT_EQ(CharacterInfo::GetRelation(&a, &b), c.expected) << c.campA << " vs " << c.campB;
    }
    TestCharacter self(3);
    EXPECT_EQ(CharacterInfo::GetRelation(&self, &self), RELATION_FRIEND);
    // A missing character on either side counts as an enemy, not as an invalid relation.
    EXPECT_EQ(CharacterInfo::GetRelation(&self, nullptr), RELATION_ENEMY);
    EXPECT_EQ(CharacterInfo::GetRelation(nullptr, &self), RELATION_ENEMY);
}

TEST(CharacterInfoTest, CampsFollowTheControllerChain)
{
    TestCharacter rider(1), mount(2), other(3);
    rider.SetCampId(3);
    mount.SetCampId(4);
    other.SetCampId(4);
    // From here the mount answers with the rider's camp 3 instead of its own 4. That turns the
    // other character of camp 4 into its enemy and the rider into its friend.
    CharacterInfo::ControlObject(&rider, &mount);
    EXPECT_EQ(mount.GetCampId(), 3);
    EXPECT_EQ(CharacterInfo::GetRelation(&mount, &other), RELATION_ENEMY);
    EXPECT_EQ(CharacterInfo::GetRelation(&mount, &rider), RELATION_FRIEND);

    // Writing goes through the link as well: setting the camp on the controlled mount changes what
    // the rider reports.
    mount.SetCampId(2);
    EXPECT_EQ(rider.GetCampId(), 2);
}

// A link is stored at both ends, and each change has to update both, or one character would go on
// pointing at a partner that no longer knows it.
TEST(CharacterInfoTest, ControlLinksComeInPairs)
{
    TestCharacter a(1), b(2), c(3);
    CharacterInfo::ControlObject(&a, &b);
    EXPECT_EQ(a.ControlledObject(), &b);
    EXPECT_EQ(b.ControllerObject(), &a);

    // A controller holds one object at a time, so taking c must first clear the back link in b.
    CharacterInfo::ControlObject(&a, &c);
    EXPECT_EQ(b.ControllerObject(), nullptr);
    EXPECT_EQ(c.ControllerObject(), &a);

    // A null second argument releases whatever a controls at the moment, here c.
    CharacterInfo::ReleaseControlObject(&a, nullptr);
    EXPECT_EQ(a.ControlledObject(), nullptr);
    EXPECT_EQ(c.ControllerObject(), nullptr);

    CharacterInfo::ControlObject(&a, nullptr);
    EXPECT_EQ(a.ControlledObject(), nullptr);
}

// With a controlling b and b controlling c, a link from c back to a would close a ring. The call
// is refused and leaves neither end set. The shorter ring b to a and self-control are refused in
// the same way.
TEST(CharacterInfoTest, ControlCycleIsRefused)
{
    TestCharacter a(1), b(2), c(3);
    CharacterInfo::ControlObject(&a, &b);
    CharacterInfo::ControlObject(&b, &c);
    CharacterInfo::ControlObject(&c, &a);
    EXPECT_EQ(c.ControlledObject(), nullptr);
    EXPECT_EQ(a.ControllerObject(), nullptr);
    CharacterInfo::ControlObject(&b, &a);
    EXPECT_EQ(a.ControllerObject(), nullptr);
    CharacterInfo::ControlObject(&a, &a);
    EXPECT_EQ(a.ControllerObject(), nullptr);
    // Camps are read through the controller links, so a closed ring would have no top to read
    // from.
    EXPECT_EQ(c.GetCampId(), a.GetCampId());
}

// The walk goes down from a through the mecha and ends there, because the next object is a horse.
// The mecha is therefore what a really controls, although the chain is one link longer.
TEST(CharacterInfoTest, RealControlledObjectStopsBeforeAHorse)
{
    TestCharacter a(1), mecha(2), horse(3);
    mecha.SetIsMecha(true);
    horse.SetIsHorse(true);
    CharacterInfo::ControlObject(&a, &mecha);
    CharacterInfo::ControlObject(&mecha, &horse);
    EXPECT_EQ(a.GetRealControlledObject(), &mecha);
    EXPECT_TRUE(a.IsControlMecha());
    EXPECT_TRUE(horse.CanControl());
    EXPECT_FALSE(a.CanControl());
}

TEST(CharacterInfoTest, DestroyedCharacterLeavesNoLink)
{
    TestCharacter a(1);
    {
        // b dies at the end of the inner block while a lives on. Its destruction has to clear the
        // pointer in a, which would otherwise dangle.
        TestCharacter b(2);
        CharacterInfo::ControlObject(&a, &b);
    }
    EXPECT_EQ(a.ControlledObject(), nullptr);
}

// Distance is measured on the ground plane: X 3 and Z 4 give 5, and the height of 100 does not
// count. The limit is strict, so a target at exactly the view range is not seen.
TEST(CharacterInfoTest, Sight)
{
    TestCharacter source(1), target(2);
    source.Behaviour().SetViewRange(5);
    source.SetCampId(2);
    target.SetCampId(3);
    target.GetMovementStateInfo().SetPosition(3, 100, 4);
    EXPECT_FALSE(CharacterInfo::CanSee(&source, &target));  // exactly at range
    // 9 + 15.21 is 24.21, just below the squared range of 25.
    target.GetMovementStateInfo().SetPosition(3, 100, 3.9f);
    EXPECT_TRUE(CharacterInfo::CanSee(&source, &target));
    // Hiding works only against other camps. Once the target joins camp 2, the source sees it
    // again though the flag is still set.
    target.StateFlags().SetStateFlag(OT_AddBit, CST_Hidden);
    EXPECT_FALSE(CharacterInfo::CanSee(&source, &target));
    target.SetCampId(2);
    EXPECT_TRUE(CharacterInfo::CanSee(&source, &target));
    EXPECT_FALSE(CharacterInfo::CanSee(nullptr, &target));
    // This overload is handed the squared distance, so 24.9 lies inside the view range of 5 and 25
    // does not.
    EXPECT_TRUE(CharacterInfo::CanSee(&source, &target, 24.9f, {}, {}));
    EXPECT_FALSE(CharacterInfo::CanSee(&source, &target, 25.0f, {}, {}));
}

TEST(CharacterInfoTest, ArmorAndGfxFlagsReportOnlyChanges)
{
    TestCharacter c(1);
    // The armor change flag is up after construction, so it is lowered first. After that only a
    // setter that really changes a value may raise it.
    c.Vitals().SetIsArmorChanged(false);
    c.Vitals().SetSuperArmor(false);
    EXPECT_FALSE(c.Vitals().IsArmorChanged());
    c.Vitals().SetSuperArmor(true);
    EXPECT_TRUE(c.Vitals().IsArmorChanged());
    c.Vitals().SetIsArmorChanged(false);
    c.Vitals().SetUltraArmor(false);
    c.Vitals().SetNoShowSuperArmor(false);
    EXPECT_FALSE(c.Vitals().IsArmorChanged());

    c.StateFlags().SetGfxStateFlag(0);
    EXPECT_FALSE(c.StateFlags().IsGfxStateFlagChanged());
    // Grab puts the character under control and at the same time rules out CanDisControl.
    c.StateFlags().SetGfxStateFlag(static_cast<int>(GfxCharacterState_Type::Grab));
    EXPECT_TRUE(c.StateFlags().IsGfxStateFlagChanged());
    EXPECT_TRUE(c.StateFlags().IsUnderControl());
    EXPECT_FALSE(c.StateFlags().CanDisControl());
}

TEST(CharacterInfoTest, StateFlagTakesOnlyBitOperations)
{
    TestCharacter c(1);
    c.StateFlags().SetStateFlag(OT_AddBit, CST_Silence | CST_Hidden);
    // An absolute write is ignored; if it were applied, the 0 would wipe both flags set above.
    c.StateFlags().SetStateFlag(OT_Absolute, 0);
    EXPECT_EQ(c.StateFlags().StateFlag(), CST_Silence | CST_Hidden);
    c.StateFlags().SetStateFlag(OT_RemoveBit, CST_Silence);
    EXPECT_EQ(c.StateFlags().StateFlag(), CST_Hidden);
    // One matching bit is enough: only CST_Hidden is set, yet the mask that also holds CST_Sleep
    // matches.
    EXPECT_TRUE(c.StateFlags().IsHaveStateFlag(CST_Hidden | CST_Sleep));
}

// The space object reads its answers from the character: the radius comes from the shape, with 0
// for a character without one, and IsAvoidable is the opposite of IsUnavoidable.
TEST(CharacterInfoTest, SpaceObjectAdaptsTheCharacter)
{
    TestCharacter user(7, SpatialObjType::kUser), npc(8, SpatialObjType::kNPC, true);
    user.SetShape(std::make_unique<MerrowgateSpatial::Circle>(ScriptRuntime::Vector3(0, 0, 0), 1.5f));
    ISpaceObject* obj = user.SpaceObject();
    EXPECT_EQ(obj->GetID(), 7u);
    EXPECT_EQ(obj->GetObjType(), SpatialObjType::kUser);
    EXPECT_FLOAT_EQ(obj->GetRadius(), 1.5f);
    EXPECT_FLOAT_EQ(npc.SpaceObject()->GetRadius(), 0.0f);
    EXPECT_TRUE(obj->IsAvoidable());
    EXPECT_FALSE(npc.SpaceObject()->IsAvoidable());
    EXPECT_TRUE(npc.IsNpc());
    EXPECT_TRUE(user.IsUser());
    // The std::any must hold exactly a CharacterInfo*. A pointer stored under the derived type
    // would make any_cast throw.
    EXPECT_EQ(std::any_cast<CharacterInfo*>(obj->RealObject()), &user);

    // Speed 4 times coefficient 0.5 gives a velocity of length 2. A direction of pi/2 points along
    // X, and the velocity stays zero until StartMove.
    user.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, 4);
    user.Attributes().SetVelocityCoefficient(0.5f);
    user.GetMovementStateInfo().SetMoveDir(std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(obj->GetVelocity().X, 0.0f);
    user.GetMovementStateInfo().StartMove();
    EXPECT_NEAR(obj->GetVelocity().X, 2.0f, 1e-5f);
    EXPECT_NEAR(obj->GetVelocity().Z, 0.0f, 1e-5f);

    obj->GetCollideObjects().push_back(npc.SpaceObject());
    obj->OnDepartObject(npc.SpaceObject());
    EXPECT_TRUE(obj->GetCollideObjects().empty());
}

// Gives nearly everything a value unlike its reset value, so a field left out of the reset shows
// up. Name, unit id, view range and the property maxima are meant to survive.
TEST(CharacterInfoTest, ResetFollowsItsList)
{
    TestCharacter c(5), other(6);
    c.Attributes().GetActualProperty().SetHpMax(OT_Absolute, 300);
    c.Attributes().GetActualProperty().SetEnergyMax(OT_Absolute, 70);
    c.Attributes().GetActualProperty().SetRageMax(OT_Absolute, 70);
    c.SetName("kept");
    c.SetUnitId(11);
    c.Behaviour().SetViewRange(9);
    c.SetOwnerId(3);
    c.Behaviour().SetAIEnable(false);
    c.Behaviour().SetAiOwnerGuid(99);
    c.SetIsMoving(true);
    c.SetCampId(2);
    c.Vitals().SetDeadTime(5);
    c.Vitals().SetEmptyBloodTime(6);
    c.SetLevel(12);
    c.Vitals().SetRage(OT_Absolute, 40);
    c.Vitals().SetCanDead(false);
    c.Attributes().SetHpMaxCoefficient(2);
    c.StateFlags().SetStateFlag(OT_AddBit, CST_Hidden);
    c.StateFlags().SetGfxStateFlag(1);
    c.Vitals().SetSuperArmor(true);
    c.Vitals().SetHurtStatus(true);
    c.SetIsMecha(true);
    c.Vitals().SetKillerId(4);
    c.SetTargetId(6);
    c.Appearance().SetCombat2IdleTime(1);
    c.Behaviour().SetActionList({1, 2});
    c.Vitals().AddHateList(&other);
    c.Appearance().GetHitSounds().push_back("hit");
    c.LocalVariables()["x"] = 1;
    c.Attributes().AddPropertyInfoChangeCB(MyAction<float, int>([](float, int) {}));
    c.GetMovementStateInfo().SetFaceDir(1);
    c.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(1, 1));
    CharacterInfo::ControlObject(&c, &other);

    c.ResetCharacterInfo();

    EXPECT_EQ(c.GetName(), "kept");
    EXPECT_EQ(c.GetUnitId(), 11);
    EXPECT_EQ(c.Behaviour().ViewRange(), 9);
    EXPECT_TRUE(c.Attributes().LevelChanged());
    EXPECT_EQ(c.OwnerId(), -1);
    EXPECT_TRUE(c.Behaviour().GetAIEnable());
    EXPECT_EQ(c.Behaviour().AiOwnerGuid(), 0u);
    EXPECT_FALSE(c.IsMoving());
    // Camp and level go to 0, whereas a newly constructed character has level 1: a reset does not
    // restore the construction values.
    EXPECT_EQ(c.GetCampId(), 0);
    EXPECT_EQ(c.Vitals().DeadTime(), 0);
    EXPECT_EQ(c.Vitals().EmptyBloodTime(), 0);
    EXPECT_EQ(c.GetLevel(), 0);
    // Hit points and energy are refilled to the maxima that survived, 300 and 70, while rage
    // starts from 0.
    EXPECT_EQ(c.Vitals().Hp(), 300);
    EXPECT_EQ(c.Vitals().Rage(), 0);
    EXPECT_EQ(c.Vitals().Energy(), 70);
    EXPECT_EQ(c.Attributes().HpMaxCoefficient(), 1);
    EXPECT_EQ(c.StateFlags().StateFlag(), 0);
    EXPECT_EQ(c.StateFlags().GfxStateFlag(), 0);
    // The flag went from 1 to 0, yet no change is reported, unlike the armor flag below, which is
    // up after a reset.
    EXPECT_FALSE(c.StateFlags().IsGfxStateFlagChanged());
    EXPECT_FALSE(c.Vitals().SuperArmor());
    EXPECT_TRUE(c.Vitals().IsArmorChanged());
    EXPECT_FALSE(c.Vitals().HurtStatus());
    EXPECT_FALSE(c.IsMecha());
    EXPECT_EQ(c.Vitals().KillerId(), 0);
    EXPECT_EQ(c.TargetId(), -1);
    EXPECT_EQ(c.Appearance().Combat2IdleTime(), 5);
    EXPECT_FALSE(c.Behaviour().CurBlueCanSeeMe());
    EXPECT_FALSE(c.Behaviour().CurRedCanSeeMe());
    EXPECT_TRUE(c.Behaviour().GetActionList().empty());
    EXPECT_TRUE(c.Vitals().HateList().empty());
    EXPECT_TRUE(c.Appearance().GetHitSounds().empty());
    EXPECT_TRUE(c.LocalVariables().empty());
    EXPECT_FALSE(static_cast<bool>(c.Attributes().FightingScoreChangeCB()));
    EXPECT_EQ(c.GetMovementStateInfo().GetFaceDir(), 0);
    EXPECT_TRUE(c.GetSkillStateInfo().GetAllSkill().empty());
    // The reset also gives up the controlled object, and the link is cleared at both ends.
    EXPECT_EQ(c.ControlledObject(), nullptr);
    EXPECT_EQ(other.ControllerObject(), nullptr);
}

// The vitals clamp to the maxima of their own character's actual set, also
// once the sets have been replaced for a new owner.
TEST(CharacterInfoTest, VitalsReadTheirOwnCharactersActualSet)
{
    // Gives the test a public way to call ClearForReuse.
    class ReusedCharacter : public TestCharacter {
    public:
        using TestCharacter::TestCharacter;
        void Reuse() { ClearForReuse(); }
    };
    ReusedCharacter c(7), other(8);
    // The second character has a far higher maximum, so vitals that read the wrong set would keep
    // 90 instead of 40.
    other.Attributes().GetActualProperty().SetEnergyMax(OT_Absolute, 500);
    c.Attributes().GetActualProperty().SetEnergyMax(OT_Absolute, 40);
    c.Vitals().SetEnergy(OT_Absolute, 90);
    EXPECT_EQ(c.Vitals().Energy(), 40);

    c.Reuse();
    EXPECT_EQ(c.Vitals().Energy(), 0);
    // The new maximum goes into the set in place after the reuse. Vitals still bound to the
    // earlier set would not stop at 25.
    c.Attributes().GetActualProperty().SetEnergyMax(OT_Absolute, 25);
    c.Vitals().SetEnergy(OT_Absolute, 90);
    EXPECT_EQ(c.Vitals().Energy(), 25);
}

TEST(CharacterInfoTest, ConstructionValues)
{
    TestCharacter c(42);
    EXPECT_EQ(c.GetId(), 42);
    EXPECT_EQ(c.GetLevel(), 1);
    EXPECT_EQ(c.OwnerId(), -1);
    EXPECT_EQ(c.TargetId(), -1);
    EXPECT_EQ(c.Appearance().GetBornEffectTime(), -1);
    EXPECT_EQ(c.Behaviour().AvoidanceRadius(), 1);
    EXPECT_TRUE(c.Vitals().IsArmorChanged());
    EXPECT_TRUE(c.Behaviour().CurBlueCanSeeMe());
    EXPECT_FLOAT_EQ(c.Appearance().Cross2StandTime(), 0.5f);
    EXPECT_FLOAT_EQ(c.Appearance().Cross2RunTime(), 0.3f);
    // Copies the two crossfade times from the appearance into the skill state, which is where they
    // are read back.
    c.ResetCross2StandRunTime();
    EXPECT_FLOAT_EQ(c.GetSkillStateInfo().CrossToStandTime(), 0.5f);
    EXPECT_FLOAT_EQ(c.GetSkillStateInfo().CrossToRunTime(), 0.3f);
}

// An empty action must not displace a callback that is already there. The ASSERT guards the direct
// call after it, and the count of 1 shows that the first callback is still the one in place.
TEST(CharacterInfoTest, FightingScoreCallbackIsReplacedOnlyByANonEmptyOne)
{
    TestCharacter c(1);
    int calls = 0;
    c.Attributes().AddPropertyInfoChangeCB(MyAction<float, int>([&](float, int) { ++calls; }));
    c.Attributes().AddPropertyInfoChangeCB(MyAction<float, int>());
    ASSERT_TRUE(static_cast<bool>(c.Attributes().FightingScoreChangeCB()));
    c.Attributes().FightingScoreChangeCB()(1.0f, 2);
    EXPECT_EQ(calls, 1);
}

}

namespace {

// The killer id is stored even though the rest of the work needs a scene context. Its absence is
// reported by exactly one error, and the size is asserted first because errors[0] is read next.
TEST(CharacterInfoTest, AttackerInfoWithoutSceneContextOnlyRecordsTheKiller)
{
    LogCapture log;
    TestCharacter c(7);
    SceneCharacters::SetAttackerInfo(c, 3, 0, true, false, true, 50, 0);
    EXPECT_EQ(c.Vitals().KillerId(), 3);
    const auto errors = log.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no scene context"), std::string::npos);
}

}
