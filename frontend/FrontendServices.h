#pragma once
// What the root object and the loading screens call of the front-end
// subsystems built above them: the toolkit window root and window manager,
// the hall front-end, the battle HUD's story dialogs, the client event log
// and asset store of the resource updater, the ads controller and the mecha
// windows' battle player updater.  Each subsystem installs its calls here
// when it starts; until then a call nobody installed is skipped
// (InvokeIfAny) and a query answers its default, given once below.  Main
// thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/GestureArgs.h"  // InputType, the player's input mode

namespace Engine {
class GameObject;
}

enum class StoryDlgType : std::int32_t { Small = 0, Big = 1 };

// What the root object needs of a story dialog entry (StoryDlgManager).
struct StoryDlgInfo {
    std::int32_t StoryId = 0;
    StoryDlgType DlgType = StoryDlgType::Small;
};

// Client event codes recorded through NormLog.
enum class GameEventCode : std::int32_t { GameStart = 0 };

class FrontendServices {
public:
    struct Calls {
        // Toolkit window root and window manager.
        MyAction<> InitUIManager;                                     // UIManager.Init
        MyFunc<bool> IsUIVisible;                                     // UIManager.IsUIVisible
        MyAction<bool> SetAllUiVisible;                               // UIManager.SetAllUiVisible
        MyAction<std::string> ShowWindowByName;                       // UIManager.ShowWindowByName
        MyAction<std::string> HideWindowByName;                       // UIManager.HideWindowByName
        MyAction<std::string> OpenExclusionWindow;                    // UIManager.OpenExclusionWindow
        MyAction<std::string> CloseExclusionWindow;                   // UIManager.CloseExclusionWindow
        MyFunc<std::string, Engine::GameObject*> GetWindowGoByName;   // UIManager.GetWindowGoByName
        MyFunc<InputType> InputMode;                                  // QORUiRoot.InputMode

        // Hall front-end.
        MyAction<> SetUIRootDontDestory;  // UIController.SetUIRootDontDestory

        // Battle HUD story dialogs.
        MyFunc<std::int32_t, std::optional<StoryDlgInfo>> GetStoryInfoByID;  // StoryDlgManager.GetStoryInfoByID
        // StoryDlgPanel.OnTriggerStory on the panel of a window object; false
        // when the object carries no story panel.
        MyFunc<Engine::GameObject*, StoryDlgInfo, bool> TriggerStoryOnPanel;
        // StoryDlgPanel.KillStoryDlgWithoutOverEvent on the panel of a window
        // object; false when the object carries no story panel.
        MyFunc<Engine::GameObject*, bool> KillStoryDlgWithoutOverEvent;

        // Resource update and loading.
        MyAction<> NormLogInit;                // NormLog.Init
        MyAction<GameEventCode> NormLogRecord; // NormLog.Record
        MyAction<> ClearAllAssetEx;            // AssetExManager.ClearAllAssetEx

        // Main city, shops, mecha windows.
        MyAction<> NotificationLogicInit;                 // NotificationLogic.Init (empty in this client)
        MyAction<Engine::GameObject*> AddBattlePlayerUpdate;  // adds BattlePlayerUpdate to the root object
        // Keeps the ads service's object across scene loads and creates the
        // ads controller; throws when the ads service's object is missing.
        MyAction<> CreateAdsController;
    };

    static Calls& Installed()
    {
        static Calls s_Calls;
        return s_Calls;
    }

    // The queries, with their defaults while nothing is installed.
    static bool IsUIVisible() { return Installed().IsUIVisible.InvokeOr(false); }
    static InputType InputMode() { return Installed().InputMode.InvokeOr(InputType::Touch); }
    static Engine::GameObject* GetWindowGoByName(const std::string& name)
    {
        return Installed().GetWindowGoByName.InvokeOr(nullptr, name);
    }
    static std::optional<StoryDlgInfo> GetStoryInfoByID(std::int32_t storyId)
    {
        return Installed().GetStoryInfoByID.InvokeOr(std::nullopt, storyId);
    }
    // Back to nothing installed (tests).
    static void Reset() { Installed() = Calls{}; }
};
