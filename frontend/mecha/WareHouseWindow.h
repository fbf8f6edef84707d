#pragma once
// The warehouse: what the player owns and has not mounted.  The robot tab
// shows the depot robots in the hangar's showcase (depot robot k at x = 2k),
// slid through by drags and the previous and next buttons, with the chosen
// robot's speed and HP, its description, its sale and, when the garage
// opened the window for a battle slot, the assignment to that slot.  The
// equipment tab lists the bag's equipment, filtered by type, in a snapping
// list, with the chosen piece's damage, range and reload time, its
// description and its sale.  Every opening resets the pop-up panels, the
// tabs and the showcase and rebuilds the equipment list, keeping the
// filter.  The role is read inside LobbyClient::ReadRole; what the window
// keeps is copied.  A hall window on the map-UI layer; main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Dropdown.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RawImage.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/ScrollRect.h"
#include "Platform/Ui/Layer/Toggle.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"
#include "frontend/mecha/HangarList.h"

class ModelSliding;

class WareHouseWindow : public UIWindow {
public:
    static constexpr const char* c_AssignFormat = "配置到机库{0}";

    // A depot robot as the window keeps it.
    struct DepotRobot {
        std::uint64_t Guid = 0;
        int RobotId = 0;
    };
    // An equipment piece of the bag as the window keeps it.
    struct BagPiece {
        std::uint64_t Guid = 0;
        int ItemId = 0;
        int Level = 0;
    };

    UISortingLayer UILayer() const override { return UISortingLayer::MapUI; }
    std::span<const WidgetPath> WidgetPaths() const override;

    // Opens for browsing (-1) or for a battle slot to fill.
    void OpenWarehouseWindow(int slotId);

    int curCheckedSlotId() const { return m_SlotId; }
    int curCheckedRobotIndex() const { return m_RobotIndex; }
    void SetCurCheckedRobotIndex(int index);
    const std::optional<DepotRobot>& curCheckedRobotInfo() const { return m_Robot; }
    int curCheckedEquipType() const { return m_EquipType; }
    int curCheckedEquipIndex() const { return m_EquipIndex; }
    void SetCurCheckedEquipIndex(int index);
    const std::optional<BagPiece>& curCheckedItem() const { return m_Item; }
    // The depot count - 1, 0 without a role.
    int maxRobotsIndex() const;
    // The pieces the filter lists now, in bag order (a new list each read).
    std::vector<BagPiece> curCheckedEquipList() const;
    // The rows the equipment list shows, in order.
    const std::vector<BagPiece>& ListedPieces() const { return m_Listed; }

    void RefreshRobotWarehousePanel();
    void RefreshRobotInfoPanel();
    void RefreshEquipInfoPanel();
    void RefreshEquipList();
    void OnRobotsSlidingEnd(bool isLeft);
    void OnRobotTab(bool isOn);
    void OnEquipTab(bool isOn);
    void OnEquipTypeChanged(int type);

    void OnClickReturnBtn();
    void OnClickReplaceBtn();
    void OnClickDevelopBtn();
    void OnClickRobotSellBtn();
    void OnClickRobotSellSureBtn();
    void OnClickRobotHelpBtn();
    void OnClickEquipSellBtn();
    void OnClickEquipSellSureBtn();
    void OnClickEquipHelpBtn();
    // The weight class the help shows for an equipment row's type.
    static std::string WeightClassText(int type);

protected:
    void OnInitMenu() override;
    void OnDestroyUIContainer() override;
    void OnOpened() override;

private:
    void OnSellItemResult(std::int32_t result, OperationItemType type, std::int64_t guid);
    void SetTabLook(Ui::Text* label, Ui::RectTransform* line, bool isOn) const;
    void ShowPanel(Ui::WidgetRef<Ui::RectTransform>& panel, bool shown);

    Ui::WidgetRef<Ui::RectTransform> tglPanel;
    Ui::WidgetRef<Ui::Toggle> robotTgl;
    Ui::WidgetRef<Ui::Text> robotTglTxt;
    Ui::WidgetRef<Ui::RectTransform> robotTglLine;
    Ui::WidgetRef<Ui::Toggle> equipTgl;
    Ui::WidgetRef<Ui::Text> equipTglTxt;
    Ui::WidgetRef<Ui::RectTransform> equipTglLine;
    Ui::WidgetRef<Ui::RectTransform> robotsPanel;
    Ui::WidgetRef<Ui::Button> robotsNextBtn;
    Ui::WidgetRef<Ui::Button> robotsPrevBtn;
    Ui::WidgetRef<Ui::RectTransform> bg;
    Ui::WidgetRef<Ui::Button> returnBtn;
    // The robot bar.
    Ui::WidgetRef<Ui::RectTransform> robotInfoPanel;
    Ui::WidgetRef<Ui::Button> robotSellBtn;
    Ui::WidgetRef<Ui::Button> robotHelpBtn;
    Ui::WidgetRef<Ui::Button> developBtn;
    Ui::WidgetRef<Ui::Button> replaceBtn;
    Ui::WidgetRef<Ui::Text> replaceTxt;
    Ui::WidgetRef<Ui::Text> hpNum;
    Ui::WidgetRef<Ui::Text> speedNum;
    // The robot help.
    Ui::WidgetRef<Ui::RectTransform> robotHelpPanel;
    Ui::WidgetRef<Ui::Button> robotHelpClose;
    Ui::WidgetRef<Ui::Text> robotHelpName;
    Ui::WidgetRef<Ui::Text> robotHelpDec;
    Ui::WidgetRef<Ui::Text> robotHelpDec2;
    // The robot sale.
    Ui::WidgetRef<Ui::RectTransform> robotSellPanel;
    Ui::WidgetRef<Ui::RawImage> robotSellImg;
    Ui::WidgetRef<Ui::Text> robotSellName;
    Ui::WidgetRef<Ui::Text> robotSellLevel;
    Ui::WidgetRef<Ui::Text> robotSellPrice;
    Ui::WidgetRef<Ui::Button> robotSellClose;
    Ui::WidgetRef<Ui::Button> robotSellSure;
    Ui::WidgetRef<Ui::Button> robotSellCancel;
    // The equipment list.
    Ui::WidgetRef<Ui::RectTransform> weaponPanel;
    Ui::WidgetRef<Ui::ScrollRect> weaponScroll;
    Ui::WidgetRef<Ui::RectTransform> equipList;
    Ui::WidgetRef<Ui::Dropdown> equipFilter;
    Ui::WidgetRef<Ui::Button> weaponNextBtn;
    Ui::WidgetRef<Ui::Button> weaponPrevBtn;
    // The equipment bar.
    Ui::WidgetRef<Ui::RectTransform> equipInfoPanel;
    Ui::WidgetRef<Ui::Button> equipSellBtn;
    Ui::WidgetRef<Ui::Button> equipHelpBtn;
    Ui::WidgetRef<Ui::Button> equipLevelUpBtn;
    Ui::WidgetRef<Ui::Text> damageNum;
    Ui::WidgetRef<Ui::Text> reloadTimeNum;
    Ui::WidgetRef<Ui::Text> attackDisNum;
    // The equipment sale.
    Ui::WidgetRef<Ui::RectTransform> equipSellPanel;
    Ui::WidgetRef<Ui::Image> equipSellIcon;
    Ui::WidgetRef<Ui::Text> equipSellName;
    Ui::WidgetRef<Ui::Text> equipSellLevel;
    Ui::WidgetRef<Ui::Text> equipSellPrice;
    Ui::WidgetRef<Ui::Button> equipSellClose;
    Ui::WidgetRef<Ui::Button> equipSellSure;
    Ui::WidgetRef<Ui::Button> equipSellCancel;
    // The equipment help.
    Ui::WidgetRef<Ui::RectTransform> equipHelpPanel;
    Ui::WidgetRef<Ui::Button> equipHelpClose;
    Ui::WidgetRef<Ui::Text> equipHelpName;
    Ui::WidgetRef<Ui::Text> equipHelpType;
    Ui::WidgetRef<Ui::Text> equipHelpDec;

    Engine::ObjectRef<ModelSliding> m_Sliding;
    HangarList m_List;
    std::vector<BagPiece> m_Listed;

    int m_SlotId = -1;
    int m_RobotIndex = 0;
    std::optional<DepotRobot> m_Robot;
    int m_EquipType = 0;
    int m_EquipIndex = 0;
    std::optional<BagPiece> m_Item;
};
