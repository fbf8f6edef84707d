/*
 * Paints one skill slot, answers its clicks, and carries the drag that starts from it. ShowSkill
 * and ShowEmpty are the two full repaints: they set the id, the copied placement and the unlocked
 * flag together with the widgets, while the smaller setters change one part. A slot knows its page
 * only through slotType and finds the panel or page by walking up its parents. UIDragDropForSkill
 * works on a copy of the slot: it blanks the source's icon at the start, and on release hands the
 * copy to the page the drag came from, which publishes the request.
 */
#include "frontend/skills/UISkillSlot.h"

#include <algorithm>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UITools.h"
#include "frontend/skills/SkillIcon.h"
#include "frontend/skills/UISkillGuide.h"
#include "frontend/skills/UISkillPanel.h"
#include "frontend/skills/UISkillSetting.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Returns the nearest match, beginning with the given node itself. A null start gives null.
template <class T>
T* ComponentAbove(const Engine::Transform* from)
{
    for (const Engine::Transform* node = from; node; node = node->Parent()) {
        if (T* found = node->GetGameObject().GetComponent<T>())
            return found;
    }
    return nullptr;
}

// Null covers both a missing resource and one that is not an object template.
std::shared_ptr<Engine::ObjectTemplate> LoadTemplate(const std::string& path)
{
    return std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(path, true));
}

std::string SkillName(int skillId)
{
    const SkillLogicData* row = SkillConfigProvider::Instance().SkillLogicDataMgr().GetDataById(skillId);
    // The name shown comes from the SkillDescription column. It is escaped so that characters in
    // it are not read as label markup; an unknown id gives an empty name.
    return row ? Ui::Markup::Escape(row->SkillDescription) : std::string();
}

}

// The unlock effect and the hint flag are left out on purpose of ownership: they start at their
// defaults, so clearing a copy's effect cannot destroy the source's. A new field has to be added
// here, or copies used for dragging will lack it.
UISkillSlot::UISkillSlot(const UISkillSlot& other)
    : WindowBase(other)
    , slotType(other.slotType)
    , slotIndex(other.slotIndex)
    , icon(other.icon)
    , lblName(other.lblName)
    , lblSection(other.lblSection)
    , sectionHint0(other.sectionHint0)
    , sectionHint1(other.sectionHint1)
    , sectionHint2(other.sectionHint2)
    , sectionHint3(other.sectionHint3)
    , circleSp(other.circleSp)
    , canUpgradeTip(other.canUpgradeTip)
    , m_IsUnlock(other.m_IsUnlock)
    , m_EquipedPos(other.m_EquipedPos)
    , m_SkillId(other.m_SkillId)
    , m_IsHighlight(other.m_IsHighlight)
{ }

std::span<const WidgetPath> UISkillSlot::WidgetPaths() const
{
    // Static storage is needed because the returned span only points at the table. The icon is the
    // one required widget; the code that uses the others checks for null.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UISkillSlot::icon>("Icon", WidgetNeed::Required, "icon"),
        Widget<&UISkillSlot::lblName>("Name", WidgetNeed::Optional, "lblName"),
        Widget<&UISkillSlot::lblSection>("Section", WidgetNeed::Optional, "lblSection"),
        Widget<&UISkillSlot::sectionHint0>("Pips/Pip0", WidgetNeed::Optional),
        Widget<&UISkillSlot::sectionHint1>("Pips/Pip1", WidgetNeed::Optional),
        Widget<&UISkillSlot::sectionHint2>("Pips/Pip2", WidgetNeed::Optional),
        Widget<&UISkillSlot::sectionHint3>("Pips/Pip3", WidgetNeed::Optional),
        Widget<&UISkillSlot::circleSp>("Circle", WidgetNeed::Optional, "circleSp"),
        Widget<&UISkillSlot::canUpgradeTip>("Tip", WidgetNeed::Optional, "canUpgradeTip"),
    };
    return s_Widgets;
}

void UISkillSlot::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &UISkillSlot::OnClick); }

void UISkillSlot::ReadWindowFields(Engine::FieldReader& fields)
{
    int type = static_cast<int>(slotType);
    // Type 0 is the setting page and any other number the storage page. If the field is absent,
    // the current type stays.
    if (fields.Read("slotType", type))
        slotType = type == 0 ? SlotType::SkillSetting : SlotType::SkillStorage;
    int index = 0;
    // An index beyond the known places is ignored and leaves slotIndex as it was, so the cast
    // cannot yield a place past SP_EX.
    if (fields.Read("slotIndex", index) && index >= 0 && index <= static_cast<int>(SlotPosition::SP_EX))
        slotIndex = static_cast<SlotPosition>(index);
    fields.Read("m_IsUnlock", m_IsUnlock);
}

void UISkillSlot::OnInit()
{
    // The unlock event carries no id, so every subscribed slot drops its effect; the state event
    // names a skill, and OnStateChange filters by it.
    Subscribe(GfxTopics::SkillUnlockEffect, [this] { ClearEffect(); });
    Subscribe(GfxTopics::GeSkillSlotStateChange, [this](int skillId, bool show) { OnStateChange(skillId, show); });
}

// No value means that the slot has no record or the preset is out of range. That differs from
// SP_None, which is a record saying the skill is not placed.
std::optional<SlotPosition> UISkillSlot::RecordPosition(int preset) const
{
    if (!m_EquipedPos || preset < 0 || preset >= PresetInfo::PresetNum)
        return std::nullopt;
    return m_EquipedPos->Presets[preset];
}

void UISkillSlot::SetRecordPosition(int preset, SlotPosition position)
{
    if (!m_EquipedPos || preset < 0 || preset >= PresetInfo::PresetNum)
        return;
    m_EquipedPos->Presets[preset] = position;
    // The sub-position moves with the place: 0 for none, 1 otherwise. InitSkillSetting tests both,
    // so changing one alone would leave a pair that matches no slot.
    m_EquipedPos->SubPos[preset] = position == SlotPosition::SP_None ? 0 : c_SkillPanelSubPos;
}

void UISkillSlot::ShowSkill(const Skills::SkillRecord& skill)
{
    m_SkillId = skill.SkillId;
    // The slot keeps its own copy, so later SetRecordPosition calls do not reach the record passed
    // in.
    m_EquipedPos = skill.Postions;
    // Level 0 means the skill is still locked; a locked storage slot cannot be dragged.
    m_IsUnlock = skill.SkillLevel >= 1;
    SetName(SkillName(skill.SkillId));
    SetSkillLevel(skill.SkillLevel);
    if (Ui::UISprite* sprite = icon.Resolve(*this)) {
        Skills::PaintSkillIcon(&sprite->GetGameObject(), skill);
        // The painter works on the sprite alone. Passing the resulting name through SetIcon gives
        // the slot's button the same picture.
        SetIcon(sprite->SpriteName());
    }
}

void UISkillSlot::ShowEmpty()
{
    // -1 marks a slot without a skill, and the drag and highlight code test for it. Dropping the
    // record makes RecordPosition return no value.
    m_SkillId = -1;
    m_EquipedPos.reset();
    m_IsUnlock = false;
    SetName(c_EmptyName);
    SetIcon("");
    ShowSection(false);
}

void UISkillSlot::SetIcon(const std::string& name)
{
    Ui::UISprite* sprite = icon.Resolve(*this);
    if (!sprite) {
        Engine::Console::LogError("!! Icon did not init.");
        return;
    }
    sprite->SetSpriteName(name);
    // The button keeps a sprite name of its own for its normal state, so it must be changed along
    // with the icon.
    if (auto* button = GetComponent<Ui::UIButton>())
        button->SetNormalSprite(name);
}

std::string UISkillSlot::IconName()
{
    Ui::UISprite* sprite = icon.Resolve(*this);
    return sprite ? sprite->SpriteName() : std::string();
}

void UISkillSlot::SetName(const std::string& name)
{
    if (Ui::UILabel* label = lblName.Resolve(*this))
        label->SetText(name);
}

void UISkillSlot::SetSkillLevel(int level)
{
    // ShowEmpty hides the pips, so they are switched on again before being painted.
    ShowSection(true);
    if (Ui::UILabel* label = lblSection.Resolve(*this))
        label->SetText("Lv." + std::to_string(level));
    Ui::WidgetRef<Ui::UISprite>* pips[] = {&sectionHint0, &sectionHint1, &sectionHint2, &sectionHint3};
    for (int i = 0; i < c_SectionNum; ++i) {
        // One pip is lit per level: level 2 lights the first two and greys the rest, 0 greys them
        // all, and 4 or more lights all that exist. c_SectionNum may not exceed the four entries
        // of pips.
        if (Ui::UISprite* pip = pips[i]->Resolve(*this))
            pip->SetSpriteName(i < level ? LIGHTHINT : ASHHINT);
    }
}

void UISkillSlot::ShowSection(bool visible)
{
    Ui::WidgetRef<Ui::UISprite>* pips[] = {&sectionHint0, &sectionHint1, &sectionHint2, &sectionHint3};
    for (Ui::WidgetRef<Ui::UISprite>* ref : pips) {
        if (Ui::UISprite* pip = ref->Resolve(*this))
            pip->GetGameObject().SetActive(visible);
    }
}

void UISkillSlot::SetHighlight(bool visible)
{
    if (Ui::UISprite* ring = circleSp.Resolve(*this))
        ring->GetGameObject().SetActive(visible);
}

bool UISkillSlot::IsHighlighted()
{
    Ui::UISprite* ring = circleSp.Resolve(*this);
    return ring && ring->GetGameObject().ActiveSelf();
}

void UISkillSlot::PlayUnlockEffect()
{
    // One effect at a time: while the earlier clone lives, another unlock adds nothing.
    if (effectClone.Get())
        return;
    const auto effectTemplate = LoadTemplate(c_UnlockEffectPath);
    if (!effectTemplate)
        return;
    Engine::GameObject* instance = Ui::UITools::AddChild(GetGameObject(), *effectTemplate);
    if (!instance)
        return;
    effectClone = instance;
    // The template's owner can place an "unlock" child to position the effect; without it the
    // effect stays where AddChild put it.
    if (Engine::Transform* anchor = GetGameObject().GetTransform().Find("unlock"))
        instance->GetTransform().SetLocalPosition(anchor->LocalPosition());
}

void UISkillSlot::ClearEffect()
{
    if (Engine::GameObject* effect = effectClone.Get())
        Engine::Destroy(effect);
    effectClone = {};
}

// The event reaches every slot, so each one reacts only to the skill it shows.
void UISkillSlot::OnStateChange(int skillId, bool show)
{
    if (skillId != m_SkillId)
        return;
    if (Engine::Transform* tip = canUpgradeTip.Resolve(*this))
        tip->GetGameObject().SetActive(show);
}

void UISkillSlot::AddAnyActionHint()
{
    if (m_HintHavenAdded)
        return;
    // Set before the lookup, so a failed attempt is not repeated. DelAnyActionHint leaves it set,
    // so a removed hint does not come back through this method.
    m_HintHavenAdded = true;
    const std::optional<std::string> path = UIManager::Instance().GetPathByName(C_RunTimeGoName);
    const auto hintTemplate = path ? LoadTemplate(*path) : nullptr;
    if (!hintTemplate)
        return;
    Engine::GameObject* hint = Ui::UITools::AddChild(GetGameObject(), *hintTemplate);
    if (!hint)
        return;
    // DelAnyActionHint finds the hint by this name.
    hint->SetName(C_RunTimeGoName);
    // Offset by a third of the sprite's size each way: a 90 by 60 sprite puts the hint at (30,
    // 20).
    if (const auto* sprite = GetComponent<Ui::UISprite>())
        hint->GetTransform().SetLocalPosition(Engine::Vector3(static_cast<float>(sprite->Width()) / 3.0f,
                                                              static_cast<float>(sprite->Height()) / 3.0f, 0.0f));
}

void UISkillSlot::DelAnyActionHint()
{
    if (Engine::Transform* hint = GetGameObject().GetTransform().Find(C_RunTimeGoName))
        Engine::Destroy(&hint->GetGameObject());
}

// Gives a copy of the role's skill as it is at the time of the call, or no value if it has none
// with this id; callers fetch it again after a change.
std::optional<Skills::SkillRecord> UISkillSlot::GetSkillInfoById(int skillId) { return Skills::CopyRoleSkill(skillId); }

UISkillPanel* UISkillSlot::PanelAbove() const { return ComponentAbove<UISkillPanel>(&GetGameObject().GetTransform()); }
UISkillSetting* UISkillSlot::SettingAbove() const
{
    return ComponentAbove<UISkillSetting>(&GetGameObject().GetTransform());
}
UISkillStorage* UISkillSlot::StorageAbove() const
{
    return ComponentAbove<UISkillStorage>(&GetGameObject().GetTransform());
}

void UISkillSlot::OnClick()
{
    Guarded("OnClick", [this] {
        UISkillPanel* panel = PanelAbove();
        if (!panel)
            return;
        // On the storage page both panel states follow the unlocked flag, so a locked skill turns
        // them off. On the setting page they are fixed: action on, equip off.
        if (slotType != SlotType::SkillSetting) {
            panel->SetActionButtonState(m_IsUnlock);
            panel->SetEquipFlag(m_IsUnlock);
            UISkillGuide::Instance().OnUnlockSlotClick(m_SkillId);
        } else {
            if (m_IsHighlight)
                panel->SendMsg(m_SkillId, slotIndex);
            panel->SetActionButtonState(true);
            panel->SetEquipFlag(false);
        }
        SetHighlight(true);
        panel->SetSkillInfo(m_SkillId, false);
        panel->ShowSlotHighlight(slotType);
    });
}

// ---- the drag

void UIDragDropForSkill::OnDragDropStart()
{
    auto* copy = GetComponent<UISkillSlot>();
    if (IsClone() && copy) {
        // The copy carries the source's skill, page and unlocked flag.
        const bool locked = copy->slotType == SlotType::SkillStorage && !copy->IsUnlock();
        // An empty slot or a locked storage skill cannot be dragged. The copy is destroyed and the
        // toolkit's start is skipped, so the source keeps its icon.
        if (copy->SkillId() == -1 || locked) {
            Engine::Destroy(&GetGameObject());
            return;
        }
        // The source is found by skill id on the page where the drag began, since the copy is a
        // separate object.
        UISkillSlot* source = nullptr;
        if (copy->slotType == SlotType::SkillSetting) {
            if (UISkillSetting* setting = ComponentAbove<UISkillSetting>(StartParentOrSelf()))
                source = setting->GetSlotById(copy->SkillId());
        } else if (UISkillStorage* storage = ComponentAbove<UISkillStorage>(StartParentOrSelf())) {
            source = storage->GetSlot(copy->SkillId());
        }
        // The source looks empty while its copy travels. The copy keeps the icon name, from which
        // ResetSlot or ExchangeSlot restores it.
        if (source)
            source->SetIcon("");
    }
    Ui::UIDragDropItem::OnDragDropStart();
}

void UIDragDropForSkill::OnDragDropRelease(Engine::GameObject* surface)
{
    if (IsClone()) {
        if (auto* copy = GetComponent<UISkillSlot>()) {
            // An exception in the drop is logged and goes no further, so the toolkit's release
            // below still runs.
            try {
                Drop(*copy, surface);
            } catch (const std::exception& e) {
                LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
            }
        }
    }
    // The toolkit destroys a copy, wherever the drop went.
    Ui::UIDragDropItem::OnDragDropRelease(surface);
}

void UIDragDropForSkill::Drop(UISkillSlot& copy, Engine::GameObject* surface)
{
    // The pages are found from where the drag started: a copy moved under the
    // toolkit's drag root has none above it.
    const Engine::Transform* from = StartParentOrSelf();
    // The surface may be null or something other than a slot; both leave target null and count as
    // a drop outside the setting page.
    UISkillSlot* target = surface ? surface->GetComponent<UISkillSlot>() : nullptr;
    const bool onSetting = target && target->slotType == SlotType::SkillSetting;
    if (copy.slotType == SlotType::SkillStorage) {
        UISkillStorage* storage = ComponentAbove<UISkillStorage>(from);
        if (!storage)
            return;
        if (onSetting)
            storage->ExchangeSlot(&copy, target);
        // Runs after every storage drag, whether or not a request was sent, because the strip goes
        // on showing the skill.
        storage->ResetSlot(&copy);
        return;
    }
    UISkillPanel* panel = ComponentAbove<UISkillPanel>(from);
    UISkillSetting* setting = panel ? panel->Setting() : nullptr;
    if (!setting)
        return;
    // Anything but a setting slot, a storage slot included, means the skill is taken out of use.
    if (!onSetting)
        setting->UnloadSkill(&copy);
    else
        setting->ExchangeSlot(&copy, target);
}

// Falls back to the copy's own transform when no start parent is known; ComponentAbove then
// searches from there.
const Engine::Transform* UIDragDropForSkill::StartParentOrSelf() const
{
    if (const Engine::Transform* parent = StartParent())
        return parent;
    return &GetGameObject().GetTransform();
}
