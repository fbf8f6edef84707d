/*
 * Kills registered mechas through ShowMechaDead and follows the wreck that replaces each one: how
 * it is built and pushed, how its capsule shrinks, and how it is frozen and dropped from the list.
 * The fixture remembers mechas and weapons under ids, because the command works by id.
 * ShowMechaDead only queues the work, so nothing changes until Frame runs, and each later Frame
 * moves the clocks of the wrecks in DeadObjects on. Tests read that list afresh after a frame,
 * since entries leave it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

class MechaDeathTest : public BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        // The tests step by 0.5 and 1 second. A lower cap would cut those steps short and the
        // wreck clocks would not match the expected times.
        Engine::Time::SetMaximumDeltaTime(1.0f);
    }
    Engine::GameObject* MakeMecha(int id, const Engine::Vector3& at)
    {
        Engine::GameObject* mecha = Engine::CreateGameObject("Mecha" + std::to_string(id));
        mecha->GetTransform().SetPosition(at);
        auto* capsule = mecha->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.8f);
        capsule->SetHeight(3.0f);
        // Half of the height 3, so the capsule's foot is at the object's origin: 1.5 - 3 / 2 = 0.
        capsule->SetCenter(Engine::Vector3(0.0f, 1.5f, 0.0f));
        Engine::GameObject* body = Engine::CreateGameObject("Body");
        body->GetTransform().SetParent(&mecha->GetTransform(), false);
        body->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 1.0f, 0.0f));
        auto* skinned = body->AddComponent<Engine::SkinnedMeshRenderer>();
        skinned->SetSharedMesh(std::make_shared<Engine::Mesh>("BodyMesh"));
        skinned->SetSharedMaterial(m_Skin);
        Gfx().Objects().RememberGameObject(id, mecha);
        return mecha;
    }
    // The root has no mesh of its own; the mesh sits on the child. The wreck has to search below
    // the remembered object, and its gun part takes the child's name.
    Engine::GameObject* MakeWeapon(int id)
    {
        Engine::GameObject* weapon = Engine::CreateGameObject("Gun" + std::to_string(id));
        Engine::GameObject* barrel = Engine::CreateGameObject("Barrel");
        barrel->GetTransform().SetParent(&weapon->GetTransform(), false);
        barrel->AddComponent<Engine::MeshFilter>()->SetSharedMesh(m_GunMesh);
        barrel->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(m_Metal);
        weapon->GetTransform().SetPosition(Engine::Vector3(1.0f, 2.0f, 0.0f));
        Gfx().Objects().RememberGameObject(id, weapon);
        return weapon;
    }

    std::shared_ptr<Engine::Material> m_Skin = std::make_shared<Engine::Material>("Skin");
    std::shared_ptr<Engine::Material> m_Metal = std::make_shared<Engine::Material>("Metal");
    std::shared_ptr<Engine::Mesh> m_GunMesh = std::make_shared<Engine::Mesh>("GunMesh");
};

TEST_F(MechaDeathTest, TheWreckCopiesPoseAndWeaponsAndReplacesTheMecha)
{
    // The hit effect is loaded from this file, so it has to exist before the frame that builds the
    // wreck.
    WriteText(m_Root / "Resources/Effects/Fx_Cannon_Hit_P.prefab", R"({"name":"Fx_Cannon_Hit_P"})");
    Engine::GameObject* mecha = MakeMecha(1, Engine::Vector3(5.0f, 0.0f, 5.0f));
    MakeWeapon(2);
    GfxSystem::Instance().MechaDeath().ShowMechaDead(1,
                                                     std::make_shared<const std::vector<int>>(std::vector<int>{2, 77}));
    // Still active here, because the command has only been queued.
    EXPECT_TRUE(mecha->ActiveSelf());
    Frame();
    EXPECT_FALSE(mecha->ActiveSelf());
    ASSERT_EQ(Gfx().MechaDeath().DeadObjects().size(), 1u);
    Engine::GameObject* wreck = Gfx().MechaDeath().DeadObjects()[0].deadObj.Get();
    ASSERT_NE(wreck, nullptr);
    EXPECT_EQ(wreck->Name(), "Mecha1_dead");
    EXPECT_FLOAT_EQ(Gfx().MechaDeath().DeadObjects()[0].initRadius, 0.8f);
    ASSERT_EQ(wreck->GetTransform().ChildCount(), 2);  // the unknown weapon id is skipped
    Engine::GameObject& robot = wreck->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(robot.Name(), "robot");
    // Compared by pointer: the wreck shares the mecha's material and does not copy it. The gun
    // below shares its mesh in the same way.
    EXPECT_EQ(robot.GetComponent<Engine::MeshRenderer>()->SharedMaterial(), m_Skin);
    EXPECT_NE(robot.GetComponent<Engine::MeshFilter>()->SharedMesh(), nullptr);
    Engine::GameObject& gun = wreck->GetTransform().GetChild(1)->GetGameObject();
    EXPECT_EQ(gun.Name(), "Barrel");
    EXPECT_EQ(gun.GetComponent<Engine::MeshFilter>()->SharedMesh(), m_GunMesh);
    EXPECT_EQ(gun.GetComponent<Engine::MeshRenderer>()->SharedMaterial(), m_Metal);

    auto* capsule = wreck->GetComponent<Engine::CapsuleCollider>();
    auto* body = wreck->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(capsule, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(capsule->Height(), 3.0f);
    EXPECT_EQ(capsule->Center(), Engine::Vector3(0.0f, 1.5f, 0.0f));
    EXPECT_FLOAT_EQ(body->AngularDrag(), 6.0f);
    EXPECT_TRUE(body->UseGravity());
    EXPECT_FALSE(body->IsKinematic());
    // Pushed sideways or backwards, never up.
    const Engine::Vector3 v = body->Velocity();
    // The length over x and z only, so the check holds for whichever horizontal direction the push
    // takes.
    EXPECT_GT(std::hypot(v.x, v.z), 1.0f);

    // The hit effect is a queued command of its own, run by the same action step.
    ASSERT_EQ(ResourceManager::Instance().UsedCount(), 1);
    Engine::GameObject* fx = Engine::GameObject::FindActive("Fx_Cannon_Hit_P(Clone)");
    ASSERT_NE(fx, nullptr);
    // The mecha stood at (5, 0, 5), so the effect appears 2 units above its feet.
    EXPECT_EQ(fx->GetTransform().Position(), Engine::Vector3(5.0f, 2.0f, 5.0f));
}

TEST_F(MechaDeathTest, WrecksSettleOnTheirOwnClocksAndFreeze)
{
    MakeMecha(1, Engine::Vector3(0.0f, 0.0f, 0.0f));
    MakeMecha(3, Engine::Vector3(20.0f, 0.0f, 0.0f));
    // An empty list and a null list both stand for no weapons; the wreck then has the robot as its
    // only child.
    GfxSystem::Instance().MechaDeath().ShowMechaDead(1, std::make_shared<const std::vector<int>>());
    GfxSystem::Instance().MechaDeath().ShowMechaDead(3, nullptr);
    Frame(0.5f);  // built in the action step, after this frame's sync
    ASSERT_EQ(Gfx().MechaDeath().DeadObjects().size(), 2u);
    Engine::GameObject* wreck = Gfx().MechaDeath().DeadObjects()[0].deadObj.Get();
    EXPECT_EQ(wreck->GetTransform().ChildCount(), 1);
    auto* capsule = wreck->GetComponent<Engine::CapsuleCollider>();
    struct Step {
        float deadTime;
        float radiusScale;
    };
    // The radius stays whole up to 2 seconds and then falls evenly to 0.3 of its size at 3
    // seconds. Halfway, at 2.5, the scale is 1 - 0.7 / 2 = 0.65, which makes the radius 0.8 * 0.65
    // = 0.52.
    const std::vector<Step> steps = {{0.5f, 1.0f}, {1.0f, 1.0f},  {1.5f, 1.0f},
                                     {2.0f, 1.0f}, {2.5f, 0.65f}, {3.0f, 0.3f}};
    for (const Step& step : steps) {
        Frame(0.5f);
        ASSERT_EQ(Gfx().MechaDeath().DeadObjects().size(), 2u);
        EXPECT_FLOAT_EQ(Gfx().MechaDeath().DeadObjects()[0].deadTime, step.deadTime);
        EXPECT_NEAR(capsule->Radius(), 0.8f * step.radiusScale, 1e-5f) << step.deadTime;
    }
    // Takes the clock to 3.5, past the settling time. The entries go, but the wreck object remains
    // in the scene, without physics motion or collision.
    Frame(0.5f);
    EXPECT_TRUE(Gfx().MechaDeath().DeadObjects().empty());
    EXPECT_TRUE(wreck->GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(capsule->Enabled());
}

TEST_F(MechaDeathTest, UnknownMechaDoesNothingAndADestroyedWreckIsStillDropped)
{
    GfxSystem::Instance().MechaDeath().ShowMechaDead(9, nullptr);
    Frame();
    EXPECT_TRUE(Gfx().MechaDeath().DeadObjects().empty());
    MakeMecha(1, Engine::Vector3(0.0f, 0.0f, 0.0f));
    GfxSystem::Instance().MechaDeath().ShowMechaDead(1, nullptr);
    Frame();
    // The entry refers to the wreck without owning it, so it stays in the list and gives null from
    // now on.
    Engine::DestroyNow(Gfx().MechaDeath().DeadObjects().at(0).deadObj.Get());
    // Three frames bring the clock to 3 seconds, when the entry is still held; the fourth passes
    // the limit. The clock must run on without an object, or the entry would never leave.
    for (int i = 0; i < 3; ++i)
        Frame(1.0f);
    ASSERT_EQ(Gfx().MechaDeath().DeadObjects().size(), 1u);
    EXPECT_EQ(Gfx().MechaDeath().DeadObjects()[0].deadObj.Get(), nullptr);
    Frame(1.0f);
    EXPECT_TRUE(Gfx().MechaDeath().DeadObjects().empty());
}

TEST_F(MechaDeathTest, AReleaseDropsTheSettlingWrecksAndLeavesThemToTheEngine)
{
    MakeMecha(1, Engine::Vector3(0.0f, 0.0f, 0.0f));
    GfxSystem::Instance().MechaDeath().ShowMechaDead(1, nullptr);
    Frame();
    ASSERT_EQ(Gfx().MechaDeath().DeadObjects().size(), 1u);
    Engine::GameObject* wreck = Gfx().MechaDeath().DeadObjects()[0].deadObj.Get();
    ASSERT_NE(wreck, nullptr);

    // Release empties the list only. The wreck is neither destroyed nor marked for it, so its end
    // is left to the engine.
    GfxSystem::Release();

    EXPECT_TRUE(Gfx().MechaDeath().DeadObjects().empty());
    EXPECT_FALSE(wreck->IsDestroyed() || wreck->IsDestroyPending());
}

}
