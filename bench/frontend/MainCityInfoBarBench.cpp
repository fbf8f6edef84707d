// A main-city frame with the player info bar of "MainCityUI" shown and no
// value of the role changing, beside the same frame with the bar hidden.
// Reported per frame: the time and the heap allocations of the shown bar's
// frames (goal zero); vs_reference is the shown frame's time over the
// hidden one's, the median of interleaved turns (TimeRatio.h).
#include <cstdint>
#include <memory>
#include <sstream>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/maincity/CommonPlayerInfo.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

using WindowFrameBench::Frames;

constexpr int c_Frames = 600;

class MainCityScene : public WindowFrameBench::UiScene {
public:
    MainCityScene()
        : UiScene({&RegisterToolkitUiComponents, &RegisterMainCityComponents})
    {
        ResetAllDataTables();
        std::istringstream levels("Level\tConsumeExp\n1\t100\n2\t400\n3\t900\n");
        PlayerConfigProvider::Instance().LoadPlayerLevelupExpConfig(&levels);
        std::istringstream heroes("Id\tName\tPortrait\n3\tHero\thero_03\n");
        PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
        auto role = std::make_unique<RoleInfo>();
        role->m_Nickname = "A rather long nickname";
        role->m_HeroId = 3;
        role->m_Level = 2;
        role->m_Exp = 250;
        role->m_CurStamina = 88;
        role->m_StaminaMax = 120;
        role->m_Money = 123456;
        role->m_Gold = 789;
        role->m_Vip = 5;
        role->m_FightingScore = 15000.0f;
        LobbyClient::Instance().SetCurrentRole(std::move(role));

        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/MainCity/MainCityUI");
        m_City = Engine::Instantiate(*original);
        m_Bar = &m_City->GetTransform().Find("PlayerInfo")->GetGameObject();
        Frames(2);
    }
    ~MainCityScene()
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
    }

    void ShowBar(bool shown) { m_Bar->SetActive(shown); }

private:
    Engine::GameObject* m_City = nullptr;
    Engine::GameObject* m_Bar = nullptr;
};

void BM_MainCityFrameInfoBarShownNothingChanging(benchmark::State& state)
{
    MainCityScene scene;
    WindowFrameBench::SideBesideReference(
        state, c_Frames,
        [&] {
            scene.ShowBar(true);
            Frames(c_Frames);
        },
        [&] {
            scene.ShowBar(false);
            Frames(c_Frames);
        });
}
BENCHMARK(BM_MainCityFrameInfoBarShownNothingChanging)->Unit(benchmark::kMicrosecond);

void BM_MainCityFrameInfoBarHidden(benchmark::State& state)
{
    MainCityScene scene;
    scene.ShowBar(false);
    WindowFrameBench::ReferenceAlone(state, c_Frames, [] { Frames(c_Frames); });
}
BENCHMARK(BM_MainCityFrameInfoBarHidden)->Unit(benchmark::kMicrosecond);

}
