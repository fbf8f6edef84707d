/*
 * Drives screen tinting, see-through walls, texture animation, camera tilt and a beam with frames
 * of known length, then reads the resulting colours, shaders, offsets and transforms. Components
 * are reached through SendMessage on their game object or by direct calls, and the tests advance
 * time by running frames, so expected values can be worked out from the frame lengths.
 * TransparentTest adds a player known to the bridge, since the see-through check works between
 * camera and player.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GfxModule/Scene/ScreenEffects.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Graphics.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/Projector.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "SceneTestSupport.h"

namespace SceneTests {
namespace {

using Engine::Color;
using Engine::Vector3;

class ScreenEffectsTest : public SceneTest { };

TEST_F(ScreenEffectsTest, BlackPercentIsClampedToWhiteAndBlack)
{
    Engine::GameObject* camera = Engine::CreateGameObject("Camera");
    auto* bloom = camera->AddComponent<ScreenBloom>();
    camera->AddComponent<FadeControler>();
    struct Case {
        float percent;
        Color expected;
    };
    // Each channel is 1 minus the clamped percentage: 0.5 gives a grey of 0.5, 1.5 counts as 1 and
    // NaN as 0. Alpha stays 1.
    const Case cases[] = {
        {0.0f, Color::White()}, {1.0f, Color::Black()},  {0.5f, {0.5f, 0.5f, 0.5f, 1.0f}},
        {1.5f, Color::Black()}, {-1.0f, Color::White()}, {std::nanf(""), Color::White()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(camera->SendMessage("SetBlackPercent", c.percent));
        EXPECT_EQ(bloom->m_Color, c.expected) << c.percent;
    }
}

TEST_F(ScreenEffectsTest, FadeWithoutBloomDoesNothing)
{
    Engine::GameObject* camera = Engine::CreateGameObject("Camera");
    camera->AddComponent<FadeControler>();
    // The message still counts as received; the missing bloom only means there is nothing to tint.
    EXPECT_TRUE(camera->SendMessage("SetBlackPercent", 0.5f));
}

TEST_F(ScreenEffectsTest, CrossFadeRunsOverItsSpanAndEndsOnTheEndColour)
{
    Engine::GameObject* camera = Engine::CreateGameObject("Camera");
    auto* bloom = camera->AddComponent<ScreenBloom>();
    Frame(0.1f);
    // The span is in milliseconds: 1000 is 1 s, so two frames of 0.25 s reach a red of 0.5, half
    // way from white to black.
    camera->SendMessage("DimScreen", 1000L);
    Frames(2, 0.25f);
    EXPECT_TRUE(bloom->IsFading());
    EXPECT_NEAR(bloom->m_Color.r, 0.5f, 1e-4f);
    EXPECT_EQ(bloom->m_Color.a, 1.0f);
    // Now 1.25 s have passed; progress stops at the end of the span and the colour is exactly
    // black, not beyond it.
    Frames(3, 0.25f);
    EXPECT_FALSE(bloom->IsFading());
    EXPECT_EQ(bloom->m_Color, Color::Black());

    // A zero span ends on the next frame with the end colour, never NaN.
    camera->SendMessage("LightScreen", 0);
    Frame(0.1f);
    EXPECT_FALSE(bloom->IsFading());
    EXPECT_EQ(bloom->m_Color, Color::White());
}

TEST_F(ScreenEffectsTest, RenderedImageGetsTheTintAndDisablingDropsTheMaterial)
{
    // The material's shader is found by name, so it must be registered before the image is
    // rendered.
    Engine::Shader::Register(ScreenBloom::kShaderName);
    Engine::GameObject* camera = Engine::CreateGameObject("Camera");
    auto* bloom = camera->AddComponent<ScreenBloom>();
    bloom->m_Color = {0.2f, 0.3f, 0.4f, 1.0f};
    // The blit list is global, so it is emptied for the count of 1 to belong to this call alone.
    Engine::Graphics::ClearBlits();
    auto source = std::make_shared<Engine::RenderTexture>("src", 4, 4);
    bloom->OnRenderImage(source, nullptr);
    ASSERT_TRUE(bloom->HasMaterial());
    // This copy of the shared pointer keeps the material readable after the component lets go of
    // it, so IsDestroyed can be asked.
    auto material = bloom->material();
    EXPECT_EQ(material->GetColor("_Color"), bloom->m_Color);
    EXPECT_EQ(material->GetShader(), Engine::Shader::Find(ScreenBloom::kShaderName));
    EXPECT_EQ(Engine::Graphics::Blits().size(), 1u);
    bloom->SetEnabled(false);
    EXPECT_FALSE(bloom->HasMaterial());
    EXPECT_TRUE(material->IsDestroyed());
}

// Sets up the line of sight: the player stands at z 10, a camera made later sits at the origin,
// and walls are put on the z axis between them.
class TransparentTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        m_SeeThrough = Engine::Shader::Register(Transparent::kShaderName);
        m_Own = Engine::Shader::Register("QOR/Wall");
        m_Player = Engine::CreateGameObject("Player");
        m_Player->GetTransform().SetPosition({0, 0, 10});
        Gfx().Objects().RememberGameObject(1, m_Player, std::make_shared<SharedGameObjectInfo>());
        GfxSystem::Instance().Objects().MarkPlayerSelf(1);
        GfxSystem::Tick();
    }
    static GfxSystem& Gfx() { return GfxSystem::Instance(); }
    Engine::GameObject* Wall(const std::string& name, float z, int materials)
    {
        Engine::GameObject* wall = Engine::CreateGameObject(name);
        wall->GetTransform().SetPosition({0, 0, z});
        wall->AddComponent<Engine::BoxCollider>();
        if (materials > 0) {
            auto* renderer = wall->AddComponent<Engine::MeshRenderer>();
            std::vector<std::shared_ptr<Engine::Material>> list;
            for (int i = 0; i < materials; ++i)
                list.push_back(std::make_shared<Engine::Material>(name + std::to_string(i), m_Own));
            renderer->SetSharedMaterials(list);
        }
        return wall;
    }
    std::shared_ptr<Engine::Shader> m_SeeThrough;
    std::shared_ptr<Engine::Shader> m_Own;
    Engine::GameObject* m_Player = nullptr;
};

TEST_F(TransparentTest, WallInTheWayIsSeeThroughUntilItIsNoLongerHit)
{
    Engine::GameObject* wall = Wall("Wall", 5, 2);
    // Nearer than Wall, so a search that stopped at the first hit would miss the wall behind it.
    Wall("Bare", 3, 0);
    Engine::GameObject* camera = Engine::CreateGameObject("Camera");
    auto* transparent = camera->AddComponent<Transparent>();
    Frame();
    auto* renderer = wall->GetComponent<Engine::MeshRenderer>();
    auto materials = renderer->GetMaterials();
    ASSERT_EQ(materials.size(), 2u);
    for (const auto& material : materials) {
        EXPECT_EQ(material->GetShader(), m_SeeThrough);
        EXPECT_FLOAT_EQ(material->GetColor("_Color").a, 0.3f);
    }
    // The object without a renderer is ignored.
    EXPECT_EQ(transparent->SeeThroughCount(), 1u);

    wall->GetTransform().SetPosition({20, 0, 5});
    Frame();
    for (const auto& material : renderer->GetMaterials()) {
        EXPECT_EQ(material->GetShader(), m_Own);
        // Only the shader is put back; the alpha of 0.3 stays on the material.
        EXPECT_FLOAT_EQ(material->GetColor("_Color").a, 0.3f);
    }
    EXPECT_EQ(transparent->SeeThroughCount(), 0u);
}

TEST_F(ScreenEffectsTest, CausticsCycleAndASingleTextureStays)
{
    Engine::GameObject* light = Engine::CreateGameObject("Caustic");
    light->SetActive(false);
    auto* projector = light->AddComponent<Engine::Projector>();
    projector->SetMaterial(std::make_shared<Engine::Material>("Caustic"));
    auto* caustic = light->AddComponent<CausticEffect>();
    auto a = std::make_shared<Engine::Texture>("a", 4, 4);
    auto b = std::make_shared<Engine::Texture>("b", 4, 4);
    caustic->srcTex = {a, b};
    light->SetActive(true);
    // The frames add up to 0.05, 0.11 and 0.21 s and show a, b, a, which fits a change every 0.1
    // s.
    Frame(0.05f);
    EXPECT_EQ(projector->GetMaterial()->MainTexture(), a);
    Frame(0.06f);
    EXPECT_EQ(projector->GetMaterial()->MainTexture(), b);
    Frame(0.1f);
    EXPECT_EQ(projector->GetMaterial()->MainTexture(), a);
    // The list shrinks while the cycle runs, so the index has to come back to the one texture
    // left.
    caustic->srcTex = {a};
    for (int i = 0; i < 4; ++i) {
        Frame(0.1f);
        EXPECT_EQ(projector->GetMaterial()->MainTexture(), a);
    }
}

TEST_F(ScreenEffectsTest, UvAxisTurnsAtItsTurningPoints)
{
    UVAnimationController::Axis axis;
    axis.Cur = 0.02f;  // past the turning point 0.01 while moving up
    UVAnimationController::Turn(axis);
    EXPECT_LT(axis.Speed, 0.0f);
    EXPECT_GE(axis.Random, -0.3f);
    EXPECT_LE(axis.Random, 0.0f);

    UVAnimationController::Axis still;
    // With Min equal to Max the axis has no range to turn in: Cur at 5 is far past 0.1, yet Speed
    // keeps 0.5.
    still.Min = still.Max = 0.1f;
    still.Cur = 5.0f;
    UVAnimationController::Turn(still);
    EXPECT_EQ(still.Speed, 0.5f);
}

TEST_F(ScreenEffectsTest, UvOffsetsMoveWhileVisibleOnly)
{
    Engine::GameObject* water = Engine::CreateGameObject("Water");
    auto* renderer = water->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials(
        {std::make_shared<Engine::Material>("one"), std::make_shared<Engine::Material>("two")});
    auto* uv = water->AddComponent<UVAnimationController>();
    Frame(0.01f);
    const auto first = renderer->GetMaterials()[0]->GetTextureOffset("_MainTex");
    const auto second = renderer->GetMaterials()[1]->GetTextureOffset("_MainTex");
    EXPECT_NEAR(first.x, uv->firstX.Cur, 1e-6f);
    EXPECT_NEAR(second.y, uv->secondY.Cur, 1e-6f);
    // Backs up the comparison of the first offset above: one that had not moved would match as 0
    // and 0.
    EXPECT_NE(uv->firstX.Cur, 0.0f);
    // Called directly in place of the engine's visibility event; Cur must then hold still through
    // a frame.
    uv->OnBecameInvisible();
    const float held = uv->firstX.Cur;
    Frame(0.01f);
    EXPECT_EQ(uv->firstX.Cur, held);
}

TEST_F(ScreenEffectsTest, CameraTiltStartsForEveryInstance)
{
    // The tilt is state shared between instances, so it is stopped before and after the case, or
    // another test could begin with it running.
    CameraRotateUp::StopForTests();
    Engine::GameObject* a = Engine::CreateGameObject("A");
    Engine::GameObject* b = Engine::CreateGameObject("B");
    a->AddComponent<CameraRotateUp>();
    b->AddComponent<CameraRotateUp>();
    Frame(0.5f);
    EXPECT_EQ(b->GetTransform().Rotation(), Engine::Quaternion::Identity());
    a->SendMessage("StartRotate");
    Frames(2, 0.25f);
    // After 0.5 s the pitch is 5 degrees, so the y of B's forward vector is the sine of 5 degrees,
    // about 0.087, though the message went to A.
    EXPECT_NEAR(b->GetTransform().Forward().y, std::sin(5.0f * 3.1415927f / 180.0f), 1e-4f);
    CameraRotateUp::StopForTests();
}

TEST_F(ScreenEffectsTest, BeamStopsAtTheObstacleOrStretchesTo500)
{
    Engine::GameObject* gun = Engine::CreateGameObject("Gun");
    auto* line = gun->AddComponent<XLine>();
    Engine::GameObject* beam = Engine::CreateGameObject("Beam");
    Engine::GameObject* spark = Engine::CreateGameObject("Spark");
    line->Line = beam;
    line->FXef = spark;
    Frame();
    // Nothing is hit, so the beam's y scale takes the full 500 and the spark is off.
    EXPECT_EQ(beam->GetTransform().LocalScale(), Vector3(0.5f, 500.0f, 0.5f));
    EXPECT_FALSE(spark->ActiveSelf());

    Engine::GameObject* rock = Engine::CreateGameObject("Rock");
    rock->SetLayer(16);
    rock->GetTransform().SetPosition({0, 0, 20});
    rock->AddComponent<Engine::BoxCollider>();
    Frame();
    // The box at z 20 has a half size of 0.5, so its near face, the beam's length and the spark
    // all come to 19.5.
    EXPECT_NEAR(beam->GetTransform().LocalScale().y, 19.5f, 1e-4f);
    EXPECT_TRUE(spark->ActiveSelf());
    EXPECT_NEAR(spark->GetTransform().Position().z, 19.5f, 1e-4f);
}

}
}
