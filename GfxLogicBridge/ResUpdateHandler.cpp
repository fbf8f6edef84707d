#include "GfxLogicBridge/ResUpdateHandler.h"

#include "Platform/Engine/Asset.h"

std::shared_ptr<ResAsyncInfo> ResUpdateHandler::CacheResByConfig(int levelId)
{
    if (HandleCacheResByConfig.IsEmpty())
        return nullptr;
    return HandleCacheResByConfig(levelId);
}

void ResUpdateHandler::IncReconnectNum()
{
    if (!HandleIncReconnectNum.IsEmpty())
        HandleIncReconnectNum();
}

int ResUpdateHandler::GetUpdateError()
{
    if (HandleGetUpdateError.IsEmpty())
        return 0;
    return HandleGetUpdateError();
}

void ResUpdateHandler::ExitUpdate()
{
    if (!HandleExitUpdate.IsEmpty())
        HandleExitUpdate();
}

std::shared_ptr<Engine::Asset> ResUpdateHandler::LoadAssetFromABWithoutExtention(const std::string& name)
{
    if (HandleLoadAssetFromABWithoutExtention.IsEmpty())
        return nullptr;
    return HandleLoadAssetFromABWithoutExtention(name);
}

void ResUpdateHandler::ClearAll()
{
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
