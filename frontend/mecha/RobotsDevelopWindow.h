#pragma once
// The workshop of one robot: the robot in the hangar's showcase with its
// speed and hit points, its equipment slots (up to four widgets, placed by
// the robot row's widget positions), its level-up and its description.  A
// slot widget switches to the weapon list of that slot: the piece mounted
// there first, then the bag's pieces of the slot's type, in a snapping list,
// with the chosen piece's damage, range and reload time, its level-up, and
// replace (a bag piece) or unmount (the mounted one).  A swipe on the
// background moves to the next or previous robot of the row it was opened
// on: the battle slots or the warehouse.  The robot, the weapon slot and
// the piece belong to the window and start again on every opening.  The
// role is read inside LobbyClient::ReadRole; what the window keeps is
// copied.  A hall window on the map-UI layer; main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/ScrollRect.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"
#include "frontend/mecha/HangarList.h"

class ModelSliding;

enum class DevelopRobotsType : int { battle = 1, warehouse = 2 };

class RobotsDevelopWindow : public UIWindow {
public:
    static constexpr int Max_Equip_Count = 4;
    static constexpr const char* c_SlotsPath = "robotEquipPanel/equips";
    // The parts of each slot widget "equip1" to "equip4".
    static constexpr std::array<const char*, 7> c_SlotParts = {
        "type", "empty", "disEmpty", "disEmpty/name", "disEmpty/level", "disEmpty/icon", "bg"};

    // The robot shown.
    struct ShownRobot {
        std::uint64_t Guid = 0;
        int RobotId = 0;
        int SlotPosition = -1;
    };
    // A piece of the weapon list: the one mounted in the chosen slot, or one
    // of the bag.
    struct Piece {
        std::uint64_t Guid = 0;
        int ItemId = 0;
        bool Mounted = false;
    };
    // What a slot widget shows.
    struct SlotView {
        bool Shown = false;
        int Slot = -1;
        std::optional<Piece> Equip;
    };

    UISortingLayer UILayer() const override { return UISortingLayer::MapUI; }
    std::span<const WidgetPath> WidgetPaths() const override;

    void OpenDevelopBattleRobots(int curSelectRobotIndex);
    void OpenDevelopWarehouseRobots(int curSelectRobotIndex);

    int curCheckedRobotIndex() const { return m_RobotIndex; }
    void SetCurCheckedRobotIndex(int index);
    DevelopRobotsType curRobotsType() const { return m_Type; }
    const std::optional<ShownRobot>& curCheckedRobotInfo() const { return m_Robot; }
    int curCheckedEquipSlot() const { return m_EquipSlot; }
    int curCheckedEquipType() const { return m_EquipType; }
    int curCheckedEquipIndex() const { return m_EquipIndex; }
    void SetCurCheckedEquipIndex(int index);
    const std::optional<Piece>& curCheckedItem() const { return m_Item; }
    // The fitting pieces of the chosen slot now (a new list each read).
    std::vector<Piece> curCheckedEquipList() const;
    // The rows the weapon list shows, in order.
    const std::vector<Piece>& ListedPieces() const { return m_Listed; }
    const std::array<SlotView, Max_Equip_Count>& SlotViews() const { return m_Slots; }
    int maxRobotsIndex() const;
    bool WeaponListShown();

    void Refresh();
    void RefreshRobotInfoPanel();
    void RefreshRobotEquipPanel();
    void RefreshEquipInfoPanel();
    void RefreshRobotHelpPanel();
    void RefreshEquipHelpPanel();
    void InitEquipList();
    void OnRobotsSlidingEnd(bool isLeft);
    void OnClickEquip(int slot);
    void OnWeaponScrollPosChanged(int pos);
    void OnWeaponTypeChanged(int type);

    void OnClickReturnBtn();
    void OnClickRobotLevelUpBtn();
    void OnClickRobotHelpBtn();
    void OnClickEquipLevelUpBtn();
    void OnClickEquipReplaceBtn();
    void OnClickEquipUnMountBtn();
    void OnClickEquipHelpBtn();

    // "Lv." + level + "  <color=#FF8C26>" + name + "</color>".
    static std::string RowName(int level, const std::string& name);

protected:
    void OnInitMenu() override;
    void OnDestroyUIContainer() override;
    void OnOpened() override;

private:
    void OpenOn(DevelopRobotsType type, int index);
    void ChangedEquipResult(std::int32_t result, std::int64_t robotGuid, std::int32_t slot);
    void UnMountEquipResult(std::int32_t result, std::int32_t slot);
    void OnRobotLevelUpResult(std::int32_t result, OperationItemType type, std::int64_t guid);
    void OnEquipLevelUpResult(std::int32_t result, OperationItemType type, std::int64_t guid);
    void ShowWeaponList(bool shown);
    void BackToRobot();
    void SetEquip(int widget, const SlotView& view);
    // The level a list row shows for a piece: the equipment row named by the
    // item id itself.
    static int LevelOf(int itemId);

    Ui::WidgetRef<Ui::RectTransform> bg;
    Ui::WidgetRef<Ui::Button> returnBtn;
    Ui::WidgetRef<Ui::RectTransform> robotEquipPanel;
    Ui::WidgetRef<Ui::RectTransform> equipPanelGrid;
    Ui::WidgetRef<Ui::RectTransform> equipItemModel;
    Ui::WidgetRef<Ui::RectTransform> robotInfoPanel;
    Ui::WidgetRef<Ui::Button> robotHelpBtn;
    Ui::WidgetRef<Ui::Button> robotLevelUpBtn;
    Ui::WidgetRef<Ui::Text> hpNum;
    Ui::WidgetRef<Ui::Text> speedNum;
    Ui::WidgetRef<Ui::RectTransform> robotHelpPanel;
    Ui::WidgetRef<Ui::Button> robotHelpClose;
    Ui::WidgetRef<Ui::Text> robotHelpName;
    Ui::WidgetRef<Ui::Text> robotHelpDec;
    Ui::WidgetRef<Ui::Text> robotHelpDec2;
    Ui::WidgetRef<Ui::RectTransform> weaponPanel;
    Ui::WidgetRef<Ui::ScrollRect> weaponScroll;
    Ui::WidgetRef<Ui::RectTransform> equipList;
    Ui::WidgetRef<Ui::Button> weaponNextBtn;
    Ui::WidgetRef<Ui::Button> weaponPrevBtn;
    Ui::WidgetRef<Ui::RectTransform> equipInfoPanel;
    Ui::WidgetRef<Ui::Button> equipHelpBtn;
    Ui::WidgetRef<Ui::Button> equipLevelUpBtn;
    Ui::WidgetRef<Ui::Button> replaceBtn;
    Ui::WidgetRef<Ui::Button> unMountBtn;
    Ui::WidgetRef<Ui::Text> damageNum;
    Ui::WidgetRef<Ui::Text> reloadTimeNum;
    Ui::WidgetRef<Ui::Text> attackDisNum;
    Ui::WidgetRef<Ui::RectTransform> equipHelpPanel;
    Ui::WidgetRef<Ui::Button> equipHelpClose;
    Ui::WidgetRef<Ui::Text> equipHelpName;
    Ui::WidgetRef<Ui::Text> equipHelpType;
    Ui::WidgetRef<Ui::Text> equipHelpDec;

    // One slot widget's parts.
    struct RobotEquipUI {
        Engine::ObjectRef<Engine::GameObject> equipBaseObj;
        Engine::ObjectRef<Ui::Text> typeTxt;
        Engine::ObjectRef<Engine::GameObject> empty;
        Engine::ObjectRef<Engine::GameObject> disEmpty;
        Engine::ObjectRef<Ui::Text> equipName;
        Engine::ObjectRef<Ui::Text> level;
        Engine::ObjectRef<Ui::Image> icon;
        int slot = 0;
    };
    std::array<RobotEquipUI, Max_Equip_Count> m_Equips;
    std::array<SlotView, Max_Equip_Count> m_Slots;

    Engine::ObjectRef<ModelSliding> m_Sliding;
    HangarList m_List;
    std::vector<Piece> m_Listed;

    DevelopRobotsType m_Type = DevelopRobotsType::battle;
    int m_RobotIndex = 0;
    std::optional<ShownRobot> m_Robot;
    int m_EquipSlot = -1;
    int m_EquipType = 0;
    int m_EquipIndex = 0;
    std::optional<Piece> m_Item;
};
