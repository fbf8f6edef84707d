#pragma once
// What the root object calls of the resource updater: its client event log
// (NormLog) and its store of extended assets (AssetExManager).  Main thread.

#include <cstdint>

// Client event codes recorded through NormLog.
enum class GameEventCode : std::int32_t { GameStart = 0 };

class IResourceUpdate {
public:
    virtual ~IResourceUpdate() = default;
    virtual void InitEventLog() = 0;                   // NormLog.Init
    virtual void RecordEvent(GameEventCode code) = 0;  // NormLog.Record
    // Releases every extended asset, at quit.
    virtual void ClearAllAssetEx() = 0;

    static IResourceUpdate& Null();
};

class NullResourceUpdate : public IResourceUpdate {
public:
    void InitEventLog() override { }
    void RecordEvent(GameEventCode) override { }
    void ClearAllAssetEx() override { }
};

inline IResourceUpdate& IResourceUpdate::Null()
{
    static NullResourceUpdate s_Null;
    return s_Null;
}
