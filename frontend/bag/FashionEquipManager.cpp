/*
 * Resets the worn slots, the tables and the compound panel at each showing, then lets clicks and
 * topic callbacks change them. The panel's state is the pair material1 and material2: PutOnFashion
 * fills them, TakeOut, HandleFitOn and HandleCompound empty them, and the compound button has to
 * follow both. CompoundClick only publishes the request; the slots change when HandleCompound
 * receives a success. GetCurrentModel keeps one preview object and makes a new one when the model
 * path differs. FashionItemManager is separate and links one cell to the property pop-up.
 */
#include "frontend/bag/FashionEquipManager.h"

#include <exception>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/bag/AvatarModel.h"
#include "frontend/bag/EquipPropertyManage.h"
#include "frontend/bag/EquipmentInfo.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// The bag entry an offer was copied from: its guid names it (a copy arrives
// with each offer, so two offers of one entry are the same item).
bool SameItem(const ItemDataInfo& a, const ItemDataInfo& b)
{
    // Both parts must match: an equal guid with another item id counts as a different item.
    return a.ItemGuid() == b.ItemGuid() && a.ItemId() == b.ItemId();
}

// Takes the results of Resolve directly. The widgets are optional, so either pointer may be null
// and the other one is still cleared.
void Clear(Ui::UITexture* icon, Ui::UISprite* frame)
{
    if (icon)
        icon->SetMainTexture(nullptr);
    if (frame)
        frame->SetSpriteName(FashionEquipManager::c_NoFrame);
}

// Painting goes through the cell's whole object, while Clear works on its icon and frame
// separately. A missing cell is skipped.
void PaintCell(Engine::Transform* cell, int itemId)
{
    if (cell)
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_Cell, &cell->GetGameObject(), itemId, -1);
}

}

// The names are string literals, so the caller neither copies nor frees them. For an id such as 4
// the result is null, and GetCurrentModel hands that on to SetStand as it is.
const char* FashionStandClip(int heroId)
{
    switch (heroId) {
    case 1:
        return "zj_jianshi_001_stand_01";
    case 2:
        return "Cike_Stand_02";
    case 3:
        return "fashi_stand_01";
    default:
        return nullptr;
    }
}

// ---- FashionEquipManager

FashionEquipManager::FashionEquipManager(const FashionEquipManager& other)
    : WindowBase(other)
    , clothSlot(other.clothSlot)
    , clothIcon(other.clothIcon)
    , clothKuang(other.clothKuang)
    , clothLabel(other.clothLabel)
    , backSlot(other.backSlot)
    , backIcon(other.backIcon)
    , backKuang(other.backKuang)
    , backLabel(other.backLabel)
    , avatarPoint(other.avatarPoint)
    , materialSlot1(other.materialSlot1)
    , materialIcon1(other.materialIcon1)
    , materialKuang1(other.materialKuang1)
    , materialSlot2(other.materialSlot2)
    , materialIcon2(other.materialIcon2)
    , materialKuang2(other.materialKuang2)
    , ResultSlot(other.ResultSlot)
    , resultIcon(other.resultIcon)
    , resultKuang(other.resultKuang)
    , compoundButton(other.compoundButton)
    , bookButton(other.bookButton)
    , closeButton(other.closeButton)
    , clothTabel(other.clothTabel)
    , backTabel(other.backTabel)
    , initSlotNum(other.initSlotNum)
    , column(other.column)
{ }

std::span<const WidgetPath> FashionEquipManager::WidgetPaths() const
{
    using W = FashionEquipManager;
    constexpr auto O = WidgetNeed::Optional;
    // The array is static because the returned span only points at it; a plain local array would
    // be gone by the time the caller reads it.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::clothSlot>("Equip/Cloth", O),
        Widget<&W::clothIcon>("Equip/Cloth/Icon", O),
        Widget<&W::clothKuang>("Equip/Cloth/Kuang", O),
        Widget<&W::clothLabel>("Equip/Cloth/Label", O),
        Widget<&W::backSlot>("Equip/Back", O),
        Widget<&W::backIcon>("Equip/Back/Icon", O),
        Widget<&W::backKuang>("Equip/Back/Kuang", O),
        Widget<&W::backLabel>("Equip/Back/Label", O),
        Widget<&W::avatarPoint>("AvatarPoint", O),
        Widget<&W::materialSlot1>("Compound/Material1", O),
        Widget<&W::materialIcon1>("Compound/Material1/Icon", O),
        Widget<&W::materialKuang1>("Compound/Material1/Kuang", O),
        Widget<&W::materialSlot2>("Compound/Material2", O),
        Widget<&W::materialIcon2>("Compound/Material2/Icon", O),
        Widget<&W::materialKuang2>("Compound/Material2/Kuang", O),
        Widget<&W::ResultSlot>("Compound/Result", O),
        Widget<&W::resultIcon>("Compound/Result/Icon", O),
        Widget<&W::resultKuang>("Compound/Result/Kuang", O),
        Widget<&W::compoundButton>("Compound/CompoundButton", O),
        Widget<&W::bookButton>("BookButton", O),
        Widget<&W::closeButton>("CloseButton", O),
        Widget<&W::clothTabel>("Cloth/ScrollView/Table", O),
        Widget<&W::backTabel>("Back/ScrollView/Table", O),
    };
    return s_Widgets;
}

void FashionEquipManager::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("initSlotNum", initSlotNum);
    fields.Read("column", column);
}

// The button handlers are attached with Add, which stacks them. That is why they belong here and
// not in OnShow, where each showing would add one more handler per button.
void FashionEquipManager::OnInit()
{
    if (Ui::UIButton* button = bookButton.Resolve(*this))
        button->onClick.Add([this] {
            Guarded("BookButton", [] { UIManager::Instance().ShowWindowByName(c_BookWindow); });
        });
    if (Ui::UIButton* button = compoundButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("CompoundButton", [this] { CompoundClick(); }); });
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] {
            Guarded("CloseButton", [] { UIManager::Instance().HideWindowByName(c_WindowName); });
        });
    m_ItemTemplate = Engine::Resources::Load<Engine::ObjectTemplate>(c_ItemTemplate);
    // Without the template the window still opens and still subscribes; the log line is the only
    // sign.
    if (!m_ItemTemplate)
        LogicSystem::LogicErrorLog("FashionEquipManager: template {0} did not load", c_ItemTemplate);
    AddCorpsSubscribe();
}

// Materials placed during an earlier showing are dropped here, so the panel starts empty with its
// button disabled.
void FashionEquipManager::OnShow()
{
    InitEquip();
    InitTabel();
    InitMaterialSlot();
}

// Called from OnInit, not from OnShow: one registration covers the later showings. The callbacks
// hold a bare this, so they must not outlive the window; UnSubscribe is the way to end them early.
void FashionEquipManager::AddCorpsSubscribe()
{
    SubscribeWhileShown(GfxTopics::GeComponetPutonfashion, [this](const ItemDataInfo& info) { PutOnFashion(info); });
    SubscribeWhileShown(GfxTopics::GeFitonFashion,
                        [this](GeneralOperationResult result, std::uint64_t guid, std::int32_t itemId,
                               std::int32_t type) { HandleFitOn(result, guid, itemId, type); });
    SubscribeWhileShown(GfxTopics::GeFitoffFashion,
                        [this](GeneralOperationResult result, std::uint64_t guid, std::int32_t itemId,
                               std::int32_t type) { HandleFitOff(result, guid, itemId, type); });
    SubscribeWhileShown(GfxTopics::GeCompoundFashionResult,
                        [this](GeneralOperationResult result, const std::vector<std::uint64_t>& used,
                               const ItemDataInfo& item) { HandleCompound(result, used, item); });
}

void FashionEquipManager::UnSubscribe() { DropSubscriptions(); }

// Also run after an item was put on or taken off, so it must bring the slots to the same state
// from any starting point.
void FashionEquipManager::InitEquip()
{
    Engine::Transform* cloth = clothSlot.Resolve(*this);
    Engine::Transform* back = backSlot.Resolve(*this);
    // Both slots are needed before either is touched; with one missing, neither is reset.
    if (!cloth || !back)
        return;
    // An empty slot has nothing to open, so click handlers left on it are removed together with
    // the picture.
    Ui::UIEventListener::Get(cloth->GetGameObject())->onClick.Clear();
    Clear(clothIcon.Resolve(*this), clothKuang.Resolve(*this));
    if (Ui::UILabel* label = clothLabel.Resolve(*this))
        label->SetText("时装");
    Ui::UIEventListener::Get(back->GetGameObject())->onClick.Clear();
    Clear(backIcon.Resolve(*this), backKuang.Resolve(*this));
    if (Ui::UILabel* label = backLabel.Resolve(*this))
        label->SetText("背饰");
    // Which items are worn is not known to this window: both slots stay
    // empty under their captions.
}

void FashionEquipManager::InitTabel()
{
    Ui::UITable* cloth = clothTabel.Resolve(*this);
    Ui::UITable* back = backTabel.Resolve(*this);
    // These tests come before the old cells are destroyed, so without a role, a table or the slot
    // template the present content stays. The template is only tested for presence here.
    if (!cloth || !back || !ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_SlotTemplate, true) ||
        !LobbyClient::Instance().HasCurrentRole())
        return;
    // The objects are destroyed before the list is cleared, since the list holds the references
    // used to find them. Entries whose object is already gone give null and are skipped.
    for (auto* list : {&clothSlots, &backSlots}) {
        for (const auto& entry : *list)
            if (Engine::GameObject* live = entry.Get())
                Engine::DestroyNow(live);
        list->clear();
    }
    // Replaced, not added: one callback however often the window is shown.
    cloth->OnReposition().Set([this] { Guarded("AddCloth", [this] { AddCloth(); }); });
    // The callback has to be in place before the layout is requested, or that layout could pass
    // without running AddCloth.
    cloth->SetRepositionNow(true);
}

// Which owned items are fashions and which back ornaments is not settled by
// any field this window reads: the tables are laid out empty.
void FashionEquipManager::AddCloth() { }

// Brings values, pictures and button back to the empty state together. The values go first, so
// nothing can be compounded from items whose pictures are already gone.
void FashionEquipManager::InitMaterialSlot()
{
    material1.reset();
    material2.reset();
    SetCompoundEnabled(false);
    for (int slot : {1, 2}) {
        Engine::Transform* object = (slot == 1 ? materialSlot1 : materialSlot2).Resolve(*this);
        ClearMaterial(slot);
        // Set replaces the handler of the previous showing, so one click runs TakeOut once. The
        // slot number is captured by value because the loop variable is gone when the click comes.
        if (object)
            Ui::UIEventListener::Get(object->GetGameObject())->onClick.Set([this, slot](Engine::GameObject*) {
                Guarded(slot == 1 ? "MaterialSlot1" : "MaterialSlot2", [this, slot] { TakeOut(slot); });
            });
    }
    Clear(resultIcon.Resolve(*this), resultKuang.Resolve(*this));
}

// Clears the pictures only; the stored item is reset by the caller. Any number other than 1 is
// taken as slot 2.
void FashionEquipManager::ClearMaterial(int slot)
{
    if (slot == 1)
        Clear(materialIcon1.Resolve(*this), materialKuang1.Resolve(*this));
    else
        Clear(materialIcon2.Resolve(*this), materialKuang2.Resolve(*this));
}

// A click on an empty slot ends here too and does no harm, since resetting an empty optional
// changes nothing.
void FashionEquipManager::TakeOut(int slot)
{
    (slot == 1 ? material1 : material2).reset();
    ClearMaterial(slot);
    // One slot is now empty, whatever the other holds, so the button can be disabled without
    // looking at it.
    SetCompoundEnabled(false);
}

void FashionEquipManager::SetCompoundEnabled(bool enabled)
{
    if (Ui::UIButton* button = compoundButton.Resolve(*this))
        button->SetIsEnabled(enabled);
}

// Only ever turns the button on. Code that empties a slot must disable it itself, as TakeOut and
// HandleFitOn do.
void FashionEquipManager::EnableWhenBothPlaced()
{
    if (material1 && material2)
        SetCompoundEnabled(true);
}

void FashionEquipManager::ScreenTip(int dictId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                              StrDictionaryProvider::Instance().GetDictString(dictId),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

// Stores a copy of info, so the panel does not depend on the sender's object. The slot's earlier
// content is overwritten without a check; PutOnFashion decides beforehand which slot is free.
void FashionEquipManager::Place(int slot, const ItemDataInfo& info)
{
    (slot == 1 ? material1 : material2) = info;
    PaintCell((slot == 1 ? materialSlot1 : materialSlot2).Resolve(*this), info.ItemId());
    // The result of an earlier compound is wiped, so that it does not stand beside materials it
    // was not made from.
    Clear(resultIcon.Resolve(*this), resultKuang.Resolve(*this));
}

// Slot 1 is filled first, then slot 2 with a different item of the same category. With category 5
// in slot 1, another item of category 5 goes to slot 2 and one of category 6 gives tip 3002. If
// slot 1 is then taken out, slot 2 still fixes the category: the next item must be of category 5
// and lands in slot 1.
void FashionEquipManager::PutOnFashion(const ItemDataInfo& info)
{
    const int category = info.GetCategory();
    // The full panel is tested first, so the branches below can rely on at least one slot being
    // free. In each pair the same item is tested before the category, because an item shares its
    // own category and would otherwise be placed twice.
    if (material1 && material2)
        ScreenTip(c_BothFullTip);
    else if (material1 && SameItem(*material1, info))
        ScreenTip(c_AlreadyPlacedTip);
    else if (material1 && material1->GetCategory() == category)
        Place(2, info);
    else if (material1)
        ScreenTip(c_OtherCategoryTip);
    else if (material2 && SameItem(*material2, info))
        ScreenTip(c_AlreadyPlacedTip);
    else if (!material2 || material2->GetCategory() == category)
        Place(1, info);
    else
        ScreenTip(c_OtherCategoryTip);
    // Reached after a refused offer as well, which is harmless: the call looks at the slots and
    // not at what the offer did.
    EnableWhenBothPlaced();
}

// Tests the pair again instead of relying on the button state. The materials stay placed after the
// request, so a failed compound leaves the panel as it was.
void FashionEquipManager::CompoundClick()
{
    if (!material1 || !material2 || material1->GetCategory() != material2->GetCategory())
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeCompoundFashion, material1->ItemGuid(), material1->ItemId(),
                                   material2->ItemGuid(), material2->ItemId(), std::int32_t{0});
}

void FashionEquipManager::HandleFitOn(GeneralOperationResult result, std::uint64_t guid, std::int32_t, std::int32_t)
{
    if (result != GeneralOperationResult::LC_Succeed)
        return;
    // 0 means the worn item was not on the panel; then the materials and the button are left
    // alone, and only the worn slots and tables are refreshed below.
    int slot = 0;
    if (material1 && material1->ItemGuid() == guid)
        slot = 1;
    else if (material2 && material2->ItemGuid() == guid)
        slot = 2;
    if (slot != 0) {
        // A placed material is worn now: it leaves the panel.
        (slot == 1 ? material1 : material2).reset();
        ClearMaterial(slot);
        SetCompoundEnabled(false);
    }
    InitEquip();
    InitTabel();
}

// Unlike HandleFitOn it leaves the materials alone, because an item taken off was not removed from
// the panel by that.
void FashionEquipManager::HandleFitOff(GeneralOperationResult result, std::uint64_t, std::int32_t, std::int32_t)
{
    if (result != GeneralOperationResult::LC_Succeed)
        return;
    InitEquip();
    InitTabel();
}

// The list of used guids is not needed: both slots held the materials of the request, so both are
// emptied.
void FashionEquipManager::HandleCompound(GeneralOperationResult result, const std::vector<std::uint64_t>&,
                                         const ItemDataInfo& newFashionItem)
{
    if (result != GeneralOperationResult::LC_Succeed)
        return;
    for (int slot : {1, 2}) {
        (slot == 1 ? material1 : material2).reset();
        ClearMaterial(slot);
    }
    SetCompoundEnabled(false);
    // Painted after the slots are cleared and without going through Place, which would wipe the
    // result slot. The new item stays visible until the next material is placed or the window is
    // shown again.
    PaintCell(ResultSlot.Resolve(*this), newFashionItem.ItemId());
    InitTabel();
}

// Returns the preview object, or null without a role, a player row, a mount point or a loadable
// model. The object is reused while the model path stays the same, so repeated calls are cheap.
Engine::GameObject* FashionEquipManager::GetCurrentModel()
{
    int heroId = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; }))
        return nullptr;
    // The player's own model, as the player row names it for the role's
    // character (the world's character belongs to the logic thread).
    const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    const std::string model = row ? row->m_Model : std::string();
    Engine::GameObject* shown = playerAvatar.Get();
    // Both halves are needed: the path alone may name a model whose object has since been
    // destroyed.
    if (shown && m_Model == model)
        return shown;
    Engine::Transform* point = avatarPoint.Resolve(*this);
    if (!row || !point)
        return nullptr;
    if (shown)
        Engine::DestroyNow(shown);
    // The reference is dropped before the steps that can still fail, so an early return leaves no
    // preview recorded.
    playerAvatar = nullptr;
    if (model.empty())
        return nullptr;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(model, true);
    // Recorded even if the load failed. That does not block a later attempt, because reuse above
    // also asks for a live object.
    m_Model = model;
    if (!original)
        return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*original, point);
    if (!copy)
        return nullptr;
    // The stand of the role's class goes on the copy.
    AvatarModel::SetStand(*copy, FashionStandClip(heroId));
    AvatarModel::StripToLayer(*copy, Engine::LayerMask::NameToLayer("UI"));
    AvatarModel::Place(*copy, c_AvatarScale);
    playerAvatar = copy;
    return copy;
}

// ---- FashionItemManager

void FashionItemManager::SetInfo(const ItemDataInfo& item)
{
    // The cell keeps its own copy, so OnClick still has the item after the caller's object is
    // gone.
    info = item;
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_Cell, &GetGameObject(), item.ItemId(), -1);
    // The listener may hold the handler longer than this component lives, so the handler goes
    // through a reference that it tests at click time instead of a bare this.
    Engine::ObjectRef<FashionItemManager> self(this);
    Ui::UIEventListener::Get(GetGameObject())->onClick.Set([self](Engine::GameObject*) {
        if (FashionItemManager* live = self.Get()) {
            // A standard exception is logged and stops here, so one failing cell does not carry it
            // into the event code that called the handler.
            try {
                live->OnClick();
            } catch (const std::exception& e) {
                LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", e.what(), "FashionItemManager.OnClick");
            }
        }
    });
}

// Does nothing until SetInfo has given the cell an item, and nothing either when the pop-up or its
// EquipPropertyManage component cannot be found.
void FashionItemManager::OnClick()
{
    if (!info)
        return;
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* popup = windows.GetWindowGoByName(c_PropertyWindow);
    auto* property = popup ? popup->GetComponent<EquipPropertyManage>() : nullptr;
    if (!property)
        return;
    // The record gets a shared copy of the item, so a holder of the record does not depend on this
    // cell staying alive.
    Bag::EquipmentInfo record;
    record.SetEquipmentInfo(info->ItemId(), info->GetLevel(), info->RandomProperty(),
                            std::make_shared<const ItemDataInfo>(*info), -1, 0);
    // The pop-up is filled before it is shown, so it does not appear with the item of an earlier
    // click.
    property->SetEquipProperty(record, EquipPropertyType::Wing, false);
    windows.ShowWindowByName(c_PropertyWindow);
}
