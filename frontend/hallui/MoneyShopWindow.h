#pragma once
// The money shop: six silver packs bought with another currency and six
// gold packs priced in real money, on two tabs.  A silver pack that would
// take the role over its silver limit, or that the role cannot pay, asks
// nothing; an allowed one is confirmed first and then requested as
// "ge_buy_item" (4, pack).  The amounts change only on the lobby's
// successful result of this shop.  Main thread only.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/Toggle.h"
#include "Platform/Ui/Layer/ToggleGroup.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

class MoneyShopWindow : public UIWindow {
public:
    static constexpr std::int32_t c_CurrencyShopType = 4;
    static constexpr int c_FirstSilverPack = 1;
    static constexpr int c_FirstGoldPack = 7;
    static constexpr int c_PacksPerTab = 6;
    static constexpr const char* c_SilverLimitTip = "Your silver coin has reached the limit!";
    static constexpr const char* c_NeedMoreText = "Need more Gold";
    static constexpr const char* c_SureToBuyText = "Sure to buy?";
    static constexpr const char* c_FailureTip = "Failure";

    // The entry for other windows: the shop opens on the currency's tab
    // (silver on silver, gold on any other).
    static void OpenMoneyShopWindow(MoneyItemId id);

    std::span<const WidgetPath> WidgetPaths() const override;

    MoneyItemId moneyItem() const { return m_MoneyItem; }
    void SetMoneyItem(MoneyItemId id) { m_MoneyItem = id; }
    bool IsSilverTabShown() const;

    void OnClickSilverPack(int packId);
    void OnClickGoldPack(int packId);
    void OnBuyItemResult(std::int32_t result, std::int32_t type, std::int32_t id);

protected:
    void OnInitMenu() override;
    void OnOpened() override;

private:
    void ShowTab(bool silver);
    void RefreshAmounts();
    void FillPacks(Engine::Transform* grid, int firstPack, const char* pricePrefix, bool silver);

    Ui::WidgetRef<Ui::ToggleGroup> m_SwitchBtn;
    Ui::WidgetRef<Ui::Toggle> m_SilverToggle;
    Ui::WidgetRef<Ui::Toggle> m_GoldToggle;
    Ui::WidgetRef<Ui::Text> m_SilverNum;
    Ui::WidgetRef<Ui::Text> m_GoldNum;
    Ui::WidgetRef<Ui::Text> m_BlueNum;
    Ui::WidgetRef<Ui::Text> m_PurpleNum;
    Ui::WidgetRef<Ui::RectTransform> m_SilverPanel;
    Ui::WidgetRef<Ui::RectTransform> m_SilverGrid;
    Ui::WidgetRef<Ui::RectTransform> m_GoldPanel;
    Ui::WidgetRef<Ui::RectTransform> m_GoldGrid;
    Ui::WidgetRef<Ui::Button> m_ReturnBtn;

    // 0 (no currency) opens the gold tab.
    MoneyItemId m_MoneyItem = static_cast<MoneyItemId>(0);
};
