#pragma once
// The hall window that raises one piece of equipment, worn by the role or
// mounted on a robot, by one level: the damage bonus now and after, the
// price and time of the upgrade, and while the workshop runs an upgrade
// (of any item) the time left and the gold price of finishing at once.
// The piece is kept by identity and looked up in the role at each refresh
// (an upgrade moves it to the next row); the role is read inside
// LobbyClient::ReadRole.  The time left and the finish price are rewritten
// only when their values change.  Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"
#include "frontend/hallui/UpgradeCountdown.h"

class ItemDataInfo;

class EquipLevelUpWindow : public UIWindow {
public:
    static constexpr const char* c_Green = "<color=#09FF00FF>";
    static constexpr const char* c_TopLevelName = "<color=#09FF00FF>Top Level</color>";
    static constexpr const char* c_RoleNameFormat = "{0}<color=#09FF00FF>Upgrade升级到{1}</color>";
    static constexpr const char* c_RobotNameFormat = "{0}<color=#09FF00FF>Upgrade{1}</color>";

    enum class EquipKind { None, Role, Robot };

    // The piece shown, by identity.
    struct ShownEquip {
        EquipKind Kind = EquipKind::None;
        int ItemId = 0;
        std::uint64_t Guid = 0;
        std::uint64_t RobotId = 0;
    };

    std::span<const WidgetPath> WidgetPaths() const override;

    // Shows the piece (opening the window, or refreshing it in place when it
    // is open) and the success mark when isSuccess.
    void OpenRobotLevelUpWindow(const ItemDataInfo& info, bool isSuccess);
    void Refresh();
    void OnClickLevelUpBtn();
    void OnClickFinishedBtn();

    const std::optional<ShownEquip>& curEquipInfo() const { return m_CurEquip; }
    // The damage bonus of an equipment row.
    static float BonusOf(const EquipConfig& row);
    // A float as the general format writes it ("15", "2.5").
    static std::string GeneralFloat(float value);

protected:
    void OnInitMenu() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnFrame() override;

private:
    void OnEquipLevelUpResult(std::int32_t result, OperationItemType type, std::int64_t guid);
    // The current item id of the shown piece (the role's record when it
    // still holds it).
    int CurrentItemId() const;
    void Publish(bool isFastUpgrade) const;

    Ui::WidgetRef<Ui::Image> icon;
    Ui::WidgetRef<Ui::RectTransform> successTips;
    Ui::WidgetRef<Ui::Text> equipNameTxt;
    Ui::WidgetRef<Ui::Text> hurtNum;
    Ui::WidgetRef<Ui::Image> hurtSlider;
    Ui::WidgetRef<Ui::Image> hurtAddSlider;
    Ui::WidgetRef<Ui::Text> levelUpCostMoneyTxt;
    Ui::WidgetRef<Ui::Text> levelUpCostTimeTxt;
    Ui::WidgetRef<Ui::Text> needMoneyTxt;
    Ui::WidgetRef<Ui::Button> finishedBtn;
    Ui::WidgetRef<Ui::Button> levelUpBtn;
    Ui::WidgetRef<Ui::Button> closeBtn;

    std::optional<ShownEquip> m_CurEquip;
    UpgradeCountdown m_Countdown;
};
