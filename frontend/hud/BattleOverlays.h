#pragma once
// The battle overlays the toolkit window root drives (its topic table hands
// them on through IToolkitHudHandlers): the PvP count-down timers and map,
// the Mars matching loading window and the battle-start count-down (both
// deferred until the loading screen has gone, and shown once), the monster
// charge and shield bars, the stage-clear banner, the combo counter and the
// PvE fight info of "FightUI", the PvP hero panels (three a side at most),
// the palm-hit overlay, the way-finding marker and the result of a
// corps-war stage.  The PvP timer and map and the corps-war result are
// handed on to their front ends through IPvpOverlays and ICorpsWarResult.
// A missing template, window or component makes its step do nothing.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {
class GameObject;
}
class ChainBeat;
class HeroPanel;
class StageClear;

class BattleOverlays {
public:
    using UserList = std::shared_ptr<const std::vector<GfxUserInfo>>;

    static constexpr const char* c_StageClear = "UI/StageClear";
    static constexpr const char* c_PalmHit = "UI/PalmHit/PalmHit";
    static constexpr const char* c_Wayfinding = "UI/Map/Wayfinding";
    static constexpr const char* c_WayfindingPath = "ScreenTipPanel/Wayfinding(Clone)";
    static constexpr int c_MaxHeroPanels = 3;
    static constexpr float c_HeroPanelStep = 95.0f;

    static BattleOverlays& Instance();

    void OnChainBeat(std::int32_t hitCount);
    void SetPveFightInfo(std::int32_t type, std::int32_t num0, std::int32_t num1, std::int32_t num2);
    void ShowMonsterPrePower(float x, float y, float z, float duration, std::int32_t powerId);
    // Ends the charge bars of a power; the number ended.
    int BreakPrePower(std::int32_t powerId);
    void CreateMonestSheildBlood(std::int32_t actorId, std::int32_t type);
    StageClear* ShowStageClear(const std::string& clearType);
    void PvpCountTime(std::int32_t seconds);
    void JustCountTime(std::int32_t seconds);
    void CreatePvpMap();
    void ShowMarsLoading();
    void ShowCountDownAnimation();
    void ShowPalmHit(bool visible);
    void ShowPathFinding(std::int32_t show);
    void CorpsWarStageClear(std::int32_t myRoom, const std::vector<std::int32_t>& results);
    void CreatePvPHeroPanel(const UserList& users);
    // An ally or enemy panel in a PvP scene; the panel made, or null.
    HeroPanel* CreateHeroPanel(const GfxUserInfo& user);
    bool IsCombatWithGhost(const UserList& users) const;

    // The pieces of "FightUI" (null without the window or the component).
    static ChainBeat* FightChainBeat();
    static HeroPanel* FightHeroPanel();
    Engine::GameObject* PalmHitGo() const { return m_PalmHit.Get(); }
    // Back to the state of a new session (tests).
    void Reset() { m_PalmHit = nullptr; }

private:
    void CountTime(std::int32_t seconds);
    void ShowDeferred(const char* window, bool& flag);

    Engine::ObjectRef<Engine::GameObject> m_PalmHit;
};
