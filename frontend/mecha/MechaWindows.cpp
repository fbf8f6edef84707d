#include "frontend/mecha/MechaWindows.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "frontend/hallui/UIController.h"
#include "frontend/mecha/BattlePlayerUpdate.h"
#include "frontend/mecha/SelectRobotsWindow.h"
#include "frontend/mecha/SkillWindow.h"

namespace {

// The weapon panel when it has been built on this map, else null: a report
// never makes a window.
SkillWindow* BuiltSkillWindow()
{
    if (!UIController::Exists())
        return nullptr;
    UIController& controller = UIController::Instance();
    return controller.isUIAviable<SkillWindow>() ? &controller.getUI<SkillWindow>() : nullptr;
}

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
    if (!UIController::Exists())
        return;
    UIController& controller = UIController::Instance();
    if (controller.isUIAviable<SelectRobotsWindow>())
        controller.getUI<SelectRobotsWindow>().Close();
}

void MechaWindows::ShowSelectRobots(float delay) { UIController::Instance().getUI<SelectRobotsWindow>().Show(delay); }

BattleTargetInfo MechaWindows::CurrentTarget() const
{
    const BattlePlayerUpdate* driver = BattlePlayerUpdate::instance();
    return driver != nullptr ? driver->CurrentTarget() : BattleTargetInfo{};
}
