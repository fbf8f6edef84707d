// The player info bar's frame with nothing changed, beside the same frame
// in which a bar rewrites every label from the role (the level, the
// nickname through the escape, the stamina and the four currencies, the
// experience bar from the table).  Reported per frame: the time and the
// heap allocations of the bar's side (goal zero); vs_reference is the bar's
// frame time over the rewriting one's, the median of interleaved turns
// (TimeRatio.h).
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIMarkup.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/toolkitui/UIPlayerInfo.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

constexpr int c_Frames = 600;

class InfoBarScene : public WindowFrameBench::UiScene {
public:
    InfoBarScene()
        : UiScene({&RegisterToolkitUiComponents, &RegisterHudComponents})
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
        role->m_Money = 123456;
        role->m_Gold = 789;
        role->m_BindDiamond = 42;
        role->m_Vip = 5;
        role->m_FightingScore = 15000.0f;
        LobbyClient::Instance().SetCurrentRole(std::move(role));

        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Common/PlayerInfo");
        m_Object = Engine::Instantiate(*original);
        m_Bar = m_Object->GetComponent<UIPlayerInfo>();
        Frames(2);
    }
    ~InfoBarScene()
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
    }

    static void Frames(int count) { WindowFrameBench::Frames(count); }
    // The bar's own frame (it writes what changed: nothing here).
    void UseBar(bool use) { m_Bar->SetEnabled(use); }
    // The reference's frame: the bar's work done by writing every label.
    void Rewrite()
    {
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            m_Bar->NickName.Resolve(*m_Bar)->SetText(Ui::Markup::Escape(role.m_Nickname));
            m_Bar->level.Resolve(*m_Bar)->SetText("Lv." + std::to_string(role.m_Level));
            m_Bar->lblStamina.Resolve(*m_Bar)->SetText(std::to_string(role.m_CurStamina) + "/" +
                                                       std::to_string(role.m_StaminaMax));
            m_Bar->lblVagor.Resolve(*m_Bar)->SetText(std::to_string(role.m_Money));
            m_Bar->lblMoney.Resolve(*m_Bar)->SetText(std::to_string(role.m_Gold));
            m_Bar->lblDiamond.Resolve(*m_Bar)->SetText(std::to_string(role.m_BindDiamond));
            m_Bar->lblVip.Resolve(*m_Bar)->SetText(std::to_string(role.m_Vip));
            const PlayerConfigProvider& table = PlayerConfigProvider::Instance();
            const PlayerLevelupExpConfig* previous = table.GetPlayerLevelupExpConfigById(role.m_Level - 1);
            const PlayerLevelupExpConfig* row = table.GetPlayerLevelupExpConfigById(role.m_Level);
            if (!row)
                return;
            const int from = previous ? previous->m_ConsumeExp : 0;
            const float fraction = static_cast<float>(role.m_Exp - from) / static_cast<float>(row->m_ConsumeExp - from);
            m_Bar->progressBar.Resolve(*m_Bar)->SetValue(fraction);
            m_Bar->progressBar02.Resolve(*m_Bar)->SetFillAmount(std::fabs(fraction));
        });
    }
    void RewritingFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            WindowFrameBench::Frames(1);
            Rewrite();
        }
    }

private:
    Engine::GameObject* m_Object = nullptr;
    UIPlayerInfo* m_Bar = nullptr;
};

void BM_InfoBarFrameNothingChanged(benchmark::State& state)
{
    InfoBarScene scene;
    WindowFrameBench::Measure(
        state, c_Frames, [&] { InfoBarScene::Frames(c_Frames); },
        [&] {
            scene.UseBar(true);
            InfoBarScene::Frames(c_Frames);
        },
        [&] {
            scene.UseBar(false);
            scene.RewritingFrames(c_Frames);
        });
}
BENCHMARK(BM_InfoBarFrameNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_InfoBarFrameRewritingEveryLabel(benchmark::State& state)
{
    InfoBarScene scene;
    scene.UseBar(false);
    WindowFrameBench::ReferenceAlone(state, c_Frames, [&] { scene.RewritingFrames(c_Frames); });
}
BENCHMARK(BM_InfoBarFrameRewritingEveryLabel)->Unit(benchmark::kMicrosecond);

}
