/*
 * Sells robots and weapons in a two-tab hall window, where both tabs share one price button, one
 * help panel and one purchase path. Sliding the showcase moves m_RobotIndex, while the weapon
 * list, filtered by equipment type, sets m_WeaponId; each change refills the detail texts and the
 * price. Buying runs from a confirmation to a stock check and then a published GeBuyItem event,
 * and the answer arrives later through the GeBuyItemResult subscription. The tab flag decides
 * which of the two selections the help and buy handlers read. The weapon offers are sorted by type
 * once in OnInitMenu, before OnOpened lays out a tab.
 */
#include "frontend/mecha/RobotsShopWindow.h"

#include <algorithm>
#include <functional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Shop/EquipShopConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/HallShortfall.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIController.h"
#include "frontend/mecha/HangarList.h"

namespace {

// The purchases this window makes: robots and weapons.
constexpr std::int32_t c_RobotPurchase = 1;
// Sent with the offer id in GeBuyItem. Robot and weapon offers are looked up in separate tables,
// so an id such as 3 can name an offer in both and needs the kind beside it.
constexpr std::int32_t c_EquipPurchase = 2;

}

// Ties each widget member to its path under the window's root. A renamed or moved node in the
// layout needs the same change here.
std::span<const WidgetPath> RobotsShopWindow::WidgetPaths() const
{
    using W = RobotsShopWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // Static because the returned span only points at the table; a plain local array would be gone
    // once the function returns.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::costType>("detailPanel/buyBtn/icon", R),
        Widget<&W::costMoney>("detailPanel/buyBtn/num", R),
        Widget<&W::detailRobotPanel>("detailPanel/robotPanel", R),
        Widget<&W::detailEquipPanel>("detailPanel/equipPanel", R),
        Widget<&W::robotHp>("detailPanel/robotPanel/hpNum/num", R),
        Widget<&W::robotSpeed>("detailPanel/robotPanel/speedNum/num", R),
        Widget<&W::equipDamage>("detailPanel/equipPanel/damageNum/num", R),
        Widget<&W::equipReload>("detailPanel/equipPanel/reloadNum/num", R),
        Widget<&W::equipDistance>("detailPanel/equipPanel/distanceNum/num", R),
        Widget<&W::returnBtn>("returnBtn", R),
        Widget<&W::helpBtn>("detailPanel/helpBtn", R),
        Widget<&W::buyBtn>("detailPanel/buyBtn", R),
        Widget<&W::robotHelpPanel>("robotHelpPanel", R),
        Widget<&W::helpCloseBtn>("robotHelpPanel/bg/closeBtn", R),
        Widget<&W::helpNameTxt>("robotHelpPanel/bg/name", R),
        Widget<&W::helpDecTxt>("robotHelpPanel/bg/content1", R),
        Widget<&W::helpDec2Txt>("robotHelpPanel/bg/content2", R),
        Widget<&W::robotsPanel>("robotsPanel", R),
        Widget<&W::robotsNextBtn>("robotsPanel/nextBtn", R),
        Widget<&W::robotsPrevBtn>("robotsPanel/prevBtn", R),
        Widget<&W::weaponTgl>("toggleBtn/weaponBtn", R),
        Widget<&W::robotTgl>("toggleBtn/robotBtn", R),
        Widget<&W::weaponPanel>("equipListPanel", R),
        Widget<&W::weaponScroll>("equipListPanel/Scroll View", R),
        Widget<&W::equipList>("equipListPanel/Scroll View/Viewport/equipList", R),
        Widget<&W::typeFilter>("equipListPanel/Dropdown", R),
        Widget<&W::weaponNextBtn>("equipListPanel/nextBtn", R),
        Widget<&W::weaponPrevBtn>("equipListPanel/prevBtn", R),
    };
    return s_Widgets;
}

// Wires buttons, drags, toggles and the purchase answer, then builds the weapon list. The handlers
// capture this, so they rely on the window outliving its widgets' listeners.
void RobotsShopWindow::OnInitMenu()
{
    // Builds a click handler that runs a member function under Guarded with its name as the site.
    // The returned lambda keeps its own copies of this, the site pointer and the member pointer,
    // so it outlives this local helper; the site must be a string that lives as long, which a
    // literal does.
    auto guarded = [this](const char* site, void (RobotsShopWindow::*handler)()) {
        return [this, site, handler] { Guarded(site, [&] { (this->*handler)(); }); };
    };
    HangarWidgets::OnClick(returnBtn.Resolve(*this), guarded("OnClickBackBtn", &RobotsShopWindow::OnClickBackBtn));
    HangarWidgets::OnClick(helpBtn.Resolve(*this), guarded("OnClickHelpBtn", &RobotsShopWindow::OnClickHelpBtn));
    HangarWidgets::OnClick(buyBtn.Resolve(*this), guarded("OnClickBuyBtn", &RobotsShopWindow::OnClickBuyBtn));
    HangarWidgets::OnClick(helpCloseBtn.Resolve(*this),
                           [this] { HangarWidgets::Show(robotHelpPanel.Resolve(*this), false); });
    // The drags on the window itself slide the showcase.
    if (Engine::Transform* container = TransUIContainer())
        m_Sliding = HangarShowcase::AttachSliding(container->GetGameObject(), [this](bool isLeft) {
            Guarded("OnRobotsSlidingEnd", [&] { OnRobotsSlidingEnd(isLeft); });
        });
    // Comes after AttachSliding because the two buttons are handed m_Sliding, which is set there.
    HangarShowcase::BindButtons(robotsNextBtn.Resolve(*this), robotsPrevBtn.Resolve(*this), m_Sliding);
    if (Ui::Toggle* toggle = weaponTgl.Resolve(*this))
        Extensions::SetListener(toggle->OnValueChanged(), [this](bool isOn) {
            Guarded("OnWeaponToggleChanged", [&] { OnWeaponToggleChanged(isOn); });
        });
    if (Ui::Toggle* toggle = robotTgl.Resolve(*this))
        Extensions::SetListener(toggle->OnValueChanged(), [this](bool isOn) {
            Guarded("OnRobotToggleChanged", [&] { OnRobotToggleChanged(isOn); });
        });
    // The result comes back as a topic and not as a return value of the purchase, so it may arrive
    // when the selection has already changed; the handler therefore works from the message and not
    // from m_RobotIndex or m_WeaponId.
    Subscribe(GfxTopics::GeBuyItemResult, [this](std::int32_t result, std::int32_t type, std::int32_t id,
                                                 const std::optional<MerrowgateMessage::RobotDataMessage>& robotInfo,
                                                 const std::optional<MerrowgateMessage::ItemDataMsg>& itemInfo) {
        Guarded("OnBuyItemResoult", [&] { OnBuyItemResoult(result, type, id, robotInfo, itemInfo); });
    });
    InitWeaponPanel();
}

// Prepares the list, sorts the shop's offers by type, takes the filter's starting value and fills
// the first list. The sorting has to be done before RefreshEquipList, which reads m_WeaponShopMap.
// The lists are emptied first, so running this again for a rebuilt container does not double the
// offers.
void RobotsShopWindow::InitWeaponPanel()
{
    m_List.Init("RobotsShopWindow", weaponScroll.Resolve(*this), equipList.Resolve(*this), weaponPanel.Resolve(*this),
                weaponNextBtn.Resolve(*this), weaponPrevBtn.Resolve(*this),
                [this](int pos) { Guarded("OnWeaponScrollPosChanged", [&] { OnWeaponScrollPosChanged(pos); }); });
    // The offers by the type of their equipment, in table order.
    for (auto& list : m_WeaponShopMap)
        list.clear();
    for (const auto& row : EquipShopConfigProvider::Instance().EquipShopConfigMgr().Rows()) {
        if (!row)
            continue;
        const EquipConfig* equip = EquipConfigProvider::Instance().GetEquipConfigById(row->m_EquipId);
        // Types run from 1 to c_EquipTypes while the array starts at 0, so type 1 goes to list 0
        // and type 2 to list 1. An offer without an equipment row or with a type outside that
        // range is left out, which also keeps the index below valid.
        if (equip == nullptr || equip->m_Type < 1 || equip->m_Type > c_EquipTypes)
            continue;
        m_WeaponShopMap.at(static_cast<std::size_t>(equip->m_Type - 1)).push_back(row->m_Id);
    }
    if (Ui::Dropdown* filter = typeFilter.Resolve(*this)) {
        // The filter's value is the array index, one less than the equipment type. It is read
        // before the listener is set and the first list is filled.
        m_CurType = filter->Value();
        Extensions::SetListener(filter->OnValueChanged(), [this](int type) {
            Guarded("OnWeaponTypeChanged", [&] { OnWeaponTypeChanged(type); });
        });
    }
    RefreshEquipList();
    // Hidden until OnOpened picks the tab, which shows the panel again if the weapon tab is the
    // kept one.
    HangarWidgets::Show(weaponPanel.Resolve(*this), false);
}

// Lets go of what belongs to the destroyed container: the showcase models, the list's widgets and
// the sliding reference. The tab, the filter value and the weapon id are left as they are.
void RobotsShopWindow::OnDestroyUIContainer()
{
    ModelShowManager::Instance().Destroy();
    m_List.Forget();
    m_Listed.clear();
    m_Sliding = nullptr;
}

void RobotsShopWindow::OnOpened()
{
    HangarWidgets::Show(robotHelpPanel.Resolve(*this), false);
    // Must precede the tab handlers below, since it writes the robot's price to the shared button;
    // on the weapon tab the later refresh replaces it with the weapon's price.
    RefreshRobotShopPanel();
    // The tab kept from the last opening is laid out again, with the price
    // of its own selection.
    if (m_RobotTab)
        OnRobotToggleChanged(true);
    else
        OnWeaponToggleChanged(true);
}

// Sets up the showcase and goes back to the first robot, so that the index and the freshly placed
// models start from the same position.
void RobotsShopWindow::RefreshRobotShopPanel()
{
    ModelShowManager::Instance().SetRobotShopShow();
    m_RobotIndex = 0;
    RefreshRobotInfo();
}

// The currency is an item id, whose row supplies the icon. Without such a row the icon stays as it
// was, but the number is still written.
void RobotsShopWindow::ShowPrice(int currency, int price)
{
    if (Ui::Image* icon = costType.Resolve(*this))
        if (const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(currency))
            Extensions::SetSprite(*icon, item->m_ItemTrueName, false);
    HangarWidgets::SetText(costMoney.Resolve(*this), Extensions::ToNumString(price));
}

void RobotsShopWindow::RefreshRobotInfo()
{
    // Robot offers are found by id, counted from 1, while the index counts from 0: index 0 shows
    // offer 1, index 4 shows offer 5. This relies on the shop table's ids running without gaps.
    const int id = m_RobotIndex + 1;
    const RobotShopConfig* offer = RobotShopConfigProvider::Instance().GetRobotShopConfigById(id);
    if (offer == nullptr) {
        LogicSystem::LogicErrorLog(c_MissingRow, id);
        return;
    }
    const RobotConfig* robot = RobotConfigProvider::Instance().GetRobotConfigById(offer->m_RobotId);
    // Written before the robot row is checked, so the button carries this offer's price even when
    // its robot row is missing.
    ShowPrice(offer->m_BuyCurrency, offer->m_BuyPrice);
    if (robot == nullptr) {
        LogicSystem::LogicErrorLog("RobotsShopWindow: offer {0} names no robot row {1}", id, offer->m_RobotId);
        return;
    }
    HangarWidgets::SetText(robotHp.Resolve(*this),
                           Extensions::ToNumString(static_cast<int>(robot->m_AttrData.GetAddHpMax(0.0f, 0))));
    HangarWidgets::SetText(robotSpeed.Resolve(*this), HangarWidgets::SpeedText(robot->m_AddSpd));
}

// Fills the weapon details from the offer's equipment row. It returns quietly when m_WeaponId
// names no offer, which is the normal state while nothing has been selected; the texts then stay
// unchanged.
void RobotsShopWindow::RefreshEquipInfo()
{
    const EquipShopConfig* offer = EquipShopConfigProvider::Instance().GetEquipShopConfigById(m_WeaponId);
    if (offer == nullptr)
        return;
    const EquipConfig* equip = EquipConfigProvider::Instance().GetEquipConfigById(offer->m_EquipId);
    if (equip == nullptr)
        return;
    ShowPrice(offer->m_BuyCurrency, offer->m_BuyPrice);
    HangarWidgets::SetText(equipDamage.Resolve(*this), HangarWidgets::ShortFloat(equip->m_AttrData.GetAddAd(0.0f, 0)));
    HangarWidgets::SetText(equipReload.Resolve(*this), HangarWidgets::ShortFloat(equip->m_ReloadDuration));
    HangarWidgets::SetText(equipDistance.Resolve(*this),
                           HangarWidgets::ShortFloat(equip->m_AttrData.GetAddAttackRange(0.0f, 0)));
}

void RobotsShopWindow::SetEquipSelected(int, int index)
{
    // Ids of 0 or less count as no selection, and a repeat of the current id is dropped, so scroll
    // reports for the same weapon do not rewrite the texts.
    if (index > 0 && index != m_WeaponId) {
        m_WeaponId = index;
        RefreshEquipInfo();
    }
}

// Switches the panels to the robot tab. A call with false does nothing, because the toggle that
// turns on does the whole switch. OnOpened also calls this directly to lay out the kept tab.
void RobotsShopWindow::OnRobotToggleChanged(bool isOn)
{
    if (!isOn)
        return;
    m_RobotTab = true;
    HangarWidgets::Show(weaponPanel.Resolve(*this), false);
    HangarWidgets::Show(detailEquipPanel.Resolve(*this), false);
    HangarWidgets::Show(detailRobotPanel.Resolve(*this), true);
    HangarWidgets::Show(robotsPanel.Resolve(*this), true);
    // Needed on each switch because the price button is shared and may still show the weapon's
    // price.
    RefreshRobotInfo();
}

// The counterpart for weapons: the same four panels with the opposite visibility, then the price
// of the selected weapon.
void RobotsShopWindow::OnWeaponToggleChanged(bool isOn)
{
    if (!isOn)
        return;
    m_RobotTab = false;
    HangarWidgets::Show(weaponPanel.Resolve(*this), true);
    HangarWidgets::Show(detailEquipPanel.Resolve(*this), true);
    HangarWidgets::Show(detailRobotPanel.Resolve(*this), false);
    HangarWidgets::Show(robotsPanel.Resolve(*this), false);
    RefreshEquipInfo();
}

// Steps the selection by one and shifts the showcase by one slot distance the same way, so index
// and visible model stay together. At either end it returns before touching both: with 5 offers, a
// left slide at index 4 or a right slide at index 0 changes nothing.
void RobotsShopWindow::OnRobotsSlidingEnd(bool isLeft)
{
    if (isLeft) {
        if (m_RobotIndex >= RobotShopConfigProvider::Instance().GetCount() - 1)
            return;
        ++m_RobotIndex;
        HangarShowcase::MoveRig(ModelShowManager::SlotDistance);
    } else {
        if (m_RobotIndex < 1)
            return;
        --m_RobotIndex;
        HangarShowcase::MoveRig(-ModelShowManager::SlotDistance);
    }
    RefreshRobotInfo();
}

// Sets all three texts before showing the panel, so text from an earlier help never appears; an
// empty string clears its field.
void RobotsShopWindow::ShowHelp(const std::string& name, const std::string& desc, const std::string& desc2)
{
    HangarWidgets::SetText(helpNameTxt.Resolve(*this), name);
    HangarWidgets::SetText(helpDecTxt.Resolve(*this), desc);
    HangarWidgets::SetText(helpDec2Txt.Resolve(*this), desc2);
    HangarWidgets::Show(robotHelpPanel.Resolve(*this), true);
}

// Picks the texts by tab: a robot's come from its robot row, a weapon's from the item row with the
// equipment's id. If a row is missing, the id is logged and the panel opens with empty texts.
void RobotsShopWindow::OnClickHelpBtn()
{
    if (m_RobotTab) {
        const int id = m_RobotIndex + 1;
        const RobotShopConfig* offer = RobotShopConfigProvider::Instance().GetRobotShopConfigById(id);
        const RobotConfig* robot =
            offer != nullptr ? RobotConfigProvider::Instance().GetRobotConfigById(offer->m_RobotId) : nullptr;
        if (robot == nullptr) {
            LogicSystem::LogicErrorLog(c_MissingRow, id);
            ShowHelp({}, {}, {});
            return;
        }
        ShowHelp(robot->m_Name, robot->m_RobotIntroduce1, robot->m_RobotIntroduce2);
        return;
    }
    const EquipShopConfig* offer = EquipShopConfigProvider::Instance().GetEquipShopConfigById(m_WeaponId);
    const ItemConfig* item = offer != nullptr ? ItemConfigProvider::Instance().GetDataById(offer->m_EquipId) : nullptr;
    if (item == nullptr) {
        LogicSystem::LogicErrorLog(c_MissingRow, m_WeaponId);
        ShowHelp({}, {}, {});
        return;
    }
    ShowHelp(item->m_ItemName, item->m_Description, {});
}

// Only asks. The first action, for cancel, is empty; the second runs OnBuySure, which reads the
// tab and selection when the player confirms.
void RobotsShopWindow::OnClickBuyBtn()
{
    UIController::Instance().ConfirmWindow().ShowSureCancelPanel(
        Extensions::ToLocalization(c_SureToBuy), MyAction<>(),
        MyAction<>([this] { Guarded("OnBuySure", [this] { OnBuySure(); }); }), Extensions::ToLocalization("cancel"),
        Extensions::ToLocalization("sure"));
}

// Finds the selected offer again, checks the currency and publishes the request. The id sent is
// that of the shop offer, not of the robot or equipment it sells. Nothing in the role or the
// window changes here.
void RobotsShopWindow::OnBuySure()
{
    if (m_RobotTab) {
        const int id = m_RobotIndex + 1;
        const RobotShopConfig* offer = RobotShopConfigProvider::Instance().GetRobotShopConfigById(id);
        if (offer == nullptr) {
            LogicSystem::LogicErrorLog(c_MissingRow, id);
            return;
        }
        if (CheckMoney(offer->m_BuyCurrency, offer->m_BuyPrice))
            LogicSystem::PublishLogicEvent(LogicTopics::GeBuyItem, c_RobotPurchase, static_cast<std::int32_t>(id));
        return;
    }
    const EquipShopConfig* offer = EquipShopConfigProvider::Instance().GetEquipShopConfigById(m_WeaponId);
    if (offer == nullptr) {
        LogicSystem::LogicLog("RobotsShopWindow: no weapon selected, nothing bought");
        return;
    }
    if (CheckMoney(offer->m_BuyCurrency, offer->m_BuyPrice))
        LogicSystem::PublishLogicEvent(LogicTopics::GeBuyItem, c_EquipPurchase, static_cast<std::int32_t>(m_WeaponId));
}

// Compares the bag's stock of the currency item with the price; an exact match, such as 100 held
// for a price of 100, is enough. On a shortfall it also tells the player, so callers need no
// message of their own.
bool RobotsShopWindow::CheckMoney(int currency, int price)
{
    int stock = 0;
    // Only the number is copied out, so nothing of the role is used after ReadRole returns.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { stock = role.Bag().GetItemNumByItemId(currency); });
    if (stock >= price)
        return true;
    HallShortfall::Show(currency);
    return false;
}

// The lobby client has already put what was bought into the role. Any
// purchase's success is answered, whichever shop made it.
void RobotsShopWindow::OnBuyItemResoult(std::int32_t result, std::int32_t, std::int32_t,
                                        const std::optional<MerrowgateMessage::RobotDataMessage>& robotInfo,
                                        const std::optional<MerrowgateMessage::ItemDataMsg>&)
{
    // Any result other than 0 ends here, without a tip and with the shop left open.
    if (result != 0)
        return;
    FloatTipsWindow::AddMessage(Extensions::ToLocalization("Success"));
    // Without robot data there is nothing to mount, as with a weapon, so the tip is the whole
    // answer and the shop stays open.
    if (!robotInfo)
        return;
    // The first open battle slot without a robot takes the new one: a slot
    // not yet bought cannot take a robot, and asking for it would close the
    // shop as if the robot had been mounted.
    std::optional<int> freeSlot;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // The smaller of the two counts bounds the search. With 3 open slots and robots in slots 0
        // and 1, slot 2 is chosen; with all 3 filled, freeSlot stays empty even if further slots
        // could still be bought.
        const int open = std::min(role.Bag().BattleCount(), RoleBag::GetBattleRobotsSlotMaxCount());
        for (int slot = 0; slot < open && !freeSlot; ++slot)
            if (role.Bag().GetBattleRobotsByIndex(slot) == nullptr)
                freeSlot = slot;
    });
    if (!freeSlot) {
        LogicSystem::LogicLog("RobotsShopWindow: every open battle slot is taken, robot {0} stays in the warehouse",
                              robotInfo->RobotGuid());
        return;
    }
    // The mount is requested with the robot's guid from the message, and the window closes without
    // waiting for its answer.
    LogicSystem::PublishLogicEvent(LogicTopics::GeMountBattleRobot, static_cast<std::int64_t>(robotInfo->RobotGuid()),
                                   static_cast<std::int32_t>(*freeSlot));
    Close();
    UIController::Instance().OpenUI("MainWindow");
}

// Leaves for the main window and then opens the slot window after it, which the close following a
// mounted purchase does not do.
void RobotsShopWindow::OnClickBackBtn()
{
    Close();
    UIController::Instance().OpenUI("MainWindow");
    UIController::Instance().OpenUI("SlotShowWindow");
}

// ---- the weapon list ----

void RobotsShopWindow::RefreshEquipList()
{
    // Both are emptied before the Ready check, so old rows do not survive a list that cannot be
    // filled.
    m_List.Clear();
    m_Listed.clear();
    if (!m_List.Ready())
        return;
    // A filter value outside the types leaves the list empty rather than indexing past the array.
    if (m_CurType >= 0 && m_CurType < c_EquipTypes) {
        for (const int id : m_WeaponShopMap.at(static_cast<std::size_t>(m_CurType))) {
            const EquipShopConfig* offer = EquipShopConfigProvider::Instance().GetEquipShopConfigById(id);
            const int equipId = offer != nullptr ? offer->m_EquipId : 0;
            const EquipConfig* equip = EquipConfigProvider::Instance().GetEquipConfigById(equipId);
            // A weapon without an equipment row is passed with level 0, and its id is noted in
            // m_Listed only if a row was really made.
            if (m_List.AddRow(ItemConfigProvider::Instance().GetDataById(equipId),
                              equip != nullptr ? equip->m_Level : 0) != nullptr)
                m_Listed.push_back(id);
        }
    }
    m_List.Finish();
    // Selects position 0 directly, without waiting for a scroll. For an empty type the call
    // returns early and the earlier weapon stays selected, along with its details and price.
    OnWeaponScrollPosChanged(0);
}

// Turns a list position into an offer id. With filter value 1 and position 2 it takes the third
// offer of equipment type 2. Positions outside the list are ignored.
void RobotsShopWindow::OnWeaponScrollPosChanged(int pos)
{
    if (m_CurType < 0 || m_CurType >= c_EquipTypes)
        return;
    const std::vector<int>& list = m_WeaponShopMap.at(static_cast<std::size_t>(m_CurType));
    if (pos < 0 || pos >= static_cast<int>(list.size()))
        return;
    SetEquipSelected(m_CurType + 1, list[static_cast<std::size_t>(pos)]);
}

// Stores the type first, because both the refill and the selection that ends it read m_CurType.
void RobotsShopWindow::OnWeaponTypeChanged(int type)
{
    m_CurType = type;
    RefreshEquipList();
}
