/*
 * Binds topics to handler methods through a compile-time table of plain function pointers.
 * SubscribeRoute builds a row whose function subscribes a small lambda, and RouteCall forwards the
 * topic's values to the handler singleton or to a static function. InitUIGlobalEvent walks the
 * table and keeps the receipts in m_Receipts, which hold the subscriptions until they are cleared.
 * The dialog row is the exception: DialogRouter makes its own subscription but stores it among the
 * same receipts.
 */
#include "frontend/hallui/UIGlobalEventManager.h"

#include <string>

#include "ClientProtoBuf/RoomMessages.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/hallui/DialogRouter.h"
#include "frontend/hallui/UIEventHandlers.h"

namespace {

// The handler method of a row, called on its singleton with the topic's values.
template <auto Method>
struct RouteCall;
// Class and parameters are deduced from the method pointer: &Robot::SetEquipBullet gives H =
// BattleRobotEventHandler and P = two std::int32_t. A reference parameter stays a reference in
// Call, so message objects are not copied here.
template <class H, class... P, void (H::*Method)(P...)>
struct RouteCall<Method> {
    static void Call(P... values) { (H::Instance().*Method)(values...); }
};
// A static member such as ReturnLogin has an ordinary function pointer type, which the member form
// does not match, so it needs this one.
template <class... P, void (*Function)(P...)>
struct RouteCall<Function> {
    static void Call(P... values) { Function(values...); }
};

// Topic and method are template arguments, not captures. That lets the lambda convert to the plain
// pointer in GlobalRoute and the row be a constant; a capturing lambda could do neither.
template <const auto& Topic, auto Method>
constexpr GlobalRoute SubscribeRoute(std::string_view handler)
{
    return {Topic.Name(), handler, [](UIGlobalEventManager& manager) {
                // The lambda takes whatever the topic publishes, and Call fixes the types: a
                // handler that cannot accept the topic's values fails to compile.
                manager.UIGlobalSubscribe(Topic, [](auto&&... values) { RouteCall<Method>::Call(values...); });
            }};
}

// Passing the shared receipts lets UnSubscribeUIGlobalEvent and a repeated init drop the dialog
// subscription along with the others.
void SubscribeDialog(UIGlobalEventManager& manager) { DialogRouter::Instance().Subscribe(manager.Receipts()); }

using Common = CommonEventHandler;
using Loading = LoadingEventHandler;
using Login = LoginEventHandler;
using Robot = BattleRobotEventHandler;
using Match = MatchEventHandler;
using Hall = HallEventHandler;
using UpGrade = UpGradeEventHandler;

// The handler names are plain text that nothing checks against the method beside them, so renaming
// a method means editing its string too.
constexpr GlobalRoute s_Routes[] = {
    {"ge_show_dialog", "DialogRouter.Route", &SubscribeDialog},
    SubscribeRoute<GfxTopics::GeEnterScene, &Loading::EnterInScene>("LoadingEventHandler.EnterInScene"),
    SubscribeRoute<GfxTopics::GeLoadingStart, &Loading::StartLoading>("LoadingEventHandler.StartLoading"),
    SubscribeRoute<GfxTopics::GeLoadingFinish, &Loading::EndLoading>("LoadingEventHandler.EndLoading"),
    SubscribeRoute<GfxTopics::GeShowLogin, &Login::ShowLogin>("LoginEventHandler.ShowLogin"),
    SubscribeRoute<GfxTopics::GeShowMainwindow, &Login::ShowMainWindow>("LoginEventHandler.ShowMainWindow"),
    SubscribeRoute<GfxTopics::GeShowSkill, &Robot::ShowSkillWindow>("BattleRobotEventHandler.ShowSkillWindow"),
    SubscribeRoute<GfxTopics::GeHideSelectRobot, &Robot::CloseRobotWindow>("BattleRobotEventHandler.CloseRobotWindow"),
    SubscribeRoute<GfxTopics::GeReload, &Robot::SetEquipReload>("BattleRobotEventHandler.SetEquipReload"),
    SubscribeRoute<GfxTopics::GeAdBullet, &Robot::SetEquipAddBullet>("BattleRobotEventHandler.SetEquipAddBullet"),
    SubscribeRoute<GfxTopics::GeSetBullet, &Robot::SetEquipBullet>("BattleRobotEventHandler.SetEquipBullet"),
    SubscribeRoute<GfxTopics::GeHidenOperationUI, &Robot::HidenOperationUI>("BattleRobotEventHandler.HidenOperationUI"),
    SubscribeRoute<GfxTopics::GeShowSelectRobot, &Robot::ShowSelectRobot>("BattleRobotEventHandler.ShowSelectRobot"),
    SubscribeRoute<GfxTopics::GeShowMatch, &Match::ShowMatchWindow>("MatchEventHandler.ShowMatchWindow"),
    SubscribeRoute<GfxTopics::GeBattleResult, &Match::ShowBattleResult>("MatchEventHandler.ShowBattleResult"),
    SubscribeRoute<GfxTopics::GeShowBattle, &Match::ShowBattleWindow>("MatchEventHandler.ShowBattleWindow"),
    SubscribeRoute<GfxTopics::GeOnMechaSelected, &Match::OnMechaSelected>("MatchEventHandler.OnMechaSelected"),
    SubscribeRoute<GfxTopics::GeSetmatchTime, &Match::OnBattleTime>("MatchEventHandler.OnBattleTime"),
    SubscribeRoute<GfxTopics::GeMatchStart, &Match::StartMatch>("MatchEventHandler.StartMatch"),
    SubscribeRoute<GfxTopics::GeShowObserverUI, &Match::ShowObWindow>("MatchEventHandler.ShowObWindow"),
    SubscribeRoute<GfxTopics::GeOnHintTarget, &Match::OnHitTarget>("MatchEventHandler.OnHitTarget"),
    SubscribeRoute<GfxTopics::GeOnKill, &Match::OnKillTip>("MatchEventHandler.OnKillTip"),
    SubscribeRoute<GfxTopics::GeMountBattleRobotResult, &Hall::ChangedRobotResult>(
        "HallEventHandler.ChangedRobotResult"),
    SubscribeRoute<GfxTopics::GeShowNamePlate, &Match::OnShowMechaName>("MatchEventHandler.OnShowMechaName"),
    SubscribeRoute<GfxTopics::GeMechaDead, &Match::OnMechaDead>("MatchEventHandler.OnMechaDead"),
    SubscribeRoute<GfxTopics::GeCurMechaDead, &Match::OnCurMechaDead>("MatchEventHandler.OnCurMechaDead"),
    SubscribeRoute<GfxTopics::GeRefreshBattleInfo, &Match::OnBattleInfoMsg>("MatchEventHandler.OnBattleInfoMsg"),
    SubscribeRoute<GfxTopics::GeRefreshBattleResultInfo, &Match::OnBattleResultMsg>(
        "MatchEventHandler.OnBattleResultMsg"),
    SubscribeRoute<GfxTopics::GeUpgradeRobotSuccess, &UpGrade::OnRobotUpGradeSuccess>(
        "UpGradeEventHandler.OnRobotUpGradeSuccess"),
    SubscribeRoute<GfxTopics::GeUpgradeEquipSuccess, &UpGrade::OnEquipUpGradeSuccess>(
        "UpGradeEventHandler.OnEquipUpGradeSuccess"),
    SubscribeRoute<GfxTopics::GeWatchAdsResult, &UpGrade::OnWatchAdsResult>("UpGradeEventHandler.OnWatchAdsResult"),
    SubscribeRoute<GfxTopics::GeReturnLogin, &UIGlobalEventManager::ReturnLogin>("UIGlobalEventManager.ReturnLogin"),
    SubscribeRoute<GfxTopics::GeKickUser, &Common::ShowKickUserMsg>("CommonEventHandler.ShowKickUserMsg"),
};
// A row added or removed without changing this number stops the build.
static_assert(std::size(s_Routes) == 33, "the routing holds 33 topics");

}

UIGlobalEventManager& UIGlobalEventManager::Instance()
{
    static UIGlobalEventManager s_Instance;
    return s_Instance;
}

// The span views a static table, so it stays valid for the whole run.
std::span<const GlobalRoute> UIGlobalEventManager::Routes() { return s_Routes; }

void UIGlobalEventManager::InitUIGlobalEvent()
{
    // Without this, a second call would leave two subscriptions per topic, and one event would run
    // its handler twice.
    m_Receipts.Clear();
    for (const GlobalRoute& route : s_Routes)
        route.Subscribe(*this);
}

void UIGlobalEventManager::ReturnLogin()
{
    // The message is found by its text at run time, so this spelling must match the receiver's.
    // The same error is logged when the root is missing and when SendMessage returns false.
    Engine::GameObject* root = Engine::GameObject::FindActive("GfxGameRoot");
    if (!root || !root->SendMessage("RestartLocgic")) {
        LogicSystem::LogicErrorLog("UIGlobalEventManager.ReturnLogin: no root object GfxGameRoot to restart the logic");
    }
}
