/*
 * Exercises the grouping of static objects, the listing of detail particles and path building on
 * objects made in code. Grouping has two stages: AddObjLstByShaderMaterial files objects one by
 * one, then CreateNodes builds shader nodes with size-and-material nodes beneath them and moves
 * the objects there. Output and IterM are shared global nodes, so the fixture makes fresh ones
 * before the handler is used.
 */
#include <gtest/gtest.h>

#include "GfxModule/Scene/SceneOptimizer.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "SceneTestSupport.h"

namespace SceneTests {
namespace {

using namespace XOpt;

class SceneOptimizerTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        XOGloble::Output = Engine::CreateGameObject("Output");
        XOGloble::IterM = Engine::CreateGameObject("IterM");
        m_Handler = Engine::CreateGameObject("Optimizer")->AddComponent<XOCp_OptimizerHandler>();
    }
    // Each call makes its own Material, so A and B share only names and a texture; that they end
    // under one node shows that grouping doesn't compare material pointers.
    Engine::GameObject* Static(const std::string& name, const std::string& shader, const std::string& material,
                               std::shared_ptr<Engine::Texture> texture = nullptr)
    {
        Engine::GameObject* obj = Engine::CreateGameObject(name);
        auto mat = std::make_shared<Engine::Material>(material, shader);
        if (texture)
            mat->SetMainTexture(std::move(texture));
        obj->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(mat);
        return obj;
    }
    static std::vector<std::string> ChildNames(Engine::GameObject* obj)
    {
        std::vector<std::string> names;
        // Direct children only, in child order, so a comparison with a list checks the order too.
        for (int i = 0; i < obj->GetTransform().ChildCount(); ++i)
            names.push_back(obj->GetTransform().GetChild(i)->GetGameObject().Name());
        return names;
    }
    XOCp_OptimizerHandler* m_Handler = nullptr;
};

TEST_F(SceneOptimizerTest, MergingNeedsTextureCoordinatesWithinTheUnitSquare)
{
    struct Case {
        Engine::Vector2 uv;
        bool merge;
    };
    // The bounds 0 and 1 themselves still merge; -0.01 and 1.01 fall just outside, one on each
    // axis.
    const Case cases[] = {{{0, 1}, true}, {{1, 0}, true}, {{-0.01f, 0.5f}, false}, {{0.5f, 1.01f}, false}};
    for (const Case& c : cases) {
        Engine::GameObject* obj = Engine::CreateGameObject("Rock");
        auto mesh = std::make_shared<Engine::Mesh>("rock");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
        // The first point is inside in each case, so the second alone decides the result and a
        // check of only the first would fail.
        mesh->SetUvs({{0.5f, 0.5f}, c.uv});
        obj->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        EXPECT_EQ(XOCp_OptimizerHandler::CanMerge(obj), c.merge) << c.uv.x << "," << c.uv.y;
    }
    EXPECT_FALSE(XOCp_OptimizerHandler::CanMerge(Engine::CreateGameObject("Empty")));
}

TEST_F(SceneOptimizerTest, ObjectsAreGroupedByShaderThenMaterial)
{
    auto rockTexture = std::make_shared<Engine::Texture>("rock", 256, 512);
    Engine::GameObject* a = Static("A", "Diffuse", "Rock", rockTexture);
    Engine::GameObject* b = Static("B", "Diffuse", "Rock", rockTexture);
    Engine::GameObject* c = Static("C", "Diffuse", "Sand");  // no texture: keeps the size before it
    Engine::GameObject* d = Static("D", "Bumped", "Rock");   // first of its shader: 0X0
    // Order counts: C has no texture and takes over 512X256 only because A and B came before it
    // under the same shader.
    for (Engine::GameObject* obj : {a, b, c, d})
        m_Handler->AddObjLstByShaderMaterial(obj);
    m_Handler->AddObjLstByShaderMaterial(Engine::CreateGameObject("NoRenderer"));
    m_Handler->CreateNodes();

    // Bumped comes first though Diffuse was added first, so the nodes don't follow the order of
    // adding.
    EXPECT_EQ(ChildNames(XOGloble::Output.Get()), (std::vector<std::string>{"Bumped", "Diffuse"}));
    Engine::GameObject* diffuse = &XOGloble::Output->GetTransform().Find("Diffuse")->GetGameObject();
    // The texture was made with 256 and 512, and the node name shows the two numbers the other way
    // round.
    EXPECT_EQ(ChildNames(diffuse), (std::vector<std::string>{"512X256-Rock", "512X256-Sand"}));
    Engine::Transform* rock = diffuse->GetTransform().Find("512X256-Rock");
    EXPECT_EQ(a->GetTransform().Parent(), rock);
    EXPECT_EQ(b->GetTransform().Parent(), rock);
    EXPECT_EQ(rock->GetGameObject().GetComponent<XOCp_MaterialRoot>()->maintxt, rockTexture);
    EXPECT_NE(XOGloble::Output->GetTransform().Find("Bumped/0X0-Rock"), nullptr);
    EXPECT_EQ(d->GetTransform().Parent()->GetGameObject().Name(), "0X0-Rock");
    // The intermediate nodes hold nothing and are cleared away.
    EXPECT_EQ(XOGloble::IterM->GetTransform().ChildCount(), 0);
}

TEST_F(SceneOptimizerTest, HolderListsOnlyDetailParticles)
{
    Engine::LayerMask::DefineLayer(9, "Detail");
    Engine::CreateGameObject("Smoke")->AddComponent<Engine::ParticleSystem>();
    XOCp_ResourceHolder::SceneParticleMark();
    ASSERT_TRUE(XOCp_ResourceHolder::inst);
    // With no match the list stays unset, which differs from a list of size zero.
    EXPECT_FALSE(XOCp_ResourceHolder::inst->GetComponent<XOCp_ResourceHolder>()->m_ParticleArray.has_value());

    Engine::GameObject* sparks = Engine::CreateGameObject("Sparks");
    sparks->SetLayer(9);
    sparks->AddComponent<Engine::ParticleSystem>();
    // Held before the second call, which destroys this holder and puts a new one in inst.
    Engine::GameObject* old = XOCp_ResourceHolder::inst.Get();
    XOCp_ResourceHolder::SceneParticleMark();
    EXPECT_TRUE(old->IsDestroyed());
    const auto& list = XOCp_ResourceHolder::inst->GetComponent<XOCp_ResourceHolder>()->m_ParticleArray;
    ASSERT_TRUE(list.has_value());
    // Smoke is still in the scene but not on layer 9, so Sparks alone is listed.
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].Get(), sparks);
}

TEST_F(SceneOptimizerTest, PathNamesEveryAncestor)
{
    Engine::GameObject* top = Engine::CreateGameObject("Top");
    Engine::GameObject* mid = Engine::CreateGameObject("Mid");
    Engine::GameObject* leaf = Engine::CreateGameObject("Leaf");
    mid->GetTransform().SetParent(&top->GetTransform());
    leaf->GetTransform().SetParent(&mid->GetTransform());
    // Root first, with a slash before each name, the topmost included.
    EXPECT_EQ(XOUtil::Path(leaf), "/Top/Mid/Leaf");
}

}
}
