/*
 * Draws the goods of one currency into reusable grid cells and keeps them in step with lobby
 * messages. ChangeStore sets the currency, fills the grid from the shop table as if nothing had
 * been bought, then publishes a request for the real counts, which come back through
 * SyncExchangeData. Both paths end in AddItem, where storeDic ties a good's id to its cell and
 * purchases left. Clicks only open pop-ups or publish logic events; ManageExchangeGoods applies
 * the results. OnFrame polls the owned amount, and lastcurrency carries it to the price colours.
 */
#include "frontend/shops/Store.h"

#include <any>
#include <string>
#include <vector>

#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/bag/ItemPropertyExchangeTarget.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// PriceColour picks between these two: brown when the owned amount covers the price, red when it
// falls short.
const Engine::Color c_PriceColour(131.0f / 255.0f, 67.0f / 255.0f, 0.0f, 1.0f);
const Engine::Color c_ShortColour(1.0f, 0.0f, 0.0f, 1.0f);

// The field names do not line up with the currencies: the gold id reads m_Money and the diamond id
// reads m_Gold. Any other id, 0 included, falls through to m_ExchangeCurrency.
int OwnedAmount(const RoleInfo& role, std::int32_t currency)
{
    if (currency == ItemConfigProvider::GetGoldId())
        return role.m_Money;
    if (currency == ItemConfigProvider::GetDiamondId())
        return role.m_Gold;
    return role.m_ExchangeCurrency;
}

}

std::span<const WidgetPath> Store::WidgetPaths() const
{
    using W = Store;
    constexpr auto O = WidgetNeed::Optional;
    // The table is static because the returned span points into it after the call ends. Every
    // entry is optional, so code that uses these widgets has to cope with a null Resolve.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::gridGo>("sp_heikuang/ScrollView/Grid", O),
        Widget<&W::currencyLabel>("suipian/Label", O),
        Widget<&W::currencyButton>("suipian/Seacher", O),
        Widget<&W::closeButton>("CloseButton", O),
        Widget<&W::refreshButton>("RefreshButton", O),
    };
    return s_Widgets;
}

void Store::OnInit()
{
    Subscribe(GfxTopics::GeExchangeGoods, [this](std::int32_t currency, bool refresh, GeneralOperationResult result,
                                                 std::int32_t goodId, std::int32_t count) {
        ManageExchangeGoods(currency, refresh, result, goodId, count);
    });
    Subscribe(GfxTopics::GeSyncExchanges, [this](std::int32_t currency, const std::vector<std::int32_t>& ids,
                                                 const std::vector<std::int32_t>& counts) {
        SyncExchangeData(currency, ids, counts);
    });
    // The count feeds the price shown by RequestRefresh. Currency 0 resets it whatever currency is
    // on show, and a count for some other currency is ignored.
    Subscribe(GfxTopics::GeRefreshExchangeNum, [this](std::int32_t currency, std::int32_t count) {
        if (currency == currencyId)
            refreshNum = count;
        else if (currency == 0)
            refreshNum = 0;
    });
    // A refresh lost with the link is never answered: the hint comes down.
    Subscribe(GfxTopics::GeLobbyRequestFailed, [this](std::int32_t request) {
        if (m_HintShown && request == static_cast<std::int32_t>(JsonMessageID::RequestRefreshExchange))
            WaitHint(false);
    });
    // Binds a button to a member function, with the click run inside Guarded under the given site
    // name. A button that does not resolve is skipped.
    auto wire = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (Store::*action)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
    };
    wire(closeButton, "CloseStore", &Store::CloseStore);
    wire(refreshButton, "RequestRefresh", &Store::RequestRefresh);
    wire(currencyButton, "CurrencyButton", &Store::CurrencyButton);
    // Applies a currency that ChangeStore parked before the start. An id of 0 or an empty sprite
    // name means none was parked.
    if (gridGo.Resolve(*this) && cid != 0 && !cname.empty())
        ChangeStore(cid, cname);
    int exchange = 0;
    // If the role cannot be read, exchange keeps its 0 and the label shows 0 until OnFrame sees a
    // different amount.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { exchange = role.m_ExchangeCurrency; });
    if (Ui::UILabel* label = currencyLabel.Resolve(*this))
        label->SetText(std::to_string(exchange));
}

void Store::OnHide()
{
    // A refresh still waiting for its answer keeps no hint over the city.
    if (m_HintShown)
        WaitHint(false);
}

// Polls the amount instead of waiting for a message, and does further work only when it has
// changed. Without a readable role the last colours and label stay as they are.
void Store::OnFrame()
{
    int amount = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { amount = OwnedAmount(role, currencyId); }))
        return;
    if (amount == lastcurrency)
        return;
    // Must be stored before RepaintAll, because PriceColour compares prices with lastcurrency and
    // not with a parameter.
    lastcurrency = amount;
    ++m_Repaints;
    RepaintAll();
    if (Ui::UILabel* label = currencyLabel.Resolve(*this))
        label->SetText(std::to_string(amount));
}

// The flag remembers that this window raised the hint, so OnHide and the failed-request handler do
// not take down one it did not raise.
void Store::WaitHint(bool shown)
{
    m_HintShown = shown;
    ShopFeedback::ConnectHint(shown);
}

// Only parks the pair for OnInit. The currency on show, currencyId, is untouched, and a second
// call before the start replaces the first.
void Store::SetCurrencyIdAndSprite(std::int32_t id, const std::string& name)
{
    cid = id;
    cname = name;
}

void Store::ChangeStore(std::int32_t currencyid, const std::string& spritename)
{
    if (!IsInited()) {
        // Not started yet: its start applies the currency.
        SetCurrencyIdAndSprite(currencyid, spritename);
        return;
    }
    // The same currency again skips the rebuild, so the cells and their counts stay. The hint
    // raised here comes down within RebuildGoods, since ManageExchangeGoods starts by lowering it.
    if (currencyid != currencyId) {
        WaitHint(true);
        if (Ui::UIButton* button = currencyButton.Resolve(*this))
            button->SetNormalSprite(spritename);
        // Both values have to be in place before RebuildGoods: the id selects the table rows and
        // the sprite name is painted into the cells.
        currencyId = currencyid;
        currencySprite = spritename;
        // Emptying the map is what frees the cells, as CellInUse looks nowhere else. Going from 8
        // goods to 5, the first five cells are taken over and HideUnusedCells switches off the
        // other three.
        storeDic.clear();
        RebuildGoods();
        HideUnusedCells();
        LogicSystem::PublishLogicEvent(LogicTopics::GeSyncExchanges, currencyId);
    }
    // Sent on every call to a started store, even when the currency did not change.
    LogicSystem::PublishLogicEvent(LogicTopics::GeSyncExchanges, std::int32_t{0});
}

// Plays the part of a successful refresh answer, so the goods appear at once with 0 bought. The
// counts that arrive later through SyncExchangeData correct the same cells in place.
void Store::RebuildGoods()
{
    ManageExchangeGoods(currencyId, true, GeneralOperationResult::LC_Succeed, 0, 0);
}

void Store::CloseStore() { UIManager::Instance().HideWindowByName(c_WindowName); }

// Compares object identity through the weak references in storeDic. An entry whose cell is gone
// yields null and matches nothing.
bool Store::CellInUse(const Engine::GameObject& cell) const
{
    for (const auto& [id, info] : storeDic)
        if (info.go.Get() == &cell)
            return true;
    return false;
}

// Returns the first grid child that no good holds, hidden or not. Null tells AddItem to
// instantiate a new cell from the template.
Engine::GameObject* Store::FreeCell()
{
    Ui::UIGrid* grid = gridGo.Resolve(*this);
    if (!grid)
        return nullptr;
    for (Engine::Transform* child : grid->GetTransform().Children())
        if (!CellInUse(child->GetGameObject()))
            return &child->GetGameObject();
    return nullptr;
}

// Surplus cells are switched off, not destroyed, so FreeCell can hand them out again later.
void Store::HideUnusedCells()
{
    Ui::UIGrid* grid = gridGo.Resolve(*this);
    if (!grid)
        return;
    for (Engine::Transform* child : grid->GetTransform().Children())
        if (!CellInUse(child->GetGameObject()))
            child->GetGameObject().SetActive(false);
}

// Adds a good or updates the one already on show; bought is the number of purchases already made,
// not a change to it. An id without a table row is ignored.
void Store::AddItem(std::int32_t goodId, std::int32_t bought)
{
    const StoreConfig* row = StoreConfigProvider::Instance().GetDataById(goodId);
    if (!row)
        return;
    // With a limit of 5 and 2 bought, 3 are left. A good without a daily limit gets a constant 1,
    // which keeps it clickable, since StoreItemClick turns away a count of 0.
    const int left = row->m_HaveDayLimit ? row->m_DayLimit - bought : 1;
    // A good already on show keeps its cell, so repeated syncs neither duplicate it nor move it.
    auto found = storeDic.find(goodId);
    if (found != storeDic.end()) {
        if (Engine::GameObject* cell = found->second.go.Get())
            PaintCell(*cell, *row, left);
        found->second.ChangeTimes(left);
        return;
    }
    Ui::UIGrid* grid = gridGo.Resolve(*this);
    if (!grid)
        return;
    Engine::GameObject* cell = FreeCell();
    if (!cell) {
        auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_CellTemplate, true);
        if (!original) {
            LogSystem::Error("Store: the cell template {0} is missing", std::string(c_CellTemplate));
            return;
        }
        cell = Engine::Instantiate(*original, &grid->GetTransform());
        if (!cell)
            return;
    }
    // A reused cell may have been switched off by HideUnusedCells.
    cell->SetActive(true);
    cell->SetName(ShopFeedback::CellName(goodId));
    if (auto* button = cell->GetComponent<Ui::UIButton>()) {
        // A reused cell answers for its new good only.
        button->onClick.Clear();
        // The handler holds a reference that is looked up at click time, so a cell destroyed in
        // the meantime is not touched.
        Engine::ObjectRef<Engine::GameObject> target(cell);
        button->onClick.Add([this, target] {
            Guarded("StoreItemClick", [&] {
                if (Engine::GameObject* live = target.Get())
                    StoreItemClick(*live);
            });
        });
    }
    PaintCell(*cell, *row, left);
    // Registering the good is what marks the cell as taken. Without it the next AddItem would get
    // the same cell from FreeCell.
    storeDic.emplace(goodId, storeInfo(left, goodId, cell, 0, 0));
}

// Writes everything a cell shows. left is passed in because a new good is painted before it has an
// entry in storeDic.
void Store::PaintCell(Engine::GameObject& cell, const StoreConfig& row, int left)
{
    const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(row.m_ItemId);
    if (!item)
        return;
    if (auto* name = ChildOf<Ui::UILabel>(cell, "name")) {
        name->SetText(item->m_ItemName);
        name->SetColor(StoreQualityColour(item->m_PropertyRank));
    }
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Store_item, &cell, row.m_ItemId, row.m_ItemNum);
    // The next purchase's price, on the one ladder the pop-up and the lobby use.
    const int price = row.PriceOfPurchase(row.m_DayLimit - left + 1);
    if (auto* label = ChildOf<Ui::UILabel>(cell, "Price/Label")) {
        label->SetText(std::to_string(price));
        label->SetColor(PriceColour(price));
    }
    const bool soldOut = row.m_HaveDayLimit && left < 1;
    // Both marks are set either way, because a reused cell may still carry those of the good it
    // showed before.
    ActivateChild(cell, "SellOut", soldOut);
    ActivateChild(cell, "Matte", soldOut);
    if (auto* sprite = ChildOf<Ui::UISprite>(cell, "Price/Currency"))
        sprite->SetSpriteName(currencySprite);
}

// An amount equal to the price is enough: 100 owned against a price of 100 stays brown, 99 turns
// red.
Engine::Color Store::PriceColour(int price) const { return lastcurrency < price ? c_ShortColour : c_PriceColour; }

void Store::RepaintAll()
{
    // Only the owned amount changed: every price keeps its text and takes
    // the colour of the new amount.
    const StoreConfigProvider& rows = StoreConfigProvider::Instance();
    for (const auto& [id, info] : storeDic) {
        Engine::GameObject* cell = info.go.Get();
        const StoreConfig* row = rows.GetDataById(id);
        // PaintCell writes no price when the item row is missing, so there is nothing to recolour
        // for such a good.
        if (!cell || !row || !ItemConfigProvider::Instance().GetDataById(row->m_ItemId))
            continue;
        if (auto* label = ChildOf<Ui::UILabel>(*cell, "Price/Label"))
            label->SetColor(PriceColour(row->PriceOfPurchase(row->m_DayLimit - info.CanBuyTime + 1)));
    }
}

void Store::SyncExchangeData(std::int32_t currency, const std::vector<std::int32_t>& ids,
                             const std::vector<std::int32_t>& counts)
{
    // ids and counts are parallel lists, so a pair of unequal length is dropped whole. So is a
    // sync for a currency the player has since left.
    if (currency != currencyId || ids.size() != counts.size())
        return;
    for (std::size_t k = 0; k < ids.size(); ++k)
        AddItem(ids[k], counts[k]);
}

// Handles two kinds of answer: with refresh set, the whole list starts afresh; otherwise one
// purchase has finished and goodId and count describe it.
void Store::ManageExchangeGoods(std::int32_t currency, bool refresh, GeneralOperationResult result,
                                std::int32_t goodId, std::int32_t count)
{
    // Comes before the currency check, so an answer for another currency still takes the hint
    // down. Currency 0 passes that check and applies to whatever is on show.
    WaitHint(false);
    if (currency != 0 && currency != currencyId)
        return;
    const StrDictionaryProvider& dict = StrDictionaryProvider::Instance();
    using R = GeneralOperationResult;
    if (refresh) {
        if (result == R::LC_Succeed) {
            // A refresh gives back the full daily limit: each good of this currency is repainted
            // with 0 purchases. Goods already on show keep their cells.
            for (const auto& row : StoreConfigProvider::Instance().StoreDictionaryMgr().Rows())
                if (row && row->m_Currency == currencyId)
                    AddItem(row->Id, 0);
        } else if (result == R::LC_Failure_CostError) {
            ShopFeedback::Dialog(dict.GetDictString(123), dict.GetDictString(140));
        }
    } else if (result == R::LC_Succeed) {
        // count is taken as the purchases made so far: with a limit of 5 and a count of 3, the
        // cell shows 2 left.
        AddItem(goodId, count);
        const StoreConfig* row = StoreConfigProvider::Instance().GetDataById(goodId);
        const ItemConfig* item = row ? ItemConfigProvider::Instance().GetDataById(row->m_ItemId) : nullptr;
        if (item)
            ShopFeedback::ScreenTip(dict.GetDictString(1005) + item->m_ItemName + "X" + std::to_string(row->m_ItemNum));
    } else {
        const int text = result == R::LC_Failure_CostError             ? 1000
                         : result == R::LC_Failure_LevelError          ? 1002
                         : result == R::LC_Failure_Overflow            ? 1001
                         : result == R::LC_Failuer_Bag_SpaceNotEnough ? 1805
                                                                       : 1003;
        ShopFeedback::ScreenTip(dict.GetDictString(text));
    }
    if (Ui::UIGrid* grid = gridGo.Resolve(*this))
        grid->Reposition();
}

// Only asks the player. Nothing goes to the lobby until the dialog answers and Yes accepts it.
void Store::RequestRefresh()
{
    const StrDictionaryProvider& dict = StrDictionaryProvider::Instance();
    Engine::ObjectRef<Store> self(this);
    // The price grows by one step per refresh already made: 50 for the first, 150 after two.
    ShopFeedback::Dialog(dict.Format(1006, {std::any(c_RefreshStep * (refreshNum + 1))}), std::string(),
                         std::any(dict.GetDictString(140)), std::any(dict.GetDictString(157)),
                         MyAction<std::int32_t>([self](std::int32_t button) {
                             // The store may be gone by the time the player answers.
                             if (Store* store = self.Get())
                                 store->Guarded("Yes", [&] { store->Yes(button); });
                         }));
}

void Store::Yes(std::int32_t button)
{
    // Any button value other than 1 ends here with no request and no hint.
    if (button != 1)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeRefreshExchanges, currencyId);
    WaitHint(true);
}

// Finds the good by the clicked cell object, not by its name. A sold-out good has a count of 0 and
// is passed over, so its click does nothing.
void Store::StoreItemClick(Engine::GameObject& cell)
{
    for (const auto& [id, info] : storeDic) {
        if (info.go.Get() != &cell || info.CanBuyTime == 0)
            continue;
        const StoreConfig* row = StoreConfigProvider::Instance().GetDataById(id);
        if (!row || !ItemConfigProvider::Instance().GetDataById(row->m_ItemId))
            return;
        UIManager& windows = UIManager::Instance();
        windows.ShowWindowByName("ItemProperty");
        // The window is fetched after it is shown, and both it and its exchange component are
        // checked, since either can be missing.
        Engine::GameObject* popup = windows.GetWindowGoByName("ItemProperty");
        auto* target = popup ? popup->GetComponent<ItemPropertyExchangeTarget>() : nullptr;
        if (!target) {
            LogSystem::Error("Store: the item pop-up cannot offer good {0}", id);
            return;
        }
        // Despite its name, GetCurrency returns the price of the next purchase, worked out from
        // the times left. The pop-up thus gets the same step of the price ladder as the label.
        target->ExchangeGoodsSetItemProperty(currencySprite, id, row->m_ItemId, 0, 0, 0, info.GetCurrency(), false,
                                             0, 0);
        return;
    }
}

void Store::CurrencyButton()
{
    UIManager::Instance().ShowWindowByName("ItemSourceTips");
    // Published after the window is shown; a window that subscribes as it starts would miss an
    // earlier event.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeItemComeFrom, currencyId);
}

// ---- the main city's switch

StoreSwitch& StoreSwitch::Instance()
{
    static StoreSwitch s_Instance;
    return s_Instance;
}

// False means the object carries no Store. True says only that the request was handed over: a
// store not yet started keeps it for later.
bool StoreSwitch::ChangeStore(Engine::GameObject& storeWindow, std::int32_t currencyId, const std::string& spriteName)
{
    Store* store = storeWindow.GetComponent<Store>();
    if (!store)
        return false;
    store->ChangeStore(currencyId, spriteName);
    return true;
}
