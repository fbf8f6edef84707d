/*
 * Puts the battle HUD's requests and scene facts on the fixture's own objects for one test and
 * takes them off again afterwards. The player is made only when asked for: the first call
 * registers a character under actor id 1, and later calls, the rage setter's included, change that
 * same record. Teardown unhooks the services and clears the player while the record still lives,
 * and lets it go last.
 */
#include "BattleHudFixture.h"

#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/hud/SkillBar.h"

namespace FrontendTests {

void BattleHudFixture::SetUp()
{
    ToolkitFixture::SetUp();
    BattleHudServices::SetRequestsForTests(&m_Requests);
    BattleHudServices::SetSceneForTests(&m_Scene);
    SkillBar::ClearOverridesForTests();
    UseRows("10\tFightUI\tUI/Battle/FightUI\t0\t0\t0\t0\t\t\t\t1\t3,4,5,6,7,10,13,14\t4\n"
            "1\tDialog\tUI/Common/Dialog\t\t\t\t\t\ttrue\t\t-1\t\t\n");
}

void BattleHudFixture::TearDown()
{
    SkillBar::ClearOverridesForTests();
    BattleHudServices::SetRequestsForTests(nullptr);
    BattleHudServices::SetSceneForTests(nullptr);
    GfxSystem::Instance().Objects().ClearPlayerSelf();
    GfxSystem::Tick();
    // The time scale is global, so a test that slowed or stopped time would otherwise carry over
    // into the next one.
    Engine::Time::SetTimeScale(1.0f);
    ToolkitFixture::TearDown();
    m_Player.reset();
}

SkillBar* BattleHudFixture::OpenFightUI()
{
    Engine::GameObject* window =
        Windows().LoadWindowByName("FightUI", UICameraObject()->GetComponent<Engine::Camera>());
    EXPECT_NE(window, nullptr);
    // EXPECT_NE reports but does not return, so null still has to be caught here.
    if (!window)
        return nullptr;
    window->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    RunFrames(1);
    return window->GetComponent<SkillBar>();
}

SharedGameObjectInfo& BattleHudFixture::PlayerRecord()
{
    if (!m_Player) {
        m_Player = std::make_shared<SharedGameObjectInfo>();
        m_Player->m_ActorId = 1;
        m_Player->m_LogicObjectId = 101;
        GfxSystem::Instance().Objects().RememberGameObject(1, Engine::CreateGameObject("Player"), m_Player);
        GfxSystem::Instance().Objects().MarkPlayerSelf(1);
        // The mark is queued for the bridge's own tick.
        GfxSystem::Tick();
    }
    return *m_Player;
}

void BattleHudFixture::SetRage(float rage, float maxRage)
{
    SharedGameObjectInfo& record = PlayerRecord();
    record.Rage = rage;
    record.MaxRage = maxRage;
}

Engine::GameObject* BattleHudFixture::InFightUI(const std::string& path) const
{
    // "ChainBeat" is looked up as "FightUI(Clone)/ChainBeat", the name a template's copy carries.
    Engine::Transform* found = UIRoot()->GetTransform().Find("FightUI(Clone)/" + path);
    return found ? &found->GetGameObject() : nullptr;
}

}
