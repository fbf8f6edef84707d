#pragma once
// The two pages of the older skill panel's slots (UISkillSlot):
//   UISkillSetting  the four slots of the skills in use, places A to D; kept
//                   in step with the mount, swap and unmount results, and the
//                   source of the swap and unmount requests of its drags;
//   UISkillStorage  a strip of slots made from the role's skills, seven in
//                   view, turned by up to three slots a press; the source of
//                   the mount and swap requests of its drags.
// Both carry the guide's hand and the highlight rings of the selected skill.
// Requests use the lobby's layouts, at sub-position 1.  Main thread.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameObjects/Skills/PresetInfo.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/skills/SkillRecord.h"
#include "frontend/skills/UISkillSlot.h"

namespace Engine {
class ObjectTemplate;
}

// The sub-position every request of the older panel names: a slot's first.
inline constexpr int c_SkillPanelSubPos = 1;
inline constexpr const char* c_GuideHandName = "GuideHand(Clone)";

class UISkillSetting : public Engine::Component {
public:
    static constexpr int c_SkillSlotNum = 4;
    // The preset every request of the older panel names; nothing changes it.
    static int presetIndex;

    void ReadFields(Engine::FieldReader& fields) override;

    UISkillSlot* Slot(int slotPos);
    int GetSkillId(int slotPos);
    UISkillSlot* GetSlotById(int skillId);
    SlotPosition GetIdleSkillSlot();
    // Each slot of places A to D shows the skill the copies place there in the
    // preset at sub-position 1, or nothing.
    void InitSkillSetting(const std::vector<Skills::SkillRecord>& skills);
    void OnLoadedSkill(int presetIndex, int skillId, int slotPositon);
    void OnUnloadedSkill(int slotIndex);
    void ExchangeSlot(SlotPosition sourcePos, SlotPosition targetPos);
    void ExchangeSlot(UISkillSlot* draged, UISkillSlot* surface);
    void UnloadSkill(UISkillSlot* skill);
    void OnLiftSkill(int sourceSkillId, int curSkillId);
    void SetEquipFlag(bool canEquip);
    void ShowSlotHighlight(int excludeId);
    void HideSlotHighlight();
    void ResetSkillSlot(UISkillSlot* slot);
    void AddGuidePointing(const Engine::ObjectTemplate* goPointing, int skillId);
    void DelGuidePointing(int skillId);
    // The setting button's click (bound in the layout) does nothing.
    void OnSettingButtonClick() { }

    Ui::WidgetRef<Engine::Transform> settingButtonGo;
    std::array<Ui::WidgetRef<UISkillSlot>, c_SkillSlotNum> skillStorageArr;
};

class UISkillStorage : public Engine::Component {
public:
    static constexpr int c_SkillSlotNum = 15;
    static constexpr int c_ShowNum = 7;
    using Callback = std::function<void()>;

    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnStart() override;

    void InitSkillStorage(const std::vector<Skills::SkillRecord>& skillPresets);
    UISkillSlot* GetSlot(int skillId) const;
    UISkillSlot* FirstSlot() const { return SlotAt(0); }
    UISkillSlot* SlotAt(int index) const;
    int BuiltCount() const { return m_BuiltCount; }
    void OnLoadedSkill(int presetIndex, int skillId, int slotPositon);
    void OnUnloadedSkill(int presetIndex, int skillId);
    void OnExchangeSkill(int sourceSkillId, int targetSkillId, SlotPosition sourcePos, SlotPosition targetPos);
    void OnUnlockSkill(int skillId);
    void OnUpgradeSkill(int curSkillId, bool isUpgrade);
    void OnLiftSkill(int sourceSkillId, int curSkillId);
    void ShowHighLight(int skillId);
    void ExchangeSlot(UISkillSlot* draged, UISkillSlot* surface);
    void ResetSlot(UISkillSlot* draged);
    void AddGuidePointing(const Engine::ObjectTemplate* goPointing, int skillId);
    void DelGuidePointing(int skillId);
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void TransSkillStorage(int offsetX);
    bool IsTranslate() const { return m_IsTranslating; }
    void SetIsWaitingForClose() { m_IsWaitingForClose = true; }
    bool IsWaitingForClose() const { return m_IsWaitingForClose; }
    int TransLeft() const { return m_TransLeft; }
    int TransRight() const { return m_TransRight; }

    std::string goSlot;
    Ui::WidgetRef<Engine::Transform> goGrid;
    Ui::WidgetRef<Ui::UIButton> btnLeft;
    Ui::WidgetRef<Ui::UIButton> btnRight;
    float m_TransDelta = 0.001f;
    float TransOffset = 100.0f;
    int m_TransOffsetX = 15;
    Callback OnTranslateFinishedHandler;

private:
    Engine::Routine Translate(int offsetX);
    void FinishTranslate();
    void SetButtonsEnabled(bool enabled);
    void ShowButton(Ui::WidgetRef<Ui::UIButton>& button, bool shown);

    std::array<Engine::ObjectRef<UISkillSlot>, c_SkillSlotNum> skillStorageArr;
    int m_BuiltCount = 0;
    int m_TransLeft = 0;
    int m_TransRight = 3;
    int m_ClickNum = 0;
    float m_TotleOffset = 0.0f;
    bool m_IsTranslating = false;
    bool m_IsWaitingForClose = false;
};
