// The toolkit camera's pointer ray: which collider layers it sees, which
// camera asks first, and what it answers with no camera at all.
#include <gtest/gtest.h>

#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Ui/UICamera.h"

namespace EngineTests {
namespace {

// Differs from layer 0, used for scenery, so a single-layer mask can admit one kind of collider
// and leave out the other.
constexpr int c_UiLayer = 5;

// Holds the screen at 800 by 600, so (400, 300) is its centre. Input is reset on both sides of a
// test, so a pointer or touch queued by one test can't steer the ray of the next.
class UICameraTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Input::Reset();
        Engine::Screen::SetResolution(800, 600, false);
    }
    void TearDown() override
    {
        Engine::Input::Reset();
        EngineTest::TearDown();
    }

    // The camera stands at z -10, so colliders around the origin lie in front of it. The culling
    // mask also decides what the pointer ray sees until an explicit event mask is set.
    Ui::UICamera* MakeCamera(const char* name, float depth, Engine::LayerMask culling)
    {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        object->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        Engine::Camera* camera = object->AddComponent<Engine::Camera>();
        camera->SetDepth(depth);
        camera->SetCullingMask(culling);
        return object->AddComponent<Ui::UICamera>();
    }
    void MakeWidgetCollider(const char* name, Engine::Vector3 position, int layer)
    {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::BoxCollider>();
    }
    // The order matters: the move is queued, its input frame is closed, and only then does an
    // engine frame run in which the toolkit camera casts its ray. The static Last... results are
    // fresh after that.
    void PointAt(float x, float y)
    {
        Engine::Input::QueueMouseMove({x, y});
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.016f);
    }
};

TEST_F(UICameraTest, ThePointerRayHitsOnlyCollidersOfTheEventMask)
{
    MakeCamera("UI Camera", 1.0f, Engine::LayerMask::Of(c_UiLayer));
    MakeWidgetCollider("Button", {0.0f, 0.0f, 0.0f}, c_UiLayer);
    MakeWidgetCollider("Scenery", {3.0f, 0.0f, 0.0f}, 0);

    PointAt(400.0f, 300.0f);  // the screen centre, over the button
    EXPECT_TRUE(Ui::UICamera::LastRayHitCollider());
    // The box is centred on z 0 and reaches half a unit towards the camera, so the ray meets its
    // front face at -0.5.
    EXPECT_NEAR(Ui::UICamera::LastHitPoint().z, -0.5f, 1e-4f);

    PointAt(5.0f, 5.0f);  // a corner: nothing there
    EXPECT_FALSE(Ui::UICamera::LastRayHitCollider());
}

TEST_F(UICameraTest, AnExplicitEventMaskReplacesTheCullingMask)
{
    Ui::UICamera* ui = MakeCamera("UI Camera", 1.0f, Engine::LayerMask::Of(c_UiLayer));
    MakeWidgetCollider("Scenery", {0.0f, 0.0f, 0.0f}, 0);
    PointAt(400.0f, 300.0f);
    EXPECT_FALSE(Ui::UICamera::LastRayHitCollider());

    ui->SetEventReceiverMask(Engine::LayerMask::Of(0));
    // The same position is pointed at again because the new mask shows only once another frame has
    // cast the ray.
    PointAt(400.0f, 300.0f);
    EXPECT_TRUE(Ui::UICamera::LastRayHitCollider());
}

// Depth 2 is drawn after depth 0, so that camera gets the first say, and a hit there ends the
// search before distance across cameras matters.
TEST_F(UICameraTest, TheCameraDrawnLastIsAskedFirstAndATouchWinsOverTheMouse)
{
    MakeCamera("Scene UI", 0.0f, Engine::LayerMask::Of(0));
    MakeCamera("Top UI", 2.0f, Engine::LayerMask::Of(c_UiLayer));
    MakeWidgetCollider("Near button", {0.0f, 0.0f, 0.0f}, c_UiLayer);
    // Its front face is at z -5.5, only 4.5 from the cameras, against 9.5 for the button.
    MakeWidgetCollider("Nearer scenery", {0.0f, 0.0f, -5.0f}, 0);

    PointAt(400.0f, 300.0f);
    ASSERT_TRUE(Ui::UICamera::LastRayHitCollider());
    // The top camera's button, though the scenery is nearer along the ray.
    EXPECT_NEAR(Ui::UICamera::LastHitPoint().z, -0.5f, 1e-4f);

    // The mouse is sent to the empty corner in the same frame as the touch at the centre, so a hit
    // can only come from the touch.
    Engine::Input::QueueMouseMove({5.0f, 5.0f});
    Engine::Input::QueueTouch(0, Engine::TouchPhase::Began, {400.0f, 300.0f});
    Engine::Input::EndQueuedFrame();
    Engine::RunFrame(0.016f);
    EXPECT_TRUE(Ui::UICamera::LastRayHitCollider());
}

TEST_F(UICameraTest, WithoutAToolkitCameraNothingIsHit)
{
    Ui::UICamera* ui = MakeCamera("UI Camera", 1.0f, Engine::LayerMask::Of(c_UiLayer));
    MakeWidgetCollider("Button", {0.0f, 0.0f, 0.0f}, c_UiLayer);
    PointAt(400.0f, 300.0f);
    ASSERT_TRUE(Ui::UICamera::LastRayHitCollider());

    // The results are static and outlive the camera, so the earlier hit would linger unless a
    // frame without a toolkit camera clears it.
    Engine::Destroy(&ui->GetGameObject());
    PointAt(400.0f, 300.0f);
    EXPECT_FALSE(Ui::UICamera::LastRayHitCollider());
}

}
}
