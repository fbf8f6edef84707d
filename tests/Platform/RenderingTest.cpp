/*
 * Exercises the rendering layer without looking at pixels: shaders, materials, meshes, render
 * textures and cameras are driven through their public calls, and results are read back from
 * records such as a texture's last render or the list of blits. Shaders, temporaries, the skybox
 * and the main camera are engine-wide state, so several tests call Reset or compare before and
 * after a change. CameraTest adds a posed, tagged camera for the tests on projection, copying and
 * image effects. One table-driven test compares the main camera lookup with a plain walk of the
 * scene after each change. The last test checks that component types can be found and created by
 * name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Assets/EngineComponents.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Graphics.h"
#include "Platform/Engine/Rendering/ImageEffect.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/RenderSettings.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"
#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::Material;
using Engine::Shader;
using Engine::Vector3;

class RenderingTest : public EngineTest { };

TEST_F(RenderingTest, ShadersAreFoundByNameOnlyOnceRegistered)
{
    EXPECT_EQ(Shader::Find("QOR/Blocked"), nullptr);
    Shader::Register("QOR/Blocked", true, 3000);
    Shader::Register("Mobile/Old", false);
    ASSERT_NE(Shader::Find("QOR/Blocked"), nullptr);
    EXPECT_TRUE(Shader::Find("QOR/Blocked")->IsSupported());
    EXPECT_FALSE(Shader::Find("Mobile/Old")->IsSupported());
    // An empty name is refused with null, so it cannot become a registry entry.
    EXPECT_EQ(Shader::Register(""), nullptr);
    // Reset empties the shader registry, so a shader has to be registered again before Find can
    // return it.
    Engine::Reset();
    EXPECT_EQ(Shader::Find("QOR/Blocked"), nullptr);
}

TEST_F(RenderingTest, MaterialPropertiesReadBackByNameAndById)
{
    auto shader = Shader::Register("QOR/Blocked", true, 3000);
    Material material("Blocked", shader);
    // A material starts with the queue its shader was registered with; SetRenderQueue then
    // overrides it for this material.
    EXPECT_EQ(material.RenderQueue(), 3000);
    material.SetRenderQueue(2450);
    EXPECT_EQ(material.RenderQueue(), 2450);

    // One name gives one id, so a value written by id is found by name and the other way round.
    // The checks below cross the two on purpose: the colour goes in by id and comes out by name,
    // the float does the reverse.
    int rim = Shader::PropertyToId("_RimColor");
    EXPECT_EQ(Shader::PropertyToId("_RimColor"), rim);
    material.SetColor(rim, {1.0f, 0.0f, 0.0f, 0.5f});
    material.SetFloat("_RimPower", 2.0f);
    material.SetVector("_Parameter", {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(material.GetColor("_RimColor"), Engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(material.GetFloat(Shader::PropertyToId("_RimPower")), 2.0f);
    EXPECT_EQ(material.GetVector("_Parameter").w, 4.0f);
    EXPECT_TRUE(material.HasProperty(rim));
    EXPECT_FALSE(material.HasProperty("_Missing"));
    // An absent float reads as 0, the same as a stored 0; HasProperty is what tells them apart.
    EXPECT_EQ(material.GetFloat("_Missing"), 0.0f);

    auto texture = std::make_shared<Engine::Texture>("Rock", 256, 128);
    material.SetMainTexture(texture);
    material.SetMainTextureOffset({0.5f, 0.25f});
    EXPECT_EQ(material.MainTexture(), texture);
    EXPECT_EQ(material.MainTextureOffset().y, 0.25f);
    material.SetFlags(Engine::HideAndDontSave);

    auto copy = Material::CopyOf(material);
    // The copy is an object of its own with a new id, yet it refers to the same shader object as
    // the source.
    EXPECT_NE(copy->InstanceId(), material.InstanceId());
    EXPECT_EQ(copy->GetShader(), shader);
    EXPECT_EQ(copy->GetFloat("_RimPower"), 2.0f);
    EXPECT_EQ(copy->Flags(), Engine::HideAndDontSave);
    // Writing to the copy after the comparison shows that the property values are separate, not
    // shared storage: the source keeps 2 while the copy takes 9.
    copy->SetFloat("_RimPower", 9.0f);
    EXPECT_EQ(material.GetFloat("_RimPower"), 2.0f);

    // Setting a null shader is ignored, so the material keeps the one it had.
    material.SetShader(nullptr);
    EXPECT_EQ(material.GetShader(), shader);
}

TEST_F(RenderingTest, RenderersMakeInstanceMaterialsOnceAndLeaveSharedOnesAlone)
{
    auto shared = std::make_shared<Material>("Body");
    auto* renderer = Engine::CreateGameObject("Mecha")->AddComponent<Engine::SkinnedMeshRenderer>();
    // The second slot is empty on purpose: making instances must leave a null slot null instead of
    // failing or inventing a material.
    renderer->SetSharedMaterials({shared, nullptr});
    EXPECT_FALSE(renderer->IsInstanceMaterial(0));
    auto own = renderer->GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Body (Instance)");
    // The second call must give the same instance. If it cloned each time, callers would lose
    // earlier changes and pile up materials.
    EXPECT_EQ(renderer->GetMaterial(), own);
    // The instance takes over the slot, so even the shared getter now returns it. The material
    // passed in stays untouched but is no longer what this renderer draws with.
    EXPECT_EQ(renderer->SharedMaterial(), own);
    EXPECT_EQ(renderer->GetMaterials()[1], nullptr);
    own->SetFloat("_Cut", 1.0f);
    EXPECT_FALSE(shared->HasProperty("_Cut"));

    Engine::MaterialPropertyBlock block;
    block.SetColor("_Color", Engine::Color::Black());
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(renderer->GetPropertyBlock().GetColor("_Color"), Engine::Color::Black());
}

TEST_F(RenderingTest, MeshesRefuseInconsistentDataAndBakeIntoCopies)
{
    Engine::Mesh mesh("Trail");
    mesh.SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}});
    // Two indices do not make a whole triangle, so the call fails.
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    // With three vertices the valid indices are 0 to 2, so index 3 is out of range.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    // Colours must match the vertex count; one colour for three vertices is refused.
    EXPECT_FALSE(mesh.SetColors({Engine::Color::White()}));
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    EXPECT_TRUE(mesh.SetUvs({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}));
    EXPECT_EQ(mesh.TriangleCount(), 1);
    // The vertices span 0 to 1 in x, 0 to 2 in y and nothing in z, which gives the size (1, 2, 0).
    EXPECT_EQ(mesh.GetBounds().Size, Vector3(1.0f, 2.0f, 0.0f));
    // Shrinking to one vertex would leave indices 1 and 2 pointing at nothing, so the triangles
    // and the per-vertex uvs are dropped along with the old vertices.
    mesh.SetVertices({{0.0f, 0.0f, 0.0f}});
    EXPECT_EQ(mesh.TriangleCount(), 0);
    EXPECT_TRUE(mesh.Uvs().empty());
    mesh.Clear();
    EXPECT_EQ(mesh.VertexCount(), 0);

    auto source = std::make_shared<Engine::Mesh>("Body");
    source->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
    source->SetTriangles({0, 1, 2});
    auto* renderer = Engine::CreateGameObject("Mecha")->AddComponent<Engine::SkinnedMeshRenderer>();
    Engine::Mesh baked;
    // Baking with no shared mesh set is allowed and leaves the target empty.
    renderer->BakeMesh(baked);
    EXPECT_EQ(baked.VertexCount(), 0);
    renderer->SetSharedMesh(source);
    renderer->BakeMesh(baked);
    EXPECT_EQ(baked.Vertices(), source->Vertices());
    EXPECT_EQ(baked.Triangles(), source->Triangles());
}

TEST_F(RenderingTest, MeshAndMaterialCopiesCarryEveryFieldUnderIdsOfTheirOwn)
{
    Engine::Mesh mesh("Wing");
    mesh.SetVertices({{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
    ASSERT_TRUE(mesh.SetColors({Engine::Color::White(), Engine::Color::Black(), Engine::Color::White()}));
    ASSERT_TRUE(mesh.SetUvs({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}}));
    // Normals are computed before copying, so the comparison below covers them as well as the
    // arrays set by hand.
    mesh.RecalculateNormals();
    mesh.SetFlags(Engine::HideAndDontSave);

    auto same = Engine::Mesh::CopyOf(mesh);
    // The second argument names the copy; without it the copy keeps the source's name, as the next
    // two checks show.
    auto renamed = Engine::Mesh::CopyOf(mesh, "Wing Instance");
    EXPECT_EQ(same->Name(), "Wing");
    EXPECT_EQ(renamed->Name(), "Wing Instance");
    EXPECT_NE(same->InstanceId(), mesh.InstanceId());
    EXPECT_NE(renamed->InstanceId(), same->InstanceId());
    EXPECT_EQ(renamed->Vertices(), mesh.Vertices());
    EXPECT_EQ(renamed->Triangles(), mesh.Triangles());
    EXPECT_EQ(renamed->Colors(), mesh.Colors());
    EXPECT_EQ(renamed->Uvs(), mesh.Uvs());
    EXPECT_EQ(renamed->Normals(), mesh.Normals());
    EXPECT_EQ(renamed->GetBounds().Size, mesh.GetBounds().Size);
    EXPECT_EQ(renamed->Flags(), Engine::HideAndDontSave);
    // Clearing the copy must leave the source with its three vertices, which proves that the
    // arrays are not shared.
    renamed->Clear();
    EXPECT_EQ(mesh.VertexCount(), 3);

    Material material("Hull", Shader::Register("QOR/Hull", true, 2000));
    // The queue is moved off the shader's 2000, so a copy that took the shader's default instead
    // of the material's own value would fail below.
    material.SetRenderQueue(2100);
    material.SetTextureScale("_MainTex", {2.0f, 2.0f});
    material.TexturePaths["_BumpMap"] = "Textures/HullBump";
    material.SetSource("Materials/Hull.mat");
    auto copy = Material::CopyOf(material, "Hull (Instance)");
    EXPECT_EQ(copy->Name(), "Hull (Instance)");
    EXPECT_EQ(Material::CopyOf(material)->Name(), "Hull");
    EXPECT_EQ(copy->ShaderName(), "QOR/Hull");
    EXPECT_EQ(copy->RenderQueue(), 2100);
    EXPECT_EQ(copy->GetTextureScale("_MainTex").x, 2.0f);
    EXPECT_EQ(copy->TexturePaths, material.TexturePaths);
    EXPECT_EQ(copy->Source(), "Materials/Hull.mat");
    EXPECT_EQ(copy->Kind(), Engine::AssetKind::Material);
}

TEST_F(RenderingTest, ARenderIntoATextureRecordsTheCamerasStateAndWhatItSaw)
{
    auto* cameraObject = Engine::CreateGameObject("Bake Camera");
    cameraObject->GetTransform().SetPosition(Vector3(4.0f, -0.25f, -3.0f));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // Layer 1 is bit 1, so the mask value is 1 << 1 = 2, which is the number expected in the
    // record further down.
    camera->SetCullingMask(Engine::LayerMask::Of(1));
    camera->SetFieldOfView(22.0f);
    auto target = std::make_shared<Engine::RenderTexture>("bake", 740, 1000, 24);
    camera->SetTargetTexture(target);

    // Of the five objects made here just "Robot" meets the conditions for being seen. "Floor" is
    // off the camera's layer, "Hidden" has its renderer disabled, "Stored" is inactive, and
    // "Empty" has no renderer at all.
    auto* onLayer = Engine::CreateGameObject("Robot");
    onLayer->SetLayer(1);
    onLayer->AddComponent<Engine::MeshRenderer>();
    auto* offLayer = Engine::CreateGameObject("Floor");
    offLayer->AddComponent<Engine::MeshRenderer>();
    auto* disabled = Engine::CreateGameObject("Hidden");
    disabled->SetLayer(1);
    disabled->AddComponent<Engine::MeshRenderer>()->SetEnabled(false);
    auto* inactive = Engine::CreateGameObject("Stored");
    inactive->SetLayer(1);
    inactive->AddComponent<Engine::MeshRenderer>();
    inactive->SetActive(false);
    auto* bare = Engine::CreateGameObject("Empty");
    bare->SetLayer(1);

    // A texture that was never rendered into has a blank record, so the camera name below must
    // come from this render.
    EXPECT_TRUE(target->LastRender().Camera.empty());
    camera->Render();
    const Engine::RenderRecord& record = target->LastRender();
    EXPECT_EQ(record.Camera, "Bake Camera");
    EXPECT_EQ(record.CullingMask.Value, 2u);
    EXPECT_FLOAT_EQ(record.FieldOfView, 22.0f);
    EXPECT_EQ(record.CameraPosition, Vector3(4.0f, -0.25f, -3.0f));
    // Comparing the whole list checks both that the robot is in it and that nothing else is.
    EXPECT_EQ(record.Seen, std::vector<int>{onLayer->InstanceId()});
    EXPECT_EQ(target->RenderCount(), 1);
    EXPECT_EQ(target->LastRenderedBy(), "Bake Camera");

    // Discarding forgets what was seen; the count stays.
    target->DiscardContents();
    EXPECT_TRUE(target->LastRender().Seen.empty());
    EXPECT_EQ(target->RenderCount(), 1);

    // A render to the screen leaves the texture's record alone.
    camera->SetTargetTexture(nullptr);
    // The mask is opened to all layers, so an unchanged count cannot be put down to the camera
    // seeing nothing.
    camera->SetCullingMask(Engine::LayerMask{0xFFFFFFFFu});
    camera->Render();
    EXPECT_EQ(target->RenderCount(), 1);
}

TEST_F(RenderingTest, TemporaryRenderTexturesAreReusedAndFormatsCanBeMissing)
{
    auto first = Engine::RenderTexture::GetTemporary(256, 128);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Engine::RenderTexture::TemporariesInUse(), 1);
    Engine::RenderTexture::ReleaseTemporary(first);
    // A released texture goes back to a pool, and the next request of the same size gets the same
    // object.
    EXPECT_EQ(Engine::RenderTexture::GetTemporary(256, 128), first);
    // Now the first one is in use again, so an equal request must get a different texture.
    EXPECT_NE(Engine::RenderTexture::GetTemporary(256, 128), first);
    Engine::RenderTexture::ReleaseTemporary(first);
    // The second release finds the texture no longer in use; it is reported on the console rather
    // than returned to the pool twice, where two later callers could receive it.
    Engine::RenderTexture::ReleaseTemporary(first);
    EXPECT_TRUE(Engine::Console::Contains("is not a temporary texture in use"));

    // A zero width gives null, as does an unsupported format below, so callers have to check the
    // result.
    EXPECT_EQ(Engine::RenderTexture::GetTemporary(0, 10), nullptr);
    Engine::RenderTexture::SetFormatSupported(Engine::RenderTextureFormat::ARGBHalf, false);
    EXPECT_FALSE(Engine::RenderTexture::SupportsFormat(Engine::RenderTextureFormat::ARGBHalf));
    EXPECT_EQ(Engine::RenderTexture::GetTemporary(64, 64, 0, Engine::RenderTextureFormat::ARGBHalf), nullptr);
}

// The smallest useful image effect: it passes the source to the destination with one blit, so each
// run leaves one entry in the blit log under the name of its Look material. A test swaps Look to
// tell two effects apart.
class BloomEffect : public Engine::ImageEffect {
public:
    std::shared_ptr<Material> Look = std::make_shared<Material>("Bloom");
    void OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                       const std::shared_ptr<Engine::RenderTexture>& destination) override
    {
        Engine::Graphics::Blit(source, destination, Look, 0);
    }
};

// Gives each camera test the same start: an 800 by 600 screen and one camera on an object tagged
// as the main one. The position is off the origin and the rotation has both pitch and yaw, so the
// view axes do not line up with the world axes and a dropped rotation or offset has a chance to
// show.
class CameraTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so that the resolution and the camera are added on top of
        // what it prepares.
        EngineTest::SetUp();
        Engine::Screen::SetResolution(800, 600, false);
        Engine::GameObject* object = Engine::CreateGameObject("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform().SetPosition({1.0f, 2.0f, -10.0f});
        object->GetTransform().SetEulerAngles({10.0f, 20.0f, 0.0f});
        camera = object->AddComponent<Engine::Camera>();
    }

    // Filled in by SetUp. The component belongs to its game object, so the fixture does not delete
    // it.
    Engine::Camera* camera = nullptr;
};

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedSo)
{
    EXPECT_EQ(Engine::Camera::Main(), camera);
    // This camera is enabled but untagged. It neither replaces the tagged one nor steps in when
    // that is switched off, so Main then returns null.
    Engine::CreateGameObject("Other")->AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
}

// The main camera as a walk of the scene finds it: every active object with
// the tag, depth first root by root, then its enabled cameras in component
// order.
Engine::Camera* MainCameraByWalk()
{
    for (Engine::GameObject* object : Engine::GameObject::FindAllWithTag("MainCamera"))
        for (Engine::Camera* camera : object->GetComponents<Engine::Camera>())
            if (camera->IsActiveAndEnabled())
                return camera;
    // Null covers both having no tagged object and having tagged objects without a usable camera.
    return nullptr;
}

TEST_F(RenderingTest, TheMainCameraIsTheFirstOneTheSceneWalkMeets)
{
    // One change to the scene and the answer expected after it. The expected text is the name of
    // the camera's object, with "/1" or "/2" added where two cameras share an object, and empty
    // when there should be no main camera.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string expected;
    };
    struct Case {
        const char* name;
        // A function rather than a ready list, because the scene has to be built after the Reset
        // at the start of each case. Objects made while the table itself is filled would not last
        // until their case runs.
        std::function<std::vector<Step>()> build;
    };
    // Makes a tagged object without a camera, as a root unless a parent is given. Keeping the
    // camera separate lets a case add cameras in an order that differs from the scene order.
    auto tagged = [](const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        object->SetTag("MainCamera");
        if (parent)
            object->GetTransform().SetParent(&parent->GetTransform());
        return object;
    };
    auto cameraOf = [](Engine::GameObject* object) { return object->AddComponent<Engine::Camera>(); };
    const Case cases[] = {
        {"two tagged roots: scene order, then re-tags and root order",
         [&] {
             Engine::GameObject* a = tagged("A");
             Engine::GameObject* b = tagged("B");
             // B gets its camera before A, so an answer based on the order of adding cameras would
             // be B, not the expected A.
             cameraOf(b);
             cameraOf(a);
             // The steps run after this function has returned, so they capture the object pointers
             // by value; references to its local variables would dangle.
             return std::vector<Step>{
                 {"both", [] {}, "A"},
                 {"A untagged", [a] { a->SetTag("Untagged"); }, "B"},
                 {"A tagged again", [a] { a->SetTag("MainCamera"); }, "A"},
                 {"B moved first", [b] { b->GetTransform().SetAsFirstSibling(); }, "B"},
             };
         }},
        {"a parent before its child, a child before a later root",
         [&] {
             // The holder carries no tag. It is there to switch the whole branch below it off and
             // on with one call.
             Engine::GameObject* holder = Engine::CreateGameObject("Holder");
             Engine::GameObject* child = tagged("Child", holder);
             Engine::GameObject* grandchild = tagged("Grandchild", child);
             Engine::GameObject* later = tagged("Later");
             // The cameras are added in the reverse of the order in which the walk meets their
             // objects, so again the adding order gives the wrong answer.
             Engine::Camera* onLater = cameraOf(later);
             Engine::Camera* onGrandchild = cameraOf(grandchild);
             Engine::Camera* onChild = cameraOf(child);
             // With the child's camera off the walk goes deeper to the grandchild before it
             // reaches the later root. Once the holder is active again the answer is still the
             // grandchild, since the child's camera stays off until the last step.
             return std::vector<Step>{
                 {"all three", [] {}, "Child"},
                 {"child's camera off", [onChild] { onChild->SetEnabled(false); }, "Grandchild"},
                 {"holder inactive", [holder] { holder->SetActive(false); }, "Later"},
                 {"holder active", [holder] { holder->SetActive(true); }, "Grandchild"},
                 {"grandchild's camera destroyed", [onGrandchild] { Engine::DestroyNow(onGrandchild); }, "Later"},
                 {"later's camera off", [onLater] { onLater->SetEnabled(false); }, ""},
                 {"child's camera on", [onChild] { onChild->SetEnabled(true); }, "Child"},
             };
         }},
        {"two cameras on one object: component order, not the order enabled",
         [&] {
             Engine::GameObject* both = tagged("Both");
             Engine::Camera* first = cameraOf(both);
             Engine::Camera* second = cameraOf(both);
             // Both cameras return the same name, so the depths 1 and 2 act as labels for the
             // check below. They also show that the larger depth does not win the lookup.
             first->SetDepth(1.0f);
             second->SetDepth(2.0f);
             return std::vector<Step>{
                 {"both on", [] {}, "Both/1"},
                 {"first off", [first] { first->SetEnabled(false); }, "Both/2"},
                 {"first on again", [first] { first->SetEnabled(true); }, "Both/1"},
                 {"first's destruction asked: it stays till the frame ends", [first] { Engine::Destroy(first); },
                  "Both/1"},
                 {"the frame ends", [] { Engine::RunFrame(0.02f); }, "Both/2"},
             };
         }},
        {"siblings reordered, and an object destroyed",
         [&] {
             Engine::GameObject* parent = Engine::CreateGameObject("Parent");
             Engine::GameObject* left = tagged("Left", parent);
             Engine::GameObject* right = tagged("Right", parent);
             // Right gets its camera first, yet Left is expected first, because sibling order
             // decides.
             cameraOf(right);
             cameraOf(left);
             return std::vector<Step>{
                 {"in order", [] {}, "Left"},
                 {"right moved first", [right] { right->GetTransform().SetAsFirstSibling(); }, "Right"},
                 {"right destroyed", [right] { Engine::DestroyNow(right); }, "Left"},
                 {"left destroyed at the frame's end",
                  [left] {
                      // Destroy waits for the end of the frame, so the frame has to run within
                      // this step for the camera to be gone when the step is checked.
                      Engine::Destroy(left);
                      Engine::RunFrame(0.02f);
                  },
                  ""},
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        // No camera may survive from the previous case; a remembered one would show here, before
        // the new scene is built.
        EXPECT_EQ(Engine::Camera::Main(), nullptr);
        for (const Step& step : c.build()) {
            SCOPED_TRACE(step.what);
            // Steps build on each other: each one changes the scene left by the step before, so
            // moving or removing one alters what the later ones should expect.
            step.change();
            Engine::Camera* main = Engine::Camera::Main();
            // Comparing with the walk after each change catches a remembered answer that was not
            // refreshed, and compares the pointers themselves rather than names.
            EXPECT_EQ(main, MainCameraByWalk());
            std::string name;
            if (main) {
                name = main->Name();
                // The two cameras sharing an object are told apart by depth.
                if (main->Depth() != 0.0f)
                    name += main->Depth() == 1.0f ? "/1" : "/2";
            }
            EXPECT_EQ(name, step.expected);
        }
    }
}

TEST_F(CameraTest, ScreenAndWorldConversionsRoundTrip)
{
    // Both projections run through the same points, because perspective scales by distance and an
    // orthographic view does not.
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        camera->SetOrthographic(orthographic);
        const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 5.0f}, {-4.0f, 6.0f, 20.0f}};
        for (const Vector3& world : points) {
            // The screen point keeps the distance from the camera in z. Without it the way back
            // would have a line of candidates instead of one point.
            Vector3 screen = camera->WorldToScreenPoint(world);
            Vector3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(Vector3::Distance(back, world), 0.0f, 1e-3f) << world.ToString();
            Vector3 viewport = camera->WorldToViewportPoint(world);
            EXPECT_NEAR(Vector3::Distance(camera->ViewportToWorldPoint(viewport), world), 0.0f, 1e-3f);
            // The tolerance is wider here because these are pixels, with values in the hundreds,
            // not world units.
            EXPECT_NEAR(camera->ViewportToScreenPoint(viewport).x, screen.x, 1e-2f);
        }
    }
    // The centre of the view lies straight ahead at its distance.
    Engine::Transform& transform = camera->GetTransform();
    // A point 7 units along the view axis must land in the middle of the viewport, (0.5, 0.5),
    // with 7 as its z.
    Vector3 ahead = transform.Position() + transform.Forward() * 7.0f;
    Vector3 viewport = camera->WorldToViewportPoint(ahead);
    EXPECT_NEAR(viewport.x, 0.5f, 1e-4f);
    EXPECT_NEAR(viewport.y, 0.5f, 1e-4f);
    EXPECT_NEAR(viewport.z, 7.0f, 1e-3f);
}

TEST_F(CameraTest, RaysThroughScreenPointsPassThroughTheWorldPointsThere)
{
    Vector3 world(2.0f, 1.0f, 8.0f);
    Engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
    // Measured from the ray's own origin, so the check holds whether the ray starts at the camera
    // or further along at the near plane.
    Vector3 toPoint = world - ray.Origin;
    EXPECT_NEAR(Vector3::Angle(toPoint, ray.Direction), 0.0f, 0.05f);
    EXPECT_NEAR(ray.Direction.Magnitude(), 1.0f, 1e-5f);
}

TEST_F(CameraTest, CameraToWorldIsTheInverseOfWorldToCameraUnderAScaledParent)
{
    // The rotated parent with uneven scale is the hard case: if one matrix took in the scale and
    // the other did not, their product would not be the identity.
    Engine::GameObject* rig = Engine::CreateGameObject("Rig");
    rig->GetTransform().SetPosition({-3.0f, 4.0f, 2.0f});
    rig->GetTransform().SetEulerAngles({0.0f, 75.0f, 15.0f});
    rig->GetTransform().SetLocalScale({2.0f, 3.0f, 0.5f});
    camera->GetTransform().SetParent(&rig->GetTransform());
    const Engine::Matrix4x4 product = camera->CameraToWorldMatrix() * camera->WorldToCameraMatrix();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(product.Get(row, column), row == column ? 1.0f : 0.0f, 1e-4f) << row << "," << column;
    // Camera space looks down -z: a point ahead of the camera is at negative z.
    const Vector3 ahead = camera->GetTransform().Position() + camera->GetTransform().Forward() * 5.0f;
    const Vector3 local = camera->WorldToCameraMatrix().MultiplyPoint3x4(ahead);
    // Five world units stay five units in camera space although the parent scales z by 0.5, so the
    // parent's scale does not stretch the view distance.
    EXPECT_NEAR(local.z, -5.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(camera->CameraToWorldMatrix().MultiplyPoint3x4(local), ahead), 0.0f, 1e-4f);
}

TEST_F(CameraTest, MatricesFollowTheSettingsAndTheDeviceConvention)
{
    camera->SetFieldOfView(90.0f);
    camera->SetNearClipPlane(1.0f);
    camera->SetFarClipPlane(101.0f);
    Engine::Matrix4x4 projection = camera->ProjectionMatrix();
    // The vertical entry is 1 / tan(half the field of view); for 90 degrees that is 1 / tan(45) =
    // 1.
    EXPECT_NEAR(projection.Get(1, 1), 1.0f, 1e-5f);
    // The horizontal entry is the vertical one divided by the aspect ratio: 1 / (800 / 600) =
    // 0.75.
    EXPECT_NEAR(projection.Get(0, 0), 600.0f / 800.0f, 1e-5f);
    // Under the convention in force at the start the device matrix equals the plain one; the
    // difference appears after the switch to Direct3D.
    EXPECT_EQ(camera->DeviceProjectionMatrix(true), projection);
    Engine::Graphics::SetConvention(Engine::DeviceConvention::Direct3D);
    Engine::Matrix4x4 device = camera->DeviceProjectionMatrix(true);
    // With this argument the y scale changes sign, from 1 to -1.
    EXPECT_NEAR(device.Get(1, 1), -1.0f, 1e-5f);
    // The near plane goes to depth 0, the far plane to 1.
    auto depth = [&](float distance) {
        // The distance is negated because camera space looks down -z, and dividing by w turns the
        // clip value into a depth.
        Engine::Vector4 clip = device * Engine::Vector4(0.0f, 0.0f, -distance, 1.0f);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(depth(1.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(depth(101.0f), 1.0f, 1e-4f);

    // The field of view is clamped to 179, short of the 180 degrees at which the tangent in the
    // projection breaks down.
    camera->SetFieldOfView(500.0f);
    EXPECT_EQ(camera->FieldOfView(), 179.0f);
    Engine::Shader::SetGlobalMatrix("_ProjectorMatrix", projection);
    EXPECT_EQ(Engine::Shader::GetGlobalMatrix("_ProjectorMatrix"), projection);
    // A global matrix that was never set reads as the identity, not as zeros.
    EXPECT_EQ(Engine::Shader::GetGlobalMatrix("_Unset"), Engine::Matrix4x4::Identity());
}

TEST_F(CameraTest, CopyFromTakesSettingsPoseAndLayer)
{
    camera->SetCullingMask(Engine::LayerMask::Of(4));
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color::Black());
    camera->SetDepth(3.0f);
    // The layer is stored on the game object, not the camera, so CopyFrom has to change the
    // receiving object too.
    camera->GetGameObject().SetLayer(5);
    auto* other = Engine::CreateGameObject("Copy")->AddComponent<Engine::Camera>();
    other->CopyFrom(*camera);
    EXPECT_EQ(other->CullingMask().Value, Engine::LayerMask::Of(4).Value);
    EXPECT_EQ(other->ClearFlags(), Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(other->Depth(), 3.0f);
    EXPECT_EQ(other->GetGameObject().Layer(), 5);
    EXPECT_NEAR(Vector3::Distance(other->GetTransform().Position(), camera->GetTransform().Position()), 0.0f, 1e-5f);
}

TEST_F(CameraTest, RenderingRunsTheImageEffectChainIntoTheTarget)
{
    auto target = std::make_shared<Engine::RenderTexture>("Snapshot", 128, 64);
    camera->SetTargetTexture(target);
    // With no effects attached the camera still fills its target, and the render counts once.
    camera->Render();
    EXPECT_EQ(target->RenderCount(), 1);
    EXPECT_EQ(target->LastRenderedBy(), "Main Camera");

    auto* first = camera->GetGameObject().AddComponent<BloomEffect>();
    auto* second = camera->GetGameObject().AddComponent<BloomEffect>();
    second->Look = std::make_shared<Material>("Tone");
    // The log is emptied first, so the entries counted below come from the next render alone.
    Engine::Graphics::ClearBlits();
    camera->Render();
    const auto& blits = Engine::Graphics::Blits();
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0].Material, "Bloom");
    EXPECT_EQ(blits[1].Material, "Tone");
    // The effects run in component order as a chain: the first writes to an intermediate texture,
    // the second reads that and writes to the real target.
    EXPECT_EQ(blits[1].Source, blits[0].Destination);
    EXPECT_EQ(blits[1].Destination, "Snapshot");
    // The intermediate texture must be given back, or each render would leave one more temporary
    // in use.
    EXPECT_EQ(Engine::RenderTexture::TemporariesInUse(), 0);

    // With one effect disabled the chain shrinks to a single blit with the other's material.
    first->SetEnabled(false);
    Engine::Graphics::ClearBlits();
    camera->Render();
    ASSERT_EQ(Engine::Graphics::Blits().size(), 1u);
    EXPECT_EQ(Engine::Graphics::Blits()[0].Material, "Tone");
}

TEST_F(RenderingTest, TheSkyboxIsSceneStateUntilReset)
{
    auto sky = std::make_shared<Material>("Night");
    Engine::RenderSettings::SetSkybox(sky);
    EXPECT_EQ(Engine::RenderSettings::Skybox(), sky);
    Engine::Reset();
    EXPECT_EQ(Engine::RenderSettings::Skybox(), nullptr);
}

}
}

namespace EngineTests {
namespace {

// Uses plain TEST without the engine fixture, so the test does its own registration before it
// looks up a name.
TEST(EngineComponentNamesTest, TheEngineComponentsCanBeNamedInTemplates)
{
    // As the template reader and the engine's facade do before they read a
    // file or make an object.
    Engine::RegisterEngineComponents();
    for (const char* name :
         {"Animation", "Animator", "ParticleSystem", "ParticleSystemRenderer", "AudioSource", "AudioListener",
          "MeshFilter", "MeshRenderer", "SkinnedMeshRenderer", "SpriteRenderer", "Projector", "Camera", "BoxCollider",
          "SphereCollider", "CapsuleCollider", "MeshCollider", "CharacterController", "Rigidbody"}) {
        SCOPED_TRACE(name);
        const Engine::ComponentType* type = Engine::ComponentRegistry::Find(name);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->Name, name);
        // Finding the type is not enough: Create has to return an object, so the entry needs a
        // working factory as well as a name.
        EXPECT_NE(Engine::ComponentRegistry::Create(name), nullptr);
    }
}

}
}
