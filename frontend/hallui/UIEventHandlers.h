#pragma once
// The hall's event-handler singletons: each method is the handler of one
// topic of the global event routing (UIGlobalEventManager) and opens,
// closes or feeds the hall windows through UIController.  The mecha
// windows of a later subsystem are reached through their interfaces
// (frontend/Interfaces/).  The handlers hold no state.  Main thread only.

#include <cstdint>
#include <string>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/ConfirmType.h"

class GfxUserInfo;
namespace MerrowgateMessage {
class Msg_RC_BattleInfo;
class Msg_RC_SyncBattleResult;
}

// The stateless singleton base: one T, made on first use.
template <class T>
class UIEventHandler {
public:
    static T& Instance()
    {
        static T s_Instance;
        return s_Instance;
    }
};

// The two shared topics: the confirm dialog and the kick message.
class CommonEventHandler : public UIEventHandler<CommonEventHandler> {
public:
    // The kick message's text and button caption.
    static constexpr const char* c_KickText = "你被T了";
    static constexpr const char* c_KickButton = "sure";

    // Passes the six values unchanged to the confirm window.
    void ShowConfirm(ConfirmType type, const std::string& contentTxt, const MyAction<>& OnClickCancelBtn,
                     const MyAction<>& OnClickSureBtn, const std::string& cancelTxt, const std::string& sureTxt);
    // The confirm window's single-button panel with the kick text; its
    // button only closes the window.
    void ShowKickUserMsg();
};

class LoginEventHandler : public UIEventHandler<LoginEventHandler> {
public:
    void ShowLogin();
    // The hall's main window, then the garage slots.
    void ShowMainWindow();
};

class LoadingEventHandler : public UIEventHandler<LoadingEventHandler> {
public:
    // The main window when the scene is the server-select scene (type 4).
    void EnterInScene(std::int32_t sceneId);
    // Clears the hall windows of the last scene, then shows the loading window.
    void StartLoading();
    void EndLoading();
};

class HallEventHandler : public UIEventHandler<HallEventHandler> {
public:
    // The tip of a refused mount: the lobby's code, then the slot's number.
    static constexpr const char* c_MountFailedText = "Mount Failed {0} (hangar {1})";

    // The development and warehouse windows close and the main window and
    // the garage slots open, whatever the result; a refusal also shows a
    // floating tip naming the code.
    void ChangedRobotResult(std::int32_t result, std::int32_t battleSlot);
};

class MatchEventHandler : public UIEventHandler<MatchEventHandler> {
public:
    static constexpr float c_ObserverDelay = 1.0f;

    void ShowMatchWindow();
    void ShowBattleResult(bool win);
    void ShowBattleWindow(bool showExit);
    void OnMechaSelected(float hp);
    void OnBattleTime(std::int32_t startTime, std::int32_t endTime, std::int32_t mode);
    void StartMatch();
    void ShowObWindow();
    void OnHitTarget();
    void OnKillTip(const std::string& attacker, const std::string& player);
    void OnShowMechaName(const GfxUserInfo& user);
    void OnMechaDead(std::int32_t actorId);
    void OnCurMechaDead();
    void OnBattleInfoMsg(const MerrowgateMessage::Msg_RC_BattleInfo& info);
    void OnBattleResultMsg(const MerrowgateMessage::Msg_RC_SyncBattleResult& info);
};

class BattleRobotEventHandler : public UIEventHandler<BattleRobotEventHandler> {
public:
    void ShowSkillWindow();
    void CloseRobotWindow();
    void SetEquipReload(std::int32_t slot);
    void SetEquipAddBullet(std::int32_t slot);
    void SetEquipBullet(std::int32_t slot, std::int32_t bullets);
    void HidenOperationUI();
    void ShowSelectRobot(float delay);
};

class UpGradeEventHandler : public UIEventHandler<UpGradeEventHandler> {
public:
    void OnRobotUpGradeSuccess(std::int64_t robotGuid);
    void OnEquipUpGradeSuccess(std::int64_t guid, bool robotEquipment, std::int64_t robotGuid);
    void OnWatchAdsResult(std::int32_t result);
};
