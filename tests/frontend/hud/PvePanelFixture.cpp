/*
 * Prepares what the PvE panels read from outside: the window table, the stage's kinds, a server
 * clock and the scene number. The stage and the clock are lent to static hooks, so TearDown takes
 * them back while m_Stage still exists and before the base tears down.
 */
#include "PvePanelFixture.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/hud/MPVEprogress.h"
#include "frontend/hud/PveFightInfo.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

std::int64_t s_NowMs = 0;

}

void PvePanelFixture::SetUp()
{
    BattleHudFixture::SetUp();
    UseRows("10\tFightUI\tUI/Battle/FightUI\t0\t0\t0\t0\t\t\t\t1\t3,4,5,6,7,10,13,14\t4\n"
            "641\tMpveVictoryPanel\tUI/Battle/MpveVictoryPanel\t\t\t\t\t\t\t\t0\t6,7\t4\n"
            "642\tMPVEprogress\tUI/Battle/MPVEprogress\t\t\t\t\t\t\t\t0\t6,7\t\n"
            "643\tJinBiVictoryPanel\tUI/Battle/JinBiVictoryPanel\t\t\t\t\t\t\t\t0\t6,7\t4\n"
            "644\tMpveCombatFail\tUI/Battle/MpveCombatFail\t\t\t\t\t\t\t\t0\t6,7\t4\n");
    PveStageScene::SetForTests(&m_Stage);
    // Starts each test at 1000 s, which leaves room for start times that lie before Now, such as
    // 100 s back.
    s_NowMs = 1'000'000;
    PveFightInfo::SetClockForTests(&PvePanelFixture::Now);
    QORUiRoot::NowSceneID = 0;
}

void PvePanelFixture::TearDown()
{
    QORUiRoot::NowSceneID = 0;
    PveFightInfo::SetClockForTests(nullptr);
    PveStageScene::SetForTests(nullptr);
    BattleHudFixture::TearDown();
}

void PvePanelFixture::SetNow(std::int64_t ms) { s_NowMs = ms; }
std::int64_t PvePanelFixture::Now() { return s_NowMs; }

Engine::GameObject* PvePanelFixture::LoadHidden(const std::string& name)
{
    Engine::GameObject* window = Windows().LoadDeactiveWindow(name, UICameraObject()->GetComponent<Engine::Camera>());
    // This check doesn't end the test, so a window that failed to load comes back as null.
    EXPECT_NE(window, nullptr) << name;
    if (window)
        window->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    return window;
}

PveFightInfo* PvePanelFixture::FightInfo() const
{
    // The component is looked up on the anchor, and a missing anchor gives null.
    Engine::GameObject* panel = InFightUI("UIPanel_3/UIAnchor-TopRight");
    return panel ? panel->GetComponent<PveFightInfo>() : nullptr;
}

}
