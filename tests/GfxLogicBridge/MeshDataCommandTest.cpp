/*
 * Sends raw float and index arrays through CreateGameObjectWithMeshData and checks the mesh object
 * they turn into, or the line written when they are refused. Creation is a queued command, so the
 * Create helper runs a frame and then the logic step before a test looks at the result. Failures
 * come out in two places that the tests keep apart: a material that can't be loaded is reported to
 * the logic log, while bad mesh data goes to the console as an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

class MeshDataCommandTest : public BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        WriteText(m_Root / "Resources/Materials/Ground.mat", R"({"shader":"Unlit/Texture"})");
        // Formats each line as it arrives, so the tests can compare finished text.
        GfxSystem::SetLogicLogCallback(
            MyAction<bool, std::string, ObjectArray>([this](bool, std::string format, ObjectArray args) {
                m_LogicLines.push_back(StringFormat(format, args));
            }));
        InstallLogic();
    }
    // The arrays are moved into shared constant vectors, which keep the data alive until the
    // queued command has run.
    void Create(int id, std::vector<float> vertices, std::vector<int> triangles,
                const std::string& material = "Materials/Ground", bool attachTerrain = false)
    {
        GfxSystem::Instance().Objects().CreateGameObjectWithMeshData(
            id, std::make_shared<const std::vector<float>>(std::move(vertices)),
            std::make_shared<const std::vector<int>>(std::move(triangles)), material, attachTerrain);
        Frame();
        RunLogic();
    }
    // Gives null for a missing object as well as for one without a filter, so a test needs just
    // one check.
    static std::shared_ptr<Engine::Mesh> MeshOf(Engine::GameObject* obj)
    {
        auto* filter = obj ? obj->GetComponent<Engine::MeshFilter>() : nullptr;
        return filter ? filter->SharedMesh() : nullptr;
    }

    std::vector<std::string> m_LogicLines;
};

TEST_F(MeshDataCommandTest, FloatsBecomeVerticesWithCyclingCoordinatesAndTheMaterial)
{
    struct Case {
        std::vector<float> vertices;
        std::vector<int> triangles;
        std::vector<Engine::Vector3> positions;
        std::vector<Engine::Vector2> uvs;
    };
    // Three floats make a vertex, so 7 floats give 7 / 3 = 2. The coordinates repeat every four
    // vertices as (0,0), (0,1), (1,0), (1,1), so the fifth vertex starts again at (0,0). An empty
    // triangle list is accepted.
    const std::vector<Case> cases = {
        // The seventh float is an incomplete vertex and is ignored.
        {{0, 1, 2, 3, 4, 5, 6}, {}, {{0, 1, 2}, {3, 4, 5}}, {{0, 0}, {0, 1}}},
        {{0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1, 2, 0, 2},
         {0, 1, 2, 2, 1, 3},
         {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 2}},
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 0}}},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        Create(id, c.vertices, c.triangles);
        Engine::GameObject* obj = Gfx().Objects().GetGameObject(id);
        ASSERT_NE(obj, nullptr);
        EXPECT_TRUE(obj->ActiveSelf());
        // A mesh object is registered under its id but gets no shared record, unlike objects that
        // the logic side follows.
        EXPECT_EQ(Gfx().Objects().GetSharedGameObjectInfo(id), nullptr);
        auto mesh = MeshOf(obj);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->Vertices(), c.positions);
        EXPECT_EQ(mesh->Uvs(), c.uvs);
        EXPECT_EQ(mesh->Triangles(), c.triangles);
        auto* renderer = obj->GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->SharedMaterial(), nullptr);
        EXPECT_EQ(renderer->SharedMaterial(), ResourceSystem::GetSharedResource("Materials/Ground"));
        ++id;
    }
    EXPECT_TRUE(m_LogicLines.empty());
    EXPECT_TRUE(Engine::Console::Texts(Engine::ConsoleLevel::Error).empty());
}

TEST_F(MeshDataCommandTest, TooFewFloatsCreateNothing)
{
    // Two floats make no whole vertex, and null arrays are treated the same way: nothing is
    // created and nothing is written.
    Create(1, {0, 1}, {});
    GfxSystem::Instance().Objects().CreateGameObjectWithMeshData(2, nullptr, nullptr, "Materials/Ground", false);
    Frame();
    EXPECT_EQ(Gfx().Objects().RegisteredCount(), 0);
    EXPECT_TRUE(Console().empty());
    EXPECT_TRUE(m_LogicLines.empty());
}

TEST_F(MeshDataCommandTest, SomethingNotAMaterialIsReportedAndNothingIsCreated)
{
    // The mesh data is valid in both calls, so the material alone stops the creation. A path to
    // something else and a path to nothing give the same line.
    Create(1, {0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 1, 2}, "Prefabs/Box");
    Create(2, {0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 1, 2}, "Materials/None");
    EXPECT_EQ(Gfx().Objects().RegisteredCount(), 0);
    EXPECT_EQ(m_LogicLines,
              (std::vector<std::string>{"CreateGameObjectWithMeshData Prefabs/Box can't load resource",
                                        "CreateGameObjectWithMeshData Materials/None can't load resource"}));
}

TEST_F(MeshDataCommandTest, BadDataIsRefusedWithAnErrorLine)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::vector<float> vertices;
        std::vector<int> triangles;
        const char* reason;
    };
    // The index messages name the value and its place in the triangle list: -1 at 1 is the second
    // entry. With 3 vertices the highest valid index is 2. The vertex messages count whole
    // vertices, so the NaN in float 4 belongs to vertex 4 / 3 = 1 and the infinity in float 8 to
    // vertex 2.
    const std::vector<Case> cases = {
        {"negative index", {0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, -1, 2}, "triangle index -1 at 1 is outside the 3 vertices"},
        {"index past the vertices",
         {0, 0, 0, 1, 0, 0, 0, 0, 1},
         {0, 1, 3},
         "triangle index 3 at 2 is outside the 3 vertices"},
        {"not whole triangles",
         {0, 0, 0, 1, 0, 0, 0, 0, 1},
         {0, 1, 2, 0},
         "4 triangle indices are not whole triangles"},
        {"NaN", {0, 0, 0, 1, nan, 0, 0, 0, 1}, {0, 1, 2}, "vertex 1 is not a finite position"},
        {"infinity", {0, 0, 0, 1, 0, 0, 0, 0, -inf}, {0, 1, 2}, "vertex 2 is not a finite position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records are emptied for each row, because the same line is expected in both. Id 7
        // can be used again each time, since a refused mesh registers nothing.
        ConsoleRecorder::Lines().clear();
        Engine::Console::Clear();
        Create(7, c.vertices, c.triangles);
        EXPECT_EQ(Gfx().Objects().GetGameObject(7), nullptr);
        const std::string line = std::string("CreateGameObjectWithMeshData 7 bad mesh data: ") + c.reason;
        EXPECT_EQ(Console(), (std::vector<std::string>{line}));
        EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, line));
    }
    // A NaN in the ignored remainder is not part of any vertex.
    Create(8, {0, 0, 0, 1, 0, 0, 0, 0, 1, nan}, {0, 1, 2});
    // The NaN is the tenth float; 10 / 3 leaves three whole vertices, and only those are checked.
    EXPECT_NE(Gfx().Objects().GetGameObject(8), nullptr);
    EXPECT_TRUE(m_LogicLines.empty());
}

TEST_F(MeshDataCommandTest, AttachedToTheTerrainTheVerticesSitJustAboveIt)
{
    ASSERT_TRUE(Engine::LayerMask::DefineLayer(9, "Terrains"));
    Engine::GameObject* ground = Engine::CreateGameObject("Ground");
    ground->SetLayer(9);
    // The box is 2 high and centred at y = 1, so its top is at 2. Vertices are placed 0.01 above
    // the ground, at 2.01, and their own height of 5 is replaced.
    ground->GetTransform().SetPosition(Engine::Vector3(0.0f, 1.0f, 0.0f));
    ground->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(20.0f, 2.0f, 20.0f));

    // The box reaches 10 units from its centre, so the third vertex at 30 misses it and gets the
    // fallback height 10 plus the same 0.01.
    Create(1, {1, 5, 1, 2, 5, 1, 30, 5, 30}, {0, 1, 2}, "Materials/Ground", true);
    auto mesh = MeshOf(Gfx().Objects().GetGameObject(1));
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->VertexCount(), 3);
    EXPECT_NEAR(mesh->Vertices()[0].y, 2.01f, 1e-5f);
    EXPECT_NEAR(mesh->Vertices()[1].y, 2.01f, 1e-5f);
    // Off the terrain the sample is the fallback height.
    EXPECT_NEAR(mesh->Vertices()[2].y, 10.01f, 1e-5f);
}

TEST_F(MeshDataCommandTest, DestroyingAMeshObjectDestroysItOutright)
{
    Create(1, {0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 1, 2});
    // A reference that turns null once the object is destroyed, so it can be asked after the
    // frames below, when a plain pointer could not.
    Engine::ObjectRef<Engine::GameObject> made(Gfx().Objects().GetGameObject(1));
    ASSERT_NE(made.Get(), nullptr);
    // The object was not taken from the resource manager, so there is no pool for it to go back to
    // and it has to be destroyed.
    EXPECT_FALSE(ResourceManager::Instance().IsUsed(made.Get()));
    GfxSystem::Instance().Objects().DestroyGameObject(1);
    Frame();
    Frame();
    EXPECT_EQ(Gfx().Objects().GetGameObject(1), nullptr);
    EXPECT_EQ(made.Get(), nullptr);
    EXPECT_TRUE(Engine::Console::Texts(Engine::ConsoleLevel::Error).empty());
}

}
