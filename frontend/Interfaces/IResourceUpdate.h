#pragma once
// What the root object and the launch call of the resource updater: its
// client event log (NormLog), its store of extended assets
// (AssetExManager) and, in a published client, the update itself.  Main
// thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Routine.h"

// Client event codes recorded through NormLog.
enum class GameEventCode : std::int32_t {
    GameStart = 0,
    CheckUpdate = 1,
    CheckResult = 2,
    StartUpdate = 3,
    EndUpdate = 4,
    StartExtract = 5,
    EndExtract = 6,
    LoadAssets = 7,
    EndAssets = 8,
    ServerList = 9,
    StartLogin = 10,
    EndLogin = 11,
    VerifyToken = 12,
    VerifyResult = 15,
    ShowHeroUI = 16,
    SelectHero = 17,
    CreateHero = 18,
    CreateResult = 20,
    Enter = 21,
    Begin = 101,
};

class IResourceUpdate {
public:
    virtual ~IResourceUpdate() = default;
    virtual void InitEventLog() = 0;                   // NormLog.Init
    virtual void RecordEvent(GameEventCode code) = 0;  // NormLog.Record
    // Releases every extended asset, at quit.
    virtual void ClearAllAssetEx() = 0;
    // A published client, at the first frame: installs the updater's hooks;
    // resourceServer is the server root the update asks.
    virtual bool InitContext(const std::string& resourceServer) = 0;
    // A published client's update, before anything loads the resources:
    // *ok true when the game may go on.
    virtual Engine::Routine RunUpdate(std::shared_ptr<bool> ok) = 0;
    // The cap of parallel download routines, from the machine's quality tier.
    virtual void SetAsyncCoroutineMax(std::int32_t count) = 0;

    static IResourceUpdate& Null();
};

class NullResourceUpdate : public IResourceUpdate {
public:
    void InitEventLog() override { }
    void RecordEvent(GameEventCode) override { }
    void ClearAllAssetEx() override { }
    bool InitContext(const std::string&) override { return false; }
    Engine::Routine RunUpdate(std::shared_ptr<bool> ok) override
    {
        // Never a silent success: without an updater nothing was brought up to date.
        Engine::Console::LogError("No resource updater is wired: the resources were not updated");
        *ok = false;
        co_return;
    }
    void SetAsyncCoroutineMax(std::int32_t) override { }
};

inline IResourceUpdate& IResourceUpdate::Null()
{
    static NullResourceUpdate s_Null;
    return s_Null;
}
