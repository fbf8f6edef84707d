/*
 * Fills the panels and buttons of the item pop-up and carries out the taps on them. The purchase
 * views are layered: they run the single or comparison filling first, then record price and shop,
 * then swap the buttons for the buy button. The button handlers take no arguments and read the
 * fields the last filling stored, so a view has to write those fields before a tap can arrive.
 * isCompareUI and signforExchange tell the handlers which view is open.
 */
#include "frontend/bag/ItemProperty.h"

#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

std::string Dict(int id) { return StrDictionaryProvider::Instance().GetDictString(id); }

}

std::span<const WidgetPath> ItemProperty::WidgetPaths() const
{
    using W = ItemProperty;
    // With every widget optional, a Resolve may give null, so each result is tested here or passed
    // to a helper that tests it.
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::spriteBackLeft>("SpriteBackLeft", O),
        Widget<&W::spriteBackRight>("SpriteBackRight", O),
        Widget<&W::leftTitle>("SpriteBackLeft/line/Label", O),
        Widget<&W::rightTitle>("SpriteBackRight/line/Label", O),
        Widget<&W::leftLevel>("SpriteBackLeft/LabelLv", O),
        Widget<&W::rightLevel>("SpriteBackRight/LabelLv", O),
        Widget<&W::rightDescription>("SpriteBackRight/Container/DragThing/Bula", O),
        Widget<&W::buttonArea>("SpriteBackRight/Sprite", O),
        Widget<&W::spriteInlay>("SpriteInlay", O),
        Widget<&W::inlayLabel>("SpriteInlay/Label", O),
        Widget<&W::spriteUpdate>("SpriteUpdate", O),
        Widget<&W::updateLabel>("SpriteUpdate/Label", O),
        Widget<&W::spLevelUp>("SpriteUpdate/Icon", O, "spLevelUp"),
        Widget<&W::spriteSearch>("SpriteSearch", O),
        Widget<&W::spriteBuy>("SpriteBuy", O),
        Widget<&W::buyMoney>("SpriteBuy/money", O),
        Widget<&W::buyCurrency>("SpriteBuy/SpriteCurrency", O),
        Widget<&W::spriteSale>("SpriteSale", O),
        Widget<&W::closeButton>("CloseButton", O),
    };
    return s_Widgets;
}

void ItemProperty::OnInit()
{
    Engine::Transform* right = spriteBackRight.Resolve(*this);
    Engine::Transform* left = spriteBackLeft.Resolve(*this);
    CalculateUIPosition(right);
    CalculateUIPosition(left);
    // Both panel positions are saved before a view can move them. The single view puts the right
    // panel at the origin, and Compare needs these values to set the two side by side again.
    if (right)
        rightLocalPos = right->LocalPosition();
    if (left)
        leftLocalPos = left->LocalPosition();
    GetTransform().SetLocalPosition(Engine::Vector3(0.0f, -29.0f, 0.0f));
    // The stored handler keeps copies of the site pointer and the member pointer, so a site name
    // must outlive the button; the string literals below do. The reference to the widget is used
    // only during the call.
    auto wire = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (ItemProperty::*action)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
    };
    wire(spriteInlay, "InLay", &ItemProperty::InLay);
    wire(spriteBuy, "Buy", &ItemProperty::Buy);
    wire(spriteSale, "Sale", &ItemProperty::Sale);
    wire(spriteUpdate, "CheckOperation", &ItemProperty::CheckOperation);
    wire(spriteSearch, "UsingPlace", &ItemProperty::UsingPlace);
    wire(closeButton, "CloseItemProterty", &ItemProperty::CloseItemProterty);
}

void ItemProperty::OnHide()
{
    // However the pop-up closes, the purchase view ends with it: a later
    // plain view must not answer as a shop's.
    signforExchange = false;
}

// ---- helpers

void ItemProperty::Show(Ui::UIButton* button, bool shown)
{
    if (button)
        button->GetGameObject().SetActive(shown);
}

void ItemProperty::ShowNode(Engine::Transform* node, bool shown)
{
    if (node)
        node->GetGameObject().SetActive(shown);
}

void ItemProperty::SetTitle(Ui::UILabel* label, int dictId, const Engine::Color& color)
{
    if (!label)
        return;
    label->SetText(Dict(dictId));
    label->SetColor(color);
}

void ItemProperty::SetUpgradeEnabled(bool enabled)
{
    // The button keeps taking taps while grey: a tap then explains why it
    // cannot upgrade (CheckOperation).
    m_UpgradeEnabled = enabled;
    if (Ui::UISprite* sprite = spLevelUp.Resolve(*this))
        sprite->SetColor(enabled ? Engine::Color::White() : c_Grey);
    if (Ui::UIButton* button = spriteUpdate.Resolve(*this))
        button->SetDefaultColor(enabled ? Engine::Color::White() : c_Grey);
}

void ItemProperty::ScreenTip(int dictId, bool atOnce) const
{
    // Both branches send the same topic and arguments and differ only in the route: the logic
    // system's channel for the Gfx side, or GfxSystem itself.
    if (atOnce)
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict(dictId),
                                                  UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
    else
        GfxSystem::PublishGfxEvent(GfxTopics::GeScreenTipAligned, Dict(dictId), UIScreenTipPosEnum::AlignCenter,
                                   ScriptRuntime::Vector3());
}

// Stacks the blocks Property, StarRock and Bula below each other, with p as the running position.
// With Property at y -10 and a label height of 60, p.y becomes -10 - 60 + 20 = -50, where StarRock
// goes; a StarRock label of height 30 then puts Bula at -80. A missing block leaves p as it was.
// The views call this after filling the panel, since it reads the label heights at that moment.
void ItemProperty::CalculateUIPosition(Engine::Transform* panel)
{
    if (!panel)
        return;
    Engine::Transform* content = panel->Find("Container/DragThing");
    if (!content)
        return;
    Engine::Vector3 top = content->LocalPosition();
    // Only y is reset, which undoes any vertical shift of the content from an earlier item; x and
    // z stay.
    content->SetLocalPosition(Engine::Vector3(top.x, 0.0f, top.z));
    // Gives the node's label, not a number. Null means the node has none, and then no height is
    // subtracted for it.
    auto height = [](Engine::Transform& node) -> const Ui::UILabel* {
        return node.GetGameObject().GetComponent<Ui::UILabel>();
    };
    Engine::Vector3 p;
    if (Engine::Transform* prop = content->Find("Property")) {
        p = prop->LocalPosition();
        if (const Ui::UILabel* label = height(*prop))
            p = Engine::Vector3(p.x, p.y - static_cast<float>(label->Height()) + 20.0f, 0.0f);
    }
    if (Engine::Transform* star = content->Find("StarRock")) {
        star->SetLocalPosition(Engine::Vector3(p.x, p.y, 0.0f));
        if (const Ui::UILabel* label = height(*star))
            p = Engine::Vector3(p.x, p.y - static_cast<float>(label->Height()), 0.0f);
    }
    if (Engine::Transform* bula = content->Find("Bula"))
        bula->SetLocalPosition(Engine::Vector3(p.x, p.y, 0.0f));
}

void ItemProperty::SetItemHeadProperty(int itemId, int itemLevel, Engine::Transform* panel, Ui::UILabel* levelLabel)
{
    // Without a panel or an item row nothing is written, so the icon and level text of the
    // previous filling stay in place.
    if (!panel || !ItemConfigProvider::Instance().GetDataById(itemId))
        return;
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Item_Property, &panel->GetGameObject(), itemId, -1);
    if (levelLabel)
        levelLabel->SetText("Lv." + std::to_string(itemLevel));
}

// ---- the views

void ItemProperty::SetItemProperty(int itemid, int pos, int itemlevel, int propertyid, bool isUpgrade,
                                   bool hideBtnArea)
{
    (void)isUpgrade;
    Engine::Transform* right = spriteBackRight.Resolve(*this);
    Show(spriteInlay.Resolve(*this), true);
    Show(spriteUpdate.Resolve(*this), true);
    ShowNode(buttonArea.Resolve(*this), true);
    Show(spriteSearch.Resolve(*this), false);
    // The fields for the button handlers. signforExchange is not written here: the purchase view
    // sets it after this filling, and closing clears it.
    isCompareUI = false;
    ID = itemid;
    property = propertyid;
    position = pos;
    level = itemlevel;
    ShowNode(spriteBackLeft.Resolve(*this), false);
    // Alone on screen, the right panel goes to the origin; Compare moves it back to the saved
    // place.
    if (right)
        right->SetLocalPosition(Engine::Vector3());
    SetTitle(rightTitle.Resolve(*this), 152, c_TitleColor);
    // The single view offers no purchase. ExchangeGoodsSetItemProperty turns the buy button on
    // again afterwards, so it has to call this method first.
    Show(spriteBuy.Resolve(*this), false);
    Show(spriteSale.Resolve(*this), false);
    Show(spriteInlay.Resolve(*this), false);
    if (Ui::UILabel* label = updateLabel.Resolve(*this))
        label->SetText(Dict(121));
    int roleLevel = 0;
    // An upgrade needs a role whose level is above the item's: item level 9 with role level 10
    // enables the button, 10 with 10 greys it. Without a role the result is always grey, whatever
    // the item level.
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { roleLevel = role.m_Level; });
    SetUpgradeEnabled(hasRole && itemlevel < roleLevel);
    if (ItemConfigProvider::Instance().GetDataById(itemid))
        Show(spriteUpdate.Resolve(*this), !hideBtnArea);
    ShowNode(buttonArea.Resolve(*this), !hideBtnArea);
    SetItemHeadProperty(itemid, itemlevel, right, rightLevel.Resolve(*this));
    // Last, because the layout depends on what the filling wrote.
    CalculateUIPosition(right);
}

void ItemProperty::ShowItemProperty(int itemId, int itemLevel)
{
    // Runs the whole single view with position and property 0, then takes the buttons away. The
    // hiding must come after the call, which shows the update button and the button area again.
    SetItemProperty(itemId, 0, itemLevel, 0, false, false);
    Show(spriteInlay.Resolve(*this), false);
    Show(spriteUpdate.Resolve(*this), false);
    ShowNode(buttonArea.Resolve(*this), false);
    Show(spriteSearch.Resolve(*this), false);
    // SetItemProperty does not write curItemId; this view and the single purchase view set it
    // themselves.
    curItemId = itemId;
}

void ItemProperty::Compare(int leftitem, int leftlevel, int leftpropertyid, int rightitem, int rightlevel,
                           int rightpropertyid, int pos)
{
    (void)leftpropertyid;
    // The right item is the one in focus: ID, property and position come from it, so Sale and the
    // description act on the right item. The left one is only displayed.
    isCompareUI = true;
    ID = rightitem;
    property = rightpropertyid;
    position = pos;
    Engine::Transform* left = spriteBackLeft.Resolve(*this);
    Engine::Transform* right = spriteBackRight.Resolve(*this);
    // A left id of 0 means there is nothing to compare with: the left panel is hidden, the right
    // one takes the origin and the title changes from text 152 to 153.
    if (leftitem != 0) {
        if (left) {
            left->SetLocalPosition(leftLocalPos);
            left->GetGameObject().SetActive(true);
        }
        // An earlier single view may have left the panel at the origin, so the place saved in
        // OnInit is written back each time.
        if (right)
            right->SetLocalPosition(rightLocalPos);
        SetTitle(rightTitle.Resolve(*this), 152, Engine::Color::White());
    } else {
        ShowNode(left, false);
        if (right)
            right->SetLocalPosition(Engine::Vector3());
        SetTitle(rightTitle.Resolve(*this), 153, Engine::Color::White());
    }
    if (Ui::UILabel* label = inlayLabel.Resolve(*this))
        label->SetText(Dict(116));
    // A comparison offers inlay and sale. ExchangeGoodsCompare runs this first and then replaces
    // both with the buy button.
    Show(spriteInlay.Resolve(*this), true);
    Show(spriteUpdate.Resolve(*this), false);
    Show(spriteSearch.Resolve(*this), false);
    Show(spriteBuy.Resolve(*this), false);
    Show(spriteSale.Resolve(*this), true);
    // The left head is also filled only when the right item has a row.
    if (ItemConfigProvider::Instance().GetDataById(rightitem) && right) {
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Item_Property, &right->GetGameObject(), rightitem, -1);
        SetItemHeadProperty(leftitem, leftlevel, left, leftLevel.Resolve(*this));
        SetItemHeadProperty(rightitem, rightlevel, right, rightLevel.Resolve(*this));
    }
    CompareProperty();
    CalculateUIPosition(left);
    CalculateUIPosition(right);
}

void ItemProperty::CompareProperty()
{
    // Compare sets the flag and ID before calling, so the row found below is that of the right
    // item. A missing row leaves the earlier description standing.
    if (!isCompareUI)
        return;
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(ID);
    Ui::UILabel* label = rightDescription.Resolve(*this);
    if (row && label)
        label->SetText(row->m_Description);
}

void ItemProperty::RecordExchange(int exchangedid, int currency, int shopType, int index)
{
    // Has to run before SetExchangeGoods, which shows the price from exchangeCurrency and, through
    // CurrencyHeld, reads the shop kind and the good's id. Despite its name, exchangeCurrency
    // holds an amount, the price, not a kind of currency.
    signforExchange = true;
    exchangedId = exchangedid;
    exchangeCurrency = currency;
    m_shopType = shopType;
    m_index = index;
}

void ItemProperty::ExchangeGoodsSetItemProperty(const std::string& sprite, int exchangedid, int itemid, int pos,
                                                int itemlevel, int propertyid, int currency, bool isUpgrade,
                                                int shopType, int index)
{
    SetItemProperty(itemid, pos, itemlevel, propertyid, isUpgrade, false);
    RecordExchange(exchangedid, currency, shopType, index);
    curItemId = itemid;
    if (ItemConfigProvider::Instance().GetDataById(itemid))
        SetExchangeGoods(sprite, 162);
}

void ItemProperty::ExchangeGoodsCompare(const std::string& sprite, int exchangedid, int leftitem, int leftlevel,
                                        int leftpropertyid, int rightitem, int rightlevel, int rightpropertyid,
                                        int pos, int currency, int shopType, int index)
{
    // Compare comes first because it shows the sale and inlay buttons that SetExchangeGoods must
    // hide.
    Compare(leftitem, leftlevel, leftpropertyid, rightitem, rightlevel, rightpropertyid, pos);
    RecordExchange(exchangedid, currency, shopType, index);
    SetExchangeGoods(sprite, 161);
}

void ItemProperty::SetExchangeGoods(const std::string& sprite, int titleId)
{
    Show(spriteBuy.Resolve(*this), true);
    Show(spriteSearch.Resolve(*this), false);
    // Without a role neither the price text nor its colour is touched. With one, a price of 100
    // turns red at 99 held and white at 100.
    if (LobbyClient::Instance().HasCurrentRole()) {
        if (Ui::UILabel* money = buyMoney.Resolve(*this)) {
            money->SetText(std::to_string(exchangeCurrency));
            // The same holding the purchase checks: a payable price is white.
            money->SetColor(CurrencyHeld() < exchangeCurrency ? c_Red : Engine::Color::White());
        }
    }
    if (Ui::UISprite* icon = buyCurrency.Resolve(*this))
        icon->SetSpriteName(sprite);
    Show(spriteInlay.Resolve(*this), false);
    Show(spriteUpdate.Resolve(*this), false);
    Show(spriteSale.Resolve(*this), false);
    SetTitle(rightTitle.Resolve(*this), titleId, Engine::Color::White());
}

int ItemProperty::CurrencyHeld() const
{
    int held = 0;
    const int shop = m_shopType;
    const int storeId = exchangedId;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // A positive shop kind alone decides the currency, and the good's id is then ignored. Kind
        // 0 goes on to the store row. A kind outside the enum counts as holding 0.
        if (shop > 0) {
            switch (static_cast<ShopType>(shop)) {
            case ShopType::ToolShop:
            case ShopType::SecretShop:
            // The VIP shop sells for diamonds too: a holding of 0 would refuse
            // every one of its purchases.
            case ShopType::VipShop:
                held = role.m_Gold;
                break;
            case ShopType::StoryShop:
                held = role.Bag().GetItemCount(c_StoryCurrencyItem, 0);
                break;
            case ShopType::HonorShop:
                held = role.Bag().GetItemCount(c_HonorCurrencyItem, 0);
                break;
            case ShopType::Legion:
                held = role.m_Reputation;
                break;
            default:
                held = 0;
                break;
            }
            // Leaves only the lambda; the amount found is still returned below.
            return;
        }
        const StoreConfig* row = StoreConfigProvider::Instance().GetDataById(storeId);
        if (!row)
            return;
        // The field names do not match the item names: the gold item is held in m_Money and the
        // diamond item in m_Gold. Any other currency in the row is read from m_ExchangeCurrency.
        if (row->m_Currency == ItemConfigProvider::GetGoldId())
            held = role.m_Money;
        else if (row->m_Currency == ItemConfigProvider::GetDiamondId())
            held = role.m_Gold;
        else
            held = role.m_ExchangeCurrency;
    });
    return held;
}

// ---- the buttons

void ItemProperty::Buy()
{
    // Two kinds of purchase part here. A shop kind above 0 sends GeNewBuyItem with the index, the
    // good's id and the kind; kind 0 sends GeExchangeGoods with the good's id and needs a store
    // row for it.
    const bool hasRole = LobbyClient::Instance().HasCurrentRole();
    if (hasRole && m_shopType > 0) {
        // Strictly less, so holding exactly the price is enough: 50 held pays for 50.
        if (CurrencyHeld() < exchangeCurrency) {
            // Stays open in the purchase view: the player may still buy elsewhere.
            ScreenTip(163, false);
            return;
        }
        GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, true);
        // The range matches the kinds ToolShop to Legion. The index is the one RecordExchange
        // stored, and the event is sent only when it is not negative.
        if (m_shopType >= 1 && m_shopType <= 6 && m_index >= 0)
            LogicSystem::PublishLogicEvent(LogicTopics::GeNewBuyItem, m_index, exchangedId, m_shopType);
        UIManager::Instance().HideWindowByName(c_WindowName);
        signforExchange = false;
        return;
    }
    if (!hasRole || !StoreConfigProvider::Instance().GetDataById(exchangedId))
        return;
    // Unlike the shops above, the general store closes the pop-up after a refusal as well, since
    // the hide below serves both outcomes.
    if (CurrencyHeld() < exchangeCurrency) {
        ScreenTip(163, false);
    } else {
        GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, true);
        LogicSystem::PublishLogicEvent(LogicTopics::GeExchangeGoods, exchangedId, false);
    }
    UIManager::Instance().HideWindowByName(c_WindowName);
    signforExchange = false;
}

void ItemProperty::Sale()
{
    // Three lists of one element each: item id, random property and a count of 1. The event goes
    // out before the pop-up closes.
    LogicSystem::PublishLogicEvent(LogicTopics::GeDiscardItem, std::vector<std::int32_t>{ID},
                                   std::vector<std::int32_t>{property}, std::vector<std::int32_t>{1});
    CloseItemProterty();
}

void ItemProperty::InLay()
{
    // Only a comparison shows this button. The tip is sent after the pop-up closes, and without a
    // role or an item row the tap just closes it.
    if (!isCompareUI)
        return;
    CloseItemProterty();
    if (LobbyClient::Instance().HasCurrentRole() && ItemConfigProvider::Instance().GetDataById(ID))
        ScreenTip(46, true);
}

void ItemProperty::CheckOperation()
{
    // A comparison or purchase view answers with its own tip and never gets to the level check,
    // which reads the level stored by the single view.
    if (isCompareUI || signforExchange) {
        ScreenTip(171, false);
        return;
    }
    int roleLevel = -1;
    // The -1 is only a starting value, as the levels are compared only if a role was read. Item
    // and role both at level 10 bring up tip 170.
    if (LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { roleLevel = role.m_Level; }) &&
        roleLevel == level)
        ScreenTip(170, false);
}

void ItemProperty::CloseItemProterty()
{
    // The grey state and the hidden button area are undone before the window goes, so they do not
    // carry over to the next opening.
    SetUpgradeEnabled(true);
    ShowNode(buttonArea.Resolve(*this), true);
    signforExchange = false;
    UIManager::Instance().HideWindowByName(c_WindowName);
}
