/*
 * Keeps a copy of one equipment record and turns it into a painted panel and a wired button group
 * at each showing. SetEquipProperty only stores; OnShow then runs InitUI for the cell and texts
 * and InitToggle for the group that matches equipType. The button handlers read the stored record
 * when clicked, so the record has to stay in place after the panel is built. Forge jumps talk to
 * the forge window directly, while the fashion actions leave as published events, and both end by
 * hiding the panel.
 */
#include "frontend/bag/EquipPropertyManage.h"

#include <cmath>
#include <string>

#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Accepts the null that Resolve gives for an absent label, so callers can pass its result straight
// on.
void SetText(Ui::UILabel* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

Engine::GameObject* ObjectOf(Ui::UISprite* widget) { return widget ? &widget->GetGameObject() : nullptr; }

// A value as the panel prints it: truncated toward zero.
std::string Truncated(float value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

}

std::span<const WidgetPath> EquipPropertyManage::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&EquipPropertyManage::armorToggle>("armorToggle", WidgetNeed::Optional),
        Widget<&EquipPropertyManage::weaponToggle>("weaponToggle", WidgetNeed::Optional),
        Widget<&EquipPropertyManage::clothesToggle>("clothesToggle", WidgetNeed::Optional),
        Widget<&EquipPropertyManage::wingToggle>("wingToggle", WidgetNeed::Optional),
        Widget<&EquipPropertyManage::icon>("icon", WidgetNeed::Required),
        Widget<&EquipPropertyManage::name>("name", WidgetNeed::Required),
        Widget<&EquipPropertyManage::baseTitle>("baseTitle", WidgetNeed::Optional),
        Widget<&EquipPropertyManage::baseProperty>("baseProperty", WidgetNeed::Optional),
        Widget<&EquipPropertyManage::starTitle>("starTitle", WidgetNeed::Optional),
        Widget<&EquipPropertyManage::starProperty>("starProperty", WidgetNeed::Optional),
        Widget<&EquipPropertyManage::fightValue>("fightValue", WidgetNeed::Optional),
    };
    return s_Widgets;
}

// Nothing is repainted here: a change made while the window is open appears at its next showing.
// The record is copied, so the caller's own may change or go away afterwards.
void EquipPropertyManage::SetEquipProperty(const Bag::EquipmentInfo& ei, EquipPropertyType type, bool dressed)
{
    currentEquip = ei;
    equipType = type;
    isDressed = dressed;
}

void EquipPropertyManage::ExitClick() { UIManager::Instance().HideWindowByName(c_WindowName); }

// The plus sign is fixed text and the value is cut, not rounded: 12.7 gives "+12", 5.9 with
// isPercent gives "+5%", and -3.5 gives "+-3". An empty span gives an empty string.
std::string EquipPropertyManage::GetItemProperty(std::span<const EquipProperty> properties)
{
    std::string text;
    for (const EquipProperty& property : properties) {
        text += property.name;
        text += "  +";
        text += Truncated(property.value);
        text += property.isPercent ? "%\n" : "\n";
    }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

void EquipPropertyManage::OnShow()
{
    // One guard for both steps: an error in the build skips the buttons too.
    InitUI();
    InitToggle();
}

void EquipPropertyManage::InitUI()
{
    if (!currentEquip)
        return;
    const auto& painter = QORItemIconUtils::Instance();
    // cell is null when the icon is absent, and the painter is called with it all the same.
    Engine::GameObject* cell = ObjectOf(icon.Resolve(*this));
    painter.SetItemInfo(ItemIconType::Equip_Cell, cell, currentEquip->id, -1);
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(currentEquip->id);
    if (!row)
        return;
    SetText(name.Resolve(*this), row->m_ItemName);
    // The record's own item when it has one, else a bare item of that id.
    const ItemDataInfo item =
        currentEquip->itemDataInfo ? *currentEquip->itemDataInfo : ItemDataInfo(currentEquip->id, 0, 1);
    // The score is cut like the property values, so 1234.9 is shown as 1234.
    SetText(fightValue.Resolve(*this),
            "战力值 : " + Truncated(item.GetAttributeScore(QORItemIconUtils::c_AllAttributes)));
    const std::string properties = GetItemProperty(painter.GetProperty(item));
    switch (equipType) {
    case EquipPropertyType::Armor:
    case EquipPropertyType::Weapon:
        SetText(baseTitle.Resolve(*this), "基础属性");
        SetText(starTitle.Resolve(*this), "星力属性");
        SetText(baseProperty.Resolve(*this), properties);
        // Forge details belong to the equipment position, so they are looked up by pos and not by
        // item id.
        painter.SetForgeInfo(currentEquip->pos, cell, false);
        break;
    case EquipPropertyType::Clothes:
    case EquipPropertyType::Wing:
        SetText(baseTitle.Resolve(*this), equipType == EquipPropertyType::Clothes ? "时装属性" : "背饰属性");
        SetText(starTitle.Resolve(*this), "描述");
        SetText(baseProperty.Resolve(*this), properties);
        SetText(starProperty.Resolve(*this), row->m_Description);
        // A fashion item has no forge position, so the cell is told to show no forge details.
        painter.NoneForgeInfo(cell);
        break;
    }
}

void EquipPropertyManage::InitToggle()
{
    // The order must follow the values of EquipPropertyType, because the enum value is used as the
    // index: Clothes is 2 and picks clothesToggle. A new kind needs a new entry here and a change
    // to both bounds below.
    Ui::UISprite* groups[] = {armorToggle.Resolve(*this), weaponToggle.Resolve(*this), clothesToggle.Resolve(*this),
                              wingToggle.Resolve(*this)};
    const int shown = static_cast<int>(equipType);
    if (shown < 0 || shown > 3)
        return;
    // The other groups are switched off as well, since an earlier showing of another kind may have
    // left one on.
    for (int i = 0; i < 4; ++i)
        if (groups[i])
            groups[i]->GetGameObject().SetActive(i == shown);
    if (groups[shown])
        WireButtons(groups[shown]->GetGameObject());
}

void EquipPropertyManage::WireButtons(Engine::GameObject& group)
{
    // Buttons are found by child name inside the given group, so groups may hold different sets of
    // buttons and a name that is not there is passed over.
    auto wire = [&](const char* child, auto body) {
        Engine::Transform* node = group.GetTransform().Find(child);
        Ui::UIButton* button = node ? node->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        if (!button)
            return;
        // Replaces what an earlier showing wired.
        button->onClick.Clear();
        // body is copied into the handler because it must outlive this call. child is kept as a
        // bare pointer, which holds because the names passed in are string literals.
        button->onClick.Add([this, body, child] { Guarded(child, body); });
    };
    wire("QiangHua", [this] { OpenForgePage(ForgeType::QiangHua); });
    wire("JinJie", [this] { OpenForgePage(ForgeType::JinJie); });
    wire("ShengXing", [this] { OpenForgePage(ForgeType::ShengXing); });
    wire("HuanHua", [this] { OpenForgePage(ForgeType::HuanHua); });
    wire("HeCheng", [this] { PutOnFashionCompound(); });
    wire("TuJian", [] {
        UIManager::Instance().ShowWindowByName("FashionBook");
        UIManager::Instance().HideWindowByName(c_WindowName);
    });
    if (Engine::Transform* dress = group.GetTransform().Find("Dress")) {
        if (auto* label = dress->GetGameObject().GetComponentInChildren<Ui::UILabel>(true))
            label->SetText(isDressed ? "卸下" : "穿上");
    }
    // The state is captured now, so a click does what the label said when the panel was built,
    // even if SetEquipProperty has changed isDressed since.
    wire("Dress", [this, dressed = isDressed] { Dress(dressed); });
    wire("Exit", [this] { ExitClick(); });
}

void EquipPropertyManage::OpenForgePage(ForgeType type)
{
    if (!currentEquip)
        return;
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* forge = windows.GetWindowGoByName("Forge");
    if (!forge)
        return;
    // The page type and position are handed over before the forge is shown, so that they are
    // already set when its showing starts. Without a forge window the method has returned by now
    // and this panel stays open.
    if (auto* target = forge->GetComponent<ForgePageTarget>())
        target->SetForgeType(type, currentEquip->pos);
    windows.ShowWindowByName("Forge");
    windows.HideWindowByName(c_WindowName);
    // The bag window's row in the window table is "GamePokey": hiding a name
    // the table lacks would leave the bag open over the forge.
    windows.HideWindowByName("GamePokey");
}

void EquipPropertyManage::PutOnFashionCompound()
{
    if (!currentEquip)
        return;
    // As in InitUI, a record without item data is published as a bare item of its id, so the event
    // has an item to carry either way.
    const ItemDataInfo item =
        currentEquip->itemDataInfo ? *currentEquip->itemDataInfo : ItemDataInfo(currentEquip->id, 0, 1);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeComponetPutonfashion, item);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

// dressed is the present state, not the wanted one: true takes the item off, false puts it on.
void EquipPropertyManage::Dress(bool dressed)
{
    if (!currentEquip)
        return;
    // Without item data the guid is 0, and the event then identifies the item by its id alone.
    const std::uint64_t guid = currentEquip->itemDataInfo ? currentEquip->itemDataInfo->ItemGuid() : 0;
    if (dressed)
        LogicSystem::PublishLogicEvent(LogicTopics::GeUnmountFashion, guid, currentEquip->id, -1);
    else
        LogicSystem::PublishLogicEvent(LogicTopics::GeMountFashion, guid, currentEquip->id, -1);
    UIManager::Instance().HideWindowByName(c_WindowName);
}
