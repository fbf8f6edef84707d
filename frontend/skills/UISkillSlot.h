#pragma once
// One slot of the older skill panel ("SkillPanel"): on the setting page (four
// fixed slots, one per place A to D) or on the storage page (slots made from
// a template).  It shows a skill's icon, name and level pips, a highlight
// ring, the unlock effect and a can-upgrade tip; a click selects its skill,
// and a tap on an equippable setting slot equips the selected skill there.
// UIDragDropForSkill, on the same object, drags a copy of the slot; the drop
// asks the pages for the mount, swap or unmount, and the copy goes.
// Main thread.

#include <optional>
#include <span>
#include <string>

#include "GameObjects/Skills/PresetInfo.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIDragDropItem.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/skills/SkillRecord.h"
#include "frontend/windows/WindowBase.h"

class UISkillPanel;
class UISkillSetting;
class UISkillStorage;

enum class SlotType : int { SkillSetting = 0, SkillStorage = 1 };

class UISkillSlot : public WindowBase {
public:
    static constexpr int c_SectionNum = 4;
    static constexpr const char* ASHHINT = "skilllevel";
    static constexpr const char* LIGHTHINT = "skilllevel2";
    static constexpr const char* C_RunTimeGoName = "Pointing";
    static constexpr const char* c_UnlockEffectPath = "UI/DefenseEffect/SkillUnlockEffect";
    // The name an empty setting slot shows: "equippable".
    static constexpr const char* c_EmptyName = "可装备";

    UISkillSlot()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UISkillSlot(const UISkillSlot& other);

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);
    void ReadWindowFields(Engine::FieldReader& fields) override;

    int SkillId() const { return m_SkillId; }
    void SetSkillId(int skillId) { m_SkillId = skillId; }
    const std::optional<PresetInfo>& EquipedPos() const { return m_EquipedPos; }
    void SetEquipedPos(const std::optional<PresetInfo>& record) { m_EquipedPos = record; }
    // The record's place in the preset; none without a record.
    std::optional<SlotPosition> RecordPosition(int preset) const;
    void SetRecordPosition(int preset, SlotPosition position);
    bool IsUnlock() const { return m_IsUnlock; }
    bool EquipFlag() const { return m_IsHighlight; }

    // Everything the slot shows of a skill: id, record, unlocked flag, name,
    // pips and icon.
    void ShowSkill(const Skills::SkillRecord& skill);
    // No skill: id -1, the empty name, no icon, no record.
    void ShowEmpty();

    void SetIcon(const std::string& name);
    std::string IconName();
    void SetName(const std::string& name);
    void SetSkillLevel(int level);
    void ShowSection(bool visible);
    void SetHighlight(bool visible);
    bool IsHighlighted();
    void SetEquipFlag(bool equip) { m_IsHighlight = equip; }
    void PlayUnlockEffect();
    Engine::GameObject* UnlockEffect() const { return effectClone.Get(); }
    void AddAnyActionHint();
    void DelAnyActionHint();
    // The role's record of the skill; none without a role or the skill.
    static std::optional<Skills::SkillRecord> GetSkillInfoById(int skillId);
    static bool JudgeWhetherSkillCanUnlock() { return false; }
    // The toolkit's click.
    void OnClick();

    UISkillPanel* PanelAbove() const;
    UISkillSetting* SettingAbove() const;
    UISkillStorage* StorageAbove() const;

    SlotType slotType = SlotType::SkillStorage;
    SlotPosition slotIndex = SlotPosition::SP_None;

    Ui::WidgetRef<Ui::UISprite> icon;
    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblSection;
    Ui::WidgetRef<Ui::UISprite> sectionHint0;
    Ui::WidgetRef<Ui::UISprite> sectionHint1;
    Ui::WidgetRef<Ui::UISprite> sectionHint2;
    Ui::WidgetRef<Ui::UISprite> sectionHint3;
    Ui::WidgetRef<Ui::UISprite> circleSp;
    Ui::WidgetRef<Engine::Transform> canUpgradeTip;

protected:
    void OnInit() override;

private:
    void ClearEffect();
    void OnStateChange(int skillId, bool show);

    bool m_IsUnlock = false;
    std::optional<PresetInfo> m_EquipedPos;
    int m_SkillId = -1;
    bool m_IsHighlight = false;
    bool m_HintHavenAdded = false;
    Engine::ObjectRef<Engine::GameObject> effectClone;
};

// The drag of a slot: with cloneOnDrag the toolkit drags a copy, which
// carries the slot's skill and page; the drop decides the request.
class UIDragDropForSkill : public Ui::UIDragDropItem {
protected:
    void OnDragDropStart() override;
    void OnDragDropRelease(Engine::GameObject* surface) override;

private:
    void Drop(UISkillSlot& copy, Engine::GameObject* surface);
    // Where the drag started (the copy's parent before the drag), else the copy.
    const Engine::Transform* StartParentOrSelf() const;
};
