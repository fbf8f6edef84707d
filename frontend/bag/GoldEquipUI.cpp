/*
 * Drives the rune inlay through three references: the artifact on show, the slot whose pane is
 * open and the candidate last pressed. Opening a slot empties the old candidates and forgets the
 * pressed one, after which InitInsetRune has to be given the new list; pressing a candidate fills
 * the info labels and makes it the rune that InSetButton sends. Requests leave as logic events and
 * their answers return through the two topics subscribed in OnInit, with 0 as success. The
 * selection may have changed by then, so the result handlers read the references afresh.
 */
#include "frontend/bag/GoldEquipUI.h"

#include <charconv>
#include <string>

#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

void ScreenTipCenter(int dictId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                              StrDictionaryProvider::Instance().GetDictString(dictId),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

// Each path in WidgetPaths is optional, so callers pass on whatever Resolve gives them and null is
// ignored here.
void SetActive(Ui::UISprite* widget, bool active)
{
    if (widget)
        widget->GetGameObject().SetActive(active);
}

// The shortest text that reads back as the value: 12.5, 3.
std::string Decimal(float value)
{
    char text[32];
    // to_chars writes no terminator, so the string is built from the start of the buffer and the
    // returned end.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

void ClearGodEquipTip()
{
    if (UISystemTip* tips = UISystemTip::Instance())
        tips->CheckGodEquip();
}

}

std::span<const WidgetPath> GoldEquipUI::WidgetPaths() const
{
    using W = GoldEquipUI;
    constexpr auto O = WidgetNeed::Optional;
    // Static storage is needed because the returned span only points at this array.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::currSpriteBtn>("top/left/currSprite", O),
        Widget<&W::currTexture>("top/left/currTexture", O),
        Widget<&W::ArtifactInfoWindow>("ArtifactInfo", O),
        Widget<&W::insetButton>("InsetRuneUI/InsetButton", O),
        Widget<&W::putOutButton>("InsetRuneUI/PutOutButton", O),
        Widget<&W::InsetRuneUI>("InsetRuneUI", O),
        Widget<&W::table>("InsetRuneUI/ScrollView/Table", O),
        Widget<&W::m_None>("InsetRuneUI/None", O),
        Widget<&W::Inseted>("InsetRuneUI/Inseted", O),
        Widget<&W::RuneInfo>("InsetRuneUI/RuneInfo", O),
        Widget<&W::runeName>("InsetRuneUI/RuneInfo/Name", O),
        Widget<&W::runeDes>("InsetRuneUI/RuneInfo/Des", O),
        Widget<&W::runeShuxing>("InsetRuneUI/RuneInfo/shuxing", O),
        Widget<&W::rightGo>("top/right", O),
        Widget<&W::slot0>("top/slots/Slot0", O),
        Widget<&W::slot1>("top/slots/Slot1", O),
        Widget<&W::slot2>("top/slots/Slot2", O),
        Widget<&W::slot3>("top/slots/Slot3", O),
        Widget<&W::artifact0>("top/artifacts/Grid/Artifact0", O),
        Widget<&W::artifact1>("top/artifacts/Grid/Artifact1", O),
        Widget<&W::artifact2>("top/artifacts/Grid/Artifact2", O),
    };
    return s_Widgets;
}

// Missing slots are left out, so a position in the result need not match the slot's number:
// without slot1, slot2 comes second. Requests therefore take the slot's own index field.
std::vector<RuneSlot*> GoldEquipUI::RuneSlots()
{
    std::vector<RuneSlot*> slots;
    for (auto* ref : {&slot0, &slot1, &slot2, &slot3})
        if (RuneSlot* slot = ref->Resolve(*this))
            slots.push_back(slot);
    return slots;
}

std::vector<ArtifactItem*> GoldEquipUI::ArtifactItems()
{
    std::vector<ArtifactItem*> artifacts;
    for (auto* ref : {&artifact0, &artifact1, &artifact2})
        if (ArtifactItem* artifact = ref->Resolve(*this))
            artifacts.push_back(artifact);
    return artifacts;
}

void GoldEquipUI::OnInit()
{
    Subscribe(GfxTopics::GeHandleMountLegacyStone,
              [this](std::int32_t result, std::int32_t artifact, std::int32_t slot, std::int32_t item) {
                  HandleInsetResult(result, artifact, slot, item);
              });
    Subscribe(GfxTopics::GeHandleUnmountLegacyStone,
              [this](std::int32_t result, std::int32_t artifact, std::int32_t slot, std::int32_t item) {
                  HandlePutOutResult(result, artifact, slot, item);
              });
    if (Ui::UIButton* button = currSpriteBtn.Resolve(*this))
        button->onClick.Add(
            [this] { Guarded("currSpriteBtn", [this] { SetActive(ArtifactInfoWindow.Resolve(*this), true); }); });
    if (Ui::UIButton* button = insetButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("InSetButton", [this] { InSetButton(); }); });
    if (Ui::UIButton* button = putOutButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("PutOutButton", [this] { PutOutButton(); }); });
    // A slot's press opens the pane for it while its lock marker is hidden.
    for (RuneSlot* slot : RuneSlots()) {
        auto* button = slot->GetGameObject().GetComponent<Ui::UIButton>();
        if (!button)
            continue;
        // The press handler outlives this loop and possibly the slot, so it holds a reference and
        // tests it, together with the lock, at the time of the press.
        Engine::ObjectRef<RuneSlot> pressed(slot);
        button->onClick.Add([this, pressed]() mutable {
            Guarded("OnRuneItemClick", [this, &pressed] {
                RuneSlot* live = pressed.Get();
                if (live && !live->IsLocked())
                    OnRuneItemClick(live);
            });
        });
    }
}

void GoldEquipUI::DeclareMethods(Engine::MethodTable& methods)
{
    // The name must equal the string that ArtifactItem::OnClick sends. That send does not require
    // a receiver, so a mismatch would pass silently.
    methods.Add("OnArtifactItemClick", &GoldEquipUI::OnArtifactItemClick);
}

void GoldEquipUI::OnShow()
{
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    // The guide is requested on each show until it counts as finished.
    if (!guides.IsGuideFinished(c_LegacyGuide))
        guides.TriggerNewbieGuide(UINewbieGuideTriggerType::T_Legacy, &GetGameObject());
}

// The old state is dropped before the argument is tested, so a null slot leaves an emptied list,
// no current slot and no pressed rune, and does not switch the pane on. Passing the current slot
// itself is allowed and reopens its pane, which both result handlers use.
void GoldEquipUI::OnRuneItemClick(RuneSlot* slot)
{
    currRuneSlot = nullptr;
    ClearInsetWindow();
    currClickRune = nullptr;
    if (!slot)
        return;
    SetActive(InsetRuneUI.Resolve(*this), true);
    // Must follow ClearInsetWindow, which resets this same reference.
    currRuneSlot = slot;
    Engine::Console::Log("kind" + std::to_string(slot->CurrKind) + "id" + std::to_string(slot->CurrRuneId));
}

void GoldEquipUI::ClearInsetWindow()
{
    currRuneSlot = nullptr;
    Engine::Console::Log("destoryNow");
    Ui::UITable* list = table.Resolve(*this);
    if (!list)
        return;
    // From the last child down, so no child is skipped as the list shrinks.
    Engine::Transform& parent = list->GetTransform();
    // With three cells the loop removes indexes 2, 1 and 0, then stops on the empty list;
    // c_MaxCandidates bounds it at 1000 removals.
    for (int left = c_MaxCandidates; left > 0 && !parent.Children().empty(); --left)
        Engine::DestroyNow(&parent.Children().back()->GetGameObject());
}

std::size_t GoldEquipUI::CandidateCount()
{
    Ui::UITable* list = table.Resolve(*this);
    return list ? list->GetTransform().Children().size() : 0;
}

// Adds one cell per rune without removing earlier ones, so OnRuneItemClick has to run first. That
// call also sets the slot that decides which candidate is marked. An empty list adds no cells and
// only shows the m_None sprite.
void GoldEquipUI::InitInsetRune(const std::vector<ItemDataInfo>& runes)
{
    SetActive(RuneInfo.Resolve(*this), false);
    currClickRune = nullptr;
    if (runes.empty()) {
        SetActive(m_None.Resolve(*this), true);
        return;
    }
    Ui::UITable* list = table.Resolve(*this);
    auto cell = Engine::Resources::Load<Engine::ObjectTemplate>(c_RuneItemTemplate);
    if (!list || !cell) {
        LogicSystem::LogicErrorLog("GoldEquipUI.InitInsetRune: no candidate table or no template {0}",
                                   c_RuneItemTemplate);
        return;
    }
    const RuneSlot* slot = currRuneSlot.Get();
    Ui::UISprite* marker = Inseted.Resolve(*this);
    for (const ItemDataInfo& rune : runes) {
        Engine::GameObject* copy = Engine::Instantiate(*cell, &list->GetTransform());
        if (!copy)
            continue;
        const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(rune.ItemId());
        // A rune without a config row still gets its cell, count and press handler, just no
        // picture.
        if (auto* picture = copy->GetComponentInChildren<Ui::UITexture>(true))
            picture->SetMainTexture(row ? GamePokeyManager::GetTextureByPicName(row->m_ItemTrueName) : nullptr);
        if (auto* count = copy->GetComponentInChildren<Ui::UILabel>(true))
            count->SetText(std::to_string(rune.ItemNum()));
        copy->GetOrAddComponent<RuneItemManager>()->info = rune;
        // The leading :: picks the component class; inside this class the plain name means the
        // method OnRuneItemClick.
        auto* forward = copy->GetOrAddComponent<::OnRuneItemClick>();
        if (auto* button = copy->GetComponent<Ui::UIButton>()) {
            // The cell may be destroyed by a later ClearInsetWindow, so the handler checks that
            // its target still exists.
            Engine::ObjectRef<::OnRuneItemClick> target(forward);
            button->onClick.Add([this, target]() mutable {
                Guarded("RuneSlotClick", [&target] {
                    if (auto* live = target.Get())
                        live->OnClick();
                });
            });
        }
        // Marks the candidates whose item id is already in the open slot. With CurrRuneId 501 and
        // candidates 500, 501 and 502, only the second cell gets a copy of the marker, set to the
        // cell's origin and switched on whatever the state of the source sprite.
        if (slot && marker && rune.ItemId() == slot->CurrRuneId) {
            if (Engine::GameObject* inseted = Engine::Instantiate(marker->GetGameObject(), &copy->GetTransform())) {
                inseted->SetName("Inseted");
                inseted->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
                inseted->SetActive(true);
            }
        }
    }
    // Laid out once, after the last cell has been added.
    list->Reposition();
    SetActive(m_None.Resolve(*this), false);
}

// A property "HP" of 3 gives "HP:  +3" and one of 12.5 marked as a percentage gives "HP:
// +12.5%", each with its line break. The value is printed as stored, without scaling by 100. No
// properties give an empty string.
std::string GoldEquipUI::RuneProperties(std::span<const EquipProperty> properties)
{
    std::string text;
    for (const EquipProperty& property : properties) {
        text += property.name;
        text += property.isPercent ? ":   +" : ":  +";
        text += Decimal(property.value);
        text += property.isPercent ? "%\r\n" : "\r\n";
    }
    return text;
}

// The rune becomes the pressed one even when its cell carries no info; InSetButton then answers
// with a tip instead of a request. Without a config row the name and description labels keep their
// text, while the properties are still written.
void GoldEquipUI::RuneSlotClick(RuneItemManager& rune)
{
    currClickRune = &rune;
    SetActive(RuneInfo.Resolve(*this), true);
    if (!rune.info)
        return;
    if (const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(rune.info->ItemId())) {
        if (Ui::UILabel* label = runeName.Resolve(*this))
            label->SetText(row->m_ItemName);
        if (Ui::UILabel* label = runeDes.Resolve(*this))
            label->SetText(row->m_Description);
    }
    if (Ui::UILabel* label = runeShuxing.Resolve(*this))
        label->SetText(RuneProperties(QORItemIconUtils::Instance().GetProperty(*rune.info)));
}

// A null artifact leaves the current choice and its marker as they are.
void GoldEquipUI::OnArtifactItemClick(ArtifactItem* artifact)
{
    if (!artifact)
        return;
    currArtifactItem = artifact;
    LegacySelect();
}

// Clears the marker on each resolved cell before setting one, so no previous mark survives. If the
// current artifact is gone, none stays marked.
void GoldEquipUI::LegacySelect()
{
    for (ArtifactItem* artifact : ArtifactItems())
        artifact->SetSelected(false);
    if (ArtifactItem* current = currArtifactItem.Get())
        current->SetSelected(true);
}

void GoldEquipUI::InitSlots()
{
    for (RuneSlot* slot : RuneSlots())
        slot->InitMe();
}

// Needs a pressed candidate with info, an open slot and an artifact. Only the missing candidate is
// told to the player; the other two end the call quietly. Nothing on screen changes here, since
// the pane is refreshed when HandleInsetResult receives the answer.
void GoldEquipUI::InSetButton()
{
    RuneItemManager* rune = currClickRune.Get();
    if (!rune || !rune->info) {
        ScreenTipCenter(2001);
        return;
    }
    RuneSlot* slot = currRuneSlot.Get();
    ArtifactItem* artifact = currArtifactItem.Get();
    if (!slot || !artifact)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeLegacyMountStone, artifact->artifactIndex, slot->index,
                                   rune->info->ItemId());
}

// Works on the slot alone and needs no pressed candidate: the request names the rune the slot
// holds now.
void GoldEquipUI::PutOutButton()
{
    RuneSlot* slot = currRuneSlot.Get();
    if (!slot)
        return;
    if (!slot->IsUnlock) {
        ScreenTipCenter(2003);
        return;
    }
    if (ArtifactItem* artifact = currArtifactItem.Get())
        LogicSystem::PublishLogicEvent(LogicTopics::GeLegacyUnmountStone, artifact->artifactIndex, slot->index,
                                       slot->CurrRuneId);
}

void GoldEquipUI::HandleInsetResult(int result, int, int, int)
{
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    // Whatever the indexes, the pane opens again for its own slot.
    OnRuneItemClick(currRuneSlot.Get());
    ClearGodEquipTip();
}

void GoldEquipUI::HandlePutOutResult(int result, int artifactIndex, int slotIndex, int)
{
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    RuneSlot* slot = currRuneSlot.Get();
    ArtifactItem* artifact = currArtifactItem.Get();
    // An answer for another artifact or slot than the one now open must not empty the open slot.
    // If the request named artifact 1, slot 2 and the player has since opened slot 3, the answer
    // is dropped here, with no tip update either.
    if (!slot || !artifact || artifact->artifactIndex != artifactIndex || slot->index != slotIndex)
        return;
    OnRuneItemClick(slot);
    slot->PutOutRune();
    ClearGodEquipTip();
}
