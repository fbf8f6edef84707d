#include "frontend/mecha/MechaWindows.h"

#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "frontend/hallui/UIController.h"
#include "frontend/mecha/BadgeWindow.h"
#include "frontend/mecha/BattlePlayerUpdate.h"
#include "frontend/mecha/BattleResultWindow.h"
#include "frontend/mecha/BattleWindow.h"
#include "frontend/mecha/ReportWindow.h"
#include "frontend/mecha/RobotLevelUpWindow.h"
#include "frontend/mecha/RobotNameWindow.h"
#include "frontend/mecha/RobotsDevelopWindow.h"
#include "frontend/mecha/RobotsShopWindow.h"
#include "frontend/mecha/SelectRobotsWindow.h"
#include "frontend/mecha/SkillWindow.h"
#include "frontend/mecha/SlotShowWindow.h"
#include "frontend/mecha/WareHouseWindow.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace {

// The window of class W when its container has been built on this map,
// else null: a report never makes a window.  (The controller's properties
// make a window's component, without a container, on a look-up by name.)
template <class W>
W* Built()
{
    if (!UIController::Exists())
        return nullptr;
    UIController& controller = UIController::Instance();
    if (!controller.isUIAviable<W>())
        return nullptr;
    W& window = controller.getUI<W>();
    return window.TransUIContainer() != nullptr ? &window : nullptr;
}

SkillWindow* BuiltSkillWindow() { return Built<SkillWindow>(); }

template <class W>
UIBase* Property(UIController& controller)
{
    return &controller.getUI<W>();
}

// The mecha classes among the controller's window properties.
struct MechaProperty {
    std::string_view WindowClass;
    UIBase* (*Get)(UIController& controller);
};
constexpr MechaProperty s_Properties[] = {
    {"SkillWindow", &Property<SkillWindow>},
    {"SelectRobotsWindow", &Property<SelectRobotsWindow>},
    {"BattleWindow", &Property<BattleWindow>},
    {"BattleResultWindow", &Property<BattleResultWindow>},
    {"RobotNameWindow", &Property<RobotNameWindow>},
    {"ReportWindow", &Property<ReportWindow>},
    {"BadgeWindow", &Property<BadgeWindow>},
    {"SlotShowWindow", &Property<SlotShowWindow>},
    {"WareHouseWindow", &Property<WareHouseWindow>},
    {"RobotLevelUpWindow", &Property<RobotLevelUpWindow>},
    {"RobotsDevelopWindow", &Property<RobotsDevelopWindow>},
    {"RobotsShopWindow", &Property<RobotsShopWindow>},
};

BattleWindow& Battle() { return UIController::Instance().getUI<BattleWindow>(); }

}

MechaWindows& MechaWindows::Instance()
{
    static MechaWindows s_Instance;
    return s_Instance;
}

void MechaWindows::OpenSkillWindow()
{
    // The panel belongs to a scene with the battle's on-screen controls.  The
    // city, driven by the toolkit's own controls, has none: there the panel
    // would only cover the city's entrances and take their taps.
    if (Ui::VirtualJoystick::FindTouchPad(c_CameraPad) == nullptr) {
        LogicSystem::LogicLog("MechaWindows: no camera pad \"{0}\" in this scene, the weapon panel stays closed",
                              std::string(c_CameraPad));
        return;
    }
    UIController::Instance().getUI<SkillWindow>().Open();
}

void MechaWindows::CloseSkillWindow()
{
    if (SkillWindow* window = BuiltSkillWindow(); window != nullptr && window->IsOpen())
        window->Close();
}

void MechaWindows::Reload(std::int32_t slot)
{
    if (SkillWindow* window = BuiltSkillWindow())
        window->Reload(slot);
}

void MechaWindows::StartAddBullet(std::int32_t slot)
{
    if (SkillWindow* window = BuiltSkillWindow())
        window->StartAddBullet(slot);
}

void MechaWindows::SetEquipBullet(std::int32_t slot, std::int32_t bullets)
{
    if (SkillWindow* window = BuiltSkillWindow())
        window->SetEquipBullet(slot, bullets);
}

void MechaWindows::CloseSelectRobotsWindow()
{
    if (SelectRobotsWindow* window = Built<SelectRobotsWindow>())
        window->Close();
}

void MechaWindows::ShowSelectRobots(float delay) { UIController::Instance().getUI<SelectRobotsWindow>().Show(delay); }

BattleTargetInfo MechaWindows::CurrentTarget() const
{
    const BattlePlayerUpdate* driver = BattlePlayerUpdate::instance();
    return driver != nullptr ? driver->CurrentTarget() : BattleTargetInfo{};
}

void MechaWindows::OnRobotUpGradeSuccess(std::int64_t robotGuid)
{
    std::optional<::RobotInfo> robot;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (const ::RobotInfo* held = role.Bag().GetRobotByGuid(static_cast<std::uint64_t>(robotGuid)))
            robot.emplace(held->guId, held->robotId, held->slotPosition);
    });
    if (robot)
        UIController::Instance().getUI<RobotLevelUpWindow>().OpenRobotLevelUpWindow(*robot, true);
    else
        LogicSystem::LogicLog("MechaWindows: the upgraded robot {0} is not the role's", robotGuid);
    RobotNameManager::Instance().RefreshLevelInfo(robotGuid);
}

UIBase* MechaWindows::HallWindow(std::string_view windowClass, UIController& controller)
{
    for (const MechaProperty& property : s_Properties)
        if (property.WindowClass == windowClass)
            return property.Get(controller);
    return nullptr;
}

void MechaWindows::AddRobotName(std::int64_t guid, Engine::GameObject& model)
{
    if (UIController::Exists())
        UIController::Instance().getUI<RobotNameWindow>().AddRobotName(guid, model);
}

void MechaWindows::RemoveRobotName(std::int64_t guid, const Engine::GameObject& model)
{
    RobotNameManager& registry = RobotNameManager::Instance();
    const RobotsNameItem* item = registry.GetRobotNameItemByGuid(guid);
    if (item == nullptr)
        return;
    // A rebuilt showcase may already have handed the plate to the robot's
    // newer model; the older model's end leaves it there.
    const Engine::GameObject* followed = item->robot.Get();
    if (followed != nullptr && followed != &model)
        return;
    registry.DestroyRobotName(guid);
}

// ---- BattleWindowRouting ----

BattleWindowRouting& BattleWindowRouting::Instance()
{
    static BattleWindowRouting s_Instance;
    return s_Instance;
}

void BattleWindowRouting::Show(bool showExit)
{
    // As the weapon panel: the city's local game start raises the battle's
    // showing too, and there the full-screen battle window would take the
    // entrances' taps.
    if (Ui::VirtualJoystick::FindTouchPad(MechaWindows::c_CameraPad) == nullptr) {
        LogicSystem::LogicLog("MechaWindows: no camera pad \"{0}\" in this scene, the battle window stays closed",
                              std::string(MechaWindows::c_CameraPad));
        return;
    }
    Battle().Show(showExit);
}
void BattleWindowRouting::OnMechaSelected(float hp) { Battle().OnMechaSelected(hp); }

void BattleWindowRouting::OnSetBattleTime(std::int32_t startTime, std::int32_t endTime, std::int32_t mode)
{
    Battle().OnSetBattleTime(startTime, endTime, mode);
}

void BattleWindowRouting::OnMatchStart() { Battle().OnMatchStart(); }

void BattleWindowRouting::OnKillTip(const std::string& attacker, const std::string& player)
{
    Battle().OnKillTip(attacker, player);
}

void BattleWindowRouting::OnNewUser(const GfxUserInfo& user) { Battle().OnNewUser(user); }
void BattleWindowRouting::OnUserDead(std::int32_t actorId) { Battle().OnUserDead(actorId); }
void BattleWindowRouting::OnCurUserDead() { Battle().OnCurUserDead(); }

void BattleWindowRouting::OnBattleInfoMsg(const MerrowgateMessage::Msg_RC_BattleInfo& info)
{
    Battle().OnBattleInfoMsg(info);
}

void BattleWindowRouting::ShowBattleExit(bool show) { Battle().ShowBattleExit(show); }

void BattleWindowRouting::SetObCamera()
{
    if (BattlePlayerUpdate* driver = BattlePlayerUpdate::instance())
        driver->SetObCamera();
    else
        LogicSystem::LogicLog("BattleWindowRouting: no battle driver for the observer camera");
}

// ---- BattleResultRouting ----

BattleResultRouting& BattleResultRouting::Instance()
{
    static BattleResultRouting s_Instance;
    return s_Instance;
}

void BattleResultRouting::Show(bool win)
{
    // A won chapter stage (single-player, sub-kind 0) shows its result in its
    // own windows (the card turn, then the victory panel), which this window
    // would cover; the other PvE scenes, the mecha training among them, keep
    // this one.
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(QORUiRoot::NowSceneID);
    if (win && row && row->m_Type == static_cast<int>(SceneTypeEnum::TYPE_PVE) && row->m_SubType == 0)
        return;
    UIController::Instance().getUI<BattleResultWindow>().Show(win);
}

// ---- ReportWindowRouting ----

ReportWindowRouting& ReportWindowRouting::Instance()
{
    static ReportWindowRouting s_Instance;
    return s_Instance;
}

void ReportWindowRouting::SetData(const MerrowgateMessage::Msg_RC_SyncBattleResult& info)
{
    // The result arrives while the battle's copy still holds the own camp.
    ReportWindow::SetData(info, MechaBattleState::Instance().Current().MyCampId);
}

void ReportWindowRouting::ShowDefaultTab() { UIController::Instance().getUI<ReportWindow>().ShowDefaultTab(); }
