#pragma once
// The hall front-end's data cache: small facts the windows of both
// front-ends share across scene loads (the current scene and its kind, the
// loading-screen flags, the main-city camera placement, mail, vigour and
// the match timers), and the hand-over of toolkit-layout dialogs to the
// toolkit dialog.  A plain object, not a component, so it survives every
// scene load.  Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Math/Vector3.h"

class UIDataCache {
public:
    // The toolkit dialog's entry: message, caption of button 0, captions of
    // buttons 1 and 2 (a text, or empty for no button), the callback with
    // the pressed button's index, and whether it runs on the logic thread.
    using ToolkitDialog = std::function<void(std::string message, std::string caption0, std::any caption1,
                                             std::any caption2, MyAction<std::int32_t> callback, bool onLogicThread)>;

    static UIDataCache& Instance()
    {
        static UIDataCache s_Instance;
        return s_Instance;
    }

    // Subscribes ChangeSceneId to "ge_change_sceneId_ui" (group "ui_data");
    // a second call holds one subscription.  The root window is not used.
    void Init(const void* rootWindow = nullptr);
    void ChangeSceneId(std::int32_t sceneId) { curSceneId = sceneId; }

    // The kind of the current scene, from its row in the scene table; no
    // row answers false, except IsServerSelectScene.
    bool IsPvPScene() const;
    bool IsArenaPvPScene() const;
    bool IsMainciytScene() const;
    bool IsServerSelectScene() const;
    bool IsMultPveScene() const { return false; }

    // A toolkit-layout dialog, handed to the toolkit dialog
    // (Dialog::ManageDialog) as it came.  With the dialog set empty each
    // request is one error line.
    void HandleDialogMsg(const std::string& message, const std::string& button0, const std::any& button1,
                         const std::any& button2, const MyAction<std::int32_t>& dofunction, bool islogic) const;
    // Puts another receiver (a test's recorder) in the toolkit dialog's
    // place; empty leaves none.  ResetToolkitDialog puts the dialog back.
    static void SetToolkitDialog(ToolkitDialog dialog);
    static void ResetToolkitDialog();
    static bool HasToolkitDialog();

    std::int32_t curSceneId = 0;
    // False while a toolkit loading screen is up; the loading bar sets it
    // when the screen goes away.
    bool isLoadingEnd = false;
    // "Marsloading" was asked for during a loading; shown once it ends.
    bool needShowMarsLoading = false;
    // "CountDownAnimation" was asked for during a loading.
    bool needCountDownAnimation = false;
    // The sub-scene type the toolkit root stored when it entered a scene.
    std::int32_t prevSceneType = -1;
    // The main-city camera's placement, taken at its first start.
    bool m_IsSceneCameraInit = false;
    Engine::Vector3 MainSceneCameraPos;
    Engine::Vector3 MainSceneCameralocalEulerAngles;
    // True until the arena record window has asked for the history once.
    bool masterRecord = true;
    // The mail list last synced; none until then.
    std::optional<std::vector<MailInfo>> maillist;
    std::int32_t vigor = 0;
    bool isJinbiMatch = false;
    bool isShiLianMatch = false;
    float curJinbiTime = 0.0f;
    float curShiLianTime = 0.0f;
};
