#pragma once
// The exchange store ("Store"): the goods of the exchange-shop table for one
// currency at a time, each with its daily limit and price ladder, the owned
// amount of that currency, sold-out marks, and a refresh for diamonds.  The
// main-city NPC that opens it names the currency (ChangeStore, through
// IStoreSwitch); the item pop-up sends the purchase; the lobby decides every
// purchase and refresh and the window repaints from the results.  Main
// thread.

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/Interfaces/IStoreSwitch.h"
#include "frontend/shops/StoreInfo.h"
#include "frontend/windows/WindowBase.h"

class StoreConfig;
enum class GeneralOperationResult : int;

class Store : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Store";
    static constexpr const char* c_CellTemplate = "UI/Store/Item";
    static constexpr int c_RefreshStep = 50;

    Store()
        : WindowBase(WindowFamily::Toolkit)
    { }
    Store(const Store& other) = default;

    // Shows the goods of a currency.  On a store not yet started the
    // currency is kept and applied when it starts.
    void ChangeStore(std::int32_t currencyid, const std::string& spritename);
    void SetCurrencyIdAndSprite(std::int32_t id, const std::string& name);
    void CloseStore();
    void RequestRefresh();
    void Yes(std::int32_t button);
    void CurrencyButton();
    void StoreItemClick(Engine::GameObject& cell);
    void AddItem(std::int32_t goodId, std::int32_t bought);
    void SyncExchangeData(std::int32_t currency, const std::vector<std::int32_t>& ids,
                          const std::vector<std::int32_t>& counts);
    void ManageExchangeGoods(std::int32_t currency, bool refresh, GeneralOperationResult result,
                             std::int32_t goodId, std::int32_t count);

    std::int32_t CurrencyId() const { return currencyId; }
    const std::string& CurrencySprite() const { return currencySprite; }
    std::int32_t RefreshNum() const { return refreshNum; }
    int LastCurrency() const { return lastcurrency; }
    const std::map<std::int32_t, storeInfo>& StoreDic() const { return storeDic; }
    // Times the owned amount changed and the cells were repainted.
    int Repaints() const { return m_Repaints; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UIGrid> gridGo;
    Ui::WidgetRef<Ui::UILabel> currencyLabel;
    Ui::WidgetRef<Ui::UIButton> currencyButton;
    Ui::WidgetRef<Ui::UIButton> closeButton;
    Ui::WidgetRef<Ui::UIButton> refreshButton;

protected:
    void OnInit() override;
    void OnHide() override;
    void OnFrame() override;

private:
    void PaintCell(Engine::GameObject& cell, const StoreConfig& row, int left);
    // Recolours every price for the owned amount.
    void RepaintAll();
    Engine::Color PriceColour(int price) const;
    void RebuildGoods();
    void HideUnusedCells();
    Engine::GameObject* FreeCell();
    bool CellInUse(const Engine::GameObject& cell) const;
    void WaitHint(bool shown);

    std::int32_t currencyId = 0;
    std::string currencySprite;
    std::int32_t refreshNum = 0;
    int lastcurrency = 0;
    std::map<std::int32_t, storeInfo> storeDic;
    std::int32_t cid = 0;
    std::string cname;
    bool m_HintShown = false;
    int m_Repaints = 0;
};

// The main city's store switch: the Store on a loaded window object.
class StoreSwitch final : public IStoreSwitch {
public:
    static StoreSwitch& Instance();
    bool ChangeStore(Engine::GameObject& storeWindow, std::int32_t currencyId,
                     const std::string& spriteName) override;
};
