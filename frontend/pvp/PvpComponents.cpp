/*
 * Enters the PvP screens, their cells and the battle overlays in the engine's component registry,
 * each C++ type under a string name. It is one function with no state, and the registry is the
 * only thing it changes.
 */
#include "frontend/pvp/PvpComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/pvp/MarsManager.h"
#include "frontend/pvp/MarsManager3v3.h"
#include "frontend/pvp/MarsManager5v5.h"
#include "frontend/pvp/MarsVictory.h"
#include "frontend/pvp/PVPMap.h"
#include "frontend/pvp/PVPTime.h"
#include "frontend/pvp/PvpBattleOverlays.h"
#include "frontend/pvp/Ranking.h"
#include "frontend/pvp/RecordPvP.h"
#include "frontend/pvp/UIArenaPlayer.h"
#include "frontend/pvp/UIFighterIntro.h"
#include "frontend/pvp/UIMarsKOScript.h"
#include "frontend/pvp/UIMarsLoading.h"
#include "frontend/pvp/UIPartnerPvpPanel.h"
#include "frontend/pvp/UIPartnerPvpRightInfo.h"
#include "frontend/pvp/UIPartnerPvpVictory.h"
#include "frontend/pvp/UIPartnerSlot.h"
#include "frontend/pvp/UIPvPEntrance.h"
#include "frontend/pvp/UIPvpDelay.h"
#include "frontend/pvp/UIRecordData.h"
#include "frontend/pvp/UIRuleIntro.h"

// Every name here is spelled exactly like its class, but nothing ties the two together at compile
// time: renaming a class leaves its string as it was, and a misspelt string still compiles. A new
// component needs its header above and its line here.
void RegisterPvpComponents()
{
    Engine::ComponentRegistry::Register<UIPvPEntrance>("UIPvPEntrance");
    Engine::ComponentRegistry::Register<MarsManager>("MarsManager");
    Engine::ComponentRegistry::Register<MarsManager3v3>("MarsManager3v3");
    Engine::ComponentRegistry::Register<MarsManager5v5>("MarsManager5v5");
    Engine::ComponentRegistry::Register<Ranking>("Ranking");
    // Ranking reads the player names of its arena rows through this cell type, separately from the
    // window registered in the line before.
    Engine::ComponentRegistry::Register<RankingCell>("RankingCell");
    Engine::ComponentRegistry::Register<UIMarsLoading>("UIMarsLoading");
    Engine::ComponentRegistry::Register<UIMarsKOScript>("UIMarsKOScript");
    Engine::ComponentRegistry::Register<MarsVictory>("MarsVictory");
    Engine::ComponentRegistry::Register<UIPvpDelay>("UIPvpDelay");
    // PvpOverlays looks for this type and PVPTime on the objects it is handed and refuses an
    // object without them, so the component has to be on the object before the overlay call.
    Engine::ComponentRegistry::Register<PVPMap>("PVPMap");
    Engine::ComponentRegistry::Register<PVPTime>("PVPTime");
    Engine::ComponentRegistry::Register<UIPartnerPvpVictory>("UIPartnerPvpVictory");
    Engine::ComponentRegistry::Register<RecordPvP>("RecordPvP");
    Engine::ComponentRegistry::Register<RecordCell>("RecordCell");
    Engine::ComponentRegistry::Register<UIRecordData>("UIRecordData");
    Engine::ComponentRegistry::Register<UIFighterIntro>("UIFighterIntro");
    Engine::ComponentRegistry::Register<UIRuleIntro>("UIRuleIntro");
    Engine::ComponentRegistry::Register<UIPartnerPvpPanel>("UIPartnerPvpPanel");
    Engine::ComponentRegistry::Register<UIPartnerPvpRightInfo>("UIPartnerPvpRightInfo");
    Engine::ComponentRegistry::Register<UIPartnerSlot>("UIPartnerSlot");
    Engine::ComponentRegistry::Register<UIArenaPlayer>("UIArenaPlayer");
}
