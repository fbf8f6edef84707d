#pragma once
// The hangar's shop: robots and weapons for sale.  The robot tab shows the
// robot shop's offers in the hangar's showcase (offer k at x = 2k), slid
// through by drags on the window and the previous and next buttons; the
// weapon tab lists the equipment shop's offers of one type in a snapping
// list.  The details panel shows the offer's figures and price, the help
// panel its description.  Buying asks for confirmation, checks the stock
// of the price's currency (a shortfall offers the money shop) and sends
// "ge_buy_item"; the lobby client adds what was bought to the role, and the
// shop only reads: "Success" for its own purchases (robots and weapons), and
// a bought robot goes into the first free battle slot.  The weapon lists
// are built from the table once per container; the tab, the selected
// weapon and the filter stay between openings.  A hall window on the
// map-UI layer; main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GfxLogicBridge/TopicArgumentTypes.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Dropdown.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/ScrollRect.h"
#include "Platform/Ui/Layer/Toggle.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"
#include "frontend/mecha/HangarList.h"

class ModelSliding;

class RobotsShopWindow : public UIWindow {
public:
    static constexpr const char* c_SureToBuy = "Sure to buy?";
    static constexpr const char* c_MissingRow = "RefreshRobotInfo Error, Config {0} is null";
    static constexpr int c_EquipTypes = 3;

    UISortingLayer UILayer() const override { return UISortingLayer::MapUI; }
    std::span<const WidgetPath> WidgetPaths() const override;

    int curRobotSelectIndex() const { return m_RobotIndex; }
    int curWeaponSelectIndex() const { return m_WeaponId; }
    bool robotPanelShow() const { return m_RobotTab; }
    // The equipment shop row ids of type t + 1, in table order.
    const std::vector<int>& weaponShopList(int t) const { return m_WeaponShopMap.at(static_cast<std::size_t>(t)); }
    // The filter's value: value v lists type v + 1.
    int curType() const { return m_CurType; }
    // The rows the weapon list shows, in order.
    const std::vector<int>& ListedWeapons() const { return m_Listed; }

    void RefreshRobotShopPanel();
    void RefreshRobotInfo();
    void RefreshEquipInfo();
    void SetEquipSelected(int type, int index);
    void OnRobotsSlidingEnd(bool isLeft);
    void OnRobotToggleChanged(bool isOn);
    void OnWeaponToggleChanged(bool isOn);
    void OnClickHelpBtn();
    void OnClickBuyBtn();
    void OnClickBackBtn();
    // The confirmation's sure: the stock check, then the request.
    void OnBuySure();
    // The weapon list.
    void RefreshEquipList();
    void OnWeaponScrollPosChanged(int pos);
    void OnWeaponTypeChanged(int type);

    // Whether the role holds at least the price of the currency; else the
    // shortfall panel with the money shop, and false.
    static bool CheckMoney(int currency, int price);

protected:
    void OnInitMenu() override;
    void OnDestroyUIContainer() override;
    void OnOpened() override;

private:
    void OnBuyItemResoult(std::int32_t result, std::int32_t type, std::int32_t id,
                          const std::optional<MerrowgateMessage::RobotDataMessage>& robotInfo,
                          const std::optional<MerrowgateMessage::ItemDataMsg>& itemInfo);
    void InitWeaponPanel();
    void ShowPrice(int currency, int price);
    void ShowHelp(const std::string& name, const std::string& desc, const std::string& desc2);

    Ui::WidgetRef<Ui::Image> costType;
    Ui::WidgetRef<Ui::Text> costMoney;
    Ui::WidgetRef<Ui::RectTransform> detailRobotPanel;
    Ui::WidgetRef<Ui::RectTransform> detailEquipPanel;
    Ui::WidgetRef<Ui::RectTransform> robotsPanel;
    Ui::WidgetRef<Ui::Button> robotsNextBtn;
    Ui::WidgetRef<Ui::Button> robotsPrevBtn;
    Ui::WidgetRef<Ui::Text> robotHp;
    Ui::WidgetRef<Ui::Text> robotSpeed;
    Ui::WidgetRef<Ui::Text> equipDamage;
    Ui::WidgetRef<Ui::Text> equipReload;
    Ui::WidgetRef<Ui::Text> equipDistance;
    Ui::WidgetRef<Ui::Button> returnBtn;
    Ui::WidgetRef<Ui::Button> helpBtn;
    Ui::WidgetRef<Ui::Button> buyBtn;
    Ui::WidgetRef<Ui::Toggle> weaponTgl;
    Ui::WidgetRef<Ui::Toggle> robotTgl;
    // The help panel.
    Ui::WidgetRef<Ui::RectTransform> robotHelpPanel;
    Ui::WidgetRef<Ui::Button> helpCloseBtn;
    Ui::WidgetRef<Ui::Text> helpNameTxt;
    Ui::WidgetRef<Ui::Text> helpDecTxt;
    Ui::WidgetRef<Ui::Text> helpDec2Txt;
    // The weapon list.
    Ui::WidgetRef<Ui::RectTransform> weaponPanel;
    Ui::WidgetRef<Ui::ScrollRect> weaponScroll;
    Ui::WidgetRef<Ui::RectTransform> equipList;
    Ui::WidgetRef<Ui::Dropdown> typeFilter;
    Ui::WidgetRef<Ui::Button> weaponNextBtn;
    Ui::WidgetRef<Ui::Button> weaponPrevBtn;

    Engine::ObjectRef<ModelSliding> m_Sliding;
    HangarList m_List;
    std::vector<int> m_Listed;
    std::array<std::vector<int>, c_EquipTypes> m_WeaponShopMap;

    int m_RobotIndex = 0;
    int m_WeaponId = 0;
    bool m_RobotTab = true;
    int m_CurType = 0;
};
