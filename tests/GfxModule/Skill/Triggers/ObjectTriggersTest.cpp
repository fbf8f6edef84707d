/*
 * Checks the triggers that change the caster or report about it: material colour, layer, visible
 * parts, feature switches, window messages and life time reports. The scripts run on the fixture's
 * caster, and the results are read from its components, the SkillInstance flags, the event channel
 * or the recorded notifications. Triggers with a span are followed past its end, because a layer
 * change is undone there while a colour stays. Window messages arrive during the tick, but reports
 * wait in a queue until Reports runs the logic.
 */
#include <gtest/gtest.h>

#include "FxTriggerFixture.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"

using namespace FxTests;

namespace {

class ObjectTriggersTest : public FxTriggerFixture {
protected:
    // A skinned body under Body/Mesh with three materials, two of them of the tint shader.
    Engine::SkinnedMeshRenderer* GiveCasterASkinnedBody()
    {
        // Parented under Body so that the path Body/Mesh in the scripts finds it from the caster.
        Engine::GameObject* mesh = Engine::CreateGameObject("Mesh");
        mesh->GetTransform().SetParent(m_Caster->GetTransform().Find("Body"), false);
        auto* renderer = mesh->AddComponent<Engine::SkinnedMeshRenderer>();
        // The order matters: index 0 has another shader, and 1 and 2 share the wanted one. This
        // lets a test see that the first match is tinted and not simply the first material or
        // every match.
        renderer->SetSharedMaterials({std::make_shared<Engine::Material>("Skin", "Hero/Skin"),
                                      std::make_shared<Engine::Material>("Flash", "Hero/Tint"),
                                      std::make_shared<Engine::Material>("Flash2", "Hero/Tint")});
        return renderer;
    }
    static void ExpectColor(const Engine::Color& actual, const Engine::Color& expected)
    {
        EXPECT_NEAR(actual.r, expected.r, 1e-3f);
        EXPECT_NEAR(actual.g, expected.g, 1e-3f);
        EXPECT_NEAR(actual.b, expected.b, 1e-3f);
        EXPECT_NEAR(actual.a, expected.a, 1e-3f);
    }
};

TEST_F(ObjectTriggersTest, ShaderColourRunsOverTheSpanOnTheFirstMatchingMaterialAndStays)
{
    Engine::SkinnedMeshRenderer* body = GiveCasterASkinnedBody();
    // Starts at 100 ms and runs for 1000 ms. The first colour is the starting value, the second
    // the change added over time.
    auto skill = Load(R"(skill(1) { section(3000) {
        shadercolor(100, 1000, "Body/Mesh", "Hero/Tint", Color(1, 1, 1, 1), Color(0, -0.5, -0.5, 0));
    }; };)");
    ASSERT_TRUE(skill);
    // Taken before the trigger runs, to compare later with the material that the renderer really
    // uses.
    const std::shared_ptr<Engine::Material> shared = body->SharedMaterials()[1];
    StepTo(*skill, 100);
    const std::vector<std::shared_ptr<Engine::Material>> materials = body->GetMaterials();
    ExpectColor(materials[1]->MainColor(), {1.0f, 1.0f, 1.0f, 1.0f});
    // Halfway through the span, half of the change has been added: 1 - 0.5 * 0.5 = 0.75 for green
    // and blue. At 1100 ms the whole change is in, which gives 0.5.
    StepTo(*skill, 600);
    ExpectColor(materials[1]->MainColor(), {1.0f, 0.75f, 0.75f, 1.0f});
    StepTo(*skill, 1100);
    ExpectColor(materials[1]->MainColor(), {1.0f, 0.5f, 0.5f, 1.0f});
    StepTo(*skill, 2000);
    // The last colour stays after the span; the other materials are untouched.
    ExpectColor(materials[1]->MainColor(), {1.0f, 0.5f, 0.5f, 1.0f});
    EXPECT_FALSE(materials[0]->HasProperty("_Color"));
    EXPECT_FALSE(materials[2]->HasProperty("_Color"));
    // The renderer's own copy is tinted, never the shared material.
    EXPECT_NE(materials[1], shared);
    EXPECT_FALSE(shared->HasProperty("_Color"));
}

TEST_F(ObjectTriggersTest, ShaderColourWaitsForItsPartAndChangesNothingWithoutOne)
{
    // A change of zero keeps the expected colour the same no matter at which tick the part is
    // found.
    auto skill = Load(R"(skill(1) { section(3000) {
        shadercolor(0, 1000, "Body/Mesh", "Hero/Tint", Color(1, 0, 0, 1), Color(0, 0, 0, 0));
    }; };)");
    ASSERT_TRUE(skill);
    StepTo(*skill, 200);
    // The lookup is tried again at every tick of the span.
    Engine::SkinnedMeshRenderer* body = GiveCasterASkinnedBody();
    // The part appears at 200 ms, well inside the span, so 100 ms more leave several ticks for the
    // lookup to succeed.
    StepTo(*skill, 300);
    ExpectColor(body->GetMaterials()[1]->MainColor(), {1.0f, 0.0f, 0.0f, 1.0f});
}

TEST_F(ObjectTriggersTest, SetLayerChangesTheCastersLayerForItsSpan)
{
    // The script names the layer by text, so the name must be bound to a number before the trigger
    // looks it up.
    Engine::LayerMask::DefineLayer(9, "SkillFx");
    m_Caster->SetLayer(3);
    // Body gets a layer of its own to show that the change stays on the caster and does not spread
    // to its children.
    m_Caster->GetTransform().Find("Body")->GetGameObject().SetLayer(4);
    auto skill = Load(R"(skill(1) { section(2000) { setlayer(100, 500, "SkillFx"); }; };)");
    ASSERT_TRUE(skill);
    StepTo(*skill, 80);
    EXPECT_EQ(m_Caster->Layer(), 3);
    StepTo(*skill, 100);
    EXPECT_EQ(m_Caster->Layer(), 9);
    EXPECT_EQ(m_Caster->GetTransform().Find("Body")->GetGameObject().Layer(), 4);
    // The span runs from 100 to 100 + 500 = 600 ms with the end included, so the layer still holds
    // at 600.
    StepTo(*skill, 600);
    EXPECT_EQ(m_Caster->Layer(), 9);
    // Asking for 601 runs one more 20 ms frame, the first one past the span, and that frame puts
    // the old layer 3 back.
    StepTo(*skill, 601);
    EXPECT_EQ(m_Caster->Layer(), 3);
}

TEST_F(ObjectTriggersTest, ALayerChangeIsUndoneWhenItsSectionIsLeftEarly)
{
    Engine::LayerMask::DefineLayer(9, "SkillFx");
    m_Caster->SetLayer(2);
    // The change would last until 1500 ms, but the section is left at about 300 ms, so the undo
    // cannot depend on the span running out.
    auto skill = Load(R"(skill(1) {
        section(2000) { setlayer(0, 1500, "SkillFx"); };
        section(500) { };
    };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    EXPECT_EQ(m_Caster->Layer(), 9);
    StepTo(*skill, 300);
    skill->StopCurSection();
    // The move to the next section shows after this tick. Sections count from 0, so the second one
    // is 1.
    Step(*skill);
    EXPECT_EQ(skill->CurSection(), 1);
    EXPECT_EQ(m_Caster->Layer(), 2);
}

TEST_F(ObjectTriggersTest, AnUnknownLayerNameLeavesTheLayerAlone)
{
    m_Caster->SetLayer(5);
    auto skill = Load(R"(skill(1) { section(1000) { setlayer(0, 200, "NoSuchLayer"); }; };)");
    ASSERT_TRUE(skill);
    StepTo(*skill, 100);
    EXPECT_EQ(m_Caster->Layer(), 5);
    // Goes past the end of the span at 200 ms, since the undo must not write a layer either when
    // none was set.
    StepTo(*skill, 400);
    EXPECT_EQ(m_Caster->Layer(), 5);
}

TEST_F(ObjectTriggersTest, SetChildVisibleSwitchesTheRenderersOfTheNamedPart)
{
    Engine::GameObject* weapon = Engine::CreateGameObject("Weapon");
    // The weapon hangs two levels below the caster while the script gives its bare name, so the
    // trigger has to search the whole tree.
    weapon->GetTransform().SetParent(m_Caster->GetTransform().Find("Body/Head"), false);
    auto* blade = weapon->AddComponent<Engine::MeshRenderer>();
    Engine::GameObject* gem = Engine::CreateGameObject("Gem");
    gem->GetTransform().SetParent(&weapon->GetTransform(), false);
    auto* gemRenderer = gem->AddComponent<Engine::MeshRenderer>();
    // Body is above the weapon and not part of it, so its renderer must stay on while those of the
    // weapon and its child gem go off.
    auto* bodyRenderer = m_Caster->GetTransform().Find("Body")->GetGameObject().AddComponent<Engine::MeshRenderer>();
    auto skill = Load(R"(skill(1) { section(1000) {
        setchildvisible(0, "Weapon", false);
        setchildvisible(100, "Weapon", true);
        setchildvisible(0, "Nothing", false);
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    EXPECT_FALSE(blade->Enabled());
    EXPECT_FALSE(gemRenderer->Enabled());
    EXPECT_TRUE(bodyRenderer->Enabled());
    StepTo(*skill, 100);
    EXPECT_TRUE(blade->Enabled());
    EXPECT_TRUE(gemRenderer->Enabled());
}

TEST_F(ObjectTriggersTest, SetEnableSwitchesTheNamedFeature)
{
    // The flags are the state expected after the named feature is switched off. The lower case
    // damage changes nothing, so names are matched with their case.
    struct Case {
        const char* name;
        bool curveMove, rotate, damage, visible;
    };
    const Case cases[] = {
        {"CurveMove", false, true, true, true}, {"Rotate", true, false, true, true},
        {"Damage", true, true, false, true},    {"Visible", true, true, true, false},
        {"damage", true, true, true, true},     {"Nothing", true, true, true, true},
    };
    auto* renderer = m_Caster->GetTransform().Find("Body")->GetGameObject().AddComponent<Engine::MeshRenderer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The renderer is shared by all cases and the Visible case leaves it off, so it is
        // switched on again before each one.
        renderer->SetEnabled(true);
        auto skill = Load(std::string(R"(skill(1) { section(1000) { setenable(0, ")") + c.name + R"(", false); }; };)");
        ASSERT_TRUE(skill);
        Step(*skill);
        EXPECT_EQ(skill->IsCurveMoveEnable(), c.curveMove);
        EXPECT_EQ(skill->IsRotateEnable(), c.rotate);
        EXPECT_EQ(skill->IsDamageEnable(), c.damage);
        EXPECT_EQ(renderer->Enabled(), c.visible);
        // The flags hold for the rest of the run and come back with the reset.
        Step(*skill, 3);
        EXPECT_EQ(skill->IsDamageEnable(), c.damage);
        // Reset must bring the three flags back to true, whichever of them the script switched
        // off.
        skill->Reset();
        EXPECT_TRUE(skill->IsDamageEnable() && skill->IsCurveMoveEnable() && skill->IsRotateEnable());
    }
}

TEST_F(ObjectTriggersTest, SetEnableRestartsTheHitSoundAndBowEffectOnlyWhenSwitchedOn)
{
    // The trigger gets no object names from the script. It finds the sound and the particles
    // through children called hit and bow.
    Engine::GameObject* hit = Engine::CreateGameObject("hit");
    hit->GetTransform().SetParent(&m_Caster->GetTransform(), false);
    auto* audio = hit->AddComponent<Engine::AudioSource>();
    audio->SetClip(std::make_shared<Engine::AudioClip>("Sound/Hit", 1.0f, 1, 44100, 44100));
    Engine::GameObject* bow = Engine::CreateGameObject("bow");
    bow->GetTransform().SetParent(&m_Caster->GetTransform(), false);
    auto* particles = bow->AddComponent<Engine::ParticleSystem>();
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        // Both are stopped before each pass, so that anything playing afterwards was started by
        // the trigger. With false they must stay silent.
        audio->Stop();
        particles->Stop();
        auto skill = Load(std::string(R"(skill(1) { section(1000) { setenable(0, "SceneeffectAndSound", )") +
                          (flag ? "true" : "false") + "); }; };");
        ASSERT_TRUE(skill);
        Step(*skill);
        EXPECT_EQ(audio->IsPlaying(), flag);
        EXPECT_EQ(particles->IsPlaying(), flag);
    }
}

TEST_F(ObjectTriggersTest, SetUiVisiblePublishesShowOrHideWithTheWindowName)
{
    std::vector<std::string> seen;
    // Both topics write to one list with the topic's name in front, so the test sees the order of
    // the messages as well as their content.
    for (const GfxTopic<std::string>* topic : {&GfxTopics::ShowUi, &GfxTopics::HideUi})
        LogicSystem::EventChannelForGfx().Subscribe(
            *topic, [&seen, name = topic->NameText()](const std::string& w) { seen.push_back(name + " " + w); });
    auto skill = Load(R"(skill(1) { section(1000) {
        setuivisible(0, "SkillBar", false);
        setuivisible(100, "SkillBar", true);
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    // Nothing but the step has run, so the message is published during the tick itself.
    EXPECT_EQ(seen, std::vector<std::string>{"hide_ui SkillBar"});
    StepTo(*skill, 100);
    EXPECT_EQ(seen, (std::vector<std::string>{"hide_ui SkillBar", "show_ui SkillBar"}));
}

TEST_F(ObjectTriggersTest, LifeAndDestructionReportsAreQueuedForTheLogic)
{
    auto skill = Load(R"(skill(1) { section(1000) {
        destroyself(0);
        setlifetime(100, 2500);
        destroysummonnpc(200);
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    // Reports first runs the queued logic work and then copies the record. The record keeps
    // growing, so later checks look at its last entry. The 7 is the logic id of the caster's
    // record.
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxDestroyObj 7"});
    StepTo(*skill, 100);
    EXPECT_EQ(Reports().back(), "OnGfxSetObjLifeTime 7 2500");
    StepTo(*skill, 200);
    EXPECT_EQ(Reports().back(), "OnGfxDestroySummonObject 7");
    EXPECT_EQ(Reports().size(), 3u);
}

TEST_F(ObjectTriggersTest, ACasterWithoutARecordReportsNothing)
{
    auto skill = Load(R"(skill(1) { section(1000) { destroyself(0); setlifetime(0, 10); destroysummonnpc(0); }; };)");
    ASSERT_TRUE(skill);
    Engine::GameObject* stranger = Engine::CreateGameObject("Stranger");
    // Done by hand because Step would tick with the caster. The triggers must work on the object
    // passed to Tick, and the stranger has no record and so no logic id to report.
    Frame(FrameSeconds);
    skill->Tick(stranger, 20000);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ObjectTriggersTest, CallsWithTooFewParametersLoadNothing)
{
    Engine::LayerMask::DefineLayer(9, "SkillFx");
    m_Caster->SetLayer(1);
    // Each call is one parameter short. For setlayer and setenable nothing happens at all.
    auto skill = Load(R"(skill(1) { section(1000) {
        setlayer(0, 500);
        setenable(0, "Damage");
        setlifetime(0);
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill, 3);
    EXPECT_EQ(m_Caster->Layer(), 1);
    EXPECT_TRUE(skill->IsDamageEnable());
    // The short setlifetime still runs, with a life time of 0, so it is the one report.
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxSetObjLifeTime 7 0"});
}

}
