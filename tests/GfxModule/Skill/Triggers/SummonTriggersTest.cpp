#include <gtest/gtest.h>

#include "FxTriggerFixture.h"
#include "GfxModule/Skill/Triggers/ShadowProduct.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/Shader.h"

using namespace FxTests;

namespace {

class SummonTriggersTest : public FxTriggerFixture {
protected:
    ResourceManager& Pool() { return ResourceManager::Instance(); }
    int ShadowCount() { return Pool().UsedCount(); }
};

TEST_F(SummonTriggersTest, TheSummonPointIsTakenFromTheCastersLocalSpace)
{
    struct Case {
        float yaw;
        const char* expected;
    };
    const Case cases[] = {{0.0f, "10 0 13"}, {90.0f, "13 0 10"}};
    m_Caster->GetTransform().SetPosition({10.0f, 0.0f, 10.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        m_Caster->GetTransform().SetEulerAngles({0.0f, c.yaw, 0.0f});
        auto skill = Load(R"(skill(5001) { section(1000) {
            summonnpc(100, 2001, "Models/Wolf", 3001, vector3(0, 0, 3), vector3(0, 45, 0), 30001, true, "range=5", 4);
        }; };)",
                          5001);
        ASSERT_TRUE(skill);
        skill->SetTargetID(42);
        StepTo(*skill, 80);
        EXPECT_TRUE(Reports().empty());
        StepTo(*skill, 100);
        const std::vector<std::string> reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(
            reports[0],
            StringFormat("OnGfxSummonNpc 7 5001 2001 Models/Wolf 3001 30001 True {0} range=5 4 False 42", c.expected));
        m_Notification.Calls.clear();
        StepTo(*skill, 300);
        EXPECT_TRUE(Reports().empty());
    }
}

TEST_F(SummonTriggersTest, ASingleSpaceStandsForAnEmptyModelAndEmptyParameters)
{
    m_Caster->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    auto skill = Load(R"(skill(1) { section(1000) {
        summonnpc(0, 2001, " ", 3001, vector3(0, 0, 0), vector3(0, 0, 0), 1, false, " ");
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxSummonNpc 7 1 2001  3001 1 False 1 2 3  0 False -1"});
}

TEST_F(SummonTriggersTest, FourParametersSummonAtTheCastersOwnPosition)
{
    m_Caster->GetTransform().SetPosition({-4.0f, 0.5f, 6.0f});
    auto skill = Load(R"(skill(1) { section(1000) { summonnpc(0, 2001, "Models/Wolf", 3001); }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    EXPECT_EQ(Reports(),
              std::vector<std::string>{"OnGfxSummonNpc 7 1 2001 Models/Wolf 3001 0 False -4 0.5 6  0 False -1"});
}

TEST_F(SummonTriggersTest, TheBlockGivesTheSignAndTheSimulationFlag)
{
    auto skill = Load(R"(skill(1) { section(1000) {
        summonnpc(0, 2001, "Models/Wolf", 3001) { signforskill(9); issimulate(true); signforskill(); other(1); };
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxSummonNpc 7 1 2001 Models/Wolf 3001 0 False 0 0 0  9 True -1"});
}

TEST_F(SummonTriggersTest, ACasterWithoutARecordSummonsNothing)
{
    auto skill = Load(R"(skill(1) { section(1000) { summonnpc(0, 2001, "Models/Wolf", 3001); }; };)");
    ASSERT_TRUE(skill);
    Frame(FrameSeconds);
    skill->Tick(Engine::CreateGameObject("Stranger"), 20000);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SummonTriggersTest, AfterimagesFollowTheirScheduleUpToTheMaximum)
{
    struct Case {
        const char* call;
        std::vector<std::int64_t> copiesAt;
    };
    const Case cases[] = {
        // The schedule starts at the run's first tick (30) and advances from
        // each scheduled time, so a late tick is caught up at the next.
        {R"(createshadow(0, 100, 5, 2000, 0, "Textures/Ghost", "Fx/Ghost", 0.5))", {30, 150, 240, 330, 450}},
        {R"(createshadow(50, 0, 5, 2000, 0, "Textures/Ghost", "Fx/Ghost", 0.5))", {60}},
        // At least one copy, even with a maximum of 0.
        {R"(createshadow(0, 100, 0, 2000, 0, "Textures/Ghost", "Fx/Ghost", 0.5))", {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        auto skill = Load(std::string("skill(1) { section(1000) { ") + c.call + "; }; };");
        ASSERT_TRUE(skill);
        std::vector<std::int64_t> copiesAt;
        int seen = 0;
        // Frames of 30 ms.
        while (skill->CurTime() < 700) {
            Step(*skill, 1, 0.03f);
            for (; seen < ShadowCount(); ++seen)
                copiesAt.push_back(skill->CurTime());
        }
        EXPECT_EQ(copiesAt, c.copiesAt);
        Pool().CleanupResourcePool();
    }
}

TEST_F(SummonTriggersTest, ACopyIsFrozenInThePoseAndRedrawnWithTheShadowLook)
{
    Engine::Shader::Register("Fx/Ghost");
    auto* animation = m_Caster->AddComponent<Engine::Animation>();
    for (const char* name : {"Run", "Idle"}) {
        auto clip = std::make_shared<Engine::AnimationClip>(name);
        clip->SetLength(1.0f);
        animation->AddClip(clip, name);
    }
    animation->Play("Run");
    animation->GetState("Run")->SetNormalizedTime(0.25f);
    Engine::GameObject* body = &m_Caster->GetTransform().Find("Body")->GetGameObject();
    auto* bodyRenderer = body->AddComponent<Engine::MeshRenderer>();
    bodyRenderer->SetSharedMaterial(std::make_shared<Engine::Material>("Skin", "Hero/Skin"));
    bodyRenderer->GetMaterial()->SetMainColor({0.2f, 0.4f, 0.6f, 1.0f});
    for (const char* part : {"weapon", "wea", "weaponx"}) {
        Engine::GameObject* obj = Engine::CreateGameObject(part);
        obj->GetTransform().SetParent(&m_Caster->GetTransform(), false);
        obj->AddComponent<Engine::MeshRenderer>();
    }
    m_Caster->GetTransform().SetPosition({3.0f, 0.0f, -2.0f});
    m_Caster->GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    m_Caster->AddComponent<Engine::BoxCollider>();
    m_Caster->AddComponent<Engine::AudioSource>();

    auto product = ShadowProduct::Make(m_Caster, "Textures/Ghost", "Fx/Ghost", 100, 200, 0.6f, {"weapon"});
    Engine::GameObject* copy = product->ShadowObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(product->IsOver());
    EXPECT_NEAR(copy->GetTransform().Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(copy->GetTransform().EulerAngles().y, 45.0f, 1e-3f);
    Engine::AnimationState* frozen = copy->GetComponent<Engine::Animation>()->GetState("Run");
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->Enabled());
    EXPECT_FLOAT_EQ(frozen->NormalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(frozen->Speed(), 0.0f);
    EXPECT_FALSE(copy->GetComponent<Engine::Animation>()->GetState("Idle")->Enabled());

    auto* copyBody = copy->GetTransform().Find("Body")->GetGameObject().GetComponent<Engine::MeshRenderer>();
    std::shared_ptr<Engine::Material> look = copyBody->GetMaterial();
    EXPECT_EQ(look->GetShader()->Name(), "Fx/Ghost");
    ASSERT_NE(look->MainTexture(), nullptr);
    EXPECT_EQ(look->MainTexture()->Width(), 4);
    EXPECT_NEAR(look->MainColor().b, 0.6f, 1e-4f);
    EXPECT_NEAR(look->MainColor().a, 0.6f, 1e-4f);
    // The original keeps its own look.
    EXPECT_EQ(bodyRenderer->GetMaterial()->ShaderName(), "Hero/Skin");
    // A part is hidden when an entry of the list begins with its name.
    for (const auto& [part, shown] : {std::pair{"weapon", false}, std::pair{"wea", false}, std::pair{"weaponx", true}})
        EXPECT_EQ(copy->GetTransform().Find(part)->GetGameObject().GetComponent<Engine::MeshRenderer>()->Enabled(),
                  shown)
            << part;
    // Only seen: the copy neither blocks nor sounds.
    EXPECT_FALSE(copy->GetComponent<Engine::BoxCollider>()->Enabled());
    EXPECT_TRUE(copy->GetComponent<Engine::AudioSource>()->Mute());
    EXPECT_TRUE(m_Caster->GetComponent<Engine::BoxCollider>()->Enabled());
    EXPECT_TRUE(product->IsInIgnoreList("weap"));
    EXPECT_FALSE(product->IsInIgnoreList("weapon_l"));
}

TEST_F(SummonTriggersTest, ACopyHoldsFadesOutAndGoesBackToThePool)
{
    auto* renderer = m_Caster->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Engine::Material>("Skin", "Hero/Skin"));
    auto weak = std::weak_ptr<ShadowProduct>(ShadowProduct::Make(m_Caster, "", "", 100, 200, 0.8f, {}));
    ASSERT_FALSE(weak.expired());
    Engine::GameObject* copy = weak.lock()->ShadowObject();
    ASSERT_NE(copy, nullptr);
    auto alpha = [copy] { return copy->GetComponent<Engine::MeshRenderer>()->GetMaterial()->MainColor().a; };
    // A texture path that names no texture leaves no main texture.
    EXPECT_EQ(copy->GetComponent<Engine::MeshRenderer>()->GetMaterial()->MainTexture(), nullptr);
    for (int i = 0; i < 4; ++i)
        Frame(0.02f);
    EXPECT_FLOAT_EQ(alpha(), 0.8f);
    for (int i = 0; i < 5; ++i)
        Frame(0.04f);
    EXPECT_LT(alpha(), 0.8f);
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_TRUE(Pool().IsUsed(copy));
    for (int i = 0; i < 4; ++i)
        Frame(0.04f);
    EXPECT_FALSE(Pool().IsUsed(copy));
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(weak.expired());
    // The next afterimage of the same caster reuses the copy.
    auto next = ShadowProduct::Make(m_Caster, "", "", 100, 200, 0.8f, {});
    EXPECT_EQ(next->ShadowObject(), copy);
}

TEST_F(SummonTriggersTest, ACopyThePoolCannotMakeEndsTheProductAtOnce)
{
    Engine::GameObject* gone = Engine::CreateGameObject("Gone");
    Engine::DestroyNow(gone);
    ShadowProduct product(gone, "", "", 100, 100, 0.5f, {});
    EXPECT_TRUE(product.IsOver());
    EXPECT_EQ(product.ShadowObject(), nullptr);
    EXPECT_FALSE(product.Advance(0.1f));
}

TEST_F(SummonTriggersTest, AfterimagesOfAScriptHideTheIgnoredParts)
{
    Engine::GameObject* weapon = Engine::CreateGameObject("weapon");
    weapon->GetTransform().SetParent(&m_Caster->GetTransform(), false);
    weapon->AddComponent<Engine::MeshRenderer>();
    auto skill = Load(R"(skill(1) { section(1000) {
        createshadow(0, 0, 1, 500, 100, "Textures/Ghost", "Fx/Ghost", 0.5) { ignorelist("weapon"); ignorelist(); };
    }; };)");
    ASSERT_TRUE(skill);
    Step(*skill);
    Engine::GameObject* copy = Engine::GameObject::FindActive("Hero(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetTransform().Find("weapon")->GetGameObject().GetComponent<Engine::MeshRenderer>()->Enabled());
    EXPECT_TRUE(weapon->GetComponent<Engine::MeshRenderer>()->Enabled());
}

}
