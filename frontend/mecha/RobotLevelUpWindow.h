#pragma once
// The hall window that raises a robot to its next table row: its photo, its
// name with the level it reaches, hit points and speed now and after, and
// the price and time of an upgrade.  While this robot's upgrade runs, the
// countdown and the gold price of finishing at once; while another item's
// upgrade runs, the level-up button stays and answers "Workshop Busying".
// The robot is kept by guid and looked up in the role at each refresh (an
// upgrade moves it to the next row); the role is read inside
// LobbyClient::ReadRole.  The countdown texts are rewritten only when their
// values change.  A hall window on the normal layer; main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RawImage.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"
#include "frontend/hallui/UpgradeCountdown.h"

class RobotLevelUpWindow : public UIWindow {
public:
    static constexpr const char* c_NameFormat = "{0}<color=#09FF00FF>Upgrade{1}</color>";
    static constexpr const char* c_TopLevelName = "<color=#09FF00FF>Top Level</color>";
    static constexpr const char* c_Green = "<color=#09FF00FF>";

    // The robot shown, by identity.
    struct ShownRobot {
        std::uint64_t Guid = 0;
        int RobotId = 0;
        int SlotPosition = -1;
    };

    std::span<const WidgetPath> WidgetPaths() const override;

    void OpenRobotLevelUpWindow(const ::RobotInfo& info, bool isSuccess);
    void Refresh();
    void OnClickLevelUpBtn();
    void OnClickFinishedBtn();

    const std::optional<ShownRobot>& curRobotInfo() const { return m_Robot; }
    // A double in the general decimal form ("180", "9.36").
    static std::string GeneralDouble(double value);
    // Whether the role has an upgrade under way (of any robot or piece).
    static bool WorkshopBusy();

protected:
    void OnInitMenu() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnFrame() override;

private:
    void OnRobotLevelUpResult(std::int32_t result, OperationItemType type, std::int64_t guid);
    void Publish(bool isFastUpgrade) const;
    void SetRobotPhoto();

    Ui::WidgetRef<Ui::RawImage> robot;
    Ui::WidgetRef<Ui::RectTransform> successTips;
    Ui::WidgetRef<Ui::Text> robotNameTxt;
    Ui::WidgetRef<Ui::Text> hpNum;
    Ui::WidgetRef<Ui::Image> hpSlider;
    Ui::WidgetRef<Ui::Image> hpAddSlider;
    Ui::WidgetRef<Ui::Text> speedNum;
    Ui::WidgetRef<Ui::Image> speedSlider;
    Ui::WidgetRef<Ui::Image> speedAddSlider;
    Ui::WidgetRef<Ui::Text> levelUpCostMoneyTxt;
    Ui::WidgetRef<Ui::Text> levelUpCostTimeTxt;
    Ui::WidgetRef<Ui::Text> needMoneyTxt;
    Ui::WidgetRef<Ui::Button> finishedBtn;
    Ui::WidgetRef<Ui::Button> levelUpBtn;
    Ui::WidgetRef<Ui::Button> closeBtn;

    std::optional<ShownRobot> m_Robot;
    UpgradeCountdown m_Countdown;
};
