/*
 * Drives story props, an air wall, a skill contact volume and a boss holder, mostly by sending
 * named messages to their game objects, and reads the outcome back from the components on those
 * objects. A message carries one value, an ObjectArray or nothing, so several tests also pin which
 * values and how many of them are accepted. The player test goes through GfxSystem as well: the
 * object has to be registered and marked as the player before the message is sent, and the move is
 * also read from the shared info record.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Scene/StoryObjects.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "SceneTestSupport.h"

namespace SceneTests {
namespace {

using Engine::Vector3;
using GfxModule::Scene::StoryObject;
using GfxModule::Skill::Script::ColliderTriger;

class StoryObjectsTest : public SceneTest {
protected:
    // A prop with a renderer and particles on itself and on a child.
    Engine::GameObject* Prop(const std::string& name)
    {
        Engine::GameObject* prop = Engine::CreateGameObject(name);
        prop->AddComponent<Engine::MeshRenderer>();
        // Play-on-awake is off, so a playing system can only be the result of a message or of the
        // component under test.
        prop->AddComponent<Engine::ParticleSystem>()->SetPlayOnAwake(false);
        Engine::GameObject* child = Engine::CreateGameObject("Child");
        child->GetTransform().SetParent(&prop->GetTransform());
        child->AddComponent<Engine::MeshRenderer>();
        child->AddComponent<Engine::ParticleSystem>()->SetPlayOnAwake(false);
        return prop;
    }
    static std::vector<Engine::ParticleSystem*> Particles(Engine::GameObject* obj)
    {
        return obj->GetComponentsInChildren<Engine::ParticleSystem>(true);
    }
};

TEST_F(StoryObjectsTest, StoryPropShowsHidesAndPlaysItsParticles)
{
    Engine::GameObject* prop = Prop("Chest");
    // The collider is in place before StoryObject is added, so it is found whether the component
    // looks for it at creation or on each message.
    auto* box = prop->AddComponent<Engine::BoxCollider>();
    prop->AddComponent<StoryObject>();
    prop->SendMessage("SetVisible", false);
    // Covers the prop's own renderer and the child's; hiding only the root object would fail here.
    for (auto* renderer : prop->GetComponentsInChildren<Engine::Renderer>(true))
        EXPECT_FALSE(renderer->Enabled());
    EXPECT_FALSE(box->Enabled());
    prop->SendMessage("SetVisible", true);
    for (auto* renderer : prop->GetComponentsInChildren<Engine::Renderer>(true))
        EXPECT_TRUE(renderer->Enabled());
    EXPECT_TRUE(box->Enabled());

    prop->SendMessage("PlayParticle");
    for (auto* particles : Particles(prop))
        EXPECT_TRUE(particles->IsPlaying());
    prop->SendMessage("StopParticle");
    for (auto* particles : Particles(prop))
        EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(StoryObjectsTest, PlayAnimationNeedsANameAndASpeed)
{
    Engine::GameObject* prop = Engine::CreateGameObject("Door");
    auto* animation = prop->AddComponent<Engine::Animation>();
    auto clip = std::make_shared<Engine::AnimationClip>("Open");
    clip->SetLength(1.0f);
    animation->AddClip(clip, "Open");
    prop->AddComponent<StoryObject>();

    // A name without a speed is ignored rather than played at some default speed.
    prop->SendMessage("PlayAnimation", ObjectArray{std::string("Open")});
    EXPECT_FALSE(animation->IsPlaying("Open"));
    prop->SendMessage("PlayAnimation", ObjectArray{std::string("Open"), 1.5f});
    EXPECT_TRUE(animation->IsPlaying("Open"));
    EXPECT_FLOAT_EQ(animation->GetState("Open")->Speed(), 1.5f);

    // The speed is a double here and a float above. Both count as a speed, since this call gets as
    // far as looking for the clip and logs that it is missing.
    prop->SendMessage("PlayAnimation", ObjectArray{std::string("Missing"), 1.0});
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error,
                                          "StoryObject PlayAnimation: object Door can't find anim Missing"));
}

TEST_F(StoryObjectsTest, SoundIndexOutsideTheSourcesDoesNothing)
{
    Engine::GameObject* prop = Engine::CreateGameObject("Bell");
    auto* first = prop->AddComponent<Engine::AudioSource>();
    auto* second = prop->AddComponent<Engine::AudioSource>();
    auto clip = std::make_shared<Engine::AudioClip>("ding", 1.0f, 1, 44100, 44100);
    first->SetClip(clip);
    // Both sources hold the same clip, so a silent source was not asked to play; it is not silent
    // for want of a clip.
    second->SetClip(clip);
    prop->AddComponent<StoryObject>();
    // Two sources make 0 and 1 the valid indices; -1 and 2 are the nearest values outside on
    // either side.
    for (int index : {-1, 2}) {
        prop->SendMessage("PlaySound", index);
        EXPECT_FALSE(first->IsPlaying());
        EXPECT_FALSE(second->IsPlaying());
    }
    // Indices follow the order in which the sources were added, so 1 means the second source and
    // the first must stay silent.
    prop->SendMessage("PlaySound", 1);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    prop->SendMessage("StopSound", 1);
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(StoryObjectsTest, PlayerIsScaledAndMovedOnlyByThreeValues)
{
    Engine::GameObject* player = Engine::CreateGameObject("Player");
    auto info = std::make_shared<SharedGameObjectInfo>();
    GfxSystem::Instance().Objects().RememberGameObject(1, player, info);
    GfxSystem::Instance().Objects().MarkPlayerSelf(1);
    GfxSystem::Tick();
    Engine::GameObject* global = Engine::CreateGameObject("GlobalStory");
    global->AddComponent<GlobalStoryObject>();

    // Two values and four values are both refused. The position staying at zero shows that the
    // longer list is not cut down to its first three.
    global->SendMessage("SetPlayerselfPosition", ObjectArray{1.0f, 2.0f});
    global->SendMessage("SetPlayerselfPosition", ObjectArray{1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(player->GetTransform().Position(), Vector3::Zero());
    // A float, a double and an int in one list are all converted, giving (1, 2, 3).
    global->SendMessage("SetPlayerselfPosition", ObjectArray{1.0f, 2.0, 3});
    EXPECT_EQ(player->GetTransform().Position(), Vector3(1, 2, 3));
    // The move is also written to the shared record and flagged as changed by the graphics side,
    // while both impact control flags stay clear.
    EXPECT_FLOAT_EQ(info->X, 1.0f);
    EXPECT_FLOAT_EQ(info->Z, 3.0f);
    EXPECT_TRUE(info->DataChangedByGfx);
    EXPECT_FALSE(info->IsImpactGfxMoveControl);
    EXPECT_FALSE(info->IsImpactGfxRotateControl);

    // Scale keeps the same rule of exactly three values, so two leave it at one.
    global->SendMessage("SetPlayerselfScale", ObjectArray{2.0f, 2.0f});
    EXPECT_EQ(player->GetTransform().LocalScale(), Vector3::One());
    global->SendMessage("SetPlayerselfScale", ObjectArray{2.0f, 3.0f, 4.0f});
    EXPECT_EQ(player->GetTransform().LocalScale(), Vector3(2, 3, 4));
}

TEST_F(StoryObjectsTest, AirWallIsSolidWhenOpenAndADisabledTriggerWhenClosed)
{
    Engine::GameObject* wall = Prop("AirWall");
    auto* box = wall->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* ruin = Engine::CreateGameObject("Ruin");
    auto* ruinParticles = ruin->AddComponent<Engine::ParticleSystem>();
    ruinParticles->SetPlayOnAwake(false);
    // The wall is inactive while the component is added, so m_DistroyEffect is already set when
    // activation starts the component. On an active wall the start could run before the
    // assignment.
    wall->SetActive(false);
    auto* airWall = wall->AddComponent<AirWallSwitch>();
    airWall->m_DistroyEffect = ruin;
    wall->SetActive(true);
    // Created lowered: own particles stopped, the destruction effect playing.
    for (auto* particles : Particles(wall))
        EXPECT_FALSE(particles->IsPlaying());
    EXPECT_TRUE(ruinParticles->IsPlaying());

    // Stopped by hand so that the effect playing again further down can only come from CloseDoor.
    ruinParticles->Stop();
    wall->SendMessage("CloseDoor");
    // Closed means lowered: the box is both turned into a trigger and disabled, so it no longer
    // blocks anything.
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_FALSE(box->Enabled());
    for (auto* particles : Particles(wall))
        EXPECT_FALSE(particles->IsPlaying());
    EXPECT_TRUE(ruinParticles->IsPlaying());

    // Open is the solid state here. Both collider changes made by CloseDoor have to be undone, and
    // the wall's own particles start.
    wall->SendMessage("OpenDoor");
    EXPECT_FALSE(box->IsTrigger());
    EXPECT_TRUE(box->Enabled());
    for (auto* particles : Particles(wall))
        EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(StoryObjectsTest, ColliderForwardsContactsAndReuseDoesNotPileUpHandlers)
{
    Engine::GameObject* volume = Engine::CreateGameObject("SkillCollider");
    auto* box = volume->AddComponent<Engine::BoxCollider>();
    box->SetTrigger(true);
    auto* trigger = volume->AddComponent<ColliderTriger>();
    Engine::GameObject* target = Engine::CreateGameObject("Target");
    auto* body = target->AddComponent<Engine::BoxCollider>();

    int entered = 0;
    int left = 0;
    // Each pass is one use of a pooled volume: activate, register, one contact, deactivate. If
    // handlers survived a pass, pass n would call n of them and the total would be 1 + 2 + ... +
    // 50 = 1275 instead of 50.
    for (int use = 0; use < 50; ++use) {
        volume->SetActive(true);
        volume->SendMessage("SetOnTriggerEnter",
                            GfxModule::Skill::Script::ColliderAction([&entered](Engine::Collider*) { ++entered; }));
        volume->SendMessage("SetOnTriggerExit",
                            GfxModule::Skill::Script::ColliderAction([&left](Engine::Collider*) { ++left; }));
        EXPECT_EQ(trigger->EnterHandlerCount(), 1u);
        EXPECT_EQ(trigger->ExitHandlerCount(), 1u);
        // The contact methods are called directly instead of through physics, so each pass has
        // exactly one enter and one exit.
        trigger->OnTriggerEnter(*body);
        trigger->OnTriggerExit(*body);
        volume->SetActive(false);  // back to the pool
    }
    EXPECT_EQ(entered, 50);
    EXPECT_EQ(left, 50);
    // No handler is registered after the last deactivation, so it is the deactivation that drops
    // the handler, not only the next registration replacing it.
    EXPECT_EQ(trigger->EnterHandlerCount(), 0u);
}

TEST_F(StoryObjectsTest, ThrowingHandlerEndsTheContactQuietly)
{
    Engine::GameObject* volume = Engine::CreateGameObject("SkillCollider");
    auto* trigger = volume->AddComponent<ColliderTriger>();
    auto* body = Engine::CreateGameObject("Target")->AddComponent<Engine::BoxCollider>();
    trigger->SetOnTriggerEnter(
        GfxModule::Skill::Script::ColliderAction([](Engine::Collider*) { throw std::runtime_error("bad target"); }));
    // The exception has to be caught inside OnTriggerEnter; otherwise one bad handler would unwind
    // into whatever delivered the contact.
    EXPECT_NO_THROW(trigger->OnTriggerEnter(*body));
}

TEST_F(StoryObjectsTest, BossModelIsSwitchedByName)
{
    Engine::GameObject* holder = Engine::CreateGameObject("Holder");
    holder->AddComponent<HuiMieZhe>();
    holder->SendMessage("Hide");  // no boss yet: nothing changes
    // The boss is created after the component and after a failed Hide, so a lookup that found
    // nothing must not be remembered as final.
    Engine::GameObject* boss = Engine::CreateGameObject(HuiMieZhe::kBossName);
    boss->GetTransform().SetParent(&holder->GetTransform());
    holder->SendMessage("Hide");
    EXPECT_FALSE(boss->ActiveSelf());
    // The boss is inactive by now, so Show cannot rely on a search that sees active objects only.
    holder->SendMessage("Show");
    EXPECT_TRUE(boss->ActiveSelf());
}

TEST_F(StoryObjectsTest, SceneDataPathFollowsTheStreamingFolder)
{
    // The scene id is put into the folder name unchanged, and the result ends in a slash so that a
    // file name can be appended directly.
    EXPECT_EQ(SceneDataExportHelper::GetClientSceneDataFullPath("1010"),
              Engine::Application::StreamingAssetsPath() + "/SceneData/Scene_1010/");
    // A sign that nobody has configured reports T_OpenShop.
    SignNpcTypeInMainCity sign;
    EXPECT_EQ(sign.GetNpcType(), NpcTypeInMainCityEnum::T_OpenShop);
}

}
}
