#pragma once
// What the hall's global event routing calls of the other mecha hall
// windows: the weapon slots (SkillWindow), the mecha choice
// (SelectRobotsWindow), the mecha level-up (RobotLevelUpWindow with the
// name plates' RobotNameManager) and the showcase's name plates.  Main thread; the null implementation
// does nothing.

#include <cstdint>
#include <string_view>

#include "Platform/Engine/Math/Vector3.h"

class UIBase;
class UIController;
namespace Engine {
class GameObject;
}

// The battle's current target as the mecha updater sees it each frame:
// its actor id (-1 without a target), its viewport point (x and y from 0 to
// 1 across the screen, z the distance value) and its health from 0 to 1.
struct BattleTargetInfo {
    std::int32_t ActorId = -1;
    Engine::Vector3 ScreenPos;
    float BloodPct = 0.0f;
    float MaskPct = 0.0f;
};

class IMechaWindows {
public:
    virtual ~IMechaWindows() = default;
    virtual void OpenSkillWindow() = 0;
    virtual void CloseSkillWindow() = 0;
    virtual void Reload(std::int32_t slot) = 0;
    virtual void StartAddBullet(std::int32_t slot) = 0;
    virtual void SetEquipBullet(std::int32_t slot, std::int32_t bullets) = 0;
    virtual void CloseSelectRobotsWindow() = 0;
    virtual void ShowSelectRobots(float delay) = 0;
    // The level-up window with the success mark for that robot of the
    // current role, then its name plate's level.
    virtual void OnRobotUpGradeSuccess(std::int64_t robotGuid) = 0;
    // The target the battle control window shows this frame; the values
    // come from the logic through the bridge's shared records.
    virtual BattleTargetInfo CurrentTarget() const = 0;
    // The controller's window of a mecha class ("SkillWindow",
    // "BattleWindow" ...), made on first use, for the controller's window
    // properties; null for a class the mecha windows do not hold.
    virtual UIBase* HallWindow(std::string_view windowClass, UIController& controller) = 0;
    // The name plate of the role's robot of that guid over the showcase
    // model (RobotNameWindow.AddRobotName); nothing for a robot the role
    // does not hold.
    virtual void AddRobotName(std::int64_t guid, Engine::GameObject& model) = 0;
    // The plate of that guid goes with the model it follows; a plate that
    // already follows another model stays.
    virtual void RemoveRobotName(std::int64_t guid, const Engine::GameObject& model) = 0;

    static IMechaWindows& Null();
};

class NullMechaWindows : public IMechaWindows {
public:
    void OpenSkillWindow() override { }
    void CloseSkillWindow() override { }
    void Reload(std::int32_t) override { }
    void StartAddBullet(std::int32_t) override { }
    void SetEquipBullet(std::int32_t, std::int32_t) override { }
    void CloseSelectRobotsWindow() override { }
    void ShowSelectRobots(float) override { }
    void OnRobotUpGradeSuccess(std::int64_t) override { }
    BattleTargetInfo CurrentTarget() const override { return {}; }
    UIBase* HallWindow(std::string_view, UIController&) override { return nullptr; }
    void AddRobotName(std::int64_t, Engine::GameObject&) override { }
    void RemoveRobotName(std::int64_t, const Engine::GameObject&) override { }
};

inline IMechaWindows& IMechaWindows::Null()
{
    static NullMechaWindows s_Null;
    return s_Null;
}
