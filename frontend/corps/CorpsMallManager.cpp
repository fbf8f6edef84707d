/*
 * Runs a shop page that one class serves for four shop types, chosen by m_shopType. Showing the
 * page takes the corps record, draws balance and refresh cost, and sends a request for the goods
 * on the next frame. The answer starts a countdown and fills one cell per goods slot; when the
 * countdown runs out the page asks again. m_storeDic ties each slot index to its cell, and
 * filling, clicking and purchase results all go through it. InitUI has to run before cells are
 * filled, because it picks the currency sprite they show.
 */
#include "frontend/corps/CorpsMallManager.h"

#include <cstdio>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsShopConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/ShopConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/bag/ItemPropertyExchangeTarget.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

constexpr int c_StoryCurrency = 200001;
constexpr int c_HonorCurrency = 200007;
constexpr const char* c_ItemProperty = "ItemProperty";

// Null when the cell has no node at that path. Callers test for it, so a template lacking a part
// just leaves that part out.
Engine::Transform* Child(Engine::GameObject& root, const char* path) { return root.GetTransform().Find(path); }

Ui::UILabel* LabelAt(Engine::GameObject& root, const char* path)
{
    Engine::Transform* node = Child(root, path);
    return node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
}

// The name's colour by the item's rank.
const char* RankColour(int rank)
{
    switch (rank) {
    case 2:
        return "[00fb4a]";
    case 3:
        return "[41c0ff]";
    case 4:
        return "[ff00ff]";
    case 5:
        return "[ffa300]";
    default:
        return "[ffffff]";
    }
}

}

std::span<const WidgetPath> CorpsMallManager::WidgetPaths() const
{
    using W = CorpsMallManager;
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::itemContainer>("ScrollView/Table", WidgetNeed::Required),
        Widget<&W::m_NextRefreshTimeLabel>("NextRefreshTime", WidgetNeed::Required),
        Widget<&W::m_refreshLimitCountLabel>("RefreshLimit", WidgetNeed::Required),
        Widget<&W::m_RefreshCostLabel>("RefreshCost", WidgetNeed::Required),
        Widget<&W::m_currencyCount>("Currency", WidgetNeed::Required),
        Widget<&W::refreshButton>("Refresh", WidgetNeed::Optional),
    };
    return s_Widgets;
}

// The shop type comes from the window's own fields, so pages of different shops differ by data and
// not by code.
void CorpsMallManager::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("m_shopType", m_shopType); }

void CorpsMallManager::OnInit()
{
    // The button is declared optional above, so a page without one still sets up its
    // subscriptions.
    if (Ui::UIButton* button = refreshButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("RefreshShop", [this] { RefreshShop(); }); });
    SubscribeWhileShown(
        GfxTopics::GeRequestShopInfoResult,
        [this](std::int32_t type, std::uint64_t next, std::int32_t left) { HandleRequestShopInfo(type, next, left); });
    SubscribeWhileShown(GfxTopics::GeNewBuyItemResult,
                        [this](std::int32_t result, std::int32_t index, std::int32_t remain) {
                            HandleBuyCorpsItem(result, index, remain);
                        });
    SubscribeWhileShown(GfxTopics::GeRefreshShopResult, [this](std::int32_t result) { HandleRefreshShop(result); });
}

void CorpsMallManager::OnShow()
{
    // The cells stay under the table and are taken again by slot index.
    m_storeDic.clear();
    // Cleared first, so a role that has left its corps does not keep the record of an earlier
    // showing. InitUI below reads the level from it, hence the order.
    m_corpsInfo.reset();
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (role.Social().m_Corps.Guid != 0)
            m_corpsInfo = role.Social().m_Corps;
    });
    // Asked in the first frame shown: a page loaded hidden passes through a
    // showing that no player saw.
    m_AskOnFrame = true;
    InitUI();
}

// Dropping the pending request as well means that a page hidden before its first frame sends
// nothing. The countdown resumes only when a later answer switches it on.
void CorpsMallManager::OnHide()
{
    startRefreshTime = false;
    m_AskOnFrame = false;
}

void CorpsMallManager::InitUI()
{
    int gold = 0;
    int reputation = 0;
    int story = 0;
    int honor = 0;
    // The values are copied out first and the labels are written after the read has ended.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        gold = role.m_Gold;
        reputation = role.m_Reputation;
        // Every bag entry of the currency counts.
        story = role.Bag().GetItemNumByItemId(c_StoryCurrency);
        honor = role.Bag().GetItemNumByItemId(c_HonorCurrency);
    });
    const auto show = [](Ui::WidgetRef<Ui::UILabel>& ref, WindowBase& window, int value) {
        if (Ui::UILabel* label = ref.Resolve(window))
            label->SetText(std::to_string(value));
    };
    int amount = 0;
    switch (m_shopType) {
    case SecretShop:
        m_currencySprite = "bao-shi-tu-biao";
        amount = gold;
        break;
    case StoryShop:
        m_currencySprite = "duihuansuipian";
        amount = story;
        break;
    case HonorShop:
        m_currencySprite = "lingjiang";
        amount = honor;
        break;
    // This type returns from inside the switch: its cost comes from the corps shop table by corps
    // level, not from ShopConfig. Without a corps both labels keep their text, but the sprite is
    // already set for the cells.
    case Legion: {
        m_currencySprite = "xiao-hao-wu-pin1";
        if (!m_corpsInfo)
            return;
        if (const CorpsShopConfig* row = CorpsShopConfigProvider::Instance().GetConfigById(m_corpsInfo->Level))
            show(m_RefreshCostLabel, *this, row->m_RefreshCostPopularity);
        show(m_currencyCount, *this, reputation);
        return;
    }
    default:
        return;
    }
    const ShopConfig* row = ShopConfigProvider::Instance().GetDataById(m_shopType);
    if (!row)
        return;
    show(m_RefreshCostLabel, *this, row->m_RefreshCost);
    show(m_currencyCount, *this, amount);
}

// Drops the fraction and leaves the hours unpadded. For 3725.9 the whole part is 3725, giving 1
// hour, a remainder of 125, so 2 minutes and 5 seconds: "1:02:05".
std::string CorpsMallManager::TimeText(float seconds)
{
    const auto t = static_cast<std::int64_t>(seconds);
    const std::int64_t hours = t / 3600;
    const std::int64_t minutes = (t % 3600) / 60;
    const std::int64_t secs = (t % 3600) % 60;
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(secs));
    return text;
}

// Called each frame of the countdown, so the exact time is stored at once but the label is written
// only when the whole second changes. Going from 59.8 to 59.3 writes nothing; reaching 58.9 does.
void CorpsMallManager::SetTime(float seconds)
{
    m_nextRefreshTime = seconds;
    const auto whole = static_cast<std::int64_t>(seconds);
    if (whole == m_ShownSecond)
        return;
    m_ShownSecond = whole;
    if (Ui::UILabel* label = m_NextRefreshTimeLabel.Resolve(*this))
        label->SetText(TimeText(seconds));
}

void CorpsMallManager::OnFrame()
{
    if (m_AskOnFrame) {
        m_AskOnFrame = false;
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestShopInfo, m_shopType);
    }
    if (!startRefreshTime)
        return;
    // The countdown is switched off before asking, so one expiry sends one request and not one per
    // frame. HandleRequestShopInfo switches it on again.
    if (m_nextRefreshTime <= 0.0f) {
        startRefreshTime = false;
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestShopInfo, m_shopType);
        return;
    }
    // Unscaled time keeps the countdown at real speed when the game's time scale is changed or set
    // to zero.
    SetTime(m_nextRefreshTime - Engine::Time::UnscaledDeltaTime());
}

void CorpsMallManager::HandleRequestShopInfo(std::int32_t shopType, std::uint64_t nextRefreshTime,
                                             std::int32_t refreshLimitCount)
{
    // The topic carries answers for every shop type, so one meant for another shop must not
    // overwrite this page's cells or countdown.
    if (shopType != m_shopType)
        return;
    startRefreshTime = true;
    // No countdown value from the answer truncates to -1, so the label is written even if the new
    // time falls on the second already shown.
    m_ShownSecond = -1;
    SetTime(static_cast<float>(nextRefreshTime));
    if (Ui::UILabel* label = m_refreshLimitCountLabel.Resolve(*this))
        label->SetText(std::to_string(refreshLimitCount));
    struct Good {
        int Id, Count, Price, Times;
    };
    // Goods are gathered during the role read and the cells built afterwards, which keeps template
    // loading and widget work out of it.
    std::vector<Good> goods;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const auto at = [](const std::map<int, int>& map, int key) {
            auto it = map.find(key);
            return it == map.end() ? 0 : it->second;
        };
        // The map's ids drive the list; count, price or times missing under the same key become 0.
        for (const auto& [key, id] : role.m_GoodsId)
            goods.push_back({id, at(role.m_GoodsCount, key), at(role.m_GoodsPrice, key), at(role.m_BuyTimes, key)});
    });
    // The slot index is the position in key order, counted from 0. Layout follows once, after the
    // last cell is in place.
    for (std::size_t p = 0; p < goods.size(); ++p)
        AddOrUpdate(static_cast<int>(p), goods[p].Id, goods[p].Count, goods[p].Price, goods[p].Times);
    if (Ui::UITable* table = itemContainer.Resolve(*this))
        table->Reposition();
}

// Returns the first child of the table that no slot holds, and makes a new one only when all are
// taken. If slot 0 holds the first of three cells, the next call gives the second. After OnShow
// has emptied m_storeDic, every old cell is free again.
Engine::GameObject* CorpsMallManager::FreeCell()
{
    Ui::UITable* table = itemContainer.Resolve(*this);
    if (!table)
        return nullptr;
    Engine::Transform& cells = table->GetGameObject().GetTransform();
    for (int i = 0; i < cells.ChildCount(); ++i) {
        Engine::GameObject& cell = cells.GetChild(i)->GetGameObject();
        bool taken = false;
        for (const auto& [index, info] : m_storeDic)
            taken = taken || info.go.Get() == &cell;
        if (!taken)
            return &cell;
    }
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_CellPath, true);
    return original ? Engine::Instantiate(*original, &cells) : nullptr;
}

// Fills the slot's cell, taking one if the slot is new. Mind the argument order: price comes
// before remain here, but FillCell takes remain before price, and as all are int a swap would
// compile unnoticed.
void CorpsMallManager::AddOrUpdate(int index, int itemId, int count, int price, int remain)
{
    if (auto it = m_storeDic.find(index); it != m_storeDic.end()) {
        if (Engine::GameObject* cell = it->second.go.Get())
            FillCell(*cell, itemId, count, remain, price);
        it->second.ChangeTimes(remain);
        it->second.ID = itemId;
        it->second.Price = price;
        it->second.Index = index;
        return;
    }
    Engine::GameObject* cell = FreeCell();
    if (!cell)
        return;
    cell->SetActive(true);
    char name[16];
    // Zero padding makes text order agree with slot order: "00002" sorts before "00010", while
    // "10" would sort before "2".
    std::snprintf(name, sizeof name, "%05d", index);
    cell->SetName(name);
    if (Engine::Transform* priceNode = Child(*cell, "Price"))
        if (auto* button = priceNode->GetGameObject().GetComponent<Ui::UIButton>())
            button->onClick.Set([this, clicked = &priceNode->GetGameObject()] {
                Guarded("StoreItemClick", [this, clicked] { StoreItemClick(*clicked); });
            });
    FillCell(*cell, itemId, count, remain, price);
    storeInfo info;
    info.ChangeTimes(remain);
    info.go = cell;
    info.ID = itemId;
    info.Price = price;
    info.Index = index;
    // The cell counts as taken only from here on, so this must happen before the next FreeCell
    // call, or two slots would share one cell.
    m_storeDic[index] = info;
}

void CorpsMallManager::FillCell(Engine::GameObject& cell, int itemId, int count, int remain, int price)
{
    // An item id without a config row leaves the cell's contents as they were.
    const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(itemId);
    if (!item)
        return;
    if (Ui::UILabel* name = LabelAt(cell, "name"))
        name->SetText(RankColour(item->m_PropertyRank) + Ui::Markup::Escape(item->m_ItemName) + "[-]");
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Store_item, &cell, itemId, count);
    if (Ui::UILabel* label = LabelAt(cell, "Price/Label"))
        label->SetText(std::to_string(price));
    // Both marks follow the remaining purchases: shown at 0, hidden from 1 up. They are set either
    // way, since a reused cell may have them on.
    for (const char* mark : {"SellOut", "Matte"})
        if (Engine::Transform* node = Child(cell, mark))
            node->GetGameObject().SetActive(remain < 1);
    if (Engine::Transform* node = Child(cell, "Price/Currency"))
        if (auto* sprite = node->GetGameObject().GetComponent<Ui::UISprite>())
            sprite->SetSpriteName(m_currencySprite);
}

// The clicked object is the "Price" node, so its parent is the cell to look up in m_storeDic. A
// slot with no purchases left or an unknown item opens nothing.
void CorpsMallManager::StoreItemClick(Engine::GameObject& clicked)
{
    Engine::Transform* parent = clicked.GetTransform().Parent();
    if (!parent)
        return;
    for (const auto& [index, info] : m_storeDic) {
        if (info.go.Get() != &parent->GetGameObject() || info.CanBuyTime == 0 ||
            !ItemConfigProvider::Instance().GetDataById(info.ID))
            continue;
        UIManager& windows = UIManager::Instance();
        // The window is shown before it is looked up, and the pop-up then receives shop type and
        // slot index along with item and price.
        windows.ShowWindowByName(c_ItemProperty);
        Engine::GameObject* popup = windows.GetWindowGoByName(c_ItemProperty);
        auto* target = popup ? popup->GetComponent<ItemPropertyExchangeTarget>() : nullptr;
        if (!target) {
            LogSystem::Error("{0}: the item pop-up cannot offer slot {1}", WindowName(), info.Index);
            return;
        }
        target->ExchangeGoodsSetItemProperty(m_currencySprite, info.ID, info.ID, 0, 0, 0, info.Price, false, m_shopType,
                                             info.Index);
        return;
    }
}

void CorpsMallManager::RefreshShop() { LogicSystem::PublishLogicEvent(LogicTopics::GeRefreshShop, m_shopType); }

void CorpsMallManager::HandleBuyCorpsItem(std::int32_t result, std::int32_t index, std::int32_t remain)
{
    // Published before the result is examined, so a failed purchase gets it too.
    GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, false);
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(c_PurchasedTip),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
    bool hasRole = false;
    int id = 0;
    int count = 0;
    int price = 0;
    {
        // The lock covers only the role access. Its block ends before AddOrUpdate and InitUI,
        // since InitUI reads the role again.
        auto lock = LobbyClient::Instance().LockForWrite();
        if (RoleInfo* role = LobbyClient::Instance().CurrentRole()) {
            hasRole = true;
            const auto at = [](const std::map<int, int>& map, int key) {
                auto it = map.find(key);
                return it == map.end() ? 0 : it->second;
            };
            id = at(role->m_GoodsId, index);
            count = at(role->m_GoodsCount, index);
            price = at(role->m_GoodsPrice, index);
            role->m_ExchangeGoodsDic.Set(index, remain);
        }
    }
    if (!hasRole)
        return;
    AddOrUpdate(index, id, count, price, remain);
    // Redraws the balance after the purchase.
    InitUI();
}

void CorpsMallManager::HandleRefreshShop(std::int32_t result)
{
    // Only a failure shows anything here. Goods and countdown are redrawn when
    // HandleRequestShopInfo runs.
    if (result != 0)
        ErrorTipHelper::Instance().PublishErrorTip(result);
}
