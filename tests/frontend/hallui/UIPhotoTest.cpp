// The live model photo: its camera per index (named, 200 units apart, the
// photo layer only, into a texture the image shows), the still model on the
// photo layer facing the camera, an empty photo for a missing model, and
// hiding, showing and destroying.

#include <gtest/gtest.h>

#include "GfxModule/Scene/SceneComponents.h"
#include "HallFixture.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Light.h"
#include "Platform/Ui/Layer/RawImage.h"
#include "frontend/hallui/UIPhoto.h"

namespace FrontendTests {
namespace {

// Builds UIPhoto objects on fresh RawImage widgets and reads back the camera, texture and model
// they made. ShowPhoto comes first in the tests that look at a camera, since its last argument,
// the index, fixes the camera's name and its height. From there on the photo keeps the same camera
// and model through hiding and showing, until OnDestory lets go of them together with the image.
class UIPhotoTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        // The model files name the project's layers.
        DefineProjectLayers();
    }
    Ui::RawImage* Image(const char* name) { return Engine::CreateGameObject(name)->AddComponent<Ui::RawImage>(); }
};

TEST_F(UIPhotoTest, TwoPhotosHaveTheirOwnCamerasTwoHundredUnitsApart)
{
    UIPhoto first(Image("first"));
    UIPhoto second(Image("second"));
    first.ShowPhoto("Robot/Bulwark", Engine::Vector3(0.0f, -1.0f, 4.0f), 0);
    second.ShowPhoto("Robot/Strider", Engine::Vector3(0.0f, -1.0f, 4.0f), 1);
    ASSERT_NE(first.camera(), nullptr);
    ASSERT_NE(second.camera(), nullptr);
    EXPECT_EQ(first.camera()->GetGameObject().Name(), "3DModelCamera0");
    EXPECT_EQ(second.camera()->GetGameObject().Name(), "3DModelCamera1");
    // The index moves the camera down by 200 units: index 0 stands at y 0 and index 1 at y -200,
    // so first minus second is +200. The distance keeps one photo's model away from the other
    // photo's camera, although both models sit on the same layer.
    EXPECT_EQ(first.camera()->GetTransform().Position() - second.camera()->GetTransform().Position(),
              Engine::Vector3(0.0f, 200.0f, 0.0f));
    // The mask has one bit per layer, so 2 is 1 << 1, which is layer 1 alone. It has to agree with
    // the layer checked on the model below, or the camera would render an empty picture.
    EXPECT_EQ(first.camera()->CullingMask().Value, 2u);
    EXPECT_EQ(first.camera()->ClearFlags(), Engine::CameraClearFlags::SolidColor);
    ASSERT_NE(first.texture(), nullptr);
    EXPECT_EQ(first.texture()->Width(), 740);
    EXPECT_EQ(first.texture()->Height(), 1000);
    EXPECT_EQ(first.camera()->TargetTexture(), first.texture());
    EXPECT_EQ(first.rawImg()->GetTexture(), first.texture());
    // The model hangs under its camera at the given place, facing it, on the photo layer.
    Engine::GameObject* model = first.model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetTransform().Parent(), &first.camera()->GetTransform());
    EXPECT_EQ(model->GetTransform().LocalPosition(), Engine::Vector3(0.0f, -1.0f, 4.0f));
    EXPECT_NEAR(model->GetTransform().LocalEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(model->Layer(), 1);
    // A layer belongs to a single object and is not inherited, so setting it on the root alone
    // would leave the child meshes out of the camera's mask.
    for (int i = 0; i < model->GetTransform().ChildCount(); ++i)
        EXPECT_EQ(model->GetTransform().GetChild(i)->GetGameObject().Layer(), 1);
    EXPECT_EQ(model->GetComponentInChildren<Engine::Animator>(), nullptr);
    // What the camera renders is the model alone.
    first.camera()->Render();
    // No frame has run in this test, so the one explicit Render is the whole count.
    EXPECT_EQ(first.texture()->RenderCount(), 1);
    EXPECT_EQ(first.texture()->LastRender().CullingMask.Value, 2u);
}

TEST_F(UIPhotoTest, AMissingModelStillMakesTheCameraAndAnEmptyPhoto)
{
    UIPhoto photo(Image("portrait"));
    photo.ShowPhoto("Robot/NoSuchModel", Engine::Vector3::Zero(), 3);
    EXPECT_EQ(photo.model(), nullptr);
    ASSERT_NE(photo.camera(), nullptr);
    EXPECT_EQ(photo.rawImg()->GetTexture(), photo.texture());
    // Index 3 gives 3 * -200 = -600, so the place follows from the index even when no model was
    // loaded.
    EXPECT_EQ(photo.camera()->GetTransform().Position(), Engine::Vector3(0.0f, -600.0f, 0.0f));
    // Hiding and showing with no model act on the camera alone.
    photo.Hiden();
    EXPECT_FALSE(photo.camera()->GetGameObject().ActiveSelf());
    photo.Show();
    EXPECT_TRUE(photo.camera()->GetGameObject().ActiveSelf());
}

TEST_F(UIPhotoTest, TheLightIsADirectionalLightNamedLight)
{
    UIPhoto photo(Image("portrait"));
    // The light is made without a ShowPhoto before it, so it needs neither camera nor model.
    Engine::GameObject* light = photo.CreateLight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->Name(), "Light");
    const auto* lamp = light->GetComponent<Engine::Light>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Type(), Engine::LightType::Directional);
}

TEST_F(UIPhotoTest, HidingAndShowingBringBackTheSameObjectsAndDestroyingEndsThem)
{
    UIPhoto photo(Image("portrait"));
    photo.ShowPhoto("Robot/Bulwark", Engine::Vector3(0.0f, 0.0f, 5.0f), 0);
    Engine::GameObject* model = photo.model();
    Engine::Camera* camera = photo.camera();
    ASSERT_NE(model, nullptr);
    photo.Hiden();
    EXPECT_FALSE(model->ActiveSelf());
    EXPECT_FALSE(camera->GetGameObject().ActiveSelf());
    photo.Show();
    EXPECT_EQ(photo.model(), model);
    EXPECT_EQ(photo.camera(), camera);
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_TRUE(camera->GetGameObject().ActiveSelf());
    photo.OnDestory();
    EXPECT_EQ(photo.rawImg(), nullptr);
    EXPECT_EQ(photo.model(), nullptr);
    EXPECT_EQ(photo.camera(), nullptr);
    // Show after OnDestory must not bring anything back. The frame that follows lets the pending
    // destruction finish before the camera is looked up by name.
    photo.Show();
    RunFrames(1);
    EXPECT_EQ(photo.model(), nullptr);
    EXPECT_EQ(Engine::GameObject::FindActive("3DModelCamera0"), nullptr);
}

}
}
