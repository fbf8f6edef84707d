/*
 * Drives the primitive factory through its cube: first the mesh data, then a moved and scaled cube
 * that a ray has to hit, so the collider must follow the transform. A second cube at the end shows
 * that the mesh is shared between instances. The pointer checks use ASSERT because later lines
 * dereference them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Primitive.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::Vector3;

class PrimitiveTest : public EngineTest { };

TEST_F(PrimitiveTest, ACubeShowsAUnitMeshAndIsMetWhereItsScaledBoxIs)
{
    Engine::GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->Name(), "Cube");
    EXPECT_TRUE(cube->ActiveInHierarchy());
    auto* filter = cube->GetComponent<Engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->SharedMesh(), nullptr);
    EXPECT_EQ(filter->SharedMesh()->VertexCount(), 24);
    EXPECT_EQ(filter->SharedMesh()->TriangleCount(), 12);
    EXPECT_NE(cube->GetComponent<Engine::MeshRenderer>(), nullptr);
    auto* box = cube->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size(), Vector3::One());
    EXPECT_FALSE(box->IsTrigger());

    // Every vertex lies on the unit cube's surface.
    for (const Vector3& v : filter->SharedMesh()->Vertices()) {
        // The largest absolute coordinate is 0.5 on a face, edge or corner, and smaller for a
        // point inside.
        const float largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
        EXPECT_FLOAT_EQ(largest, 0.5f);
    }

    cube->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    cube->GetTransform().SetLocalScale({4.0f, 4.0f, 4.0f});
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::Forward(), hit, 100.0f));
    EXPECT_EQ(hit.HitObject(), cube);
    // The unit box scaled by 4 reaches 2 either side of z = 10, so its near face is at z = 8.
    EXPECT_NEAR(hit.Distance, 8.0f, 1e-4f);

    // Two cubes share one mesh.
    Engine::GameObject* other = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    EXPECT_EQ(other->GetComponent<Engine::MeshFilter>()->SharedMesh(), filter->SharedMesh());
}

}
}
