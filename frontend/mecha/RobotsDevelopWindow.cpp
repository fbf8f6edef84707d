/*
 * Drives the window where a player looks through robots, either those in battle slots or those in
 * the warehouse, and changes their equipment. Opening picks a robot by type and index;
 * SetCurCheckedRobotIndex copies its identity into m_Robot and fills the slot widgets and the
 * stats. A click on a slot sets m_EquipSlot and m_EquipType and swaps the robot panels for the
 * weapon list, whose chosen row becomes m_Item. Mount and unmount clicks only publish events, and
 * the panels change when a successful result comes back. The role is read afresh inside ReadRole
 * and only values are kept from it, so no pointer into its records outlives a read.
 */
#include "frontend/mecha/RobotsDevelopWindow.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIStringValues.h"
#include "frontend/mecha/HangarList.h"
#include "frontend/mecha/RobotLevelUpWindow.h"

namespace {

std::string EquipTypeText(int type)
{
    return Extensions::ToLocalization(UIStringValues::GetEquipTypeName(static_cast<EquipmentType>(type)));
}

template <class T>
T* PartOf(Engine::Transform& widget, const char* path)
{
    // Null when the child or the component is missing; SetEquip tests the text and image
    // references for this before using them.
    Engine::Transform* part = widget.Find(path);
    return part != nullptr ? part->GetGameObject().GetComponent<T>() : nullptr;
}

}

std::span<const WidgetPath> RobotsDevelopWindow::WidgetPaths() const
{
    using W = RobotsDevelopWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::bg>("bg", R),
        Widget<&W::returnBtn>("returnBtn", R),
        Widget<&W::robotEquipPanel>("robotEquipPanel", R),
        Widget<&W::equipPanelGrid>("robotEquipPanel/equips", R),
        Widget<&W::equipItemModel>("model/equip", R),
        Widget<&W::robotInfoPanel>("robotBottomPanel", R),
        Widget<&W::robotLevelUpBtn>("robotBottomPanel/levelUpBtn", R),
        Widget<&W::robotHelpBtn>("robotBottomPanel/helpBtn", R),
        Widget<&W::hpNum>("robotBottomPanel/hpNum/num", R),
        Widget<&W::speedNum>("robotBottomPanel/speedNum/num", R),
        Widget<&W::robotHelpPanel>("robotHelpPanel", R),
        Widget<&W::robotHelpClose>("robotHelpPanel/bg/closeBtn", R),
        Widget<&W::robotHelpName>("robotHelpPanel/bg/name", R),
        Widget<&W::robotHelpDec>("robotHelpPanel/bg/content1", R),
        Widget<&W::robotHelpDec2>("robotHelpPanel/bg/content2", R),
        Widget<&W::equipInfoPanel>("equipBottomPanel", R),
        Widget<&W::equipHelpBtn>("equipBottomPanel/helpBtn", R),
        Widget<&W::equipLevelUpBtn>("equipBottomPanel/levelUpBtn", R),
        Widget<&W::unMountBtn>("equipBottomPanel/unMountBtn", R),
        Widget<&W::replaceBtn>("equipBottomPanel/replaceBtn", R),
        Widget<&W::damageNum>("equipBottomPanel/damageNum/num", R),
        Widget<&W::reloadTimeNum>("equipBottomPanel/reloadTime/num", R),
        Widget<&W::attackDisNum>("equipBottomPanel/attackDis/num", R),
        Widget<&W::equipHelpPanel>("equipHelpPanel", R),
        Widget<&W::equipHelpClose>("equipHelpPanel/bg/closeBtn", R),
        Widget<&W::equipHelpName>("equipHelpPanel/bg/name", R),
        Widget<&W::equipHelpType>("equipHelpPanel/bg/type", R),
        Widget<&W::equipHelpDec>("equipHelpPanel/bg/content", R),
        Widget<&W::weaponPanel>("equipListPanel", R),
        Widget<&W::weaponScroll>("equipListPanel/Scroll View", R),
        Widget<&W::equipList>("equipListPanel/Scroll View/Viewport/equipList", R),
        Widget<&W::weaponNextBtn>("equipListPanel/nextBtn", R),
        Widget<&W::weaponPrevBtn>("equipListPanel/prevBtn", R),
    };
    return s_Widgets;
}

std::string RobotsDevelopWindow::RowName(int level, const std::string& name)
{
    return HangarList::RowName(level, name);
}

int RobotsDevelopWindow::LevelOf(int itemId)
{
    const EquipConfig* row = EquipConfigProvider::Instance().GetEquipConfigById(itemId);
    // An id without an equipment row shows as level 0.
    return row != nullptr ? row->m_Level : 0;
}

void RobotsDevelopWindow::OnInitMenu()
{
    if (Ui::RectTransform* area = bg.Resolve(*this))
        m_Sliding = HangarShowcase::AttachSliding(
            area->GetGameObject(),
            [this](bool isLeft) { Guarded("OnRobotsSlidingEnd", [&] { OnRobotsSlidingEnd(isLeft); }); }, 10.0f);
    auto guarded = [this](const char* site, void (RobotsDevelopWindow::*handler)()) {
        // Wraps a member function into a click callback that runs under Guarded with its site
        // name. The inner lambda captures by value because it outlives this method; the site names
        // are string literals, so their pointers stay valid.
        return [this, site, handler] { Guarded(site, [&] { (this->*handler)(); }); };
    };
    HangarWidgets::OnClick(returnBtn.Resolve(*this),
                           guarded("OnClickReturnBtn", &RobotsDevelopWindow::OnClickReturnBtn));
    HangarWidgets::OnClick(robotLevelUpBtn.Resolve(*this),
                           guarded("OnClickRobotLevelUpBtn", &RobotsDevelopWindow::OnClickRobotLevelUpBtn));
    HangarWidgets::OnClick(robotHelpBtn.Resolve(*this),
                           guarded("OnClickRobotHelpBtn", &RobotsDevelopWindow::OnClickRobotHelpBtn));
    HangarWidgets::OnClick(robotHelpClose.Resolve(*this),
                           [this] { HangarWidgets::Show(robotHelpPanel.Resolve(*this), false); });
    HangarWidgets::OnClick(equipLevelUpBtn.Resolve(*this),
                           guarded("OnClickEquipLevelUpBtn", &RobotsDevelopWindow::OnClickEquipLevelUpBtn));
    HangarWidgets::OnClick(replaceBtn.Resolve(*this),
                           guarded("OnClickEquipReplaceBtn", &RobotsDevelopWindow::OnClickEquipReplaceBtn));
    HangarWidgets::OnClick(unMountBtn.Resolve(*this),
                           guarded("OnClickEquipUnMountBtn", &RobotsDevelopWindow::OnClickEquipUnMountBtn));
    HangarWidgets::OnClick(equipHelpBtn.Resolve(*this),
                           guarded("OnClickEquipHelpBtn", &RobotsDevelopWindow::OnClickEquipHelpBtn));
    HangarWidgets::OnClick(equipHelpClose.Resolve(*this),
                           [this] { HangarWidgets::Show(equipHelpPanel.Resolve(*this), false); });
    // The four slot widgets, each standing for weapon slot i until a robot
    // places them.
    if (Ui::RectTransform* grid = equipPanelGrid.Resolve(*this)) {
        for (int i = 0; i < Max_Equip_Count; ++i) {
            RobotEquipUI& ui = m_Equips.at(static_cast<std::size_t>(i));
            // Only a starting value: widget 0 is equip1 and stands for slot 0 until SetEquip
            // writes the slot that the shown robot's row gives it.
            ui.slot = i;
            Engine::Transform* widget = grid->GetGameObject().GetTransform().Find("equip" + std::to_string(i + 1));
            // A missing widget is logged and passed over, and the remaining ones are still bound.
            if (widget == nullptr) {
                LogicSystem::LogicErrorLog("RobotsDevelopWindow: no slot widget equip{0}", i + 1);
                continue;
            }
            ui.equipBaseObj = &widget->GetGameObject();
            ui.typeTxt = PartOf<Ui::Text>(*widget, "type");
            if (Engine::Transform* part = widget->Find("empty"))
                ui.empty = &part->GetGameObject();
            if (Engine::Transform* part = widget->Find("disEmpty"))
                ui.disEmpty = &part->GetGameObject();
            ui.equipName = PartOf<Ui::Text>(*widget, "disEmpty/name");
            ui.level = PartOf<Ui::Text>(*widget, "disEmpty/level");
            ui.icon = PartOf<Ui::Image>(*widget, "disEmpty/icon");
            // The slot is read from m_Equips at the click, not captured here, because the same
            // widget can stand for a different weapon slot on the next robot.
            HangarWidgets::OnClick(PartOf<Ui::Button>(*widget, "bg"), [this, i] {
                Guarded("OnClickEquip", [this, i] { OnClickEquip(m_Equips.at(static_cast<std::size_t>(i)).slot); });
            });
        }
    }
    // The weapon list: its row template moves under the panel, hidden.
    m_List.Init("RobotsDevelopWindow", weaponScroll.Resolve(*this), equipList.Resolve(*this),
                weaponPanel.Resolve(*this), weaponNextBtn.Resolve(*this), weaponPrevBtn.Resolve(*this),
                [this](int pos) { Guarded("OnWeaponScrollPosChanged", [&] { OnWeaponScrollPosChanged(pos); }); });
    // A new template starts without rows, so the list is built again here; a slot chosen under an
    // earlier template is still remembered.
    InitEquipList();
    HangarWidgets::Show(weaponPanel.Resolve(*this), false);
    Subscribe(GfxTopics::GeMountRobotEquipResult, [this](std::int32_t result, std::int64_t guid, std::int32_t slot) {
        Guarded("ChangedEquipResult", [&] { ChangedEquipResult(result, guid, slot); });
    });
    Subscribe(GfxTopics::GeUnmountRobotEquipResult, [this](std::int32_t result, std::int32_t slot) {
        Guarded("UnMountEquipResult", [&] { UnMountEquipResult(result, slot); });
    });
    Subscribe(GfxTopics::GeUpgradeItemResult, [this](std::int32_t result, OperationItemType type, std::int64_t guid) {
        // One event serves both handlers. Each tests the item type, so at most one of them acts,
        // and each runs under its own guard.
        Guarded("OnRobotLevelUpResult", [&] { OnRobotLevelUpResult(result, type, guid); });
        Guarded("OnEquipLevelUpResult", [&] { OnEquipLevelUpResult(result, type, guid); });
    });
}

void RobotsDevelopWindow::OnDestroyUIContainer()
{
    ModelShowManager::Instance().Destroy();
    // The rows and m_Listed match by position, so they are dropped together. The slot widgets
    // belong to the same template and are cleared as well.
    m_List.Forget();
    m_Listed.clear();
    m_Sliding = nullptr;
    m_Equips = {};
}

void RobotsDevelopWindow::OpenDevelopBattleRobots(int curSelectRobotIndex)
{
    OpenOn(DevelopRobotsType::battle, curSelectRobotIndex);
}

void RobotsDevelopWindow::OpenDevelopWarehouseRobots(int curSelectRobotIndex)
{
    OpenOn(DevelopRobotsType::warehouse, curSelectRobotIndex);
}

// Opened again while open (another robot): the opening's reset runs again.
void RobotsDevelopWindow::OpenOn(DevelopRobotsType type, int index)
{
    m_Type = type;
    m_RobotIndex = index;
    if (IsOpen())
        Guarded("OnOpened", [this] { OnOpened(); });
    else
        Open();
}

void RobotsDevelopWindow::OnOpened()
{
    // The robot goes with the last opening; the chosen weapon slot stays
    // until a slot is chosen again.
    m_Robot.reset();
    // m_Robot and m_Item are emptied before the new robot is looked up. Without a role,
    // SetCurCheckedRobotIndex leaves m_Robot as it finds it, so the reset is what keeps the robot
    // of the last opening from showing again.
    m_Item.reset();
    HangarWidgets::Show(robotHelpPanel.Resolve(*this), false);
    HangarWidgets::Show(equipHelpPanel.Resolve(*this), false);
    ShowWeaponList(false);
    SetCurCheckedRobotIndex(m_RobotIndex);
    Refresh();
}

void RobotsDevelopWindow::ShowWeaponList(bool shown)
{
    // The window has two views that exclude each other: the weapon list with the equipment panel,
    // or the robot's stats with its slots. All four panels are set together so that the views do
    // not mix.
    HangarWidgets::Show(weaponPanel.Resolve(*this), shown);
    HangarWidgets::Show(equipInfoPanel.Resolve(*this), shown);
    HangarWidgets::Show(robotInfoPanel.Resolve(*this), !shown);
    HangarWidgets::Show(robotEquipPanel.Resolve(*this), !shown);
}

bool RobotsDevelopWindow::WeaponListShown()
{
    const Ui::RectTransform* panel = weaponPanel.Resolve(*this);
    // Asks the panel itself, so there is no second flag to keep in step with ShowWeaponList. A
    // missing panel counts as hidden.
    return panel != nullptr && panel->GetGameObject().ActiveSelf();
}

int RobotsDevelopWindow::maxRobotsIndex() const
{
    int count = 0;
    const DevelopRobotsType type = m_Type;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            if (type == DevelopRobotsType::warehouse) {
                count = role.Bag().GetDepotRobotsCount();
            } else if (type == DevelopRobotsType::battle) {
                // Battle slots can be empty, so the filled ones are counted one by one.
                for (int slot = 0; slot < RoleBag::GetBattleRobotsSlotMaxCount(); ++slot)
                    if (role.Bag().GetBattleRobotsByIndex(slot) != nullptr)
                        ++count;
            }
        }))
        return 0;
    // The last index, not the count: three robots give 2. One robot, no robots and no role all
    // give 0.
    return std::max(count - 1, 0);
}

void RobotsDevelopWindow::SetCurCheckedRobotIndex(int index)
{
    m_RobotIndex = index;
    std::optional<ShownRobot> robot;
    const DevelopRobotsType type = m_Type;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // The index means a battle slot or a place in the warehouse, depending on the type; any
        // other type finds no robot.
        const ::RobotInfo* held = type == DevelopRobotsType::battle      ? role.Bag().GetBattleRobotsByIndex(index)
                                  : type == DevelopRobotsType::warehouse ? role.Bag().GetDepotRobotByIndex(index)
                                                                         : nullptr;
        if (held != nullptr)
            robot = ShownRobot{held->guId, held->robotId, held->slotPosition};
    });
    // A role with nothing at this index empties m_Robot, while a missing role keeps the robot
    // shown before.
    if (hasRole)
        m_Robot = robot;
    RefreshRobotEquipPanel();
    RefreshRobotInfoPanel();
}

void RobotsDevelopWindow::Refresh()
{
    if (!LobbyClient::Instance().HasCurrentRole())
        return;
    ModelShowManager& hangar = ModelShowManager::Instance();
    // The models for the type are set up first, then CentreRig turns to the chosen one. This
    // method handles the 3D side alone; the texts and slots have their own refresh methods.
    if (m_Type == DevelopRobotsType::warehouse)
        hangar.SetWarehouseShow();
    else if (m_Type == DevelopRobotsType::battle)
        hangar.SetSlotShow();
    else
        return;
    HangarShowcase::CentreRig(m_RobotIndex);
}

void RobotsDevelopWindow::RefreshRobotInfoPanel()
{
    if (m_Robot)
        HangarPanels::ShowRobotStats(m_Robot->RobotId, speedNum.Resolve(*this), hpNum.Resolve(*this));
}

void RobotsDevelopWindow::RefreshRobotEquipPanel()
{
    // Starts from blank views, so without a robot none is marked as shown and the loop at the end
    // hides all the slot widgets.
    m_Slots = {};
    if (m_Robot) {
        const RobotConfig* row = RobotConfigProvider::Instance().GetRobotConfigById(m_Robot->RobotId);
        const std::uint64_t guid = m_Robot->Guid;
        for (int u = 1; u <= Max_Equip_Count; ++u) {
            SlotView& view = m_Slots.at(static_cast<std::size_t>(u - 1));
            // The screen places count from 1, and the robot's row says which weapon slot stands at
            // each. If place 3 holds weapon slot 0, m_Slots[2] is shown with Slot 0. A negative
            // answer, or a missing row, leaves the place hidden.
            const int k = row != nullptr ? row->GetSlotIndexByUISlot(u) : -1;
            if (k < 0)
                continue;
            view.Shown = true;
            view.Slot = k;
            LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
                const ::RobotInfo* robot = role.Bag().GetRobotByGuid(guid);
                const RobotEquipInfo* equip = robot != nullptr ? robot->GetEquipBySlot(k) : nullptr;
                // A slot without a piece is still shown, but with no Equip value, which SetEquip
                // draws as the empty face.
                if (equip != nullptr)
                    view.Equip = Piece{equip->ItemGuid(), equip->ItemId(), true};
            });
        }
    }
    for (int i = 0; i < Max_Equip_Count; ++i)
        SetEquip(i, m_Slots.at(static_cast<std::size_t>(i)));
}

void RobotsDevelopWindow::SetEquip(int widget, const SlotView& view)
{
    RobotEquipUI& ui = m_Equips.at(static_cast<std::size_t>(widget));
    HangarWidgets::Show(ui.equipBaseObj.Get(), view.Shown);
    // A hidden widget keeps its old slot and texts; they are written again when a robot next uses
    // this place.
    if (!view.Shown)
        return;
    ui.slot = view.Slot;
    // Shared by a slot that holds nothing and a slot whose piece cannot be described, so both look
    // the same.
    auto showEmpty = [&ui] {
        HangarWidgets::Show(ui.disEmpty.Get(), false);
        HangarWidgets::Show(ui.empty.Get(), true);
        if (Ui::Text* type = ui.typeTxt.Get())
            type->SetEnabled(false);
    };
    if (!view.Equip) {
        showEmpty();
        return;
    }
    const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(view.Equip->ItemId);
    const EquipConfig* row = HangarWidgets::EquipRowOf(view.Equip->ItemId);
    // Both rows are needed: the name and picture come from the item row, the type and level from
    // the equipment row.
    if (item == nullptr || row == nullptr) {
        LogicSystem::LogicErrorLog("RobotsDevelopWindow: slot {0} holds item {1} without its item or equipment row",
                                   view.Slot, view.Equip->ItemId);
        showEmpty();
        return;
    }
    HangarWidgets::Show(ui.disEmpty.Get(), true);
    HangarWidgets::Show(ui.empty.Get(), false);
    if (Ui::Text* type = ui.typeTxt.Get()) {
        // Switched back on because the empty face of an earlier robot may have disabled it.
        type->SetEnabled(true);
        Extensions::SetText(*type, EquipTypeText(row->m_Type));
    }
    if (Ui::Image* icon = ui.icon.Get())
        Extensions::SetSprite(*icon, item->m_ItemTrueName, false);
    HangarWidgets::SetText(ui.level.Get(), "Lv." + std::to_string(row->m_Level));
    HangarWidgets::SetText(ui.equipName.Get(), item->m_ItemName);
}

void RobotsDevelopWindow::OnClickEquip(int slot)
{
    if (!m_Robot)
        return;
    const RobotConfig* row = RobotConfigProvider::Instance().GetRobotConfigById(m_Robot->RobotId);
    // The range is checked against the robot's own row, because at() below throws on an index
    // outside it. With three slots, 0 to 2 pass and 3 is refused.
    if (row == nullptr || slot < 0 || slot >= row->SlotCount())
        return;
    m_EquipSlot = slot;
    m_EquipType = row->m_EquipSlotType.at(static_cast<std::size_t>(slot));
    // The piece chosen for an earlier slot is dropped before the list is rebuilt; if the new list
    // is empty, the info panel then has nothing to offer.
    m_Item.reset();
    ShowWeaponList(true);
    InitEquipList();
}

std::vector<RobotsDevelopWindow::Piece> RobotsDevelopWindow::curCheckedEquipList() const
{
    std::vector<Piece> pieces;
    // A negative slot means that none was chosen, and the list is then empty.
    if (m_EquipSlot < 0 || !m_Robot)
        return pieces;
    const std::uint64_t guid = m_Robot->Guid;
    const int slot = m_EquipSlot;
    const int type = m_EquipType;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // The piece on the robot goes first, so it takes row 0 when the slot is filled. Its
        // Mounted mark later decides between unmount and replace.
        if (const ::RobotInfo* robot = role.Bag().GetRobotByGuid(guid))
            if (const RobotEquipInfo* mounted = robot->GetEquipBySlot(slot))
                pieces.push_back(Piece{mounted->ItemGuid(), mounted->ItemId(), true});
        for (const RoleEquipInfo* piece : role.Bag().GetEquipItemsByEquipType(type))
            if (piece != nullptr)
                pieces.push_back(Piece{piece->ItemGuid(), piece->ItemId(), false});
    });
    return pieces;
}

void RobotsDevelopWindow::InitEquipList()
{
    m_List.Clear();
    m_Listed.clear();
    // Finish runs on this path too, so each call that clears the list also closes the rebuild.
    if (!m_List.Ready() || m_EquipSlot < 0) {
        m_List.Finish();
        return;
    }
    for (const Piece& piece : curCheckedEquipList()) {
        // A piece is listed only when its row was made, which keeps m_Listed[i] and row i the same
        // piece. If the second of three pieces gets no row, the third becomes entry 1 in both.
        if (m_List.AddRow(ItemConfigProvider::Instance().GetDataById(piece.ItemId), LevelOf(piece.ItemId)) != nullptr)
            m_Listed.push_back(piece);
    }
    m_List.Finish();
    // Selects the first row, which is the mounted piece when there is one.
    OnWeaponScrollPosChanged(0);
    // An empty list selects nothing: neither replace nor unmount shows.
    if (m_Listed.empty())
        RefreshEquipInfoPanel();
}

void RobotsDevelopWindow::OnWeaponScrollPosChanged(int pos) { SetCurCheckedEquipIndex(pos); }

void RobotsDevelopWindow::SetCurCheckedEquipIndex(int index)
{
    // The index is stored even when Pick finds nothing new to show; the info panel is refreshed
    // only when Pick returns true.
    m_EquipIndex = index;
    if (HangarList::Pick(m_Listed, index, m_Item))
        RefreshEquipInfoPanel();
}

void RobotsDevelopWindow::OnWeaponTypeChanged(int type)
{
    // Changes the type of the bag pieces alone. The slot stays, so the piece mounted there still
    // leads the list, whatever its type.
    m_EquipType = type;
    InitEquipList();
}

void RobotsDevelopWindow::RefreshEquipInfoPanel()
{
    if (!m_Item) {
        // Nothing chosen: neither replace nor unmount has a piece to act on.
        HangarWidgets::Show(replaceBtn.Resolve(*this), false);
        HangarWidgets::Show(unMountBtn.Resolve(*this), false);
        return;
    }
    // Exactly one of the two buttons shows: unmount for the piece on the robot, replace for a
    // piece from the bag.
    HangarWidgets::Show(unMountBtn.Resolve(*this), m_Item->Mounted);
    HangarWidgets::Show(replaceBtn.Resolve(*this), !m_Item->Mounted);
    HangarPanels::ShowEquipStats(m_Item->ItemId, damageNum.Resolve(*this), attackDisNum.Resolve(*this),
                                 reloadTimeNum.Resolve(*this));
}

void RobotsDevelopWindow::OnClickRobotLevelUpBtn()
{
    if (!m_Robot)
        return;
    bool busy = false;
    // Holds a copy made inside the read, because the level-up window is opened after the read has
    // ended.
    std::optional<::RobotInfo> robot;
    bool top = false;
    const std::uint64_t guid = m_Robot->Guid;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        busy = role.GetCurIsHaveUpGradeItem();
        if (const ::RobotInfo* held = role.Bag().GetRobotByGuid(guid)) {
            // The top is reached when the level equals the maximum, so level 5 of 5 counts and 4
            // of 5 does not.
            top = held->level() >= held->GetMaxLevel();
            robot.emplace(held->guId, held->robotId, held->slotPosition);
        }
    });
    // The busy test stands first, so its tip appears even when the robot is gone from the role; a
    // missing robot alone ends the click without a message.
    if (HangarPanels::TipIfBusy(busy) || !robot)
        return;
    if (top) {
        FloatTipsWindow::AddMessage(Extensions::ToLocalization("Top Level"));
        return;
    }
    // False opens the window without the success mark.
    UIController::Instance().getUI<RobotLevelUpWindow>().OpenRobotLevelUpWindow(*robot, false);
}

void RobotsDevelopWindow::OnClickEquipLevelUpBtn()
{
    bool busy = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { busy = role.GetCurIsHaveUpGradeItem(); });
    // Here too the busy tip comes before the test for a chosen piece and robot.
    if (HangarPanels::TipIfBusy(busy) || !m_Item || !m_Robot)
        return;
    // The piece as the role holds it: on the robot or in the bag.
    std::unique_ptr<RoleEquipInfo> piece;
    bool top = false;
    // The choice is copied and looked up again by guid, since the role may have changed since the
    // list was built.
    const Piece chosen = *m_Item;
    const std::uint64_t robotGuid = m_Robot->Guid;
    const int slot = m_EquipSlot;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const RoleEquipInfo* held = nullptr;
        if (chosen.Mounted) {
            // For a mounted piece, the slot must still hold the same guid. If another piece has
            // taken its place, nothing is copied and piece stays null.
            if (const ::RobotInfo* robot = role.Bag().GetRobotByGuid(robotGuid))
                if (const RobotEquipInfo* mounted = robot->GetEquipBySlot(slot);
                    mounted != nullptr && mounted->ItemGuid() == chosen.Guid) {
                    // The copy is a RobotEquipInfo kept through a pointer to its base type, and it
                    // takes over the robot and slot, which a bag piece does not have. Its count is
                    // 1, as a slot holds one piece.
                    auto copy = std::make_unique<RobotEquipInfo>(mounted->ItemId(), mounted->ItemGuid(), 1);
                    copy->robotId = mounted->robotId;
                    copy->slot = mounted->slot;
                    piece = std::move(copy);
                    held = mounted;
                }
        } else if (const RoleEquipInfo* own = role.Bag().GetRoleEquipByGuid(chosen.Guid)) {
            piece = std::make_unique<RoleEquipInfo>(own->ItemId(), own->ItemGuid(), own->ItemNum());
            held = own;
        }
        // The level is asked of the role's own record, while that record may still be read.
        if (held != nullptr)
            top = held->GetLevel() >= held->GetMaxLevel();
    });
    // Gets a plain pointer, null when the piece was not found. The copy is owned here and ends
    // with this method.
    HangarPanels::OpenEquipLevelUp(piece.get(), top);
}

void RobotsDevelopWindow::OnClickEquipReplaceBtn()
{
    if (!m_Robot || !m_Item)
        return;
    // This only asks for the mount. The view stays on the weapon list until ChangedEquipResult
    // reports success. The casts pass the signed types that the result handlers also use.
    LogicSystem::PublishLogicEvent(LogicTopics::GeMountRobotEquip, static_cast<std::int64_t>(m_Robot->Guid),
                                   static_cast<std::int64_t>(m_Item->Guid), static_cast<std::int32_t>(m_EquipSlot));
}

void RobotsDevelopWindow::OnClickEquipUnMountBtn()
{
    // No chosen piece is needed, because the robot and the slot name what comes off.
    if (!m_Robot)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeUnmountRobotEquip, static_cast<std::int64_t>(m_Robot->Guid),
                                   static_cast<std::int32_t>(m_EquipSlot));
}

void RobotsDevelopWindow::BackToRobot()
{
    // Returns to the robot's view and reads the role again, so the slot widgets show the piece
    // just mounted or the slot just emptied.
    ShowWeaponList(false);
    Refresh();
    RefreshRobotInfoPanel();
    RefreshRobotEquipPanel();
}

void RobotsDevelopWindow::ChangedEquipResult(std::int32_t result, std::int64_t, std::int32_t)
{
    // Result 0 means success. A failure leaves the weapon list open with its choice, so the player
    // can pick again.
    if (result == 0 && IsOpen())
        BackToRobot();
}

void RobotsDevelopWindow::UnMountEquipResult(std::int32_t result, std::int32_t)
{
    if (result == 0 && IsOpen())
        BackToRobot();
}

void RobotsDevelopWindow::OnRobotLevelUpResult(std::int32_t result, OperationItemType type, std::int64_t)
{
    // The guid is not compared: reading the shown robot again by its index is right whichever
    // robot was upgraded.
    if (result != 0 || type != OperationItemType::robot || !IsOpen())
        return;
    // The upgraded robot stands on its next row now.
    SetCurCheckedRobotIndex(m_RobotIndex);
}

void RobotsDevelopWindow::OnEquipLevelUpResult(std::int32_t result, OperationItemType type, std::int64_t)
{
    if (result != 0 || type != OperationItemType::equip || !IsOpen())
        return;
    // Read from the role again, because an upgraded piece has a new item id and m_Listed still
    // holds the old one.
    const std::vector<Piece> pieces = curCheckedEquipList();
    // Rewrites existing rows in place, without adding or removing any, so the list is not rebuilt.
    // The loop stops at the shorter of the two: five pieces and four rows fill four.
    for (std::size_t i = 0; i < pieces.size() && i < m_List.RowCount(); ++i) {
        Engine::GameObject* made = m_List.Row(i);
        const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(pieces[i].ItemId);
        if (made != nullptr && item != nullptr)
            HangarList::FillRow(*made, *item, LevelOf(pieces[i].ItemId));
    }
}

void RobotsDevelopWindow::RefreshRobotHelpPanel()
{
    if (m_Robot)
        HangarPanels::ShowRobotHelp(m_Robot->RobotId, robotHelpName.Resolve(*this), robotHelpDec.Resolve(*this),
                                    robotHelpDec2.Resolve(*this));
}

void RobotsDevelopWindow::RefreshEquipHelpPanel()
{
    // Without a chosen piece the help texts stay as they were.
    if (m_Item)
        HangarPanels::ShowEquipHelp(m_Item->ItemId, equipHelpName.Resolve(*this), equipHelpType.Resolve(*this),
                                    equipHelpDec.Resolve(*this));
}

void RobotsDevelopWindow::OnClickRobotHelpBtn()
{
    HangarWidgets::Show(robotHelpPanel.Resolve(*this), true);
    RefreshRobotHelpPanel();
}

void RobotsDevelopWindow::OnClickEquipHelpBtn()
{
    HangarWidgets::Show(equipHelpPanel.Resolve(*this), true);
    RefreshEquipHelpPanel();
}

void RobotsDevelopWindow::OnRobotsSlidingEnd(bool isLeft)
{
    // The last index is passed as a callback, so it is counted at the slide and follows robots
    // gained or moved since the window opened. A new index goes through SetCurCheckedRobotIndex,
    // which stores it and refreshes the slots and stats.
    HangarPanels::Slide(
        m_RobotIndex, isLeft, [this] { return maxRobotsIndex(); }, [this](int index) { SetCurCheckedRobotIndex(index); });
}

void RobotsDevelopWindow::OnClickReturnBtn()
{
    HangarPanels::ReturnToGarage(*this);
}
