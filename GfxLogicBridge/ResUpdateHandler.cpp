/*
 * Forwards calls to static slots shared by the whole program, with a neutral result while a slot
 * is empty.
 */
#include "GfxLogicBridge/ResUpdateHandler.h"

#include "Platform/Engine/Core/Asset.h"

std::shared_ptr<ResAsyncInfo> ResUpdateHandler::CacheResByConfig(int levelId)
{
    if (HandleCacheResByConfig.IsEmpty())
        return nullptr;
    return HandleCacheResByConfig(levelId);
}

void ResUpdateHandler::IncReconnectNum() { HandleIncReconnectNum.InvokeIfAny(); }

// A 0 can also come from the hook itself, so it does not show that a hook is installed.
int ResUpdateHandler::GetUpdateError() { return HandleGetUpdateError.InvokeOr(0); }

void ResUpdateHandler::ExitUpdate() { HandleExitUpdate.InvokeIfAny(); }

std::shared_ptr<Engine::Asset> ResUpdateHandler::LoadAssetFromABWithoutExtention(const std::string& name)
{
    if (HandleLoadAssetFromABWithoutExtention.IsEmpty())
        return nullptr;
    return HandleLoadAssetFromABWithoutExtention(name);
}

void ResUpdateHandler::ClearAll()
{
    // Assigning an empty delegate drops whatever the slot held. A slot added to the class needs
    // its own line here, or its target stays callable after the clear.
    HandleStartUpdate = {};
    HandleStartUpdateChapter = {};
    HandleExitUpdate = {};
    HandleSetUpdateProgressRange = {};
    HandleCacheResByConfig = {};
    HandleGetEnableResServerSkip = {};
    HandleGetReconnectSkipNumMax = {};
    HandleGetReconnectNum = {};
    HandleIncReconnectNum = {};
    HandleResetReconnectNum = {};
    HandleGetUpdateError = {};
    HandleLoadAssetFromABWithoutExtention = {};
    HandleReleaseAllAssetBundle = {};
    HandleCleanup = {};
    HandleGetPlayerCurSkillInfo = {};
}
