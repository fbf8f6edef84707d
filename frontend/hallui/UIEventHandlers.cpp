/*
 * Turns routed topics into window calls along two ways: hall windows are reached through
 * UIController, by template path or by type, while the battle, mecha, result and report windows
 * are reached through interface pointers held in Environment. LoginEventHandler::ShowMainWindow is
 * the shared way into the hall, taken also on entering a server-select scene and after a robot
 * mount. Many handlers pass their values straight on. The observer view finishes its work later in
 * a routine, and an equipment upgrade copies the piece out of the role data before a window sees
 * it.
 */
#include "frontend/hallui/UIEventHandlers.h"

#include <memory>
#include <string_view>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Routine.h"
#include "frontend/Interfaces/IBattleResultWindow.h"
#include "frontend/Interfaces/IBattleWindow.h"
#include "frontend/Interfaces/IMainCity.h"
#include "frontend/Interfaces/IMechaWindows.h"
#include "frontend/Interfaces/IReportWindow.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/ControlerWindow.h"
#include "frontend/hallui/EquipLevelUpWindow.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/LoadingWindow.h"
#include "frontend/hallui/MainWindow.h"
#include "frontend/hallui/UIController.h"

namespace {

Environment& Env() { return Environment::Instance(); }

UIController& Controller() { return UIController::Instance(); }

// A hall window by its template path: closed when it is open.  A path no
// made window has closes nothing.
void CloseIfOpen(std::string_view name)
{
    // A dynamic_cast of null gives null, so a window that was not made and one that is no UIWindow
    // both end here without a call to Close.
    if (auto* window = dynamic_cast<UIWindow*>(Controller().GetUI(name)); window && window->IsOpen())
        window->Close();
}

// `step` is taken by value so that it lives in the coroutine's frame through the wait; a reference
// would outlive the temporary the caller passes.
Engine::Routine AfterSeconds(float seconds, MyAction<> step)
{
    co_await Engine::Wait::Seconds{seconds};
    // The step runs after the caller has returned, so no caller's handler could catch what it
    // throws; a std::exception is logged here and ends the step.
    try {
        step();
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", std::string(e.what()), std::string());
    }
}

}

// ---- CommonEventHandler ----

void CommonEventHandler::ShowConfirm(ConfirmType type, const std::string& contentTxt,
                                     const MyAction<>& OnClickCancelBtn, const MyAction<>& OnClickSureBtn,
                                     const std::string& cancelTxt, const std::string& sureTxt)
{
    // Cancel comes before sure in both pairs. The two callbacks share one type and so do the two
    // captions, so a swapped pair would still compile.
    Controller().ConfirmWindow().ShowConfirm(type, contentTxt, OnClickCancelBtn, OnClickSureBtn, cancelTxt, sureTxt);
}

void CommonEventHandler::ShowKickUserMsg()
{
    // Only the message goes through localization; the caption is passed as it stands.
    Controller().ConfirmWindow().ShowSurePanel(Extensions::ToLocalization(c_KickText), {}, c_KickButton);
}

// ---- LoginEventHandler ----

void LoginEventHandler::ShowLogin()
{
    // The toolkit front-end's login, when it was chosen at start, instead.
    if (Environment::Instance().MainCity->ShowToolkitLogin())
        return;
    Controller().OpenUI("LoginWindow");
}

void LoginEventHandler::ShowMainWindow()
{
    // EnterInScene and ChangedRobotResult come through here too, so a window added to this pair
    // also appears after those topics.
    Controller().OpenUI("MainWindow");
    Controller().OpenUI("SlotShowWindow");
}

// ---- LoadingEventHandler ----

void LoadingEventHandler::EnterInScene(std::int32_t sceneId)
{
    // An id without a row gives null and opens nothing, as does a row of another scene type.
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
    if (row && row->m_Type == static_cast<int>(SceneTypeEnum::TYPE_SERVER_SELECT))
        LoginEventHandler::Instance().ShowMainWindow();
}

void LoadingEventHandler::StartLoading()
{
    // The clear has to come first: the loading window opens after it and so is not among the
    // windows being cleared.
    Controller().ClearUI();
    Controller().LoadingWindow().Open();
}

void LoadingEventHandler::EndLoading() { Controller().LoadingWindow().Close(); }

// ---- HallEventHandler ----

// The hall opens whatever the result; a refusal also says so in a tip:
// back in the hall without a word, a refused mount would look like one
// that was done.
void HallEventHandler::ChangedRobotResult(std::int32_t result, std::int32_t battleSlot)
{
    // These two close before the main window opens; either may be closed already or not made,
    // which CloseIfOpen accepts.
    CloseIfOpen("RobotsDevelopWindow");
    CloseIfOpen("WareHouseWindow");
    LoginEventHandler::Instance().ShowMainWindow();
    // Zero means the mount was done. The slot counts from zero and is shown from one: result 3 for
    // battleSlot 0 fills the text's {0} with 3 and {1} with 1.
    if (result != 0)
        FloatTipsWindow::AddMessage(
            Extensions::ToLocalization(c_MountFailedText, MakeArgs(static_cast<int>(result), battleSlot + 1)));
}

// ---- MatchEventHandler ----

void MatchEventHandler::ShowMatchWindow() { Controller().OpenUI("MatchWindow"); }
// The interface pointers are read from Environment at each call and not kept, so they must be set
// before these topics arrive.
void MatchEventHandler::ShowBattleResult(bool win) { Env().BattleResultWindow->Show(win); }
void MatchEventHandler::ShowBattleWindow(bool showExit) { Env().BattleWindow->Show(showExit); }
void MatchEventHandler::OnMechaSelected(float hp) { Env().BattleWindow->OnMechaSelected(hp); }

void MatchEventHandler::OnBattleTime(std::int32_t startTime, std::int32_t endTime, std::int32_t mode)
{
    Env().BattleWindow->OnSetBattleTime(startTime, endTime, mode);
}

void MatchEventHandler::StartMatch() { Env().BattleWindow->OnMatchStart(); }

void MatchEventHandler::ShowObWindow()
{
    // The skill window and the move control go at once; the exit button and the observer camera
    // follow after c_ObserverDelay, one second. The delayed step captures nothing and asks Env()
    // again when it runs, so no window pointer is held across the wait.
    Env().MechaWindows->CloseSkillWindow();
    Controller().getUI<ControlerWindow>().HidenMoveCtr();
    Controller().StartRoutine(AfterSeconds(c_ObserverDelay, MyAction<>([] {
                                               Env().BattleWindow->ShowBattleExit(true);
                                               Env().BattleWindow->SetObCamera();
                                           })));
}

void MatchEventHandler::OnHitTarget() { Controller().getUI<ControlerWindow>().OnHitTarget(); }

void MatchEventHandler::OnKillTip(const std::string& attacker, const std::string& player)
{
    Env().BattleWindow->OnKillTip(attacker, player);
}

void MatchEventHandler::OnShowMechaName(const GfxUserInfo& user) { Env().BattleWindow->OnNewUser(user); }
void MatchEventHandler::OnMechaDead(std::int32_t actorId) { Env().BattleWindow->OnUserDead(actorId); }
void MatchEventHandler::OnCurMechaDead() { Env().BattleWindow->OnCurUserDead(); }

void MatchEventHandler::OnBattleInfoMsg(const MerrowgateMessage::Msg_RC_BattleInfo& info)
{
    Env().BattleWindow->OnBattleInfoMsg(info);
}

void MatchEventHandler::OnBattleResultMsg(const MerrowgateMessage::Msg_RC_SyncBattleResult& info)
{
    // Only hands the data to the report window; showing the result is the separate
    // ShowBattleResult topic.
    Env().ReportWindow->SetData(info);
}

// ---- BattleRobotEventHandler ----

void BattleRobotEventHandler::ShowSkillWindow()
{
    // HidenOperationUI is the counterpart that closes both of these windows.
    Controller().getUI<ControlerWindow>().Show();
    Env().MechaWindows->OpenSkillWindow();
}

void BattleRobotEventHandler::CloseRobotWindow() { Env().MechaWindows->CloseSelectRobotsWindow(); }
void BattleRobotEventHandler::SetEquipReload(std::int32_t slot) { Env().MechaWindows->Reload(slot); }
void BattleRobotEventHandler::SetEquipAddBullet(std::int32_t slot) { Env().MechaWindows->StartAddBullet(slot); }

void BattleRobotEventHandler::SetEquipBullet(std::int32_t slot, std::int32_t bullets)
{
    Env().MechaWindows->SetEquipBullet(slot, bullets);
}

void BattleRobotEventHandler::HidenOperationUI()
{
    Env().MechaWindows->CloseSkillWindow();
    CloseIfOpen("ControlerWindow");
}

void BattleRobotEventHandler::ShowSelectRobot(float delay) { Env().MechaWindows->ShowSelectRobots(delay); }

// ---- UpGradeEventHandler ----

void UpGradeEventHandler::OnRobotUpGradeSuccess(std::int64_t robotGuid)
{
    Env().MechaWindows->OnRobotUpGradeSuccess(robotGuid);
}

// The piece is the robot's (guid on robotGuid) or the role's own; the
// window gets a copy made under the read lock.
void UpGradeEventHandler::OnEquipUpGradeSuccess(std::int64_t guid, bool robotEquip, std::int64_t robotGuid)
{
    // Held by the common base because either kind of equipment may end up here; it stays null when
    // neither lookup finds the guid.
    std::unique_ptr<ItemDataInfo> piece;
    // The callback fills `piece` by reference, and the code below relies on it having run by the
    // time ReadRole returns. `held` points into the role's data and must not leave the callback.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // The topic carries signed ids and the bag looks up unsigned ones; the cast keeps the 64
        // bits, so a guid above the signed range still matches.
        const auto id = static_cast<std::uint64_t>(guid);
        if (robotEquip) {
            if (const RobotEquipInfo* held =
                    role.Bag().GetRobotEquipByGuid(id, static_cast<std::uint64_t>(robotGuid))) {
                // The constructor takes only item id, guid and count, so robotId and slot are set
                // by hand. Another field that the window comes to need has to be copied here as
                // well.
                auto copy = std::make_unique<RobotEquipInfo>(held->ItemId(), held->ItemGuid(), held->ItemNum());
                copy->robotId = held->robotId;
                copy->slot = held->slot;
                piece = std::move(copy);
            }
        } else if (const RoleEquipInfo* held = role.Bag().GetRoleEquipByGuid(id)) {
            piece = std::make_unique<RoleEquipInfo>(held->ItemId(), held->ItemGuid(), held->ItemNum());
        }
    });
    // A guid that the bag does not hold is logged, and the level-up window stays as it was.
    if (!piece) {
        LogicSystem::LogicLog("UpGradeEventHandler: the upgraded piece {0} is not the role's", guid);
        return;
    }
    Controller().getUI<EquipLevelUpWindow>().OpenRobotLevelUpWindow(*piece, true);
}

// The ads count arrived with the role data: the main hall's ads button and
// finish button follow it while the hall is open.
void UpGradeEventHandler::OnWatchAdsResult(std::int32_t)
{
    // Asked before getUI, so the main window is fetched only once the controller reports it
    // available; IsOpen then leaves a closed window unrefreshed.
    if (!Controller().isUIAviable<MainWindow>())
        return;
    if (auto& main = Controller().getUI<MainWindow>(); main.IsOpen())
        main.RefreshUpGradePanel();
}
