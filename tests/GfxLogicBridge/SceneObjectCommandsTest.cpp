/*
 * Sends commands to the bridge and checks the engine objects that come out of them. A command is
 * only queued when it is called, so the tests queue one or more, run Frame() to have them carried
 * out in order, and then look up the objects by id. Reports for the logic side take one step more:
 * they are read after RunLogic() has drained the logic queue. Aiming has no command here and is
 * driven by the fields of the weapon's shared record, frame by frame. The last test calls the
 * static angle and name helpers directly, without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

class CommandsTest : public BridgeFixture { };

TEST_F(CommandsTest, CreateUsesTheRecordAndDestroyReturnsTheInstanceToThePool)
{
    auto info = std::make_shared<SharedGameObjectInfo>();
    info->X = 4.0f;
    info->Z = 6.0f;
    info->Sx = 0.0f;  // keeps the template's scale
    GfxSystem::Instance().Objects().CreateGameObject(5, "Prefabs/Box", info);
    // The create is still waiting in the queue, so the id is unknown until the frame has run.
    EXPECT_EQ(Gfx().Objects().GetGameObject(5), nullptr);
    Frame();
    Engine::GameObject* box = Gfx().Objects().GetGameObject(5);
    ASSERT_NE(box, nullptr);
    // X and Z come from the record, Y does not: with no terrain under (4, 6) the sampled height is
    // 10, and it is written back to the record.
    EXPECT_EQ(box->GetTransform().Position(), Engine::Vector3(4.0f, 10.0f, 6.0f));
    EXPECT_EQ(info->Y.load(), 10.0f);
    // The scale of 2 is the one in Box.prefab.
    EXPECT_EQ(box->GetTransform().LocalScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    // This compares pointers: the registry holds the very record that was passed in, so both sides
    // see each other's writes.
    EXPECT_EQ(Gfx().Objects().GetSharedGameObjectInfo(box), info);

    // Both commands run in the same frame, in this order. The destroy must come first, or the pool
    // would have no idle Box to hand to id 6.
    GfxSystem::Instance().Objects().DestroyGameObject(5);
    GfxSystem::Instance().Objects().CreateGameObject(6, "Prefabs/Box", 1, 2, 3, 0, 0, 0, false);
    Frame();
    EXPECT_EQ(Gfx().Objects().GetGameObject(5), nullptr);
    EXPECT_EQ(Gfx().Objects().GetGameObject(6), box);  // the same instance, reused
    // A reused instance must lose its old place. The last argument of the create was false, so Y
    // stays the given 2 and is not replaced by the terrain's 10.
    EXPECT_EQ(box->GetTransform().Position(), Engine::Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(CommandsTest, MissingTemplatesAreReportedToTheLogicLog)
{
    // The callback receives the format and its arguments apart; joining them here lets the test
    // compare finished lines.
    std::vector<std::string> lines;
    GfxSystem::SetLogicLogCallback(MyAction<bool, std::string, ObjectArray>(
        [&lines](bool, std::string format, ObjectArray args) { lines.push_back(StringFormat(format, args)); }));
    InstallLogic();
    GfxSystem::Instance().Objects().CreateGameObject(1, "Prefabs/None", std::make_shared<SharedGameObjectInfo>());
    GfxSystem::Instance().Objects().CreateAndAttachGameObject("Prefabs/None", 1, "", 1.0f);
    // No object was ever given the id 42.
    GfxSystem::Instance().Objects().SetLayer(42, "Default");
    Frame();
    RunLogic();
    // One line per failed command, in the order of the commands. Object 1 does not exist either,
    // since its create failed, but the attach reports the template and not the parent.
    EXPECT_EQ(lines, (std::vector<std::string>{"CreateGameObject Prefabs/None can't load resource",
                                               "CreateAndAttachGameObject Prefabs/None can't load resource",
                                               "id=42 obj can't find!"}));
}

TEST_F(CommandsTest, AttachmentsFindBonesDepthFirst)
{
    std::vector<std::string> lines;
    GfxSystem::SetLogicLogCallback(MyAction<bool, std::string, ObjectArray>(
        [&lines](bool, std::string format, ObjectArray args) { lines.push_back(StringFormat(format, args)); }));
    InstallLogic();
    GfxSystem::Instance().Objects().CreateGameObjectForAttach(1, "Prefabs/Box");
    Frame();
    Engine::GameObject* parent = Gfx().Objects().GetGameObject(1);
    ASSERT_NE(parent, nullptr);
    // Find needs the path "Body/Head", while the recursive search gets there from the bare name,
    // although Head is a grandchild.
    EXPECT_EQ(GfxSystem::FindChildRecursive(&parent->GetTransform(), "Head"), parent->GetTransform().Find("Body/Head"));

    GfxSystem::Instance().Objects().CreateAndAttachParticle("Prefabs/Gun", 1, "Head", 1.0f, 2.0f);
    GfxSystem::Instance().Objects().CreateAndAttachParticle("Prefabs/Gun", 1, "NoBone", 1.0f, 2.0f);
    Frame();
    RunLogic();
    // One child and not two: the effect sent to NoBone must not land on the bone of the other.
    EXPECT_EQ(parent->GetTransform().Find("Body/Head")->ChildCount(), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"Obj Prefabs/Gun CreateAndAttachGameObject 1 can't find bone NoBone"}));
    // The effect whose bone is missing waits, unattached, at the far point.
    parent->GetTransform().Find("Body/Head")->GetChild(0)->GetGameObject().SetName("Attached");
    // Both effects start out as "Gun(Clone)". The attached one was renamed above so that this
    // lookup by name can only meet the stray one.
    Engine::GameObject* stray = Engine::GameObject::FindActive("Gun(Clone)");
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->GetTransform().Parent(), nullptr);
    EXPECT_EQ(stray->GetTransform().Position(), Engine::Vector3(108.0f, 9.0f, 7.0f));

    // With no path, the instance hangs on the parent's root at its origin.
    parent->GetTransform().SetPosition(Engine::Vector3(3.0f, 0.0f, 4.0f));
    // Box has three children at its root (Body, Weapon_001, Weapon_002), so the new one is
    // expected at index 3, the old count. The count is asserted before that index is used.
    const int rootChildren = parent->GetTransform().ChildCount();
    GfxSystem::Instance().Objects().CreateAndAttachGameObject("Prefabs/Gun", 1, "", 2.0f);
    Frame();
    ASSERT_EQ(parent->GetTransform().ChildCount(), rootChildren + 1);
    Engine::Transform* hung = parent->GetTransform().GetChild(rootChildren);
    EXPECT_EQ(hung->LocalPosition(), Engine::Vector3::Zero());
    // The parent was moved to (3, 0, 4) first, so that a gun left at the world's origin would not
    // pass.
    EXPECT_EQ(hung->Position(), Engine::Vector3(3.0f, 0.0f, 4.0f));
}

TEST_F(CommandsTest, RebindingAWeaponForgetsTheOldWeaponsId)
{
    GfxSystem::Instance().Objects().CreateGameObjectForAttach(1, "Prefabs/Box");
    GfxSystem::Instance().Objects().CreateGameObjectForAttach(2, "Prefabs/Gun");
    GfxSystem::Instance().Objects().CreateGameObjectForAttach(3, "Prefabs/Gun");
    GfxSystem::Instance().Equipment().BindEquipmentObject(1, 2, 0, 1);
    Frame();
    Engine::GameObject* robot = Gfx().Objects().GetGameObject(1);
    Engine::GameObject* oldGun = Gfx().Objects().GetGameObject(2);
    // Slot numbers count from 0 and node names from 1: slot 0, bound above, is the node
    // Weapon_001.
    Engine::Transform* slot = GfxEquipment::GetChildNodeByName(robot, "Weapon_001");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetChild(0), &oldGun->GetTransform());
    // The mounting point sits on the slot node.
    EXPECT_EQ(oldGun->GetTransform().Find("WeaponPoint_1")->Position(), slot->Position());

    GfxSystem::Instance().Equipment().BindEquipmentObject(1, 3, 0, 1);
    Frame();
    EXPECT_EQ(Gfx().Objects().GetGameObject(2), nullptr);
    // The new gun is the first child, so the old one has left the slot and does not just hang
    // beside it.
    EXPECT_EQ(slot->GetChild(0), &Gfx().Objects().GetGameObject(3)->GetTransform());
    // The old instance is idle in the pool; a command for its id reaches nothing.
    GfxSystem::Instance().Objects().CreateGameObjectForAttach(9, "Prefabs/Gun");
    // Id 9 has taken over the idle gun by now. If id 2 still led to that instance, these two
    // commands would hide and destroy the gun of id 9.
    GfxSystem::Instance().Objects().SetGameObjectVisible(2, false);
    GfxSystem::Instance().Objects().DestroyGameObject(2);
    Frame();
    EXPECT_EQ(Gfx().Objects().GetGameObject(9), oldGun);

    // Slot 5 is one past the last named slot (index 4 is Weapon_005) and -1 lies before the first;
    // neither bind may give the gun a parent.
    GfxSystem::Instance().Equipment().BindEquipmentObject(1, 9, 5, 1);
    GfxSystem::Instance().Equipment().BindEquipmentObject(1, 9, -1, 1);
    Frame();
    EXPECT_EQ(oldGun->GetTransform().Parent(), nullptr);
}

// Hiding an object switches off the renderers of the object and its active
// descendants; an inactive child's renderers keep their state, and the
// object itself stays active.
TEST_F(CommandsTest, VisibilitySwitchesTheRenderersOfTheActivePartsOnly)
{
    Engine::GameObject* obj = Engine::CreateGameObject("Shown");
    auto* own = obj->AddComponent<Engine::MeshRenderer>();
    Engine::GameObject* active = Engine::CreateGameObject("Active");
    active->GetTransform().SetParent(&obj->GetTransform(), false);
    auto* activeRenderer = active->AddComponent<Engine::SkinnedMeshRenderer>();
    Engine::GameObject* inactive = Engine::CreateGameObject("Inactive");
    inactive->GetTransform().SetParent(&obj->GetTransform(), false);
    auto* inactiveRenderer = inactive->AddComponent<Engine::MeshRenderer>();
    inactive->SetActive(false);
    // Registers the hand-built object under an id at once, without a create command or a record.
    Gfx().Objects().RememberGameObject(30, obj);

    GfxSystem::Instance().Objects().SetGameObjectVisible(30, false);
    GfxSystem::Instance().Objects().SetGameObjectVisible(31, false);  // unknown: nothing
    Frame();
    EXPECT_FALSE(own->Enabled());
    EXPECT_FALSE(activeRenderer->Enabled());
    EXPECT_TRUE(inactiveRenderer->Enabled());
    EXPECT_TRUE(obj->ActiveSelf());

    // Switched off by hand, so that showing the object again would turn it on if inactive children
    // were touched. In the first half it was on for the same reason.
    inactiveRenderer->SetEnabled(false);
    GfxSystem::Instance().Objects().SetGameObjectVisible(30, true);
    Frame();
    EXPECT_TRUE(own->Enabled());
    EXPECT_TRUE(activeRenderer->Enabled());
    EXPECT_FALSE(inactiveRenderer->Enabled());
}

// A weapon's angles as the aiming reads them, each within -180 to 180.
Engine::Vector3 AimAngles(Engine::GameObject* weapon)
{
    // Brings equivalent readings to one signed form, for example 340 to -20, so that the tests can
    // compare them with negative angles.
    const Engine::Vector3 raw = weapon->GetTransform().LocalEulerAngles();
    return GfxSystem::FixVector3Angle(raw.x, raw.y, raw.z);
}

// A mounted weapon turns towards its target a fifth of the gap per 20 ms
// frame, within its limits, ignores a tiny change, and swings back to rest
// on request.
TEST_F(CommandsTest, AMountedWeaponAimsInStepsWithinItsLimitsAndReturnsToRest)
{
    // Puts the target on a circle of radius 10 around the weapon, with the angle counted from +z
    // towards +x: 0 degrees is (0, -1, 10), 90 degrees is (10, -1, 0).
    auto place = [](Engine::GameObject* obj, double degrees) {
        const double rad = degrees * 3.14159265358979 / 180.0;
        // One below the weapon: the look-at point, raised by one, is level with it.
        obj->GetTransform().SetPosition(
            Engine::Vector3(static_cast<float>(10.0 * std::sin(rad)), -1.0f, static_cast<float>(10.0 * std::cos(rad))));
    };
    Engine::GameObject* target = Engine::CreateGameObject("Target");
    Gfx().Objects().RememberGameObject(20, target, std::make_shared<SharedGameObjectInfo>());
    Engine::GameObject* weapon = Engine::CreateGameObject("Weapon");
    auto info = std::make_shared<SharedGameObjectInfo>();
    info->IsEquip = true;
    info->TargetActorID = 20;
    // MaxTargetX bounds the turn to the side, which shows up as the y angle: it ends at 60 below.
    info->MaxTargetX = 60.0f;
    info->MaxTargetY = 30.0f;
    Gfx().Objects().RememberGameObject(21, weapon, info);

    // 0.1 degree to the side: below the threshold, the weapon stays.
    place(target, 0.1);
    Frame(0.02f);
    // A step of a fifth would have been 0.02 degrees, well outside this tolerance, so a weapon
    // that did move would be noticed.
    EXPECT_NEAR(AimAngles(weapon).y, 0.0f, 1e-4f);

    // 100 degrees to the side: 20 after the first frame, then held at 60.
    place(target, 100.0);
    Frame(0.02f);
    // A fifth of the whole gap, 100 / 5 = 20. The limit applies to the stepped angle and not to
    // the goal, which would give 60 / 5 = 12.
    EXPECT_NEAR(AimAngles(weapon).y, 20.0f, 0.01f);
    EXPECT_NEAR(AimAngles(weapon).x, 0.0f, 0.01f);
    // Without the limit the angle would run 20, 36, 48.8, 59.04, 67.2, so it is reached on the
    // fifth frame; the remaining frames show that it holds.
    for (int i = 0; i < 40; ++i)
        Frame(0.02f);
    EXPECT_NEAR(AimAngles(weapon).y, 60.0f, 0.01f);
    EXPECT_NEAR(AimAngles(weapon).z, 0.0f, 0.01f);

    // Back to rest from (30, -20, 0): the angles shrink each frame, then the
    // rotation becomes the identity and the request is cleared.
    info->TargetActorID = -1;
    weapon->GetTransform().SetLocalEulerAngles(Engine::Vector3(30.0f, -20.0f, 0.0f));
    info->reSetRotate = true;
    Frame(0.02f);
    // Each angle loses a fifth: 30 becomes 24 and -20 becomes -16.
    EXPECT_NEAR(AimAngles(weapon).x, 24.0f, 0.01f);
    EXPECT_NEAR(AimAngles(weapon).y, -16.0f, 0.01f);
    EXPECT_TRUE(info->reSetRotate);
    // Shrinking alone leaves a remainder (30 is still about 0.004 after 40 frames), so the end
    // needs a snap to rest. The bound of 40 keeps the loop finite if the request is never cleared.
    for (int i = 0; i < 40 && info->reSetRotate; ++i)
        Frame(0.02f);
    EXPECT_FALSE(info->reSetRotate);
    EXPECT_EQ(weapon->GetTransform().LocalRotation(), Engine::Quaternion::Identity());

    // The first argument is the destination and the second the current angle: from 0 towards 90
    // the step is 90 / 5 = 18.
    EXPECT_FLOAT_EQ(GfxEquipment::GetStepedDestAngle(90.0f, 0.0f), 18.0f);
}

TEST(AngleHelpersTest, StepsFixesAndNames)
{
    // A full turn is taken off or added: 190 - 360 = -170 and -190 + 360 = 170. The boundary value
    // 180 is kept as it is.
    EXPECT_FLOAT_EQ(GfxSystem::FixAngle(190.0f), -170.0f);
    EXPECT_FLOAT_EQ(GfxSystem::FixAngle(-190.0f), 170.0f);
    EXPECT_FLOAT_EQ(GfxSystem::FixAngle(180.0f), 180.0f);
    // With only 0.03 left the result is the destination itself; a fifth of the gap would give
    // 9.976.
    EXPECT_FLOAT_EQ(GfxEquipment::GetStepedDestAngle(10.0f, 9.97f), 10.0f);
    EXPECT_TRUE(GfxSystem::IsSameVector({0, 0, 0}, {0.00009f, 0, 0}));
    // The tolerance is exclusive: a difference of 0.0001 already counts as another vector.
    EXPECT_FALSE(GfxSystem::IsSameVector({0, 0, 0}, {0.0001f, 0, 0}));
    EXPECT_EQ(GfxEquipment::GetWeaponSoltName(4), "Weapon_005");
    // An index outside the named slots gives an empty name.
    EXPECT_EQ(GfxEquipment::GetWeaponSoltName(5), "");
    EXPECT_EQ(GfxEquipment::GetWeaponSoltPosName(-1), "");
    EXPECT_FLOAT_EQ(GfxSystem::RadianToDegree(3.14159265f), 180.0f);
}

}
