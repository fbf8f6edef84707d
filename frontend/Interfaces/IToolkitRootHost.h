#pragma once
// What the toolkit window root asks of the subsystems above it at start and
// at scene entry: the hall framework's UI data cache (its start, the
// previous scene kind, the loading flag and the current scene id) and the
// story dialog tables, reloaded on every scene entry.  Main thread.

#include <cstdint>
#include <string>

class IToolkitRootHost {
public:
    virtual ~IToolkitRootHost() = default;
    // UIDataCache.Init.
    virtual void InitUiDataCache() = 0;
    // UIDataCache.prevSceneType.
    virtual void SetPrevSceneType(std::int32_t sceneType) = 0;
    // UIDataCache.isLoadingEnd.
    virtual void SetLoadingEnd(bool ended) = 0;
    // UIDataCache.curSceneId.
    virtual std::int32_t CurSceneId() const = 0;
    // StoryDlgManager.Init: the story dialog tables for the current role.
    virtual void InitStoryDlg() = 0;
    // GameLogic.GetFPS: "CityFPS:" and the frame rate, one decimal.
    virtual std::string CityFps() const = 0;

    static IToolkitRootHost& Null();
};

// No hall framework: nothing is stored, the scene id is 0.
class NullToolkitRootHost : public IToolkitRootHost {
public:
    void InitUiDataCache() override { }
    void SetPrevSceneType(std::int32_t) override { }
    void SetLoadingEnd(bool) override { }
    std::int32_t CurSceneId() const override { return 0; }
    void InitStoryDlg() override { }
    std::string CityFps() const override { return {}; }
};

inline IToolkitRootHost& IToolkitRootHost::Null()
{
    static NullToolkitRootHost s_Null;
    return s_Null;
}
