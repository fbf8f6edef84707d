#pragma once
// The hooks through which the bridge reaches the resource updater without
// depending on it.  The updater fills the slots on the main thread at
// start-up; the bridge calls five of them through wrappers that give a
// fallback value while their slot is empty.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Routine.h"

namespace Engine {
class Asset;
}

// The progress record of an asynchronous resource job.
class ResAsyncInfo {
public:
    float Progress = 0.0f;
    bool IsDone = false;
    bool IsError = false;
    std::string Tip;
    Engine::RoutineHandle CurCoroutine;
    std::any Target;
};

using EventStartUpdate = MyFunc<int, std::shared_ptr<ResAsyncInfo>>;
using EventStartUpdateChapter = MyFunc<int, std::shared_ptr<ResAsyncInfo>>;
using EventExitUpdate = MyAction<>;
using EventSetUpdateProgressRange = MyAction<float, float, int>;
using EventCacheResByConfig = MyFunc<int, std::shared_ptr<ResAsyncInfo>>;
using EventGetEnableResServerSkip = MyFunc<bool>;
using EventGetReconnectSkipNumMax = MyFunc<int>;
using EventGetReconnectNum = MyFunc<int>;
using EventIncReconnectNum = MyAction<>;
using EventResetReconnectNum = MyAction<>;
using EventGetUpdateError = MyFunc<int>;
using EventLoadAssetFromABWithoutExtention = MyFunc<std::string, std::shared_ptr<Engine::Asset>>;
using EventReleaseAllAssetBundle = MyAction<>;
using EventCleanup = MyAction<>;
using EventGetPlayerCurSkillInfo = MyAction<std::vector<int>, std::vector<int>>;

class ResUpdateHandler {
public:
    static inline EventStartUpdate HandleStartUpdate;
    static inline EventStartUpdateChapter HandleStartUpdateChapter;
    static inline EventExitUpdate HandleExitUpdate;
    static inline EventSetUpdateProgressRange HandleSetUpdateProgressRange;
    static inline EventCacheResByConfig HandleCacheResByConfig;
    static inline EventGetEnableResServerSkip HandleGetEnableResServerSkip;
    static inline EventGetReconnectSkipNumMax HandleGetReconnectSkipNumMax;
    static inline EventGetReconnectNum HandleGetReconnectNum;
    static inline EventIncReconnectNum HandleIncReconnectNum;
    static inline EventResetReconnectNum HandleResetReconnectNum;
    static inline EventGetUpdateError HandleGetUpdateError;
    static inline EventLoadAssetFromABWithoutExtention HandleLoadAssetFromABWithoutExtention;
    static inline EventReleaseAllAssetBundle HandleReleaseAllAssetBundle;
    static inline EventCleanup HandleCleanup;
    static inline EventGetPlayerCurSkillInfo HandleGetPlayerCurSkillInfo;

    // None while the slot is empty.
    static std::shared_ptr<ResAsyncInfo> CacheResByConfig(int levelId);
    static void IncReconnectNum();
    // 0 while the slot is empty.
    static int GetUpdateError();
    static void ExitUpdate();
    // None while the slot is empty.
    static std::shared_ptr<Engine::Asset> LoadAssetFromABWithoutExtention(const std::string& name);

    // Empties every slot (tests and shut-down).
    static void ClearAll();
};
