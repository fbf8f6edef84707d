/*
 * Shows the robots in the player's depot and the equipment in the bag on two tabs, and sends the
 * player's requests to sell or mount them. Selection runs through an index: a slide or a list row
 * sets it, the piece behind it is copied into m_Robot or m_Item, and the info panel, help and sell
 * dialogs read that copy. Role data is read inside ReadRole callbacks and copied out before it is
 * used. Selling only publishes an event; the lists change when OnSellItemResult reports success.
 * m_SlotId decides the mode: -1 browses, while another value offers the shown robot for that
 * garage slot.
 */
#include "frontend/mecha/WareHouseWindow.h"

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
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIController.h"
#include "frontend/mecha/HangarList.h"
#include "frontend/mecha/RobotsDevelopWindow.h"

namespace {

const Engine::Color c_TabOn(0.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color c_TabOff(1.0f, 120.0f / 255.0f, 0.0f, 1.0f);

}

// Ties each widget member to its path in the window's layout, so a node renamed or moved there
// must be changed here too. The table is static, which keeps the returned span valid after the
// call.
std::span<const WidgetPath> WareHouseWindow::WidgetPaths() const
{
    using W = WareHouseWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::tglPanel>("topTglPanel", R),
        Widget<&W::robotTgl>("topTglPanel/mechTgl", R),
        Widget<&W::robotTglTxt>("topTglPanel/mechTgl/Label", R),
        Widget<&W::robotTglLine>("topTglPanel/mechTgl/line", R),
        Widget<&W::equipTgl>("topTglPanel/equipment", R),
        Widget<&W::equipTglTxt>("topTglPanel/equipment/Label", R),
        Widget<&W::equipTglLine>("topTglPanel/equipment/line", R),
        Widget<&W::bg>("bg", R),
        Widget<&W::returnBtn>("returnBtn", R),
        Widget<&W::robotInfoPanel>("robotBottomPanel", R),
        Widget<&W::replaceBtn>("robotBottomPanel/replaceBtn", R),
        Widget<&W::replaceTxt>("robotBottomPanel/replaceBtn/Text", R),
        Widget<&W::developBtn>("robotBottomPanel/developBtn", R),
        Widget<&W::robotSellBtn>("robotBottomPanel/sellBtn", R),
        Widget<&W::robotHelpBtn>("robotBottomPanel/helpBtn", R),
        Widget<&W::hpNum>("robotBottomPanel/hpNum/num", R),
        Widget<&W::speedNum>("robotBottomPanel/speedNum/num", R),
        Widget<&W::robotHelpPanel>("robotHelpPanel", R),
        Widget<&W::robotHelpClose>("robotHelpPanel/bg/closeBtn", R),
        Widget<&W::robotHelpName>("robotHelpPanel/bg/name", R),
        Widget<&W::robotHelpDec>("robotHelpPanel/bg/content1", R),
        Widget<&W::robotHelpDec2>("robotHelpPanel/bg/content2", R),
        Widget<&W::robotSellPanel>("robotSellPanel", R),
        Widget<&W::robotSellImg>("robotSellPanel/bg/robot", R),
        Widget<&W::robotSellName>("robotSellPanel/bg/contentPanel/name", R),
        Widget<&W::robotSellLevel>("robotSellPanel/bg/contentPanel/level", R),
        Widget<&W::robotSellPrice>("robotSellPanel/bg/contentPanel/price/num", R),
        Widget<&W::robotSellClose>("robotSellPanel/bg/closeBtn", R),
        Widget<&W::robotSellSure>("robotSellPanel/bg/sureBtn", R),
        Widget<&W::robotSellCancel>("robotSellPanel/bg/cancelBtn", R),
        Widget<&W::equipInfoPanel>("equipBottomPanel", R),
        Widget<&W::equipSellBtn>("equipBottomPanel/sellBtn", R),
        Widget<&W::equipHelpBtn>("equipBottomPanel/helpBtn", R),
        Widget<&W::equipLevelUpBtn>("equipBottomPanel/levelUpBtn", R),
        Widget<&W::damageNum>("equipBottomPanel/damageNum/num", R),
        Widget<&W::reloadTimeNum>("equipBottomPanel/reloadTime/num", R),
        Widget<&W::attackDisNum>("equipBottomPanel/attackDis/num", R),
        Widget<&W::equipSellPanel>("equipSellPanel", R),
        Widget<&W::equipSellIcon>("equipSellPanel/bg/icon", R),
        Widget<&W::equipSellName>("equipSellPanel/bg/contentPanel/name", R),
        Widget<&W::equipSellLevel>("equipSellPanel/bg/contentPanel/level", R),
        Widget<&W::equipSellPrice>("equipSellPanel/bg/contentPanel/price/num", R),
        Widget<&W::equipSellClose>("equipSellPanel/bg/closeBtn", R),
        Widget<&W::equipSellSure>("equipSellPanel/bg/sureBtn", R),
        Widget<&W::equipSellCancel>("equipSellPanel/bg/cancelBtn", R),
        Widget<&W::equipHelpPanel>("equipHelpPanel", R),
        Widget<&W::equipHelpClose>("equipHelpPanel/bg/closeBtn", R),
        Widget<&W::equipHelpName>("equipHelpPanel/bg/name", R),
        Widget<&W::equipHelpType>("equipHelpPanel/bg/type", R),
        Widget<&W::equipHelpDec>("equipHelpPanel/bg/content", R),
        Widget<&W::robotsPanel>("robotsPanel", R),
        Widget<&W::robotsNextBtn>("robotsPanel/nextBtn", R),
        Widget<&W::robotsPrevBtn>("robotsPanel/prevBtn", R),
        Widget<&W::weaponPanel>("equipListPanel", R),
        Widget<&W::weaponScroll>("equipListPanel/Scroll View", R),
        Widget<&W::equipList>("equipListPanel/Scroll View/Viewport/equipList", R),
        Widget<&W::equipFilter>("equipListPanel/Dropdown", R),
        Widget<&W::weaponNextBtn>("equipListPanel/nextBtn", R),
        Widget<&W::weaponPrevBtn>("equipListPanel/prevBtn", R),
    };
    return s_Widgets;
}

void WareHouseWindow::ShowPanel(Ui::WidgetRef<Ui::RectTransform>& panel, bool shown)
{
    HangarWidgets::Show(panel.Resolve(*this), shown);
}

// Wires the widgets to their handlers. The sliding control is attached first because the next and
// previous robot buttons are bound to it further down. No list is filled here: OnOpened does that
// on each opening.
void WareHouseWindow::OnInitMenu()
{
    if (Ui::RectTransform* area = bg.Resolve(*this))
        m_Sliding = HangarShowcase::AttachSliding(
            area->GetGameObject(),
            [this](bool isLeft) { Guarded("OnRobotsSlidingEnd", [&] { OnRobotsSlidingEnd(isLeft); }); }, 10.0f);
    // Makes a click callback that runs a member function inside Guarded under the given site name.
    // The lambda outlives this method, so it copies the name pointer and the handler; the name has
    // to be a string literal or something equally long-lived.
    auto guarded = [this](const char* site, void (WareHouseWindow::*handler)()) {
        return [this, site, handler] { Guarded(site, [&] { (this->*handler)(); }); };
    };
    HangarWidgets::OnClick(returnBtn.Resolve(*this), guarded("OnClickReturnBtn", &WareHouseWindow::OnClickReturnBtn));
    HangarWidgets::OnClick(replaceBtn.Resolve(*this),
                           guarded("OnClickReplaceBtn", &WareHouseWindow::OnClickReplaceBtn));
    HangarWidgets::OnClick(developBtn.Resolve(*this),
                           guarded("OnClickDevelopBtn", &WareHouseWindow::OnClickDevelopBtn));
    HangarWidgets::OnClick(robotSellBtn.Resolve(*this),
                           guarded("OnClickRobotSellBtn", &WareHouseWindow::OnClickRobotSellBtn));
    HangarWidgets::OnClick(robotHelpBtn.Resolve(*this),
                           guarded("OnClickRobotHelpBtn", &WareHouseWindow::OnClickRobotHelpBtn));
    HangarWidgets::OnClick(robotSellSure.Resolve(*this),
                           guarded("OnClickRobotSellSureBtn", &WareHouseWindow::OnClickRobotSellSureBtn));
    HangarWidgets::OnClick(equipSellBtn.Resolve(*this),
                           guarded("OnClickEquipSellBtn", &WareHouseWindow::OnClickEquipSellBtn));
    HangarWidgets::OnClick(equipHelpBtn.Resolve(*this),
                           guarded("OnClickEquipHelpBtn", &WareHouseWindow::OnClickEquipHelpBtn));
    HangarWidgets::OnClick(equipSellSure.Resolve(*this),
                           guarded("OnClickEquipSellSureBtn", &WareHouseWindow::OnClickEquipSellSureBtn));
    // The equipment's level-up, as the development window's: busy and top
    // level answer with a tip, else the hall's equipment level-up opens.
    HangarWidgets::OnClick(equipLevelUpBtn.Resolve(*this), [this] {
        Guarded("OnClickEquipLevelUpBtn", [this] {
            if (!m_Item)
                return;
            bool busy = false;
            std::unique_ptr<RoleEquipInfo> piece;
            bool top = false;
            const std::uint64_t guid = m_Item->Guid;
            // The role is only looked at inside the callback. The flags and a separate
            // RoleEquipInfo with the same id, guid and count are carried out of it, so the panel
            // opens after the read and without a pointer into the bag. A guid the bag does not
            // hold leaves piece null.
            LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
                busy = role.GetCurIsHaveUpGradeItem();
                if (const RoleEquipInfo* held = role.Bag().GetRoleEquipByGuid(guid)) {
                    top = held->GetLevel() >= held->GetMaxLevel();
                    piece = std::make_unique<RoleEquipInfo>(held->ItemId(), held->ItemGuid(), held->ItemNum());
                }
            });
            if (!HangarPanels::TipIfBusy(busy))
                HangarPanels::OpenEquipLevelUp(piece.get(), top);
        });
    });
    for (auto* close : {&robotHelpClose}) {
        HangarWidgets::OnClick(close->Resolve(*this), [this] { ShowPanel(robotHelpPanel, false); });
    }
    HangarWidgets::OnClick(robotSellClose.Resolve(*this), [this] { ShowPanel(robotSellPanel, false); });
    HangarWidgets::OnClick(robotSellCancel.Resolve(*this), [this] { ShowPanel(robotSellPanel, false); });
    HangarWidgets::OnClick(equipSellClose.Resolve(*this), [this] { ShowPanel(equipSellPanel, false); });
    HangarWidgets::OnClick(equipSellCancel.Resolve(*this), [this] { ShowPanel(equipSellPanel, false); });
    HangarWidgets::OnClick(equipHelpClose.Resolve(*this), [this] { ShowPanel(equipHelpPanel, false); });
    HangarShowcase::BindButtons(robotsNextBtn.Resolve(*this), robotsPrevBtn.Resolve(*this), m_Sliding);
    if (Ui::Toggle* toggle = robotTgl.Resolve(*this))
        Extensions::SetListener(toggle->OnValueChanged(),
                                [this](bool isOn) { Guarded("OnRobotTab", [&] { OnRobotTab(isOn); }); });
    if (Ui::Toggle* toggle = equipTgl.Resolve(*this))
        Extensions::SetListener(toggle->OnValueChanged(),
                                [this](bool isOn) { Guarded("OnEquipTab", [&] { OnEquipTab(isOn); }); });
    // The weapon list: its row template moves under the panel, hidden.
    m_List.Init("WareHouseWindow", weaponScroll.Resolve(*this), equipList.Resolve(*this), weaponPanel.Resolve(*this),
                weaponNextBtn.Resolve(*this), weaponPrevBtn.Resolve(*this),
                [this](int index) { Guarded("OnWeaponScrollPosChanged", [&] { SetCurCheckedEquipIndex(index); }); });
    if (Ui::Dropdown* filter = equipFilter.Resolve(*this)) {
        // Takes over the dropdown's starting value, because the listener reports later changes
        // only. The first RefreshEquipList then filters by what the dropdown shows.
        m_EquipType = filter->Value();
        Extensions::SetListener(filter->OnValueChanged(),
                                [this](int type) { Guarded("OnEquipTypeChanged", [&] { OnEquipTypeChanged(type); }); });
    }
    // The subscription is made once for the window and not per opening, so a result can also
    // arrive while the window is closed; OnSellItemResult checks for that.
    Subscribe(GfxTopics::GeSellItemResult, [this](std::int32_t result, OperationItemType type, std::int64_t guid) {
        OnSellItemResult(result, type, guid);
    });
}

// Lets go of what belonged to the widgets being destroyed: the list's references, the pieces
// behind its rows and the sliding control that was attached to the bg object.
void WareHouseWindow::OnDestroyUIContainer()
{
    ModelShowManager::Instance().Destroy();
    m_List.Forget();
    m_Listed.clear();
    m_Sliding = nullptr;
}

// Opened again while open (the garage names another slot): the opening's
// reset runs once more, so the bar follows the new slot.
void WareHouseWindow::OpenWarehouseWindow(int slotId)
{
    // Stored before either branch, since the reset reads it by way of RefreshRobotInfoPanel to
    // choose between browsing and replacing.
    m_SlotId = slotId;
    if (IsOpen())
        Guarded("OnOpened", [this] { OnOpened(); });
    else
        Open();
}

void WareHouseWindow::OnOpened()
{
    ShowPanel(robotHelpPanel, false);
    ShowPanel(robotSellPanel, false);
    ShowPanel(equipSellPanel, false);
    ShowPanel(equipHelpPanel, false);
    // The list is the bag's of this opening (the filter stays): one kept from
    // an earlier opening would still offer pieces mounted or sold since, and
    // sell them by a guid the bag no longer holds.
    RefreshEquipList();
    Ui::Toggle* robotTab = robotTgl.Resolve(*this);
    Ui::Toggle* equipTab = equipTgl.Resolve(*this);
    if (equipTab != nullptr)
        equipTab->SetIsOn(false);
    if (robotTab != nullptr) {
        // A toggle already on hears nothing: the tab is laid out either way.
        robotTab->SetIsOnWithoutNotify(true);
    }
    // Called directly because the robot toggle was set without notice. The equipment tab is
    // switched off first, then the robot tab lays out the panels. The refresh comes last, as it
    // reads the equipment toggle to decide whether the robot info panel may show.
    OnEquipTab(false);
    OnRobotTab(true);
    RefreshRobotWarehousePanel();
}

// The last valid index, not a count: three robots give 2 and an empty depot gives -1. Without a
// role the answer is 0.
int WareHouseWindow::maxRobotsIndex() const
{
    int count = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { count = role.Bag().GetDepotRobotsCount(); }))
        return 0;
    return count - 1;
}

// Copies the guid and id instead of keeping the bag's pointer, so the selection does not depend on
// the bag's storage. An index with no robot empties m_Robot, and the handlers that test it then do
// nothing with it. Without a role the earlier selection stays, although the index has already
// moved.
void WareHouseWindow::SetCurCheckedRobotIndex(int index)
{
    m_RobotIndex = index;
    std::optional<DepotRobot> robot;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (const ::RobotInfo* held = role.Bag().GetDepotRobotByIndex(index))
            robot = DepotRobot{held->guId, held->robotId};
    });
    if (!hasRole)
        return;
    m_Robot = robot;
    RefreshRobotInfoPanel();
}

// Starts again at the first robot, both on opening and after a robot is sold, since a sale shifts
// the indices behind it. SetCurCheckedRobotIndex runs before the empty check, so with an empty
// depot the selection is cleared and the tabs and buttons are still laid out for the current mode.
void WareHouseWindow::RefreshRobotWarehousePanel()
{
    int depot = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { depot = role.Bag().GetDepotRobotsCount(); }))
        return;
    ModelShowManager& hangar = ModelShowManager::Instance();
    hangar.SetWarehouseShow();
    SetCurCheckedRobotIndex(0);
    HangarShowcase::CentreRig(m_RobotIndex);
    if (depot == 0) {
        ShowPanel(robotInfoPanel, false);
        return;
    }
    Ui::Toggle* equipTab = equipTgl.Resolve(*this);
    // A sale result may arrive after the player has changed tabs. The robot panel stays hidden
    // while the equipment tab is on, so it does not cover that tab's own panel.
    ShowPanel(robotInfoPanel, equipTab == nullptr || !equipTab->IsOn());
    RefreshRobotInfoPanel();
}

// Lays out the two modes. Browsing shows the tabs and the develop button; choosing for a slot
// hides both and shows the replace button instead. Slots count from 0 but are shown from 1, so
// slot 2 reads as 3. The figures are filled in only when a robot is selected.
void WareHouseWindow::RefreshRobotInfoPanel()
{
    const bool browsing = m_SlotId == -1;
    ShowPanel(tglPanel, browsing);
    HangarWidgets::Show(developBtn.Resolve(*this), browsing);
    HangarWidgets::Show(replaceBtn.Resolve(*this), !browsing);
    if (!browsing)
        HangarWidgets::SetText(replaceTxt.Resolve(*this),
                               Extensions::ToLocalization(c_AssignFormat, MakeArgs(m_SlotId + 1)));
    if (m_Robot)
        HangarPanels::ShowRobotStats(m_Robot->RobotId, speedNum.Resolve(*this), hpNum.Resolve(*this));
}

void WareHouseWindow::SetTabLook(Ui::Text* label, Ui::RectTransform* line, bool isOn) const
{
    if (label != nullptr)
        label->SetColor(isOn ? c_TabOn : c_TabOff);
    HangarWidgets::Show(line, isOn);
}

// Switching off only changes the label and line. The panels are exchanged by whichever tab is
// switched on, so the order in which the two toggles report does not matter.
void WareHouseWindow::OnRobotTab(bool isOn)
{
    SetTabLook(robotTglTxt.Resolve(*this), robotTglLine.Resolve(*this), isOn);
    if (!isOn)
        return;
    ShowPanel(weaponPanel, false);
    ShowPanel(equipInfoPanel, false);
    ShowPanel(robotsPanel, true);
    int depot = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { depot = role.Bag().GetDepotRobotsCount(); });
    ShowPanel(robotInfoPanel, depot > 0);
    if (depot > 0)
        RefreshRobotInfoPanel();
}

void WareHouseWindow::OnEquipTab(bool isOn)
{
    SetTabLook(equipTglTxt.Resolve(*this), equipTglLine.Resolve(*this), isOn);
    if (!isOn)
        return;
    ShowPanel(weaponPanel, true);
    ShowPanel(equipInfoPanel, true);
    ShowPanel(robotInfoPanel, false);
    ShowPanel(robotsPanel, false);
}

// The upper limit is passed as a function, so it comes from the bag's count at the time it is
// asked for, not from one remembered at opening.
void WareHouseWindow::OnRobotsSlidingEnd(bool isLeft)
{
    HangarPanels::Slide(
        m_RobotIndex, isLeft, [this] { return maxRobotsIndex(); },
        [this](int index) { SetCurCheckedRobotIndex(index); });
}

void WareHouseWindow::OnClickRobotHelpBtn()
{
    ShowPanel(robotHelpPanel, true);
    if (m_Robot)
        HangarPanels::ShowRobotHelp(m_Robot->RobotId, robotHelpName.Resolve(*this), robotHelpDec.Resolve(*this),
                                    robotHelpDec2.Resolve(*this));
}

// Opens the confirmation and fills it as far as the data goes. The picture is chosen by
// m_RobotIndex while the texts come from the config row of m_Robot, so index and copy must
// describe the same robot; SetCurCheckedRobotIndex sets them together.
void WareHouseWindow::OnClickRobotSellBtn()
{
    ShowPanel(robotSellPanel, true);
    if (!m_Robot)
        return;
    if (Ui::RawImage* image = robotSellImg.Resolve(*this))
        ModelShowManager::Instance().SetBakeRenderTexture(m_RobotIndex, *image);
    const RobotConfig* row = RobotConfigProvider::Instance().GetRobotConfigById(m_Robot->RobotId);
    if (row == nullptr)
        return;
    HangarWidgets::SetText(robotSellName.Resolve(*this), row->m_Name);
    HangarWidgets::SetText(robotSellLevel.Resolve(*this), "Lv." + std::to_string(row->m_Level));
    HangarWidgets::SetText(robotSellPrice.Resolve(*this), std::to_string(row->m_SellPrice));
}

void WareHouseWindow::OnClickRobotSellSureBtn()
{
    ShowPanel(robotSellPanel, false);
    // The number tells the kinds apart: 1 goes with a robot's guid, and the equipment dialog sends
    // 2 with a piece's. The guid is unsigned here and signed in the event; the cast keeps its
    // bits. Nothing is removed from the window until the result comes back.
    if (m_Robot)
        LogicSystem::PublishLogicEvent(LogicTopics::GeSellItem, 1, static_cast<std::int64_t>(m_Robot->Guid));
}

// Looks the robot up again by index instead of using m_Robot, so the request names what the depot
// holds at the moment of the click. If no robot is there, nothing is sent. The event is published
// after the read has finished.
void WareHouseWindow::OnClickReplaceBtn()
{
    std::optional<std::uint64_t> guid;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (const ::RobotInfo* robot = role.Bag().GetDepotRobotByIndex(m_RobotIndex))
            guid = robot->guId;
    });
    if (!guid)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeMountBattleRobot, static_cast<std::int64_t>(*guid),
                                   static_cast<std::int32_t>(m_SlotId));
}

void WareHouseWindow::OnClickDevelopBtn()
{
    // Copied before Close, so the development window opens on the robot shown here whatever
    // closing does to this window's state.
    const int index = m_RobotIndex;
    Close();
    UIController::Instance().getUI<RobotsDevelopWindow>().OpenDevelopWarehouseRobots(index);
}

void WareHouseWindow::OnClickReturnBtn() { HangarPanels::ReturnToGarage(*this); }

// Type 0 stands for every piece, and other values are passed on as the equipment type to filter
// by. The pieces are copied by value in the bag's order, with null entries left out; without a
// role the result is empty.
std::vector<WareHouseWindow::BagPiece> WareHouseWindow::curCheckedEquipList() const
{
    std::vector<BagPiece> pieces;
    const int type = m_EquipType;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const std::vector<RoleEquipInfo*> held =
            type == 0 ? role.Bag().GetAllEquipItemInfo() : role.Bag().GetEquipItemsByEquipType(type);
        for (const RoleEquipInfo* piece : held)
            if (piece != nullptr)
                pieces.push_back(BagPiece{piece->ItemGuid(), piece->ItemId(), piece->GetLevel()});
    });
    return pieces;
}

// Rebuilds the rows and the pieces behind them. m_Listed must match the rows one for one, as a
// row's index is used to look up its piece. If the second of three pieces has no item row, the
// first and third are shown, and index 1 has to mean the third. For that reason only pieces whose
// row was really added are kept. The selection goes back to the first row.
void WareHouseWindow::RefreshEquipList()
{
    m_List.Clear();
    m_Listed = curCheckedEquipList();
    if (!m_List.Ready())
        return;
    // A piece without its item row gets no row.
    std::vector<BagPiece> shown;
    for (const BagPiece& piece : m_Listed) {
        const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(piece.ItemId);
        if (item != nullptr && m_List.AddRow(item, piece.Level) != nullptr)
            shown.push_back(piece);
    }
    m_Listed = std::move(shown);
    m_List.Finish();
    SetCurCheckedEquipIndex(0);
}

// Used both for the first row after a rebuild and for scrolling. Pick matches the index against
// m_Listed and fills m_Item; the figures are redrawn only when it reports success.
void WareHouseWindow::SetCurCheckedEquipIndex(int index)
{
    m_EquipIndex = index;
    if (HangarList::Pick(m_Listed, index, m_Item))
        RefreshEquipInfoPanel();
}

void WareHouseWindow::OnEquipTypeChanged(int type)
{
    m_EquipType = type;
    RefreshEquipList();
}

void WareHouseWindow::RefreshEquipInfoPanel()
{
    if (m_Item)
        HangarPanels::ShowEquipStats(m_Item->ItemId, damageNum.Resolve(*this), attackDisNum.Resolve(*this),
                                     reloadTimeNum.Resolve(*this));
}

// The dialog draws on three sources: the item row for icon and name, the copied piece for its
// level, and the equipment row for the price. Each is checked separately, so a missing row leaves
// out its own texts and not the others.
void WareHouseWindow::OnClickEquipSellBtn()
{
    ShowPanel(equipSellPanel, true);
    if (!m_Item)
        return;
    const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(m_Item->ItemId);
    if (item != nullptr) {
        if (Ui::Image* icon = equipSellIcon.Resolve(*this))
            Extensions::SetSprite(*icon, item->m_ItemTrueName, false);
        HangarWidgets::SetText(equipSellName.Resolve(*this), item->m_ItemName);
    }
    HangarWidgets::SetText(equipSellLevel.Resolve(*this), "Lv." + std::to_string(m_Item->Level));
    if (const EquipConfig* row = HangarWidgets::EquipRowOf(m_Item->ItemId))
        HangarWidgets::SetText(equipSellPrice.Resolve(*this), std::to_string(row->m_SellPrice));
}

void WareHouseWindow::OnClickEquipSellSureBtn()
{
    ShowPanel(equipSellPanel, false);
    if (m_Item)
        LogicSystem::PublishLogicEvent(LogicTopics::GeSellItem, 2, static_cast<std::int64_t>(m_Item->Guid));
}

// Gives the weight class in words: 1 is light, 2 medium, 3 heavy, and any other value reads as
// "all". OnClickEquipHelpBtn passes it on as a plain function pointer, so it cannot use the
// window's state.
std::string WareHouseWindow::WeightClassText(int type)
{
    switch (type) {
    case 1:
        return "轻量";
    case 2:
        return "中等";
    case 3:
        return "沉重";
    default:
        return "所有";
    }
}

void WareHouseWindow::OnClickEquipHelpBtn()
{
    ShowPanel(equipHelpPanel, true);
    if (m_Item)
        HangarPanels::ShowEquipHelp(m_Item->ItemId, equipHelpName.Resolve(*this), equipHelpType.Resolve(*this),
                                    equipHelpDec.Resolve(*this), &WeightClassText);
}

// A failed sale changes nothing, and a closed window needs no refresh because OnOpened rebuilds
// both tabs. The guid is not needed: the list concerned is rebuilt whole from the bag, which also
// replaces a selection that may have been the piece just sold.
void WareHouseWindow::OnSellItemResult(std::int32_t result, OperationItemType type, std::int64_t)
{
    if (result != 0 || !IsOpen())
        return;
    if (type == OperationItemType::equip)
        RefreshEquipList();
    else if (type == OperationItemType::robot)
        RefreshRobotWarehousePanel();
}
