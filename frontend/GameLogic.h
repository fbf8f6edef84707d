#pragma once
// The root component of the client, on the persistent object "GfxGameRoot":
// starts the logic facade and the launch sequence at the first frame, ticks
// the graphics half of the bridge every frame once the logic runs, keeps a
// frame-rate average, answers commands sent to it by name, and shuts the
// logic down when the application quits.  Main thread only.

#include <cstdint>
#include <string>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Routine.h"
#include "frontend/ConsoleLines.h"

class GameLogic : public Engine::Component {
public:
    static constexpr const char* c_RootObjectName = "GfxGameRoot";
    static constexpr float c_UpdateInterval = 1.0f;
    static constexpr std::size_t c_MaxConsoleLines = 1000;

    struct StartPaths {
        std::string DataPath;  // empty: persistent data path + "/DataFile"
        std::string LogPath;   // empty: temporary cache path
        bool DebugMode = false;
        // Not empty: the client is published and updates its resources from this server root.
        std::string ResourceServer;
    };
    // Set by the executable before the first frame.
    static void SetStartPaths(StartPaths paths);

    static void DeclareMethods(Engine::MethodTable& methods);

    // The root object of this process, made (with its component) if missing.
    static GameLogic& CreateRoot();
    // Every component type the client's templates and scenes name; the root
    // registers them before anything loads.
    static void RegisterComponents();
    static GameLogic* Root() { return s_Root; }

    // An error in StartLogic left the client without a running logic.
    static bool StartLogicFailed() { return s_StartLogicFailed; }
    bool IsInit() const { return m_IsInit; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void StartLogic();
    // Sends the logic back to the login scene; once per frame, however
    // many ask in it.
    void RestartLocgic();
    std::string GetFPS() const;
    void AfterLoadScene(const std::string& name, std::int32_t sceneId);

    // Commands by name.
    void LogToConsole(const std::string& text);
    void SetHD(bool hd);
    void StartCountDown(std::int32_t seconds);
    void OnResetDsl(const std::string& ignored);
    void OnExecScript(const std::string& script);
    void OnExecCommand(const std::string& command);
    void UpdateProgress(const std::any& argument);
    void ShowUi(bool visible);
    void ShowWindow(const std::string& name);
    void HideWindow(const std::string& name);
    void OpenExclusionWindow(const std::string& name);
    void CloseExclusionWindow(const std::string& name);
    void TriggerStory(std::int32_t storyId);
    void StopCurrentStory();

    const ConsoleLines& DebugConsole() const { return m_DebugConsole; }
    // The debug console's copy of the toolkit-hit flag the bridge is given.
    bool DebugConsoleIsLastHitUi() const { return m_IsLastHitUi; }

private:
    bool AllowDebugCommand(const char* command) const;
    Engine::Routine SetWorldSceneIdLater(std::int32_t sceneId);

    bool m_IsInit = false;
    bool m_IsSettingModified = false;
    bool m_IsLastHitUi = false;
    int m_LastRestartFrame = -1;
    float m_Accum = 0;
    float m_Frames = 0;
    float m_TimeLeft = c_UpdateInterval;
    ConsoleLines m_DebugConsole{c_MaxConsoleLines};

    static inline GameLogic* s_Root = nullptr;
    static inline bool s_StartLogicFailed = false;
};
