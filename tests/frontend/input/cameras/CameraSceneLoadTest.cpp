// What the follow camera does when the bridge reports a loaded scene: the
// layer "Detail" in or out of the main camera's view by the HD setting, the
// scene's detail particles stopped and hidden without HD, and the look-at
// point asked of the logic thread.

#include <gtest/gtest.h>

#include <sstream>

#include "CameraFixture.h"
#include "Client/Network/WorldRoomClient.h"
#include "Client/Views/WorldViews.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxModule/Scene/SceneOptimizer.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"

using namespace CameraTests;

namespace {

class CameraSceneLoadTest : public CameraFixture {
protected:
    void TearDown() override
    {
        GlobalVariables::Instance().SetIsHD(true);
        CameraFixture::TearDown();
    }
    void SceneLoaded()
    {
        // As the bridge does after a load.
        const AfterLoadSceneDelegation handlers = Gfx().Loading().OnAfterLoadScene();
        if (!handlers.IsEmpty())
            handlers("Battle", 1001);
    }
    // A particle object in the scene optimizer's holder, on a layer.
    Engine::GameObject* AddParticle(XOpt::XOCp_ResourceHolder& holder, const char* name, const char* layer)
    {
        Engine::GameObject* obj = Engine::CreateGameObject(name);
        obj->SetLayer(Engine::LayerMask::NameToLayer(layer));
        obj->AddComponent<Engine::ParticleSystem>()->Play();
        if (!holder.m_ParticleArray)
            holder.m_ParticleArray.emplace();
        holder.m_ParticleArray->emplace_back(obj);
        return obj;
    }
};

TEST_F(CameraSceneLoadTest, TheDetailLayerFollowsTheHdSetting)
{
    const int detail = Engine::LayerMask::NameToLayer("Detail");
    ASSERT_GE(detail, 0);
    Engine::GameObject* holderObject = Engine::CreateGameObject(XOpt::XOCp_ResourceHolder::kObjectName);
    auto* holder = holderObject->AddComponent<XOpt::XOCp_ResourceHolder>();
    Engine::GameObject* sparks = AddParticle(*holder, "Sparks", "Detail");
    Engine::GameObject* smoke = AddParticle(*holder, "Smoke", "Default");

    GlobalVariables::Instance().SetIsHD(true);
    m_ViewCamera->SetCullingMask(Engine::LayerMask{0x1u});
    SceneLoaded();
    EXPECT_TRUE(m_ViewCamera->CullingMask().Contains(detail));
    EXPECT_TRUE(m_ViewCamera->CullingMask().Contains(0));
    EXPECT_TRUE(sparks->ActiveSelf());

    GlobalVariables::Instance().SetIsHD(false);
    SceneLoaded();
    EXPECT_FALSE(m_ViewCamera->CullingMask().Contains(detail));
    EXPECT_TRUE(m_ViewCamera->CullingMask().Contains(0));
    EXPECT_FALSE(sparks->ActiveSelf());
    EXPECT_FALSE(sparks->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(smoke->ActiveSelf());
    EXPECT_TRUE(smoke->GetComponent<Engine::ParticleSystem>()->IsPlaying());
}

TEST_F(CameraSceneLoadTest, WithoutACurrentSceneTheLogicHasNoLookAtAndTheYawStays)
{
    m_Root->SendMessage("CameraYaw", std::vector<float>{90, 300});
    SceneLoaded();
    RunLogic();
    Frame();
    EXPECT_FLOAT_EQ(m_Follow->FixedYaw(), 90.0f);
    EXPECT_FLOAT_EQ(m_Follow->AngularSmoothLag(), 0.3f);
}

TEST_F(CameraSceneLoadTest, TheLogicsLookAtPointTurnsTheCameraToYawZero)
{
    // A current scene in the world, entered as the composition root wires it.
    FreshDataTables tables;
    Environment::Instance().WorldViews.Wire(&WorldViews::Instance());
    Environment::Instance().WorldRoomClient.Wire(&WorldRoomClient::Instance());
    WorldSystem::Instance().ResetForTests();
    std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n1\tCity\t0\tcity\t0\n");
    SceneConfigProvider::Instance().Load(&scenes);
    ASSERT_TRUE(WorldSystem::Instance().Scenes().ChangeScene(1, true));
    RunLogic();
    Frame();

    m_Root->SendMessage("CameraYaw", std::vector<float>{90, 300});
    SceneLoaded();
    // Nothing until the logic has answered through the bridge.
    EXPECT_FLOAT_EQ(m_Follow->FixedYaw(), 90.0f);
    RunLogic();
    Frame();
    EXPECT_FLOAT_EQ(m_Follow->FixedYaw(), 0.0f);
    EXPECT_FLOAT_EQ(m_Follow->AngularSmoothLag(), 0.001f);
    EXPECT_FLOAT_EQ(m_Follow->SnapSmoothLag(), 0.001f);
    EXPECT_EQ(m_Follow->Target(), nullptr);

    WorldSystem::Instance().ResetForTests();
    Environment::Instance().UnwireAll();
}

TEST_F(CameraSceneLoadTest, ADestroyedCameraHearsNoLaterSceneLoad)
{
    EXPECT_FALSE(Gfx().Loading().OnAfterLoadScene().IsEmpty());
    Engine::Destroy(m_Follow);
    Frame();
    EXPECT_TRUE(Gfx().Loading().OnAfterLoadScene().IsEmpty());
    SceneLoaded();
    RunLogic();
    Frame();
}

}
