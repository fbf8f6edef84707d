// The bridge's terrain sampling and its collision-aware moves, against the
// engine's own colliders and character controller.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Mesh.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

// The tests also use layer 0 for scenery and the layer after this one as a second terrain, so the
// three must stay distinct.
constexpr int kTerrainLayer = 9;

class TerrainTest : public BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        // Done after the base set-up and its engine reset. The bridge finds the terrain by the
        // name "Terrains", not by the number.
        ASSERT_TRUE(Engine::LayerMask::DefineLayer(kTerrainLayer, "Terrains"));
    }
    // A quad of two triangles over [x0, x1] x [z0, z1], its height rising
    // by `slope` per unit of x from `y0` at x0.
    Engine::GameObject* AddPatch(const std::string& name, float x0, float x1, float z0, float z1, float y0,
                                 float slope = 0.0f, int layer = kTerrainLayer)
    {
        // For the slope used below, from -5 at x = -50 with 0.1 per unit, the far edge is -5 + 0.1
        // * 100 = 5.
        const float y1 = y0 + slope * (x1 - x0);
        auto mesh = std::make_shared<Engine::Mesh>(name);
        mesh->SetVertices({{x0, y0, z0}, {x1, y1, z0}, {x0, y0, z1}, {x1, y1, z1}});
        // Both triangles are wound so that the cross product of their edges points up, towards a
        // ray that comes from above. They share the diagonal between corners 1 and 2.
        mesh->SetTriangles({0, 2, 1, 1, 2, 3});
        Engine::GameObject* obj = Engine::CreateGameObject(name);
        obj->SetLayer(layer);
        obj->AddComponent<Engine::MeshCollider>()->SetSharedMesh(std::move(mesh));
        return obj;
    }
};

TEST_F(TerrainTest, HeightsComeFromTheTerrainLayerWithinTheRayOnly)
{
    // The height at x is -5 + 0.1 * (x + 50): 1 at x = 10, -3 at x = -30 and 1.5 at x = 15.
    AddPatch("Slope", -50.0f, 50.0f, -50.0f, 50.0f, -5.0f, 0.1f);
    // This patch and the next two stand apart in x, so that each case meets one of them. They
    // bracket the ray: 12 is above its start, -25 is out of reach and -19.5 is still within it.
    AddPatch("High", 60.0f, 70.0f, -5.0f, 5.0f, 12.0f);
    AddPatch("Deep", 80.0f, 90.0f, -5.0f, 5.0f, -25.0f);
    AddPatch("Shelf", 100.0f, 110.0f, -5.0f, 5.0f, -19.5f);
    // Scenery above the terrain on another layer does not count.
    AddPatch("Roof", 0.0f, 20.0f, -5.0f, 5.0f, 6.0f, 0.0f, 0);

    struct Case {
        const char* where;
        float x, z;
        float height;
    };
    // A ray that meets no terrain gives the height 10 and no error. That is why the patch at 12,
    // the patch at -25 and the empty spot share one result.
    const std::vector<Case> cases = {
        {"on the slope", 10.0f, 0.0f, 1.0f},
        {"lower on the slope", -30.0f, 20.0f, -3.0f},
        {"under a roof of another layer", 15.0f, 0.0f, 1.5f},
        {"terrain above the ray's start", 65.0f, 0.0f, 10.0f},
        {"terrain below the ray's reach", 85.0f, 0.0f, 10.0f},
        {"terrain just within the reach", 105.0f, 0.0f, -19.5f},
        {"no terrain", 200.0f, 200.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_NEAR(Gfx().SampleTerrainHeight(c.x, c.z), c.height, 1e-4f);
        // The logic side's entry point must agree with the graphics side's.
        EXPECT_NEAR(LogicSystem::SampleTerrainHeight(c.x, c.z), c.height, 1e-4f);
    }
}

TEST_F(TerrainTest, AReleaseForgetsWhichLayerTheTerrainIsOn)
{
    AddPatch("Floor", -10.0f, 10.0f, -10.0f, 10.0f, 2.0f);
    // Lies right above the first floor and would be met first by the ray, but its layer is not yet
    // the terrain, so the sample below still gives 2.
    AddPatch("Raised", -10.0f, 10.0f, -10.0f, 10.0f, 4.0f, 0.0f, kTerrainLayer + 1);
    EXPECT_NEAR(Gfx().SampleTerrainHeight(0.0f, 0.0f), 2.0f, 1e-4f);

    // The next launch names another layer as the terrain.
    GfxSystem::Release();
    // Both floors stay where they are and only the name moves to the other layer. A layer number
    // remembered from the first sample would give 2 again.
    Engine::LayerMask::ResetLayers();
    ASSERT_TRUE(Engine::LayerMask::DefineLayer(kTerrainLayer + 1, "Terrains"));
    EXPECT_NEAR(Gfx().SampleTerrainHeight(0.0f, 0.0f), 4.0f, 1e-4f);
}

TEST_F(TerrainTest, CommandsPlaceObjectsOnTheTerrain)
{
    AddPatch("Slope", -50.0f, 50.0f, -50.0f, 50.0f, -5.0f, 0.1f);
    auto info = std::make_shared<SharedGameObjectInfo>();
    info->X = 20.0f;
    // Far off the ground on purpose: a create from a record replaces Y by the terrain's height,
    // here -5 + 0.1 * 70 = 2, in both the object and the record.
    info->Y = 99.0f;
    info->Z = 3.0f;
    GfxSystem::Instance().Objects().CreateGameObject(1, "Prefabs/Box", info);
    // The last argument decides about the height: true samples the terrain, -5 + 0.1 * 40 = -1,
    // and false keeps the given 7.
    GfxSystem::Instance().Objects().CreateGameObject(2, "Prefabs/Box", -10.0f, 7.0f, 0.0f, 0.0f, 0.0f, 0.0f, true);
    GfxSystem::Instance().Objects().CreateGameObject(3, "Prefabs/Box", -10.0f, 7.0f, 0.0f, 0.0f, 0.0f, 0.0f, false);
    Frame();
    ASSERT_NE(Gfx().Objects().GetGameObject(1), nullptr);
    EXPECT_NEAR(Gfx().Objects().GetGameObject(1)->GetTransform().Position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(info->Y.load(), 2.0f, 1e-4f);
    EXPECT_NEAR(Gfx().Objects().GetGameObject(2)->GetTransform().Position().y, -1.0f, 1e-4f);
    EXPECT_EQ(Gfx().Objects().GetGameObject(3)->GetTransform().Position().y, 7.0f);

    // Without the last argument the height is sampled anew, 3 at x = 30. With false the object
    // keeps its old height of -1, although the slope is at 4 there.
    GfxSystem::Instance().Objects().UpdateGameObjectLocalPosition2D(3, 30.0f, 1.0f);
    GfxSystem::Instance().Objects().UpdateGameObjectLocalPosition2D(2, 40.0f, 1.0f, false);
    Frame();
    EXPECT_EQ(Gfx().Objects().GetGameObject(3)->GetTransform().LocalPosition(), Engine::Vector3(30.0f, 3.0f, 1.0f));
    EXPECT_NEAR(Gfx().Objects().GetGameObject(2)->GetTransform().LocalPosition().y, -1.0f, 1e-4f);
    EXPECT_EQ(Gfx().Objects().GetGameObject(2)->GetTransform().LocalPosition().x, 40.0f);
}

// An object made by the create command from a template with a character
// controller, standing in the air (no terrain: height 10) west of a wall
// whose face is at x = 4.5.
class ControllerTest : public BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        // Written after the base set-up, which empties the folder.
        WriteText(
            m_Root / "Resources/Prefabs/Walker.prefab",
            R"({"name":"Walker","components":[{"type":"CharacterController","fields":{"radius":0.5,"height":2}}]})");
        Engine::GameObject* wall = Engine::CreateGameObject("Wall");
        wall->GetTransform().SetPosition(Engine::Vector3(5.0f, 10.0f, 0.0f));
        // One unit wide around x = 5, hence the face at 4.5. A walker of radius 0.5 therefore
        // stops with its centre at x = 4. The box spans heights 0 to 20, so a walker at height 10
        // meets it.
        wall->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(1.0f, 20.0f, 40.0f));
        InstallLogic();
    }
    // Runs a frame itself, so the walker exists on return, and any command or change made earlier
    // has taken effect too.
    std::shared_ptr<SharedGameObjectInfo> MakeWalker(int id, float x)
    {
        auto info = std::make_shared<SharedGameObjectInfo>();
        // Differs from the object's id, so that a notification shows which of the two it carries:
        // walker 1 is reported as 101.
        info->m_LogicObjectId = 100 + id;
        info->X = x;
        GfxSystem::Instance().Objects().CreateGameObject(id, "Prefabs/Walker", info);
        Frame();
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_NE(Gfx().Objects().GetGameObject(id), nullptr);
        EXPECT_NE(Gfx().Objects().GetGameObject(id)->GetComponent<Engine::CharacterController>(), nullptr);
        return info;
    }
    // Sets the record as the logic side would. The sine is the share along x and the cosine the
    // share along z; at speed 4 a frame of 0.25 s covers one unit.
    static void Walk(SharedGameObjectInfo& info, float sin, float cos)
    {
        info.IsLogicMoving = true;
        info.MoveSpeed = 4.0f;
        info.MoveSin = sin;
        info.MoveCos = cos;
        info.MoveTargetDistanceSqr = 100.0f;
    }
    Engine::Vector3 PositionOf(int id) { return Gfx().Objects().GetGameObject(id)->GetTransform().Position(); }
};

TEST_F(ControllerTest, ALogicPositionIsReachedThroughTheControllerUnlessItIsDisabled)
{
    struct Case {
        bool controllerEnabled;
        float x;
    };
    // With the controller the move towards 10 is stopped by the wall at 4; with the controller
    // disabled the object is put at 10, beyond the wall.
    const std::vector<Case> cases = {{true, 4.0f}, {false, 10.0f}};
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controllerEnabled);
        auto info = MakeWalker(id, 0.0f);
        // Set explicitly in both rounds, because the second walker may be the pooled instance of
        // the first.
        Gfx().Objects().GetGameObject(id)->GetComponent<Engine::CharacterController>()->SetEnabled(c.controllerEnabled);
        info->X = 10.0f;
        info->FaceDir = 0.5f;
        info->DataChangedByLogic = true;
        Frame();
        EXPECT_NEAR(PositionOf(id).x, c.x, 0.02f);
        EXPECT_NEAR(PositionOf(id).y, 10.0f, 0.02f);
        // FaceDir is in radians and becomes the turn about y: 0.5 is about 28.6 degrees.
        EXPECT_NEAR(Gfx().Objects().GetGameObject(id)->GetTransform().EulerAngles().y, GfxSystem::RadianToDegree(0.5f),
                    0.01f);
        // The move is not written back: the logic keeps its own target.
        EXPECT_FALSE(info->DataChangedByLogic);
        EXPECT_FALSE(info->DataChangedByGfx);
        EXPECT_EQ(info->X.load(), 10.0f);
        GfxSystem::Instance().Objects().DestroyGameObject(id);
        Frame();
        ++id;
    }
}

TEST_F(ControllerTest, LogicMovementStopsAtTheWallSlidesAlongItAndTheRecordFollows)
{
    auto info = MakeWalker(1, 2.0f);
    // Only the player's own object reports obstacles, so without this the list of calls would stay
    // empty.
    GfxSystem::Instance().Objects().MarkPlayerSelf(1);
    Walk(*info, 1.0f, 0.0f);
    Frame(0.25f);  // one unit east, clear of the wall
    EXPECT_NEAR(info->X.load(), 3.0f, 0.02f);
    EXPECT_TRUE(info->DataChangedByGfx);
    // Cleared by hand, so that the flag found set further down must come from the later frames.
    info->DataChangedByGfx = false;
    // This frame takes the walker from 3 to the wall at 4; the next one pushes on without getting
    // further.
    Frame(0.25f);
    Frame(0.25f);  // pressed against the wall
    EXPECT_NEAR(PositionOf(1).x, 4.0f, 0.02f);
    // Far tighter than the other tolerances: the record must hold the position actually reached,
    // not the one the speed alone would give.
    EXPECT_NEAR(info->X.load(), PositionOf(1).x, 1e-5f);
    EXPECT_NEAR(info->Y.load(), 10.0f, 0.02f);
    EXPECT_TRUE(info->DataChangedByGfx);
    auto* controller = Gfx().Objects().GetGameObject(1)->GetComponent<Engine::CharacterController>();
    // Exact equality: the walker touches the wall and neither ground nor ceiling.
    EXPECT_EQ(controller->Flags(), Engine::CollidedSides);
    RunLogic();
    const std::vector<std::string> calls = m_Notification.Snapshot();
    // How many reports arrive is left open, but there must be at least one, and the loop then
    // requires each to name the logic id 101.
    ASSERT_FALSE(calls.empty());
    for (const std::string& call : calls)
        EXPECT_EQ(call, "OnGfxMoveMeetObstacle 101");

    // Diagonally into the wall: the eastward part is lost, the northward part slides.
    Walk(*info, 1.0f, 1.0f);
    // Sine and cosine are both 1 here, so the step is one whole unit along each axis: z goes from
    // 0 to 1 while x stays at 4.
    Frame(0.25f);
    EXPECT_NEAR(PositionOf(1).x, 4.0f, 0.02f);
    EXPECT_NEAR(PositionOf(1).z, 1.0f, 0.02f);
    EXPECT_NEAR(info->Z.load(), PositionOf(1).z, 1e-5f);
    EXPECT_TRUE(controller->Flags() & Engine::CollidedSides);
}

TEST_F(ControllerTest, OnlyThePlayersOwnObjectReportsTheWall)
{
    // Half a unit from its stopping place, so the first frame already reaches the wall. It is not
    // marked as the player's.
    auto other = MakeWalker(2, 3.5f);
    Walk(*other, 1.0f, 0.0f);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_NEAR(PositionOf(2).x, 4.0f, 0.02f);
    EXPECT_EQ(Gfx().Objects().GetGameObject(2)->GetComponent<Engine::CharacterController>()->Flags(),
              Engine::CollidedSides);
    RunLogic();
    // The logic queue is installed and drained, and the flags above prove the contact, so the
    // empty list can only mean that nothing was reported.
    EXPECT_TRUE(m_Notification.Snapshot().empty());
    EXPECT_NEAR(other->X.load(), 4.0f, 0.02f);
}

TEST_F(ControllerTest, AFreeMoveReportsNoObstacle)
{
    auto info = MakeWalker(1, -10.0f);
    GfxSystem::Instance().Objects().MarkPlayerSelf(1);
    // Straight south, far west of the wall: four frames of one unit each end at z = -4. The walker
    // is marked as the player's, so the silence comes from the lack of contact.
    Walk(*info, 0.0f, -1.0f);
    for (int i = 0; i < 4; ++i)
        Frame(0.25f);
    EXPECT_NEAR(info->Z.load(), -4.0f, 0.02f);
    EXPECT_NEAR(info->X.load(), -10.0f, 0.02f);
    RunLogic();
    EXPECT_TRUE(m_Notification.Snapshot().empty());
}

// A logic queue that refuses every post, as a queue that has failed would.
class RefusingLogicQueue final : public IActionQueue {
public:
    using IActionQueue::QueueActionWithDelegation;
    // Counted before the throw, which lets the test prove that a post was attempted.
    int Refused = 0;
    // Both overrides refuse. The using-declaration above keeps the base's other overloads visible,
    // which this one would otherwise hide.
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate>, ObjectArray) override
    {
        ++Refused;
        throw InvalidOperationException("the logic queue refuses posts");
    }
    void QueueAction(MyAction<>) override
    {
        ++Refused;
        throw InvalidOperationException("the logic queue refuses posts");
    }
};

TEST_F(ControllerTest, AnObjectWhoseSyncThrowsIsLoggedAndTheObjectsAroundItStillSync)
{
    // Registered before and after the player's walker, whose report of the
    // wall is refused by the logic queue.
    auto placeAt = [this](int id, const char* name, float x) {
        // These objects have no controller, so the sync puts them at the record's position
        // directly.
        auto info = std::make_shared<SharedGameObjectInfo>();
        Gfx().Objects().RememberGameObject(id, Engine::CreateGameObject(name), info);
        info->X = x;
        info->Y = 10.0f;
        info->DataChangedByLogic = true;
        return info;
    };
    auto before = placeAt(1, "Before", -3.0f);
    auto walker = MakeWalker(2, 3.5f);
    auto after = placeAt(3, "After", -7.0f);
    GfxSystem::Instance().Objects().MarkPlayerSelf(2);
    // Places the third object and marks the player while the working queue is still installed, so
    // the setup is complete before posts are refused.
    Frame();
    // From 3.5 one unit east would be 4.5, so the next frame hits the wall and tries to report it.
    Walk(*walker, 1.0f, 0.0f);
    // New positions for both neighbours: only a sync in the frame under test can bring them to -4
    // and -8.
    before->X = -4.0f;
    before->DataChangedByLogic = true;
    after->X = -8.0f;
    after->DataChangedByLogic = true;
    RefusingLogicQueue refusing;
    GfxSystem::SetLogicInvoker(&refusing);
    bool actionRan = false;
    // Shows that the graphics queue is also served in a frame in which one object's sync throws.
    GfxSystem::QueueGfxAction(MyAction<>([&actionRan] { actionRan = true; }));
    // Emptied here, so that the count of one below covers this frame alone.
    ConsoleRecorder::Lines().clear();

    EXPECT_NO_THROW(Frame(0.25f));

    // Without a refused post nothing would have been thrown, and the checks that follow would
    // prove nothing.
    ASSERT_GT(refusing.Refused, 0);
    // The object whose sync threw stays registered, too.
    EXPECT_EQ(Gfx().Objects().RegisteredIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(Gfx().Objects().GetGameObject(1)->GetTransform().Position().x, -4.0f);
    EXPECT_FALSE(before->DataChangedByLogic);
    EXPECT_FLOAT_EQ(Gfx().Objects().GetGameObject(3)->GetTransform().Position().x, -8.0f);
    EXPECT_FALSE(after->DataChangedByLogic);
    EXPECT_TRUE(actionRan);
    const std::vector<std::string> console = Console();
    ASSERT_EQ(console.size(), 1u);
    const std::string expected = "GfxSystem.HandleSync " + Gfx().Objects().GetGameObject(2)->Name() +
                                 " throw exception:the logic queue refuses posts\n";
    // Only the beginning is compared; what follows the message and its line break is left open.
    EXPECT_EQ(console[0].substr(0, expected.size()), expected);
}

}
