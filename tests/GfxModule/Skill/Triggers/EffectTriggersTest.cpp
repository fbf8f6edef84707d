/*
 * Runs short skill scripts on a caster and checks what charactereffect, sceneeffect and stopeffect
 * do with pooled effect objects: where an effect is placed, how fast it plays and when it goes
 * back. A placed effect is known in two places, the run's EffectManager and the ResourceManager
 * pool, and the tests compare both. Load starts the skill, then Step and StepTo move engine time
 * and skill time forward together in 20 ms frames. Delete times run on engine game time, so an
 * effect can outlive the run that made it.
 */
#include <gtest/gtest.h>

#include "FxTriggerFixture.h"
#include "GfxModule/Skill/Triggers/EffectManager.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"

using namespace FxTests;

namespace {

class EffectTriggersTest : public FxTriggerFixture {
protected:
    ResourceManager& Pool() { return ResourceManager::Instance(); }
    static std::vector<Engine::GameObject*> Effects(SkillInstance& skill)
    {
        // A run may have no manager at all, or one whose effects have all gone back to the pool.
        // Both give an empty vector here, so a test that must tell them apart asks
        // EffectManager::Find itself.
        EffectManager* manager = EffectManager::Find(skill);
        return manager ? manager->Effects() : std::vector<Engine::GameObject*>{};
    }
    static void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
};

TEST_F(EffectTriggersTest, ACharacterEffectGoesBackToThePoolAtItsDeleteTimeWhileTheSkillRuns)
{
    // The effect is due at 100 ms under Head. Its delete time of 1500 ms counts from its
    // appearance, not from the start of the section.
    auto skill = Load(R"(skill(1) { section(5000) { charactereffect("Effects/Spark", 1500, "Head", 100); }; };)");
    ASSERT_TRUE(skill);
    StepTo(*skill, 60);
    EXPECT_TRUE(Effects(*skill).empty());
    StepTo(*skill, 100);
    ASSERT_EQ(Effects(*skill).size(), 1u);
    Engine::GameObject* effect = Effects(*skill).front();
    const float handedOut = Engine::Time::GameTime();
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(effect->GetTransform().Parent(), m_Caster->GetTransform().Find("Body/Head"));
    EXPECT_TRUE(effect->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    // The 1.5 s are bracketed at 1.45 s and 1.55 s after the handout. The margin of 0.05 s is more
    // than two frames, so frame rounding cannot decide the result.
    while (Engine::Time::GameTime() - handedOut < 1.45f)
        Step(*skill);
    EXPECT_TRUE(Pool().IsUsed(effect));
    while (Engine::Time::GameTime() - handedOut < 1.55f)
        Step(*skill);
    EXPECT_FALSE(Pool().IsUsed(effect));
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(effect->GetTransform().Parent(), nullptr);
    // The section lasts 5000 ms and is far from over, so the effect went back through its delete
    // time and not through the end of the skill.
    EXPECT_FALSE(skill->IsFinished());
    // The manager no longer counts an effect the pool has taken back.
    EXPECT_TRUE(Effects(*skill).empty());
}

TEST_F(EffectTriggersTest, ACharacterEffectIsPlacedUnderItsNodeByItsTransformBlock)
{
    // The expected values below are those of the first transform. The second one, with a position
    // alone, must not move the effect to (5, 5, 5).
    auto skill = Load(R"(skill(1) { section(1000) {
        charactereffect("Effects/Spark", 0, "Body") {
            transform(vector3(0, 0, 1), eular(0, 90, 0), vector3(2, 2, 2));
            transform(vector3(5, 5, 5));
        };
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    ASSERT_EQ(Effects(*skill).size(), 1u);
    Engine::Transform& effect = Effects(*skill).front()->GetTransform();
    EXPECT_EQ(effect.Parent(), m_Caster->GetTransform().Find("Body"));
    ExpectNear(effect.LocalPosition(), {0.0f, 0.0f, 1.0f});
    ExpectNear(effect.LocalEulerAngles(), {0.0f, 90.0f, 0.0f});
    ExpectNear(effect.LocalScale(), {2.0f, 2.0f, 2.0f});
}

TEST_F(EffectTriggersTest, ADetachedEffectStaysWhereTheNodeWasWhenItAppeared)
{
    m_Caster->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    // The final false asks for an effect without a parent, so Head gives nothing but the starting
    // point.
    auto skill = Load(R"(skill(1) { section(1000) { charactereffect("Effects/Spark", 0, "Head", 0, false); }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    ASSERT_EQ(Effects(*skill).size(), 1u);
    Engine::GameObject* effect = Effects(*skill).front();
    EXPECT_EQ(effect->GetTransform().Parent(), nullptr);
    // Body sits 1.0 above the caster and Head 0.5 above Body, so with the caster at x = 4 the node
    // is at (4, 1.5, 0).
    ExpectNear(effect->GetTransform().Position(), {4.0f, 1.5f, 0.0f});
    // An effect still tied to the node would now move to (9, 1.5, 3).
    m_Caster->GetTransform().SetPosition({9.0f, 0.0f, 3.0f});
    Step(*skill, 3);
    ExpectNear(effect->GetTransform().Position(), {4.0f, 1.5f, 0.0f});
}

TEST_F(EffectTriggersTest, AnEffectWithoutItsNodeShowsUnplacedAndUnregistered)
{
    auto skill = Load(R"(skill(1) { section(1000) { charactereffect("Effects/Spark", 0, "NoSuchBone"); }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    // With no node to place it on, the effect is never registered, so the run does not even have a
    // manager. The pool still counts the object as used.
    EXPECT_EQ(EffectManager::Find(*skill), nullptr);
    EXPECT_EQ(Pool().UsedCount(), 1);
    // The effect cannot be reached through the run, so it is looked up by the name that a copy of
    // the Spark prefab carries.
    Engine::GameObject* shown = Engine::GameObject::FindActive("Spark(Clone)");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform().Parent(), nullptr);
}

TEST_F(EffectTriggersTest, MissingTemplatesEndTheTriggerWithoutAnEffect)
{
    // Sounds/hit1 does exist in the resource root, but as a clip and not as a prefab, so a path
    // that resolves to some other kind of asset must fail as well.
    for (const char* script : {R"(skill(1) { section(500) { charactereffect("Effects/None", 0, "Head"); }; };)",
                               R"(skill(1) { section(500) { charactereffect("", 0, "Head"); }; };)",
                               R"(skill(1) { section(500) { sceneeffect("Sounds/hit1", 0); }; };)"}) {
        SCOPED_TRACE(script);
        auto skill = Load(script);
        ASSERT_TRUE(skill);
        Step(*skill, 2);
        EXPECT_EQ(Pool().UsedCount(), 0);
        EXPECT_EQ(EffectManager::Find(*skill), nullptr);
    }
}

TEST_F(EffectTriggersTest, SceneEffectsArePlacedFromTheCasterOrAtAWorldPosition)
{
    // Position and euler are compared in world space, the scale as the local scale. The effects
    // have no parent.
    struct Case {
        const char* call;
        Engine::Vector3 position;
        Engine::Vector3 euler;
        Engine::Vector3 scale;
    };
    // The caster stands at (1, 0, 1) facing world +x.
    const Case cases[] = {
        {R"(sceneeffect("Effects/Ring", 0, vector3(0, 0, 2)))", {3.0f, 0.0f, 1.0f}, {0, 0, 0}, {1, 1, 1}},
        {R"(sceneeffect("Effects/Ring", 0, vector3(0, 0, 2), 0, eular(0, 30, 0), vector3(3, 3, 3), true))",
         {3.0f, 0.0f, 1.0f},
         {0, 120, 0},
         {3, 3, 3}},
        {R"(sceneeffect("Effects/Ring", 0, vector3(5, 1, 5), 0, eular(0, 30, 0), vector3(1, 1, 1), false, true))",
         {5.0f, 1.0f, 5.0f},
         {0, 30, 0},
         {1, 1, 1}},
        // A scale that is not a call is the zero scale.
        {R"(sceneeffect("Effects/Ring", 0, vector3(0, 0, 0), 0, eular(0, 0, 0), 7))", {1, 0, 1}, {0, 0, 0}, {0, 0, 0}},
    };
    m_Caster->GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
    // A yaw of 90 degrees turns local +z into world +x, so the offset (0, 0, 2) lands at (1 + 2,
    // 0, 1). The caster's yaw is added to the effect's own when the seventh argument is true: 90 +
    // 30 = 120. With the eighth argument true, the position is taken as a world position.
    m_Caster->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Each case defines skill 1 again, and its expectations hold only if the new text takes
        // the place of the old one.
        auto skill = Load(std::string("skill(1) { section(500) { ") + c.call + "; }; };");
        ASSERT_TRUE(skill);
        Step(*skill);
        ASSERT_EQ(Effects(*skill).size(), 1u);
        Engine::Transform& effect = Effects(*skill).front()->GetTransform();
        EXPECT_EQ(effect.Parent(), nullptr);
        ExpectNear(effect.Position(), c.position);
        ExpectNear(effect.EulerAngles(), c.euler);
        ExpectNear(effect.LocalScale(), c.scale);
        // Gives the ring back before the next case, so that effects do not pile up in the scene.
        EffectManager::Find(*skill)->StopEffects();
    }
}

TEST_F(EffectTriggersTest, StopEffectReturnsTheRunsEffectsAndNothingElse)
{
    // The stop at 0 must not touch the effects that start after it. Both effects have a delete
    // time of 0 and are still in use at 40 ms, so the stop at 200 is what ends them.
    auto skill = Load(R"(skill(1) { section(1000) {
        stopeffect(0);
        charactereffect("Effects/Spark", 0, "Head", 10);
        sceneeffect("Effects/Ring", 0, vector3(0, 0, 1), 20);
        stopeffect(200);
    }; };)");
    ASSERT_TRUE(skill);
    // The same prefab, but taken straight from the pool. It shows that stopeffect goes by what the
    // run registered and not by the kind of object.
    Engine::GameObject* other = ResourceSystem::NewObject("Effects/Ring");
    Step(*skill);
    StepTo(*skill, 40);
    // Keeps the pointers from before the stop, because the manager's list is empty afterwards.
    const std::vector<Engine::GameObject*> effects = Effects(*skill);
    ASSERT_EQ(effects.size(), 2u);
    StepTo(*skill, 200);
    for (Engine::GameObject* effect : effects) {
        EXPECT_FALSE(Pool().IsUsed(effect));
        EXPECT_FALSE(effect->ActiveSelf());
    }
    EXPECT_TRUE(Pool().IsUsed(other));
    EXPECT_TRUE(Effects(*skill).empty());
}

TEST_F(EffectTriggersTest, AnEffectHandedOutAgainIsNoLongerTheOldRunsToStopOrSpeedUp)
{
    auto skill = Load(R"(skill(1) { section(2000) {
        sceneeffect("Effects/Ring", 100, vector3(0, 0, 0));
        stopeffect(1000);
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    ASSERT_EQ(Effects(*skill).size(), 1u);
    Engine::GameObject* effect = Effects(*skill).front();
    StepTo(*skill, 300);
    // The ring has to be back in the pool by now, or the next request could not get the same
    // object.
    ASSERT_FALSE(Pool().IsUsed(effect));
    // Someone else gets the same object from the pool.
    ASSERT_EQ(ResourceSystem::NewObject("Effects/Ring"), effect);
    effect->GetComponent<Engine::ParticleSystem>()->SetPlaybackSpeed(1.0f);
    // The ring is in use again, so the pool's used state alone does not show that it has left this
    // run. The manager must still leave it alone, here and at the stop at 1000 ms.
    EffectManager::Find(*skill)->SetParticleSpeed(0.25f);
    EXPECT_FLOAT_EQ(effect->GetComponent<Engine::ParticleSystem>()->PlaybackSpeed(), 1.0f);
    StepTo(*skill, 1000);
    EXPECT_TRUE(Pool().IsUsed(effect));
    EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(EffectTriggersTest, NewEffectsPlayAtTheInstancesEffectScale)
{
    auto skill = Load(R"(skill(1) { section(1000) {
        charactereffect("Effects/Spark", 0, "Head", 0);
        sceneeffect("Effects/Ring", 0, vector3(0, 0, 0), 40);
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    ASSERT_EQ(Effects(*skill).size(), 1u);
    Engine::GameObject* first = Effects(*skill).front();
    // Spark is already out and Ring is due at 40 ms. Both are expected at 0.5, so the scale
    // reaches running effects as well as new ones.
    skill->SetEffectScale(0.5f);
    StepTo(*skill, 40);
    ASSERT_EQ(Effects(*skill).size(), 2u);
    for (Engine::GameObject* effect : Effects(*skill))
        for (auto* particles : effect->GetComponentsInChildren<Engine::ParticleSystem>(true))
            EXPECT_FLOAT_EQ(particles->PlaybackSpeed(), 0.5f) << particles->Name();
    // An effect that is not active itself keeps its speed.
    first->SetActive(false);
    // Switching Spark off by hand does not return it to the pool, so it stays in the list and Ring
    // keeps index 1.
    EffectManager::Find(*skill)->SetParticleSpeed(2.0f);
    EXPECT_FLOAT_EQ(first->GetComponent<Engine::ParticleSystem>()->PlaybackSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(Effects(*skill)[1]->GetComponent<Engine::ParticleSystem>()->PlaybackSpeed(), 2.0f);
}

TEST_F(EffectTriggersTest, EffectsOfAnInterruptedSkillPlayOnUntilTheirDeleteTime)
{
    auto skill = Load(R"(skill(1) {
        section(3000) { charactereffect("Effects/Spark", 500, "Head"); };
        oninterrupt { stopeffect(10); };
    };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    ASSERT_EQ(Effects(*skill).size(), 1u);
    Engine::GameObject* effect = Effects(*skill).front();
    // Reset follows with no tick between, so the handler's stopeffect at 10 ms never becomes due.
    skill->OnInterrupt(m_Caster, 0);
    skill->Reset();
    EXPECT_EQ(EffectManager::Find(*skill), nullptr);
    EXPECT_TRUE(Pool().IsUsed(effect));
    // Frame moves the engine without ticking the skill: 30 frames of 20 ms are 0.6 s, past the
    // delete time of 500 ms. The pool takes the effect back without help from the run.
    for (int i = 0; i < 30; ++i)
        Frame(FrameSeconds);
    EXPECT_FALSE(Pool().IsUsed(effect));
}

TEST_F(EffectTriggersTest, AnInterruptHandlerWithStopEffectAtZeroRemovesTheEffects)
{
    auto skill = Load(R"(skill(1) {
        section(3000) { charactereffect("Effects/Spark", 0, "Head"); };
        oninterrupt { stopeffect(0); };
    };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    ASSERT_EQ(Effects(*skill).size(), 1u);
    Engine::GameObject* effect = Effects(*skill).front();
    // There is no tick after this call, so a handler trigger due at 0 has to run within
    // OnInterrupt itself.
    skill->OnInterrupt(m_Caster, 0);
    EXPECT_FALSE(Pool().IsUsed(effect));
}

TEST_F(EffectTriggersTest, ANumberThatDoesNotParseFailsTheLoad)
{
    // Calls the store directly, because the exception is the expected result and there is no
    // instance to start. The failed text must not leave a skill 1 behind.
    EXPECT_ANY_THROW(
        m_Store.LoadSkillText(R"(skill(1) { section(500) { charactereffect("Effects/Spark", "soon"); }; };)"));
    EXPECT_FALSE(m_Store.ExistSkill(1));
}

}
