#pragma once
// The item pop-up ("ItemProperty"): one equipment item by id, level and
// random property, or two side by side for comparison, with the buttons that
// fit the case.  Three uses: a plain or upgradable view (the bag after an
// upgrade, the award cells, the fighter introduction), a comparison (the
// left panel beside the item in focus), and a purchase view that the shops
// open, whose buy button checks the currency held and sends the purchase.
// Every filling rewrites all buttons; closing the pop-up in any way ends the
// purchase view.  Main thread.

#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/bag/ItemPropertyExchangeTarget.h"

class ItemProperty : public ItemPropertyExchangeTarget {
public:
    static constexpr const char* c_WindowName = "ItemProperty";
    // The shop kinds a purchase names; 0 is the general store.
    enum class ShopType : int { None = 0, ToolShop = 1, SecretShop = 2, StoryShop = 3, HonorShop = 4, VipShop = 5,
                                Legion = 6 };
    // The currency items of the story and honour shops.
    static constexpr int c_StoryCurrencyItem = 200001;
    static constexpr int c_HonorCurrencyItem = 200007;
    // The title colour of the single view (RGB 255, 134, 46).
    static constexpr Engine::Color c_TitleColor{1.0f, 0.52549f, 0.18039f, 1.0f};
    static constexpr Engine::Color c_Grey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Engine::Color c_Red{1.0f, 0.0f, 0.0f, 1.0f};

    ItemProperty() = default;
    ItemProperty(const ItemProperty& other) = default;

    // ---- the views
    void ShowItemProperty(int itemId, int itemLevel);
    void SetItemProperty(int itemid, int pos, int itemlevel, int propertyid, bool isUpgrade,
                         bool hideBtnArea) override;
    void Compare(int leftitem, int leftlevel, int leftpropertyid, int rightitem, int rightlevel, int rightpropertyid,
                 int pos);
    void ExchangeGoodsSetItemProperty(const std::string& sprite, int exchangedid, int itemid, int pos, int itemlevel,
                                      int propertyid, int currency, bool isUpgrade, int shopType,
                                      int index) override;
    void ExchangeGoodsCompare(const std::string& sprite, int exchangedid, int leftitem, int leftlevel,
                              int leftpropertyid, int rightitem, int rightlevel, int rightpropertyid, int pos,
                              int currency, int shopType, int index);

    // ---- the buttons
    void InLay();
    void Buy();
    void Sale();
    void CheckOperation();
    void UsingPlace() { }
    void CloseItemProterty();

    // What the role holds of the currency that pays this purchase: by shop
    // kind, or for the general store by the store row's currency.  0 without
    // a role or a row.
    int CurrencyHeld() const;

    int ID = 0;
    int property = 0;
    int position = 0;
    int level = 0;
    bool isCompareUI = false;
    bool signforExchange = false;
    int exchangedId = 0;
    int exchangeCurrency = 0;
    int m_shopType = 0;
    int m_index = 0;
    int curItemId = -1;
    Engine::Vector3 leftLocalPos;
    Engine::Vector3 rightLocalPos;
    bool UpgradeEnabled() const { return m_UpgradeEnabled; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Engine::Transform> spriteBackLeft;
    Ui::WidgetRef<Engine::Transform> spriteBackRight;
    Ui::WidgetRef<Ui::UILabel> leftTitle;
    Ui::WidgetRef<Ui::UILabel> rightTitle;
    Ui::WidgetRef<Ui::UILabel> leftLevel;
    Ui::WidgetRef<Ui::UILabel> rightLevel;
    Ui::WidgetRef<Ui::UILabel> rightDescription;
    Ui::WidgetRef<Engine::Transform> buttonArea;
    Ui::WidgetRef<Ui::UIButton> spriteInlay;
    Ui::WidgetRef<Ui::UILabel> inlayLabel;
    Ui::WidgetRef<Ui::UIButton> spriteUpdate;
    Ui::WidgetRef<Ui::UILabel> updateLabel;
    Ui::WidgetRef<Ui::UISprite> spLevelUp;
    Ui::WidgetRef<Ui::UIButton> spriteSearch;
    Ui::WidgetRef<Ui::UIButton> spriteBuy;
    Ui::WidgetRef<Ui::UILabel> buyMoney;
    Ui::WidgetRef<Ui::UISprite> buyCurrency;
    Ui::WidgetRef<Ui::UIButton> spriteSale;
    Ui::WidgetRef<Ui::UIButton> closeButton;

protected:
    void OnInit() override;
    void OnHide() override;

private:
    void Show(Ui::UIButton* button, bool shown);
    void ShowNode(Engine::Transform* node, bool shown);
    static void SetTitle(Ui::UILabel* label, int dictId, const Engine::Color& color);
    void SetUpgradeEnabled(bool enabled);
    void SetItemHeadProperty(int itemId, int itemLevel, Engine::Transform* panel, Ui::UILabel* levelLabel);
    void CompareProperty();
    void SetExchangeGoods(const std::string& sprite, int titleId);
    void RecordExchange(int exchangedid, int currency, int shopType, int index);
    static void CalculateUIPosition(Engine::Transform* panel);
    void ScreenTip(int dictId, bool atOnce) const;

    bool m_UpgradeEnabled = true;
};
