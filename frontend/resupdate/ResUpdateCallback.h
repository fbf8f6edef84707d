/*
 * Turns the steps of an update run into numbered client events through one private method, keeping
 * the event codes out of the code that runs the update.
 */
#pragma once
// The updater's milestones: each records a client event or does nothing.

#include <cstdint>

#include "frontend/resupdate/NormLog.h"

class ResUpdateCallback {
public:
    static void OnStartDetectVersion() { Record(GameEventCode::CheckUpdate); }
    static void OnEndDetectVersion(bool) { Record(GameEventCode::CheckResult); }
    static void OnStartUpdate() { Record(GameEventCode::StartUpdate); }
    static void OnEndUpdate() { Record(GameEventCode::EndUpdate); }
    static void OnStartUnzip() { Record(GameEventCode::StartExtract); }
    static void OnEndUnzip() { Record(GameEventCode::EndExtract); }
    static void OnStartLoad(int sceneId)
    {
        // Loads of other scenes record nothing, so the start and end events stay paired for this
        // one scene; OnEndLoad must test the same id.
        if (sceneId == 4)
            Record(GameEventCode::LoadAssets);
    }
    static void OnEndLoad(int sceneId)
    {
        if (sceneId == 4)
            Record(GameEventCode::EndAssets);
    }
    static void OnEndRequestServerList() { Record(GameEventCode::ServerList); }
    // This and the other empty methods accept their calls without recording an event.
    static void OnStartRequestServerList() { }
    static void OnStartRequestNoticeConfig() { }
    static void OnEndRequestNoticeConfig() { }
    static void OnUpdateVersionNum(std::int32_t) { }

private:
    static void Record(GameEventCode code) { NormLog::Instance().Record(static_cast<std::int32_t>(code)); }
};
