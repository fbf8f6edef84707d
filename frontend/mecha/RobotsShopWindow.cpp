#include "frontend/mecha/RobotsShopWindow.h"

#include <algorithm>
#include <cstdio>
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
#include "frontend/mecha/WeaponScrollRect.h"

namespace {

void ShopShow(Engine::Component* widget, bool shown)
{
    if (widget != nullptr && widget->GetGameObject().ActiveSelf() != shown)
        widget->GetGameObject().SetActive(shown);
}

void ShopText(Ui::Text* label, const std::string& text)
{
    if (label != nullptr)
        Extensions::SetText(*label, text);
}

void ShopClick(Ui::Button* button, std::function<void()> call)
{
    if (button != nullptr)
        Extensions::SetListener(button->OnClick(), std::move(call));
}

// The purchases this window makes: robots and weapons.
constexpr std::int32_t c_RobotPurchase = 1;
constexpr std::int32_t c_EquipPurchase = 2;

}

std::span<const WidgetPath> RobotsShopWindow::WidgetPaths() const
{
    using W = RobotsShopWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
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

std::string RobotsShopWindow::SpeedText(int addSpd)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", static_cast<double>(addSpd) * 0.36);
    return std::string(text) + "KM/H";
}

std::string RobotsShopWindow::ShortFloat(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

void RobotsShopWindow::OnInitMenu()
{
    auto guarded = [this](const char* site, void (RobotsShopWindow::*handler)()) {
        return [this, site, handler] { Guarded(site, [&] { (this->*handler)(); }); };
    };
    ShopClick(returnBtn.Resolve(*this), guarded("OnClickBackBtn", &RobotsShopWindow::OnClickBackBtn));
    ShopClick(helpBtn.Resolve(*this), guarded("OnClickHelpBtn", &RobotsShopWindow::OnClickHelpBtn));
    ShopClick(buyBtn.Resolve(*this), guarded("OnClickBuyBtn", &RobotsShopWindow::OnClickBuyBtn));
    ShopClick(helpCloseBtn.Resolve(*this), [this] { ShopShow(robotHelpPanel.Resolve(*this), false); });
    // The drags on the window itself slide the showcase.
    if (Engine::Transform* container = TransUIContainer()) {
        m_Sliding = container->GetGameObject().GetOrAddComponent<ModelSliding>();
        m_Sliding->SlidingEndCallBack.RemoveAllListeners();
        m_Sliding->SlidingEndCallBack.AddListener(
            [this](bool isLeft) { Guarded("OnRobotsSlidingEnd", [&] { OnRobotsSlidingEnd(isLeft); }); });
    }
    ShopClick(robotsNextBtn.Resolve(*this), [this] {
        if (ModelSliding* slide = m_Sliding.Get())
            slide->MoveNext();
    });
    ShopClick(robotsPrevBtn.Resolve(*this), [this] {
        if (ModelSliding* slide = m_Sliding.Get())
            slide->MovePrev();
    });
    if (Ui::Toggle* toggle = weaponTgl.Resolve(*this))
        Extensions::SetListener(toggle->OnValueChanged(), [this](bool isOn) {
            Guarded("OnWeaponToggleChanged", [&] { OnWeaponToggleChanged(isOn); });
        });
    if (Ui::Toggle* toggle = robotTgl.Resolve(*this))
        Extensions::SetListener(toggle->OnValueChanged(), [this](bool isOn) {
            Guarded("OnRobotToggleChanged", [&] { OnRobotToggleChanged(isOn); });
        });
    Subscribe(GfxTopics::GeBuyItemResult, [this](std::int32_t result, std::int32_t type, std::int32_t id,
                                                 const std::optional<MerrowgateMessage::RobotDataMessage>& robotInfo,
                                                 const std::optional<MerrowgateMessage::ItemDataMsg>& itemInfo) {
        Guarded("OnBuyItemResoult", [&] { OnBuyItemResoult(result, type, id, robotInfo, itemInfo); });
    });
    InitWeaponPanel();
}

void RobotsShopWindow::InitWeaponPanel()
{
    if (Ui::RectTransform* content = equipList.Resolve(*this)) {
        Engine::Transform& list = content->GetGameObject().GetTransform();
        if (list.ChildCount() > 0) {
            Engine::GameObject& row = list.GetChild(0)->GetGameObject();
            if (Ui::RectTransform* panel = weaponPanel.Resolve(*this))
                row.GetTransform().SetParent(&panel->GetGameObject().GetTransform(), false);
            row.SetActive(false);
            m_RowTemplate = &row;
        } else {
            LogicSystem::LogicErrorLog("RobotsShopWindow: the weapon list has no row template");
        }
    }
    // The offers by the type of their equipment, in table order.
    for (auto& list : m_WeaponShopMap)
        list.clear();
    for (const auto& row : EquipShopConfigProvider::Instance().EquipShopConfigMgr().Rows()) {
        if (!row)
            continue;
        const EquipConfig* equip = EquipConfigProvider::Instance().GetEquipConfigById(row->m_EquipId);
        if (equip == nullptr || equip->m_Type < 1 || equip->m_Type > c_EquipTypes)
            continue;
        m_WeaponShopMap.at(static_cast<std::size_t>(equip->m_Type - 1)).push_back(row->m_Id);
    }
    if (Ui::Dropdown* filter = typeFilter.Resolve(*this)) {
        m_CurType = filter->Value();
        Extensions::SetListener(filter->OnValueChanged(), [this](int type) {
            Guarded("OnWeaponTypeChanged", [&] { OnWeaponTypeChanged(type); });
        });
    }
    ShopClick(weaponNextBtn.Resolve(*this), [this] {
        if (WeaponScrollRect* scroll = m_Scroll.Get())
            scroll->MoveNext();
    });
    ShopClick(weaponPrevBtn.Resolve(*this), [this] {
        if (WeaponScrollRect* scroll = m_Scroll.Get())
            scroll->MovePrev();
    });
    if (Ui::ScrollRect* view = weaponScroll.Resolve(*this)) {
        m_Scroll = view->GetGameObject().GetOrAddComponent<WeaponScrollRect>();
        m_Scroll->OnPositionChanged.RemoveAllListeners();
        m_Scroll->OnPositionChanged.AddListener(
            [this](int pos) { Guarded("OnWeaponScrollPosChanged", [&] { OnWeaponScrollPosChanged(pos); }); });
    }
    RefreshEquipList();
    ShopShow(weaponPanel.Resolve(*this), false);
}

void RobotsShopWindow::OnDestroyUIContainer()
{
    ModelShowManager::Instance().Destroy();
    m_Rows.clear();
    m_Listed.clear();
    m_RowTemplate = nullptr;
    m_Scroll = nullptr;
    m_Sliding = nullptr;
}

void RobotsShopWindow::OnOpened()
{
    ShopShow(robotHelpPanel.Resolve(*this), false);
    RefreshRobotShopPanel();
    // The tab kept from the last opening is laid out again, with the price
    // of its own selection.
    if (m_RobotTab)
        OnRobotToggleChanged(true);
    else
        OnWeaponToggleChanged(true);
}

void RobotsShopWindow::RefreshRobotShopPanel()
{
    ModelShowManager::Instance().SetRobotShopShow();
    m_RobotIndex = 0;
    RefreshRobotInfo();
}

void RobotsShopWindow::ShowPrice(int currency, int price)
{
    if (Ui::Image* icon = costType.Resolve(*this))
        if (const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(currency))
            Extensions::SetSprite(*icon, item->m_ItemTrueName, false);
    ShopText(costMoney.Resolve(*this), Extensions::ToNumString(price));
}

void RobotsShopWindow::RefreshRobotInfo()
{
    const int id = m_RobotIndex + 1;
    const RobotShopConfig* offer = RobotShopConfigProvider::Instance().GetRobotShopConfigById(id);
    if (offer == nullptr) {
        LogicSystem::LogicErrorLog(c_MissingRow, id);
        return;
    }
    const RobotConfig* robot = RobotConfigProvider::Instance().GetRobotConfigById(offer->m_RobotId);
    ShowPrice(offer->m_BuyCurrency, offer->m_BuyPrice);
    if (robot == nullptr) {
        LogicSystem::LogicErrorLog("RobotsShopWindow: offer {0} names no robot row {1}", id, offer->m_RobotId);
        return;
    }
    ShopText(robotHp.Resolve(*this), Extensions::ToNumString(static_cast<int>(robot->m_AttrData.GetAddHpMax(0.0f, 0))));
    ShopText(robotSpeed.Resolve(*this), SpeedText(robot->m_AddSpd));
}

void RobotsShopWindow::RefreshEquipInfo()
{
    const EquipShopConfig* offer = EquipShopConfigProvider::Instance().GetEquipShopConfigById(m_WeaponId);
    if (offer == nullptr)
        return;
    const EquipConfig* equip = EquipConfigProvider::Instance().GetEquipConfigById(offer->m_EquipId);
    if (equip == nullptr)
        return;
    ShowPrice(offer->m_BuyCurrency, offer->m_BuyPrice);
    ShopText(equipDamage.Resolve(*this), ShortFloat(equip->m_AttrData.GetAddAd(0.0f, 0)));
    ShopText(equipReload.Resolve(*this), ShortFloat(equip->m_ReloadDuration));
    ShopText(equipDistance.Resolve(*this), ShortFloat(equip->m_AttrData.GetAddAttackRange(0.0f, 0)));
}

void RobotsShopWindow::SetEquipSelected(int, int index)
{
    if (index > 0 && index != m_WeaponId) {
        m_WeaponId = index;
        RefreshEquipInfo();
    }
}

void RobotsShopWindow::OnRobotToggleChanged(bool isOn)
{
    if (!isOn)
        return;
    m_RobotTab = true;
    ShopShow(weaponPanel.Resolve(*this), false);
    ShopShow(detailEquipPanel.Resolve(*this), false);
    ShopShow(detailRobotPanel.Resolve(*this), true);
    ShopShow(robotsPanel.Resolve(*this), true);
    RefreshRobotInfo();
}

void RobotsShopWindow::OnWeaponToggleChanged(bool isOn)
{
    if (!isOn)
        return;
    m_RobotTab = false;
    ShopShow(weaponPanel.Resolve(*this), true);
    ShopShow(detailEquipPanel.Resolve(*this), true);
    ShopShow(detailRobotPanel.Resolve(*this), false);
    ShopShow(robotsPanel.Resolve(*this), false);
    RefreshEquipInfo();
}

void RobotsShopWindow::OnRobotsSlidingEnd(bool isLeft)
{
    Engine::GameObject* rig = ModelShowManager::Instance().cameraObj();
    auto moveRig = [rig](float dx) {
        if (rig == nullptr)
            return;
        const Engine::Vector3 at = rig->GetTransform().Position();
        rig->GetTransform().SetPosition(Engine::Vector3(at.x + dx, at.y, at.z));
    };
    if (isLeft) {
        if (m_RobotIndex >= RobotShopConfigProvider::Instance().GetCount() - 1)
            return;
        ++m_RobotIndex;
        moveRig(ModelShowManager::SlotDistance);
    } else {
        if (m_RobotIndex < 1)
            return;
        --m_RobotIndex;
        moveRig(-ModelShowManager::SlotDistance);
    }
    RefreshRobotInfo();
}

void RobotsShopWindow::ShowHelp(const std::string& name, const std::string& desc, const std::string& desc2)
{
    ShopText(helpNameTxt.Resolve(*this), name);
    ShopText(helpDecTxt.Resolve(*this), desc);
    ShopText(helpDec2Txt.Resolve(*this), desc2);
    ShopShow(robotHelpPanel.Resolve(*this), true);
}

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

void RobotsShopWindow::OnClickBuyBtn()
{
    UIController::Instance().ConfirmWindow().ShowSureCancelPanel(
        Extensions::ToLocalization(c_SureToBuy), MyAction<>(),
        MyAction<>([this] { Guarded("OnBuySure", [this] { OnBuySure(); }); }), Extensions::ToLocalization("cancel"),
        Extensions::ToLocalization("sure"));
}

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

bool RobotsShopWindow::CheckMoney(int currency, int price)
{
    int stock = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { stock = role.GetItemNumByItemId(currency); });
    if (stock >= price)
        return true;
    HallShortfall::Show(currency);
    return false;
}

// The lobby client has already put what was bought into the role; the shop
// answers its own purchases only (the money shop has its own window).
void RobotsShopWindow::OnBuyItemResoult(std::int32_t result, std::int32_t type, std::int32_t,
                                        const std::optional<MerrowgateMessage::RobotDataMessage>& robotInfo,
                                        const std::optional<MerrowgateMessage::ItemDataMsg>&)
{
    if (result != 0 || (type != c_RobotPurchase && type != c_EquipPurchase))
        return;
    FloatTipsWindow::AddMessage(Extensions::ToLocalization("Success"));
    if (!robotInfo)
        return;
    // The first open battle slot without a robot takes the new one.
    std::optional<int> freeSlot;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const int open = std::min(role.BattleCount(), RoleInfo::GetBattleRobotsSlotMaxCount());
        for (int slot = 0; slot < open && !freeSlot; ++slot)
            if (role.GetBattleRobotsByIndex(slot) == nullptr)
                freeSlot = slot;
    });
    if (!freeSlot) {
        LogicSystem::LogicLog("RobotsShopWindow: every open battle slot is taken, robot {0} stays in the warehouse",
                              robotInfo->RobotGuid());
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeMountBattleRobot, static_cast<std::int64_t>(robotInfo->RobotGuid()),
                                   static_cast<std::int32_t>(*freeSlot));
    Close();
    UIController::Instance().OpenUI("MainWindow");
}

void RobotsShopWindow::OnClickBackBtn()
{
    Close();
    UIController::Instance().OpenUI("MainWindow");
    UIController::Instance().OpenUI("SlotShowWindow");
}

// ---- the weapon list ----

void RobotsShopWindow::RefreshEquipList()
{
    for (auto& row : m_Rows)
        if (Engine::GameObject* made = row.Get()) {
            made->SetActive(false);
            Engine::Destroy(made);
        }
    m_Rows.clear();
    m_Listed.clear();
    Ui::RectTransform* content = equipList.Resolve(*this);
    Engine::GameObject* model = m_RowTemplate.Get();
    if (content == nullptr || model == nullptr)
        return;
    Engine::Vector2 size = content->SizeDelta();
    size.x = 0.0f;
    content->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
    const bool known = m_CurType >= 0 && m_CurType < c_EquipTypes;
    if (known) {
        for (const int id : m_WeaponShopMap.at(static_cast<std::size_t>(m_CurType))) {
            const EquipShopConfig* offer = EquipShopConfigProvider::Instance().GetEquipShopConfigById(id);
            Engine::GameObject* made = Extensions::AddItemToTransform(content->GetGameObject().GetTransform(), *model);
            if (made == nullptr)
                continue;
            size.x += c_RowWidth;
            m_Rows.emplace_back(made);
            m_Listed.push_back(id);
            const int equipId = offer != nullptr ? offer->m_EquipId : 0;
            const EquipConfig* equip = EquipConfigProvider::Instance().GetEquipConfigById(equipId);
            const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(equipId);
            if (item == nullptr)
                continue;
            if (Engine::Transform* icon = made->GetTransform().Find("icon"))
                if (auto* image = icon->GetGameObject().GetComponent<Ui::Image>())
                    Extensions::SetSprite(*image, item->m_ItemTrueName, false);
            if (Engine::Transform* name = made->GetTransform().Find("name"))
                if (auto* label = name->GetGameObject().GetComponent<Ui::Text>())
                    Extensions::SetText(*label, "Lv." + std::to_string(equip != nullptr ? equip->m_Level : 0) + "  " +
                                                    c_OrangeOpen + item->m_ItemName + "</color>");
        }
    }
    content->SetSizeDelta(size);
    if (Ui::ScrollRect* view = weaponScroll.Resolve(*this))
        view->SetHorizontalNormalizedPosition(0.0f);
    OnWeaponScrollPosChanged(0);
}

void RobotsShopWindow::OnWeaponScrollPosChanged(int pos)
{
    if (m_CurType < 0 || m_CurType >= c_EquipTypes)
        return;
    const std::vector<int>& list = m_WeaponShopMap.at(static_cast<std::size_t>(m_CurType));
    if (pos < 0 || pos >= static_cast<int>(list.size()))
        return;
    SetEquipSelected(m_CurType + 1, list[static_cast<std::size_t>(pos)]);
}

void RobotsShopWindow::OnWeaponTypeChanged(int type)
{
    m_CurType = type;
    RefreshEquipList();
}
