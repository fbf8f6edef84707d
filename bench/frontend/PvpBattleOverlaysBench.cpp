// A PvP battle frame with its overlays, beside a reference in the same run:
// 30 fighters moving every frame with the mini map placing their icons, the
// count-down counting and the delay readout under it, beside the same frame
// with the overlays switched off (the fighters move on both sides).
// vs_reference is the frame with the overlays over the frame without them
// (TimeRatio.h); allocs_per_frame the heap allocations of one frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/pvp/PVPMap.h"
#include "frontend/pvp/PVPTime.h"
#include "frontend/pvp/PvpBattleOverlays.h"
#include "frontend/pvp/PvpComponents.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"

namespace {

constexpr int c_Fighters = 30;
// Both sides are handed this same count and run exactly this many frames per call, which is what
// keeps the per-frame figures comparable.
constexpr int c_FramesPerCall = 10;

class PvpBattle : public WindowFrameBench::UiScene {
public:
    // The fighters are registered and the player marked before the map is given its users, and two
    // frames run at the end, before a caller can ask Ready().
    PvpBattle()
        : UiScene({&RegisterToolkitUiComponents, &RegisterHudComponents, &RegisterPvpComponents})
    {
        std::istringstream rows(
            "Id\tWindowName\tWindowPath\tOffsetLeft\tOffsetRight\tOffsetBottom\tOffsetTop\tIsExclusion\t"
            "IsDynamic\tIsDelayClose\tShowType\tSceneType\tGroup\n"
            "3109\tPVPMapAllySprite\tUI/Pvp/PVPMapAllySprite\t\t\t\t\t\t\t\t-1\t\t\n"
            "3110\tPVPMapEnemySprite\tUI/Pvp/PVPMapEnemySprite\t\t\t\t\t\t\t\t-1\t\t\n");
        m_Table.Load(&rows);
        UIManager::Instance().UseTable(m_Table);
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = 1;
        role->m_Nickname = "Ann";
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        std::vector<GfxUserInfo> users;
        for (int i = 0; i < c_Fighters; ++i) {
            auto info = std::make_shared<SharedGameObjectInfo>();
            info->m_ActorId = i + 1;
            // Camps alternate: i = 0 gives camp 1, i = 1 camp 2, i = 2 camp 1 again, so 30
            // fighters split 15 to 15.
            info->CampId = i % 2 + 1;
            Engine::GameObject* character = Engine::CreateGameObject("Fighter");
            GfxSystem::Instance().Objects().RememberGameObject(i + 1, character, info);
            m_Fighters.push_back(character);
            GfxUserInfo user;
            // The same id, i + 1, goes into the info, the registration and this user entry; they
            // must agree for an entry to refer to its fighter.
            user.m_ActorId = i + 1;
            users.push_back(user);
        }
        // Actor 1 is the first fighter, in camp 1, and its id equals the role's guid set above.
        GfxSystem::Instance().Objects().MarkPlayerSelf(1);
        GfxSystem::Tick();
        m_Map = Copy("UI/Pvp/PVPMap");
        m_Timer = Copy("UI/Pvp/PVPTime");
        if (m_Map)
            m_Overlays.SetUserinfoList(*m_Map, users);
        if (m_Timer)
            m_Overlays.SetCountDownTime(*m_Timer, 1000000);
        WindowFrameBench::Frames(2);
    }
    // The lobby client is shared by the whole process, so the role set here is dropped before
    // another scene starts.
    ~PvpBattle() { LobbyClient::Instance().Reset(); }
    PvpBattle(const PvpBattle&) = delete;
    PvpBattle& operator=(const PvpBattle&) = delete;

    // False when either overlay is missing or the icon count is not 30; the player's own actor
    // counts too, since the user list holds every fighter.
    bool Ready() const
    {
        const PVPMap* map = m_Overlays.CurrentMap();
        return map && map->IconCount() == static_cast<std::size_t>(c_Fighters) && m_Overlays.CurrentTimer();
    }
    void Overlays(bool on)
    {
        // A template that failed to load leaves a null here and is skipped. SetActive is called
        // only on a real change, so repeating the same state costs just the check.
        for (Engine::GameObject* overlay : {m_Map, m_Timer})
            if (overlay && overlay->ActiveSelf() != on)
                overlay->SetActive(on);
    }
    void Run(int frames)
    {
        for (int f = 0; f < frames; ++f) {
            // The time runs on across calls and is shared by both sides, so the fighters carry on
            // along their circle instead of jumping back at each turn.
            m_Time += WindowFrameBench::c_FrameSeconds;
            for (int i = 0; i < c_Fighters; ++i) {
                // Fighters stand one radian apart on a circle of radius 10, at heights 0, 0.5 or
                // 1. With the time at 0, fighter 4 has angle 4 and height 0.5 * (4 % 3) = 0.5.
                const float angle = m_Time + static_cast<float>(i);
                m_Fighters[i]->GetTransform().SetPosition(
                    {10.0f * std::cos(angle), 0.5f * static_cast<float>(i % 3), 10.0f * std::sin(angle)});
            }
            // The frame comes after the moves, so it works on this step's positions.
            WindowFrameBench::Frames(1);
        }
    }

private:
    // Gives null when the template does not load, which the callers check.
    static Engine::GameObject* Copy(const char* path)
    {
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>(path);
        return original ? Engine::Instantiate(*original, nullptr) : nullptr;
    }

    // Declared before m_Overlays, so it is destroyed after them.
    UiConfigProvider m_Table;
    PvpOverlays m_Overlays;
    // Slot i holds the fighter with actor id i + 1.
    std::vector<Engine::GameObject*> m_Fighters;
    Engine::GameObject* m_Map = nullptr;
    Engine::GameObject* m_Timer = nullptr;
    float m_Time = 0.0f;
};

void BM_PvpFrameWithOverlays(benchmark::State& state)
{
    PvpBattle battle;
    // Without this check, missing overlays would leave both sides running nearly the same frame,
    // and the ratio would look good while measuring nothing.
    if (!battle.Ready()) {
        state.SkipWithError("the PvP overlays did not load");
        return;
    }
    WindowFrameBench::SideBesideReference(
        state, c_FramesPerCall,
        [&] {
            battle.Overlays(true);
            battle.Run(c_FramesPerCall);
        },
        [&] {
            battle.Overlays(false);
            battle.Run(c_FramesPerCall);
        });
}

void BM_PvpFrameWithoutOverlays(benchmark::State& state)
{
    // Ready() is not needed here, as this side runs with the overlays off and Overlays() accepts
    // missing ones.
    PvpBattle battle;
    WindowFrameBench::ReferenceAlone(state, c_FramesPerCall, [&] {
        battle.Overlays(false);
        battle.Run(c_FramesPerCall);
    });
}

}

BENCHMARK(BM_PvpFrameWithOverlays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PvpFrameWithoutOverlays)->Unit(benchmark::kMicrosecond);
