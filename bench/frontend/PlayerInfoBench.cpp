// The player info bar's frame with nothing changed, beside the same frame
// in which a bar rewrites every label from the role (the level, the
// nickname through the escape, the stamina and the four currencies, the
// experience bar from the table).  Reported per frame: the time and the
// heap allocations of the bar's side (goal zero); vs_reference is the bar's
// frame time over the rewriting one's, the median of interleaved turns
// (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIPlayerInfo.h"

namespace {

constexpr float c_FrameSeconds = 1.0f / 60.0f;
constexpr int c_Frames = 600;

class InfoBarScene {
public:
    InfoBarScene()
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        Ui::RegisterComponents();
        RegisterToolkitUiComponents();
        RegisterHudComponents();
        UIManager::Instance().Reset();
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
        Engine::Reset();
    }
    InfoBarScene(const InfoBarScene&) = delete;
    InfoBarScene& operator=(const InfoBarScene&) = delete;

    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame(c_FrameSeconds);
    }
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
            Engine::RunFrame(c_FrameSeconds);
            Rewrite();
        }
    }

private:
    Engine::GameObject* m_Object = nullptr;
    UIPlayerInfo* m_Bar = nullptr;
};

void Report(benchmark::State& state, std::uint64_t allocations, double ratio)
{
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * c_Frames));
    state.counters["vs_reference"] = ratio;
    state.SetItemsProcessed(state.iterations() * c_Frames);
}

void BM_InfoBarFrameNothingChanged(benchmark::State& state)
{
    InfoBarScene scene;
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        InfoBarScene::Frames(c_Frames);
    const std::uint64_t allocations = BenchSupport::AllocationCount() - before;
    const double ratio = TimeRatio::Median(
        [&] {
            scene.UseBar(true);
            InfoBarScene::Frames(c_Frames);
        },
        [&] {
            scene.UseBar(false);
            scene.RewritingFrames(c_Frames);
        });
    Report(state, allocations, ratio);
}
BENCHMARK(BM_InfoBarFrameNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_InfoBarFrameRewritingEveryLabel(benchmark::State& state)
{
    InfoBarScene scene;
    scene.UseBar(false);
    const std::uint64_t before = BenchSupport::AllocationCount();
    for (auto _ : state)
        scene.RewritingFrames(c_Frames);
    Report(state, BenchSupport::AllocationCount() - before, 1.0);
}
BENCHMARK(BM_InfoBarFrameRewritingEveryLabel)->Unit(benchmark::kMicrosecond);

}
