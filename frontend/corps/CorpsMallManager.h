#pragma once
// A shop page of the mall window: the secret (2), story (3), honour (4) or
// corps (6) shop, by the shop type the template sets.  Shown, it hears the
// shop's listing, purchases and refreshes, and asks for the listing; hidden,
// it lets them go.  The goods are item cells reused by slot index, the
// time to the next refresh counts down as h:mm:ss (at 0 the listing is asked
// again, once), and the currency amount is the player's (item counts over
// every bag entry).  A good's price opens the item pop-up ("ItemProperty")
// for the purchase; a sold-out good ignores it.  Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class CorpsMallManager final : public WindowBase {
public:
    static constexpr const char* c_CellPath = "UI/Store/MallCorpsItem";
    static constexpr int c_PurchasedTip = 1425;
    enum ShopType : int { ToolShop = 1, SecretShop = 2, StoryShop = 3, HonorShop = 4, VipShop = 5, Legion = 6 };

    struct storeInfo {
        std::int32_t CanBuyTime = 0;
        Engine::ObjectRef<Engine::GameObject> go;
        std::int32_t ID = 0;
        std::int32_t Price = 0;
        std::int32_t Index = 0;
        void ChangeTimes(std::int32_t times) { CanBuyTime = times < 0 ? 0 : times; }
    };

    CorpsMallManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    CorpsMallManager(const CorpsMallManager& other)
        : WindowBase(other)
        , itemContainer(other.itemContainer)
        , m_NextRefreshTimeLabel(other.m_NextRefreshTimeLabel)
        , m_refreshLimitCountLabel(other.m_refreshLimitCountLabel)
        , m_RefreshCostLabel(other.m_RefreshCostLabel)
        , m_currencyCount(other.m_currencyCount)
        , refreshButton(other.refreshButton)
        , m_shopType(other.m_shopType)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void RefreshShop();
    void StoreItemClick(Engine::GameObject& clicked);
    void HandleRequestShopInfo(std::int32_t shopType, std::uint64_t nextRefreshTime, std::int32_t refreshLimitCount);
    void HandleBuyCorpsItem(std::int32_t result, std::int32_t index, std::int32_t remain);
    void HandleRefreshShop(std::int32_t result);

    // h:mm:ss of whole seconds, hours unpadded.
    static std::string TimeText(float seconds);

    int ShopKind() const { return m_shopType; }
    const std::map<int, storeInfo>& Store() const { return m_storeDic; }
    float NextRefreshTime() const { return m_nextRefreshTime; }

    Ui::WidgetRef<Ui::UITable> itemContainer;
    Ui::WidgetRef<Ui::UILabel> m_NextRefreshTimeLabel;
    Ui::WidgetRef<Ui::UILabel> m_refreshLimitCountLabel;
    Ui::WidgetRef<Ui::UILabel> m_RefreshCostLabel;
    Ui::WidgetRef<Ui::UILabel> m_currencyCount;
    Ui::WidgetRef<Ui::UIButton> refreshButton;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void InitUI();
    void SetTime(float seconds);
    void AddOrUpdate(int index, int itemId, int count, int price, int remain);
    void FillCell(Engine::GameObject& cell, int itemId, int count, int remain, int price);
    Engine::GameObject* FreeCell();

    int m_shopType = 0;
    std::string m_currencySprite;
    std::optional<CorpsInfo> m_corpsInfo;
    std::map<int, storeInfo> m_storeDic;
    float m_nextRefreshTime = 0.0f;
    bool startRefreshTime = false;
    bool m_AskOnFrame = false;
    std::int64_t m_ShownSecond = -1;
};
