// The mecha battle's screen-space shadows: what the marker makes for a view
// camera, which cameras it switches, how it fits and restarts, the screen
// textures' size and format, and the blur and composite passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Graphics.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "frontend/input/cameras/LightCameraHelper.h"
#include "frontend/mecha/ShadowMark.h"

namespace {

// Builds one ShadowMark on a tilted light and one view camera on a bare engine, then starts the
// marker on that view and reads back the cameras, textures, shader globals and blits it leaves.
// StartWithViewCamera is the hinge of the tests: before it the marker makes no cameras, and a
// later call moves the shadow camera and the composite to the new view while the light camera and
// textures are kept. In a frame the light cameras draw depth maps, the shadow camera draws a mask
// which is then blurred, and the view is composed through that mask. Shader globals, the screen
// size, the blit log and the console are shared by the whole engine, so set-up and tear-down both
// reset it.
class ShadowMarkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Reset();
        // The shader names the marker's cameras and passes are checked against below: depth
        // capture for the light cameras, Csm for the shadow camera of a single set, pcf for that
        // of a cascade, then the blur and the composite. They are registered before the marker
        // exists.
        for (const char* name : {"shadow/DepthCapture", "Shadow/SceneShadowCsm", "Shadow/SceneShadowpcf",
                                 "shadow/GaussianBlur", "BlitForPost"})
            Engine::Shader::Register(name);
        // The mask textures take their size from the screen, so this has to be set before a test
        // starts the marker. The 960 x 540 expected at a scale of 2 comes from these numbers.
        Engine::Screen::SetResolution(1920, 1080, true);
        Engine::GameObject* light = Engine::CreateGameObject("ShadowLight");
        light->GetTransform().SetPosition({0, 40, 0});
        light->GetTransform().SetEulerAngles({60, 30, 0});
        m_Mark = light->AddComponent<ShadowMark>();
        m_View = MakeView("View");
    }
    void TearDown() override { Engine::Reset(); }

    static Engine::Camera* MakeView(const char* name)
    {
        Engine::GameObject* eye = Engine::CreateGameObject(name);
        eye->GetTransform().SetPosition({0, 6, -8});
        eye->GetTransform().SetEulerAngles({30, 0, 0});
        auto* view = eye->AddComponent<Engine::Camera>();
        // Far beyond the marker's shadow distance of 30, so that by default the shadow distance
        // and not the view's far plane limits the fit.
        view->SetFarClipPlane(500);
        return view;
    }
    // The active objects of that name with a camera.
    static std::vector<Engine::GameObject*> Cameras(const std::string& name)
    {
        std::vector<Engine::GameObject*> objects;
        for (Engine::Camera* camera : Engine::FindObjectsOfType<Engine::Camera>())
            if (camera->GetGameObject().Name() == name)
                objects.push_back(&camera->GetGameObject());
        return objects;
    }
    // Their parents' names.
    static std::vector<std::string> Named(const char* name)
    {
        std::vector<std::string> parents;
        // A camera without a parent still adds an empty string, so the list has one entry for each
        // camera. Comparing it with a list of one name therefore checks both that there is a
        // single camera and where it hangs.
        for (Engine::GameObject* object : Cameras(name))
            parents.push_back(object->GetTransform().Parent() ? object->GetTransform().Parent()->GetGameObject().Name()
                                                              : "");
        return parents;
    }

    ShadowMark* m_Mark = nullptr;
    Engine::Camera* m_View = nullptr;
};

TEST_F(ShadowMarkTest, ASplitOfZeroTurnsTheCascadeOffAndEnableSwitchesTheSingleSet)
{
    // The cascade is asked for, but a split of zero leaves no near range for it. The start has to
    // clear the flag itself, and what follows is the single set: one light camera, no second depth
    // map, and the Csm shader on the shadow camera.
    m_Mark->cascade = true;
    m_Mark->shadowDistanceSplit = 0;
    m_Mark->StartWithViewCamera(*m_View);
    EXPECT_FALSE(m_Mark->cascade);
    EXPECT_EQ(Named("Light Camera"), std::vector<std::string>{"ShadowLight"});
    EXPECT_TRUE(Named("Light Camera2").empty());
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_SplitDistance"), 0);
    ASSERT_TRUE(m_Mark->shadowCamera);
    ASSERT_NE(m_Mark->shadowCamera->ReplacementShader(), nullptr);
    EXPECT_EQ(m_Mark->shadowCamera->ReplacementShader()->Name(), "Shadow/SceneShadowCsm");
    EXPECT_EQ(m_Mark->lightCamera->ReplacementShader()->Name(), "shadow/DepthCapture");
    EXPECT_TRUE(m_Mark->lightCamera->Enabled());
    EXPECT_TRUE(m_Mark->shadowCamera->Enabled());
    EXPECT_TRUE(m_Mark->screenShadowRender->Enabled());
    EXPECT_EQ(Engine::Shader::GetGlobalTexture("_ShadowDepthMap"), m_Mark->depthTexture);
    EXPECT_EQ(Engine::Shader::GetGlobalTexture("_ShadowDepthMap2"), nullptr);
}

TEST_F(ShadowMarkTest, ACascadeFitsItsCamerasToTheSplitPlusFourAndToTheWholeDistanceInOrder)
{
    // The split and the distance stay at the marker's defaults, 10 and 30. The first light camera
    // is therefore expected to cover 10 + 4 = 14, reaching past the split, and the second the
    // whole 30.
    m_Mark->cascade = true;
    m_Mark->StartWithViewCamera(*m_View);
    ASSERT_TRUE(m_Mark->lightCamera2);
    EXPECT_EQ(m_Mark->shadowCamera->ReplacementShader()->Name(), "Shadow/SceneShadowpcf");
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_SplitDistance"), 10);
    EXPECT_EQ(Engine::Shader::GetGlobalTexture("_ShadowDepthMap2"), m_Mark->depthTexture2);
    // One texel of the depth map in texture coordinates. It has to follow the map's width, here
    // 1024, or the two expectations drift apart.
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_shadowMapPixelWidth"), 1.0f / 1024);
    EXPECT_EQ(m_Mark->depthTexture->Width(), 1024);
    EXPECT_EQ(m_Mark->depthTexture->Filter(), Engine::FilterMode::Point);
    EXPECT_EQ(m_Mark->depthTexture->DepthBits(), 16);
    // Each camera as a fit of its own distance would place it.
    Engine::GameObject* scratch = Engine::CreateGameObject("Scratch");
    // Placed under the marker so that the probe shares the light's space, as the real light
    // cameras do. The fit depends on the light's direction, so a probe elsewhere would not be a
    // fair measure.
    scratch->GetTransform().SetParent(&m_Mark->GetTransform(), false);
    auto* probe = scratch->AddComponent<Engine::Camera>();
    probe->SetOrthographic(true);
    // Square, as the shadow maps the light cameras render into.
    probe->SetAspect(1);
    // Keeps the probe out of the camera list read further down, which expects exactly the marker's
    // three cameras and the view.
    probe->SetEnabled(false);
    struct Case {
        Engine::Camera* Camera;
        float Distance;
        const char* Matrix;
    };
    for (const Case& c : {Case{m_Mark->lightCamera.Get(), 14, "_LightProjection"},
                          Case{m_Mark->lightCamera2.Get(), 30, "_LightProjection2"}}) {
        SCOPED_TRACE(c.Matrix);
        // The same helper fits the probe for the case's distance and publishes the result under a
        // matrix name of its own. Using the marker's own name here would overwrite the value about
        // to be compared.
        LightCameraHelper::UpdateLightCamera(*probe, m_Mark->GetTransform(), *m_View, c.Distance, "_Probe");
        EXPECT_NEAR(c.Camera->OrthographicSize(), probe->OrthographicSize(), 1e-4f);
        EXPECT_NEAR(c.Camera->FarClipPlane(), probe->FarClipPlane(), 1e-4f);
        EXPECT_TRUE(Engine::Shader::GetGlobalMatrix(c.Matrix) == Engine::Shader::GetGlobalMatrix("_Probe"));
    }
    // The frame's order: the second light, the first, the shadow camera, the view.
    std::vector<std::string> order;
    // The order matters because each stage reads what the one before wrote: the depth maps must be
    // drawn before the shadow camera samples them, and the mask must be ready before the view is
    // composed with it.
    for (Engine::Camera* camera : Engine::Camera::AllCameras())
        order.push_back(camera->GetGameObject().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Light Camera2", "Light Camera", "Shadow Camera", "View"}));
    // Disabled, all four go off; the maps stay.
    m_Mark->DisableShowMark();
    EXPECT_FALSE(m_Mark->lightCamera->Enabled());
    EXPECT_FALSE(m_Mark->lightCamera2->Enabled());
    EXPECT_FALSE(m_Mark->shadowCamera->Enabled());
    EXPECT_FALSE(m_Mark->screenShadowRender->Enabled());
    EXPECT_NE(m_Mark->depthTexture2, nullptr);
    // Since the maps were kept, enabling is enough to bring the cascade's cameras back; no new
    // start with a view camera is needed.
    m_Mark->EnableShowMark();
    EXPECT_TRUE(m_Mark->lightCamera2->Enabled());
}

TEST_F(ShadowMarkTest, TheShadowCamerasFarPlaneAndTheLightFitFollowTheShadowDistance)
{
    struct Case {
        const char* Name;
        float ShadowDistance;
        float ViewFar;
        float ShadowFar;
    };
    // The expected far plane is the smaller of near plus shadow distance and the view's own far
    // plane. With a near plane of 0.3, a distance of 30 gives 30.3 under a view of 500, but a view
    // ending at 20 wins and gives 20. A distance of -1 sets no limit, so the view's 500 is taken.
    const Case cases[] = {
        {"30 of 500", 30, 500, 30.3f},
        {"to the view's far plane", -1, 500, 500},
        {"a view nearer than near + 30", 30, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_View->SetFarClipPlane(c.ViewFar);
        m_Mark->shadowDistance = c.ShadowDistance;
        m_Mark->StartWithViewCamera(*m_View);
        EXPECT_NEAR(m_Mark->shadowCamera->FarClipPlane(), c.ShadowFar, 1e-4f);
        EXPECT_FLOAT_EQ(m_Mark->shadowCamera->NearClipPlane(), m_View->NearClipPlane());
        EXPECT_FLOAT_EQ(m_Mark->shadowCamera->FieldOfView(), m_View->FieldOfView());
        EXPECT_EQ(m_Mark->shadowCamera->Depth(), -2);
        EXPECT_FALSE(m_Mark->shadowCamera->AllowHDR());
        EXPECT_FALSE(m_Mark->shadowCamera->AllowMSAA());
        EXPECT_FALSE(m_Mark->shadowCamera->UseOcclusionCulling());
    }
    // -1: the fit reaches the view's far plane.
    m_View->SetFarClipPlane(500);
    m_Mark->shadowDistance = -1;
    m_Mark->StartWithViewCamera(*m_View);
    // The light cameras were made with the first view; the frame refits them.
    m_Mark->UpdateLightCamera();
    // The depth range of the light camera stands for how far the fit reaches. It also depends on
    // the angle between light and view, so the test compares the ranges for 500 and 30 instead of
    // expecting an exact number.
    const float reachToFar = m_Mark->lightCamera->FarClipPlane() - m_Mark->lightCamera->NearClipPlane();
    m_Mark->shadowDistance = 30;
    m_Mark->UpdateLightCamera();
    EXPECT_GT(reachToFar, m_Mark->lightCamera->FarClipPlane() - m_Mark->lightCamera->NearClipPlane());
}

TEST(ShadowMarkScreen, TheScreenTexturesAreCappedAtTwoThousandFortyEightAndDividedByTheScale)
{
    struct Case {
        int Width, Height, Scale;
        int ExpectedWidth, ExpectedHeight;
    };
    // The longer side is brought down to 2048 and the other shrinks in proportion: 2560 x 1440 is
    // scaled by 0.8 to 2048 x 1152, and 1080 x 2340 gives 1080 * 2048 / 2340 = 945.2, kept as 945.
    // A screen within the cap keeps its size, and a scale of 2 then halves both sides.
    const Case cases[] = {
        {2560, 1440, 1, 2048, 1152}, {1080, 2340, 1, 945, 2048}, {3000, 3000, 1, 2048, 2048},
        {1920, 1080, 1, 1920, 1080}, {1920, 1080, 2, 960, 540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height) + " / " + std::to_string(c.Scale));
        int width = 0;
        int height = 0;
        ShadowMark::ScreenTextureSize(c.Width, c.Height, c.Scale, width, height);
        EXPECT_EQ(width, c.ExpectedWidth);
        EXPECT_EQ(height, c.ExpectedHeight);
    }
}

TEST_F(ShadowMarkTest, TheMaskTakesTheSmallestSupportedFormatAndTheLogNamesIt)
{
    using Format = Engine::RenderTextureFormat;
    struct Case {
        std::vector<Format> Off;
        Format Expected;
        const char* Line;
    };
    // Each row switches off more formats than the one before, which walks down the order of
    // preference: R8 first, RG16 once R8 is gone, RGB565 once both RG formats are gone too, and
    // Default when none of the four is left.
    const Case cases[] = {
        {{}, Format::R8, "used rcb formart: R8"},
        {{Format::R8}, Format::RG16, "used rcb formart: RG16"},
        {{Format::R8, Format::RG16, Format::RG32}, Format::RGB565, "used rcb formart: RGB565"},
        {{Format::R8, Format::RG16, Format::RG32, Format::RGB565}, Format::Default, "used rcb formart: Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        Engine::RenderTexture::ResetPool();
        // Support is static state of the texture class and not of one marker, so it has to be set
        // before the start below creates the textures.
        for (Format off : c.Off)
            Engine::RenderTexture::SetFormatSupported(off, false);
        // Without this a line logged for an earlier row could satisfy the search below. The format
        // is reported at error level, and the search text has to match the message letter for
        // letter.
        Engine::Console::Clear();
        Engine::GameObject* light = Engine::CreateGameObject("Light");
        auto* mark = light->AddComponent<ShadowMark>();
        mark->SCALE = 2;
        mark->StartWithViewCamera(*MakeView("Eye"));
        ASSERT_NE(mark->screenShadowTexture, nullptr);
        EXPECT_EQ(mark->screenShadowTexture->Format(), c.Expected);
        EXPECT_EQ(mark->bluredShadowTexture->Format(), c.Expected);
        EXPECT_EQ(mark->screenShadowTexture->Width(), 960);
        EXPECT_EQ(mark->bluredShadowTexture->Height(), 540);
        // The mask needs a depth buffer because the shadow camera draws scene geometry into it.
        // The blur texture is only the target of a full-screen pass and carries none.
        EXPECT_EQ(mark->screenShadowTexture->DepthBits(), 16);
        EXPECT_EQ(mark->bluredShadowTexture->DepthBits(), 0);
        EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, c.Line));
        Engine::DestroyNow(light);
    }
    // The last row leaves four formats switched off, so the pool is reset once more after the
    // loop.
    Engine::RenderTexture::ResetPool();
}

TEST_F(ShadowMarkTest, ASecondViewCameraGetsTheOneShadowCameraAndTheOnlyComposite)
{
    m_Mark->StartWithViewCamera(*m_View);
    // Kept to compare by identity after the second start: the light camera and both textures must
    // be the very same objects, not equal replacements.
    const auto lightCamera = m_Mark->lightCamera.Get();
    const auto depth = m_Mark->depthTexture;
    const auto mask = m_Mark->screenShadowTexture;
    Engine::Camera* second = MakeView("SecondView");
    // Changed between the two starts, so the second has to resize the existing mask from 1920 to
    // 1280 wide.
    Engine::Screen::SetResolution(1280, 720, true);
    m_Mark->StartWithViewCamera(*second);
    // The checks wait for a frame so that removals put off to the end of a frame also count as
    // done.
    Engine::RunFrame(0.016f);
    EXPECT_EQ(Named("Shadow Camera"), std::vector<std::string>{"SecondView"});
    EXPECT_EQ(m_Mark->lightCamera.Get(), lightCamera);
    EXPECT_EQ(Cameras("Light Camera").size(), 1u);
    EXPECT_EQ(m_Mark->depthTexture, depth);
    // The mask is the same texture, sized to the screen of now.
    EXPECT_EQ(m_Mark->screenShadowTexture, mask);
    EXPECT_EQ(mask->Width(), 1280);
    // One composite, on the camera in use; the same camera twice keeps it.
    EXPECT_EQ(m_View->GetGameObject().GetComponent<ScreenShadowRender>(), nullptr);
    ScreenShadowRender* composite = second->GetGameObject().GetComponent<ScreenShadowRender>();
    ASSERT_NE(composite, nullptr);
    m_Mark->StartWithViewCamera(*second);
    Engine::RunFrame(0.016f);
    EXPECT_EQ(second->GetGameObject().GetComponents<ScreenShadowRender>().size(), 1u);
    EXPECT_EQ(second->GetGameObject().GetComponent<ScreenShadowRender>(), composite);
    EXPECT_EQ(Named("Shadow Camera"), std::vector<std::string>{"SecondView"});
}

TEST_F(ShadowMarkTest, TheMaskIsBlurredDownThenAcrossAndTheViewIsComposedThroughIt)
{
    m_Mark->blurRadius = 2;
    m_Mark->StartWithViewCamera(*m_View);
    // Drops any blits logged during the start, so that the three counted below come from this one
    // render of the shadow camera.
    Engine::Graphics::ClearBlits();
    m_Mark->shadowCamera->Render();
    const std::vector<Engine::BlitRecord> blits = Engine::Graphics::Blits();
    ASSERT_EQ(blits.size(), 3u);
    // The first blit fills the mask, the second blurs it into the other texture and the third
    // blurs it back. The result ends in the texture it began in, which is the one the composite
    // reads below.
    EXPECT_EQ(blits[0].Destination, "screenShadowTexture");
    EXPECT_EQ(blits[1].Source, "screenShadowTexture");
    EXPECT_EQ(blits[1].Destination, "bluredShadowTexture");
    EXPECT_EQ(blits[1].Material, "shadow/GaussianBlur");
    EXPECT_EQ(blits[2].Source, "bluredShadowTexture");
    EXPECT_EQ(blits[2].Destination, "screenShadowTexture");
    const auto* blur = m_Mark->shadowCamera->GetGameObject().GetComponent<ViewShadowRender>();
    ASSERT_NE(blur, nullptr);
    // The last pass runs across.
    EXPECT_FLOAT_EQ(blur->BlurMaterial()->GetVector("_offsets").x, 2);
    EXPECT_FLOAT_EQ(blur->BlurMaterial()->GetVector("_offsets").y, 0);

    Engine::Graphics::ClearBlits();
    m_View->Render();
    ASSERT_EQ(Engine::Graphics::Blits().size(), 1u);
    EXPECT_EQ(Engine::Graphics::Blits()[0].Material, "BlitForPost");
    const auto& material = m_Mark->screenShadowRender->CompositeMaterial();
    EXPECT_EQ(material->GetTexture("_ShadowTex"), m_Mark->screenShadowTexture);
    EXPECT_FLOAT_EQ(material->GetFloat("_Intension"), 0.5f);
    EXPECT_FLOAT_EQ(material->GetColor("_Color").a, 1);
}

TEST_F(ShadowMarkTest, NothingIsMadeOrFittedBeforeAViewCameraAndTheMarkerLeavesWithItsObject)
{
    // Called before any start, when the marker has no view and no cameras. All three calls must
    // return without making anything.
    m_Mark->UpdateLightCamera();
    m_Mark->EnableShowMark();
    m_Mark->InitShadowMark();
    EXPECT_FALSE(m_Mark->IsAviable());
    EXPECT_TRUE(Cameras("Light Camera").empty());
    // Masks given at once reach the cameras that exist.
    m_Mark->StartWithViewCamera(*m_View);
    // The first mask goes to the light camera and the second to the shadow camera. Two different
    // bits are used so that a swap would show.
    m_Mark->InitCullingMask(1 << 8, 1 << 9, true);
    EXPECT_EQ(m_Mark->lightCamera->CullingMask().Value, 1u << 8);
    EXPECT_EQ(m_Mark->shadowCamera->CullingMask().Value, 1u << 9);
    EXPECT_EQ(ShadowMark::Live(), m_Mark);
    // From here m_Mark points to a destroyed component, so only the static Live may be asked.
    Engine::DestroyNow(&m_Mark->GetGameObject());
    EXPECT_EQ(ShadowMark::Live(), nullptr);
}

// Twenty restarts on two cameras in turn, and twenty markers made and
// destroyed, leave the objects of one: one light camera, one shadow camera
// on the camera in use and one composite in the scene.
TEST_F(ShadowMarkTest, TwentyRestartsAndTwentyMarkersLeaveWhatOneLeaves)
{
    Engine::Camera* second = MakeView("SecondView");
    auto composites = [] { return Engine::FindObjectsOfType<ScreenShadowRender>().size(); };
    m_Mark->StartWithViewCamera(*m_View);
    Engine::RunFrame(0.016f);
    // Counted after the second view exists and one frame has run, so both views and one full set
    // of shadow objects are in the number the loops must come back to.
    const std::size_t objects = Engine::SceneObjectCount();
    for (int i = 0; i < 20; ++i) {
        // Even turns use the second view and odd ones the first. The last turn is 19, so the loop
        // ends on the first view, where the shadow camera is then expected.
        m_Mark->StartWithViewCamera(i % 2 == 0 ? *second : *m_View);
        Engine::RunFrame(0.016f);
    }
    EXPECT_EQ(Engine::SceneObjectCount(), objects);
    EXPECT_EQ(Cameras("Light Camera").size(), 1u);
    EXPECT_EQ(Named("Shadow Camera"), std::vector<std::string>{"View"});
    EXPECT_EQ(composites(), 1u);

    for (int i = 0; i < 20; ++i) {
        Engine::DestroyNow(&m_Mark->GetGameObject());
        Engine::GameObject* light = Engine::CreateGameObject("ShadowLight");
        // The old pointer died with its object, so the member is replaced before it is used again.
        // Each new marker starts on the same view, where leftovers of the one before would pile up
        // and raise the counts.
        m_Mark = light->AddComponent<ShadowMark>();
        m_Mark->StartWithViewCamera(*m_View);
        Engine::RunFrame(0.016f);
    }
    EXPECT_EQ(Engine::SceneObjectCount(), objects);
    EXPECT_EQ(Cameras("Light Camera").size(), 1u);
    EXPECT_EQ(Named("Shadow Camera"), std::vector<std::string>{"View"});
    EXPECT_EQ(composites(), 1u);
}

}  // namespace
