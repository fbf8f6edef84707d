/*
 * Shows the role's runes in a list and prepares a compound order from the one tapped. OnInit loads
 * the templates and wires the compound area; each OnShow rebuilds the slots with InitRuneSlot, and
 * the table's next layout fills them through InitRuneItem. A tap ends in RuneItemClick, which sets
 * compoundItemId and resets the count that the arrows and the input then change.
 * UpgradeButtonClick checks that count and publishes the order. The list changes only when
 * GeSortItems comes back and RefreshUI builds it again with the same rune selected.
 */
#include "frontend/bag/RuneUpgradeManager.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/bag/GoldEquipRecords.h"
#include "frontend/bag/ItemGetWay.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// Written as the sprite name to blank a frame; ClearCell uses it.
constexpr const char* c_NoSprite = "null";

void ScreenTipCenter(int dictId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                              StrDictionaryProvider::Instance().GetDictString(dictId),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

template <class W>
void SetShown(W* widget, bool shown)
{
    if (widget)
        widget->GetGameObject().SetActive(shown);
}

template <class W>
bool Shown(W* widget)
{
    return widget && widget->GetGameObject().ActiveSelf();
}

}

// Copies only the settings and widget references. Templates, slots, runes and the cached cell
// pointers are left out, because those belong to the source's own objects; OnInit and OnShow fill
// them for the copy.
RuneUpgradeManager::RuneUpgradeManager(const RuneUpgradeManager& other)
    : WindowBase(other)
    , selectedId(other.selectedId)
    , initSlotNum(other.initSlotNum)
    , table(other.table)
    , resultRune(other.resultRune)
    , materialRune1(other.materialRune1)
    , materialRune2(other.materialRune2)
    , materialRune3(other.materialRune3)
    , numInput(other.numInput)
    , addArrowButton(other.addArrowButton)
    , subArrowButton(other.subArrowButton)
    , costLabel(other.costLabel)
    , compoundNumLabel(other.compoundNumLabel)
    , maxHintLabel(other.maxHintLabel)
    , UpgradeButton(other.UpgradeButton)
{ }

std::span<const WidgetPath> RuneUpgradeManager::WidgetPaths() const
{
    using W = RuneUpgradeManager;
    // Every path is optional, so any reference may resolve to null; this is why the handlers test
    // each widget before using it.
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::table>("List/ScrollView/Table", O),
        Widget<&W::resultRune>("Compound/Result", O),
        Widget<&W::materialRune1>("Compound/Material1", O),
        Widget<&W::materialRune2>("Compound/Material2", O),
        Widget<&W::materialRune3>("Compound/Material3", O),
        Widget<&W::numInput>("Compound/NumInput", O),
        Widget<&W::addArrowButton>("Compound/AddArrow", O),
        Widget<&W::subArrowButton>("Compound/SubArrow", O),
        Widget<&W::costLabel>("Compound/Cost", O),
        Widget<&W::compoundNumLabel>("Compound/CompoundNum", O),
        Widget<&W::maxHintLabel>("Compound/MaxHint", O),
        Widget<&W::UpgradeButton>("Compound/UpgradeButton", O),
    };
    return s_Widgets;
}

void RuneUpgradeManager::ReadWindowFields(Engine::FieldReader& fields)
{
    // initSlotNum fixes how many slots the list gets, and with that the most runes it can show.
    // selectedId is only a starting value: RefreshUI overwrites it.
    fields.Read("selectedId", selectedId);
    fields.Read("initSlotNum", initSlotNum);
}

bool RuneUpgradeManager::IsRuneId(int itemId)
{
    if (itemId <= 0)
        return false;
    // Drops the last digit until the first one is left: 4012 becomes 401, 40, then 4 and is a
    // rune, while 1400 ends at 1 and is not.
    while (itemId >= 10)
        itemId /= 10;
    return itemId == 4;
}

// Returns copies, so the list can be used after ReadRole has ended; later changes in the bag don't
// reach it until it is read again. Empty when there is no role to read.
std::vector<ItemDataInfo> RuneUpgradeManager::RolesRunes()
{
    std::vector<ItemDataInfo> runes;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& item : role.Bag().m_Items)
            if (item && IsRuneId(item->ItemId()))
                runes.push_back(*item);
    });
    return runes;
}

void RuneUpgradeManager::OnInit()
{
    runeItem = Engine::Resources::Load<Engine::ObjectTemplate>(c_RuneItemTemplate);
    runeSlot = Engine::Resources::Load<Engine::ObjectTemplate>(c_RuneSlotTemplate);
    // A failed load is only logged: the window still opens, with no slots or with slots that stay
    // empty.
    if (!runeItem || !runeSlot)
        LogicSystem::LogicErrorLog("RuneUpgradeManager: template {0} or {1} did not load", c_RuneItemTemplate,
                                   c_RuneSlotTemplate);
    InitCompoundSlot();
    AddCorpsSubscribe();
}

void RuneUpgradeManager::OnShow()
{
    InitRuneSlot();
    // Asked in the first frame shown: a tab loaded hidden passes through a
    // showing that no player saw.
    m_GuideOnFrame = true;
}

void RuneUpgradeManager::OnHide() { m_GuideOnFrame = false; }

void RuneUpgradeManager::OnFrame()
{
    if (!m_GuideOnFrame)
        return;
    // Cleared before the checks, so the guides are asked once per showing even when none can
    // start.
    m_GuideOnFrame = false;
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    if (!guides.IsGuideFinished(c_RuneGuide))
        return;
    // Starts the first unfinished guide in the array's order and stops, so one showing starts at
    // most one.
    for (int guide : c_RuneUpgradeGuides) {
        if (!guides.IsGuideFinished(guide)) {
            guides.TriggerNewbieGuide(UINewbieGuideTriggerType::T_RunesUpgradePanel, &GetGameObject());
            return;
        }
    }
}

// Wires a click to a member function, run inside Guarded under the name in site. The handler is
// added, not set, so binding the same button twice would run it twice per click; InitCompoundSlot
// therefore belongs in OnInit, not in OnShow.
void RuneUpgradeManager::BindClick(Engine::Transform* button, void (RuneUpgradeManager::*handler)(Engine::GameObject*),
                                   const char* site)
{
    if (!button)
        return;
    auto* clickable = button->GetGameObject().GetComponent<Ui::UIButton>();
    if (!clickable)
        return;
    Engine::GameObject* object = &button->GetGameObject();
    clickable->onClick.Add([this, handler, site, object] { Guarded(site, [&] { (this->*handler)(object); }); });
}

void RuneUpgradeManager::ClearCell(CompoundCell& cell)
{
    if (cell.Icon)
        cell.Icon->SetMainTexture(nullptr);
    if (cell.Kuang)
        cell.Kuang->SetSpriteName(c_NoSprite);
    if (cell.Num)
        cell.Num->SetText("");
}

// Paints the item's icon on the owner and writes a count of 1. The icon goes through the owner
// object, the number through the cached label, so either may be missing without stopping the
// other.
void RuneUpgradeManager::PaintCell(CompoundCell& cell, Engine::Transform* owner, int itemId)
{
    if (owner)
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_Cell, &owner->GetGameObject(), itemId, -1);
    if (cell.Num)
        cell.Num->SetText("1");
}

// Puts the compound area in its empty state and caches the parts of its four cells. Runs before
// the first RuneItemClick, which paints through m_Cells.
void RuneUpgradeManager::InitCompoundSlot()
{
    SetShown(maxHintLabel.Resolve(*this), false);
    BindClick(UpgradeButton.Resolve(*this), &RuneUpgradeManager::UpgradeButtonClick, "UpgradeButtonClick");
    if (Ui::UIInput* input = numInput.Resolve(*this)) {
        SetShown(input, false);
        input->onChange.Add([this] { Guarded("NumInputChange", [this] { NumInputChange(); }); });
    }
    if (Ui::UILabel* cost = costLabel.Resolve(*this))
        cost->SetText("0");
    // This order fixes the indices used elsewhere: m_Cells[0] is the result, 1 to 3 are the
    // materials.
    Ui::WidgetRef<Engine::Transform>* owners[] = {&resultRune, &materialRune1, &materialRune2, &materialRune3};
    for (std::size_t i = 0; i < 4; ++i) {
        CompoundCell& cell = m_Cells[i];
        // Reset first, so a child that isn't found leaves a null pointer, which ClearCell and
        // PaintCell skip.
        cell = CompoundCell{};
        if (Engine::Transform* owner = owners[i]->Resolve(*this)) {
            if (Engine::Transform* icon = owner->Find("Icon"))
                cell.Icon = icon->GetGameObject().GetComponent<Ui::UITexture>();
            if (Engine::Transform* kuang = owner->Find("IconKuang"))
                cell.Kuang = kuang->GetGameObject().GetComponent<Ui::UISprite>();
            if (Engine::Transform* num = owner->Find("Num"))
                cell.Num = num->GetGameObject().GetComponent<Ui::UILabel>();
        }
        ClearCell(cell);
    }
    BindClick(addArrowButton.Resolve(*this), &RuneUpgradeManager::AddArrowClick, "AddArrowClick");
    BindClick(subArrowButton.Resolve(*this), &RuneUpgradeManager::SubArrowClick, "SubArrowClick");
}

void RuneUpgradeManager::InitRuneSlot()
{
    Ui::UITable* list = table.Resolve(*this);
    // Leaves before anything is destroyed: without a table or a role the old list stays as it was.
    if (!list || !LobbyClient::Instance().HasCurrentRole())
        return;
    // Get gives null for a slot that is already gone. The rest must go at once, or the layout
    // below would still count them beside the new ones.
    for (const auto& slot : slotList)
        if (Engine::GameObject* live = slot.Get())
            Engine::DestroyNow(live);
    slotList.clear();
    runeInfoList = RolesRunes();
    if (runeSlot) {
        for (int i = 0; i < initSlotNum; ++i)
            if (Engine::GameObject* slot = Engine::Instantiate(*runeSlot, &list->GetTransform()))
                slotList.emplace_back(slot);
    }
    list->Reposition();
    // Set replaces the callback of the previous showing, so repeated showings don't pile up fills.
    list->OnReposition().Set([this] { Guarded("InitRuneItem", [this] { InitRuneItem(); }); });
    // The items go under the slots at the table's next layout.
    list->SetRepositionNow(true);
}

// Puts one item into each slot, in the order of runeInfoList. The shorter list ends the loop: 30
// runes over 20 slots show the first 20, and 5 runes leave 15 slots empty.
void RuneUpgradeManager::InitRuneItem()
{
    if (!runeItem)
        return;
    for (std::size_t i = 0; i < runeInfoList.size() && i < slotList.size(); ++i) {
        Engine::GameObject* slot = slotList[i].Get();
        if (!slot)
            continue;
        // A later layout lays the list out again: one item per slot.
        Engine::Transform& under = slot->GetTransform();
        // Counts down because DestroyNow shortens the child list: with three children the indices
        // are 2, 1, 0, and removing one doesn't shift those still to come. Only children with a
        // RuneItemManager go; the slot's own decoration stays.
        for (int left = under.ChildCount(); left > 0; --left) {
            Engine::Transform* child = under.GetChild(left - 1);
            if (child && child->GetGameObject().GetComponent<RuneItemManager>())
                Engine::DestroyNow(&child->GetGameObject());
        }
        Engine::GameObject* item = Engine::Instantiate(*runeItem, &under);
        if (!item)
            continue;
        const ItemDataInfo& rune = runeInfoList[i];
        if (auto* button = item->GetComponent<Ui::UIButton>()) {
            // A reference instead of a raw pointer: if the item has been destroyed by the time of
            // the press, Get gives null and RuneItemClick returns.
            Engine::ObjectRef<Engine::GameObject> pressed(item);
            button->onClick.Set([this, pressed] {
                Guarded("RuneItemClick", [&] { RuneItemClick(pressed.Get()); });
            });
        }
        // Must come before the selection below, since RuneItemClick reads the rune from this
        // record.
        if (auto* record = item->GetComponent<RuneItemManager>())
            record->info = rune;
        // Restores the selection by running the same handler as a tap. Only the id is compared, so
        // when several entries share it, the last one decides the compound area.
        if (rune.ItemId() == selectedId) {
            RuneItemClick(item);
            if (auto* toggle = item->GetComponent<KnapsackItemToggle>())
                toggle->SetSelected();
        }
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_Cell, item, rune.ItemId(), -1);
        if (Engine::Transform* num = item->GetTransform().Find("Num"))
            if (auto* label = num->GetGameObject().GetComponent<Ui::UILabel>())
                label->SetText(std::to_string(rune.ItemNum()));
    }
}

// Makes the tapped rune the one to compound. Ignores an item without a filled record, and any tap
// while there is no current role.
void RuneUpgradeManager::RuneItemClick(Engine::GameObject* go)
{
    const RuneItemManager* record = go ? go->GetComponent<RuneItemManager>() : nullptr;
    if (!record || !record->info || !LobbyClient::Instance().HasCurrentRole())
        return;
    // Cleared before the lookup, so a rune the role no longer holds leaves the count at 0 and
    // UpgradeButtonClick answers with a tip instead of an order.
    compoundMaxNum = 0;
    compoundNum = 0;
    compoundPerCost = 0;
    SetShown(maxHintLabel.Resolve(*this), false);
    // The bag is asked again because the record is a copy from when the list was built. -1 means
    // no entry was found, which differs from an entry with a count of 0.
    int held = -1;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (auto entry = role.Bag().GetItemDataInAll(record->info->ItemId(), record->info->RandomProperty()))
            held = entry->ItemNum();
    });
    if (held < 0)
        return;
    const int itemId = record->info->ItemId();
    // Stored for every rune found in the bag, whatever its count, so RefreshUI can select it
    // again.
    compoundItemId = itemId;
    if (held != 1 && held != 2)
        return;
    if (Ui::UILabel* cost = costLabel.Resolve(*this))
        cost->SetText("0");
    SetShown(numInput.Resolve(*this), false);
    // One held rune fills the first material cell, two fill the first two. The other cells and the
    // result are emptied, so nothing remains of the rune tapped before.
    PaintCell(m_Cells[1], materialRune1.Resolve(*this), itemId);
    if (held == 2)
        PaintCell(m_Cells[2], materialRune2.Resolve(*this), itemId);
    else
        ClearCell(m_Cells[2]);
    ClearCell(m_Cells[3]);
    ClearCell(m_Cells[0]);
}

// Writes the same count to the result and all three materials: for a count of 4 each cell reads 4.
void RuneUpgradeManager::WriteCountLabels()
{
    const std::string text = std::to_string(compoundNum);
    for (CompoundCell& cell : m_Cells)
        if (cell.Num)
            cell.Num->SetText(text);
}

void RuneUpgradeManager::AddArrowClick(Engine::GameObject*)
{
    ++compoundNum;
    if (Ui::UIInput* input = numInput.Resolve(*this)) {
        // Keeps NumInputChange out while the text is written; otherwise it would parse and clamp
        // the count that this click has just set.
        m_InInputChange = true;
        input->SetValue(std::to_string(compoundNum));
        m_InInputChange = false;
    }
    Engine::Transform* sub = subArrowButton.Resolve(*this);
    // With a maximum of 3, the step from 1 to 2 brings the minus arrow and the step from 2 to 3
    // takes the plus arrow away.
    if (sub && !Shown(sub) && compoundNum >= 2)
        SetShown(sub, true);
    Engine::Transform* add = addArrowButton.Resolve(*this);
    if (add && Shown(add) && compoundNum >= compoundMaxNum)
        SetShown(add, false);
    WriteCountLabels();
}

void RuneUpgradeManager::SubArrowClick(Engine::GameObject*)
{
    --compoundNum;
    if (Ui::UIInput* input = numInput.Resolve(*this)) {
        m_InInputChange = true;
        input->SetValue(std::to_string(compoundNum));
        m_InInputChange = false;
    }
    // The mirror of AddArrowClick: with a maximum of 3, going from 3 to 2 brings the plus arrow
    // back and going from 2 to 1 hides the minus arrow.
    Engine::Transform* sub = subArrowButton.Resolve(*this);
    if (sub && Shown(sub) && compoundNum <= 1)
        SetShown(sub, false);
    Engine::Transform* add = addArrowButton.Resolve(*this);
    if (add && !Shown(add) && compoundNum < compoundMaxNum)
        SetShown(add, true);
    WriteCountLabels();
}

void RuneUpgradeManager::NumInputChange()
{
    // The input written below raises this callback again.
    if (m_InInputChange)
        return;
    Ui::UIInput* input = numInput.Resolve(*this);
    Engine::Transform* add = addArrowButton.Resolve(*this);
    Engine::Transform* sub = subArrowButton.Resolve(*this);
    // Needs all three widgets, unlike the arrow handlers, which work with whichever are there.
    if (!input || !add || !sub)
        return;
    const std::string& text = input->Value();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int. Letters after the digits, an empty text
    // and an overflow all fail; an empty one isn't logged.
    if (error != std::errc() || end != text.data() + text.size()) {
        if (!text.empty())
            LogicSystem::LogicLog("RuneUpgradeManager: the count \"{0}\" is not a number; it counts as 1", text);
        // Needed because from_chars has already stored 12 when the text is "12a".
        value = 0;
    }
    m_InInputChange = true;
    // Zero, negative and unreadable input all become 1, the smallest count that can be typed.
    if (value < 2) {
        input->SetValue("1");
        compoundNum = 1;
        SetShown(sub, false);
    } else {
        if (value < compoundMaxNum) {
            compoundNum = value;
        } else {
            // With a maximum of 5, a typed 7 is rewritten as 5, while 3 is kept and shows both
            // arrows.
            input->SetValue(std::to_string(compoundMaxNum));
            compoundNum = compoundMaxNum;
        }
        // Reached when the maximum itself is below 2 and the clamp has pulled the count down to
        // it.
        if (compoundNum < 2) {
            SetShown(sub, false);
        } else if (compoundNum < compoundMaxNum) {
            SetShown(sub, true);
            SetShown(add, true);
        } else {
            SetShown(add, false);
        }
    }
    m_InInputChange = false;
    WriteCountLabels();
}

// Checks in a fixed order, and the first failure gives its own tip and ends the click: the maximum
// hint showing, no count chosen, too little money. Without a role it does nothing at all.
void RuneUpgradeManager::UpgradeButtonClick(Engine::GameObject*)
{
    int money = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { money = role.m_Money; }))
        return;
    if (Shown(maxHintLabel.Resolve(*this))) {
        ScreenTipCenter(2005);
        return;
    }
    if (compoundNum < 1) {
        ScreenTipCenter(2004);
        return;
    }
    // The product is taken in 64 bits: 50000 pieces at 50000 each make 2500000000, more than a
    // 32-bit int holds, and a wrapped negative cost would pass the test.
    if (static_cast<std::int64_t>(money) < static_cast<std::int64_t>(compoundNum) * compoundPerCost) {
        ScreenTipCenter(1902);
        return;
    }
    // Only publishes the request; the list and the count on screen stay as they are until an
    // answer arrives.
    LogicSystem::PublishLogicEvent(LogicTopics::CompoundItem, compoundItemId, compoundNum);
}

void RuneUpgradeManager::RefreshUI()
{
    // Must be set before the rebuild, because InitRuneItem compares each rune with selectedId at
    // the coming layout.
    selectedId = compoundItemId;
    InitRuneSlot();
}

void RuneUpgradeManager::HandleItemsError(GeneralOperationResult result)
{
    const auto code = static_cast<std::int32_t>(result);
    // Code 0 is success and shows nothing; any other code becomes an error tip.
    if (code != 0)
        ErrorTipHelper::Instance().PublishErrorTip(code);
}

// Called once, from OnInit. A sort event rebuilds the list, while an error event only shows a tip,
// so a refused order leaves the list and selection alone.
void RuneUpgradeManager::AddCorpsSubscribe()
{
    SubscribeWhileShown(GfxTopics::GeSortItems, [this] { RefreshUI(); });
    SubscribeWhileShown(GfxTopics::GeItemsError, [this](GeneralOperationResult result) { HandleItemsError(result); });
}

void RuneUpgradeManager::UnSubscribe()
{
    DropSubscriptions();
}
