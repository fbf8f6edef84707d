/*
 * Puts process-wide state back to fixed values so that a test does not see what an earlier one
 * wrote. ResetWindowHolders goes through the holders one after another and ends with the data
 * cache, whose fields are assigned one by one because the instance itself stays in place.
 */
#include "WindowHolders.h"

#include "frontend/hallui/UIDataCache.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/touch/TouchManager.h"
#include "frontend/pvp/Ranking.h"
#include "frontend/skills/NewSkillCells.h"
#include "frontend/social/ChatSystem.h"
#include "frontend/social/TeamManager.h"
#include "frontend/stages/GameTask.h"
#include "frontend/stages/TrialLobby.h"
#include "frontend/stages/UICurrentChapter.h"

namespace FrontendTests {

namespace {

// The hall's data cache keeps its subscription; only what windows write
// goes back.
void ResetDataCache()
{
    UIDataCache& cache = UIDataCache::Instance();
    cache.curSceneId = 0;
    cache.isLoadingEnd = false;
    cache.needShowMarsLoading = false;
    cache.needCountDownAnimation = false;
    cache.prevSceneType = -1;
    cache.m_IsSceneCameraInit = false;
    cache.MainSceneCameraPos = {};
    cache.MainSceneCameralocalEulerAngles = {};
    // This flag goes back to true, while the other flags of the cache go back to false.
    cache.masterRecord = true;
    cache.maillist.reset();
    cache.vigor = 0;
    cache.isJinbiMatch = false;
    cache.isShiLianMatch = false;
    cache.curJinbiTime = 0.0f;
    cache.curShiLianTime = 0.0f;
}

}

void ResetWindowHolders()
{
    ChatSystem::Instance().SetCurPrivateTarget(0);
    TeamManager::ResetCurrTable();
    Ranking::ResetCurrentTable();
    UICurrentChapter::ResetUnlockNext();
    GameTask::ResetForTests();
    TrialLobby::ResetForTests();
    NewSkillToggle::ResetForTests();
    // Touch starts switched off, but gestures and both joystick switches start on.
    TouchManager::SetTouchEnable(false);
    TouchManager::SetGestureEnable(true);
    JoyStickInputProvider::SetJoyStickEnable(true);
    JoyStickInputProvider::SetActive(true);
    ResetDataCache();
}

}
