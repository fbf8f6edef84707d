// The battle HUD's frame, beside a reference in the same run: "FightUI"
// with its five cool-down overlays and input windows running, the rage
// gauge at 95 per cent and the partner's cool-down counting, beside the same
// window idle (no overlay running, no rage, the partner fighting).  Reported per frame: the time and the heap
// allocations (the goal is zero for both sides); vs_reference is the busy
// frame's time over the idle one's, the median of interleaved turns
// (TimeRatio.h).
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

using WindowFrameBench::Frames;

constexpr int c_Frames = 600;

// The requests go nowhere: the bench measures the bar, not the skill system.
class BattleScene : public WindowFrameBench::UiScene {
public:
    BattleScene()
        : UiScene({&RegisterToolkitUiComponents, &RegisterHudComponents})
    {
        ResetAllDataTables();
        std::istringstream partners("Id\tName\tLinkId\tPartnerFragId\tPartnerFragNum\tCoolDown\tLevelUpItemId\t"
                                    "StageUpItemId\tAiLogicId\tAiParam\n"
                                    "5\tFox\t105\t0\t0\t100000\t0\t0\t7\t0\n");
        PartnerConfigProvider::Instance().Load(&partners);
        auto role = std::make_unique<RoleInfo>();
        role->m_PartnerStateInfo.AddPartner(5, 1, 1);
        role->m_PartnerStateInfo.SetActivePartner(5);
        role->m_PartnerStateInfo.SetActivePartnerHpPercent(0.0f);
        LobbyClient::Instance().SetCurrentRole(std::move(role));

        m_Player = std::make_shared<SharedGameObjectInfo>();
        m_Player->Rage = 95.0f;
        m_Player->MaxRage = 100.0f;
        GfxSystem::Instance().Objects().RememberGameObject(1, Engine::CreateGameObject("Player"), m_Player);
        GfxSystem::Instance().Objects().MarkPlayerSelf(1);
        GfxSystem::Tick();

        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Battle/FightUI");
        m_Window = Engine::Instantiate(*original);
        Frames(1);
        m_Bar = m_Window->GetComponent<SkillBar>();
    }
    ~BattleScene()
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
    }

    // Every overlay running for far longer than a batch, the gauge shown
    // and the partner fallen, its cool-down counting.
    void Busy()
    {
        m_Player->Rage = 95.0f;
        for (const char* group : {"SkillA", "SkillB", "SkillC", "SkillD", "SkillE"}) {
            m_Bar->CastCDByGroup(group, 1.0e6f);
            m_Bar->CastInputTimeByGroup(group, 1.0e6f);
        }
        SetPartnerHp(0.0f);
        if (!m_Summoned) {
            GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GePartnerSummonResult, true);
            m_Summoned = true;
        }
    }
    void Idle()
    {
        m_Player->Rage = 0.0f;
        // The partner fights again: its frame only reads its health.
        SetPartnerHp(1.0f);
        for (const char* group : {"SkillA", "SkillB", "SkillC", "SkillD", "SkillE"}) {
            m_Bar->CastCDByGroup(group, 0.0f);
            m_Bar->CastInputTimeByGroup(group, 0.0f);
        }
        Frames(2);
    }
    static void SetPartnerHp(float share)
    {
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        if (role)
            role->m_PartnerStateInfo.SetActivePartnerHpPercent(share);
    }

private:
    WindowFrameBench::SilentHudServices m_Services;
    std::shared_ptr<SharedGameObjectInfo> m_Player;
    Engine::GameObject* m_Window = nullptr;
    SkillBar* m_Bar = nullptr;
    bool m_Summoned = false;
};

void BM_BarFrameBusy(benchmark::State& state)
{
    BattleScene scene;
    scene.Busy();
    Frames(2);
    WindowFrameBench::Measure(
        state, c_Frames, [] { Frames(c_Frames); },
        [&] {
            scene.Busy();
            Frames(c_Frames);
        },
        [&] {
            scene.Idle();
            Frames(c_Frames);
        });
}
BENCHMARK(BM_BarFrameBusy)->Unit(benchmark::kMicrosecond);

void BM_BarFrameIdle(benchmark::State& state)
{
    BattleScene scene;
    scene.Idle();
    WindowFrameBench::ReferenceAlone(state, c_Frames, [] { Frames(c_Frames); });
}
BENCHMARK(BM_BarFrameIdle)->Unit(benchmark::kMicrosecond);

}
