#pragma once
// What the hall's global event routing reaches of the mecha windows: the
// weapon slot panel (SkillWindow) and the target the mecha driver keeps for
// the control window, the robot choice (SelectRobotsWindow), the name
// plates of the showcase's robots and their levels after an upgrade, the battle window (BattleWindow) and the
// result (BattleResultWindow), and the controller's window properties of
// the mecha classes.  Main thread.

#include "frontend/Interfaces/IBattleResultWindow.h"
#include "frontend/Interfaces/IBattleWindow.h"
#include "frontend/Interfaces/IMechaWindows.h"
#include "frontend/Interfaces/IReportWindow.h"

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
    // The level-up window opens (or refreshes) on the role's robot with the
    // success mark, and its name plate shows the new level.
    void OnRobotUpGradeSuccess(std::int64_t robotGuid) override;
    // The battle driver's target of this frame; none (actor -1) without a
    // driver.
    BattleTargetInfo CurrentTarget() const override;
    UIBase* HallWindow(std::string_view windowClass, UIController& controller) override;
    // The showcase models' plates, on the controller's name plate window;
    // nothing while no controller exists.
    void AddRobotName(std::int64_t guid, Engine::GameObject& model) override;
    void RemoveRobotName(std::int64_t guid, const Engine::GameObject& model) override;
};

// The battle window of the current map, made on first use; the observer
// camera is the battle driver's.
class BattleWindowRouting final : public IBattleWindow {
public:
    static BattleWindowRouting& Instance();

    void Show(bool showExit) override;
    void OnMechaSelected(float hp) override;
    void OnSetBattleTime(std::int32_t startTime, std::int32_t endTime, std::int32_t mode) override;
    void OnMatchStart() override;
    void OnKillTip(const std::string& attacker, const std::string& player) override;
    void OnNewUser(const GfxUserInfo& user) override;
    void OnUserDead(std::int32_t actorId) override;
    void OnCurUserDead() override;
    void OnBattleInfoMsg(const MerrowgateMessage::Msg_RC_BattleInfo& info) override;
    void ShowBattleExit(bool show) override;
    void SetObCamera() override;
};

class BattleResultRouting final : public IBattleResultWindow {
public:
    static BattleResultRouting& Instance();
    void Show(bool win) override;
};

// The battle report: the result kept for the hall, shown on the pilot tab.
class ReportWindowRouting final : public IReportWindow {
public:
    static ReportWindowRouting& Instance();
    void SetData(const MerrowgateMessage::Msg_RC_SyncBattleResult& info) override;
    void ShowDefaultTab() override;
};
