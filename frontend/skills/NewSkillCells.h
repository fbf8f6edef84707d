#pragma once
// The cells of the skill window ("NewSkillUI"):
//   a list cell   NewSkillItemManager (its skill, kind and used mark) and
//                 NewSkillToggle (selection, level label, info button);
//   a slot cell   NewSkillContainer (its place, lock, chain links and skill)
//                 and NewSkillExchange (clicking slot cells after a list cell
//                 or another slot cell).
// Each cell keeps a copy of its skill.  The selections are shared by the
// window's cells (SkillSelection) and cleared when the window closes.  The
// gestures send mount, unmount and swap requests; only the lobby's results,
// applied by the window, change what a cell shows.  Main thread.

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIDragDropItem.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/skills/SkillRecord.h"

class NewSkillContainer;

enum class SkillType : int { Normal = 0, Rage = 1 };

// The texts of the refusal dialog: a chain fills in order, empties from its end.
inline constexpr int c_ChainFillText = 373;
inline constexpr int c_ChainEmptyText = 374;
inline constexpr int c_DialogButtonText = 4;

// The selections every cell of the skill window shares.
struct SkillSelection {
    // The selected list cell, set only for a cell whose skill is not used.
    static Engine::ObjectRef<Engine::GameObject> selectUnUseSkill;
    // The selected slot cell.
    static Engine::ObjectRef<Engine::GameObject> selectUsedSkill;
    static void Reset();
};

// The one-button refusal dialog with a dictionary text.
void ShowSkillRefusal(int textId);

class NewSkillItemManager : public Engine::Component {
public:
    void SetUsed(bool used);
    bool IsUsed() const { return isUsed; }
    void RefreshSkillItemLabel();
    static std::string GetSkillLevelUpInfo() { return "0/0"; }
    // The copy's level; the role's record is the lobby client's.
    void RefreshSkillInfo(int skillLevel);
    void OnEnable() override { RefreshSkillItemLabel(); }
    void ReadFields(Engine::FieldReader& fields) override;

    std::optional<Skills::SkillRecord> skillInfo;
    SkillType skillType = SkillType::Normal;
    bool canUpgrade = false;
    Ui::WidgetRef<Ui::UILabel> levelUpItemLabel;

private:
    bool isUsed = false;
};

class NewSkillToggle : public Engine::Component {
public:
    void SetSelected();
    static void UndoSelected();
    void SetUnSelect();
    int GetSkillId() const;
    void RefreshSkillLevelLabel();
    void RefreshSkillInfo(int skillLevel);
    // The info button's click: the info pop-up filled with this cell's skill, shown.
    void OnInfoButtonClick();
    NewSkillItemManager* Manager() const { return GetComponent<NewSkillItemManager>(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Engine::Transform> select;
    Ui::WidgetRef<Engine::Transform> info;
    Ui::WidgetRef<Engine::Transform> infoButton;

private:
    Ui::UILabel* InfoLabel();
    Ui::TweenPosition* ButtonTween();
    void EnableButtonCollider(bool enabled);
    // The text the selected cell's info label had before its selection.
    static std::string s_ItemCount;

public:
    // No selection's text kept, as at start-up.
    static void ResetForTests() { s_ItemCount.clear(); }
};

class NewSkillContainer : public Engine::Component {
public:
    void SetInfo(const std::optional<Skills::SkillRecord>& skill);
    void UnloadSkill();
    void PlaySkillEquipEffect();
    void HideSkillEquipEffect();
    const std::optional<Skills::SkillRecord>& GetSkillInfo() const { return skillInfo; }
    bool IsEmpty() const { return !skillInfo.has_value(); }
    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);

    SkillType containerType = SkillType::Normal;
    SlotPosition presets = SlotPosition::SP_None;
    int subPos = 0;
    int index = 0;
    bool isLock = true;
    Engine::ObjectRef<NewSkillContainer> lastSlot;
    Engine::ObjectRef<NewSkillContainer> nextSlot;
    Ui::WidgetRef<Engine::Transform> SkillEquipEffectObj;

private:
    std::optional<Skills::SkillRecord> skillInfo;
};

class NewSkillExchange : public Engine::Component {
public:
    static void SetUnSelected();
    void OnClick();
    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Engine::Transform> selected;

private:
    static std::vector<Engine::ObjectRef<Engine::GameObject>> s_Exlist;
};

// On the info button of a list cell: its click goes to the cell.
class NewSkillInfoButton : public Engine::Component {
public:
    void SetOwner(NewSkillToggle* owner) { m_Owner = owner; }
    void OnClick();
    static void DeclareMethods(Engine::MethodTable& methods);

private:
    Engine::ObjectRef<NewSkillToggle> m_Owner;
};

enum class SkillDragType : int { Skill = 1, Slot = 2 };

// A cell's drag: the toolkit drags a copy (cloneOnDrag), which carries the
// cell's own copy of its skill and place; the drop decides the request.
class NewSkillDragDrop : public Ui::UIDragDropItem {
public:
    void ReadFields(Engine::FieldReader& fields) override;

    // How much higher than its material's own queue a quality effect's
    // particles draw on a drag copy.
    static constexpr int c_DropQueueRaise = 100;

    SkillDragType dragType = SkillDragType::Skill;
    SkillType skillType = SkillType::Normal;
    // The materials of the quality effects' particles "yun", "quan" and
    // "liang" on a drag copy (template fields of the same names: material
    // paths).  The copy's particles draw with copies of them raised by
    // c_DropQueueRaise; the materials themselves never change, so every
    // drag draws at the same height.
    std::shared_ptr<Engine::Material> yunDropMaterial;
    std::shared_ptr<Engine::Material> quanDropMaterial;
    std::shared_ptr<Engine::Material> liangDropMaterial;

protected:
    void OnDragDropStart() override;
    void OnDragDropRelease(Engine::GameObject* surface) override;

private:
    void SetQuality();
    // The quality effect's particles named for a drop material draw with it.
    void RaiseParticles(Engine::GameObject& effect);
    void Drop(Engine::GameObject* surface);
    void SkillToSlot(NewSkillContainer* target);
    void SlotToSkill(NewSkillItemManager& list);
    void SlotToSlot(NewSkillContainer& target);
};

// The window's close button: preset 0 becomes the current one, the window hides.
// The switch between two shown states: each click shows the one of its two
// objects that was hidden and hides the other.
class NewSkillChange : public Engine::Component {
public:
    void OnClick();
    bool IsCurrent() const { return current; }
    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Engine::Transform> selected01;
    Ui::WidgetRef<Engine::Transform> selected02;

private:
    bool current = true;
};

class NewSkillButtonEvents : public Engine::Component {
public:
    void OnCloseButtonClick();
    static void DeclareMethods(Engine::MethodTable& methods);
};
