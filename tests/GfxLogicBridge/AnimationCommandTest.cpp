/*
 * Checks that the animation, sound, material and time commands posted through GfxSystem reach the
 * engine objects when a frame runs, and what they log when something is missing. A test registers
 * an object under an id, posts commands for that id, calls Frame() to have them carried out and
 * then looks at the components. Log messages come back through the logic side, so Lines() runs
 * that side before it returns what the callback collected. The tests for PrepareAnimation and
 * pooled particles call ResourceSystem directly, where the result is there at once.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

// Puts two clips and a sound below Resources. The tests name them without that folder and without
// the extension, and clips without the Animations folder too: "Run" stands for
// Resources/Animations/Run.anim.
class AnimationCommandTest : public BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        WriteText(m_Root / "Resources/Animations/Run.anim", R"({"length": 1.0})");
        WriteText(m_Root / "Resources/Animations/Idle.anim", R"({"length": 0.5})");
        // The content is no real audio; the tests need only a clip that can be found and started.
        WriteText(m_Root / "Resources/Sounds/Hit.mp3", "not decoded");
        GfxSystem::SetLogicLogCallback(
            MyAction<bool, std::string, ObjectArray>([this](bool isError, std::string format, ObjectArray args) {
                m_Lines.push_back((isError ? "E " : "I ") + StringFormat(format, args));
            }));
        InstallLogic();
    }
    void TearDown() override
    {
        // The time scale is global to the engine, so a value set by one test would otherwise slow
        // down the next.
        Engine::Time::SetTimeScale(1.0f);
        BridgeFixture::TearDown();
    }
    // A registered object with an animation component and, when asked, a shared record.
    Engine::GameObject* MakeActor(int id, bool withInfo = true)
    {
        Engine::GameObject* obj = Engine::CreateGameObject("Actor" + std::to_string(id));
        obj->AddComponent<Engine::Animation>();
        Gfx().Objects().RememberGameObject(id, obj, withInfo ? std::make_shared<SharedGameObjectInfo>() : nullptr);
        return obj;
    }
    // Messages logged during a frame wait for the logic side, so reading m_Lines without RunLogic
    // could miss them. The list grows over a whole test unless the test clears it.
    std::vector<std::string> Lines()
    {
        RunLogic();
        return m_Lines;
    }

    std::vector<std::string> m_Lines;
};

TEST_F(AnimationCommandTest, CrossFadeLoadsTheClipOnDemandAndTakesEffectInTheActionStep)
{
    Engine::GameObject* obj = MakeActor(1);
    auto* animation = obj->GetComponent<Engine::Animation>();
    GfxSystem::Instance().Animation().CrossFadeAnimation(1, "Run");
    // Posting alone changes nothing yet: the clip is loaded and added when the frame carries out
    // the command.
    EXPECT_EQ(animation->GetClipCount(), 0);
    Frame();
    Engine::AnimationState* run = animation->GetState("Run");
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->Enabled());
    EXPECT_TRUE(run->IsFading());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AnimationCommandTest, CrossFadeIsDroppedSilentlyWhileASkillOrHitReactionOwnsTheAnimation)
{
    // Each round marks one flag on a new actor, the skill flag for id 1 and the impact flag for id
    // 2, so either flag alone must be enough to block the fade.
    for (bool skill : {true, false}) {
        Engine::GameObject* obj = MakeActor(skill ? 1 : 2);
        auto info = Gfx().Objects().GetSharedGameObjectInfo(obj);
        (skill ? info->IsSkillGfxAnimation : info->IsImpactGfxAnimation) = true;
        GfxSystem::Instance().Animation().CrossFadeAnimation(skill ? 1 : 2, "Run", 0.2f, true);
        Frame();
        EXPECT_FALSE(obj->GetComponent<Engine::Animation>()->IsPlaying("Run"));
    }
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AnimationCommandTest, MissingClipsAndRecordsAreLoggedToTheLogicErrorLog)
{
    MakeActor(1);
    // This actor has no shared record, so its single cross-fade reports two problems, the missing
    // state and the missing record.
    MakeActor(2, false);
    GfxSystem::Instance().Animation().CrossFadeAnimation(1, "Fly");
    GfxSystem::Instance().Animation().CrossFadeAnimation(2, "Fly");
    GfxSystem::Instance().Animation().CrossFadeQueuedAnimation(1, "Fly");
    GfxSystem::Instance().Animation().SetAnimationSpeed(1, "Fly", 2.0f);
    GfxSystem::Instance().Animation().StopAnimation(1, "Fly");
    GfxSystem::Instance().Animation().StopAnimation(99, "Run");  // unknown id: silent
    Frame();
    // The lines come in the order in which the commands were posted. The clip count stays 0
    // because there is no Fly clip to load, and a failed load adds nothing to the component.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "E Obj 1 CrossFadeAnimation Fly AnimationState is null, clipcount 0",
                           "E Obj 2 CrossFadeAnimation Fly AnimationState is null, clipcount 0",
                           "E Obj 2 CrossFadeAnimation Fly obj_info is null, obj name Actor2",
                           "E Obj 1 CrossFadeQueuedAnimation Fly AnimationState is null, clipcount 0",
                           "E Obj 1 SetAnimationSpeed Fly AnimationState is null, clipcount 0",
                           "E Obj 1 StopAnimation Fly AnimationState is null, clipcount 0",
                       }));
}

TEST_F(AnimationCommandTest, QueuedFadeWaitsForTheRunningAnimationAndSpeedAndStopApply)
{
    Engine::GameObject* obj = MakeActor(1);
    auto* animation = obj->GetComponent<Engine::Animation>();
    GfxSystem::Instance().Animation().CrossFadeAnimation(1, "Idle", 0.0f);
    GfxSystem::Instance().Animation().CrossFadeQueuedAnimation(1, "Run", 0.1f, false, false);
    // The speed can be set although Run is not playing yet: the queued fade before it in the same
    // frame has already created the state.
    GfxSystem::Instance().Animation().SetAnimationSpeed(1, "Run", 1.5f);
    Frame();
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    EXPECT_FALSE(animation->IsPlaying("Run"));
    EXPECT_EQ(animation->GetState("Run")->Speed(), 1.5f);
    // Idle lasts half a second, and Run may start only after it. The limit of 40 frames makes the
    // test fail instead of hanging if Run never starts.
    for (int i = 0; i < 40 && !animation->IsPlaying("Run"); ++i)
        Frame();
    EXPECT_TRUE(animation->IsPlaying("Run"));
    GfxSystem::Instance().Animation().StopAnimation(1, "Run");
    Frame();
    EXPECT_FALSE(animation->IsPlaying("Run"));
}

TEST_F(AnimationCommandTest, PrepareAnimationNeedsAnAnimationComponentAndAName)
{
    Engine::GameObject* bare = Engine::CreateGameObject("Bare");
    EXPECT_EQ(ResourceSystem::PrepareAnimation(bare, "Run"), nullptr);
    // An object without an animation component is turned away before the clip is loaded, so the
    // cache stays empty.
    EXPECT_EQ(ResourceManager::Instance().CachedAssetCount(), 0);
    Engine::GameObject* obj = MakeActor(1);
    EXPECT_EQ(ResourceSystem::PrepareAnimation(obj, ""), nullptr);
    Engine::AnimationState* run = ResourceSystem::PrepareAnimation(obj, "Run");
    ASSERT_NE(run, nullptr);
    // A second request returns the state that is already there instead of adding the clip again.
    EXPECT_EQ(ResourceSystem::PrepareAnimation(obj, "Run"), run);
    EXPECT_EQ(ResourceSystem::PrepareAnimation(obj, "Fly"), nullptr);
}

TEST_F(AnimationCommandTest, PlaySoundNeedsASourceOnTheObjectItself)
{
    Engine::GameObject* obj = MakeActor(1);
    Engine::GameObject* child = Engine::CreateGameObject("Child");
    child->GetTransform().SetParent(&obj->GetTransform(), false);
    // The source sits on a child on purpose: a search through the children would find it and play
    // the sound, while the command must look at the object itself.
    child->AddComponent<Engine::AudioSource>();
    GfxSystem::Instance().Animation().PlaySound(1, "Sounds/Hit", 1.0f);
    Frame();
    // From here on the object has its own source, so the next command gets as far as looking for
    // the clip.
    auto* source = obj->AddComponent<Engine::AudioSource>();
    GfxSystem::Instance().Animation().PlaySound(1, "Sounds/None", 1.0f);
    GfxSystem::Instance().Animation().PlaySound(1, "Sounds/Hit", 1.25f);
    Frame();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "E id=1 obj name Actor1 can't find audiosource Sounds/Hit! can't play sound!",
                           "E id=1 obj name Actor1 can't find audioclip Sounds/None! can't play sound!",
                       }));
    // One entry for three commands: neither the one without a source nor the one without a clip
    // started anything.
    ASSERT_EQ(source->History().size(), 1u);
    EXPECT_EQ(source->DopplerLevel(), 0.0f);
    // The command's pitch is not applied: the source keeps its own.
    EXPECT_EQ(source->History()[0].Pitch, 1.0f);
    // The source's own pitch is changed to tell it apart from the 3.5 in the command; the history
    // must show 0.8.
    source->SetPitch(0.8f);
    GfxSystem::Instance().Animation().PlaySound(1, "Sounds/Hit", 3.5f);
    Frame();
    ASSERT_EQ(source->History().size(), 2u);
    EXPECT_EQ(source->History()[1].Pitch, 0.8f);
}

// Adds a model with both kinds of renderer, a skinned one on a child and a plain mesh on the root,
// since the material commands treat them differently.
class MaterialCommandTest : public AnimationCommandTest {
protected:
    Engine::GameObject* MakeModel(int id)
    {
        Engine::GameObject* obj = Engine::CreateGameObject("Model" + std::to_string(id));
        Engine::GameObject* body = Engine::CreateGameObject("Body");
        body->GetTransform().SetParent(&obj->GetTransform(), false);
        // The originals are kept so that tests can compare materials by identity. A further call
        // replaces them, so they belong to the latest model.
        m_SkinOriginal = std::make_shared<Engine::Material>("Skin", "Mobile/Diffuse");
        m_MeshOriginal = std::make_shared<Engine::Material>("Metal", "Mobile/Diffuse");
        body->AddComponent<Engine::SkinnedMeshRenderer>()->SetSharedMaterial(m_SkinOriginal);
        obj->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(m_MeshOriginal);
        Gfx().Objects().RememberGameObject(id, obj, std::make_shared<SharedGameObjectInfo>());
        return obj;
    }
    std::shared_ptr<Engine::Material> m_SkinOriginal;
    std::shared_ptr<Engine::Material> m_MeshOriginal;
};

TEST_F(MaterialCommandTest, BlockedOutlineIsAddedOnceAndRemovedWhenTheObjectIsForgotten)
{
    // The outline needs both shaders registered, even though the material added here uses only the
    // first.
    Engine::Shader::Register("QOR/Blocked");
    Engine::Shader::Register("QOR/NotBlocked");
    Engine::GameObject* obj = MakeModel(1);
    auto* skinned = obj->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    auto* mesh = obj->GetComponent<Engine::MeshRenderer>();
    // The colour is packed as red, green, blue, alpha from the highest byte down: 0xFF000080 gives
    // red 255 / 255 = 1, green and blue 0, and alpha 128 / 255 = 0.502.
    GfxSystem::Instance().Animation().SetBlockedShader(1, 0xFF000080u, 2.5f, 0.3f);
    Frame();
    auto info = Gfx().Objects().GetSharedGameObjectInfo(1);
    EXPECT_TRUE(info->m_SkinedMaterialChanged);
    EXPECT_TRUE(info->m_MeshMaterialChanged);
    for (Engine::Renderer* renderer : std::vector<Engine::Renderer*>{skinned, mesh}) {
        // The outline is appended behind the original material, which keeps index 0.
        ASSERT_EQ(renderer->SharedMaterials().size(), 2u);
        const auto& outline = renderer->SharedMaterials()[1];
        EXPECT_EQ(outline->GetShader()->Name(), "QOR/Blocked");
        const Engine::Color rim = outline->GetColor("_RimColor");
        EXPECT_FLOAT_EQ(rim.r, 1.0f);
        EXPECT_FLOAT_EQ(rim.g, 0.0f);
        EXPECT_FLOAT_EQ(rim.b, 0.0f);
        EXPECT_NEAR(rim.a, 0.502f, 0.001f);
        EXPECT_FLOAT_EQ(outline->GetFloat("_RimPower"), 2.5f);
        EXPECT_FLOAT_EQ(outline->GetFloat("_CutValue"), 0.3f);
    }
    // A second command with other values must neither add a third material nor replace this one,
    // so the same object has to be found again.
    const auto firstOutline = mesh->SharedMaterials()[1];
    GfxSystem::Instance().Animation().SetBlockedShader(1, 0x00FF00FFu, 1.0f, 1.0f);
    Frame();
    EXPECT_EQ(mesh->SharedMaterials()[1], firstOutline);

    // Destroying the object also takes the outline off, which leaves each renderer with just its
    // original material.
    GfxSystem::Instance().Objects().DestroyGameObject(1);
    Frame();
    EXPECT_EQ(skinned->SharedMaterials(), (MaterialArray{m_SkinOriginal}));
    EXPECT_EQ(mesh->SharedMaterials(), (MaterialArray{m_MeshOriginal}));
}

TEST_F(MaterialCommandTest, MissingShadersAreReported)
{
    struct Case {
        std::vector<std::string> registered;
        std::string line;
    };
    // QOR/Blocked is looked up first, and the search ends at the first shader missing, so each
    // case reports one outline line and not two.
    const std::vector<Case> cases = {
        {{}, "I id=1 obj can't find shader QOR/Blocked !"},
        {{"QOR/Blocked"}, "I id=1 obj can't find shader QOR/NotBlocked !"},
    };
    for (const Case& c : cases) {
        // The registry is shared by the whole process, so shaders from the previous case would
        // hide what this one is meant to miss.
        Engine::Shader::ResetRegistry();
        for (const auto& name : c.registered)
            Engine::Shader::Register(name);
        m_Lines.clear();
        // Releases id 1 from the model of the previous round before a new model takes it.
        Gfx().Objects().ForgetGameObject(1, Gfx().Objects().GetGameObject(1));
        Engine::GameObject* obj = MakeModel(1);
        GfxSystem::Instance().Animation().SetBlockedShader(1, 0xFFFFFFFFu, 1.0f, 1.0f);
        GfxSystem::Instance().Animation().SetShader(1, "Mobile/None");
        Frame();
        // A missing outline shader is logged as information, but a missing shader for SetShader as
        // an error.
        EXPECT_EQ(Lines(), (std::vector<std::string>{c.line, "E id=1 obj can't find shader Mobile/None!"}));
        // With one of its two shaders present the outline is still not added, so no half-finished
        // change is left behind.
        EXPECT_EQ(obj->GetComponent<Engine::MeshRenderer>()->SharedMaterials().size(), 1u);
    }
}

TEST_F(MaterialCommandTest, SetShaderGivesSkinnedMeshesTheShaderOnTheirOwnCopies)
{
    auto shader = Engine::Shader::Register("Mobile/Ghost");
    Engine::GameObject* obj = MakeModel(1);
    GfxSystem::Instance().Animation().SetShader(1, "Mobile/Ghost");
    Frame();
    auto* skinned = obj->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    EXPECT_EQ(skinned->SharedMaterial()->GetShader(), shader);
    // The renderer works on its own copy of the material. Changing the shared one would alter
    // every other object that uses it, so the original must keep its shader.
    EXPECT_TRUE(skinned->IsInstanceMaterial(0));
    EXPECT_EQ(m_SkinOriginal->ShaderName(), "Mobile/Diffuse");
    // The plain mesh renderer is left alone and still holds the very same material.
    EXPECT_EQ(obj->GetComponent<Engine::MeshRenderer>()->SharedMaterial(), m_MeshOriginal);
}

TEST_F(AnimationCommandTest, TimeScaleIsSetInTheActionStep)
{
    GfxSystem::Instance().Animation().SetTimeScale(0.5f);
    // The command is only queued here, so the old scale still applies until the frame.
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Frame();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
}

TEST_F(AnimationCommandTest, PooledParticlesStartOnHandOutAndStopAndClearOnReturn)
{
    // The root effect plays on awake and its child Trail does not, so the test can tell whether
    // returning the object also reaches systems below the root.
    WriteText(
        m_Root / "Resources/Effects/Spark.prefab",
        R"({"name":"Spark","components":[{"type":"ParticleSystem","fields":{"playOnAwake":true,"loop":true}}],)"
        R"("children":[{"name":"Trail","components":[{"type":"ParticleSystem","fields":{"playOnAwake":false}}]}]})");
    Engine::GameObject* fx = ResourceSystem::NewObject("Effects/Spark");
    ASSERT_NE(fx, nullptr);
    auto* particles = fx->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    Frame();
    EXPECT_TRUE(particles->IsPlaying());
    // The counts are taken before the return because earlier steps may have cleared the systems
    // already; only the increase matters.
    const int clears = particles->ClearCount();
    auto* trail = fx->GetTransform().Find("Trail")->GetGameObject().GetComponent<Engine::ParticleSystem>();
    const int trailClears = trail->ClearCount();
    ASSERT_TRUE(ResourceSystem::RecycleObject(fx));
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_GT(particles->ClearCount(), clears);
    EXPECT_GT(trail->ClearCount(), trailClears);
    // The pool hands back the same object, so the pointers taken earlier still apply.
    EXPECT_EQ(ResourceSystem::NewObject("Effects/Spark"), fx);
    // No frame has run since the object was handed out again, so playing starts with the hand-out
    // itself.
    EXPECT_TRUE(particles->IsPlaying());
}

}
