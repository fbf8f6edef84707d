#pragma once
// The world's per-tick services: the follow camera, the impact tick of every
// character, the AI and story ticks, regeneration, the timed notices, area
// clear and auto fight.

#include <cstdint>
#include <string>
#include <vector>

class AiSystem;
class MechaManager;
class NpcManager;
class ScrollMessageConfig;
class WorldCharacters;
class WorldSceneChange;
class WorldSystemProfiler;

class WorldServices {
public:
    WorldServices(::AiSystem& aiSystem, ::NpcManager& npcMgr, ::MechaManager& mechaMgr, WorldSystemProfiler& profiler,
                  WorldSceneChange& scenes, WorldCharacters& characters);
    WorldServices(const WorldServices&) = delete;
    WorldServices& operator=(const WorldServices&) = delete;

    void UpdateCamera();
    void TickSystemByCharacters();
    void TickScrollMessage();
    void TickPve();
    void TickRecover();
    void InitScrollMessageInfos(const std::vector<const ScrollMessageConfig*>& scrolls);
    void OnAreaClear(std::int32_t clearType);
    void OnStageClearLockFrame();
    void OnAutoFight();
    void OnStopAutoFight();
    bool IsPlayAutoFight() const;
    // The local date and time the notices use, in seconds since the epoch;
    // a negative value returns to the device clock.
    void SetLocalDateTimeForTest(std::int64_t seconds) { m_LocalDateTimeForTest = seconds; }

    // A scene is entered: the camera is set again, no story holds it.
    void OnSceneEntered();
    // A mission's story dialogue holds the camera while it runs.
    void SetStoryProceed(bool v) { m_IsStroyProceed = v; }
    void ForceCameraUpdate() { m_ForceUpdateCamerState = true; }
    void ResetForTests();

private:
    std::int64_t LocalDateTimeSeconds() const;

    ::AiSystem& m_AiSystem;
    ::NpcManager& m_NpcMgr;
    ::MechaManager& m_MechaMgr;
    WorldSystemProfiler& m_Profiler;
    WorldSceneChange& m_Scenes;
    WorldCharacters& m_Characters;

    bool m_IsCameraInCombatState = true;
    bool m_ForceUpdateCamerState = false;
    bool m_IsAreaClear = true;
    bool m_IsStroyProceed = false;
    std::int64_t m_LastTickTimeForTickPerSecond = 0;
    std::int64_t m_LastScrollMessageTickTime = 0;
    struct ScrollMessageInfo {
        std::int32_t m_Week = -1;
        std::int32_t m_StartSecondOfDay = 0;  // time of day of the window's start
        std::int32_t m_EndSecondOfDay = 0;    // time of day of its end, excluded
        std::int64_t m_Interval = 0;
        std::string m_Message;
        std::int32_t m_ScrollCount = 0;
        std::int64_t m_LastSendTime = 0;
    };
    std::vector<ScrollMessageInfo> m_ScrollMessageInfos;
    std::int64_t m_LocalDateTimeForTest = -1;
};
