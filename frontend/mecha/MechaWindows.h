#pragma once
// What the hall's global event routing reaches of the mecha battle's own
// windows: the weapon slot panel (SkillWindow) and the target the mecha
// driver keeps for the control window, and the robot choice
// (SelectRobotsWindow).  The level-up window with the name plates' levels
// does not exist yet; its call keeps the null behaviour (nothing happens)
// until it does.  Main thread.

#include "frontend/Interfaces/IMechaWindows.h"

class MechaWindows final : public IMechaWindows {
public:
    static MechaWindows& Instance();

    // The camera pad of the battle's joystick canvas, which the scene holds.
    static constexpr const char* c_CameraPad = "camCtrl";

    // Opens the weapon panel, building it on its first opening of a map,
    // where the scene holds the battle's joystick with its camera pad;
    // elsewhere it stays closed (one log line).
    void OpenSkillWindow() override;
    // Closes it when it has been built; a panel never built is not made.
    void CloseSkillWindow() override;
    // The logic's reports for a slot; ignored while no panel is built (its
    // positions are filled from the battle copy when it opens).
    void Reload(std::int32_t slot) override;
    void StartAddBullet(std::int32_t slot) override;
    void SetEquipBullet(std::int32_t slot, std::int32_t bullets) override;
    // The robot choice: closed when it has been built (a pending delayed
    // opening ends with it); shown now or after the delay.
    void CloseSelectRobotsWindow() override;
    void ShowSelectRobots(float delay) override;
    // No level-up window nor name plates yet: nothing to show.
    void OnRobotUpGradeSuccess(std::int64_t) override { }
    // The battle driver's target of this frame; none (actor -1) without a
    // driver.
    BattleTargetInfo CurrentTarget() const override;
};
