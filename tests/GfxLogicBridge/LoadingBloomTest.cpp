/*
 * Runs the loading bloom effect through whole frames and camera renders, then checks which shader
 * passes were blitted, what its material holds and how its strength changes over time. The fixture
 * puts the effect on a camera that draws into a 1280x720 target. A test calls Frame to update the
 * effect, clears the blit record, renders the camera and reads the passes back. The blit record
 * and the support switches are global engine state, so the tests clear the record before a render
 * and the device test switches the support back on.
 */
#include <gtest/gtest.h>

#include "GfxLogicBridge/MobileBloomForLoading.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Graphics.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

class LoadingBloomTest : public BridgeFixture {
protected:
    MobileBloomForLoading* MakeBloom(bool shaderSupported = true)
    {
        // Registered before the component exists, so its lookup by name finds a shader with the
        // wanted support flag.
        Engine::Shader::Register(MobileBloomForLoading::c_ShaderName, shaderSupported);
        Engine::GameObject* obj = Engine::CreateGameObject("LoadingCamera");
        m_Camera = obj->AddComponent<Engine::Camera>();
        m_Target = std::make_shared<Engine::RenderTexture>("Screen", 1280, 720);
        m_Camera->SetTargetTexture(m_Target);
        return obj->AddComponent<MobileBloomForLoading>();
    }
    std::vector<int> Passes() const
    {
        std::vector<int> passes;
        for (const auto& blit : Engine::Graphics::Blits())
            passes.push_back(blit.Pass);
        return passes;
    }

    Engine::Camera* m_Camera = nullptr;
    std::shared_ptr<Engine::RenderTexture> m_Target;
};

TEST_F(LoadingBloomTest, FirstFrameRampsFromTwoAndDrawsAtAQuarterOfTheSize)
{
    MobileBloomForLoading* bloom = MakeBloom();
    Frame(0.02f);
    ASSERT_NE(bloom->apply, nullptr);
    EXPECT_EQ(bloom->rtFormat, Engine::RenderTextureFormat::RGB565);
    // The ramp falls from 2 to 0.5 in 1.5 seconds, which is 1 per second, so one frame of 0.02
    // gives 2 - 0.02 = 1.98.
    EXPECT_FLOAT_EQ(bloom->intensity, 1.98f);
    Engine::Graphics::ClearBlits();
    m_Camera->Render();
    EXPECT_EQ(Passes(), (std::vector<int>{1, 2, 3, 0}));
    const Engine::Vector4 parameter = bloom->apply->GetVector("_Parameter");
    EXPECT_FLOAT_EQ(parameter.x, 0.0625f);
    EXPECT_NEAR(parameter.w, -0.98f, 1e-5f);
    // The material still refers to the quarter-size texture (1280 / 4 = 320, 720 / 4 = 180) after
    // the render, although the count of temporaries in use is back at zero.
    auto bloomTexture = std::dynamic_pointer_cast<Engine::RenderTexture>(bloom->apply->GetTexture("_Bloom"));
    ASSERT_NE(bloomTexture, nullptr);
    EXPECT_EQ(bloomTexture->Width(), 320);
    EXPECT_EQ(bloomTexture->Height(), 180);
    EXPECT_EQ(bloomTexture->Format(), Engine::RenderTextureFormat::RGB565);
    EXPECT_EQ(Engine::Graphics::Blits().back().Destination, "Screen");
    EXPECT_EQ(Engine::RenderTexture::TemporariesInUse(), 0);
}

TEST_F(LoadingBloomTest, IntensitySettlesAtHalfAfterOneAndAHalfSeconds)
{
    MobileBloomForLoading* bloom = MakeBloom();
    // 100 frames of 0.02 make 2 seconds, half a second more than the ramp lasts. A ramp that did
    // not stop would have reached 0 by then.
    for (int i = 0; i < 100; ++i)
        Frame(0.02f);
    EXPECT_FLOAT_EQ(bloom->intensity, 0.5f);
}

TEST_F(LoadingBloomTest, DamageFlashUsesTheStrongPassUntilItFadesBelowHalf)
{
    MobileBloomForLoading* bloom = MakeBloom();
    Frame(0.02f);
    bloom->OnDamage();
    std::vector<int> firstPasses;
    for (int i = 0; i < 12; ++i) {
        // The update comes before the render, so sample n sees n fade steps. The tenth is at 1 -
        // 0.55 = 0.45 and falls back to pass 1.
        Frame(0.02f);
        Engine::Graphics::ClearBlits();
        m_Camera->Render();
        firstPasses.push_back(Passes().at(0));
    }
    // 1 - 2.75 * 0.02 * n stays at 0.5 or more for n up to 9.
    EXPECT_EQ(firstPasses, (std::vector<int>{5, 5, 5, 5, 5, 5, 5, 5, 5, 1, 1, 1}));
    EXPECT_NEAR(bloom->agonyTint, 1.0f - 12 * 2.75f * 0.02f, 1e-5f);
}

TEST_F(LoadingBloomTest, UnsupportedDevicesSwitchTheEffectOffWithoutAnError)
{
    struct Case {
        const char* device;
        bool imageEffects;
        bool renderTargets;
        bool shaderSupported;
        bool rgb565;
        bool enabled;
        Engine::RenderTextureFormat format;
    };
    // The first three rows each take away something the effect can't do without. Missing RGB565
    // support only changes the format to Default and leaves the effect on.
    const std::vector<Case> cases = {
        {"no image effects", false, true, true, true, false, Engine::RenderTextureFormat::Default},
        {"no render targets", true, false, true, true, false, Engine::RenderTextureFormat::Default},
        {"shader not supported", true, true, false, true, false, Engine::RenderTextureFormat::Default},
        {"no 16-bit targets", true, true, true, false, true, Engine::RenderTextureFormat::Default},
        {"everything", true, true, true, true, true, Engine::RenderTextureFormat::RGB565},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // Set before the component gets its first frame, so its support check meets this row's
        // device.
        Engine::Graphics::SetSupportsImageEffects(c.imageEffects);
        Engine::RenderTexture::SetFormatSupported(Engine::RenderTextureFormat::Default, c.renderTargets);
        Engine::RenderTexture::SetFormatSupported(Engine::RenderTextureFormat::RGB565, c.rgb565);
        Engine::Console::Clear();
        MobileBloomForLoading* bloom = MakeBloom(c.shaderSupported);
        Frame(0.02f);
        EXPECT_EQ(bloom->Enabled(), c.enabled);
        EXPECT_EQ(bloom->rtFormat, c.format);
        EXPECT_EQ(bloom->apply != nullptr, c.enabled);
        // A switched-off effect leaves the camera's image alone.
        Engine::Graphics::ClearBlits();
        m_Camera->Render();
        EXPECT_EQ(Passes().size(), c.enabled ? 4u : 0u);
        EXPECT_TRUE(Engine::Console::Texts(Engine::ConsoleLevel::Error).empty());
        // Switching off must drop the material; on a row that was already off it simply stays
        // null.
        bloom->SetEnabled(false);
        EXPECT_EQ(bloom->apply, nullptr);
        // Each round makes its own camera, so the old one is taken out of the scene before the
        // next round's frames.
        m_Camera->GetGameObject().SetActive(false);
        Engine::Graphics::SetSupportsImageEffects(true);
        Engine::RenderTexture::SetFormatSupported(Engine::RenderTextureFormat::Default, true);
        Engine::RenderTexture::SetFormatSupported(Engine::RenderTextureFormat::RGB565, true);
    }
}

}
