/*
 * Turns the mini-map's button clicks into a queued walk to a fixed point or the opening of a
 * window by name.
 */
#include "frontend/toolkitui/MiniMapButtonEvents.h"

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "frontend/toolkitui/UIManager.h"

void MiniMapButtonEvents::BackButtonClick()
{
    // The world is the logic thread's: the move is queued there.
    static const MyAction<ScriptRuntime::Vector3> s_Move(
        [](ScriptRuntime::Vector3 position) { WorldSystem::Instance().Missions().PlayerSelfMove(position); });
    // The target travels as an argument, so the one delegate, built on the first click, serves
    // later clicks too.
    LogicSystem::QueueLogicAction(s_Move, ScriptRuntime::Vector3(10.0f, 159.0f, 24.0f));
}

void MiniMapButtonEvents::BigMapButtonClick() { UIManager::Instance().ShowWindowByName(c_BigMapWindow); }

void MiniMapButtonEvents::BossButtonClick() { UIManager::Instance().ShowWindowByName(c_BossWindow); }
