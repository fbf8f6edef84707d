/*
 * Follows one renderer through Instantiate to see who owns which material. The original first
 * makes and tints its own instance, then the copy starts out drawing with that same object, and
 * asking the copy for a material splits the two. The later checks look at both sides, since a tint
 * on the copy must not reach the original.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"
#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

class RendererCopyTest : public EngineTest { };

TEST_F(RendererCopyTest, ACopiedObjectMakesItsOwnMaterialInsteadOfChangingTheOriginals)
{
    Engine::GameObject* original = Engine::CreateGameObject("Hero");
    auto* renderer = original->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetSharedMaterials({std::make_shared<Engine::Material>("Skin", "Hero/Skin"),
                                  std::make_shared<Engine::Material>("Eyes", "Hero/Eyes")});
    renderer->SetSortingOrder(3);
    std::shared_ptr<Engine::Material> own = renderer->GetMaterial();
    own->SetMainColor({1.0f, 0.0f, 0.0f, 1.0f});

    Engine::GameObject* copy = Engine::Instantiate(*original);
    auto* copied = copy->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->SortingOrder(), 3);
    // Until it asks, the copy draws with what the original had.
    EXPECT_EQ(copied->SharedMaterial(), own);
    // The copy holds the material without owning it, which is why the next GetMaterial clones
    // instead of returning it.
    EXPECT_FALSE(copied->IsInstanceMaterial(0));
    std::shared_ptr<Engine::Material> copyOwn = copied->GetMaterial();
    EXPECT_NE(copyOwn, own);
    EXPECT_EQ(copyOwn->MainColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    copyOwn->SetMainColor({0.0f, 0.0f, 1.0f, 0.5f});
    EXPECT_EQ(own->MainColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(renderer->GetMaterial(), own);
    EXPECT_TRUE(renderer->IsInstanceMaterial(0));
    // Slot 1 was untouched so far; each renderer instances it separately here.
    EXPECT_NE(copied->GetMaterials()[1], renderer->GetMaterials()[1]);
}

}
}
