// The camera triggers: scripted camera moves and turns that hold the
// camera, the follow camera's speed and distance messages, the span
// overrides of culling mask, field of view and skybox, the black scene and
// the global time scale.

#include <gtest/gtest.h>

#include <cmath>

#include "GfxModule/Skill/TriggerUtil.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Rendering/RenderSettings.h"
#include "Support/CameraMoveFixture.h"

using namespace CameraMoveTests;

namespace {

// The fade controller of the black-camera template: keeps what it is told.
class BlackFader final : public Engine::Component {
public:
    // Lets SetBlackPercent be called by its name, as a message to the object that carries the
    // fader.
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        methods.Add("SetBlackPercent", &BlackFader::SetBlackPercent);
    }
    void SetBlackPercent(float percent) { Percents().push_back(percent); }
    // Static because the trigger makes the fader itself, from a template, so the test has no
    // instance to ask; the values also outlive the clone. Nothing empties the list between tests:
    // a test that reads it has to clear it first.
    static std::vector<float>& Percents()
    {
        static std::vector<float> s_Percents;
        return s_Percents;
    }
};

class CameraTriggersTest : public CameraMoveFixture {
protected:
    void SetUp() override
    {
        CameraMoveFixture::SetUp();
        // A layer's number is its bit in a culling mask, so "Player" is 1 << 8 in the checks
        // below, and 0x3FF covers layers 0 to 9, both of these included.
        Engine::LayerMask::DefineLayer(8, "Player");
        Engine::LayerMask::DefineLayer(9, "Monster");
    }
    void TearDown() override
    {
        // The skill goes first, so whatever its triggers still put back on destruction happens
        // while the camera exists and before the time scale is set to 1. Layers and time scale are
        // global and would otherwise leak into the next test.
        m_Skill.reset();
        Engine::LayerMask::ResetLayers();
        Engine::Time::SetTimeScale(1.0f);
        CameraMoveFixture::TearDown();
    }
};

TEST_F(CameraTriggersTest, ACameraMoveCoversItsWholeCurveAtTheSectionEndAndReleasesTheCameraOnce)
{
    // 4 x 0.5 - 8 x 0.5 x 0.5 / 2 = 1 unit along z, whatever the tick lengths.
    for (const std::int64_t step : {20000, 33000, 70000}) {
        SCOPED_TRACE(step);
        // The pass before left the camera at z = 1; without this the loop below would end before
        // its first tick.
        m_MainCamera->GetTransform().SetPosition({0, 0, 0});
        m_Recorder->Messages.clear();
        Start("section(3000) { movecamera(0, true, 0.5, 0, 0, 4, 0, 0, -8); };");
        // The speed falls to 0 at the end, so only the tick that passes the
        // end brings the camera to the whole distance.
        int ticks = 0;
        // The cap on ticks turns a camera that never arrives into a failed check instead of an
        // endless loop.
        while (std::fabs(CameraPosition().z - 1.0f) > 1e-4f && ticks < 100) {
            Tick(step);
            ++ticks;
        }
        EXPECT_LE(static_cast<std::int64_t>(ticks) * step, 500000 + 2 * step);
        // Arrival may be seen one tick early because the curve is flat at its end: with 33 ms
        // ticks, the 15th stands at 495 ms, where the camera is 4 x 0.005 x 0.005 = 0.0001 short,
        // right at the loop's tolerance.
        EXPECT_GE(static_cast<std::int64_t>(ticks) * step, 500000 - step);
        EXPECT_EQ(m_Recorder->Messages, std::vector<std::string>{"BeginShake"});
        // Reaching the full distance does not release the camera yet; the next tick does.
        Tick(step);
        EXPECT_EQ(m_Recorder->Messages, (std::vector<std::string>{"BeginShake", "EndShake"}));
        // Runs to the end of the section, which must neither release the camera a second time nor
        // move it.
        TickFor(3000000, step);
        EXPECT_EQ(m_Recorder->Count("EndShake"), 1);
        EXPECT_NEAR(CameraPosition().z, 1.0f, 1e-4f);
        EXPECT_GT(m_Recorder->LookAts, 0);
    }
}

TEST_F(CameraTriggersTest, TheLaterOfTwoOverlappingCameraMovesHoldsTheCameraAndReleasesItOnce)
{
    Start("section(3000) { movecamera(0, false, 1, 0, 0, 1, 0, 0, 0); movecamera(100, false, 1, 1, 0, 0, 0, 0, 0); };");
    TickFor(1500000);
    // Both moves take the camera, but the first has lost it by the time it ends and so sends no
    // EndShake.
    EXPECT_EQ(m_Recorder->Count("BeginShake"), 2);
    EXPECT_EQ(m_Recorder->Count("EndShake"), 1);
    // The first moved for 100 ms along z, the second for its whole second along x.
    ExpectNear(CameraPosition(), {1.0f, 0, 0.1f}, 0.03f);
}

TEST_F(CameraTriggersTest, ACameraMoveWithoutSectionsOrFromAnotherCasterNeverTakesTheCamera)
{
    Start("section(500) { movecamera(0, true); };");
    TickFor(200000);
    EXPECT_TRUE(m_Recorder->Messages.empty());

    // The same kind of script from an actor other than the fixture's caster. Its move has all its
    // numbers and would have gone 4 x 0.2 = 0.8 units by the check, so it is the caster that makes
    // the difference.
    Engine::GameObject* other = AddActor(2, "Other", 102);
    Start("section(500) { movecamera(0, true, 0.5, 0, 0, 4, 0, 0, 0); rotatecamera(0, 400, vector3(0, 90, 0)); };",
          other);
    TickFor(200000);
    EXPECT_TRUE(m_Recorder->Messages.empty());
    ExpectNear(CameraPosition(), {0, 0, 0});
}

TEST_F(CameraTriggersTest, ACameraTurnFollowsTheScaledSkillTime)
{
    Start("section(2000) { rotatecamera(0, 1000, vector3(0, 90, 0)); };");
    TickFor(1100000);
    // The tolerance leaves room for one 20 ms tick, which turns the camera by 90 x 0.02 = 1.8
    // degrees.
    EXPECT_NEAR(m_MainCamera->GetTransform().EulerAngles().y, 90.0f, 2.0f);
    EXPECT_EQ(m_Recorder->Messages, (std::vector<std::string>{"BeginShake", "EndShake"}));
}

TEST_F(CameraTriggersTest, FollowSpeedAndDistanceReachTheFollowCamera)
{
    // The three triggers are staggered: speed and distance are set at 0 ms, the distance falls
    // back when its 200 ms are over, and the speed is reset at 500 ms. The checks at 300 and 600
    // ms fall after one change each.
    Start("section(1000) { setcamerafollowspeed(0, 12, 1.5, 40, 3, 3); setmaincamera(0, 200, 6, 4); "
          "resetcamerafollowspeed(500); };");
    Tick(0);
    EXPECT_FLOAT_EQ(m_Follow->MaxSpeedDistance(), 12.0f);
    EXPECT_FLOAT_EQ(m_Follow->MinSpeedDistance(), 1.5f);
    EXPECT_FLOAT_EQ(m_Follow->MaxSpeed(), 40.0f);
    EXPECT_FLOAT_EQ(m_Follow->MinSpeed(), 3.0f);
    EXPECT_EQ(m_Follow->Power(), 3);
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 6.0f);
    EXPECT_FLOAT_EQ(m_Follow->Height(), 4.0f);
    TickFor(300000);
    EXPECT_FLOAT_EQ(m_Follow->Distance(), 10.0f);
    EXPECT_FLOAT_EQ(m_Follow->Height(), 8.0f);
    EXPECT_GE(m_Recorder->Count("ResetDistanceAndHeight"), 1);
    TickFor(300000);
    EXPECT_FLOAT_EQ(m_Follow->MaxSpeed(), 30.0f);
    EXPECT_EQ(m_Follow->Power(), 2);
}

TEST_F(CameraTriggersTest, TheCameraFollowSwitchOfASkillReachesTheFollowCamera)
{
    // False comes first, so the second pass has to switch following on again.
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        Start(std::string(R"(section(1000) { setenable(0, "CameraFollow", )") + (flag ? "true" : "false") + "); };");
        Tick(0);
        EXPECT_EQ(m_Follow->IsFollowEnable(), flag);
    }
}

TEST_F(CameraTriggersTest, SpanOverridesRestoreTheValueInForceWhenTheSpanBegan)
{
    // These values are in force when the instance is made. They differ from the ones set after
    // Start, so a trigger that saved its old value too early would bring back 0x0F and 60.
    m_Camera->SetCullingMask(Engine::LayerMask{0x0Fu});
    m_Camera->SetFieldOfView(60.0f);
    const auto sky = std::make_shared<Engine::Material>("Sky");
    Engine::RenderSettings::SetSkybox(sky);
    Start("section(1000) { cullingmask(100, 200, \"Player\", \"NotALayer\"); fieldofview(100, 200, 35); "
          "skyboxmaterial(100, 200, \"Prefabs/NotAMaterial\"); };");
    // Changed after the instance was made and before the span: this is what comes back.
    m_Camera->SetCullingMask(Engine::LayerMask{0xF0u});
    m_Camera->SetFieldOfView(50.0f);
    TickFor(120000);
    // The undefined layer name is not skipped: it adds bit 31 to the mask.
    EXPECT_EQ(m_Camera->CullingMask().Value, (1u << 8) | (1u << 31));
    EXPECT_FLOAT_EQ(m_Camera->FieldOfView(), 35.0f);
    // A material that cannot be loaded clears the skybox for the span instead of keeping the old
    // one.
    EXPECT_EQ(Engine::RenderSettings::Skybox(), nullptr);
    TickFor(200000);
    EXPECT_EQ(m_Camera->CullingMask().Value, 0xF0u);
    EXPECT_FLOAT_EQ(m_Camera->FieldOfView(), 50.0f);
    // Compares pointers: the very same material object has to come back.
    EXPECT_EQ(Engine::RenderSettings::Skybox(), sky);
}

TEST_F(CameraTriggersTest, ASpanOverrideLeftBeforeItsStartChangesNothing)
{
    m_Camera->SetFieldOfView(45.0f);
    // The section ends at 50 ms, before either span begins at 100 ms. Nothing was saved by then,
    // so nothing may be restored: a field of view of 45 instead of 55 would mean that an old value
    // was written back.
    Start("section(50) { fieldofview(100, 200, 35); cullingmask(100, 200, \"Player\"); };");
    m_Camera->SetFieldOfView(55.0f);
    TickFor(200000);
    EXPECT_FLOAT_EQ(m_Camera->FieldOfView(), 55.0f);
    EXPECT_EQ(m_Camera->CullingMask().Value, 0xFFFFFFFFu);
}

TEST_F(CameraTriggersTest, TheBlackSceneDarkensAllButTheIgnoredLayersAndGivesTheCameraBack)
{
    // The template below names its components by type, so the fader must be registered under that
    // name before the prefab is loaded.
    Engine::ComponentRegistry::Register<BlackFader>("BlackFader");
    BlackFader::Percents().clear();
    BridgeTests::WriteText(m_Root / "Resources/Prefabs/BlackCamera.prefab",
                           R"({"name":"BlackCamera","components":[{"type":"Camera"},{"type":"BlackFader"}]})");
    m_Camera->SetDepth(5.0f);
    m_Camera->SetCullingMask(Engine::LayerMask{0x3FFu});
    // Fades in for 100 ms, holds for 200 and fades out for 100, so the scene is over at 400 ms;
    // the second check comes at 460.
    Start("section(1000) { blackscene(0, \"Prefabs/BlackCamera\", 0.8, 100, 200, 100, \"Player\"); };");
    TickFor(60000);
    Engine::GameObject* black = Engine::GameObject::FindActive("BlackCamera(Clone)");
    ASSERT_NE(black, nullptr);
    const auto* blackCamera = black->GetComponent<Engine::Camera>();
    EXPECT_EQ(m_Camera->CullingMask().Value, 1u << 8);
    // The work is split by layer. The black camera, one depth lower at 5 - 1 = 4, draws first with
    // everything but "Player"; the main camera then draws "Player" alone and must not clear, or it
    // would wipe the darkened picture.
    EXPECT_EQ(m_Camera->ClearFlags(), Engine::CameraClearFlags::Nothing);
    EXPECT_EQ(blackCamera->CullingMask().Value, 0x3FFu & ~(1u << 8));
    EXPECT_FLOAT_EQ(blackCamera->Depth(), 4.0f);
    EXPECT_EQ(blackCamera->ClearFlags(), Engine::CameraClearFlags::Skybox);
    // Fade-in from 0 at the start to the full 0.8 at 100 ms.
    ASSERT_GE(BlackFader::Percents().size(), 3u);
    EXPECT_FLOAT_EQ(BlackFader::Percents().front(), 0.0f);
    // The last tick stands at 60 of the 100 ms fade-in, which gives 0.8 x 0.6 = 0.48.
    EXPECT_NEAR(BlackFader::Percents().back(), 0.8f * 0.6f, 1e-5f);
    TickFor(400000);
    EXPECT_EQ(m_Camera->CullingMask().Value, 0x3FFu);
    EXPECT_EQ(m_Camera->ClearFlags(), Engine::CameraClearFlags::Skybox);
    EXPECT_FLOAT_EQ(BlackFader::Percents().back(), 0.0f);
}

TEST_F(CameraTriggersTest, ABlackSceneWithoutItsTemplateLeavesTheMainCameraAlone)
{
    m_Camera->SetCullingMask(Engine::LayerMask{0x3FFu});
    Start("section(1000) { blackscene(0, \"Prefabs/Missing\", 0.8, 0, 200, 0); };");
    TickFor(300000);
    EXPECT_EQ(m_Camera->CullingMask().Value, 0x3FFu);
    EXPECT_EQ(m_Camera->ClearFlags(), Engine::CameraClearFlags::Skybox);
}

TEST_F(CameraTriggersTest, TheTimeScaleHoldsFromItsStartToItsEndTimeWithAScaledFixedStep)
{
    const float fixedStep = Engine::Time::FixedDeltaTime();
    // The last argument is an end time, not a length: the scale is back at 1 by 320 ms, where a
    // length of 300 would have lasted until 400. The 200 ms ticked under the scale also count in
    // full, not as 40.
    Start("section(1000) { timescale(100, 0.2, 300); };");
    TickFor(80000);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    TickFor(40000);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.2f);
    // The fixed step shrinks along with the scale and has to return with it.
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), fixedStep * 0.2f);
    TickFor(200000);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), fixedStep);
}

TEST_F(CameraTriggersTest, ATimeScaleInterruptedBySectionEndIsRestored)
{
    const float fixedStep = Engine::Time::FixedDeltaTime();
    Start("section(100) { timescale(0, 0.5, 800); };");
    Tick();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.5f);
    // At about 220 ms the trigger's own end time of 800 is still far off, so it is the section's
    // end at 100 ms that restores both values.
    TickFor(200000);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), fixedStep);
}

}
