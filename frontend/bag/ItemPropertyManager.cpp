/*
 * Runs the pop-up for one item: its texts and icon, and three buttons whose meaning depends on the
 * item and its count. SetItemInfo must precede the Init...Button methods, because they choose
 * their handlers by the stored count. With one item a tap acts at once; with two or more it opens
 * the count entry window, whose callback returns to UseCount or SellCount. Uses and sales leave as
 * logic events, after which the pop-up is hidden.
 */
#include "frontend/bag/ItemPropertyManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/Foundation/SaturatingCount.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "frontend/bag/BagItemActions.h"
#include "frontend/bag/CalculaterManage.h"
#include "frontend/bag/GodEquipManager.h"
#include "frontend/bag/ItemGetWay.h"
#include "frontend/bag/ItemGetWayManager.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The window's component of type W, the window loaded (hidden) when it is
// not yet.
template <class W>
W* WindowOf(const char* name)
{
    Engine::GameObject* object = UIManager::Instance().TryGetWindowGameObject(name);
    return object ? object->GetComponent<W>() : nullptr;
}

Ui::UILabel* LabelOf(Ui::UIButton* button)
{
    // The caption is taken from the first child only; null when there is no child or it carries no
    // label.
    if (!button || button->GetTransform().ChildCount() == 0)
        return nullptr;
    return button->GetTransform().GetChild(0)->GetGameObject().GetComponent<Ui::UILabel>();
}

}

std::span<const WidgetPath> ItemPropertyManager::WidgetPaths() const
{
    using W = ItemPropertyManager;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::button01>("Buttons/Button01", O, "button01"),
        Widget<&W::button02>("Buttons/Button02", O, "button02"),
        Widget<&W::button03>("Buttons/Button03", O, "button03"),
        Widget<&W::name>("Name", O, "name"),
        Widget<&W::description>("Description", O, "description"),
        Widget<&W::money>("Money", O, "money"),
        Widget<&W::num>("Num", O, "num"),
        Widget<&W::icon>("Icon", O, "icon"),
    };
    return s_Widgets;
}

// Decided by the first decimal digit alone: 4 and 400123 are runes, 140000 is not, and neither is
// -4, whose text starts with the minus sign.
bool ItemPropertyManager::IsRune(int itemId) { return std::to_string(itemId).starts_with('4'); }

void ItemPropertyManager::OpenFor(int itemId, int propertyId, int count)
{
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(itemId);
    if (!row)
        return;
    std::unique_ptr<ItemDataInfo> data;
    // Without a role the data stays null; the pop-up still opens, with the texts of the row and
    // the count passed in.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { data = role.Bag().GetItemDataInAll(itemId, propertyId); });
    // The role's copy leaves the property out; it is the one the entry was found by.
    if (data)
        data->SetRandomProperty(propertyId);
    auto* popup = WindowOf<ItemPropertyManager>(c_WindowName);
    if (!popup)
        return;
    // The order matters: the button setup reads the count stored here, and the window is shown
    // last so that it appears with the new item already in place. The data lives only until this
    // method returns, so SetItemInfo makes its own copy.
    popup->SetItemInfo(row, data.get(), count);
    if (IsRune(itemId))
        popup->InitRuneButton();
    else
        popup->InitConsumablesButton();
    UIManager::Instance().ShowWindowByName(c_WindowName);
}

void ItemPropertyManager::SetItemInfo(const ItemConfig* config, const ItemDataInfo* data, int count)
{
    // Kept as a bare pointer, so the row must outlive its use here, unlike the item data, which is
    // copied on the next line.
    itemConfig = config;
    itemData = data ? std::make_shared<ItemDataInfo>(*data) : nullptr;
    itemNum = count;
    if (config) {
        if (Ui::UILabel* label = name.Resolve(*this))
            label->SetText(config->m_ItemName);
        if (Ui::UILabel* label = description.Resolve(*this))
            label->SetText(config->m_Description);
    }
    if (Ui::UILabel* label = money.Resolve(*this))
        label->SetText("");
    // A count of 0 or less is shown as blank, not as a number.
    if (Ui::UILabel* label = num.Resolve(*this))
        label->SetText(count > 0 ? std::to_string(count) : std::string());
    if (Ui::UISprite* cell = icon.Resolve(*this); cell && config)
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_Cell, &cell->GetGameObject(), config->m_ItemId,
                                                 -1);
    if (!itemData)
        return;
    // The limit counts every stack of that id and property, not only the first.
    const int id = itemData->ItemId();
    const int property = itemData->RandomProperty();
    // Stacks of 99 and 20 with the same id and property give a limit of 119; a stack with another
    // property is left out. The addition saturates, so a very large total stops at the top instead
    // of overflowing.
    int held = 0;
    if (LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            for (const auto& item : role.Bag().m_Items)
                if (item && item->ItemId() == id && item->RandomProperty() == property)
                    held = SaturatingAdd(held, item->ItemNum()).Value;
        }))
        limitNum = held;
}

void ItemPropertyManager::ButtonSetEnable(Ui::UIButton* button, bool enabled)
{
    if (!button)
        return;
    // The collider goes off together with the colour: the grey is only the look, while the
    // collider is what receives the tap.
    if (auto* collider = button->GetGameObject().GetComponent<Engine::Collider>())
        collider->SetEnabled(enabled);
    const Engine::Color color = enabled ? Engine::Color::White() : c_Grey;
    button->SetDefaultColor(color);
    if (Ui::UILabel* label = LabelOf(button))
        label->SetColor(color);
}

void ItemPropertyManager::SetButton(Ui::UIButton* button, const char* text)
{
    if (!button)
        return;
    // Undoes the hiding or greying left by the previous item. Callers that want the button off
    // must therefore do it after this call.
    button->GetGameObject().SetActive(true);
    ButtonSetEnable(button, true);
    if (Ui::UILabel* label = LabelOf(button))
        label->SetText(text);
}

void ItemPropertyManager::OnClick(Ui::UIButton* button, const char* site, std::function<void(Ui::UIButton&)> action)
{
    if (!button)
        return;
    // The same buttons are set up again for each item. Without the clearing, handlers would pile
    // up and one tap would also run the actions of earlier items.
    button->onClick.Clear();
    // The handler holds a reference instead of the pointer, so the action is skipped once the
    // button no longer exists.
    Engine::ObjectRef<Ui::UIButton> self(button);
    button->onClick.Add([this, site, action = std::move(action), self]() mutable {
        Guarded(site, [&] {
            if (Ui::UIButton* live = self.Get())
                action(*live);
        });
    });
}

void ItemPropertyManager::SellButton(Ui::UIButton* button, bool materials)
{
    if (!button)
        return;
    SetButton(button, c_SellText);
    // Two or more items ask for a number first, exactly one is sold straight away, and with none
    // the button is hidden.
    if (itemNum >= 2) {
        // Needed only for materials, whose sell button is Button01: OpenCalculater looks at
        // calType01 for that button, while Button02 always sells.
        if (materials)
            calType01 = CalculaterType::Sell;
        OnClick(button, "OpenCalculater", [this](Ui::UIButton& clicked) { OpenCalculater(clicked); });
    } else if (itemNum == 1) {
        OnClick(button, "SellOne",
                [this, materials](Ui::UIButton&) { materials ? SellOneMaterial() : SellOne(); });
    } else {
        button->GetGameObject().SetActive(false);
    }
}

void ItemPropertyManager::SourcesButton()
{
    Ui::UIButton* button = button03.Resolve(*this);
    SetButton(button, c_SourcesText);
    OnClick(button, "OpenSources", [this](Ui::UIButton&) { OpenSources(); });
}

void ItemPropertyManager::InitConsumablesButton()
{
    Ui::UIButton* use = button01.Resolve(*this);
    SetButton(use, c_UseText);
    if (itemNum >= 2) {
        // Tells OpenCalculater that Button01 means use; a material shown earlier may have left it
        // at Sell.
        calType01 = CalculaterType::Use;
        OnClick(use, "OpenCalculater", [this](Ui::UIButton& clicked) { OpenCalculater(clicked); });
    } else if (itemNum == 1) {
        OnClick(use, "UseOne", [this](Ui::UIButton&) { UseOne(); });
    } else {
        // With nothing to use, the button stays visible but grey, whereas SellButton hides its
        // own.
        ButtonSetEnable(use, false);
    }
    SellButton(button02.Resolve(*this), false);
    SourcesButton();
}

void ItemPropertyManager::InitDebrisButton()
{
    Ui::UIButton* compound = button01.Resolve(*this);
    SetButton(compound, c_CompoundText);
    // After SetButton, which enables it. With the collider off, a handler left from an earlier
    // item cannot be tapped either.
    ButtonSetEnable(compound, false);
    SellButton(button02.Resolve(*this), false);
    SourcesButton();
}

void ItemPropertyManager::InitRuneButton()
{
    Ui::UIButton* compound = button01.Resolve(*this);
    SetButton(compound, c_CompoundText);
    // Set whatever the count is; the count only affects the sell button next to it.
    OnClick(compound, "OpenRuneUpgrade", [this](Ui::UIButton&) { OpenRuneUpgrade(); });
    SellButton(button02.Resolve(*this), false);
    SourcesButton();
}

void ItemPropertyManager::InitMaterialsButton()
{
    SellButton(button01.Resolve(*this), true);
    // Materials have no use action, so selling moves to the first button and the second disappears
    // until OnHide or the next SetButton brings it back.
    if (Ui::UIButton* second = button02.Resolve(*this))
        second->GetGameObject().SetActive(false);
    SourcesButton();
}

void ItemPropertyManager::OnHide()
{
    // Gives the next item visible buttons that take taps, whatever this one switched off. The
    // colour is left to SetButton, which rewrites it.
    for (Ui::UIButton* button : {button01.Resolve(*this), button02.Resolve(*this), button03.Resolve(*this)}) {
        if (!button)
            continue;
        button->GetGameObject().SetActive(true);
        if (auto* collider = button->GetGameObject().GetComponent<Engine::Collider>())
            collider->SetEnabled(true);
    }
}

void ItemPropertyManager::UseOne()
{
    // Wired only for a count of 1, so itemNum is 1 here.
    LogicSystem::PublishLogicEvent(LogicTopics::GeItemUse, ItemId(), itemNum);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void ItemPropertyManager::SellOne()
{
    // Without a row or item data no sale is sent, but the pop-up still closes.
    if (itemConfig && itemData)
        LogicSystem::PublishLogicEvent(LogicTopics::GeDiscardItem, std::vector<std::int32_t>{ItemId()},
                                       std::vector<std::int32_t>{RandomProperty()}, std::vector<std::int32_t>{1});
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void ItemPropertyManager::SellOneMaterial()
{
    // The sale names the item's own random property: the lobby sells by id
    // and property, so 0 would miss an item that has one.
    LogicSystem::PublishLogicEvent(LogicTopics::GeDiscardItem, std::vector<std::int32_t>{ItemId()},
                                   std::vector<std::int32_t>{RandomProperty()}, std::vector<std::int32_t>{1});
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void ItemPropertyManager::OpenRuneUpgrade()
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* window = windows.TryGetWindowGameObject("GodEquipUI");
    auto* manager = window ? window->GetComponentInChildren<GodEquipManager>(true) : nullptr;
    if (!manager)
        return;
    // The rune and the page are chosen before the window is shown, so it opens on them. A
    // selection of 0 stands for no item data.
    manager->selectRuneId = itemData ? itemData->ItemId() : 0;
    manager->SelectUI(GodEquipUIType::RuneUpgrade);
    windows.ShowWindowByName("GodEquipUI");
}

void ItemPropertyManager::OpenSources()
{
    // The id is handed over before the window is shown; if the component is not found, the window
    // is shown without it.
    if (auto* sources = WindowOf<ItemGetWayManager>(ItemGetWayManager::c_WindowName))
        sources->InitItemGetWay(ItemId());
    UIManager::Instance().ShowWindowByName(ItemGetWayManager::c_WindowName);
}

void ItemPropertyManager::OpenCalculater(Ui::UIButton& clicked)
{
    auto* entry = WindowOf<CalculaterManage>(CalculaterManage::c_WindowName);
    if (!entry)
        return;
    // Passes on the total over all matching stacks that SetItemInfo counted.
    entry->limitNum = limitNum;
    const std::string& which = clicked.GetGameObject().Name();
    // The callbacks run later, when the count is confirmed, and the pop-up may be gone by then;
    // the reference turns them into no-ops in that case.
    Engine::ObjectRef<ItemPropertyManager> self(this);
    auto use = [self](int n) {
        if (ItemPropertyManager* live = self.Get())
            live->UseCount(n);
    };
    auto sell = [self](int n) {
        if (ItemPropertyManager* live = self.Get())
            live->SellCount(n);
    };
    // The tapped button is recognised by its object name, which must match the last part of the
    // paths in WidgetPaths. A renamed object would match neither branch and leave CalCallBack as
    // it was.
    if (which == "Button01") {
        if (calType01 == CalculaterType::Use)
            entry->CalCallBack = use;
        else if (calType01 == CalculaterType::Sell)
            entry->CalCallBack = sell;
    } else if (which == "Button02") {
        entry->CalCallBack = sell;
    }
    UIManager::Instance().ShowWindowByName(CalculaterManage::c_WindowName);
}

void ItemPropertyManager::UseCount(int n)
{
    // A count of 0 or less sends nothing, yet the pop-up closes all the same.
    if (n > 0)
        LogicSystem::PublishLogicEvent(LogicTopics::GeItemUse, ItemId(), n);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void ItemPropertyManager::SellCount(int n)
{
    // As for one: the item's own random property, since the lobby sells by id
    // and property and 0 would miss an item that has one.
    if (n > 0)
        LogicSystem::PublishLogicEvent(LogicTopics::GeDiscardItem, std::vector<std::int32_t>{ItemId()},
                                       std::vector<std::int32_t>{RandomProperty()}, std::vector<std::int32_t>{n});
    // Outside the test, so the pop-up closes whether or not a sale was sent.
    UIManager::Instance().HideWindowByName(c_WindowName);
}
