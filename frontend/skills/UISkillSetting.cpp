/*
 * Keeps two pages of skill slots painted and turns drags between them into requests. A drag
 * changes no placement by itself: the ExchangeSlot overloads that take slots, and UnloadSkill,
 * only publish logic events, while the OnLoadedSkill, OnUnloadedSkill and exchange handlers
 * repaint the slots or update their records. UISkillSetting finds its slots by place, counted from
 * 1, and UISkillStorage finds the ones it built by skill id. Each storage slot holds its own copy
 * of the skill's placement, and that copy decides whether a drop asks for a mount or a swap. Both
 * pages work on the one preset in presetIndex, and the strip's sideways movement runs as a routine
 * with its own counters.
 */
#include "frontend/skills/UISkillSetting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Common/Foundation/ExceptionBoundary.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITools.h"
#include "frontend/skills/UISkillPanel.h"
#include "frontend/skills/UISkillSlot.h"

// InitSkillSetting indexes Presets and SubPos with this and has no range check, so it must stay
// from 0 to below PresetInfo::PresetNum.
int UISkillSetting::presetIndex = 0;

namespace {

// The order sets the places: slotA goes to array index 0 and so answers to place 1, slotD to place
// 4.
constexpr const char* c_SlotFields[] = {"slotA", "slotB", "slotC", "slotD"};

bool IsSettingPlace(int slotPos) { return slotPos >= 1 && slotPos <= UISkillSetting::c_SkillSlotNum; }

void DestroyHandOf(UISkillSlot& slot)
{
    // The hand is recognised only by its object name, so a template whose copies get another name
    // would be neither found nor removed. One call removes one hand.
    if (Engine::Transform* hand = slot.GetGameObject().GetTransform().Find(c_GuideHandName))
        Engine::DestroyNow(&hand->GetGameObject());
}

bool HasHand(UISkillSlot& slot) { return slot.GetGameObject().GetTransform().Find(c_GuideHandName) != nullptr; }

void AddHand(UISkillSlot& slot, const Engine::ObjectTemplate& goPointing)
{
    // The hand becomes a child of the slot, which is what lets HasHand and DestroyHandOf find it,
    // and is then moved onto the slot's own position.
    Engine::GameObject* hand = Ui::UITools::AddChild(slot.GetGameObject(), goPointing);
    if (hand)
        hand->GetTransform().SetPosition(slot.GetGameObject().GetTransform().Position());
}

}

// ---- the setting page

void UISkillSetting::ReadFields(Engine::FieldReader& fields)
{
    settingButtonGo.Read(fields, "settingButtonGo");
    for (int i = 0; i < c_SkillSlotNum; ++i)
        skillStorageArr[static_cast<std::size_t>(i)].Read(fields, c_SlotFields[i]);
}

// Places count from 1 and the array from 0, so place 3 reads index 2. A place outside 1 to 4 gives
// null, as can a reference that does not resolve, so callers check the result.
UISkillSlot* UISkillSetting::Slot(int slotPos)
{
    if (!IsSettingPlace(slotPos))
        return nullptr;
    return skillStorageArr[static_cast<std::size_t>(slotPos - 1)].Resolve(*this);
}

// Returns -1 both for a place without a slot and for a slot emptied by ShowEmpty; a caller that
// must tell them apart has to use Slot.
int UISkillSetting::GetSkillId(int slotPos)
{
    UISkillSlot* slot = Slot(slotPos);
    return slot ? slot->SkillId() : -1;
}

// Empty slots hold -1, so a search for -1 returns the first empty slot rather than null.
UISkillSlot* UISkillSetting::GetSlotById(int skillId)
{
    for (int pos = 1; pos <= c_SkillSlotNum; ++pos) {
        UISkillSlot* slot = Slot(pos);
        if (slot && slot->SkillId() == skillId)
            return slot;
    }
    return nullptr;
}

// Takes the lowest free place. Any id below 1 counts as free, so both -1 and 0 qualify.
SlotPosition UISkillSetting::GetIdleSkillSlot()
{
    for (int pos = 1; pos <= c_SkillSlotNum; ++pos) {
        UISkillSlot* slot = Slot(pos);
        if (slot && slot->SkillId() < 1)
            return static_cast<SlotPosition>(pos);
    }
    return SlotPosition::SP_None;
}

void UISkillSetting::InitSkillSetting(const std::vector<Skills::SkillRecord>& skills)
{
    for (int pos = 1; pos <= c_SkillSlotNum; ++pos) {
        UISkillSlot* slot = Slot(pos);
        if (!slot)
            continue;
        // The place and the sub-position must both match in the current preset; a skill recorded
        // at this place under another sub-position is not shown. If two records claim the same
        // place, the first in the list wins.
        const auto placed = std::find_if(skills.begin(), skills.end(), [pos](const Skills::SkillRecord& skill) {
            return skill.Postions.Presets[presetIndex] == static_cast<SlotPosition>(pos) &&
                   skill.Postions.SubPos[presetIndex] == c_SkillPanelSubPos;
        });
        if (placed != skills.end())
            slot->ShowSkill(*placed);
        else
            slot->ShowEmpty();
    }
}

// The preset argument is ignored. The work goes in order: report the skill being displaced, clear
// the arriving skill from any other place, then paint the target slot.
void UISkillSetting::OnLoadedSkill(int, int skillId, int slotPositon)
{
    UISkillSlot* slot = Slot(slotPositon);
    if (!slot)
        return;
    // Only a real, different skill counts as displaced. Reloading the same skill, or loading into
    // an empty slot, goes straight to the painting.
    if (slot->SkillId() > 0 && slot->SkillId() != skillId) {
        // The panel is told, not just this page, because the displaced skill's placement is also
        // recorded outside it. Without a panel above, the slot keeps its old skill.
        UISkillPanel* panel = slot->PanelAbove();
        if (!panel)
            return;
        panel->OnUnloadedSkill(slot->SkillId());
    }
    // A skill that moves here from another setting slot leaves that one.
    for (int pos = 1; pos <= c_SkillSlotNum; ++pos) {
        UISkillSlot* other = Slot(pos);
        if (other && other != slot && other->SkillId() == skillId)
            other->ShowEmpty();
    }
    if (const auto skill = UISkillSlot::GetSkillInfoById(skillId)) {
        slot->ShowSkill(*skill);
    } else {
        // There is no record to paint from, so only the id is set.
        slot->SetSkillId(skillId);
    }
}

// The argument is a place here, whereas UISkillStorage::OnUnloadedSkill takes a skill id.
void UISkillSetting::OnUnloadedSkill(int slotIndex)
{
    if (UISkillSlot* slot = Slot(slotIndex))
        slot->ShowEmpty();
}

void UISkillSetting::ExchangeSlot(SlotPosition sourcePos, SlotPosition targetPos)
{
    UISkillSlot* source = Slot(static_cast<int>(sourcePos));
    UISkillSlot* target = Slot(static_cast<int>(targetPos));
    if (!source || !target)
        return;
    // Both ids are read before either slot is painted, since painting replaces the id. With skill
    // 5 in A and B empty (-1), A is painted empty and B shows 5.
    const int sourceSkill = source->SkillId();
    const int targetSkill = target->SkillId();
    // Each slot is repainted with the skill it holds now.
    const auto paint = [](UISkillSlot& slot, int skillId) {
        if (skillId < 1) {
            slot.ShowEmpty();
        } else if (const auto skill = UISkillSlot::GetSkillInfoById(skillId)) {
            slot.ShowSkill(*skill);
        } else {
            slot.SetSkillId(skillId);
        }
    };
    paint(*source, targetSkill);
    paint(*target, sourceSkill);
}

// Handles a drop that started on this page. The dragged slot is a copy, so the real one is looked
// up by the skill id they share, and its slotIndex names the source place.
void UISkillSetting::ExchangeSlot(UISkillSlot* draged, UISkillSlot* surface)
{
    if (!draged || !surface)
        return;
    UISkillSlot* found = GetSlotById(draged->SkillId());
    if (!found)
        return;
    // Dropped back on its own skill: nothing moves, and the icon that was blanked when the drag
    // began is put back from the copy.
    if (found->SkillId() == surface->SkillId()) {
        found->SetIcon(draged->IconName());
        return;
    }
    if (surface->slotType != SlotType::SkillSetting)
        return;
    // The lobby's swap names the skill in the target place too (0 for none).
    const int targetSkill = std::max(surface->SkillId(), 0);
    LogicSystem::PublishLogicEvent(LogicTopics::GeSwapSkill, presetIndex, draged->SkillId(), targetSkill,
                                   found->slotIndex, surface->slotIndex, c_SkillPanelSubPos, c_SkillPanelSubPos);
}

// Asks for an unmount at every place that shows this skill. The slots stay as they are until
// OnUnloadedSkill empties them.
void UISkillSetting::UnloadSkill(UISkillSlot* skill)
{
    if (!skill)
        return;
    for (int pos = 1; pos <= c_SkillSlotNum; ++pos) {
        UISkillSlot* slot = Slot(pos);
        if (slot && slot->SkillId() == skill->SkillId())
            LogicSystem::PublishLogicEvent(LogicTopics::GeUnmountSkill, presetIndex, slot->slotIndex,
                                           c_SkillPanelSubPos);
    }
}

void UISkillSetting::OnLiftSkill(int sourceSkillId, int) { (void)GetSlotById(sourceSkillId); }

void UISkillSetting::SetEquipFlag(bool canEquip)
{
    for (int pos = 1; pos <= c_SkillSlotNum; ++pos) {
        if (UISkillSlot* slot = Slot(pos))
            slot->SetEquipFlag(canEquip);
    }
}

// Despite the parameter's name, the slot holding this id is the one lit and the others are turned
// off. The test for -1 keeps empty slots, which also hold -1, from lighting up together.
void UISkillSetting::ShowSlotHighlight(int excludeId)
{
    for (int pos = 1; pos <= c_SkillSlotNum; ++pos) {
        if (UISkillSlot* slot = Slot(pos))
            slot->SetHighlight(slot->SkillId() == excludeId && excludeId != -1);
    }
}

void UISkillSetting::HideSlotHighlight()
{
    for (int pos = 1; pos <= c_SkillSlotNum; ++pos) {
        if (UISkillSlot* slot = Slot(pos))
            slot->SetHighlight(false);
    }
}

void UISkillSetting::ResetSkillSlot(UISkillSlot* slot)
{
    if (!slot)
        return;
    // Alters only the slot's own copy of the placement, and does nothing if the slot has no
    // record.
    slot->SetRecordPosition(presetIndex, SlotPosition::SP_None);
    slot->SetSkillId(-1);
    // This sprite is looked up on the slot's own object, not through the icon reference that
    // SetIcon uses.
    if (auto* sprite = slot->GetComponent<Ui::UISprite>())
        sprite->SetSpriteName("");
}

void UISkillSetting::AddGuidePointing(const Engine::ObjectTemplate* goPointing, int skillId)
{
    // Removing first keeps hands from piling up. A null template therefore just takes the old hand
    // away.
    DelGuidePointing(skillId);
    UISkillSlot* slot = GetSlotById(skillId);
    // A skill that is not on this page is pointed at through place A; DelGuidePointing falls back
    // the same way, so it looks at the same slot first.
    if (!slot)
        slot = Slot(1);
    if (slot && goPointing)
        AddHand(*slot, *goPointing);
}

void UISkillSetting::DelGuidePointing(int skillId)
{
    UISkillSlot* slot = GetSlotById(skillId);
    if (!slot)
        slot = Slot(1);
    if (!slot)
        return;
    if (HasHand(*slot)) {
        DestroyHandOf(*slot);
        return;
    }
    // The hand is not where the id leads, for instance because the skill has moved since it was
    // added, so every place is swept.
    for (int pos = 1; pos <= c_SkillSlotNum; ++pos) {
        if (UISkillSlot* other = Slot(pos))
            DestroyHandOf(*other);
    }
}

// ---- the storage strip

void UISkillStorage::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("goSlot", goSlot);
    goGrid.Read(fields, "goGrid");
    btnLeft.Read(fields, "btnLeft");
    btnRight.Read(fields, "btnRight");
    fields.Read("m_TransDelta", m_TransDelta);
    fields.Read("TransOffset", TransOffset);
    fields.Read("m_TransOffsetX", m_TransOffsetX);
}

void UISkillStorage::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnLeftButtonClick", &UISkillStorage::OnLeftButtonClick);
    methods.Add("OnRightButtonClick", &UISkillStorage::OnRightButtonClick);
}

void UISkillStorage::OnStart()
{
    if (Ui::UIButton* button = btnLeft.Resolve(*this))
        button->onClick.Add([this] { OnLeftButtonClick(); });
    if (Ui::UIButton* button = btnRight.Resolve(*this))
        button->onClick.Add([this] { OnRightButtonClick(); });
}

// An empty list leaves the strip and its counters untouched. Otherwise one slot is built per
// record, in list order, under the grid.
void UISkillStorage::InitSkillStorage(const std::vector<Skills::SkillRecord>& skillPresets)
{
    if (skillPresets.empty())
        return;
    m_TransLeft = 0;
    // Counts the slots hidden past the right edge. Ten skills with seven in view leave 3; seven or
    // fewer give 0 or less, which is set to 0 below and hides the right button.
    m_TransRight = static_cast<int>(skillPresets.size()) - c_ShowNum;
    ShowButton(btnLeft, false);
    if (m_TransRight < 1) {
        m_TransRight = 0;
        ShowButton(btnRight, false);
    }
    Engine::Transform* grid = goGrid.Resolve(*this);
    // An empty path, or a resource that is not an object template, gives null, and the loop below
    // then builds nothing.
    const auto slotTemplate =
        goSlot.empty() ? nullptr
                       : std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(goSlot, true));
    for (const Skills::SkillRecord& skill : skillPresets) {
        if (!grid || !slotTemplate)
            break;
        Engine::GameObject* instance = Ui::UITools::AddChild(grid->GetGameObject(), *slotTemplate);
        auto* slot = instance ? instance->GetComponent<UISkillSlot>() : nullptr;
        if (!slot)
            continue;
        // The page type is set on each instance because clicks and drags branch on it, whatever
        // the template holds.
        slot->slotType = SlotType::SkillStorage;
        slot->ShowSkill(skill);
        instance->SetName("Slot" + std::to_string(skill.SkillId));
        // The array has 15 entries, and this test keeps the write inside it. Later slots are still
        // built, shown and counted, but GetSlot and the loops over the array do not reach them.
        if (m_BuiltCount < c_SkillSlotNum)
            skillStorageArr[static_cast<std::size_t>(m_BuiltCount)] = slot;
        ++m_BuiltCount;
    }
    // Laid out once, after all the slots are in the grid.
    if (Ui::UIGrid* layout = grid ? grid->GetGameObject().GetComponent<Ui::UIGrid>() : nullptr)
        layout->Reposition();
}

// The index counts from 0 in build order, unlike the places of UISkillSetting::Slot. Null means
// out of range or no slot there.
UISkillSlot* UISkillStorage::SlotAt(int index) const
{
    if (index < 0 || index >= c_SkillSlotNum)
        return nullptr;
    return skillStorageArr[static_cast<std::size_t>(index)].Get();
}

UISkillSlot* UISkillStorage::GetSlot(int skillId) const
{
    for (const auto& ref : skillStorageArr) {
        UISkillSlot* slot = ref.Get();
        if (slot && slot->SkillId() == skillId)
            return slot;
    }
    return nullptr;
}

// Writes the new place into the slot's copy of the record. ExchangeSlot reads it on the next drag,
// so a missed update would make it ask for a mount where a swap is due.
void UISkillStorage::OnLoadedSkill(int presetIndex, int skillId, int slotPositon)
{
    for (const auto& ref : skillStorageArr) {
        UISkillSlot* slot = ref.Get();
        if (slot && slot->SkillId() == skillId)
            slot->SetRecordPosition(presetIndex, static_cast<SlotPosition>(slotPositon));
    }
}

void UISkillStorage::OnUnloadedSkill(int, int skillId)
{
    for (const auto& ref : skillStorageArr) {
        UISkillSlot* slot = ref.Get();
        if (slot && slot->SkillId() == skillId)
            slot->SetRecordPosition(UISkillSetting::presetIndex, SlotPosition::SP_None);
    }
}

// The two skills trade recorded places: if 5 leaves A for B, where 8 was, 5 now records B and 8
// records A. Slots with no skill are skipped, so an id of -1 matches none of them.
void UISkillStorage::OnExchangeSkill(int sourceSkillId, int targetSkillId, SlotPosition sourcePos,
                                     SlotPosition targetPos)
{
    for (const auto& ref : skillStorageArr) {
        UISkillSlot* slot = ref.Get();
        if (!slot || slot->SkillId() == -1)
            continue;
        if (slot->SkillId() == sourceSkillId)
            slot->SetRecordPosition(UISkillSetting::presetIndex, targetPos);
        else if (slot->SkillId() == targetSkillId)
            slot->SetRecordPosition(UISkillSetting::presetIndex, sourcePos);
    }
}

void UISkillStorage::OnUnlockSkill(int skillId)
{
    UISkillSlot* slot = GetSlot(skillId);
    if (!slot)
        return;
    // The slot shows the skill as it is now: unlocked, at its new level.
    if (const auto skill = UISkillSlot::GetSkillInfoById(skillId))
        slot->ShowSkill(*skill);
    slot->PlayUnlockEffect();
}

// Redraws only the level; the icon and the recorded place stay. Nothing happens when isUpgrade is
// false or the role has no such skill.
void UISkillStorage::OnUpgradeSkill(int curSkillId, bool isUpgrade)
{
    UISkillSlot* slot = GetSlot(curSkillId);
    if (!slot || !isUpgrade)
        return;
    if (const auto skill = UISkillSlot::GetSkillInfoById(curSkillId))
        slot->SetSkillLevel(skill->SkillLevel);
}

void UISkillStorage::OnLiftSkill(int sourceSkillId, int) { (void)GetSlot(sourceSkillId); }

void UISkillStorage::ShowHighLight(int skillId)
{
    for (const auto& ref : skillStorageArr) {
        if (UISkillSlot* slot = ref.Get())
            slot->SetHighlight(slot->SkillId() == skillId);
    }
}

// Handles a drop from the strip onto a setting slot. The recorded place selects the request: none
// means a mount, the same place means nothing to do, and another place means a swap.
void UISkillStorage::ExchangeSlot(UISkillSlot* draged, UISkillSlot* surface)
{
    if (!draged || !surface)
        return;
    UISkillSlot* found = GetSlot(draged->SkillId());
    if (!found)
        return;
    const std::optional<SlotPosition> from = found->RecordPosition(UISkillSetting::presetIndex);
    if (!from || *from == SlotPosition::SP_None) {
        LogicSystem::PublishLogicEvent(LogicTopics::GeMountSkill, UISkillSetting::presetIndex, draged->SkillId(),
                                       surface->slotIndex, c_SkillPanelSubPos);
        return;
    }
    if (*from == surface->slotIndex)
        return;
    // An empty target holds -1 and is sent as 0. A skill recorded at A and dropped on an empty C
    // asks to swap with skill 0, from A to C.
    const int targetSkill = std::max(surface->SkillId(), 0);
    LogicSystem::PublishLogicEvent(LogicTopics::GeSwapSkill, UISkillSetting::presetIndex, draged->SkillId(),
                                   targetSkill, *from, surface->slotIndex, c_SkillPanelSubPos, c_SkillPanelSubPos);
}

void UISkillStorage::ResetSlot(UISkillSlot* draged)
{
    if (!draged)
        return;
    UISkillSlot* found = GetSlot(draged->SkillId());
    // Both icons must resolve: without the copy's, IconName returns an empty name, which would
    // blank the slot instead of restoring it.
    if (found && found->icon.Resolve(*found) && draged->icon.Resolve(*draged))
        found->SetIcon(draged->IconName());
}

void UISkillStorage::AddGuidePointing(const Engine::ObjectTemplate* goPointing, int skillId)
{
    DelGuidePointing(skillId);
    UISkillSlot* slot = GetSlot(skillId);
    if (slot && goPointing)
        AddHand(*slot, *goPointing);
}

void UISkillStorage::DelGuidePointing(int skillId)
{
    if (UISkillSlot* slot = GetSlot(skillId); slot && HasHand(*slot)) {
        DestroyHandOf(*slot);
        return;
    }
    // The hand sits on some other slot. Stopping at the first one found is enough, because
    // AddGuidePointing removes the old hand before it adds another.
    for (const auto& ref : skillStorageArr) {
        UISkillSlot* slot = ref.Get();
        if (slot && HasHand(*slot)) {
            DestroyHandOf(*slot);
            return;
        }
    }
}

// A positive offset moves the grid to the right and brings in slots from the left; the right
// button uses the negative one. Without a grid no turn starts, so the counters stay true to what
// is shown.
void UISkillStorage::OnLeftButtonClick()
{
    if (goGrid.Resolve(*this))
        TransSkillStorage(m_TransOffsetX);
}

void UISkillStorage::OnRightButtonClick()
{
    if (goGrid.Resolve(*this))
        TransSkillStorage(-m_TransOffsetX);
}

void UISkillStorage::TransSkillStorage(int offsetX) { StartRoutine(Translate(offsetX)); }

// Moves the grid by offsetX per step until the distance for this turn is covered. offsetX must not
// be 0, because only the growing total ends the loop.
Engine::Routine UISkillStorage::Translate(int offsetX)
{
    m_IsTranslating = true;
    ++m_ClickNum;
    // The total is raised before the first step, so it runs one step ahead of the grid.
    m_TotleOffset += static_cast<float>(offsetX);
    int transNum = 0;
    if (offsetX >= 0) {
        // A turn covers three slots, or fewer if fewer are hidden on that side. The two counters
        // change at once and describe where the strip will end up, and their sum stays the same.
        transNum = std::min(m_TransLeft, 3);
        m_TransLeft -= transNum;
        m_TransRight += transNum;
    } else {
        transNum = std::min(m_TransRight, 3);
        m_TransRight -= transNum;
        m_TransLeft += transNum;
    }
    SetButtonsEnabled(false);
    // With the default values and three slots, the limit on a first press is 3 * 100 * 1 = 300.
    // The total goes 15, 30 up to 300, which makes 20 steps of 15, and the grid moves exactly 300.
    // With no slots to turn, the limit is 0 and the loop is skipped.
    while (std::abs(m_TotleOffset) <= static_cast<float>(transNum) * TransOffset * static_cast<float>(m_ClickNum)) {
        // Resolved again on every step, since the grid may have changed during the wait.
        if (Engine::Transform* grid = goGrid.Resolve(*this)) {
            Engine::Vector3 position = grid->LocalPosition();
            position.x += static_cast<float>(offsetX);
            grid->SetLocalPosition(position);
        }
        co_await Engine::Wait::Seconds{m_TransDelta};
        m_TotleOffset += static_cast<float>(offsetX);
    }
    FinishTranslate();
}

void UISkillStorage::FinishTranslate()
{
    Boundary::Run(
        [this] {
            if (OnTranslateFinishedHandler) {
                // Moved out and cleared before the call, so it runs once, and a handler that
                // registers a new one does not have it wiped. IsTranslate() is still true while it
                // runs.
                Callback handler = std::move(OnTranslateFinishedHandler);
                OnTranslateFinishedHandler = nullptr;
                handler();
            }
            m_IsWaitingForClose = false;
            SetButtonsEnabled(true);
            // The loop limit grows with the click count and is compared with the running total, so
            // both must start from zero on the next turn.
            m_ClickNum = 0;
            m_TotleOffset = 0.0f;
            // A button stays visible only while slots are hidden on its side.
            ShowButton(btnLeft, m_TransLeft != 0);
            ShowButton(btnRight, m_TransRight != 0);
        },
        "[Error]:Exception:{0}\n{1}");
    // Cleared whatever the step above did, so a later close is not held back.
    m_IsTranslating = false;
}

void UISkillStorage::SetButtonsEnabled(bool enabled)
{
    for (Ui::WidgetRef<Ui::UIButton>* ref : {&btnLeft, &btnRight}) {
        if (Ui::UIButton* button = ref->Resolve(*this))
            button->SetIsEnabled(enabled);
    }
}

void UISkillStorage::ShowButton(Ui::WidgetRef<Ui::UIButton>& button, bool shown)
{
    if (Ui::UIButton* resolved = button.Resolve(*this))
        resolved->GetGameObject().SetActive(shown);
}
